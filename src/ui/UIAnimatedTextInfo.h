#pragma once
// A readout whose integer is shown by an animated counter: each new value makes the counter count to it.

#include "platform/Component.h"

class UIAnimatedText;

class UIAnimatedTextInfo : public Component {
public:
    virtual void UpdateText(int value);

    // Authored.
    UIAnimatedText* _animatedText = nullptr;
};
