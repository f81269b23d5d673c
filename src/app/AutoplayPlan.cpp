/*
 * Runs a state machine that advances by watching the game: each Step first handles a booster
 * offer, then acts for the current phase and moves on when input is enabled or taken away, a panel
 * opens or closes, or a route ends. Enter is the one place where the phase changes, and it lays
 * out the new phase's route. Driving goes through the AutoplayDriver made in Ride, by its own Step
 * while mowing and by SteerTowards along routes. That driver must therefore exist before ToField,
 * which is why Ride is the starting phase.
 */
#include "app/AutoplayPlan.h"

#include "game/FieldContentPack.h"
#include "boosters/KnifePowerBooster.h"
#include "boosters/KnifeSizeBooster.h"
#include "boosters/UIBoosterInfoView.h"
#include "game/SceneBuilder.h"
#include "levels/LevelsManager.h"
#include "mower/PlayerMove.h"
#include "platform/Joystick.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Widgets.h"
#include "trailer/PlayerTrailer.h"
#include "ui/UILevelSelectorView.h"
#include "upgrades/UIUpgradableButtonView.h"
#include "upgrades/UIUpgradeView.h"
#include "upgrades/UpgradableItem.h"

#include <climits>
#include <cmath>
#include <map>
#include <string>

namespace {

constexpr float kArriveRadius = 0.6f; // world units: a route point this close is reached
// Counted from entry into the phase, so presses fall on its frames 20, 40, 60 and so on, and the
// panel has been up for a while before the first.
constexpr int kPressInterval = 20;    // frames between two presses in a panel, as a hand would take
constexpr float kGateDepth = 2.4f;    // world units the gate's inner route point stands inside the field

Vector2 Ground(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.z};
}

} // namespace

// Takes references into the built scene, so the builder must have finished building, and the
// scene, builder and content must outlive the plan. The booster counts hold one slot per content
// level and are indexed by roster index.
AutoplayPlan::AutoplayPlan(const SceneBuilder& builder, const FieldContentPack& content)
    : _builder(builder), _content(content), _vehicle(builder.Vehicle().vehicle->GetTransform()),
      _move(*builder.Vehicle().move), _roster(*builder.Roster()), _panel(*builder.UpgradePanel().upgradeView),
      _selector(*builder.LevelSelector().selectorView), _items(builder.UpgradePanel().items),
      _close(*builder.UpgradePanel().close), _boostersByLevel(content.levels.size(), 0) {}

const char* AutoplayPlan::PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Ride: return "ride";
    case Phase::ToField: return "to_field";
    case Phase::Mow: return "mow";
    case Phase::ToSell: return "to_sell";
    case Phase::Sell: return "sell";
    case Phase::ToShop: return "to_shop";
    case Phase::Shop: return "shop";
    case Phase::ToMap: return "to_map";
    case Phase::Choose: return "choose";
    }
    return "?";
}

// Only x is shifted; the local y passes through as world z. The result is a snapshot, so a point
// computed before the base moves does not follow it.
Vector2 AutoplayPlan::OnBase(Vector2 local) const {
    return local + Vector2{_builder.Base().base->GetTransform().Position().x, 0.0f};
}

Vector2 AutoplayPlan::OnLevel(Vector2 local) const {
    const SceneObject* level = _builder.Levels()[static_cast<size_t>(_roster.CurrentLevelIndex())].level;
    return local + Vector2{level->GetTransform().Position().x, 0.0f};
}

// Entering the phase already running is allowed and restarts its route and frame count; ToSell
// relies on this for another try. Routes are fixed in world space from where the base and level
// stand at this moment.
void AutoplayPlan::Enter(Phase phase) {
    Log::Debug("Autoplay", std::string("frame ") + std::to_string(Time::FrameCount()) + ": " + PhaseName(phase));
    _phase = phase;
    _framesInPhase = 0;
    _routeNext = 0;
    _route.clear();
    const BaseContent& base = _content.base;
    // The end of the bridge with the greater z: a centre at 10 and a length of 8 give 14.
    const Vector2 bridgeEnd{base.bridge.area.center.x, base.bridge.area.center.y + base.bridge.area.size.y * 0.5f};
    const Vector2 gateInside = OnLevel({0.0f, FieldContent::kShoreZ + kGateDepth});
    const Vector2 onDeck = OnBase({bridgeEnd.x, base.deck.area.center.y + base.deck.area.size.y * 0.5f - 1.2f});
    // Points are in driving order. Phases without a route keep an empty one, which FollowRoute
    // would report as finished at once.
    switch (phase) {
    case Phase::ToField: _route = {onDeck, OnBase(bridgeEnd), gateInside}; break;
    case Phase::ToSell: _route = {gateInside, OnBase(bridgeEnd), onDeck, OnBase(base.factory.trigger.center)}; break;
    case Phase::ToShop: _route = {OnBase(base.station.trigger.center)}; break;
    case Phase::ToMap: _route = {onDeck, OnBase(base.mapZone.center)}; break;
    default: break;
    }
}

// Call once per frame. Points already within reach are passed in the same call, so no frame is
// spent without steering between two close points; at the end the stick is released.
bool AutoplayPlan::FollowRoute() {
    const Vector2 position = Ground(_vehicle);
    while (_routeNext < _route.size()) {
        const Vector2 toward = _route[_routeNext] - position;
        const float distance = std::sqrt(toward.x * toward.x + toward.y * toward.y);
        if (distance > kArriveRadius) {
            // Going through the driver adds its fence push to the route as well.
            if (_mower) _mower->SteerTowards(_route[_routeNext]);
            return false;
        }
        ++_routeNext;
    }
    Joystick::SetAxes(0, 0);
    return true;
}

// On the last level there is no entry for current + 1, so the answer is false and the plan keeps
// mowing.
bool AutoplayPlan::NextLevelOpen() const {
    const int current = _roster.CurrentLevelIndex();
    const std::map<int, LevelInfo>& levels = _roster.LevelsInfo();
    const auto next = levels.find(current + 1);
    const auto here = levels.find(current);
    return here != levels.end() && here->second.starsCount > 0 && next != levels.end() && next->second.isUnlocked;
}

bool AutoplayPlan::Finished() const {
    const std::map<int, LevelInfo>& levels = _roster.LevelsInfo();
    // The map is ordered by key, so rbegin is the level with the highest index.
    return !levels.empty() && levels.rbegin()->second.starsCount > 0;
}

void AutoplayPlan::TakeOfferedBooster() {
    const BoosterPanelPrefab::Parts& offer = _builder.BoosterPanel();
    // The checks run left to right, so the button is clicked only while an offer is up and its
    // button visible, and the count grows only when Click returns true.
    if (offer.offer->IsOffering() && offer.take->IsVisible() && offer.take->Click()) {
        ++_boostersTaken;
        ++_boostersByLevel[static_cast<size_t>(_roster.CurrentLevelIndex())];
        Log::Debug("Autoplay", "frame " + std::to_string(Time::FrameCount()) + ": took a booster");
    }
    const BoosterPanelPrefab::Boosters& boosters = _builder.Boosters();
    // One frame's time is added even when both boosters run: 0.02 s with both active adds 0.02,
    // not 0.04.
    if (boosters.power->IsRunning() || boosters.size->IsRunning()) _boostedSeconds += Time::DeltaTime();
}

void AutoplayPlan::Step() {
    // Enter sets this to 0, so a phase sees 1 on its first frame. A phase entered during this call
    // first acts in the next one.
    ++_framesInPhase;
    TakeOfferedBooster();
    switch (_phase) {
    case Phase::Ride:
        Joystick::SetAxes(0, 0);
        if (_move.IsInputEnabled()) {
            const size_t level = static_cast<size_t>(_roster.CurrentLevelIndex());
            // The driver is kept while the level stays the same, which preserves its place in the
            // stripes. Its lane spacing also stays as it was when the driver was made.
            if (!_mower || _mowerLevel != level) {
                _mower.emplace(AutoplayDriver::ForLevel(_builder, _content, level));
                _mowerLevel = level;
            }
            Enter(Phase::ToField);
        }
        break;
    case Phase::ToField:
        if (FollowRoute()) {
            // The trip took the vehicle away from its waypoint, so the old best distance no longer
            // applies.
            _mower->Resume();
            Enter(Phase::Mow);
        }
        break;
    case Phase::Mow:
        _mower->Step();
        if (_mower->Done()) Enter(Phase::ToSell);
        break;
    case Phase::ToSell:
        // The factory takes the wheel at its trigger; the route's end lies inside it.
        if (!_move.IsInputEnabled()) {
            Joystick::SetAxes(0, 0);
            Enter(Phase::Sell);
        } else if (FollowRoute()) {
            Enter(Phase::ToSell); // reached the trigger's centre without being taken: try the way in again
        }
        break;
    case Phase::Sell:
        Joystick::SetAxes(0, 0);
        if (_move.IsInputEnabled()) Enter(Phase::ToShop);
        break;
    case Phase::ToShop:
        if (_panel.IsOpen()) {
            Joystick::SetAxes(0, 0);
            Enter(Phase::Shop);
        } else if (FollowRoute()) {
            Enter(Phase::ToField); // the station did not open: mow on
        }
        break;
    case Phase::Shop: StepShop(); break;
    case Phase::ToMap:
        if (_selector.IsOpen()) {
            Joystick::SetAxes(0, 0);
            Enter(Phase::Choose);
        } else if (FollowRoute()) {
            Enter(Phase::ToField);
        }
        break;
    case Phase::Choose: StepChoose(); break;
    }
}

// Leaves the phase only when the panel is closed and input is back; until both hold it waits with
// the stick released.
void AutoplayPlan::StepShop() {
    Joystick::SetAxes(0, 0);
    if (!_panel.IsOpen()) {
        if (_move.IsInputEnabled()) Enter(NextLevelOpen() ? Phase::ToMap : Phase::ToField);
        return;
    }
    if (_framesInPhase % kPressInterval != 0) return;
    // The choice is made afresh for each press, so prices and buttons changed by the last purchase
    // are taken into account.
    if (Button* buy = CheapestPurchase()) {
        if (buy->Click()) ++_purchases;
        return;
    }
    _close.Click();
}

void AutoplayPlan::StepChoose() {
    Joystick::SetAxes(0, 0);
    if (!_selector.IsOpen()) {
        // A closed selector with input still enabled means no journey is under way, so mowing goes
        // on; without input the base is carrying the vehicle.
        Enter(_move.IsInputEnabled() ? Phase::ToField : Phase::Ride);
        return;
    }
    if (_framesInPhase % kPressInterval != 0) return;
    const size_t next = static_cast<size_t>(_roster.CurrentLevelIndex()) + 1;
    const std::vector<Button*>& sails = _builder.LevelSelector().sailButtons;
    if (next < sails.size() && sails[next]->IsVisible() && sails[next]->Click()) {
        ++_journeys;
        return;
    }
    // With no next level, or a sail button that cannot be pressed, closing the selector keeps the
    // plan from waiting here forever.
    _builder.LevelSelector().close->Click();
}
// Coins are searched first, and crystals only when no coin purchase is usable: an upgrade at 300
// coins wins over one at 5 crystals. On equal prices the earlier item wins, because the comparison
// is strict.
Button* AutoplayPlan::CheapestPurchase() const {
    auto usable = [](const UIUpgradableButtonView* view) {
        if (!view) return false;
        const Button& button = view->GetButton();
        return button.IsVisible() && button.interactable;
    };
    Button* best = nullptr;
    int bestPrice = INT_MAX;
    for (bool crystals : {false, true}) {
        for (UpgradableItem* item : _items) {
            if (item->IsAtMaximum()) continue;
            const UIUpgradableButtonView* view = crystals ? item->_buyButtonCrystals : item->_buyButtonCoins;
            if (!usable(view)) continue;
            const int price = crystals ? item->Prices().crystalsCount : item->Prices().coinsCount;
            if (price < bestPrice) {
                bestPrice = price;
                best = &view->GetButton();
            }
        }
        // The crystal pass is reached only with nothing found, so bestPrice is still INT_MAX there
        // and coin and crystal prices are never compared.
        if (best) return best;
    }
    return nullptr;
}
