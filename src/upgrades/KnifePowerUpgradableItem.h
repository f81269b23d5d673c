#pragma once
// The cutter power upgrade in the upgrade panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class KnifePowerUpgradableItem : public Component {
public:
    // a power level was bought; the new level is in the progress store
    static inline GameEvent<> OnKnifePowerChanged{"KnifePowerUpgradableItem.OnKnifePowerChanged"};
};
