#pragma once
// Launches the cut-grass effects of the tiles: one effect per newly cut pixel, in that pixel's grass colour.

#include "platform/Component.h"
#include "platform/Math.h"

class ParticlePool;
class SimplePool;

class GrassPool : public Component {
public:
    SimplePool* _pool = nullptr;           // authored; not used for the effects
    ParticlePool* _particlePool = nullptr; // where the effects come from

    // Takes an idle effect, moves it to `pos` (world), gives its particles the single start colour `color`
    // and activates it. With every effect in flight (or no pool) it launches nothing: the cut goes on.
    void SpawnParticles(Color color, Vector3 pos);
};
