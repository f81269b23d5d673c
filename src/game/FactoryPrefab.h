#pragma once
// The factory on the home base: a trigger box where a loaded vehicle hands over control, the parking point
// it is driven to (the trailer then faces -x, so its tail points at the hopper east of the point), and the
// building south of the lane: a shed with a chimney, a hopper grate and a conveyor into the shed.
//
// The factory object carries FactoryUnloadingPoint, FactoryUnloadHandler, FactoryManager, the trigger and the
// unloading animation: "Idle", and "Unloading" for the authored number of seconds, entered by the "Collect"
// trigger; the end of "Unloading" calls FactoryUnloadHandler::UnloadFinished. FactoryUnloadEffects tips the
// named trailer bed, pours its grass and raises a burst of coins meanwhile.
//
// Built, not woken: the scene builder names the trailer bed before the scene wakes.

#include "game/BaseContent.h"

class Animator;
class FactoryManager;
class FactoryUnloadEffects;
class FactoryUnloadHandler;
class FactoryUnloadingPoint;
class Scene;
class SceneObject;

class FactoryPrefab {
public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kCollectTrigger = "Collect";

    struct Parts {
        SceneObject* factory = nullptr;
        FactoryUnloadingPoint* unloadingPoint = nullptr;
        FactoryUnloadHandler* unloadHandler = nullptr;
        FactoryManager* manager = nullptr;
        FactoryUnloadEffects* effects = nullptr;
        Animator* animator = nullptr;
    };

    static Parts Build(Scene& scene, const BaseContent::Factory& factory, SceneObject* parent);
};
