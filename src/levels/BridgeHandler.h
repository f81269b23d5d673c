#pragma once
// The bridge between platform and level: lowered for a journey, raised on arrival.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class BridgeHandler : public Component {
public:
    // the bridge is up; the vehicle may drive again
    static inline GameEvent<> OnBridgeRaisedAndPLayerCanMove{"BridgeHandler.OnBridgeRaisedAndPLayerCanMove"};
};
