/*
 * Runs the factory, upgrade and map tutorials through one shared life cycle by walking the kSteps
 * table: a trigger event shows a marker, and a completion event saves progress and switches the
 * tutorial's object off. TutorialRig builds a scene with the three tutorials and one riding arrow
 * they share, while Announcements logs what they broadcast. The events are static and the saved
 * flags live in the process-wide Preferences, so state can pass from one scene to the next. The
 * store therefore has to be in the wanted state before a rig is built, because the tutorials read
 * their flags as they wake.
 */
#include "economy/FactoryManager.h"
#include "economy/FactoryUnloadingPoint.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "levels/MapZone.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "tutorials/TutorialFactory.h"
#include "tutorials/TutorialMap.h"
#include "tutorials/TutorialPlayerArrow.h"
#include "tutorials/TutorialUpgrade.h"
#include "upgrades/UpgradeZone.h"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The values index kSteps, the rig's arrays and the expected positions, so a new tutorial goes
// before KIND_COUNT and needs its entry at the same place in each of them.
enum Kind { FACTORY, UPGRADE, MAP, KIND_COUNT };

// What each tutorial waits for and what it saves, in the order of Kind.
struct Step {
    const char* name;
    // Raises the static event directly, so the scene needs no trailer, factory or map zone to set
    // a tutorial going.
    void (*trigger)();
    void (*complete)();
    bool (*isSaved)();
    void (*save)();
    // The same events that trigger and complete raise, kept as pointers so that Listeners can
    // count their subscribers.
    const GameEvent<>* triggerEvent;
    const GameEvent<>* completionEvent;
};
// The rows hold just addresses and lambdas without captures, so building the table does not depend
// on the static events being constructed first.
const Step kSteps[KIND_COUNT] = {
    {"factory", [] { PlayerTrailer::OnTrailerIsFull.Raise(); },
     [] { FactoryUnloadingPoint::OnUnloadingPointEntered.Raise(); }, ProgressStore::IsFactoryTutorialComplete,
     ProgressStore::SaveTutorFactoryCompleted, &PlayerTrailer::OnTrailerIsFull,
     &FactoryUnloadingPoint::OnUnloadingPointEntered},
    {"upgrade", [] { FactoryManager::OnTrailerUnloaded.Raise(); },
     [] { UpgradeZone::OnUpgradeZoneEntered.Raise(); }, ProgressStore::IsUpgradeTutorialComplete,
     ProgressStore::SaveTutorUpgradeCompleted, &FactoryManager::OnTrailerUnloaded,
     &UpgradeZone::OnUpgradeZoneEntered},
    {"map", [] { LevelManager::OnLvlFinished.Raise(); }, [] { MapZone::OnMapZoneEntered.Raise(); },
     ProgressStore::IsMapTutorialComplete, ProgressStore::SaveTutorMapCompleted, &LevelManager::OnLvlFinished,
     &MapZone::OnMapZoneEntered},
};

// What the tutorials announce, as text: "pos 10,0,15" and "completed".
struct Announcements {
    Lines log;
    Announcements() {
        TutorialBase::OnTutorialPosChanged.Subscribe<&Announcements::Pos>(this);
        TutorialBase::OnTutorialCopleted.Subscribe<&Announcements::Completed>(this);
    }
    // The events outlive this object and hold its address, so it must leave them before it goes or
    // the next Raise would call into a dead object.
    ~Announcements() {
        TutorialBase::OnTutorialPosChanged.Unsubscribe<&Announcements::Pos>(this);
        TutorialBase::OnTutorialCopleted.Unsubscribe<&Announcements::Completed>(this);
    }
    // A copy would not be subscribed itself, yet its destructor would still unsubscribe.
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    void Pos(Vector3 p) {
        std::ostringstream text;
        // The default stream format drops a zero fraction, so {-8, 0, 4} gives "pos -8,0,4"; the
        // expected strings rely on that.
        text << "pos " << p.x << ',' << p.y << ',' << p.z;
        log.push_back(text.str());
    }
    void Completed() { log.emplace_back("completed"); }
};

// The three tutorials, each with its marker below it (hidden, as authored), and the riding arrow on a
// holder that follows the vehicle. Woken over what the store holds when it is made.
struct TutorialRig {
    // Declared first because the references below are initialised from it, and members are
    // initialised in declaration order.
    Scene scene;
    std::array<TutorialBase*, KIND_COUNT> tutorials{};
    std::array<SceneObject*, KIND_COUNT> markers{};
    SceneObject& vehicle = scene.CreateObject("Vehicle");
    SceneObject& holder = scene.CreateObject("ArrowHolder");
    SceneObject& riding = scene.CreateObject("Arrow", &holder);

    TutorialRig() {
        Add<TutorialFactory>(FACTORY, "FactoryTutorial", {10, 0, 15});
        Add<TutorialUpgrade>(UPGRADE, "UpgradeTutorial", {-8, 0, 4});
        Add<TutorialMap>(MAP, "MapTutorial", {0, 0, -12});
        TutorialPlayerArrow& arrow = holder.Add<TutorialPlayerArrow>();
        arrow._followTarget = &vehicle.GetTransform();
        arrow._arrow = &riding;
        riding.SetActive(false);
        // Comes last, when markers and arrow are wired: from here on each tutorial whose flag is
        // not saved listens to its events.
        scene.Wake();
    }

    // The marker is a child of the tutorial's object, so switching that object off hides the
    // marker as well. The kind picks the slot in both arrays.
    template <class T> void Add(Kind kind, const char* name, Vector3 markerAt) {
        SceneObject& object = scene.CreateObject(name);
        SceneObject& marker = scene.CreateObject("Marker", &object);
        marker.GetTransform().SetPosition(markerAt);
        marker.SetActive(false);
        T& tutorial = object.Add<T>();
        tutorial._arrow = &marker;
        tutorials[kind] = &tutorial;
        markers[kind] = &marker;
    }
    bool Running(Kind kind) const { return tutorials[kind]->Object().ActiveSelf(); }
    // Asks for the whole hierarchy, since a marker's own switch can still be on while its
    // tutorial's object is off.
    bool MarkerShown(Kind kind) const { return markers[kind]->ActiveInHierarchy(); }
};

class TutorialsTest : public testing::Test {
protected:
    // Closed before and after each test, so flags saved by one test do not reach the next, even if
    // an ASSERT ends a test early.
    void SetUp() override { Preferences::Close(); } // a fresh install in memory
    void TearDown() override { Preferences::Close(); }
};

// A running tutorial adds one subscriber to each of its two events, so the sum is 2 while it runs
// and 0 once it is done.
int Listeners(const Step& step) {
    return step.triggerEvent->Count() + step.completionEvent->Count();
}

} // namespace

// One flag is saved per round. With saved == 1 the upgrade tutorial must start switched off with 0
// listeners and the other two must run with 2 each, so a tutorial that read a neighbour's flag
// would show up.
TEST_F(TutorialsTest, EachTutorialReadsItsOwnFlagAtCreation) {
    for (int saved = 0; saved < KIND_COUNT; ++saved) {
        SCOPED_TRACE(kSteps[saved].name);
        // Drops the flag saved in the previous round; the new one has to be saved before the rig
        // wakes.
        Preferences::Close();
        kSteps[saved].save();
        TutorialRig rig;
        for (int k = 0; k < KIND_COUNT; ++k) {
            EXPECT_EQ(rig.Running(Kind(k)), k != saved) << kSteps[k].name;
            EXPECT_EQ(Listeners(kSteps[k]), k != saved ? 2 : 0) << kSteps[k].name;
        }
    }
}

// Completed once, saved to disk: after a restart nothing listens and nothing shows the riding arrow.
TEST_F(TutorialsTest, TutorialsCompletedBeforeARestartNeverListenAgain) {
    TempDir data;
    ASSERT_TRUE(Preferences::Open(data.Path()));
    {
        // The inner scope ends the first scene before the store is reopened, so the listeners
        // counted later belong to the second rig.
        TutorialRig first;
        for (const Step& step : kSteps) {
            step.trigger();
            step.complete();
        }
    }
    // Closing and reopening the same folder makes the flags come from disk and not from memory.
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(data.Path()));

    // Subscribed before the rig is built, so an announcement made while waking would be logged
    // too.
    Announcements heard;
    TutorialRig rig;
    for (int k = 0; k < KIND_COUNT; ++k) {
        EXPECT_FALSE(rig.Running(Kind(k))) << kSteps[k].name;
        EXPECT_EQ(Listeners(kSteps[k]), 0) << kSteps[k].name;
    }
    for (const Step& step : kSteps) {
        step.trigger();
        step.complete();
    }
    rig.scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(heard.log.empty());
    EXPECT_FALSE(rig.riding.ActiveSelf());
}

TEST_F(TutorialsTest, TriggerShowsTheMarkerOnceAndReachingTheTargetCompletes) {
    // These repeat the marker positions given in TutorialRig, in the order of Kind.
    const char* shownAt[KIND_COUNT] = {"pos 10,0,15", "pos -8,0,4", "pos 0,0,-12"};
    for (int k = 0; k < KIND_COUNT; ++k) {
        const Step& step = kSteps[k];
        SCOPED_TRACE(step.name);
        Preferences::Close();
        TutorialRig rig;
        Announcements heard;

        step.trigger();
        step.trigger(); // a second full trailer, unloading or finish: already shown
        EXPECT_EQ(heard.log, (Lines{shownAt[k]}));
        EXPECT_TRUE(rig.MarkerShown(Kind(k)));
        EXPECT_TRUE(rig.riding.ActiveSelf());
        EXPECT_FALSE(step.isSaved());

        step.complete();
        EXPECT_EQ(heard.log, (Lines{shownAt[k], "completed"}));
        EXPECT_TRUE(step.isSaved());
        EXPECT_FALSE(rig.Running(Kind(k)));
        EXPECT_FALSE(rig.MarkerShown(Kind(k))); // it went with the tutorial's object
        EXPECT_FALSE(rig.riding.ActiveSelf());
        EXPECT_EQ(Listeners(step), 0);
    }
}

// For example the upgrade station entered before the first unloading.
TEST_F(TutorialsTest, ReachingTheTargetBeforeTheMarkerCompletesWithoutShowingIt) {
    for (int k = 0; k < KIND_COUNT; ++k) {
        const Step& step = kSteps[k];
        SCOPED_TRACE(step.name);
        Preferences::Close();
        TutorialRig rig;
        Announcements heard;

        // Completing first ends the tutorial and its listening, so the trigger that follows
        // reaches nobody and the log keeps its single entry.
        step.complete();
        step.trigger();
        EXPECT_EQ(heard.log, (Lines{"completed"}));
        EXPECT_FALSE(rig.Running(Kind(k)));
        // Looks at the marker's own switch: with the parent off, MarkerShown would be false even
        // if the marker had been switched on.
        EXPECT_FALSE(rig.markers[k]->ActiveSelf());
        EXPECT_FALSE(rig.riding.ActiveSelf());
        for (int other = 0; other < KIND_COUNT; ++other) {
            EXPECT_EQ(kSteps[other].isSaved(), other == k) << kSteps[other].name;
            EXPECT_EQ(rig.Running(Kind(other)), other != k) << kSteps[other].name;
        }
    }
}

// The riding arrow is shared: either completion hides it while the other marker still shows, and only a
// new announcement brings it back.
TEST_F(TutorialsTest, EitherCompletionHidesTheSharedArrowUntilTheNextMarker) {
    // The factory tutorial stays out of the loop because it supplies the fresh announcement at the
    // end.
    for (Kind completed : {UPGRADE, MAP}) {
        const Kind other = completed == UPGRADE ? MAP : UPGRADE;
        SCOPED_TRACE(kSteps[completed].name);
        Preferences::Close();
        TutorialRig rig;
        kSteps[UPGRADE].trigger();
        kSteps[MAP].trigger();
        ASSERT_TRUE(rig.riding.ActiveSelf());

        kSteps[completed].complete();
        rig.scene.Step(1.0f / 60.0f);
        EXPECT_FALSE(rig.riding.ActiveSelf());
        EXPECT_TRUE(rig.Running(other));
        EXPECT_TRUE(rig.MarkerShown(other));
        kSteps[other].trigger(); // already shown: no new announcement
        EXPECT_FALSE(rig.riding.ActiveSelf());

        kSteps[FACTORY].trigger();
        EXPECT_TRUE(rig.riding.ActiveSelf());
        // The arrow must come back aimed at the factory marker, not at the position announced last
        // before it was hidden.
        EXPECT_TRUE(rig.holder.Get<TutorialPlayerArrow>()->TargetArrowPosition() == Vector3(10, 0, 15));
    }
}
