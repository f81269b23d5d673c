#pragma once
// The upgrade panel: a dimmed screen with a window of four rows, one per upgrade (stage icon, title, stage
// slider, and at the right either the coin price button, the crystal price button or the "MAX" marker), a
// title and a close button tagged "Close" for the keyboard's Escape.
//
// The panel component (UIUpgradeView) sits on an object that stays active; its view is made inactive, so the
// items under it are created and enabled the first time the station opens the panel. The view hides through
// its animator: "Hide" leads to a short "Hiding" state whose AutoDisabler switches the view off.

#include <array>

class Button;
class FieldContentPack;
class Scene;
class SceneObject;
class UIUpgradeView;
class UpgradableItem;

class UpgradePanelPrefab {
public:
    static constexpr float kHideSeconds = 0.15f;

    struct Parts {
        SceneObject* panel = nullptr; // stays active
        SceneObject* view = nullptr;  // shown and hidden
        UIUpgradeView* upgradeView = nullptr;
        // Speed, cutter power, cutter size, trailer capacity: the rows from top to bottom.
        std::array<UpgradableItem*, 4> items{};
        Button* close = nullptr;
    };

    // `canvas` is the object whose widget fills the screen.
    static Parts Build(Scene& scene, const FieldContentPack& content, SceneObject& canvas);
};
