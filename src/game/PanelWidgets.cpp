#include "game/PanelWidgets.h"

#include "platform/Image.h"
#include "platform/Runtime.h"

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

} // namespace PanelWidgets
