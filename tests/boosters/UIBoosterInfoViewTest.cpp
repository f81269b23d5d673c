/*
 * Drives the booster offer panel from pickup to expired boost in a simulated mowing scene. A
 * pickup's trigger box meets the vehicle, the panel shows the matching table row and prepares a
 * timer, and a press on its button announces the take with a duration and that timer, which starts
 * the boost. The fixture owns the table, the sprites and the scene; a test calls Build first, then
 * adds or moves pickups and steps frames so that the scene notices them. Checks made straight
 * after a click see the state before the next frame, and those after a step see the boost applied.
 */
#include "boosters/UIBoosterInfoView.h"

#include "boosters/BoosterInfo.h"
#include "boosters/BoosterTrigger.h"
#include "boosters/KnifePowerBooster.h"
#include "boosters/KnifeSizeBooster.h"
#include "boosters/UIBoosterView.h"
#include "boosters/UITimerView.h"
#include "boosters/UITimersView.h"
#include "foundation/ProgressStore.h"
#include "game/PanelWidgets.h"
#include "mower/KnifeBlades.h"
#include "mower/PlayerDrawing.h"
#include "mower/PlayerMove.h"
#include "platform/Animator.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"
#include "upgrades/KnifePowerUpgradableItem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The power boost has to be short enough to end before a size boost taken about 72 frames later;
// the side-by-side test relies on that order.
constexpr float kPowerSeconds = 3.0f;
constexpr float kSizeSeconds = 2.0f;
const Vector3 kAway{60, 0, 60}; // off the field, far from the vehicle

struct Take {
    BoosterType type;
    float duration;
    // Not owned. The address is kept so that a test can check that the announced timer is the one
    // TimerFor returns.
    UITimerView* timer;
};

// Records every take the panel announces.
struct TakeLog {
    std::vector<Take> takes;
    // The events are static and hold this object's address, so the destructor must remove the same
    // two handlers or a later take would call into a dead log.
    TakeLog() {
        UIBoosterInfoView::OnPowerBoosterSelected.Subscribe<&TakeLog::OnPower>(this);
        UIBoosterInfoView::OnSizeBoosterSelected.Subscribe<&TakeLog::OnSize>(this);
    }
    ~TakeLog() {
        UIBoosterInfoView::OnPowerBoosterSelected.Unsubscribe<&TakeLog::OnPower>(this);
        UIBoosterInfoView::OnSizeBoosterSelected.Unsubscribe<&TakeLog::OnSize>(this);
    }
    // The events carry no booster type, so each handler adds the type that belongs to the event it
    // listens to.
    void OnPower(float duration, UITimerView& timer) {
        takes.push_back({BoosterType::POWER, duration, &timer});
    }
    void OnSize(float duration, UITimerView& timer) {
        takes.push_back({BoosterType::SIZE, duration, &timer});
    }
};

// The mowing field's vehicle (power table 2, 3, 6 with one blade per level; brush radii 4, 5, 7) with both
// boosters, the offer panel (icon, description and take button in a view that hides through the panels'
// half-second animation) and the timers view, whose template builds a timer with the same animation.
// Pickups are trigger boxes built by AddPickup, at the vehicle unless placed elsewhere.
class UIBoosterInfoViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The data path, the preferences and the log sink are global, so the old path and sink are
        // remembered here and put back in TearDown.
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        ASSERT_TRUE(Preferences::Open(_prefs.Path()));
        // Only the panel's own warnings are counted; other messages are dropped, so they cannot
        // disturb the count.
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view source, std::string_view) {
            if (level == LogLevel::Warning && source == "UIBoosterInfoView") ++panelWarnings;
        });
        // The rows point at sprites that are members of this fixture, and those live longer than
        // the scene that shows them.
        table._boostersData = {{BoosterType::POWER, {kPowerSeconds, &powerIcon, &powerInfo}},
                               {BoosterType::SIZE, {kSizeSeconds, &sizeIcon, &sizeInfo}}};
        field = std::make_unique<MowingScene>();
    }
    void TearDown() override {
        // The scene goes first, while the log sink, the preferences and the data path its objects
        // were built with are still in place.
        field.reset();
        Log::SetSink(_previousSink);
        Preferences::Close();
        Files::SetPersistentDataPath(_previousDataPath);
    }

    // Kept apart from SetUp so that a test can change the table's rows before the panel wakes with
    // it.
    void Build() {
        Scene& scene = field->scene;
        SceneObject& boosters = scene.CreateObject("Boosters");
        power = &boosters.Add<KnifePowerBooster>();
        power->_playerMove = field->move;
        size = &boosters.Add<KnifeSizeBooster>();
        size->_playerDrawing = field->drawing;

        SceneObject& canvas = scene.CreateObject("Canvas");
        SceneObject& panelObject = scene.CreateObject("Booster panel", &canvas);
        view = &scene.CreateObject("View", &panelObject);
        UIBoosterView& boosterView = panelObject.Add<UIBoosterView>();
        boosterView._view = view;
        boosterView._boosterIcon = icon = &scene.CreateObject("Icon", view).Add<Image>();
        boosterView._boosterInfo = info = &scene.CreateObject("Info", view).Add<Image>();
        getIt = &scene.CreateObject("Get it", view).Add<Button>();
        viewAnimator = &PanelWidgets::AddHideAnimation(*view, 0.5f);
        // Hidden at the start, so an active view later proves that an offer showed it.
        view->SetActive(false);

        timersObject = &scene.CreateObject("Timers", &canvas);
        UITimersView& timers = timersObject->Add<UITimersView>();
        // Run with the root object of a new timer. It adds the timer, its two widgets and the hide
        // animation to that root, so one child of the timers object stands for one timer.
        timers._timer = [](SceneObject& root) {
            Scene& s = root.GetScene();
            UITimerView& timer = root.Add<UITimerView>();
            timer._boosterIcon = &s.CreateObject("Icon", &root).Add<Image>();
            timer._timerText = &s.CreateObject("Time", &root).Add<Text>();
            PanelWidgets::AddHideAnimation(root, 0.5f);
        };

        panel = &panelObject.Add<UIBoosterInfoView>();
        panel->_boosterInfo = &table;
        panel->_getItButton = getIt;
        panel->_uiTimersView = &timers;
        // Waking comes after all the wiring, so the components start with their references set.
        field->Wake();
    }

    // Needs Build to have run. The new object is woken at once, but the tests step a frame before
    // they expect its offer.
    BoosterTrigger& AddPickup(BoosterType type, Vector3 at) {
        SceneObject& object = field->scene.CreateObject("Pickup");
        object.GetTransform().SetPosition(at);
        BoxCollider& box = object.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        BoosterTrigger& pickup = object.Add<BoosterTrigger>();
        pickup._boosterType = type;
        pickup._animator = &PanelWidgets::AddHideAnimation(object, 0.4f);
        field->Wake();
        return pickup;
    }
    BoosterTrigger& AddPickup(BoosterType type) { return AddPickup(type, field->options.vehicleStart); }
    // The pickup is moved rather than the vehicle: away from it ends the overlap and back onto it
    // starts a new one, both seen at the next step.
    void Place(BoosterTrigger& pickup, Vector3 at) { pickup.GetTransform().SetPosition(at); }

    void Step(int frames = 1) { field->Step(frames); }
    // Steps until the booster is idle again; false after `limit` frames.
    bool RunOut(const BoosterBase& booster, int limit = 1000) {
        // The limit turns a boost that never ends into a failed assertion instead of a hang. At 60
        // frames a second the longest boost, 3 seconds, needs about 180 frames.
        for (int i = 0; i < limit && booster.IsRunning(); ++i) Step();
        return !booster.IsRunning();
    }
    bool PanelHiding() const {
        // A hide request is first a set trigger and then the Hiding state once the animator has
        // run. Accepting both lets a test ask right after a click as well as after a step.
        return viewAnimator->IsTriggerSet("Hide") || viewAnimator->IsInState("Hiding");
    }
    static std::string Label(const UITimerView& timer) { return std::string(timer._timerText->GetText()); }

    // The tests compare sprites by address, so four separate objects are enough and no texture is
    // needed.
    Sprite powerIcon{"power_icon", nullptr, 1}, powerInfo{"power_info", nullptr, 1};
    Sprite sizeIcon{"size_icon", nullptr, 1}, sizeInfo{"size_info", nullptr, 1};
    BoosterInfo table;
    int panelWarnings = 0;
    std::unique_ptr<MowingScene> field;
    // These pointers are null until Build and refer to objects owned by the scene, so they must
    // not be used once the field is reset.
    KnifePowerBooster* power = nullptr;
    KnifeSizeBooster* size = nullptr;
    UIBoosterInfoView* panel = nullptr;
    SceneObject* view = nullptr;
    Animator* viewAnimator = nullptr;
    Image* icon = nullptr;
    Image* info = nullptr;
    Button* getIt = nullptr;
    SceneObject* timersObject = nullptr;

private:
    TempDir _data, _prefs;
    std::string _previousDataPath;
    Log::Sink _previousSink;
};

TEST_F(UIBoosterInfoViewTest, AnOfferShowsTheBoosterAndLeavingWithoutAPressDisarmsIt) {
    Build();
    TakeLog log;
    BoosterTrigger& pickup = AddPickup(BoosterType::POWER);
    Step();
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(icon->sprite, &powerIcon);
    EXPECT_EQ(info->sprite, &powerInfo);
    EXPECT_TRUE(panel->IsOffering());
    UITimerView* timer = panel->TimerFor(BoosterType::POWER);
    ASSERT_NE(timer, nullptr);
    // The timer is created with the offer but stays inactive until the press.
    EXPECT_FALSE(timer->Object().ActiveSelf()) << "shown only once taken";
    EXPECT_EQ(panel->TimerFor(BoosterType::SIZE), nullptr);

    Place(pickup, kAway);
    Step();
    EXPECT_TRUE(PanelHiding());
    EXPECT_FALSE(panel->IsOffering());
    ASSERT_TRUE(view->ActiveSelf()) << "the button is still on screen while the panel hides";
    // The view stays active for the half-second hide, so a press can still arrive. It must take
    // nothing, because the offer ended when the pickup left.
    getIt->Click();
    EXPECT_TRUE(log.takes.empty());
    EXPECT_TRUE(pickup.IsLive());

    Step(60); // the panel has gone
    Place(pickup, field->options.vehicleStart);
    Step();
    EXPECT_TRUE(panel->IsOffering());
    EXPECT_EQ(panel->TimerFor(BoosterType::POWER), timer) << "one timer per type";
    EXPECT_EQ(timersObject->Children().size(), 1u);
}

// Follows two takes through their whole life: a double press, the delayed lift, a second booster
// beside the first, and each one's own end.
TEST_F(UIBoosterInfoViewTest, APressTakesThePickupsBoosterOnceAndLiftsItsProperty) {
    Build();
    TakeLog log;
    BoosterTrigger& powerPickup = AddPickup(BoosterType::POWER);
    Step();
    getIt->Click();
    getIt->Click(); // a second press takes nothing more
    ASSERT_EQ(log.takes.size(), 1u);
    UITimerView* powerTimer = panel->TimerFor(BoosterType::POWER);
    EXPECT_EQ(log.takes[0].type, BoosterType::POWER);
    EXPECT_EQ(log.takes[0].duration, kPowerSeconds);
    EXPECT_EQ(log.takes[0].timer, powerTimer);
    EXPECT_TRUE(PanelHiding());
    EXPECT_FALSE(panel->IsOffering());
    EXPECT_FALSE(powerPickup.IsLive());
    EXPECT_TRUE(powerPickup._animator->IsTriggerSet("Hide"));
    EXPECT_TRUE(powerTimer->Object().ActiveSelf());
    EXPECT_EQ(powerTimer->_boosterIcon->sprite, &powerIcon);
    EXPECT_EQ(field->move->PlayerPower(), 2.0f) << "lifted at the end of the frame";

    Step();
    // The boost goes to the top of the table, not one level up: from 2 the power becomes 6 with
    // blade index 2, while the next level would give 3 with index 1.
    EXPECT_EQ(field->move->PlayerPower(), 6.0f);
    EXPECT_EQ(field->blades->CurrentBladeIndex(), 2);
    EXPECT_EQ(Label(*powerTimer), "00:03");
    Step(10);
    EXPECT_FALSE(panel->IsOffering()) << "a spent pickup offers nothing";

    // Sixty frames outlast the half-second hide, so the next offer starts with a panel that is
    // gone.
    Step(60);
    AddPickup(BoosterType::SIZE);
    Step();
    getIt->Click();
    Step();
    ASSERT_EQ(log.takes.size(), 2u);
    EXPECT_EQ(log.takes[1].duration, kSizeSeconds);
    UITimerView* sizeTimer = panel->TimerFor(BoosterType::SIZE);
    EXPECT_NE(sizeTimer, powerTimer);
    EXPECT_EQ(sizeTimer->_boosterIcon->sprite, &sizeIcon);
    EXPECT_EQ(field->drawing->PenRadius(), 7);
    EXPECT_EQ(field->move->PlayerPower(), 6.0f) << "the two boosters run side by side";

    // Power was taken about 72 frames before size. With 180 and 120 frames to run, power ends near
    // frame 180 and size near 192, so the pen radius can still be checked at 7 in between.
    ASSERT_TRUE(RunOut(*power));
    EXPECT_EQ(field->move->PlayerPower(), 2.0f);
    EXPECT_EQ(field->blades->CurrentBladeIndex(), 0);
    EXPECT_EQ(field->drawing->PenRadius(), 7) << "each boost keeps its own time";
    ASSERT_TRUE(RunOut(*size));
    EXPECT_EQ(field->drawing->PenRadius(), 4);
}

// Takes a second power pickup just after the first boost has ended, while the shared timer is
// still asked to hide.
TEST_F(UIBoosterInfoViewTest, ALaterPickupReusesTheTimerAndShowsItEvenWhileItHides) {
    Build();
    BoosterTrigger& first = AddPickup(BoosterType::POWER);
    Step();
    getIt->Click();
    UITimerView* timer = panel->TimerFor(BoosterType::POWER);
    Step(60);
    ASSERT_TRUE(RunOut(*power));
    // RunOut stops at the frame in which the boost ends, so the hide has been requested but has
    // not finished. The rest of the test depends on this moment.
    ASSERT_TRUE(timer->Get<Animator>()->IsTriggerSet("Hide"));

    Place(first, kAway); // its hide animation may still be playing
    AddPickup(BoosterType::POWER);
    Step();
    getIt->Click();
    EXPECT_EQ(panel->TimerFor(BoosterType::POWER), timer);
    EXPECT_EQ(timersObject->Children().size(), 1u);
    // A hide left over from the first boost would have switched the timer off after about 30
    // frames, so 70 are enough to expose it.
    Step(70); // longer than the hide animation
    EXPECT_TRUE(timer->Object().ActiveSelf()) << "the countdown stays on screen";
    // About 70 of 180 frames have passed, which leaves some 1.83 seconds. The label reads 2, so
    // the time left is not cut down to whole seconds.
    EXPECT_EQ(Label(*timer), "00:02");
    EXPECT_TRUE(power->IsRunning());
}

TEST_F(UIBoosterInfoViewTest, OverlappingOffersArmOneTakeOnly) {
    Build();
    TakeLog log;
    BoosterTrigger& a = AddPickup(BoosterType::POWER);
    BoosterTrigger& b = AddPickup(BoosterType::SIZE);
    Step();
    // With one listener per overlapping offer, a single press would take both boosters.
    EXPECT_EQ(getIt->ListenerCount(), 1u);
    EXPECT_EQ(icon->sprite, &sizeIcon) << "the latest offer shows";
    getIt->Click();
    Step();
    ASSERT_EQ(log.takes.size(), 1u);
    EXPECT_EQ(log.takes[0].type, BoosterType::SIZE);
    // The first pickup's offer was replaced, not taken, so that pickup stays live.
    EXPECT_TRUE(a.IsLive());
    EXPECT_FALSE(b.IsLive());
    EXPECT_FALSE(power->IsRunning());
    EXPECT_TRUE(size->IsRunning());
}

TEST_F(UIBoosterInfoViewTest, AnUpgradeDuringAPowerBoostAppliesTheSavedLevelAndTheCountdownRunsOn) {
    Build();
    AddPickup(BoosterType::POWER);
    Step();
    getIt->Click();
    Step(30);
    ASSERT_EQ(field->move->PlayerPower(), 6.0f);
    const std::string before = Label(*panel->TimerFor(BoosterType::POWER));

    // The event carries no level, so the new one must be saved before the event is raised. Level 1
    // means power 3 and blade index 1, in place of the boost's 6.
    ProgressStore::SaveKnifePowerLvl(1);
    KnifePowerUpgradableItem::OnKnifePowerChanged.Raise();
    EXPECT_EQ(field->move->PlayerPower(), 3.0f) << "the saved level, at once";
    EXPECT_EQ(field->blades->CurrentBladeIndex(), 1);
    // A full second changes a label made of whole seconds. With the 30 frames before, about 90 of
    // 180 have run, so the boost must still be going.
    Step(60);
    EXPECT_TRUE(power->IsRunning());
    EXPECT_NE(Label(*panel->TimerFor(BoosterType::POWER)), before);

    ProgressStore::SaveKnifePowerLvl(0); // unannounced: only the boost's end reads the store now
    ASSERT_TRUE(RunOut(*power));
    EXPECT_EQ(field->move->PlayerPower(), 2.0f) << "the boost's end still restores the saved level";
}

TEST_F(UIBoosterInfoViewTest, AnOfferOfATypeTheTableLacksIsNotShownAndWarnsOnce) {
    // Must come before Build, which wakes the panel with this table.
    table._boostersData.pop_back(); // no SIZE
    Build();
    BoosterTrigger& pickup = AddPickup(BoosterType::SIZE);
    Step();
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_FALSE(panel->IsOffering());
    EXPECT_EQ(panel->TimerFor(BoosterType::SIZE), nullptr);
    EXPECT_EQ(panelWarnings, 1);

    // Leaving and coming back makes a second offer of the same missing type, which must be refused
    // again without a second warning.
    Place(pickup, kAway);
    Step();
    Place(pickup, field->options.vehicleStart);
    Step();
    EXPECT_FALSE(panel->IsOffering());
    EXPECT_EQ(panelWarnings, 1);
}

} // namespace
