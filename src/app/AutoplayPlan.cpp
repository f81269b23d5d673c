#include "app/AutoplayPlan.h"

#include "game/FieldContentPack.h"
#include "game/SceneBuilder.h"
#include "mower/PlayerMove.h"
#include "platform/Joystick.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Widgets.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/UIUpgradableButtonView.h"
#include "upgrades/UIUpgradeView.h"
#include "upgrades/UpgradableItem.h"

#include <climits>
#include <cmath>
#include <string>

namespace {

constexpr float kArriveRadius = 0.6f; // world units: a route point this close is reached
constexpr int kPressInterval = 20;    // frames between two presses in the panel, as a hand would take
constexpr float kGateDepth = 2.4f;    // world units the gate's route points stand off the fence line

Vector2 Ground(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.z};
}

// The gap in the fence line nearest the base: where the base's bridge meets the field.
Vector2 GateOf(const FieldContentPack& content) {
    return content.base.bridge.area.center;
}

} // namespace

AutoplayPlan::AutoplayPlan(const SceneBuilder& builder, const FieldContentPack& content)
    : _mower(AutoplayDriver::ForField(builder, content)), _vehicle(builder.Vehicle().vehicle->GetTransform()),
      _move(*builder.Vehicle().move), _panel(*builder.UpgradePanel().upgradeView),
      _items(builder.UpgradePanel().items), _close(*builder.UpgradePanel().close) {
    const Vector2 gate = GateOf(content);
    const float fieldEdge = -content.field.Depth() * 0.5f;
    _gateInside = {gate.x, fieldEdge + kGateDepth};
    _gateOutside = {gate.x, gate.y - content.base.bridge.area.size.y * 0.5f - 0.5f};
    _factory = content.base.factory.trigger.center;
    _station = content.base.station.trigger.center;
}

const char* AutoplayPlan::PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Mow:
        return "mow";
    case Phase::ToSell:
        return "to_sell";
    case Phase::Sell:
        return "sell";
    case Phase::ToShop:
        return "to_shop";
    case Phase::Shop:
        return "shop";
    case Phase::ToField:
        return "to_field";
    }
    return "?";
}

void AutoplayPlan::Enter(Phase phase) {
    Log::Debug("Autoplay", std::string("frame ") + std::to_string(Time::FrameCount()) + ": " + PhaseName(phase));
    _phase = phase;
    _framesInPhase = 0;
    _routeNext = 0;
    _route.clear();
    switch (phase) {
    case Phase::ToSell:
        _route = {_gateInside, _gateOutside, _factory};
        break;
    case Phase::ToShop:
        _route = {_station};
        break;
    case Phase::ToField:
        _route = {_gateOutside, _gateInside};
        break;
    default:
        break;
    }
}

bool AutoplayPlan::FollowRoute() {
    const Vector2 position = Ground(_vehicle);
    while (_routeNext < _route.size()) {
        const Vector2 toward = _route[_routeNext] - position;
        const float distance = std::sqrt(toward.x * toward.x + toward.y * toward.y);
        if (distance > kArriveRadius) {
            _mower.SteerTowards(_route[_routeNext]);
            return false;
        }
        ++_routeNext;
    }
    Joystick::SetAxes(0, 0);
    return true;
}

void AutoplayPlan::Step() {
    ++_framesInPhase;
    switch (_phase) {
    case Phase::Mow:
        _mower.Step();
        if (_mower.Done()) Enter(Phase::ToSell);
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
    case Phase::Shop:
        StepShop();
        break;
    case Phase::ToField:
        if (FollowRoute()) {
            _mower.Resume();
            Enter(Phase::Mow);
        }
        break;
    }
}

void AutoplayPlan::StepShop() {
    Joystick::SetAxes(0, 0);
    if (!_panel.IsOpen()) {
        if (_move.IsInputEnabled()) Enter(Phase::ToField);
        return;
    }
    if (_framesInPhase % kPressInterval != 0) return;
    if (Button* buy = CheapestPurchase()) {
        if (buy->Click()) ++_purchases;
        return;
    }
    _close.Click();
}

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
        if (best) return best;
    }
    return nullptr;
}
