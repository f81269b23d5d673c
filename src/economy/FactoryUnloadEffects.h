#pragma once
// What a player sees while the factory unloads: the parked trailer tips its bed up about the rear edge, its
// grass pours out of the back into the hopper, and when the sale is nearly through a burst of coins rises
// from the factory's roof. Driven by the unloading animation's state and time, so it lasts exactly as long as
// the unloading and settles back when the state is left. Only looks: the sale itself is FactoryManager's.
//
// The trailer is whichever vehicle's bed the scene builder names; the bed's pose is restored when the
// unloading ends. Nothing here allocates per frame.

#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

class Animator;
class ParticleSystem;
class Transform;

class FactoryUnloadEffects : public Component {
public:
    static constexpr const char* UNLOADING_STATE = "Unloading";

    // Authored.
    Animator* _animator = nullptr;        // the factory's unloading animation
    Transform* _trailerBed = nullptr;     // the bed that tips; its rest pose is taken at creation
    Vector3 _bedPivot{0, 0.3f, -0.66f};   // bed-local point it tips about: the rear bottom edge
    float _tipDegrees = 38.0f;            // how far the front rises
    ParticleSystem* _grassFlow = nullptr; // moved to the bed's rear each frame and fed while the bed is up
    int _grassPerFrame = 6;               // particles poured each frame at full tip
    std::vector<Transform*> _coins;       // coin nodes that rise from `_coinSource`, shown only meanwhile
    Vector3 _coinSource{0, 0, 0};         // world position the coins rise from
    float _coinRise = 3.5f;               // world units each coin climbs

    void OnCreate() override;
    void OnLateUpdate() override;

    // The tip of the bed at normalised unloading time t: up over the first quarter, held, down over the last
    // fifth. 0 is at rest, 1 fully tipped.
    static float TipAt(float t);

private:
    void PoseBed(float tip);
    void PoseCoins(float t);

    Vector3 _bedRestPosition;
    Quaternion _bedRestRotation;
    bool _wasUnloading = false;
};
