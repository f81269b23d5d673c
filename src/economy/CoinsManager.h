#pragma once
// The coin wallet: loads, adds, pays and saves the coin balance.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class CoinsManager : public Component {
public:
    // payload: the new balance
    static inline GameEvent<int> OnCoinsCountChanged{"CoinsManager.OnCoinsCountChanged"};
};
