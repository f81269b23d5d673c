/*
 * Passes each value on to the counter, which holds the shown number and does the counting.
 */
#include "ui/UIAnimatedTextInfo.h"

#include "ui/UIAnimatedText.h"

void UIAnimatedTextInfo::UpdateText(int value) {
    _animatedText->BeginAnimation(value);
}
