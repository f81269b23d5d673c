/*
 * Hands out the button for click handlers and writes the price into the label; each authored
 * reference is asserted where it is used.
 */
#include "upgrades/UIUpgradableButtonView.h"

#include "platform/Button.h"
#include "platform/Text.h"

#include <cassert>

Button& UIUpgradableButtonView::GetButton() const {
    assert(_button && "UIUpgradableButtonView: _button is not authored");
    return *_button;
}

void UIUpgradableButtonView::UpdateView(int price) {
    assert(_priceText && "UIUpgradableButtonView: _priceText is not authored");
    _priceText->SetText(IntText::Format(price, _digits));
}
