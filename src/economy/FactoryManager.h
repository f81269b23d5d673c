#pragma once
// Prices an unloaded trailer at the level's grass prices and announces the sale.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class FactoryManager : public Component {
public:
    // payload: grass units sold
    static inline GameEvent<int> OnGrassCollected{"FactoryManager.OnGrassCollected"};
    // the trailer has been emptied
    static inline GameEvent<> OnTrailerUnloaded{"FactoryManager.OnTrailerUnloaded"};
    // payload: coins earned
    static inline GameEvent<int> OnGrassSelled{"FactoryManager.OnGrassSelled"};
};
