#pragma once
// The base of everything for sale: turns a buy request into an event the matching wallet answers. Its own
// prices are never assigned, so they are 0, and delivering it does nothing; subclasses (the upgrades)
// override the two prices and BuyItem.
//
// With no wallet listening a buy request does nothing at all.

#include "economy/IPriceItem.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <cstdint>

class ObjectPrice : public Component, public IPriceItem {
public:
    // payload: the item to buy with coins
    static inline GameEvent<IPriceItem&> OnTryBuyItemCoins{"ObjectPrice.OnTryBuyItemCoins"};
    // payload: the item to buy with crystals
    static inline GameEvent<IPriceItem&> OnTryBuyItemCrystals{"ObjectPrice.OnTryBuyItemCrystals"};

    // Raises OnTryBuyItemCoins(*this). Not overridable further: every item asks the same way.
    void TryBuyItemCoins() final;
    int32_t CoinPrice() const override { return 0; }
    int32_t CrystalPrice() const override { return 0; }
    void BuyItem() override {}

    // Raises OnTryBuyItemCrystals(*this); not part of IPriceItem.
    void TryBuyItemCrystals();
};
