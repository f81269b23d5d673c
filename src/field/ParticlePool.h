#pragma once
// The cut-grass effects: a fixed number of effect objects made when the scene starts and handed out one per
// cut pixel, so mowing creates and destroys no objects. Idle effects wait, inactive, on a stack; the one
// returned last goes out first.

#include "platform/Component.h"
#include "platform/Prefab.h"

#include <vector>

class ReturnToPool;
class SceneObject;
class Transform;

class ParticlePool : public Component {
public:
    int _capacity = 500;                  // effect objects made at creation
    Prefab _effectTemplate;               // builds one effect: a particle system and a ReturnToPool
    Transform* _particleTarget = nullptr; // where the effects fly

    // The top idle effect's object, still inactive: the caller places, colours and activates it. Null when
    // every effect is in flight; the caller then goes on without one.
    SceneObject* GetParticleFromPool();
    // Puts an effect back on the stack (its ReturnToPool does this when the effect's object is deactivated).
    void ReturnEffectToPool(ReturnToPool& effect);

    int IdleCount() const { return static_cast<int>(_particles.size()); }

    void OnCreate() override;

private:
    std::vector<ReturnToPool*> _particles; // idle effects; reserved to _capacity, so pushes never allocate
};
