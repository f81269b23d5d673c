#pragma once
// The whole loop that --autoplay plays, as a small state machine on top of the stripe mower:
//
//   Ride     hands off while the base carries the vehicle to a level, until the bridge gives the wheel back
//   ToField  over the bridge and through the gate, then on with the stripes where it left them
//   Mow      stripes over the field until the trailer is full
//   ToSell   back through the gate to the factory's trigger, where the factory takes the wheel
//   Sell     hands off until the sale gives the wheel back
//   ToShop   across the base to the upgrade station, which parks the vehicle and opens the panel
//   Shop     presses the buy button of the cheapest upgrade it can afford, one press every few frames, until
//            none is left, then the panel's close button
//   ToMap    once the level's first star is earned and the next level is open: onto the map zone, which
//            opens the level selector
//   Choose   presses the next level's sail button; the journey follows (Ride)
//
// Whatever the phase, a booster offered while the vehicle passes a pickup is taken with the offer's button.
//
// It acts only as a player would: the joystick axes and Button::Click() on visible, interactable buttons, and
// it reads the scene only through the game's public state. Deterministic for a given scene and frame count.
// Feed it before each frame's updates (after the physics step).

#include "app/AutoplayDriver.h"
#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Button;
class FieldContentPack;
class LevelsManager;
class PlayerMove;
class SceneBuilder;
class SceneObject;
class Transform;
class UILevelSelectorView;
class UIUpgradeView;
class UpgradableItem;

class AutoplayPlan {
public:
    enum class Phase { Ride, ToField, Mow, ToSell, Sell, ToShop, Shop, ToMap, Choose };

    AutoplayPlan(const SceneBuilder& builder, const FieldContentPack& content);

    void Step();

    Phase CurrentPhase() const { return _phase; }
    int Purchases() const { return _purchases; } // buy buttons pressed
    int Journeys() const { return _journeys; }   // sail buttons pressed
    int BoostersTaken() const { return _boostersTaken; }
    // Boosters taken on each level, by roster index.
    const std::vector<int>& BoostersTakenByLevel() const { return _boostersByLevel; }
    // Simulated seconds during which a booster was lifting the cutter.
    double BoostedSeconds() const { return _boostedSeconds; }
    // The last level's first star is earned: nothing is left to play for.
    bool Finished() const;

    static const char* PhaseName(Phase phase);

private:
    void Enter(Phase phase);
    // Drives along `_route`; true once its last point is reached.
    bool FollowRoute();
    void StepShop();
    void StepChoose();
    void TakeOfferedBooster();
    // The visible, interactable buy button of the cheapest upgrade not at its maximum, coins before crystals;
    // null when nothing can be bought.
    Button* CheapestPurchase() const;
    // Whether the current level's first star is earned and the next level can be sailed to.
    bool NextLevelOpen() const;
    Vector2 OnBase(Vector2 local) const;  // a point of the base where the base stands now
    Vector2 OnLevel(Vector2 local) const; // a point of the current level where it stands now

    const SceneBuilder& _builder;
    const FieldContentPack& _content;
    std::optional<AutoplayDriver> _mower; // for the level it was made for
    size_t _mowerLevel = 0;
    const Transform& _vehicle;
    const PlayerMove& _move;
    const LevelsManager& _roster;
    const UIUpgradeView& _panel;
    const UILevelSelectorView& _selector;
    std::array<UpgradableItem*, 4> _items;
    Button& _close;
    std::vector<Vector2> _route;
    size_t _routeNext = 0;
    Phase _phase = Phase::Ride;
    int _framesInPhase = 0;
    int _purchases = 0;
    int _journeys = 0;
    int _boostersTaken = 0;
    std::vector<int> _boostersByLevel;
    double _boostedSeconds = 0.0;
};
