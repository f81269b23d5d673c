#pragma once
// The player's vehicle: driving, the per-frame heart of the game.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class PlayerMove : public Component {
public:
    // an automatic drive to a parking point has ended; one list per object
    GameEvent<> OnPlayerParked;
};
