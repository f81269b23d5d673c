/*
 * Keeps the crystal balance: level rewards come in through OnCrystalsCollected and purchases go
 * out through TryBuyItem. Both call EnsureLoaded before touching _crystalsCount, so an event
 * arriving before OnStart is handled correctly.
 */
#include "economy/CrystalsManager.h"

#include "economy/IPriceItem.h"
#include "economy/ObjectPrice.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Balance arithmetic in 64 bits, held within the int range.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void CrystalsManager::OnEnable() {
    LevelManager::OnCollectedCrystals.Subscribe<&CrystalsManager::OnCrystalsCollected>(this);
    ObjectPrice::OnTryBuyItemCrystals.Subscribe<&CrystalsManager::TryBuyItem>(this);
}

void CrystalsManager::OnDisable() {
    LevelManager::OnCollectedCrystals.Unsubscribe<&CrystalsManager::OnCrystalsCollected>(this);
    ObjectPrice::OnTryBuyItemCrystals.Unsubscribe<&CrystalsManager::TryBuyItem>(this);
}

void CrystalsManager::OnStart() {
    EnsureLoaded();
}

void CrystalsManager::SetCrystalsCount(int crystalsCount) {
    // Equal values stop here, so an item priced at 0 is saved and delivered without an
    // announcement.
    if (crystalsCount == _crystalsCount) return;
    _crystalsCount = crystalsCount;
    OnCrystalsCountChanged.Raise(_crystalsCount);
}

void CrystalsManager::Load() {
    _loaded = true;
    SetCrystalsCount(ProgressStore::CrystalsCount());
}

void CrystalsManager::EnsureLoaded() {
    if (!_loaded) Load();
}

void CrystalsManager::TryBuyItem(IPriceItem& priceItem) {
    EnsureLoaded();
    const int32_t remaining = Saturated(int64_t{_crystalsCount} - priceItem.CrystalPrice());
    if (remaining < 0) return;
    // Saved, then announced, then delivered: by the time BuyItem runs, both the store and the
    // field hold the reduced balance.
    ProgressStore::SaveCrystals(remaining);
    SetCrystalsCount(remaining);
    priceItem.BuyItem();
}

void CrystalsManager::OnCrystalsCollected(int count) {
    EnsureLoaded();
    if (count != 0) {
        // Widened before adding: 2147483640 plus 100 would overflow an int, but here it is held at
        // 2147483647. The announcement follows even if the clamp left the balance unchanged.
        _crystalsCount = Saturated(int64_t{_crystalsCount} + count);
        OnCrystalsCountChanged.Raise(_crystalsCount);
    }
    ProgressStore::SaveCrystals(_crystalsCount);
}
