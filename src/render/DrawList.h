#pragma once
// One frame's worth of what to draw, gathered from the scene on the CPU (SceneGatherer) and handed to the
// OpenGL side (Renderer). Plain records in vectors that are cleared and refilled every frame, never freed.

#include "platform/Math.h"
#include "render/Matrix4.h"
#include "render/MeshKind.h"

#include <array>
#include <vector>

class Material;
class Sprite;
class Widget;

struct MeshDraw {
    MeshKind kind = MeshKind::Box;
    Matrix4 model;
    const Material* material = nullptr; // null draws white
    int instances = 1;                  // the grass shells of a tile; 1 for every other mesh
};

struct SpriteDraw {
    Matrix4 model; // the object's world matrix; the sprite lies in its local x-y plane
    const Sprite* sprite = nullptr;
    Color color;
    float width = 1.0f, height = 1.0f; // world units
};

// Laid out as the instance buffer of the particle draw.
struct ParticleInstance {
    float position[3]; // world units
    float size;        // world units
    float color[4];
};
static_assert(sizeof(ParticleInstance) == 32, "uploaded as it stands");

// A soft round shadow on the ground under an object.
struct ShadowCaster {
    float x = 0, z = 0; // world units, the centre on the ground
    float radius = 0;   // world units
    float bottom = 0;   // world y of the object's underside
};

struct ViewSetup {
    Vector3 eye{0, 18, -16};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    float fieldOfView = 50.0f; // vertical, degrees
    float nearPlane = 0.3f, farPlane = 500.0f;
};

struct DrawList {
    static constexpr int kMaxShadowCasters = 16;

    ViewSetup view;
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<ParticleInstance> particles;
    std::array<ShadowCaster, kMaxShadowCasters> shadows{};
    int shadowCount = 0;
    std::vector<Widget*> widgets; // visible ones, in creation order (parents before their children)

    void Clear() {
        meshes.clear();
        sprites.clear();
        particles.clear();
        widgets.clear();
        shadowCount = 0;
        view = ViewSetup{};
    }
};
