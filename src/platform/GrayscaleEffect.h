#pragma once
// Greys the Image on its own object: while the effect is enabled (its component flag) and its object
// active, the renderer blends the image towards its grey by Amount. Locked entries switch it on, unlocked
// ones off: effect.SetEnabled(locked).

#include "platform/Component.h"

class Image;

class GrayscaleEffect : public Component {
public:
    // 0 leaves the colours, 1 is fully grey; clamped, a NaN is taken as 0.
    void SetAmount(float amount) { _amount = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f; }
    float Amount() const { return _amount; }

    // What the renderer applies: Amount while the effect is active and enabled, otherwise 0.
    float AppliedAmount() const { return IsActiveAndEnabled() ? _amount : 0.0f; }
    // The image it greys: the Image on the same object, or null.
    Image* Target() const;

private:
    float _amount = 1.0f;
};
