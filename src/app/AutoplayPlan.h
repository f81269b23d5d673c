#pragma once
// The whole loop that --autoplay plays, as a small state machine on top of the stripe mower:
//
//   Mow      stripes over the field until the trailer is full
//   ToSell   through the field's gate to the factory's trigger, where the factory takes the wheel
//   Sell     hands off until the sale gives the wheel back
//   ToShop   across the base to the upgrade station, which parks the vehicle and opens the panel
//   Shop     presses the buy button of the cheapest upgrade it can afford, one press every few frames, until
//            none is left, then the panel's close button
//   ToField  back through the gate, and on with the stripes where it left them
//
// It acts only as a player would: the joystick axes and Button::Click() on visible, interactable buttons, and
// it reads the scene only through the game's public state. Deterministic for a given scene and frame count.
// Feed it before each frame's updates (after the physics step), like the mower.

#include "app/AutoplayDriver.h"
#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <vector>

class Button;
class FieldContentPack;
class PlayerMove;
class SceneBuilder;
class Transform;
class UIUpgradeView;
class UpgradableItem;

class AutoplayPlan {
public:
    enum class Phase { Mow, ToSell, Sell, ToShop, Shop, ToField };

    AutoplayPlan(const SceneBuilder& builder, const FieldContentPack& content);

    void Step();

    Phase CurrentPhase() const { return _phase; }
    int Purchases() const { return _purchases; } // buy buttons pressed
    const AutoplayDriver& Mower() const { return _mower; }

    static const char* PhaseName(Phase phase);

private:
    void Enter(Phase phase);
    // Drives along `_route`; true once its last point is reached.
    bool FollowRoute();
    void StepShop();
    // The visible, interactable buy button of the cheapest upgrade not at its maximum, coins before crystals;
    // null when nothing can be bought.
    Button* CheapestPurchase() const;

    AutoplayDriver _mower;
    const Transform& _vehicle;
    const PlayerMove& _move;
    const UIUpgradeView& _panel;
    std::array<UpgradableItem*, 4> _items;
    Button& _close;
    Vector2 _gateInside, _gateOutside, _factory, _station; // world x, z
    std::vector<Vector2> _route;
    size_t _routeNext = 0;
    Phase _phase = Phase::Mow;
    int _framesInPhase = 0;
    int _purchases = 0;
};
