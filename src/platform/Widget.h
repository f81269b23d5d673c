#pragma once
// The base of every interface widget: a component that occupies a rectangle of the screen and is visible
// while its object is active (and the widget enabled). The renderer walks the scene's widgets and draws
// each at ScreenRect; game code only sets what they show.
//
// Placement follows a 1080 x 1920 reference canvas (portrait). A widget's rectangle is set inside its
// parent widget's rectangle (the nearest ancestor object carrying a Widget), or inside the canvas when it
// has none: the anchors are fractions of that rectangle, (0, 0) its top-left and (1, 1) its bottom-right
// corner; the offsets are reference pixels added to the two anchored corners. On a canvas of another size
// the offsets scale by min(long side / 1920, short side / 1080), so a layout keeps its proportions and fits
// (a landscape window is measured against the same canvas turned on its side).
//
//   widget.Place({0.5f, 0.0f}, {0.0f, 120.0f}, {600.0f, 96.0f}); // 600 x 96, centred 120 px below the top
//   widget.Stretch();                                              // fills the parent

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Rect.h"

class Widget : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;  // pixels
    static constexpr float kReferenceHeight = 1920.0f; // pixels

    // Authored placement; the default fills the parent.
    Vector2 anchorMin{0.0f, 0.0f}; // fractions of the parent rectangle
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 offsetMin{0.0f, 0.0f}; // reference pixels from the anchored top-left corner
    Vector2 offsetMax{0.0f, 0.0f}; // reference pixels from the anchored bottom-right corner

    // A fixed size: the point `pivot` of the widget (fractions of its own size) sits `position` reference
    // pixels from the point `anchor` of the parent.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
    // Fills the parent, less `inset` reference pixels on every side.
    void Stretch(float inset = 0.0f);

    // The widget's rectangle in pixels of a canvas `canvasWidth` x `canvasHeight` pixels large.
    Rect ScreenRect(float canvasWidth, float canvasHeight) const;
    // Shown: the widget is enabled and its object active in the hierarchy.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // Reference pixels to pixels on a canvas of that size.
    static float CanvasScale(float canvasWidth, float canvasHeight);
};
