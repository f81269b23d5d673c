#pragma once
// The level selector panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class UILevelSelectorView : public Component {
public:
    // the panel has been closed
    static inline GameEvent<> OnLevelSelectorDisabled{"UILevelSelectorView.OnLevelSelectorDisabled"};
};
