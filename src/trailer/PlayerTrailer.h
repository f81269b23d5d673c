#pragma once
// The vehicle's trailer: counts the load per grass kind against the capacity of its upgrade level.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class PlayerTrailer : public Component {
public:
    // payload: the capacity divided by 10
    static inline GameEvent<int> OnTrailerCapacityChanged{"PlayerTrailer.OnTrailerCapacityChanged"};
    // the unit that filled the trailer has been added
    static inline GameEvent<> OnTrailerIsFull{"PlayerTrailer.OnTrailerIsFull"};
};
