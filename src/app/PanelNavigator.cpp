#include "app/PanelNavigator.h"

#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "ui/UIBaseView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kConeSlope = 1.7320508f; // tan(60 degrees): how far sideways a neighbour may lie
constexpr float kSidewaysWeight = 2.0f;  // a step sideways costs twice a step along the direction

bool Usable(const Button& button) {
    return button.interactable && button.IsVisible();
}

bool IsAtOrBelow(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

Vector2 Unit(PanelNavigator::Direction direction) {
    switch (direction) {
    case PanelNavigator::Direction::Left:
        return {-1.0f, 0.0f};
    case PanelNavigator::Direction::Right:
        return {1.0f, 0.0f};
    case PanelNavigator::Direction::Up:
        return {0.0f, -1.0f}; // canvas y grows downwards
    case PanelNavigator::Direction::Down:
        return {0.0f, 1.0f};
    }
    return {};
}

} // namespace

void PanelNavigator::SetCanvas(float width, float height) {
    MOWFIELD_ASSERT(width > 0.0f && height > 0.0f, "PanelNavigator::SetCanvas: the canvas must have a size");
    _canvasWidth = width;
    _canvasHeight = height;
}

void PanelNavigator::Update(const Scene& scene) {
    const UIBaseView* panel = FindOpenPanel(scene);
    if (panel != _panel) _highlighted = nullptr; // closed, or another on top: start again at the first
    _panel = panel;
    _buttons.clear();
    if (_panel) CollectButtons(scene, *_panel->_view);
    if (_highlighted && std::find(_buttons.begin(), _buttons.end(), _highlighted) == _buttons.end())
        _highlighted = nullptr;
}

void PanelNavigator::Move(Direction direction) {
    // A click since the last Update may have hidden the highlighted button.
    if (_highlighted && !Usable(*_highlighted)) _highlighted = nullptr;
    if (!_highlighted) {
        auto first = std::find_if(_buttons.begin(), _buttons.end(), [](Button* b) { return Usable(*b); });
        if (first != _buttons.end()) _highlighted = *first;
        return;
    }
    if (Button* next = Neighbour(*_highlighted, direction)) _highlighted = next;
}

bool PanelNavigator::Press() {
    return _highlighted && _highlighted->Click();
}

bool PanelNavigator::Close() {
    for (Button* button : _buttons)
        if (button->Object().CompareTag(kCloseTag) && button->Click()) return true;
    return false;
}

// Only a panel with a close control takes the keyboard: the HUD's level progress and the booster offer are
// views too, shown while the player drives, and must leave the keys to the steering.
const UIBaseView* PanelNavigator::FindOpenPanel(const Scene& scene) {
    scene.FindAll(_views);
    scene.FindAll(_allButtons);
    for (auto it = _views.rbegin(); it != _views.rend(); ++it) {
        const SceneObject* view = (*it)->_view;
        if (!view || view->IsDestroyed() || !view->ActiveInHierarchy()) continue;
        for (const Button* button : _allButtons)
            if (button->Object().CompareTag(kCloseTag) && IsAtOrBelow(button->Object(), *view)) return *it;
    }
    return nullptr;
}

void PanelNavigator::CollectButtons(const Scene& scene, const SceneObject& view) {
    scene.FindAll(_allButtons);
    for (Button* button : _allButtons)
        if (Usable(*button) && IsAtOrBelow(button->Object(), view)) _buttons.push_back(button);
}

Button* PanelNavigator::Neighbour(const Button& from, Direction direction) const {
    Vector2 origin = Centre(from), unit = Unit(direction);
    Button* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (Button* candidate : _buttons) {
        if (candidate == &from || !Usable(*candidate)) continue;
        Vector2 offset = Centre(*candidate) - origin;
        float along = Vector2::Dot(offset, unit);
        float sideways = std::fabs(offset.x * unit.y - offset.y * unit.x);
        if (along <= 0.0f || sideways > along * kConeSlope) continue;
        float cost = along + kSidewaysWeight * sideways;
        if (cost < bestCost) best = candidate, bestCost = cost;
    }
    return best;
}

Vector2 PanelNavigator::Centre(const Button& button) const {
    Rect r = button.ScreenRect(_canvasWidth, _canvasHeight);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
