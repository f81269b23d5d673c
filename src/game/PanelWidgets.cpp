#include "game/PanelWidgets.h"

#include "platform/Animation.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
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

Animator& AddHideAnimation(SceneObject& view, float hideSeconds) {
    Animator& animator = view.Add<Animator>();
    const int shown = animator.AddState(kShownState, 0.0f);
    const int hiding = animator.AddState(kHidingState, hideSeconds);
    animator.AddTriggerTransition(shown, hiding, UIBaseView::HIDE_TRIGGER);
    animator.AddExitTransition(hiding, shown);
    animator.AddBehaviour<AutoDisabler>(hiding);
    return animator;
}

} // namespace PanelWidgets
