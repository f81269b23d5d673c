#include "platform/Widget.h"

#include "platform/SceneObject.h"

#include <algorithm>

void Widget::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    anchorMin = anchor;
    anchorMax = anchor;
    offsetMin = {position.x - pivot.x * size.x, position.y - pivot.y * size.y};
    offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
}

void Widget::Stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
}

// The reference canvas turns with the screen: a landscape window is measured against 1920 x 1080, so the
// interface keeps its size on a desktop instead of shrinking to fit a portrait layout's height.
float Widget::CanvasScale(float canvasWidth, float canvasHeight) {
    float longSide = std::max(canvasWidth, canvasHeight), shortSide = std::min(canvasWidth, canvasHeight);
    return std::min(longSide / kReferenceHeight, shortSide / kReferenceWidth);
}

Rect Widget::ScreenRect(float canvasWidth, float canvasHeight) const {
    Rect parent{0.0f, 0.0f, canvasWidth, canvasHeight};
    SceneObject* above = Object().Parent();
    if (const Widget* container = above ? above->FindInParents<Widget>(true) : nullptr)
        parent = container->ScreenRect(canvasWidth, canvasHeight);
    float scale = CanvasScale(canvasWidth, canvasHeight);
    float left = parent.x + anchorMin.x * parent.width + offsetMin.x * scale;
    float top = parent.y + anchorMin.y * parent.height + offsetMin.y * scale;
    float right = parent.x + anchorMax.x * parent.width + offsetMax.x * scale;
    float bottom = parent.y + anchorMax.y * parent.height + offsetMax.y * scale;
    // A layout squeezed past zero collapses to an empty rectangle rather than turning inside out.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}
