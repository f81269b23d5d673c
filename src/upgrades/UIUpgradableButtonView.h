#pragma once
// A buy button with its price label, one per currency on every upgrade. The upgrade attaches its click
// handler to the button and shows or hides this view's whole object.

#include "platform/Component.h"
#include "platform/IntText.h"

class Button;
class Text;

class UIUpgradableButtonView : public Component {
public:
    // Authored.
    Text* _priceText = nullptr;
    Button* _button = nullptr;

    Button& GetButton() const;
    // Shows `price` as plain decimal digits (a leading '-' when negative). Allocates nothing: the digits
    // go through a buffer the view keeps.
    void UpdateView(int price);

private:
    IntText::Buffer _digits{};
};
