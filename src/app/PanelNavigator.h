#pragma once
// The keyboard's way into the open panel: arrow keys move a highlight between its buttons, Enter presses
// the highlighted one and Escape presses the panel's close control, every press through Button::Click as a
// pointer's is. It knows no particular panel:
//
//   the open panel   the last created UIBaseView whose `_view` is active in the hierarchy and holds a
//                    close control (on top of any other open one); views without one (the HUD's level
//                    progress, the booster offer) leave the keys to the steering;
//   its buttons      the visible, interactable Buttons on `_view` or below it, in creation order;
//   its close        the first of them whose object is tagged kCloseTag.
//
// Moving goes from the highlighted button's centre to the nearest button whose centre lies within 60
// degrees of the pressed direction, sideways offset counting double; with none there the highlight stays.
// The first move after a panel opens highlights its first button instead. The highlight is forgotten when
// the panel closes, another opens on top, or the button hides or stops being interactable.
//
// Update once a frame before handling the keys: the actions use what it found, and the pointers it holds
// are only good until the scene next reclaims memory. Nothing allocates once the lists have grown. Main
// thread only.

#include "platform/Widget.h"
#include "ui/UIBaseView.h"

#include <vector>

class Button;
class Scene;
class SceneObject;
class UIBaseView;

class PanelNavigator {
public:
    // The tag a panel's builder gives its close button.
    static constexpr const char* kCloseTag = UIBaseView::CLOSE_TAG; // the panels' own tag

    enum class Direction { Left, Right, Up, Down }; // on the screen: Up is towards its top

    // The canvas the buttons' rectangles are measured on (the window's size in points).
    void SetCanvas(float width, float height);
    // Finds the open panel and its buttons again, and forgets a highlight that no longer applies.
    void Update(const Scene& scene);

    void Move(Direction direction);
    // Clicks the highlighted button; returns whether a click was taken.
    bool Press();
    // Clicks the open panel's close button; returns whether a click was taken.
    bool Close();

    bool HasOpenPanel() const { return _panel != nullptr; }
    const Button* Highlighted() const { return _highlighted; }

private:
    const UIBaseView* FindOpenPanel(const Scene& scene);
    void CollectButtons(const Scene& scene, const SceneObject& view);
    Button* Neighbour(const Button& from, Direction direction) const;
    Vector2 Centre(const Button& button) const;

    std::vector<UIBaseView*> _views;    // scratch, reused every frame
    std::vector<Button*> _allButtons;   // scratch, reused every frame
    std::vector<Button*> _buttons;      // the open panel's
    const UIBaseView* _panel = nullptr; // compared between frames, never followed
    Button* _highlighted = nullptr;
    float _canvasWidth = Widget::kReferenceWidth;
    float _canvasHeight = Widget::kReferenceHeight;
};
