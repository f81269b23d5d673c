/*
 * Keeps the capacity level in the progress store. After a purchase the base refresh is enough, as
 * the raised level is already in memory.
 */
#include "upgrades/TrailerCapacityUpgradableItem.h"

#include "foundation/ProgressStore.h"

void TrailerCapacityUpgradableItem::BuyItem() {
    if (!RaiseAndSaveLevel(&ProgressStore::SaveTrailerCapacityLvl)) return;
    UpgradableItem::UpdateView();
    OnTrailerCapacityChanged.Raise();
}

void TrailerCapacityUpgradableItem::UpdateView() {
    LoadLevel(ProgressStore::TrailerCapacityLvl());
    UpgradableItem::UpdateView();
}
