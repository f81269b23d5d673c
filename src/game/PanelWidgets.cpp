/*
 * Creates the labels, pictures, window frames, close buttons and hide animations that the panel
 * builders put together. Each helper adds its component to a scene object, sets its layout and
 * look, and returns a reference for further changes. BuildFrame comes first for a panel, since its
 * window is the parent for the contents and its view is what AddHideAnimation takes.
 */
#include "game/PanelWidgets.h"

#include "platform/Animation.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "ui/AutoDisabler.h"

namespace PanelWidgets {

Text& AddText(Scene& scene, SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
              float fontSize, Text::Alignment alignment, Vector2 pivot) {
    Text& text = scene.CreateObject(name, &parent).Add<Text>();
    text.Place(anchor, position, size, pivot);
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = Color::White();
    return text;
}

Image& AddImage(Scene& scene, SceneObject& parent, const char* name, const Sprite* sprite, Vector2 anchor,
                Vector2 position, Vector2 size, Vector2 pivot) {
    Image& image = scene.CreateObject(name, &parent).Add<Image>();
    image.Place(anchor, position, size, pivot);
    image.sprite = sprite;
    return image;
}

Frame BuildFrame(Scene& scene, SceneObject& canvas, const char* name, Vector2 windowSize, const char* heading) {
    Frame frame;
    frame.panel = &scene.CreateObject(name, &canvas);
    frame.view = &scene.CreateObject("View", frame.panel);
    frame.view->Add<Widget>().Stretch();
    // The empty rectangle given here is replaced by the Stretch below. The backdrop is created
    // before the window so that it is drawn behind it.
    Image& backdrop = AddImage(scene, *frame.view, "Backdrop", nullptr, {0, 0}, {0, 0}, {0, 0});
    backdrop.Stretch();
    backdrop.color = {0.0f, 0.0f, 0.0f, 0.35f};
    backdrop.rounding = 0.0f;
    frame.window = &scene.CreateObject("Window", frame.view);
    Image& window = frame.window->Add<Image>();
    window.Place({0.5f, 0.5f}, {0.0f, 0.0f}, windowSize);
    window.color = {0.08f, 0.15f, 0.1f, 0.94f};
    window.rounding = 0.05f;
    AddText(scene, *frame.window, "Heading", {0.5f, 0.0f}, {0.0f, 75.0f}, {700.0f, 90.0f}, 64.0f,
            Text::Alignment::Center)
        .SetText(heading);
    // Only the view is switched off, so components on the panel keep running while the panel is
    // closed.
    frame.view->SetActive(false);
    return frame;
}

Button& AddCloseButton(Scene& scene, SceneObject& window) {
    SceneObject& object = scene.CreateObject("Close", &window);
    object.SetTag(kCloseTag);
    Button& close = object.Add<Button>();
    close.Place({1.0f, 0.0f}, {-75.0f, 75.0f}, {100.0f, 100.0f});
    AddText(scene, object, "Cross", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, 64.0f, Text::Alignment::Center)
        .SetText("X");
    return close;
}

Animator& AddHideAnimation(SceneObject& view, float hideSeconds) {
    Animator& animator = view.Add<Animator>();
    // This state has no length of its own and is left only by the trigger.
    const int shown = animator.AddState(kShownState, 0.0f);
    const int hiding = animator.AddState(kHidingState, hideSeconds);
    animator.AddTriggerTransition(shown, hiding, UIBaseView::HIDE_TRIGGER);
    // Returning to Shown is what makes the animator leave Hiding, and AutoDisabler acts on that
    // exit. Without this transition the view would never be switched off.
    animator.AddExitTransition(hiding, shown);
    animator.AddBehaviour<AutoDisabler>(hiding);
    return animator;
}

} // namespace PanelWidgets
