/*
 * Flattens a scene into a DrawList, so that drawing needs no access to the scene. Gather clears
 * the list, collects the scene's objects into member vectors, then fills in the view, the meshes
 * with their shadow casters, the particles and the sprites. Inactive objects and invisible widgets
 * are left out. Two limits are shared across the scene: particles stop at a maximum, and shadow
 * slots go to the casters nearest the global _PlayerPos.
 */
#include "render/SceneGatherer.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Runtime.h"
#include "platform/Shader.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Widget.h"

#include <algorithm>

namespace {

const PropertyId& PlayerPosId() {
    static const PropertyId id("_PlayerPos");
    return id;
}

// How far a shadow falls from under its object per unit of the object's height: away from the renderer's
// sun, which stands behind the camera's usual view, to its left.
constexpr float kShadowLeanX = 0.43f;
// Both leans are the horizontal parts of Renderer.cpp's kSunDirection over its vertical part, with
// the sign turned: 0.36 / 0.84 = 0.43 and 0.40 / 0.84 = 0.48. A new sun direction needs new values
// here.
constexpr float kShadowLeanZ = 0.48f;

bool CastsShadow(MeshKind kind) {
    return kind == MeshKind::Box || kind == MeshKind::Cylinder || kind == MeshKind::Sphere ||
           kind == MeshKind::Wheel;
}

// Height is ignored, and the square is enough because distances are only compared.
float SqrGroundDistance(const ShadowCaster& c, Vector3 focus) {
    float dx = c.x - focus.x, dz = c.z - focus.z;
    return dx * dx + dz * dz;
}

} // namespace

void SceneGatherer::Gather(const Scene& scene, DrawList& out) {
    out.Clear();
    scene.FindAll(_cameras);
    scene.FindAll(_renderers);
    scene.FindAll(_systems);
    scene.FindAll(_spriteRenderers);
    scene.FindAll(out.widgets);
    std::erase_if(out.widgets, [](Widget* w) { return !w->IsVisible(); });
    GatherView(out);
    GatherMeshes(out);
    GatherParticles(out);
    GatherSprites(out);
}

void SceneGatherer::GatherView(DrawList& out) {
    for (Camera* camera : _cameras) {
        // The first active camera in FindAll's order wins; the rest are ignored.
        if (!camera->IsActiveAndEnabled()) continue;
        Transform& t = camera->GetTransform();
        Quaternion r = t.Rotation();
        out.view.eye = t.Position();
        out.view.right = r * Vector3::Right();
        out.view.up = r * Vector3::Up();
        out.view.forward = r * Vector3::Forward();
        out.view.fieldOfView = camera->UsableFieldOfView();
        out.view.nearPlane = camera->UsableNear();
        out.view.farPlane = camera->UsableFar();
        return;
    }
    // No camera: look down at the origin from behind and above, the way the game's rig does.
    Vector3 forward = (Vector3{0, 0, 0} - out.view.eye).Normalized();
    // Up cross forward gives right in this left-handed frame: an eye at (0, 10, -10) yields
    // forward (0, -0.71, 0.71), right (1, 0, 0) and up (0, 0.71, 0.71). The eye must not stand
    // straight above the origin, where this cross product vanishes.
    Vector3 right = Vector3::Cross(Vector3::Up(), forward).Normalized();
    out.view.forward = forward;
    out.view.right = right;
    out.view.up = Vector3::Cross(forward, right);
}

void SceneGatherer::GatherMeshes(DrawList& out) {
    Vector4 player = Shader::GetGlobalVector(PlayerPosId());
    Vector3 focus{player.x, player.y, player.z};
    for (MeshRenderer* renderer : _renderers) {
        if (!renderer->IsActiveAndEnabled()) continue;
        std::optional<MeshKind> kind = MeshKindFromName(renderer->mesh);
        if (!kind) {
            WarnUnknownMesh(renderer->mesh);
            continue;
        }
        Transform& t = renderer->GetTransform();
        Vector3 position = t.Position();
        Vector3 scale = t.LossyScale();
        MeshDraw draw;
        draw.kind = *kind;
        draw.model = Matrix4::TRS(position, t.Rotation(), scale);
        draw.material = renderer->DrawnMaterial();
        draw.instances = *kind == MeshKind::GrassTile ? _settings.grassShells : 1;
        out.meshes.push_back(draw);
        if (CastsShadow(*kind)) {
            // At scale 1 a box's corner is 0.71 from its axis and the radius is 1.13. Rotation is
            // not taken into account.
            float radius = 0.8f * std::sqrt(scale.x * scale.x + scale.z * scale.z); // past the corners
            float height = std::max(0.0f, position.y);
            // An object at height 2 throws its shadow 0.86 along x and 0.96 along z. The last
            // value is the height of its underside; fabs keeps a mirrored scale from putting it on
            // top.
            OfferShadow(out,
                        {position.x + kShadowLeanX * height, position.z + kShadowLeanZ * height, radius,
                         position.y - 0.5f * std::fabs(scale.y)},
                        focus);
        }
    }
}

// Keeps the kMaxShadowCasters casters nearest the vehicle: far ones are too small on screen to miss.
void SceneGatherer::OfferShadow(DrawList& out, const ShadowCaster& caster, Vector3 focus) {
    // Until the slots are full each caster is taken as it comes, so the search below sees only
    // filled slots.
    if (out.shadowCount < DrawList::kMaxShadowCasters) {
        out.shadows[static_cast<size_t>(out.shadowCount++)] = caster;
        return;
    }
    auto farthest = std::max_element(out.shadows.begin(), out.shadows.end(),
                                     [&](const ShadowCaster& a, const ShadowCaster& b) {
                                         return SqrGroundDistance(a, focus) < SqrGroundDistance(b, focus);
                                     });
    // On a tie the caster already held stays.
    if (SqrGroundDistance(caster, focus) < SqrGroundDistance(*farthest, focus)) *farthest = caster;
}

void SceneGatherer::GatherParticles(DrawList& out) {
    for (ParticleSystem* system : _systems) {
        if (!system->IsActiveAndEnabled() || system->ParticleCount() == 0) continue;
        // Cannot wrap below zero, since the loop below adds at most room particles.
        size_t room = static_cast<size_t>(_settings.maxParticles) - out.particles.size();
        if (room == 0) return;
        if (_particleScratch.size() < static_cast<size_t>(system->ParticleCount()))
            _particleScratch.resize(static_cast<size_t>(system->ParticleCount()));
        int count = system->GetParticles(_particleScratch);
        for (int i = 0; i < count && room > 0; ++i, --room) {
            const ParticleSystem::Particle& p = _particleScratch[static_cast<size_t>(i)];
            // Shrink over the last third of the lifetime instead of popping out.
            float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 1.0f;
            // With 0.3 of 3 seconds left, life is 0.1 and the size is 0.3 of full; from a third
            // upwards the clamp holds it at full size.
            float size = _settings.particleSize * Mathf::Clamp01(life * 3.0f);
            out.particles.push_back({{p.position.x, p.position.y, p.position.z},
                                     size,
                                     {p.color.r, p.color.g, p.color.b, p.color.a}});
        }
    }
}

void SceneGatherer::GatherSprites(DrawList& out) {
    for (SpriteRenderer* renderer : _spriteRenderers) {
        const Sprite* sprite = renderer->GetSprite();
        if (!renderer->IsActiveAndEnabled() || !sprite || !sprite->GetTexture()) continue;
        if (renderer->GetColor().a <= 0.0f) continue;
        Transform& t = renderer->GetTransform();
        const Texture& texture = *sprite->GetTexture();
        SpriteDraw draw;
        draw.model = Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
        draw.sprite = sprite;
        draw.color = renderer->GetColor();
        draw.width = sprite->WorldWidth();
        // Keeps the picture's proportions: 200 x 100 pixels at world width 2 give height 1.
        draw.height =
            sprite->WorldWidth() * static_cast<float>(texture.Height()) / static_cast<float>(texture.Width());
        out.sprites.push_back(draw);
    }
}

void SceneGatherer::WarnUnknownMesh(const std::string& name) {
    // The same bad name comes back with each Gather, so a name already warned about is dropped
    // here to keep the log from filling.
    if (std::find(_warnedMeshes.begin(), _warnedMeshes.end(), name) != _warnedMeshes.end()) return;
    _warnedMeshes.push_back(name);
    Log::Warning("Renderer", "unknown mesh kind '" + name + "': not drawn");
}
