// The lifecycle and frame order of the runtime, pinned with a recording probe.
#include "platform/Runtime.h"
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Log_ = std::vector<std::string>;

namespace {
// The order checks do not depend on this length; the test of the clock passes its own.
constexpr float kDt = 1.0f / 60.0f;
} // namespace

TEST(RuntimeLifecycleTest, WakeCreatesEveryComponentBeforeEnablingAnyInCreationOrder) {
    // Declared before the scene here and in the tests below, since locals die in reverse order:
    // the scene's destructor still disables and destroys probes, and these write to the log.
    Log_ log;
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    a.Add<LifecycleProbe>(log, "a1");
    SceneObject& b = scene.CreateObject("B");
    b.Add<LifecycleProbe>(log, "b1");
    a.Add<LifecycleProbe>(log, "a2"); // added after b1: creation order is the order of Add
    EXPECT_TRUE(log.empty()) << "building calls nothing";
    scene.Wake();
    EXPECT_EQ(log, (Log_{"a1:Create", "b1:Create", "a2:Create", "a1:Enable", "b1:Enable", "a2:Enable"}));
}

TEST(RuntimeLifecycleTest, DisabledComponentIsCreatedButNotEnabledAtWake) {
    Log_ log;
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    a.Add<LifecycleProbe>(log, "on");
    // Disabling before the wake is the case in question: creation ignores the flag, while
    // enabling, starting and updating respect it.
    a.Add<LifecycleProbe>(log, "off").SetEnabled(false);
    scene.Wake();
    EXPECT_EQ(log, (Log_{"on:Create", "off:Create", "on:Enable"}));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"on:Start", "on:Update", "on:LateUpdate"}));
}

TEST(RuntimeLifecycleTest, FrameOrderIsStartPhysicsUpdateNextFrameLateUpdateDrawEndOfFrame) {
    Log_ log;
    Scene scene;
    // The hooks put the two outside phases into the same log, so their place among the component
    // calls can be compared.
    scene.AddStepHook(StepPhase::Physics, [&log](float) { log.push_back("physics"); });
    scene.AddStepHook(StepPhase::Draw, [&log](float) { log.push_back("draw"); });
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    auto& b = o.Add<LifecycleProbe>(log, "b");
    // A probe logs its own line before it runs its hook, so \"a:next\" lands right after
    // \"a:Enable\" and before b is enabled.
    a.onEnable = [](LifecycleProbe& p) { p.StartRoutine(p.EachNextFrame("a:next", -1)); };
    b.onEnable = [](LifecycleProbe& p) { p.StartRoutine(p.EachEndOfFrame("b:eof")); };
    scene.Wake();
    EXPECT_EQ(log, (Log_{"a:Create", "b:Create", "a:Enable", "a:next", "b:Enable", "b:eof"}))
        << "a routine runs to its first suspension at once";
    log.clear();
    scene.Step(kDt);
    // Each phase visits all components before the next begins: \"a:next\" waits for b's update
    // too, and \"b:eof\" comes after drawing. The second frame differs only in lacking the two
    // starts.
    EXPECT_EQ(log, (Log_{"a:Start", "b:Start", "physics", "a:Update", "b:Update", "a:next", "a:LateUpdate",
                         "b:LateUpdate", "draw", "b:eof"}));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"physics", "a:Update", "b:Update", "a:next", "a:LateUpdate", "b:LateUpdate", "draw",
                         "b:eof"}));
}

TEST(RuntimeLifecycleTest, StartRunsOnceAtTheStartOfTheNextFrameBeforeTheFirstUpdate) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    scene.Wake();
    int frame = 0;
    a.onUpdate = [&](LifecycleProbe& p) {
        // The counter limits this to the first update; otherwise each frame would add another
        // probe.
        if (++frame == 1) p.Object().Add<LifecycleProbe>(log, "late"); // added mid-frame: created at once
    };
    log.clear();
    scene.Step(kDt);
    // The late probe misses LateUpdate as well as Update in the frame that adds it. In the next
    // frame its start comes before a's update, although a is earlier in creation order.
    EXPECT_EQ(log, (Log_{"a:Start", "a:Update", "late:Create", "late:Enable", "a:LateUpdate"}))
        << "a component added during a frame is not updated before its OnStart";
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"late:Start", "a:Update", "late:Update", "a:LateUpdate", "late:LateUpdate"}));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"a:Update", "late:Update", "a:LateUpdate", "late:LateUpdate"}))
        << "OnStart only once";
}

TEST(RuntimeLifecycleTest, StartWaitsUntilTheComponentIsEnabled) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    // Keeps Update and LateUpdate lines out of the log, so the comparisons below show only the
    // calls in question.
    a.recordUpdates = false;
    scene.Wake();
    // Disabled after the wake but before any frame, so the start is still owed when the component
    // is enabled again.
    a.SetEnabled(false);
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{});
    a.SetEnabled(true);
    scene.Step(kDt);
    // The enable is logged by SetEnabled itself, the start by the frame that follows.
    EXPECT_EQ(log, (Log_{"a:Enable", "a:Start"}));
}

TEST(RuntimeLifecycleTest, AddOnAWokenActiveObjectCreatesAndEnablesAtOnce) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    scene.Wake();
    // The object was woken while empty, which is enough for a later Add to create and enable at
    // once.
    o.Add<LifecycleProbe>(log, "a");
    EXPECT_EQ(log, (Log_{"a:Create", "a:Enable"}));
    log.clear();
    // Being in a scene that has already woken does not wake a new object; that takes another Wake,
    // which leaves \"a\" alone.
    SceneObject& built = scene.CreateObject("Built"); // built, not woken
    built.Add<LifecycleProbe>(log, "b");
    EXPECT_EQ(log, Log_{});
    scene.Wake(); // wakes only what was built since
    EXPECT_EQ(log, (Log_{"b:Create", "b:Enable"}));
}

TEST(RuntimeLifecycleTest, DeactivationDisablesComponentsAndChildrenAndEndsTheirRoutines) {
    Log_ log;
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    auto& p = parent.Add<LifecycleProbe>(log, "p");
    auto& c = child.Add<LifecycleProbe>(log, "c");
    p.recordUpdates = c.recordUpdates = false;
    scene.Wake();
    c.StartRoutine(c.EachNextFrame("c:tick", -1));
    // Uses up both starts, so that no start line can appear after the reactivation further down.
    scene.Step(kDt);
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (Log_{"p:Disable", "c:Disable"}));
    // The child keeps its own flag and is inactive only through its parent, which is why
    // reactivating the parent alone brings it back.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(scene.Routines().LiveCount(), 0) << "deactivation ends the routines";
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{}) << "no updates, no routines on an inactive object";
    parent.SetActive(true);
    scene.Step(kDt);
    // No start and no \"c:tick\" appear: starting happens once in a lifetime, and a routine ended
    // by deactivation has to be started again by its owner.
    EXPECT_EQ(log, (Log_{"p:Enable", "c:Enable"})) << "activating re-enables; the ended routine stays ended";
}

TEST(RuntimeLifecycleTest, DisablingOnlyTheComponentKeepsItsRoutinesRunning) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    a.recordUpdates = false;
    scene.Wake();
    a.StartRoutine(a.EachNextFrame("a:tick", -1));
    // Unlike deactivating the object, this leaves the routine alive. It comes before the first
    // frame, so the start is held back and the tick is the only line.
    a.SetEnabled(false);
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{"a:tick"});
    EXPECT_FALSE(a.IsActiveAndEnabled());
}

TEST(RuntimeLifecycleTest, ObjectCreatedInactiveIsCreatedOnItsFirstActivation) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("Hidden");
    // Set before the child and the probes are added, so the wake passes over the whole branch.
    o.SetActive(false);
    SceneObject& child = scene.CreateObject("HiddenChild", &o);
    o.Add<LifecycleProbe>(log, "o");
    child.Add<LifecycleProbe>(log, "child");
    scene.CreateObject("Visible").Add<LifecycleProbe>(log, "v").recordUpdates = false;
    scene.Wake();
    EXPECT_EQ(log, (Log_{"v:Create", "v:Enable"}));
    // Gets the visible probe's start out of the way, so the last comparison holds only lines of
    // the hidden branch.
    scene.Step(kDt);
    log.clear();
    o.SetActive(true);
    // A late first activation follows the same rule as a wake: the whole branch is created before
    // any of it is enabled.
    EXPECT_EQ(log, (Log_{"o:Create", "child:Create", "o:Enable", "child:Enable"}));
    log.clear();
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(log, (Log_{"o:Disable", "child:Disable", "o:Enable", "child:Enable"})) << "created only once";
    log.clear();
    scene.Step(kDt);
    // Starts wait for a frame even though the components were enabled twice by now, and each still
    // starts once.
    EXPECT_EQ(log, (Log_{"o:Start", "child:Start", "o:Update", "child:Update", "o:LateUpdate",
                         "child:LateUpdate"}));
}

TEST(RuntimeLifecycleTest, SetEnabledCallsEnableAndDisableAtOnce) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    scene.Wake();
    log.clear();
    a.SetEnabled(false);
    // Repeating the current state does nothing, so the log has one disable, not two.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(log, (Log_{"a:Disable", "a:Enable"}));
    o.SetActive(false);
    // Drops the disable that deactivating the object has just caused.
    log.clear();
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(log, Log_{}) << "on an inactive object only the flag changes";
    // The component's own flag is on again, but the combined answer also needs an active object.
    EXPECT_TRUE(a.IsEnabled());
    EXPECT_FALSE(a.IsActiveAndEnabled());
}

TEST(RuntimeLifecycleTest, InstantiateBuildsTheWholePrefabBeforeWakingAnything) {
    Log_ log;
    Scene scene;
    // The scene is awake already, the case where an Add on a woken object would create at once.
    // The prefab's objects must be held back until it returns.
    scene.Wake();
    Prefab prefab = [&log](SceneObject& root) {
        root.SetName("Root");
        root.Add<LifecycleProbe>(log, "root");
        // These markers expose the order: a probe woken during building would log its creation
        // ahead of them.
        log.push_back("built root");
        SceneObject& child = root.GetScene().CreateObject("Child", &root);
        child.Add<LifecycleProbe>(log, "child");
        log.push_back("built child");
    };
    SceneObject& instance = scene.Instantiate(prefab);
    EXPECT_EQ(instance.Name(), "Root");
    ASSERT_EQ(instance.Children().size(), 1u);
    EXPECT_EQ(log, (Log_{"built root", "built child", "root:Create", "child:Create", "root:Enable",
                         "child:Enable"}));
}

TEST(RuntimeLifecycleTest, InstantiateUnderAnInactiveParentWaitsForActivation) {
    Log_ log;
    Scene scene;
    SceneObject& pool = scene.CreateObject("Pool");
    pool.SetActive(false);
    scene.Wake();
    // Even in a woken scene the new object inherits the pool's inactive state, so its probe is not
    // created yet.
    SceneObject& item =
        scene.Instantiate([&log](SceneObject& o) { o.Add<LifecycleProbe>(log, "item"); }, &pool);
    EXPECT_EQ(log, Log_{});
    // Changing the parent changes the effective state, and this first activation runs creation and
    // enabling inside the call.
    item.SetParent(nullptr); // moving out of the inactive parent activates it
    EXPECT_EQ(log, (Log_{"item:Create", "item:Enable"}));
}

TEST(RuntimeLifecycleTest, DestroyDisablesEverythingFirstThenDestroys) {
    Log_ log;
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root);
    auto& r = root.Add<LifecycleProbe>(log, "r");
    child.Add<LifecycleProbe>(log, "c");
    SceneObject& other = scene.CreateObject("Other");
    other.Add<LifecycleProbe>(log, "o").recordUpdates = false;
    // Started before the wake, so the destruction below has a live routine to end.
    r.StartRoutine(r.EachNextFrame("r:tick", -1));
    scene.Wake();
    log.clear();
    scene.Destroy(root);
    // The whole branch is disabled before any of it is destroyed, so an OnDisable can still use
    // components of the same branch that have not had their OnDestroy.
    EXPECT_EQ(log, (Log_{"r:Disable", "c:Disable", "r:Destroy", "c:Destroy"}));
    // The references stay usable only until the next Step reclaims the objects; after that call
    // they dangle and must not be touched.
    EXPECT_TRUE(root.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
    EXPECT_EQ(scene.FindObject("Child"), nullptr);
    scene.Destroy(root); // harmless twice (memory kept until the frame's end)
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{"o:Start"});
    // Three objects were made and two reclaimed, the child along with its root.
    EXPECT_EQ(scene.ObjectCount(), 1u) << "reclaimed at the end of the frame";
}

TEST(RuntimeLifecycleTest, SceneDestructorDisablesEveryComponentBeforeDestroyingAny) {
    Log_ log;
    {
        // The inner block ends the scene's life before the log is compared.
        Scene scene;
        scene.CreateObject("A").Add<LifecycleProbe>(log, "a");
        SceneObject& hidden = scene.CreateObject("Hidden");
        // Never activated, so its probe is never created and must be absent from the teardown as
        // well.
        hidden.SetActive(false);
        hidden.Add<LifecycleProbe>(log, "never");
        scene.CreateObject("B").Add<LifecycleProbe>(log, "b");
        scene.Wake();
        log.clear();
    }
    EXPECT_EQ(log, (Log_{"a:Disable", "b:Disable", "a:Destroy", "b:Destroy"}))
        << "a component never created gets no OnDestroy";
}

TEST(RuntimeLifecycleTest, ComponentDestroyedOrDisabledMidUpdateByAnEarlierOneIsSkipped) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    SceneObject& victim = scene.CreateObject("Victim");
    // Creation order here is killer, disabled, victim, last, across two objects. Updates follow
    // that order, so the killer acts before the others have had their turn.
    auto& killer = o.Add<LifecycleProbe>(log, "killer");
    auto& disabled = o.Add<LifecycleProbe>(log, "disabled");
    victim.Add<LifecycleProbe>(log, "victim");
    auto& last = o.Add<LifecycleProbe>(log, "last");
    (void)last;
    scene.Wake();
    // Spends the starts and one full frame before the hook is set, so the next log begins with the
    // killer's update.
    scene.Step(kDt);
    killer.onUpdate = [&](LifecycleProbe&) {
        scene.Destroy(victim);
        disabled.SetEnabled(false);
        scene.Destroy(killer); // itself, mid-callback: memory stays until the frame's end
    };
    log.clear();
    scene.Step(kDt);
    // All the calls nest inside the killer's update. The walk then passes over the two disabled or
    // destroyed probes and reaches the last one, which alone gets LateUpdate.
    EXPECT_EQ(log, (Log_{"killer:Update", "victim:Disable", "victim:Destroy", "disabled:Disable",
                         "killer:Disable", "killer:Destroy", "last:Update", "last:LateUpdate"}));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"last:Update", "last:LateUpdate"}));
    // The killer has been reclaimed, so the first remaining probe is found; a lookup does not skip
    // a component for being disabled.
    EXPECT_EQ(o.Get<LifecycleProbe>(), &disabled);
}

TEST(RuntimeLifecycleTest, ObjectDestroyedInsideItsOwnCallback) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    auto& b = o.Add<LifecycleProbe>(log, "b");
    (void)b;
    scene.Wake();
    scene.Step(kDt);
    a.onUpdate = [&scene](LifecycleProbe& p) { scene.Destroy(p.Object()); };
    log.clear();
    scene.Step(kDt);
    // b is destroyed before its turn, so it gets no update, and neither probe gets a LateUpdate.
    EXPECT_EQ(log, (Log_{"a:Update", "a:Disable", "b:Disable", "a:Destroy", "b:Destroy"}));
    // The object is reclaimed by the end of that same frame, so o, a and b must not be used from
    // here on.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(RuntimeLifecycleTest, DeactivatingAnotherObjectFromEnableOfTheSameWake) {
    Log_ log;
    Scene scene;
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");
    auto& f = first.Add<LifecycleProbe>(log, "f");
    second.Add<LifecycleProbe>(log, "s");
    // Acts in the middle of the enabling walk, when both probes exist but the second has not been
    // enabled.
    f.onEnable = [&second](LifecycleProbe&) { second.SetActive(false); };
    scene.Wake();
    // There is no \"s:Disable\" either: disabling is only called on a component that was enabled.
    EXPECT_EQ(log, (Log_{"f:Create", "s:Create", "f:Enable"}))
        << "s was created, then its object deactivated before its turn to be enabled";
    log.clear();
    second.SetActive(true);
    // Creation is remembered from the interrupted wake, so activation brings the enable alone.
    EXPECT_EQ(log, Log_{"s:Enable"});
}

TEST(RuntimeLifecycleTest, TriggersReachOnlyActiveAndEnabledComponents) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    o.Add<LifecycleProbe>(log, "on");
    o.Add<LifecycleProbe>(log, "off").SetEnabled(false);
    scene.Wake();
    log.clear();
    alignas(16) static unsigned char storage[64];
    Collider& other = *reinterpret_cast<Collider*>(storage); // only passed through by reference, never read
    o.SendTriggerEnter(other);
    o.SendTriggerExit(other);
    // Sending reaches the components at once, without a frame, so neither probe has been started
    // here.
    EXPECT_EQ(log, (Log_{"on:TriggerEnter", "on:TriggerExit"}));
    o.SetActive(false);
    log.clear();
    o.SendTriggerEnter(other);
    EXPECT_EQ(log, (Log_{}));
}

TEST(RuntimeLifecycleTest, DestroyingOneComponentLeavesItsSiblings) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    auto& b = o.Add<LifecycleProbe>(log, "b");
    a.recordUpdates = b.recordUpdates = false;
    scene.Wake();
    a.StartRoutine(a.EachNextFrame("a:tick", -1));
    log.clear();
    // Destroys a single component; the object and its other probe live on.
    scene.Destroy(a);
    EXPECT_EQ(log, (Log_{"a:Disable", "a:Destroy"}));
    EXPECT_TRUE(a.IsDestroyed());
    // Lookups pass over a destroyed component at once, although its memory is still held, as the
    // check before this one relies on.
    EXPECT_EQ(o.Get<LifecycleProbe>(), &b);
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{"b:Start"});
    // The count is checked after the frame because that is when the destroyed probe leaves the
    // object.
    EXPECT_EQ(o.ComponentCount(), 1u) << "reclaimed at the end of the frame";
}

TEST(RuntimeLifecycleTest, InRethrowModeAWalkFinishesBeforeTheExceptionLeaves) {
    // The mode is process-wide, so the test first makes sure it is on; with it off the throw would
    // not reach the caller.
    ASSERT_TRUE(Runtime::RethrowExceptions());
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<LifecycleProbe>(log, "a");
    o.Add<LifecycleProbe>(log, "b");
    a.onDisable = [](LifecycleProbe&) { throw std::runtime_error("disable failed"); };
    scene.Wake();
    log.clear();
    // The exception is held until the walk is done: a logs and throws, b is still disabled, then
    // the error leaves SetActive. Leaving at once would strand b enabled on an inactive object.
    EXPECT_THROW(o.SetActive(false), std::runtime_error);
    EXPECT_EQ(log, (Log_{"a:Disable", "b:Disable"})) << "b is still disabled";
    a.onDisable = nullptr;
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{}) << "nothing of the inactive object runs";
}

TEST(RuntimeLifecycleTest, TimeIsSetBeforeTheFrameRuns) {
    Log_ log;
    Scene scene;
    auto& a = scene.CreateObject("O").Add<LifecycleProbe>(log, "a");
    a.recordUpdates = false;
    std::vector<float> seen;
    // Stored as a float only so that the frame number and the frame lengths fit in one list.
    a.onStart = [&seen](LifecycleProbe&) { seen.push_back(static_cast<float>(Time::FrameCount())); };
    a.onUpdate = [&seen](LifecycleProbe&) { seen.push_back(Time::DeltaTime()); };
    scene.Wake();
    scene.Step(0.5f);
    scene.Step(0.25f);
    // The first frame already counts as 1 when OnStart runs. The lengths 0.5 and 0.25 are exact in
    // binary, so comparing floats for equality is sound.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.5f, 0.25f}));
}

using RuntimeLifecycleDeathTest = testing::Test;

// The suite's name ends in DeathTest, which makes GoogleTest run it ahead of the other suites.
TEST(RuntimeLifecycleDeathTest, MisuseIsAssertedWithAMessage) {
    // In this style the child process runs the test binary afresh instead of continuing from a
    // bare fork, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Scene scene;
            SceneObject& o = scene.CreateObject("O");
            scene.Destroy(o);
            o.Add<Component>();
        },
        "Add<T> on a destroyed object");
    // Accepting this would make a loop of parent and child, and a walk up or down the tree would
    // never end.
    EXPECT_DEATH(
        {
            Scene scene;
            SceneObject& parent = scene.CreateObject("P");
            SceneObject& child = scene.CreateObject("C", &parent);
            parent.SetParent(&child);
        },
        "cannot be parented under itself or a descendant");
    // The mode is switched off only in the child process, so other tests keep theirs. The nested
    // step must end the process even when exceptions from callbacks are not passed on.
    EXPECT_DEATH(
        {
            Runtime::SetRethrowExceptions(false);
            std::vector<std::string> log;
            Scene scene;
            auto& p = scene.CreateObject("O").Add<LifecycleProbe>(log, "p");
            p.onUpdate = [&scene](LifecycleProbe&) { scene.Step(0.1f); };
            scene.Wake();
            scene.Step(0.1f);
        },
        "Scene::Step called from inside");
}
