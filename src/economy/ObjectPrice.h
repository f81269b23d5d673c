#pragma once
// The base of everything for sale: turns a buy request into an event the matching wallet answers.

#include "economy/IPriceItem.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"

class ObjectPrice : public Component {
public:
    // payload: the item to buy with coins
    static inline GameEvent<IPriceItem&> OnTryBuyItemCoins{"ObjectPrice.OnTryBuyItemCoins"};
    // payload: the item to buy with crystals
    static inline GameEvent<IPriceItem&> OnTryBuyItemCrystals{"ObjectPrice.OnTryBuyItemCrystals"};
};
