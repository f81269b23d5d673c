#pragma once
// A panel that is shown and hidden. Its root object `_view` is switched on to show it; hiding either plays
// the view's own hide animation (the "Hide" trigger, whose sequence ends in a state carrying an AutoDisabler
// that switches the view off) or, for a view without an animator, switches it off at once.
//
// This component must sit on an object that stays active while `_view` is hidden: the events a derived view
// subscribes to when enabled are what bring the view back.

#include "platform/Component.h"

class Animator;
class SceneObject;

class UIBaseView : public Component {
public:
    static constexpr const char* HIDE_TRIGGER = "Hide";
    // The tag of the button that closes a panel: the keyboard's Escape presses it.
    static constexpr const char* CLOSE_TAG = "Close";

    // Finds the animator on `_view`, if it has one. Derived views that override it call this first.
    void OnCreate() override;
    // Each derived view subscribes to and unsubscribes from the events that show and hide it.
    void OnEnable() override = 0;
    void OnDisable() override = 0;

    // Activates `_view`; any showing animation is the animator's own business when the view wakes.
    virtual void EnableView();
    // With an animator, sets its "Hide" trigger and leaves `_view` active for the animation to switch off;
    // without one (or once it has been destroyed), deactivates `_view` at once.
    virtual void DisableView();

    // Authored.
    SceneObject* _view = nullptr;

private:
    Animator* LiveAnimator() const;

    Animator* _animator = nullptr; // the one on `_view` at creation, or null
};
