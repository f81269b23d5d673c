#pragma once
// A trigger in a level that reveals a booster pickup the first time the vehicle drives through it. Firing
// switches its own trigger off, so later entries in the same run do nothing; the level's manager records the
// firing, so the enabler stays spent on later starts too. Colliders that are not the vehicle are ignored.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class Collider;
class SceneObject;

class BoosterEnablerTrigger : public Component {
public:
    // payload: this enabler; one list per object
    GameEvent<BoosterEnablerTrigger&> OnBoosterActivated;

    // Authored.
    SceneObject* _boosterObject = nullptr; // the pickup revealed, authored inactive

    void OnCreate() override; // finds the trigger collider on this object
    void OnTriggerEnter(Collider& other) override;

private:
    Collider* _collider = nullptr;
};
