#pragma once
// Walks the scene once a frame and fills a DrawList: the active MeshRenderers with their world matrices (a
// grass tile as one draw of `grassShells` instances), the SpriteRenderers, the live particles, the shadow
// casters nearest the vehicle, the visible widgets and the view of the first active Camera (a default view
// over the origin without one). A mesh name the renderer does not know is logged once and skipped.
// After the first frames have grown its lists, gathering allocates nothing.

#include "platform/ParticleSystem.h"
#include "render/DrawList.h"

#include <string>
#include <vector>

class Camera;
class MeshRenderer;
class Scene;
class SpriteRenderer;
class Widget;

class SceneGatherer {
public:
    struct Settings {
        int grassShells = 32;       // layers a grass tile is drawn with
        float particleSize = 0.12f; // world units
        int maxParticles = 16384;   // drawn per frame, the rest dropped
    };

    SceneGatherer() : SceneGatherer(Settings{}) {}
    explicit SceneGatherer(Settings settings) : _settings(settings) {}

    void Gather(const Scene& scene, DrawList& out);

    const Settings& GetSettings() const { return _settings; }

private:
    void GatherView(DrawList& out);
    void GatherMeshes(DrawList& out);
    void GatherParticles(DrawList& out);
    void GatherSprites(DrawList& out);
    void OfferShadow(DrawList& out, const ShadowCaster& caster, Vector3 focus);
    void WarnUnknownMesh(const std::string& name);

    Settings _settings;
    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleSystem*> _systems;
    std::vector<SpriteRenderer*> _spriteRenderers;
    std::vector<ParticleSystem::Particle> _particleScratch;
    std::vector<std::string> _warnedMeshes;
};
