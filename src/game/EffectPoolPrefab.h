#pragma once
// The cut-grass effects: one object carrying the ParticlePool, which makes every effect when the scene wakes,
// and the GrassPool the tiles launch them through. Each effect is a short burst of particles in the cut
// grass's colour, pulled towards the trailer's load, that switches its own object off when its particles
// are gone so that its ReturnToPool hands it back.

#include "game/VehiclePrefabSettings.h"

class GrassPool;
class Scene;
class Transform;

class EffectPoolPrefab {
public:
    // `target` may be set on the returned pool's ParticlePool later, before the scene wakes.
    static GrassPool& Build(Scene& scene, const VehiclePrefabSettings& settings, Transform* target);
};
