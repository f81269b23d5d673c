#pragma once
// One upgrade in the upgrade panel: it shows the price of the next level on a coin button and a crystal
// button, the progress within the current stage on a slider, and a maximum marker once the table has no
// next level. A wallet that takes the payment calls BuyItem, which raises the level, saves it and tells the
// vehicle (each subclass its own level and event).
//
// A price table of N rows runs the upgrade from level 0 to N - 1; row i is the price of reaching level i.
// The level is reloaded from saved progress on every view refresh and held within 0..N - 1 there, so a
// damaged store shows the maximum (or level 0) instead of failing, and a negative level never makes the
// next step free. The clamped level is not written back.
//
// The buttons judge by the balances the wallets last announced while the item was enabled, and by the
// saved balances until then: income is announced before it is saved, so the saved balance lags during
// the announcement.
//
// A refresh allocates nothing: handlers are attached when the item is enabled, never per refresh.

#include "economy/ObjectPrice.h"
#include "foundation/PricePair.h"
#include "platform/ListenerList.h"

#include <cstdint>
#include <optional>

class SceneObject;
class Slider;
class UIUpgradableButtonView;
class UpgradableItemPriceInfo;

class UpgradableItem : public ObjectPrice {
public:
    // Authored.
    int _rowUpgradeCount = 1; // levels per stage, at least 1: the slider fills within a stage
    Slider* _upgradeSlider = nullptr;
    const UpgradableItemPriceInfo* _priceInfo = nullptr; // at least one row
    UIUpgradableButtonView* _buyButtonCoins = nullptr;
    UIUpgradableButtonView* _buyButtonCrystals = nullptr;
    SceneObject* _maxUpgrades = nullptr; // the maximum-reached marker

    // The price of the next level, as the wallets read it.
    int32_t CoinPrice() const override { return _pricePair.coinsCount; }
    int32_t CrystalPrice() const override { return _pricePair.crystalsCount; }
    // Delivers the next level; called by a wallet after payment. Ignored at the maximum.
    void BuyItem() override = 0;

    // Refreshes the view (the subclass's UpdateView), then attaches the buy handlers to the two buttons and
    // follows both wallets' balances.
    void OnEnable() override;
    // Detaches all of that and forgets the announced balances.
    void OnDisable() override;
    // Takes `prices` as the next price, refreshes the buttons and sets the slider to `upgradeProgress`.
    virtual void OnUpdateView(PricePair prices, float upgradeProgress);
    // The base refresh of level, price, buttons and slider from `_currentUpgradeLvl`; subclasses first
    // reload the level from saved progress.
    virtual void UpdateView();

    // A wallet's balance changed: refreshes the buttons unless the maximum is shown.
    void OnCurrencyChanged(int value);
    // Shows the coin button when the coins pay the price, else the crystal button when the crystals do,
    // else a greyed coin button; writes both prices and hides the maximum marker.
    void UpdateButtonsView();

    // Read-outs.
    int CurrentUpgradeLvl() const { return _currentUpgradeLvl; }
    const PricePair& Prices() const { return _pricePair; }
    bool IsAtMaximum() const;

protected:
    // Takes a level read from saved progress, held within the table's levels.
    void LoadLevel(int savedLvl);
    // One level up, saved through `save`; false, with nothing changed, at the maximum.
    bool RaiseAndSaveLevel(void (*save)(int));

private:
    void OnCoinsAnnounced(int coins);
    void OnCrystalsAnnounced(int crystals);
    int CoinsBalance() const;
    int CrystalsBalance() const;
    void ShowMaximum();

    int _currentUpgradeLvl = 0;
    PricePair _pricePair; // the price of the next level; kept as it was while the maximum is shown
    std::optional<int> _announcedCoins;
    std::optional<int> _announcedCrystals;
    ListenerId _coinsClick = 0;
    ListenerId _crystalsClick = 0;
};
