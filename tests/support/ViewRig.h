#pragma once
// A panel component `View` on a holder object that stays active, with the panel's `view` object below it,
// optionally hiding through the game's hide animation ("Shown", then "Hiding" for half a second), shown or
// hidden to begin with; woken.

#include "game/PanelWidgets.h"
#include "platform/Animator.h"
#include "platform/Runtime.h"

template <class View> struct ViewRig {
    static constexpr float kHideSeconds = 0.5f;

    Scene scene;
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject& view = scene.CreateObject("View", &holder);
    View& panel = holder.Add<View>();
    Animator* animator = nullptr;

    explicit ViewRig(bool animated, bool shown = true) {
        panel._view = &view;
        if (animated) animator = &PanelWidgets::AddHideAnimation(view, kHideSeconds);
        view.SetActive(shown);
        scene.Wake();
    }
};
