#pragma once
// The upgrade panel as the scene builder wires it, built in code: items under one panel object, each with
// its slider, maximum marker and two buy buttons (a button with its price label below), plus a wallet that
// answers buy requests as the real ones do. Saved progress comes from a store that the fixture opens in a
// temporary folder; set levels and balances before opening the panel, since items read them when enabled.

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "economy/IPriceItem.h"
#include "economy/ObjectPrice.h"
#include "foundation/ProgressStore.h"
#include "foundation/UpgradableItemPriceInfo.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"
#include "support/TempDir.h"
#include "upgrades/KnifePowerUpgradableItem.h"
#include "upgrades/KnifeSizeUpgradableItem.h"
#include "upgrades/UIUpgradableButtonView.h"
#include "upgrades/UIUpgradableItemIcons.h"
#include "upgrades/UpgradableItem.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

class SavedProgressTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Preferences::Open(_dir.Path())); }
    void TearDown() override { Preferences::Close(); }

    TempDir _dir;
};

// A price table whose row i is rows[i].
template <class Table = UpgradableItemPriceInfo> Table PriceTable(const std::vector<PricePair>& rows) {
    Table table;
    for (size_t i = 0; i < rows.size(); ++i)
        table.prices.push_back({static_cast<PlayerUpgradeLevel>(i), rows[i]});
    return table;
}

// A price table of `rows` rows whose row i costs 10 * i coins or i crystals.
template <class Table = UpgradableItemPriceInfo> Table SteppedPrices(int rows) {
    std::vector<PricePair> pairs;
    for (int i = 0; i < rows; ++i) pairs.push_back({10 * i, i});
    return PriceTable<Table>(pairs);
}

// What an item shows: which buttons, whether the coin button is greyed, the two price labels, the marker.
struct ItemLook {
    bool coinButton = false;
    bool coinGreyed = false;
    bool crystalButton = false;
    bool maximum = false;
    std::string coinPrice, crystalPrice;

    bool operator==(const ItemLook&) const = default;
    friend void PrintTo(const ItemLook& look, std::ostream* out) {
        *out << "{coin " << (look.coinButton ? (look.coinGreyed ? "greyed" : "shown") : "hidden") << " '"
             << look.coinPrice << "', crystal " << (look.crystalButton ? "shown" : "hidden") << " '"
             << look.crystalPrice << "'" << (look.maximum ? ", maximum" : "") << "}";
    }
};

inline ItemLook LookOf(const UpgradableItem& item) {
    const UIUpgradableButtonView& coins = *item._buyButtonCoins;
    const UIUpgradableButtonView& crystals = *item._buyButtonCrystals;
    ItemLook look;
    look.coinButton = coins.Object().ActiveSelf();
    look.coinGreyed = look.coinButton && !coins.GetButton().interactable;
    look.crystalButton = crystals.Object().ActiveSelf();
    look.maximum = item._maxUpgrades->ActiveSelf();
    look.coinPrice = coins._priceText->GetText();
    look.crystalPrice = crystals._priceText->GetText();
    return look;
}

class UpgradePanelRig {
public:
    Scene scene;
    SceneObject& panel = scene.CreateObject("Panel"); // closing the panel deactivates it

    // An item under the panel with its widgets. The knife items get icons with `pictures` pictures; the
    // knife-size item takes `prices` as its only table unless `_prices` is set before opening.
    template <class Item>
    Item& Add(const UpgradableItemPriceInfo* prices, int rowUpgradeCount = 1, int pictures = 3) {
        SceneObject& row = scene.CreateObject("Item", &panel);
        Item& item = row.Add<Item>();
        item._priceInfo = prices;
        item._rowUpgradeCount = rowUpgradeCount;
        item._upgradeSlider = &scene.CreateObject("Slider", &row).template Add<Slider>();
        item._buyButtonCoins = &AddButton(row, "Coins");
        item._buyButtonCrystals = &AddButton(row, "Crystals");
        item._maxUpgrades = &scene.CreateObject("Max", &row);
        if constexpr (std::is_same_v<Item, KnifeSizeUpgradableItem>) item._prices = {prices};
        if constexpr (std::is_same_v<Item, KnifeSizeUpgradableItem> ||
                      std::is_same_v<Item, KnifePowerUpgradableItem>)
            item._itemIcons = &AddIcons(row, pictures);
        return item;
    }

    // Icons with `count` pictures, named "0", "1", ...
    UIUpgradableItemIcons& AddIcons(SceneObject& owner, int count) {
        SceneObject& object = scene.CreateObject("Icons", &owner);
        UIUpgradableItemIcons& icons = object.Add<UIUpgradableItemIcons>();
        icons._icon = &object.Add<Image>();
        for (int i = 0; i < count; ++i) {
            _pictures.push_back(std::make_unique<Sprite>(std::to_string(i), nullptr, 1.0f));
            icons._icons.push_back(_pictures.back().get());
        }
        return icons;
    }

    static std::string ShownIcon(const UIUpgradableItemIcons& icons) {
        return icons._icon->sprite ? icons._icon->sprite->Name() : "none";
    }

    void Open() {
        if (!_woken) {
            _woken = true;
            scene.Wake();
        }
        panel.SetActive(true);
    }
    void Close() { panel.SetActive(false); }

private:
    UIUpgradableButtonView& AddButton(SceneObject& row, const char* name) {
        SceneObject& object = scene.CreateObject(name, &row);
        UIUpgradableButtonView& view = object.Add<UIUpgradableButtonView>();
        view._button = &object.Add<Button>();
        view._priceText = &scene.CreateObject("Label", &object).Add<Text>();
        return view;
    }

    std::vector<std::unique_ptr<Sprite>> _pictures;
    bool _woken = false;
};

// Pays as the wallets do: a purchase saves the new balance, announces it when it changed, then delivers;
// what it cannot pay it refuses without a word. Income is announced before it is saved.
class TestWallet {
public:
    TestWallet(int coins, int crystals) : _coins(coins), _crystals(crystals) {
        ProgressStore::SaveCoins(coins);
        ProgressStore::SaveCrystals(crystals);
        ObjectPrice::OnTryBuyItemCoins.Subscribe<&TestWallet::PayCoins>(this);
        ObjectPrice::OnTryBuyItemCrystals.Subscribe<&TestWallet::PayCrystals>(this);
    }
    ~TestWallet() {
        ObjectPrice::OnTryBuyItemCoins.Unsubscribe<&TestWallet::PayCoins>(this);
        ObjectPrice::OnTryBuyItemCrystals.Unsubscribe<&TestWallet::PayCrystals>(this);
    }
    TestWallet(const TestWallet&) = delete;
    TestWallet& operator=(const TestWallet&) = delete;

    void EarnCoins(int count) {
        _coins += count;
        CoinsManager::OnCoinsCountChanged.Raise(_coins);
        ProgressStore::SaveCoins(_coins);
    }

    std::vector<PricePair> charges; // each delivered purchase: {coins, 0} or {0, crystals}

private:
    void PayCoins(IPriceItem& item) {
        Pay(item, item.CoinPrice(), _coins, CoinsManager::OnCoinsCountChanged, true);
    }
    void PayCrystals(IPriceItem& item) {
        Pay(item, item.CrystalPrice(), _crystals, CrystalsManager::OnCrystalsCountChanged, false);
    }
    void Pay(IPriceItem& item, int price, int& balance, GameEvent<int>& changed, bool coins) {
        const int remaining = balance - price;
        if (remaining < 0) return;
        coins ? ProgressStore::SaveCoins(remaining) : ProgressStore::SaveCrystals(remaining);
        if (remaining != balance) {
            balance = remaining;
            changed.Raise(remaining);
        }
        charges.push_back(coins ? PricePair{price, 0} : PricePair{0, price});
        item.BuyItem();
    }

    int _coins;
    int _crystals;
};

inline std::ostream& operator<<(std::ostream& out, const PricePair& price) {
    return out << "{" << price.coinsCount << " coins, " << price.crystalsCount << " crystals}";
}
