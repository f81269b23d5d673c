#pragma once
// Anything that can be bought. A buy request goes out as a game event; the wallet that can pay takes the
// payment and then calls BuyItem, so a purchase never comes back as a return value.

#include <cstdint>

class IPriceItem {
public:
    virtual ~IPriceItem() = default;

    virtual void TryBuyItemCoins() = 0;       // ask to buy the item with coins
    virtual int32_t CoinPrice() const = 0;    // price in coins
    virtual int32_t CrystalPrice() const = 0; // price in crystals
    virtual void BuyItem() = 0;               // deliver the item; called by a wallet after payment
};
