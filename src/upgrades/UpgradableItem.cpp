/*
 * Turns a level and a price table into what the upgrade shows, and takes purchases back in. A full
 * refresh starts in the subclass, which loads the saved level; UpdateView here then picks the
 * price row and the slider share and passes them through OnUpdateView to the buttons. A click
 * starts a payment attempt, and RaiseAndSaveLevel does the shared part of a delivery. Balance
 * announcements redraw the buttons alone, against the price kept in `_pricePair`.
 */
#include "upgrades/UpgradableItem.h"

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "foundation/ProgressStore.h"
#include "foundation/UpgradableItemPriceInfo.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "upgrades/UIUpgradableButtonView.h"

#include <algorithm>
#include <cassert>

void UpgradableItem::OnEnable() {
    assert(_upgradeSlider && _buyButtonCoins && _buyButtonCrystals && _maxUpgrades &&
           "UpgradableItem: the slider, both buy buttons and the maximum marker are authored");
    // Runs the subclass's override and comes before the handlers are attached, so level and price
    // are loaded when the first click or announcement arrives.
    UpdateView();
    _coinsClick = _buyButtonCoins->GetButton().AddListener([this] { TryBuyItemCoins(); });
    _crystalsClick = _buyButtonCrystals->GetButton().AddListener([this] { TryBuyItemCrystals(); });
    CoinsManager::OnCoinsCountChanged.Subscribe<&UpgradableItem::OnCoinsAnnounced>(this);
    CrystalsManager::OnCrystalsCountChanged.Subscribe<&UpgradableItem::OnCrystalsAnnounced>(this);
}

void UpgradableItem::OnDisable() {
    _buyButtonCoins->GetButton().RemoveListener(_coinsClick);
    _buyButtonCrystals->GetButton().RemoveListener(_crystalsClick);
    CoinsManager::OnCoinsCountChanged.Unsubscribe<&UpgradableItem::OnCoinsAnnounced>(this);
    CrystalsManager::OnCrystalsCountChanged.Unsubscribe<&UpgradableItem::OnCrystalsAnnounced>(this);
    // Announcements missed while disabled would make these stale; the saved balances are current then.
    _announcedCoins.reset();
    _announcedCrystals.reset();
}

void UpgradableItem::OnUpdateView(PricePair prices, float upgradeProgress) {
    _pricePair = prices;
    UpdateButtonsView();
    _upgradeSlider->SetValue(upgradeProgress);
}

void UpgradableItem::UpdateView() {
    if (IsAtMaximum()) {
        ShowMaximum();
        return;
    }
    const float stepShare = 1.0f / static_cast<float>(_rowUpgradeCount);
    // With 5 levels per stage, level 7 gives 0.2 * 2 = 0.4, while level 5 starts its stage at 0.
    const float progress = stepShare * static_cast<float>(_currentUpgradeLvl % _rowUpgradeCount);
    // The maximum check above keeps this index inside the table: with 4 rows, level 2 reads row 3
    // and level 3 has already returned.
    _pricePair = (*_priceInfo)[_currentUpgradeLvl + 1];
    OnUpdateView(_pricePair, progress);
}

void UpgradableItem::OnCurrencyChanged(int value) {
    (void)value; // the buttons read the balances themselves
    // At the maximum a button refresh would hide the marker and could bring a buy button back.
    if (!_maxUpgrades->ActiveSelf()) UpdateButtonsView();
}

void UpgradableItem::UpdateButtonsView() {
    const bool canCoins = CoinsBalance() >= _pricePair.coinsCount;
    // Crystals count only when coins fall short, so the two buttons never show together. At prices
    // 100 and 5, a balance of 40 coins and 8 crystals shows the crystal button.
    const bool canCrystals = !canCoins && CrystalsBalance() >= _pricePair.crystalsCount;
    Button& coinButton = _buyButtonCoins->GetButton();
    coinButton.interactable = canCoins || canCrystals;
    // A price nobody can pay still shows, greyed, on the coin button.
    _buyButtonCoins->Object().SetActive(canCoins || !coinButton.interactable);
    _buyButtonCrystals->Object().SetActive(canCrystals);
    _buyButtonCoins->UpdateView(_pricePair.coinsCount);
    _buyButtonCrystals->UpdateView(_pricePair.crystalsCount);
    _maxUpgrades->SetActive(false);
}

bool UpgradableItem::IsAtMaximum() const {
    return _currentUpgradeLvl >= _priceInfo->PricesCount() - 1;
}

void UpgradableItem::LoadLevel(int savedLvl) {
    assert(_priceInfo && _priceInfo->PricesCount() > 0 && "UpgradableItem: the price table has no rows");
    assert(_rowUpgradeCount >= 1 && "UpgradableItem: _rowUpgradeCount is at least 1");
    // An empty table would make the upper bound -1, below the lower one, which std::clamp does not
    // allow.
    _currentUpgradeLvl = std::clamp(savedLvl, 0, _priceInfo->PricesCount() - 1);
}

bool UpgradableItem::RaiseAndSaveLevel(void (*save)(int)) {
    if (IsAtMaximum()) return false;
    ++_currentUpgradeLvl;
    save(_currentUpgradeLvl);
    return true;
}

void UpgradableItem::OnCoinsAnnounced(int coins) {
    _announcedCoins = coins;
    OnCurrencyChanged(coins);
}

void UpgradableItem::OnCrystalsAnnounced(int crystals) {
    _announcedCrystals = crystals;
    OnCurrencyChanged(crystals);
}

int UpgradableItem::CoinsBalance() const {
    // Tests whether a balance was announced, not its value, so an announced 0 still overrides the
    // saved balance.
    return _announcedCoins ? *_announcedCoins : ProgressStore::CoinsCount();
}

int UpgradableItem::CrystalsBalance() const {
    return _announcedCrystals ? *_announcedCrystals : ProgressStore::CrystalsCount();
}

// The price stays what it was: nothing can be bought from here.
void UpgradableItem::ShowMaximum() {
    _buyButtonCoins->Object().SetActive(false);
    _buyButtonCrystals->Object().SetActive(false);
    _maxUpgrades->SetActive(true);
    _upgradeSlider->SetValue(1.0f);
}
