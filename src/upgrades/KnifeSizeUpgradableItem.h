#pragma once
// The cutter size upgrade in the upgrade panel. Every stage of cutter power brings its own size price
// table: power levels 1 to R use table 0, R + 1 to 2R table 1, and so on (R = this item's
// _rowUpgradeCount; power level 0 uses table 0). Reaching a new power stage switches the table and starts
// the cutter size again at level 0. A stage beyond the last table keeps the table in use.

#include "foundation/GameEvent.h"
#include "upgrades/UpgradableItem.h"

#include <vector>

class UIUpgradableItemIcons;
class UpgradableItemPriceInfo;

class KnifeSizeUpgradableItem : public UpgradableItem {
public:
    // the size level changed; the new level is in the progress store
    static inline GameEvent<> OnKnifeSizeChanged{"KnifeSizeUpgradableItem.OnKnifeSizeChanged"};

    // Authored.
    std::vector<const UpgradableItemPriceInfo*> _prices; // one table per power stage, at least one
    UIUpgradableItemIcons* _itemIcons = nullptr;

    // Starts on the table the power stage of the saved power level calls for (the last table for a stage
    // beyond them), so that opening the panel never switches tables and never resets a bought size.
    void OnCreate() override;
    // The next level, saved, shown, then announced.
    void BuyItem() override;
    // Follows the power stage (switching the table, resetting the saved size to 0 and announcing it when
    // the stage has a table of its own), then shows the saved size level and the stage's icon.
    void UpdateView() override;
};
