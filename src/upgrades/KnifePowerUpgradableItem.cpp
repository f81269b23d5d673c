/*
 * Buys and shows levels kept in the progress store. A purchase saves first, because both this
 * item's refresh and the size item's read the power level back from the store.
 */
#include "upgrades/KnifePowerUpgradableItem.h"

#include "foundation/ProgressStore.h"
#include "upgrades/KnifeSizeUpgradableItem.h"
#include "upgrades/UIUpgradableItemIcons.h"

#include <cassert>

void KnifePowerUpgradableItem::OnCreate() {
    assert(_knifeSizeUpgradableItem && _itemIcons &&
           "KnifePowerUpgradableItem: _knifeSizeUpgradableItem and _itemIcons are authored");
}

void KnifePowerUpgradableItem::BuyItem() {
    if (!RaiseAndSaveLevel(&ProgressStore::SaveKnifePowerLvl)) return;
    UpdateView();
    _knifeSizeUpgradableItem->UpdateView();
    OnKnifePowerChanged.Raise();
}

void KnifePowerUpgradableItem::UpdateView() {
    LoadLevel(ProgressStore::KnifePowerLvl());
    // Integer division: with 5 levels per row, levels 0 to 4 give icon 0 and level 5 gives icon 1.
    _itemIcons->UpdateIcon(CurrentUpgradeLvl() / _rowUpgradeCount);
    UpgradableItem::UpdateView();
}
