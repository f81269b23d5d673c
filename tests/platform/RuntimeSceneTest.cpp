// Scene queries, services, hooks, time and exception containment.
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Log_ = std::vector<std::string>;

namespace {
// Empty types that set up the type queries: a search for Base must also match a Derived, while
// Other is related to neither.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

// Turns rethrowing off for one scope. Saving the earlier value, instead of assuming it was on,
// lets the guard nest and leaves later tests with the setting they expect.
struct RethrowOff {
    bool previous = Runtime::RethrowExceptions();
    RethrowOff() { Runtime::SetRethrowExceptions(false); }
    ~RethrowOff() { Runtime::SetRethrowExceptions(previous); }
};

// Collects log lines without their level, so they begin with the source, as in "Runtime: ...". The
// installed sink points back at this object, and the destructor removes it before lines goes away.
struct CapturedLog {
    std::vector<std::string> lines;
    Log::Sink previous;
    CapturedLog() {
        previous = Log::SetSink([this](LogLevel, std::string_view source, std::string_view message) {
            lines.push_back(std::string(source) + ": " + std::string(message));
        });
    }
    ~CapturedLog() { Log::SetSink(std::move(previous)); }
};

struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("update failed"); }
    // Throws an int on purpose. It does not derive from std::exception and has no what(), so a
    // handler for std::exception alone would miss it; the log calls it an unknown exception.
    void OnEnable() override { throw 42; }
};

// A global because the scene builds services from a Scene reference alone, which leaves no way to
// pass a log in. It must point to a live log before the first CountingService is built and until
// the scene has destroyed its services.
Log_* g_serviceLog = nullptr;
struct CountingService {
    explicit CountingService(Scene& s) : scene(&s) { g_serviceLog->push_back("service built"); }
    ~CountingService() { g_serviceLog->push_back("service destroyed"); }
    Scene* scene;
    int value = 0;
};
// Requests another service from inside its own constructor, so that one is complete before this
// one finishes. Services are destroyed in the opposite order, which keeps the counting reference
// valid for the whole life of this object.
struct DependentService {
    explicit DependentService(Scene& s) : counting(s.Service<CountingService>()) {
        g_serviceLog->push_back("dependent built");
    }
    ~DependentService() { g_serviceLog->push_back("dependent destroyed"); }
    CountingService& counting;
};
} // namespace

TEST(RuntimeSceneTest, FindAnyAndFindAllSearchActiveObjectsInCreationOrder) {
    Scene scene;
    SceneObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    // Comes first in creation order and would match both Base and Derived, so any search that
    // looked into inactive objects would return it.
    hidden.Add<Derived>();
    SceneObject& a = scene.CreateObject("A");
    Base& base = a.Add<Base>();
    SceneObject& b = scene.CreateObject("B");
    Derived& derived = b.Add<Derived>();
    derived.SetEnabled(false);
    scene.Wake();
    EXPECT_EQ(scene.FindAny<Base>(), &base);
    EXPECT_EQ(scene.FindAny<Derived>(), &derived)
        << "disabled components are found; inactive objects are not";
    EXPECT_EQ(scene.FindAny<Other>(), nullptr);
    // Filled with nulls beforehand to show that FindAll replaces the contents of the vector and
    // does not append to them.
    std::vector<Base*> all{nullptr, nullptr, nullptr};
    scene.FindAll(all);
    EXPECT_EQ(all, (std::vector<Base*>{&base, &derived}));
    scene.Destroy(a);
    // No step has run since Destroy, so a destroyed object drops out of the searches at once.
    EXPECT_EQ(scene.FindAny<Base>(), &derived);
    EXPECT_EQ(scene.FindObject("B"), &b);
    EXPECT_EQ(scene.FindObject("Hidden"), nullptr);
}

TEST(RuntimeSceneTest, GetFindInChildrenAndFindInParents) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& left = scene.CreateObject("Left", &root);
    SceneObject& leftLeaf = scene.CreateObject("LeftLeaf", &left);
    SceneObject& right = scene.CreateObject("Right", &root);
    Derived& inLeaf = leftLeaf.Add<Derived>();
    Derived& inRight = right.Add<Derived>();
    Other& onRoot = root.Add<Other>();
    scene.Wake();
    EXPECT_EQ(root.Get<Derived>(), nullptr);
    EXPECT_EQ(root.Get<Component>(), &onRoot);
    // LeftLeaf lies two levels down and Right only one, so a search level by level would have
    // returned inRight.
    EXPECT_EQ(root.FindInChildren<Base>(), &inLeaf) << "depth first";
    // Switches off the parent only. LeftLeaf is skipped because an object under an inactive parent
    // counts as inactive too.
    left.SetActive(false);
    EXPECT_EQ(root.FindInChildren<Base>(), &inRight) << "inactive objects skipped";
    EXPECT_EQ(root.FindInChildren<Base>(true), &inLeaf);
    std::vector<Derived*> found;
    root.FindAllInChildren(found, true);
    EXPECT_EQ(found, (std::vector<Derived*>{&inLeaf, &inRight}));
    left.SetActive(true);
    EXPECT_EQ(leftLeaf.FindInParents<Other>(), &onRoot);
    EXPECT_EQ(leftLeaf.FindInParents<Derived>(), &inLeaf) << "self first";
    EXPECT_EQ(inLeaf.Get<Derived>(), &inLeaf);
    EXPECT_EQ(&inLeaf.GetTransform(), &leftLeaf.GetTransform());
    EXPECT_EQ(&leftLeaf.GetScene(), &scene);
    EXPECT_EQ(leftLeaf.Parent(), &left);
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(root.Children()[1], &right);
}

TEST(RuntimeSceneTest, TagsLayersAndNames) {
    Scene scene;
    SceneObject& o = scene.CreateObject("Zone");
    // An object that was given no tag reports this word, not an empty string.
    EXPECT_EQ(o.Tag(), "Untagged");
    o.SetTag("GatherZone");
    o.SetLayer(8);
    EXPECT_TRUE(o.CompareTag("GatherZone"));
    EXPECT_EQ(o.Layer(), 8);
    EXPECT_EQ(o.Name(), "Zone");
}

TEST(RuntimeSceneTest, ServicesAreMadeOnceAndOutliveEveryObject) {
    Log_ log;
    g_serviceLog = &log;
    {
        Scene scene;
        EXPECT_EQ(scene.FindService<CountingService>(), nullptr);
        auto& probe = scene.CreateObject("O").Add<LifecycleProbe>(log, "p");
        // Uses a service in the middle of scene destruction. No "service built" line turns up in
        // the final log, so the call reached the existing instance and did not make a new one.
        probe.onDestroy = [](LifecycleProbe& p) { p.Object().GetScene().Service<CountingService>().value++; };
        // The dependent service is requested first, so CountingService is created from within its
        // constructor and the next line must find that same instance.
        DependentService& dependent = scene.Service<DependentService>();
        EXPECT_EQ(&dependent.counting, &scene.Service<CountingService>());
        EXPECT_EQ(dependent.counting.scene, &scene);
        EXPECT_EQ(scene.FindService<DependentService>(), &dependent);
        scene.Wake();
        log.clear();
    }
    EXPECT_EQ(log, (Log_{"p:Disable", "p:Destroy", "dependent destroyed", "service destroyed"}));
    // The log is a local of this test, so the global must not keep pointing to it.
    g_serviceLog = nullptr;
}

TEST(RuntimeSceneTest, StepHooksGetTheStepAndTimeIsTheFramesSimulatedTime) {
    Scene scene;
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    std::vector<float> seen;
    scene.AddStepHook(StepPhase::Physics, [&seen](float dt) { seen.push_back(dt); });
    scene.AddStepHook(StepPhase::Draw,
                      [&seen](float) { seen.push_back(static_cast<float>(Time::FrameCount())); });
    scene.Step(0.25f);
    scene.Step(0.5f);
    // Physics adds the step length and Draw adds the frame number, so the mixed list checks three
    // things: Physics runs before Draw, each hook runs once per step, and the count has already
    // moved on when Draw runs.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.5f, 2.0f}));
    EXPECT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.75f);
    EXPECT_EQ(scene.FrameCount(), 2);
    // Created while the first scene is still alive. The clock read through Time is shared, and
    // building a scene resets it.
    Scene fresh;
    EXPECT_EQ(Time::FrameCount(), 0) << "a new scene starts the clock again";
}

TEST(RuntimeSceneTest, AnExceptionInACallbackIsLoggedAndTheNextComponentStillRuns) {
    RethrowOff off;
    CapturedLog captured;
    Log_ log;
    Scene scene;
    SceneObject& bad = scene.CreateObject("Broken");
    bad.Add<Thrower>();
    SceneObject& good = scene.CreateObject("Fine");
    good.Add<LifecycleProbe>(log, "next");
    scene.AddStepHook(StepPhase::Physics, [](float) { throw std::logic_error("hook failed"); });
    scene.Wake();
    // Broken was created first and threw in OnEnable during Wake, yet the probe after it was still
    // created and enabled.
    EXPECT_EQ(log, (Log_{"next:Create", "next:Enable"}));
    log.clear();
    scene.Step(0.1f);
    EXPECT_EQ(log, (Log_{"next:Start", "next:Update", "next:LateUpdate"}));
    // The order of the lines also fixes the order of the phases: the enable failure from Wake,
    // then the physics hook, then the update. A hook belongs to no object and is reported under
    // '(scene)'. Having thrown in OnEnable does not keep Broken from getting OnUpdate.
    EXPECT_EQ(captured.lines, (std::vector<std::string>{
                                  "Runtime: exception in OnEnable of 'Broken': unknown exception",
                                  "Runtime: exception in physics hook of '(scene)': hook failed",
                                  "Runtime: exception in OnUpdate of 'Broken': update failed",
                              }));
}

TEST(RuntimeSceneTest, InRethrowModeACallbackExceptionLeavesTheCall) {
    ASSERT_TRUE(Runtime::RethrowExceptions()) << "tests/TestMain.cpp turns rethrowing on";
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    o.Add<Thrower>();
    EXPECT_THROW(scene.Wake(), int);
    // The failed Wake has already thrown out of the scene, and Step still reaches OnUpdate on the
    // same component.
    EXPECT_THROW(scene.Step(0.1f), std::runtime_error);
}
