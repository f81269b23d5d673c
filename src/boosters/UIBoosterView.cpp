/*
 * Copies an offered booster's two pictures into the panel's images; a null picture is assigned
 * too, so nothing of the previous offer remains.
 */
#include "boosters/UIBoosterView.h"

#include "boosters/BoosterParameters.h"
#include "platform/Image.h"

#include <cassert>

void UIBoosterView::OnCreate() {
    UIBaseView::OnCreate();
    assert(_boosterIcon && _boosterInfo && "UIBoosterView: the icon and description images are not authored");
}

void UIBoosterView::UpdateBoosterInfoPanel(const BoosterParameters& parameters) {
    _boosterIcon->sprite = parameters.boosterIcon;
    _boosterInfo->sprite = parameters.boosterInfo;
}
