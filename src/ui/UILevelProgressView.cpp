/*
 * Wires the platform's journey events straight to the base view's hide and show. Both handlers are
 * virtual, so naming them through UIBaseView still reaches an override in a derived view.
 */
#include "ui/UILevelProgressView.h"

#include "levels/PlatformMoveBetweenLevels.h"

void UILevelProgressView::OnEnable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Subscribe<&UIBaseView::DisableView>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Subscribe<&UIBaseView::EnableView>(this);
}

void UILevelProgressView::OnDisable() {
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Unsubscribe<&UIBaseView::DisableView>(this);
    PlatformMoveBetweenLevels::OnPlatformArrived.Unsubscribe<&UIBaseView::EnableView>(this);
}
