#pragma once
// The player's front-deck mower and its trailer, out of a few boxes, cylinders and wheels.
//
// The vehicle's root object stands where the cutter cuts (the stroke is centred on it) and carries
// PlayerMove, PlayerDrawing, PlayerTrailer, PlayerTriggerCollisionHandler, playerpos, the physics body and
// a sphere collider. Below it: the body node (the car, behind the cutter, with the hitch point at its back),
// which turns towards the drive direction, and the cutter head (KnifeRotator, KnifeBladeColor, KnifeBlades,
// KnifeScaleHandler) with one blade model per cutter-power level. The trailer is a node of its own at the
// top of the scene, dragged along by PlayerMove; its load object paints the grass colours and holds the load
// particles, and its root poses the sheaf growth, the upgrade size and the full-load lamp.
//
// Both are built, not woken: the scene builder wires the readouts and wakes the scene.

#include "game/FieldContentPack.h"

class KnifeRotator;
class PlayerDrawing;
class PlayerMove;
class PlayerTrailer;
class Scene;
class SceneObject;
class Transform;
class UICollectedGrassText;
class UITrailerLoadSlider;

class VehiclePrefab {
public:
    struct Parts {
        SceneObject* vehicle = nullptr; // the root, carrying the components above
        SceneObject* trailer = nullptr; // the trailer's root
        Transform* load = nullptr;      // the load, where the cut grass flies to
        Transform* bed = nullptr;       // the trailer's box, which tips to unload
        PlayerMove* move = nullptr;
        PlayerDrawing* drawing = nullptr;
        PlayerTrailer* playerTrailer = nullptr;
        KnifeRotator* knifeRotator = nullptr;
    };

    static Parts Build(Scene& scene, const FieldContentPack& content,
                       UICollectedGrassText* collectedGrassText, UITrailerLoadSlider* slider);

    // Which blade stage level `level` of `levels` cutter-power levels shows: the stages spread evenly.
    static size_t BladeStageOf(int level, int levels, size_t stages);
};
