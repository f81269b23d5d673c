/*
 * Gives the base class its PlayerMove as the target before subscribing, so a power take cannot
 * arrive ahead of it; OnDisable ends the subscription again.
 */
#include "boosters/KnifePowerBooster.h"

#include "boosters/UIBoosterInfoView.h"
#include "mower/PlayerMove.h"

#include <cassert>

void KnifePowerBooster::OnCreate() {
    assert(_playerMove && "KnifePowerBooster: the PlayerMove is not authored");
}

void KnifePowerBooster::OnEnable() {
    SetBoostable(_playerMove);
    UIBoosterInfoView::OnPowerBoosterSelected.Subscribe<&BoosterBase::OnBoosterSelected>(this);
}

void KnifePowerBooster::OnDisable() {
    UIBoosterInfoView::OnPowerBoosterSelected.Unsubscribe<&BoosterBase::OnBoosterSelected>(this);
}
