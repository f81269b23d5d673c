#pragma once
// The trailer capacity upgrade in the upgrade panel.

#include "foundation/GameEvent.h"
#include "upgrades/UpgradableItem.h"

class TrailerCapacityUpgradableItem : public UpgradableItem {
public:
    // a capacity level was bought; the new level is in the progress store
    static inline GameEvent<> OnTrailerCapacityChanged{
        "TrailerCapacityUpgradableItem.OnTrailerCapacityChanged"};

    // The next level, saved, shown, then announced.
    void BuyItem() override;
    // From the saved trailer capacity level.
    void UpdateView() override;
};
