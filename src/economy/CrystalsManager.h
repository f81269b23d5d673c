#pragma once
// The crystal wallet: loads, adds, pays and saves the crystal balance.
//
// Income (level rewards) is announced and then saved, so a listener reading the saved balance during the
// announcement still sees the old one. A purchase is saved and then announced. Balances stay within the
// int range: income past either end stops there, and is saved so.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <cstdint>

class IPriceItem;

class CrystalsManager : public Component {
public:
    // payload: the new balance
    static inline GameEvent<int> OnCrystalsCountChanged{"CrystalsManager.OnCrystalsCountChanged"};

    // -1 until loaded.
    int CrystalsCount() const { return _crystalsCount; }
    // Stores the balance and raises OnCrystalsCountChanged, unless it is the balance already. Does not save.
    void SetCrystalsCount(int crystalsCount);

    // Sets the balance to the saved one, which announces it (the balance starts at -1). The scene builder
    // calls it after waking the scene, before the first frame; a wallet nobody loads loads at its start.
    void Load();

    // Pays CrystalPrice (the coin price is not looked at), saves the balance, announces it and delivers the
    // item; does nothing at all when the balance does not cover the price.
    void TryBuyItem(IPriceItem& priceItem);

    void OnEnable() override; // income and crystal purchase requests
    void OnDisable() override;
    void OnStart() override;

private:
    // Income: level rewards.
    void OnCrystalsCollected(int count);
    // Income or purchases arriving before the load start from the saved balance, never from -1.
    void EnsureLoaded();

    int32_t _crystalsCount = -1;
    bool _loaded = false;
};
