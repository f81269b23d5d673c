/*
 * Passes the value straight to the authored slider, which must be set beforehand.
 */
#include "ui/UISliderInfo.h"

#include "platform/Slider.h"

void UISliderInfo::ChangeSliderValue(float value) {
    _slider->SetValue(value);
}
