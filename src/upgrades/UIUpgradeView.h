#pragma once
// The upgrade panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class UIUpgradeView : public Component {
public:
    // the panel has been closed
    static inline GameEvent<> OnUpgradeWindowDisabled{"UIUpgradeView.OnUpgradeWindowDisabled"};
};
