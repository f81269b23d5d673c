/*
 * Checks what a SceneGatherer collects from a scene into a DrawList: mesh draws, shadow casters,
 * the camera's view, live particles and visible widgets. Each test builds its objects, wakes the
 * scene, calls Gather and reads the list. Some call Gather twice with the same list, so a call has
 * to replace what the one before it left. The fixture records warnings through the shared log sink
 * and sets the global _PlayerPos to the origin, so that a test does not inherit either from
 * another.
 */
#include "render/SceneGatherer.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Rendering.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Returns the renderer, from which a caller can switch off either the component itself or, through
// Object(), the whole object.
MeshRenderer& AddMesh(Scene& scene, const std::string& name, const std::string& mesh, Vector3 position = {}) {
    SceneObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    return renderer;
}

class SceneGathererTest : public testing::Test {
protected:
    void SetUp() override {
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Warning) _warnings.emplace_back(message);
        });
        Shader::SetGlobalVector(PropertyId("_PlayerPos"), {0, 0, 0, 0});
    }
    // The sink captured this fixture, so it must be removed before the fixture is destroyed; a
    // later log call would otherwise reach a dead object.
    void TearDown() override { Log::SetSink(_previousSink); }

    Log::Sink _previousSink;
    std::vector<std::string> _warnings;
    // The first setting, 24, is the number of shells, which the tile test expects as the instance
    // count of each grass draw.
    SceneGatherer _gatherer{SceneGatherer::Settings{24, 0.1f, 16384}};
    DrawList _list;
};

TEST_F(SceneGathererTest, DrawsEachActiveTileAsOneInstancedDrawOfItsShells) {
    Scene scene;
    AddMesh(scene, "TileA", "GrassTile");
    AddMesh(scene, "TileB", "GrassTile");
    AddMesh(scene, "Hidden", "GrassTile").Object().SetActive(false);
    AddMesh(scene, "Off", "GrassTile").SetEnabled(false);
    AddMesh(scene, "Trailer", "Box", {2, 0.5f, 0});
    scene.Wake();

    _gatherer.Gather(scene, _list);
    // Three of the five are drawn: the inactive object and the disabled renderer drop out, and the
    // two tiles stay separate draws although they share a mesh kind.
    ASSERT_EQ(_list.meshes.size(), 3u);
    EXPECT_EQ(_list.meshes[0].instances, 24);
    EXPECT_EQ(_list.meshes[1].instances, 24);
    EXPECT_EQ(_list.meshes[2].kind, MeshKind::Box);
    EXPECT_EQ(_list.meshes[2].instances, 1);
    EXPECT_FLOAT_EQ(_list.meshes[2].model.At(0, 3), 2.0f) << "the world position is in the model matrix";
    ASSERT_EQ(_list.shadowCount, 1) << "boxes cast shadows, grass does not";
    // The box stands at x = 2, so these two bounds allow a shift of less than half a unit towards
    // +x.
    EXPECT_GT(_list.shadows[0].x, 2.0f) << "the shadow leans away from the sun";
    EXPECT_LT(_list.shadows[0].x, 2.5f);
}

TEST_F(SceneGathererTest, SkipsAnUnknownMeshKindWithOneWarning) {
    Scene scene;
    AddMesh(scene, "A", "Teapot");
    AddMesh(scene, "B", "Teapot");
    scene.Wake();
    _gatherer.Gather(scene, _list);
    // Two renderers over two calls meet the unknown name four times, yet one warning is expected,
    // so the gatherer must remember between calls what it has reported.
    _gatherer.Gather(scene, _list);
    EXPECT_TRUE(_list.meshes.empty());
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("Teapot"), std::string::npos);
}

TEST_F(SceneGathererTest, KeepsTheShadowsNearestTheVehicle) {
    Scene scene;
    for (int i = 0; i < DrawList::kMaxShadowCasters + 8; ++i)
        AddMesh(scene, "Fence", "Box", {static_cast<float>(2 * i), 0.5f, 0});
    scene.Wake();
    Shader::SetGlobalVector(PropertyId("_PlayerPos"), {0, 0, 0, 0});
    _gatherer.Gather(scene, _list);
    ASSERT_EQ(_list.shadowCount, DrawList::kMaxShadowCasters);
    // Fences stand 2 apart from x = 0, so the farthest one kept is at 2 * kMaxShadowCasters - 2
    // and the nearest one dropped at 2 * kMaxShadowCasters. The bound lies midway, which leaves
    // room for the shadow's lean.
    for (int i = 0; i < _list.shadowCount; ++i)
        EXPECT_LT(_list.shadows[static_cast<size_t>(i)].x, 2.0f * DrawList::kMaxShadowCasters - 1.0f)
            << "a far fence kept its shadow";
}

TEST_F(SceneGathererTest, LooksThroughTheFirstActiveCamera) {
    Scene scene;
    // Created first but disabled, so the gatherer has to pass over it and go on to the next
    // camera.
    SceneObject& off = scene.CreateObject("Off");
    off.Add<Camera>().SetEnabled(false);
    SceneObject& on = scene.CreateObject("On");
    auto& camera = on.Add<Camera>();
    camera.fieldOfView = 40.0f;
    on.GetTransform().SetPosition({1, 10, -3});
    on.GetTransform().LookAlong({1, 0, 0});
    scene.Wake();

    _gatherer.Gather(scene, _list);
    EXPECT_EQ(_list.view.eye, (Vector3{1, 10, -3}));
    EXPECT_EQ(_list.view.forward, (Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(_list.view.fieldOfView, 40.0f);

    on.SetActive(false);
    // The list still holds the view from the first call, so the default has to be written over it.
    _gatherer.Gather(scene, _list);
    EXPECT_EQ(_list.view.eye, ViewSetup{}.eye) << "no active camera: the default view";
}

TEST_F(SceneGathererTest, GathersLiveParticlesAndVisibleWidgetsOnly) {
    Scene scene;
    SceneObject& effect = scene.CreateObject("Effect");
    auto& particles = effect.Add<ParticleSystem>();
    particles.maxParticles = 20;
    particles.burstCount = 7;
    SceneObject& shown = scene.CreateObject("Shown");
    auto& label = shown.Add<Text>();
    SceneObject& hidden = scene.CreateObject("Hidden");
    hidden.Add<Slider>();
    hidden.SetActive(false);
    scene.Wake();

    _gatherer.Gather(scene, _list);
    // Waking alone releases the burst, without a Step: 7 particles are alive, though there is room
    // for 20.
    EXPECT_EQ(_list.particles.size(), 7u);
    ASSERT_EQ(_list.widgets.size(), 1u);
    // The list holds pointers to the scene's own widgets, so an entry is valid only as long as its
    // widget lives.
    EXPECT_EQ(_list.widgets[0], &label);
}

} // namespace
