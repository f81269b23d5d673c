#pragma once
// The base of the first-time markers that lead a new player around.

#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "platform/Math.h"

class TutorialBase : public Component {
public:
    // payload: the world position of the marker
    static inline GameEvent<Vector3> OnTutorialPosChanged{"TutorialBase.OnTutorialPosChanged"};
    // the marker's step is done
    static inline GameEvent<> OnTutorialCopleted{"TutorialBase.OnTutorialCopleted"};
};
