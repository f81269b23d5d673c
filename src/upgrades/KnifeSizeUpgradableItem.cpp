#include "upgrades/KnifeSizeUpgradableItem.h"

#include "foundation/ProgressStore.h"
#include "upgrades/UIUpgradableItemIcons.h"

#include <algorithm>
#include <cassert>

namespace {

// The size table for power level `power` with `rowUpgradeCount` levels per stage; may be past the last
// table. The last power level of a stage still belongs to it: levels 1..R are stage 0, R + 1..2R stage 1.
int PowerStage(int power, int rowUpgradeCount) {
    const int p = std::max(power, 0); // a damaged, negative level counts as none bought
    int stage = p / rowUpgradeCount;
    if (p != 0 && p == stage * rowUpgradeCount) --stage;
    return stage;
}

} // namespace

void KnifeSizeUpgradableItem::OnCreate() {
    assert(!_prices.empty() && "KnifeSizeUpgradableItem: _prices has no table");
    assert(std::find(_prices.begin(), _prices.end(), nullptr) == _prices.end() &&
           "KnifeSizeUpgradableItem: every entry of _prices is a table");
    assert(_itemIcons && "KnifeSizeUpgradableItem: _itemIcons is not authored");
    assert(_rowUpgradeCount >= 1 && "KnifeSizeUpgradableItem: _rowUpgradeCount is at least 1");
    const int last = static_cast<int>(_prices.size()) - 1;
    _priceInfo = _prices[static_cast<size_t>(
        std::min(PowerStage(ProgressStore::KnifePowerLvl(), _rowUpgradeCount), last))];
}

void KnifeSizeUpgradableItem::BuyItem() {
    if (!RaiseAndSaveLevel(&ProgressStore::SaveKnifeSizeLvl)) return;
    UpgradableItem::UpdateView();
    OnKnifeSizeChanged.Raise();
}

void KnifeSizeUpgradableItem::UpdateView() {
    const int stage = PowerStage(ProgressStore::KnifePowerLvl(), _rowUpgradeCount);
    if (stage < static_cast<int>(_prices.size()) && _prices[static_cast<size_t>(stage)] != _priceInfo) {
        _priceInfo = _prices[static_cast<size_t>(stage)];
        ProgressStore::SaveKnifeSizeLvl(0);
        OnKnifeSizeChanged.Raise(); // the cutter shrinks back to the first size
    }
    LoadLevel(ProgressStore::KnifeSizeLvl());
    _itemIcons->UpdateIcon(stage);
    UpgradableItem::UpdateView();
}
