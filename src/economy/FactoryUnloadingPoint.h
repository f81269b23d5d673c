#pragma once
// The factory's trigger and parking point, where a loaded vehicle hands over control.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class FactoryUnloadingPoint : public Component {
public:
    // a vehicle with grass aboard has entered
    static inline GameEvent<> OnUnloadingPointEntered{"FactoryUnloadingPoint.OnUnloadingPointEntered"};
};
