#pragma once
// The cutter size upgrade in the upgrade panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class KnifeSizeUpgradableItem : public Component {
public:
    // the size level changed; the new level is in the progress store
    static inline GameEvent<> OnKnifeSizeChanged{"KnifeSizeUpgradableItem.OnKnifeSizeChanged"};
};
