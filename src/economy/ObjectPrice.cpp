/*
 * Each request passes this object by reference to its currency's static event.
 */
#include "economy/ObjectPrice.h"

void ObjectPrice::TryBuyItemCoins() {
    OnTryBuyItemCoins.Raise(*this);
}

void ObjectPrice::TryBuyItemCrystals() {
    OnTryBuyItemCrystals.Raise(*this);
}
