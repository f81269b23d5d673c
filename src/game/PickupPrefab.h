#pragma once
// A booster pickup on a field: a glowing gem of its booster's colour, spinning and bobbing over a ring on the
// grass, inside a trigger that offers the booster while the vehicle stands in it (BoosterTrigger). Taking it
// plays its hide animation (the "Hide" trigger: the gem shrinks away, and the pickup's object is switched off
// as the state is left). Built in the level's frame, not woken.
//
// A booster enabler is a marked patch of the field that reveals a hidden pickup the first time the vehicle
// drives over it (BoosterEnablerTrigger).

#include "game/FieldContent.h"

class BoosterEnablerTrigger;
class BoosterTrigger;
class Scene;
class SceneObject;

class PickupPrefab {
public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kHidingState = "Hiding";

    static BoosterTrigger& BuildPickup(Scene& scene, const FieldContent::Pickup& pickup, SceneObject* parent);
    static BoosterEnablerTrigger& BuildEnabler(Scene& scene, const FieldContent::BoosterEnabler& enabler,
                                               SceneObject& revealed, SceneObject* parent);
};
