#pragma once
// The driving speed upgrade in the upgrade panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class PlayerSpeedUpgradableItem : public Component {
public:
    // a speed level was bought; the new level is in the progress store
    static inline GameEvent<> OnPlayerSpeedChanged{"PlayerSpeedUpgradableItem.OnPlayerSpeedChanged"};
};
