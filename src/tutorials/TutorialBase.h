#pragma once
// The base of the first-time markers that lead a new player around. A tutorial waits for its trigger, shows
// its marker and announces where it stands (the riding arrow turns towards it); reaching the target
// completes it, which hides the riding arrow and switches the tutorial's object off. The three tutorials
// share both events and so share the one riding arrow.
//
// The subclasses own the triggers and the saved flags; this base only shows and completes.

#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "platform/Math.h"

class SceneObject;

class TutorialBase : public Component {
public:
    // payload: the world position of the marker
    static inline GameEvent<Vector3> OnTutorialPosChanged{"TutorialBase.OnTutorialPosChanged"};
    // the marker's step is done
    static inline GameEvent<> OnTutorialCopleted{"TutorialBase.OnTutorialCopleted"};

    // Authored: the marker shown at the tutorial's target. Completion leaves it as it is; it goes away with
    // the tutorial's object where it is authored below it.
    SceneObject* _arrow = nullptr;

    // Activates the marker, then announces its world position.
    virtual void ShowArrow();
    // Announces the completion, then switches the tutorial's own object off (which ends its listening).
    virtual void TutorialCompleted();
};
