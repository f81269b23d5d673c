#pragma once
// The cutter power upgrade in the upgrade panel. Its icon changes every _rowUpgradeCount levels, and each
// purchase also refreshes the cutter size item, whose price table follows the power stage.

#include "foundation/GameEvent.h"
#include "upgrades/UpgradableItem.h"

class KnifeSizeUpgradableItem;
class UIUpgradableItemIcons;

class KnifePowerUpgradableItem : public UpgradableItem {
public:
    // a power level was bought; the new level is in the progress store
    static inline GameEvent<> OnKnifePowerChanged{"KnifePowerUpgradableItem.OnKnifePowerChanged"};

    // Authored.
    KnifeSizeUpgradableItem* _knifeSizeUpgradableItem = nullptr;
    UIUpgradableItemIcons* _itemIcons = nullptr;

    void OnCreate() override; // checks the authored references
    // The next level, saved and shown; then the size item follows the new power stage (which may reset
    // the cutter size and announce that first), and the power change is announced last.
    void BuyItem() override;
    // From the saved power level, with the icon of its stage.
    void UpdateView() override;
};
