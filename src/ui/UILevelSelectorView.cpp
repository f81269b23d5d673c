/*
 * Ties the map zone's entry event to showing the panel and a level pick to hiding it, both only
 * while the component is enabled. Of the two ways out, just the close handler raises the closed
 * event.
 */
#include "ui/UILevelSelectorView.h"

#include "levels/MapZone.h"
#include "platform/SceneObject.h"
#include "ui/UILevelInfo.h"

void UILevelSelectorView::OnEnable() {
    MapZone::OnMapZoneEntered.Subscribe<&UIBaseView::EnableView>(this);
    UILevelInfo::OnLevelSelected.Subscribe<&UILevelSelectorView::OnLevelSelected>(this);
}

void UILevelSelectorView::OnDisable() {
    MapZone::OnMapZoneEntered.Unsubscribe<&UIBaseView::EnableView>(this);
    UILevelInfo::OnLevelSelected.Unsubscribe<&UILevelSelectorView::OnLevelSelected>(this);
}

void UILevelSelectorView::DisableView() {
    OnLevelSelectorDisabled.Raise();
    UIBaseView::DisableView();
}

bool UILevelSelectorView::IsOpen() const {
    return _view->ActiveInHierarchy();
}

// The pick hides the panel without the close notice: the controls come back after the journey.
void UILevelSelectorView::OnLevelSelected(int lvlIndex) {
    (void)lvlIndex;
    // The qualified call bypasses this class's own DisableView, which would raise the event.
    UIBaseView::DisableView();
}
