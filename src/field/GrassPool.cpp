/*
 * Borrows an idle effect and sets its place and colour before activating it, so it does not start
 * with values from an earlier use.
 */
#include "field/GrassPool.h"

#include "field/ParticlePool.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"

void GrassPool::SpawnParticles(Color color, Vector3 pos) {
    if (!_particlePool) return;
    SceneObject* effect = _particlePool->GetParticleFromPool();
    if (!effect) return;
    effect->GetTransform().SetPosition(pos);
    if (ParticleSystem* particles = effect->Get<ParticleSystem>()) particles->startColor = color;
    effect->SetActive(true);
}
