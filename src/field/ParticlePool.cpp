/*
 * Builds the effects once in OnCreate; after that, play only moves pointers off and onto a stack.
 * An effect leaves through GetParticleFromPool and comes back when its ReturnToPool is disabled,
 * through the pool pointer set here.
 */
#include "field/ParticlePool.h"

#include "field/ReturnToPool.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

#include <cassert>

void ParticlePool::OnCreate() {
    if (!_effectTemplate) {
        Log::Warning("ParticlePool", "no effect template on '" + Object().Name() + "'; the pool stays empty");
        return;
    }
    // A negative capacity would turn into a huge size_t, so it is reserved as 0; the loop below
    // then makes nothing.
    _particles.reserve(static_cast<size_t>(_capacity > 0 ? _capacity : 0));
    // Each copy is made inactive before it wakes, so it starts idle: it neither plays nor returns itself
    // until a caller takes and activates it.
    const Prefab idleCopy = [this](SceneObject& object) {
        _effectTemplate(object);
        object.SetActive(false);
    };
    Scene& scene = Object().GetScene();
    for (int i = 0; i < _capacity; ++i) {
        SceneObject& copy = scene.Instantiate(idleCopy);
        ReturnToPool* effect = copy.Get<ReturnToPool>();
        if (!effect) {
            Log::Warning("ParticlePool",
                         "the effect template of '" + Object().Name() + "' has no ReturnToPool");
            scene.Destroy(copy);
            return;
        }
        if (ParticleSystem* particles = copy.Get<ParticleSystem>()) particles->Preallocate();
        // The pool pointer is set after the copy has been made inactive, so a disable during
        // building finds no pool and cannot push the effect early.
        effect->pool = this;
        effect->target = _particleTarget;
        _particles.push_back(effect);
    }
}

SceneObject* ParticlePool::GetParticleFromPool() {
    if (_particles.empty()) return nullptr;
    ReturnToPool* effect = _particles.back();
    _particles.pop_back();
    return &effect->Object();
}

void ParticlePool::ReturnEffectToPool(ReturnToPool& effect) {
    // At capacity 500, a return with 499 idle passes and one with 500 idle trips the assert.
    assert(_particles.size() < static_cast<size_t>(_capacity) &&
           "ParticlePool: more effects returned than the pool made (one returned twice?)");
    _particles.push_back(&effect);
}
