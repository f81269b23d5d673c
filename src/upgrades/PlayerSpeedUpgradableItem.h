#pragma once
// The driving speed upgrade in the upgrade panel.

#include "foundation/GameEvent.h"
#include "upgrades/UpgradableItem.h"

class PlayerSpeedUpgradableItem : public UpgradableItem {
public:
    // a speed level was bought; the new level is in the progress store
    static inline GameEvent<> OnPlayerSpeedChanged{"PlayerSpeedUpgradableItem.OnPlayerSpeedChanged"};

    // The next level, saved, shown, then announced.
    void BuyItem() override;
    // From the saved speed level.
    void UpdateView() override;
};
