/*
 * Gates presses on the button's state before calling its click listeners.
 */
#include "platform/Button.h"

bool Button::Click() {
    if (!interactable || !IsVisible()) return false;
    _onClick.Call();
    return true;
}
