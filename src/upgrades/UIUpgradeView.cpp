/*
 * Opens on the station's event and closes by hiding first and announcing second, so subscribers to
 * the closed event run after the hide has been requested.
 */
#include "upgrades/UIUpgradeView.h"

#include "platform/SceneObject.h"
#include "upgrades/UpgradeZone.h"

void UIUpgradeView::OnEnable() {
    UpgradeZone::OnUpgradeZoneEntered.Subscribe<&UIBaseView::EnableView>(this);
}

void UIUpgradeView::OnDisable() {
    UpgradeZone::OnUpgradeZoneEntered.Unsubscribe<&UIBaseView::EnableView>(this);
}

void UIUpgradeView::DisableView() {
    UIBaseView::DisableView();
    OnUpgradeWindowDisabled.Raise();
}

bool UIUpgradeView::IsOpen() const {
    return _view->ActiveInHierarchy();
}
