// Routines: when they resume, how they end, and how they nest.
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Log_ = std::vector<std::string>;

namespace {
// Waits below are counted in frames and phases, so the length of the step changes none of the
// expected logs.
constexpr float kDt = 0.1f;

// Its routines report to one shared log, so a test can compare the exact order of resumptions and
// frame destruction. The log is held by pointer and is still written to when a frame is destroyed,
// so each test declares the log before the scene and the scene goes first.
class Sequencer : public Component {
public:
    explicit Sequencer(Log_& log) : _log(&log) {}
    RoutineHandle inner{};

    // The name is taken by value so that the coroutine frame owns a copy. A reference to the
    // caller's temporary string would dangle once the routine was resumed in a later frame. With
    // frames at 2 it logs 0, waits, logs 1, waits, then logs done; with 0 it would reach done
    // without waiting.
    Routine Step(std::string name, int frames) {
        // A local of the coroutine body, so its line appears both when the body runs to its end
        // and when the frame is destroyed while suspended. The stop tests depend on the second
        // case.
        FrameSentinel sentinel{_log, name + " frame destroyed"};
        for (int i = 0; i < frames; ++i) {
            _log->push_back(name + " " + std::to_string(i));
            co_await NextFrame{};
        }
        _log->push_back(name + " done");
    }
    // Waits for two nested routines in turn. Two frames for the first and one for the second mean
    // that it ends in the third step after its start.
    Routine Sequence() {
        _log->push_back("seq begin");
        co_await Step("first", 2);
        _log->push_back("seq between");
        co_await Step("second", 1);
        _log->push_back("seq end");
    }
    // The wait before the throw moves the exception out of StartRoutine, which runs the body up to
    // its first suspension, and into the Step that resumes it.
    Routine Throws() {
        _log->push_back("throws begin");
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine CatchesInner() {
        try {
            co_await Throws();
        } catch (const std::runtime_error& e) {
            _log->push_back(std::string("caught ") + e.what());
        }
        // Placed after the handler because C++ forbids co_await inside a catch block. The extra
        // wait shows that the routine can still be parked and resumed after it caught something.
        co_await NextFrame{};
        _log->push_back("caught, went on");
    }
    Routine EndOfFrameTwice() {
        co_await EndOfFrame{};
        _log->push_back("eof 1 frame " + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};
        _log->push_back("eof 2 frame " + std::to_string(Time::FrameCount()));
    }
    // Takes a pointer because the handle does not exist yet when the body first runs: StartRoutine
    // returns it only after the first suspension. The pointed-to handle must be assigned before
    // the next step and stay alive until then.
    Routine StopsItself(RoutineHandle* self) {
        FrameSentinel sentinel{_log, "self-stopper frame destroyed"};
        co_await NextFrame{};
        // Stopping the running routine does not unwind it here. The next line still executes, and
        // the frame is destroyed at the co_await that follows.
        StopRoutine(*self);
        _log->push_back("still runs to its next suspension");
        co_await NextFrame{};
        _log->push_back("never");
    }
    Routine DeactivatesOwnObject() {
        FrameSentinel sentinel{_log, "deactivator frame destroyed"};
        co_await NextFrame{};
        // Deactivation ends the object's routines, this one included, but as with a self-stop the
        // body carries on to its next suspension.
        Object().SetActive(false);
        _log->push_back("after deactivation");
        co_await NextFrame{};
        _log->push_back("never");
    }
    Routine Immediate() {
        _log->push_back("immediate");
        // Needed although there is nothing to return: without a co_return or co_await the function
        // would be no coroutine and would have to return a Routine itself.
        co_return;
    }

private:
    Log_* _log;
};

// Scoped switch to the mode in which exceptions are logged instead of leaving the call. The member
// initializer reads the old setting before the constructor body changes it, and the destructor
// restores it even when an ASSERT leaves the test early.
struct RethrowOff {
    bool previous = Runtime::RethrowExceptions();
    RethrowOff() { Runtime::SetRethrowExceptions(false); }
    ~RethrowOff() { Runtime::SetRethrowExceptions(previous); }
};

// Redirects log output into lines for its lifetime, each as level, source and message. The sink
// captures this, so the object must stay where it was built. Its destructor body puts the old sink
// back before lines is destroyed.
struct CapturedLog {
    std::vector<std::string> lines;
    Log::Sink previous;
    CapturedLog() {
        previous = Log::SetSink([this](LogLevel level, std::string_view source, std::string_view message) {
            lines.push_back(std::string(Log::LevelName(level)) + " " + std::string(source) + ": " +
                            std::string(message));
        });
    }
    ~CapturedLog() { Log::SetSink(std::move(previous)); }
};
} // namespace

TEST(RuntimeRoutineTest, NextFrameResumesAfterUpdatesAndEndOfFrameAfterLateUpdates) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& p = o.Add<LifecycleProbe>(log, "p");
    scene.Wake();
    // Uses up frame 1, so that the probe's start-up lines are out of the way and the next step is
    // frame 2.
    scene.Step(kDt);
    p.onUpdate = [](LifecycleProbe& self) {
        // Limits the start to one frame. Without the check, the third step would start a second
        // pair of routines and add their lines to the log.
        if (Time::FrameCount() == 2) {
            self.StartRoutine(self.EachNextFrame("next", 1));
            self.StartRoutine(self.EachEndOfFrame("eof"));
        }
    };
    log.clear();
    scene.Step(kDt);
    // The first eof comes from the run inside StartRoutine, the second from the resumption after
    // LateUpdate in the same frame.
    EXPECT_EQ(log, (Log_{"p:Update", "next", "eof", "p:LateUpdate", "eof"}))
        << "started mid-update: runs at once; NextFrame waits for the next frame, EndOfFrame for this one's "
           "end";
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"p:Update", "next-done", "p:LateUpdate", "eof"}));
}

TEST(RuntimeRoutineTest, EndOfFrameAwaitedAtTheEndOfAFrameMeansTheNextFramesEnd) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    // Started before any step, so the first wait ends with frame 1. The second wait begins in that
    // same end-of-frame phase and must not be served by it, or both lines would show frame 1. The
    // third step proves that nothing further is logged.
    s.StartRoutine(s.EndOfFrameTwice());
    scene.Step(kDt);
    scene.Step(kDt);
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"eof 1 frame 1", "eof 2 frame 2"}));
}

TEST(RuntimeRoutineTest, AwaitingARoutineRunsItToCompletionThenContinues) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    RoutineHandle h = s.StartRoutine(s.Sequence());
    // StartRoutine runs through the outer body and into the inner one before it returns, stopping
    // at the first NextFrame.
    EXPECT_EQ(log, (Log_{"seq begin", "first 0"}));
    EXPECT_TRUE(s.IsRoutineRunning(h));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{"first 1"});
    log.clear();
    scene.Step(kDt);
    // One step carries all four lines: the inner frame is destroyed before the outer body goes on,
    // and the second inner routine starts without losing a frame.
    EXPECT_EQ(log, (Log_{"first done", "first frame destroyed", "seq between", "second 0"}));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"second done", "second frame destroyed", "seq end"}));
    EXPECT_FALSE(s.IsRoutineRunning(h));
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
}

TEST(RuntimeRoutineTest, StoppingAnOuterRoutineDestroysTheInnerFrame) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    RoutineHandle h = s.StartRoutine(s.Sequence());
    log.clear();
    s.StopRoutine(h);
    // The routine is suspended, so the stop takes effect inside the call. The inner frame hangs
    // from the outer one and goes with it, without logging done.
    EXPECT_EQ(log, Log_{"first frame destroyed"});
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, Log_{});
}

TEST(RuntimeRoutineTest, StaleHandlesAreHarmless) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    RoutineHandle finished = s.StartRoutine(s.Immediate());
    // A routine that finishes inside StartRoutine still yields a non-null handle, so IsNull tells
    // whether the start was refused, not whether the routine is alive.
    EXPECT_FALSE(finished.IsNull());
    EXPECT_FALSE(s.IsRoutineRunning(finished)) << "it ended in its first run";
    RoutineHandle reusing = s.StartRoutine(s.Step("again", 3)); // takes the same slot
    EXPECT_EQ(reusing.index, finished.index);
    // The slot index is reused, and the generation is what tells the old handle from the new one.
    // Without it, stopping finished would end the routine that now holds the slot.
    EXPECT_NE(reusing.generation, finished.generation);
    s.StopRoutine(finished);
    s.StopRoutine(RoutineHandle{});
    EXPECT_TRUE(s.IsRoutineRunning(reusing)) << "a stale handle stops nothing";
    s.StopRoutine(reusing);
    // The second call meets a handle that the first has just made stale, which must do nothing.
    s.StopRoutine(reusing);
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
}

TEST(RuntimeRoutineTest, ARoutineCannotBeStoppedThroughAnotherComponent) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& a = o.Add<Sequencer>(log);
    // Both components sit on the same object, so the test shows that a routine belongs to the
    // component that started it and not to the object.
    auto& b = o.Add<Sequencer>(log);
    scene.Wake();
    RoutineHandle h = a.StartRoutine(a.Step("a", 5));
    b.StopRoutine(h);
    b.StopAllRoutines();
    EXPECT_TRUE(a.IsRoutineRunning(h));
    a.StopAllRoutines();
    EXPECT_FALSE(a.IsRoutineRunning(h));
}

TEST(RuntimeRoutineTest, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    RoutineHandle self{};
    // The body suspends before it reads the handle, so the assignment is complete by the time the
    // next step resumes it.
    self = s.StartRoutine(s.StopsItself(&self));
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"still runs to its next suspension", "self-stopper frame destroyed"}));
    scene.Step(kDt);
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
}

TEST(RuntimeRoutineTest, ARoutineThatDeactivatesItsObjectEnds) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& s = o.Add<Sequencer>(log);
    scene.Wake();
    s.StartRoutine(s.DeactivatesOwnObject());
    scene.Step(kDt);
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"after deactivation", "deactivator frame destroyed"}));
}

TEST(RuntimeRoutineTest, StartRoutineOnAnInactiveObjectIsRefused) {
    RethrowOff off;
    CapturedLog captured;
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("Sleeper");
    auto& s = o.Add<Sequencer>(log);
    scene.Wake();
    // Deactivated after Wake, so the refusal comes from the object's state and not from a scene
    // that has yet to wake.
    o.SetActive(false);
    RoutineHandle h = s.StartRoutine(s.Step("x", 1));
    EXPECT_TRUE(h.IsNull());
    // The call to Step has already built a coroutine by the time StartRoutine refuses it. Not even
    // the sentinel's line is logged, so building it runs none of its body.
    EXPECT_EQ(log, Log_{}) << "its body never ran";
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_NE(captured.lines[0].find("Sleeper"), std::string::npos);
}

TEST(RuntimeRoutineTest, AnExceptionFromAnInnerRoutineComesOutOfTheAwait) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    s.StartRoutine(s.CatchesInner());
    // Throws resumes and fails in this step, and the exception surfaces at the await in
    // CatchesInner. The handler logs it and the routine parks again, so its last line needs the
    // second step.
    scene.Step(kDt);
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"throws begin", "caught boom", "caught, went on"}));
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
}

TEST(RuntimeRoutineTest, AContainedRoutineExceptionIsLoggedAndEndsTheRoutine) {
    RethrowOff off;
    CapturedLog captured;
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("Thrower");
    auto& s = o.Add<Sequencer>(log);
    auto& p = o.Add<LifecycleProbe>(log, "p");
    p.recordUpdates = false;
    scene.Wake();
    s.StartRoutine(s.Throws());
    // Started after the throwing routine and therefore resumed after it, which makes its tick the
    // proof that the failure did not cut the pass short.
    p.StartRoutine(p.EachNextFrame("p:tick", 3));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"p:Start", "p:tick"})) << "the next routine still runs";
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(captured.lines[0], "error Runtime: exception in routine of 'Thrower': boom");
    // The one left is the probe's ticker; the routine that threw has been removed.
    EXPECT_EQ(scene.Routines().LiveCount(), 1);
}

TEST(RuntimeRoutineTest, InRethrowModeARoutineExceptionLeavesStepAndTheRoutineEnds) {
    Log_ log;
    Scene scene;
    auto& s = scene.CreateObject("O").Add<Sequencer>(log);
    scene.Wake();
    s.StartRoutine(s.Throws());
    // With no RethrowOff in this test the exception passes through Step. The routine must be
    // released on the way out, or the later step would find it still listed.
    EXPECT_THROW(scene.Step(kDt), std::runtime_error);
    EXPECT_EQ(scene.Routines().LiveCount(), 0);
    scene.Step(kDt); // the scene goes on
}

TEST(RuntimeRoutineTest, ManyLoopingRoutinesKeepTheirOrder) {
    Log_ log;
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    std::vector<LifecycleProbe*> probes;
    for (int i = 0; i < 5; ++i) {
        probes.push_back(&o.Add<LifecycleProbe>(log, "p" + std::to_string(i)));
        probes.back()->recordUpdates = false;
    }
    scene.Wake();
    scene.Step(kDt);
    log.clear();
    // Started in reverse of the order in which the components were added, so the expected t4 to t0
    // can come from the parking order but not from the component order.
    for (int i = 4; i >= 0; --i)
        probes[static_cast<size_t>(i)]->StartRoutine(
            probes[static_cast<size_t>(i)]->EachNextFrame("t" + std::to_string(i), -1));
    log.clear();
    scene.Step(kDt);
    EXPECT_EQ(log, (Log_{"t4", "t3", "t2", "t1", "t0"})) << "resumed in the order they parked";
}

TEST(RuntimeRoutineTest, RoutinesStartedWhileTheSceneIsDestroyedEndBeforeTheirComponentGoes) {
    // Declared outside the inner block, as is the log, because the lines of interest are written
    // while the scene is being destroyed.
    CapturedLog captured;
    Log_ log;
    {
        Scene scene;
        auto& p = scene.CreateObject("O").Add<LifecycleProbe>(log, "p");
        p.onDisable = [](LifecycleProbe& self) { self.StartRoutine(self.EachNextFrame("from disable", -1)); };
        p.onDestroy = [](LifecycleProbe& self) { self.StartRoutine(self.EachNextFrame("from destroy", -1)); };
        scene.Wake();
        log.clear();
    }
    // The routine from OnDisable runs its first part at once and is ended before its component
    // goes. The one from OnDestroy logs nothing here and leaves a refusal in the captured lines.
    EXPECT_EQ(log, (Log_{"p:Disable", "from disable", "p:Destroy"})) << "refused in OnDestroy";
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_NE(captured.lines[0].find("StartRoutine refused"), std::string::npos);
}
