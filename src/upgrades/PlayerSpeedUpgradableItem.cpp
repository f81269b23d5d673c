/*
 * Keeps the speed level in the progress store: a purchase saves before it announces, and a refresh
 * reloads before it draws.
 */
#include "upgrades/PlayerSpeedUpgradableItem.h"

#include "foundation/ProgressStore.h"

void PlayerSpeedUpgradableItem::BuyItem() {
    if (!RaiseAndSaveLevel(&ProgressStore::SavePlayerSpeedLvl)) return;
    UpgradableItem::UpdateView();
    OnPlayerSpeedChanged.Raise();
}

void PlayerSpeedUpgradableItem::UpdateView() {
    LoadLevel(ProgressStore::PlayerSpeedLvl());
    UpgradableItem::UpdateView();
}
