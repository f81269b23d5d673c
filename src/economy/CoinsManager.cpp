/*
 * Keeps the coin balance and its saved copy in step. Grass sales and level coins both enter
 * through OnGrassSelled, purchases through TryBuyItem, and both load the balance first if nothing
 * has yet.
 */
#include "economy/CoinsManager.h"

#include "economy/FactoryManager.h"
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

void CoinsManager::OnEnable() {
    FactoryManager::OnGrassSelled.Subscribe<&CoinsManager::OnGrassSelled>(this);
    LevelManager::OnCollectedCoins.Subscribe<&CoinsManager::OnGrassSelled>(this);
    ObjectPrice::OnTryBuyItemCoins.Subscribe<&CoinsManager::TryBuyItem>(this);
}

void CoinsManager::OnDisable() {
    FactoryManager::OnGrassSelled.Unsubscribe<&CoinsManager::OnGrassSelled>(this);
    LevelManager::OnCollectedCoins.Unsubscribe<&CoinsManager::OnGrassSelled>(this);
    ObjectPrice::OnTryBuyItemCoins.Unsubscribe<&CoinsManager::TryBuyItem>(this);
}

void CoinsManager::OnStart() {
    EnsureLoaded();
}

void CoinsManager::SetCoinsCount(int coinsCount) {
    if (coinsCount == _coinsCount) return;
    _coinsCount = coinsCount;
    OnCoinsCountChanged.Raise(_coinsCount);
}

void CoinsManager::Load() {
    // Set before the balance is announced, so a listener that leads back into EnsureLoaded does
    // not start a second load.
    _loaded = true;
    SetCoinsCount(ProgressStore::CoinsCount());
}

void CoinsManager::EnsureLoaded() {
    if (!_loaded) Load();
}

void CoinsManager::TryBuyItem(IPriceItem& priceItem) {
    EnsureLoaded();
    // With 50 coins, a price of 50 leaves 0 and is paid; a price of 80 gives -30 and is refused
    // before anything changes.
    const int32_t remaining = Saturated(int64_t{_coinsCount} - priceItem.CoinPrice());
    if (remaining < 0) return;
    ProgressStore::SaveCoins(remaining);
    SetCoinsCount(remaining);
    priceItem.BuyItem();
}

void CoinsManager::OnGrassSelled(int count) {
    EnsureLoaded();
    if (count != 0) {
        _coinsCount = Saturated(int64_t{_coinsCount} + count);
        OnCoinsCountChanged.Raise(_coinsCount);
    }
    // Saves the field as it stands after the announcement, so a change made by a listener is kept.
    // A count of zero skips the announcement but still saves.
    ProgressStore::SaveCoins(_coinsCount);
}
