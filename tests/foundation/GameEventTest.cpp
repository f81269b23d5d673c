/*
 * Checks the event list that carries callbacks between components: call order, repeated
 * subscriptions, changes made while a raise runs, handlers that throw, and the names and registry
 * of class-wide events. Several tests let handlers append to one log vector and compare it with
 * the expected sequence, so a wrong order fails just like a wrong number of calls. Class-wide
 * events are static and outlive the test that uses them. A subscription left on one would
 * therefore reach later tests in the same process, so local listeners have to leave, or be
 * cleared, before they go out of scope.
 */
#include "foundation/GameEvent.h"

#include "boosters/BoosterTrigger.h"
#include "boosters/UIBoosterInfoView.h"
#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnloadHandler.h"
#include "economy/FactoryUnloadingPoint.h"
#include "economy/ObjectPrice.h"
#include "levels/BoosterEnablerTrigger.h"
#include "levels/BridgeHandler.h"
#include "levels/BridgeRaiseState.h"
#include "levels/LevelManager.h"
#include "levels/LevelsManager.h"
#include "levels/MapZone.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "mower/PlayerMove.h"
#include "platform/Runtime.h"
#include "trailer/PlayerTrailer.h"
#include "trailer/PlayerTriggerCollisionHandler.h"
#include "tutorials/TutorialBase.h"
#include "ui/UILevelInfo.h"
#include "ui/UILevelSelectorView.h"
#include "upgrades/KnifePowerUpgradableItem.h"
#include "upgrades/KnifeSizeUpgradableItem.h"
#include "upgrades/PlayerSpeedUpgradableItem.h"
#include "upgrades/TrailerCapacityUpgradableItem.h"
#include "upgrades/UIUpgradeView.h"
#include "upgrades/UpgradeZone.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A listener that writes "<name>.<handler>(<payload>)" for every call it gets.
struct Listener {
    // Borrowed from the test, which must keep the vector alive while the listener can be called.
    // It may be null when no raise reaches the listener, as in the registry test.
    std::vector<std::string>* log;
    std::string name;

    void OnValue(int value) { log->push_back(name + ".OnValue(" + std::to_string(value) + ")"); }
    void OnOther(int value) { log->push_back(name + ".OnOther(" + std::to_string(value) + ")"); }
};

TEST(GameEvent, RaisesInSubscriptionOrderAndRunsATwiceSubscribedCallbackTwice) {
    std::vector<std::string> log;
    // Both listeners write to the same log, which makes their order relative to each other
    // visible.
    Listener a{&log, "a"}, b{&log, "b"};
    GameEvent<int> event;
    event.Raise(1); // nobody listens: nothing happens

    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&b);
    event.Subscribe<&Listener::OnValue>(&a);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnValue(2)", "b.OnValue(2)", "a.OnValue(2)"}));

    // The last equal occurrence goes, so b now runs before the remaining a.
    log.clear();
    event.Unsubscribe<&Listener::OnValue>(&a);
    event.Raise(3);
    // From a, b, a the third entry is removed, which leaves a, b. Removing the first one instead
    // would have produced b, a.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnValue(3)", "b.OnValue(3)"}));
}

TEST(GameEvent, UnsubscribeMatchesTargetAndHandlerTogether) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    GameEvent<int> event;
    event.Unsubscribe<&Listener::OnValue>(&a); // never subscribed, list empty
    event.Subscribe<&Listener::OnValue>(&a);

    event.Unsubscribe<&Listener::OnValue>(&b); // same handler, other target
    event.Unsubscribe<&Listener::OnOther>(&a); // same target, other handler
    // Matching on the handler alone or on the target alone would already have brought this count
    // to 0.
    EXPECT_EQ(event.Count(), 1);
    event.Raise(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnValue(4)"}));

    event.Unsubscribe<&Listener::OnValue>(&a);
    EXPECT_TRUE(event.IsEmpty());
}

// Changes the event it listens to while a raise is running.
struct Meddler {
    // These pointers are borrowed too. The event must be the one this object is subscribed to,
    // because the handler has to edit the list that is being raised at that moment.
    GameEvent<int>* event;
    Listener* other;
    std::vector<std::string>* log;
    enum class Act { LeaveItself, AddOther, RemoveOther } act;

    void OnValue(int value) {
        // Logged before acting, so the call is on record even when the handler then removes
        // itself.
        log->push_back("meddler(" + std::to_string(value) + ")");
        switch (act) {
        case Act::LeaveItself:
            event->Unsubscribe<&Meddler::OnValue>(this);
            break;
        case Act::AddOther:
            event->Subscribe<&Listener::OnValue>(other);
            break;
        case Act::RemoveOther:
            event->Unsubscribe<&Listener::OnValue>(other);
            break;
        }
    }
};

TEST(GameEvent, ChangesDuringARaiseShowFromTheNextRaiseOn) {
    // Each case pairs an action with the logs of two raises. The list as it stood when a raise
    // began decides who is called: in the RemoveOther case "o" still receives 1 after it was
    // unsubscribed. A listener removed during a raise must therefore stay alive until that raise
    // has ended.
    struct Case {
        Meddler::Act act;
        std::vector<std::string> firstRaise, secondRaise;
    } cases[] = {
        {Meddler::Act::LeaveItself, {"meddler(1)"}, {}},
        {Meddler::Act::AddOther, {"meddler(1)"}, {"meddler(2)", "o.OnValue(2)"}},
        {Meddler::Act::RemoveOther, {"meddler(1)", "o.OnValue(1)"}, {"meddler(2)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        GameEvent<int> event;
        Listener other{&log, "o"};
        Meddler meddler{&event, &other, &log, c.act};
        event.Subscribe<&Meddler::OnValue>(&meddler);
        // Subscribed after the meddler, so its turn is still to come when the meddler removes it.
        if (c.act == Meddler::Act::RemoveOther) event.Subscribe<&Listener::OnValue>(&other);

        event.Raise(1);
        // A scoped enum does not convert to a number by itself, so the cast is needed to print
        // which case failed.
        EXPECT_EQ(log, c.firstRaise) << "act " << static_cast<int>(c.act);
        log.clear();
        // The meddler acts again here. With AddOther it subscribes the other listener a second
        // time, yet the log holds just one o.OnValue(2), since that second entry would first show
        // in a third raise. With RemoveOther the repeated removal finds nothing to remove.
        event.Raise(2);
        EXPECT_EQ(log, c.secondRaise) << "act " << static_cast<int>(c.act);
    }
}

TEST(GameEvent, AHandlerThatThrowsEndsTheRaiseAndLeavesTheListWhole) {
    struct Thrower {
        void OnValue(int) { throw std::runtime_error("boom"); }
    } thrower;
    std::vector<std::string> log;
    Listener after{&log, "after"};
    GameEvent<int> event;
    // The thrower goes first; in the other order the second listener would be called before the
    // exception and the empty log below would prove nothing.
    event.Subscribe<&Thrower::OnValue>(&thrower);
    event.Subscribe<&Listener::OnValue>(&after);

    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_TRUE(log.empty());
    // The list must still hold both entries after the exception: this call has to find the
    // thrower, and the next raise has to reach the listener behind it.
    event.Unsubscribe<&Thrower::OnValue>(&thrower);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"after.OnValue(2)"}));
}

TEST(GameEvent, PassesReferencePayloadsWithoutCopying) {
    struct StarsListener {
        // Keeps the address of the payload, not its contents, so that the test can tell the
        // original from an equal copy.
        const std::map<int, bool>* seen = nullptr;
        void OnStars(const std::map<int, bool>& stars) { seen = &stars; }
    } listener;
    const std::map<int, bool> stars{{0, true}, {1, false}, {2, false}};
    GameEvent<const std::map<int, bool>&> event;
    event.Subscribe<&StarsListener::OnStars>(&listener);
    event.Raise(stars);
    // Compares addresses. A copied map would have equal contents but a different address.
    EXPECT_EQ(listener.seen, &stars);
}

// Joins a class-wide event when enabled and leaves it when disabled, as every listener does.
class PingListener : public Component {
public:
    // One list shared by all instances of the class. The text passed here is what Name() and the
    // registry are expected to report.
    static inline GameEvent<int> OnPing{"PingListener.OnPing"};
    int calls = 0;

    // Enabling and disabling must name the same handler and target, because that pair is what an
    // unsubscribe matches. If they differed, each new enabling would add another entry.
    void OnEnable() override { OnPing.Subscribe<&PingListener::Ping>(this); }
    void OnDisable() override { OnPing.Unsubscribe<&PingListener::Ping>(this); }

private:
    // Can stay private, because access is checked where the member pointer is named, and that
    // happens inside this class.
    void Ping(int) { ++calls; }
};

TEST(GameEvent, AListenerEnabledDisabledAndEnabledAgainIsCalledOncePerRaise) {
    Scene scene;
    PingListener& listener = scene.CreateObject("Listener").Add<PingListener>();
    scene.Wake();
    listener.SetEnabled(false);
    listener.SetEnabled(true);

    PingListener::OnPing.Raise(7);
    // An entry left over from before the disabling would make both this number and the count below
    // 2.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(PingListener::OnPing.Count(), 1);
}

TEST(GameEvent, ClassWideEventsAreRegisteredAndPerInstanceEventsAreNot) {
    EXPECT_STREQ(LevelManager::OnLvlFinished.Name(), "LevelManager.OnLvlFinished");
    GameEvent<> perInstance;
    EXPECT_EQ(perInstance.Name(), nullptr);

    // The null log is never touched, because the event is not raised while this listener is on it.
    Listener listener{nullptr, "l"};
    PingListener::OnPing.Subscribe<&Listener::OnValue>(&listener);
    // Holds only if earlier tests left no subscriptions on other class-wide events.
    EXPECT_STREQ(GameEventRegistry::FirstNonEmpty(), "PingListener.OnPing");
    // Comparing vectors of const char* compares pointers, not text, so the expected value is taken
    // from Name() instead of a literal. Clearing also drops the entry for the local listener
    // before it goes out of scope.
    EXPECT_EQ(GameEventRegistry::ClearNonEmpty(), (std::vector<const char*>{PingListener::OnPing.Name()}));
    EXPECT_EQ(GameEventRegistry::FirstNonEmpty(), nullptr);
}

TEST(GameEvent, EventsThatShareANameAreSeparateListsNamedByTheirOwner) {
    struct Counter {
        int calls = 0;
        void Count() { ++calls; }
        void CountInt(int) { ++calls; }
    } counter;
    EXPECT_STREQ(PlayerTrailer::OnTrailerCapacityChanged.Name(), "PlayerTrailer.OnTrailerCapacityChanged");
    EXPECT_STREQ(TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Name(),
                 "TrailerCapacityUpgradableItem.OnTrailerCapacityChanged");
    EXPECT_STREQ(UILevelInfo::OnLevelSelected.Name(), "UILevelInfo.OnLevelSelected");
    EXPECT_STREQ(LevelsManager::OnLevelSelected.Name(), "LevelsManager.OnLevelSelected");

    // The counter joins two events, and the test then raises events of the same member name that
    // belong to other classes. If a shared name meant a shared list, the counter would rise above
    // 0.
    PlayerTrailer::OnTrailerCapacityChanged.Subscribe<&Counter::CountInt>(&counter);
    FactoryManager::OnTrailerUnloaded.Subscribe<&Counter::Count>(&counter);
    TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Raise();
    LevelsManager::OnLevelSelected.Raise(1);
    Scene scene;
    scene.CreateObject("Factory").Add<FactoryUnloadHandler>().OnTrailerUnloaded.Raise();
    EXPECT_EQ(counter.calls, 0);
    // Both events are static while the counter is local, so without these two calls the lists
    // would keep pointers to a dead object.
    PlayerTrailer::OnTrailerCapacityChanged.Unsubscribe<&Counter::CountInt>(&counter);
    FactoryManager::OnTrailerUnloaded.Unsubscribe<&Counter::Count>(&counter);
}

TEST(GameEvent, EachFactoryUnloadHandlerHasItsOwnListStartingWithOneCallback) {
    Scene scene;
    FactoryUnloadHandler& first = scene.CreateObject("Factory A").Add<FactoryUnloadHandler>();
    FactoryUnloadHandler& second = scene.CreateObject("Factory B").Add<FactoryUnloadHandler>();
    // The scene has not been woken, so the one callback is already there when Add returns.
    EXPECT_EQ(first.OnTrailerUnloaded.Count(), 1);

    struct Counter {
        int calls = 0;
        void Count() { ++calls; }
    } counter;
    first.OnTrailerUnloaded.Subscribe<&Counter::Count>(&counter);
    first.OnTrailerUnloaded.Raise();
    second.OnTrailerUnloaded.Raise();
    // Both events were raised but the counter joined only the first, so 2 would mean the handlers
    // share a list.
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(second.OnTrailerUnloaded.Count(), 1);
}

} // namespace
