#pragma once
// The few layout helpers the panels and the HUD share, so a panel's builder reads like its picture:
// a label or a picture on a new child object, placed on the reference canvas (see Widget::Place).

#include "platform/Math.h"
#include "platform/Text.h"
#include "ui/UIBaseView.h"

class Animator;
class Button;
class Image;
class Scene;
class SceneObject;
class Sprite;
class Widget;

namespace PanelWidgets {

// The tag of a panel's close control, which the keyboard's Escape presses.
inline constexpr const char* kCloseTag = UIBaseView::CLOSE_TAG;

// Places `widget` (see Widget::Place) and returns it, for chaining a field or two.
template <class W> W& Place(W& widget, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    widget.Place(anchor, position, size, pivot);
    return widget;
}

// A white label on a new child `name` of `parent`.
Text& AddText(Scene& scene, SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
              float fontSize, Text::Alignment alignment, Vector2 pivot = {0.5f, 0.5f});
// A picture (or, without a sprite, a plain white rectangle) on a new child `name` of `parent`.
Image& AddImage(Scene& scene, SceneObject& parent, const char* name, const Sprite* sprite, Vector2 anchor,
                Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});

// The frame every panel shares: an object `name` under `canvas` that stays active, its view below it (a dimmed
// screen, hidden to begin with) and in the view a window of `windowSize` reference pixels at the centre with
// `heading` at its top.
struct Frame {
    SceneObject* panel = nullptr;
    SceneObject* view = nullptr;
    SceneObject* window = nullptr;
};
Frame BuildFrame(Scene& scene, SceneObject& canvas, const char* name, Vector2 windowSize, const char* heading);
// The window's close button at its top right, tagged kCloseTag.
Button& AddCloseButton(Scene& scene, SceneObject& window);

// A view's show and hide: "Shown" is the default state, the "Hide" trigger leads to "Hiding", which lasts
// `hideSeconds` and carries the AutoDisabler that switches the view off as it is left.
inline constexpr const char* kShownState = "Shown";
inline constexpr const char* kHidingState = "Hiding";
Animator& AddHideAnimation(SceneObject& view, float hideSeconds);

} // namespace PanelWidgets
