#pragma once
// The crystal wallet: loads, adds, pays and saves the crystal balance.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class CrystalsManager : public Component {
public:
    // payload: the new balance
    static inline GameEvent<int> OnCrystalsCountChanged{"CrystalsManager.OnCrystalsCountChanged"};
};
