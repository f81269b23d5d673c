#pragma once
// The booster offer and the countdowns. The offer panel rises at the bottom of the screen while the vehicle
// stands in a pickup: the booster's icon, its description picture and a "Take" button (UIBoosterInfoView with
// its view UIBoosterView); it has no close control, so it never takes the keyboard from the steering. The
// timers stand at the left under the balances, one per booster type as it is first offered (UITimersView
// spawning copies of a timer prefab: a pill with the booster's icon and its minutes and seconds left, which
// hides through its animation when the boost ends). The boosters themselves (KnifePowerBooster,
// KnifeSizeBooster) sit on an object of their own, wired to the vehicle.

class Button;
class FieldContentPack;
class KnifePowerBooster;
class KnifeSizeBooster;
class PlayerDrawing;
class PlayerMove;
class Scene;
class SceneObject;
class UIBoosterInfoView;
class UITimersView;

class BoosterPanelPrefab {
public:
    static constexpr float kTimerPitch = 96.0f; // reference pixels between two timers

    struct Parts {
        UIBoosterInfoView* offer = nullptr;
        SceneObject* view = nullptr;
        Button* take = nullptr;
        UITimersView* timers = nullptr;
    };
    struct Boosters {
        KnifePowerBooster* power = nullptr;
        KnifeSizeBooster* size = nullptr;
    };

    // The offer panel on `canvas` and the timers on `hud`.
    static Parts Build(Scene& scene, FieldContentPack& content, SceneObject& canvas, SceneObject& hud);
    static Boosters BuildBoosters(Scene& scene, PlayerMove& move, PlayerDrawing& drawing);
};
