/*
 * Routes size takes to the base class's OnBoosterSelected while enabled; the PlayerDrawing is set
 * as target first, so a take arriving afterwards has something to lift.
 */
#include "boosters/KnifeSizeBooster.h"

#include "boosters/UIBoosterInfoView.h"
#include "mower/PlayerDrawing.h"

#include <cassert>

void KnifeSizeBooster::OnCreate() {
    assert(_playerDrawing && "KnifeSizeBooster: the PlayerDrawing is not authored");
}

void KnifeSizeBooster::OnEnable() {
    SetBoostable(_playerDrawing);
    UIBoosterInfoView::OnSizeBoosterSelected.Subscribe<&BoosterBase::OnBoosterSelected>(this);
}

void KnifeSizeBooster::OnDisable() {
    UIBoosterInfoView::OnSizeBoosterSelected.Unsubscribe<&BoosterBase::OnBoosterSelected>(this);
}
