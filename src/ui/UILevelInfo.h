#pragma once
// One entry of the level selector.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class UILevelInfo : public Component {
public:
    // payload: the index of the level picked
    static inline GameEvent<int> OnLevelSelected{"UILevelInfo.OnLevelSelected"};
};
