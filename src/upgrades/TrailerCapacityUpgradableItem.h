#pragma once
// The trailer capacity upgrade in the upgrade panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class TrailerCapacityUpgradableItem : public Component {
public:
    // a capacity level was bought; the new level is in the progress store
    static inline GameEvent<> OnTrailerCapacityChanged{
        "TrailerCapacityUpgradableItem.OnTrailerCapacityChanged"};
};
