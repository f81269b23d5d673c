#pragma once
// A slider readout. The slider keeps the value within its own authored range.

#include "platform/Component.h"

class Slider;

class UISliderInfo : public Component {
public:
    virtual void ChangeSliderValue(float value);

    // Authored.
    Slider* _slider = nullptr;
};
