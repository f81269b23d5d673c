/*
 * Tests the state machine that drives a panel: transitions by trigger, bool and exit time, end
 * events, behaviours, and what survives disabling. SetUp builds three states but leaves waking the
 * scene to each test, so a test can still add behaviours or disable the animator before the
 * default state is entered. Probes and the end event write to one shared log, which makes the
 * order of callbacks checkable. Time moves only through Steps.
 */
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// A quarter second is exact in binary, so state ends fall precisely on a step: Hiding lasts 2
// steps, one loop of Shown 4, and Full 8.
constexpr float kDt = 0.25f;

// Records "enter:State" and "exit:State" with the state the animator reports at that moment.
class StateProbe : public StateBehaviour {
public:
    // The log is held by reference and must outlive the calls made to the probe.
    explicit StateProbe(std::vector<std::string>& log) : _log(log) {}
    void OnStateEnter(Animator& a) override { _log.push_back("enter:" + a.CurrentStateName()); }
    // The name is read during the callback, so the expected logs also require that exit runs while
    // the old state is still current and enter runs once the new one is.
    void OnStateExit(Animator& a) override { _log.push_back("exit:" + a.CurrentStateName()); }

private:
    std::vector<std::string>& _log;
};

// Switches the animated object off when its state is left, as a panel's hide sequence ends.
class DeactivateOnExit : public StateBehaviour {
public:
    // This runs in the middle of a transition, so the animator has to cope with its own object
    // going inactive inside a callback.
    void OnStateExit(Animator& a) override { a.Object().SetActive(false); }
};

// A panel: "Shown" (looping, 1 s) hides on "Hide" through "Hiding" (0.5 s, shrinks the panel) and comes
// back by exit time; "Full" is entered from any state while "IsFull" is true.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = &scene.CreateObject("Panel");
        animator = &panel->Add<Animator>();
        auto shrink = std::make_shared<AnimationClip>("Shrink", 0.5f);
        shrink->AddTrack("").ScaleKey(0.0f, {1, 1, 1}).ScaleKey(0.5f, {0, 0, 0});
        // The first state added is the one entered by default; nothing here chooses another.
        shown = animator->AddState("Shown", 1.0f, true);
        hiding = animator->AddState("Hiding", shrink);
        full = animator->AddState("Full", 2.0f);
        // Parameters are not declared separately: the transitions that use them fix their names
        // and whether they are triggers or bools.
        animator->AddTriggerTransition(shown, hiding, "Hide");
        animator->AddExitTransition(hiding, shown);
        animator->AddBoolTransition(Animator::kAnyState, full, "IsFull", true);
        animator->AddBoolTransition(full, shown, "IsFull", false);
        for (int s : {shown, hiding, full}) animator->AddBehaviour<StateProbe>(s, log);
        animator->AddEndEvent(hiding, [this] { log.push_back("end:" + animator->CurrentStateName()); });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kDt);
    }

    Scene scene;
    SceneObject* panel = nullptr;
    Animator* animator = nullptr;
    int shown = -1, hiding = -1, full = -1;
    std::vector<std::string> log;
};
} // namespace

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumedByIt) {
    scene.Wake();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Shown"})) << "the default state is entered when enabled";
    animator->SetTrigger("Hide");
    EXPECT_TRUE(animator->IsTriggerSet("Hide"));
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hiding") << "a trigger set before the frame fires in that frame";
    EXPECT_FALSE(animator->IsTriggerSet("Hide"));
    // Entering Hiding took the whole previous step and left its time at 0, so two more steps are
    // needed to reach 0.5 s.
    Steps(2); // 0.5 s: Hiding ends and goes back by exit time
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    // Eight steps are two full loops of Shown, ample time for a leftover trigger to show itself.
    Steps(8);
    EXPECT_EQ(animator->CurrentStateName(), "Shown") << "the consumed trigger does not fire again";
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Shown", "exit:Shown", "enter:Hiding", "end:Hiding",
                                             "exit:Hiding", "enter:Shown"}))
        << "each state is told once that it is left; the end event runs before the exit";
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    scene.Wake();
    animator->SetTrigger("Hide");
    // Reset comes before any step, so the transition never sees the trigger.
    animator->ResetTrigger("Hide");
    Steps(3);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValueAndAnyStateDoesNotReenterItself) {
    scene.Wake();
    animator->SetBool("IsFull", true);
    EXPECT_TRUE(animator->GetBool("IsFull"));
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "Full");
    // IsFull is still true during these steps, so the any-state transition keeps matching while
    // Full is already current.
    Steps(3);
    EXPECT_EQ(animator->CurrentStateName(), "Full");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.375f) << "3 steps of 0.25 s in 2 s: not restarted each frame";
    animator->SetBool("IsFull", false);
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Shown", "exit:Shown", "enter:Full", "exit:Full", "enter:Shown"}));
}

TEST_F(AnimatorTest, ExitTimeAndEndEventsComeOnTheFrameTheStateReachesItsEnd) {
    scene.Wake();
    animator->SetTrigger("Hide");
    Steps(1); // enters Hiding
    log.clear();
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hiding");
    // One step into a 0.5 s state is halfway, and the shrink clip gives scale 0.5 there.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 0.5f, 1e-5f) << "the state's clip poses the object";
    EXPECT_TRUE(log.empty());
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"end:Hiding", "exit:Hiding", "enter:Shown"}));
    // Shown has no clip, so nothing overwrites the final pose of Hiding after the transition.
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 0.0f, 1e-5f) << "posed at its end before leaving";
}

TEST_F(AnimatorTest, LoopingStateRunsItsEndEventsAtEveryEndAndWraps) {
    int ends = 0;
    animator->AddEndEvent(shown, [&ends] { ++ends; });
    scene.Wake();
    Steps(3);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
    // The fourth step brings the time to 1 s, the end of the loop: the event runs once and the
    // time wraps to 0.
    Steps(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    Steps(4);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndKeepsParametersForLater) {
    scene.Wake();
    animator->SetTrigger("Hide");
    // The first step enters Hiding and the second advances it by 0.25 s, leaving it half shrunk.
    Steps(2);
    const Vector3 held = panel->GetTransform().LocalScale();
    animator->SetEnabled(false);
    Steps(10);
    EXPECT_EQ(animator->CurrentStateName(), "Hiding");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_EQ(panel->GetTransform().LocalScale(), held);
    animator->SetBool("IsFull", true); // waits while disabled
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hiding");
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Hiding") << "enabling again carries on, it does not restart";
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    // This step would also bring Hiding to its end, yet the bool set while disabled decides where
    // it finishes.
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "Full");
}

TEST_F(AnimatorTest, AnimatorDisabledBeforeItsFirstEnableEntersNothingUntilEnabled) {
    animator->SetEnabled(false); // as a bridge that keeps its authored pose until its first arrival
    panel->GetTransform().SetLocalScale({2, 2, 2});
    scene.Wake();
    Steps(4);
    EXPECT_TRUE(log.empty());
    animator->SetEnabled(true);
    // Enabling enters Shown at once, so the trigger is already matched against Shown on the next
    // step.
    animator->SetTrigger("Hide");
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Shown", "exit:Shown", "enter:Hiding"}));
}

TEST_F(AnimatorTest, ObjectShownAgainRestartsInTheDefaultStateWithTriggersCleared) {
    animator->AddBehaviour<DeactivateOnExit>(hiding);
    scene.Wake();
    animator->SetBool("IsFull", false);
    animator->SetTrigger("Hide");
    Steps(1);
    // Hiding has no transition on Hide, so nothing consumes this one.
    animator->SetTrigger("Hide"); // a second hide while hiding: left pending
    Steps(2);                     // Hiding left: the panel switches itself off
    ASSERT_FALSE(panel->ActiveSelf());
    log.clear();
    // Unlike disabling only the component, which resumes where it stopped, switching the object
    // off and on starts over.
    panel->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    EXPECT_FALSE(animator->IsTriggerSet("Hide"));
    Steps(4);
    EXPECT_EQ(animator->CurrentStateName(), "Shown") << "the stale trigger must not hide the panel again";
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Shown"})) << "a restart enters, it does not leave";
}

TEST_F(AnimatorTest, GetBehaviourFindsAnAttachedBehaviourByType) {
    DeactivateOnExit& attached = animator->AddBehaviour<DeactivateOnExit>(full);
    EXPECT_EQ(animator->GetBehaviour<DeactivateOnExit>(), &attached);
    // Each of the three states has its own probe, so the test only asks that one is found, not
    // which.
    EXPECT_NE(animator->GetBehaviour<StateProbe>(), nullptr);
    Animator& bare = scene.CreateObject("Bare").Add<Animator>();
    EXPECT_EQ(bare.GetBehaviour<StateProbe>(), nullptr);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    scene.Wake();
    // Four calls, four warnings: an unknown trigger, two parameters of the wrong kind, and below
    // them a read of an unknown bool, which yields false.
    animator->SetTrigger("Collect");
    animator->SetBool("Hide", true); // a trigger, not a bool
    animator->SetTrigger("IsFull");  // a bool, not a trigger
    bool read = animator->GetBool("Missing");
    Steps(2);
    // The sink refers to the local vector, so it must be removed before the test returns.
    Log::SetSink(previous);
    EXPECT_FALSE(read);
    EXPECT_EQ(warnings.size(), 4u);
    // Had either mistyped call taken effect, the panel would now be in Hiding or Full.
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
}
