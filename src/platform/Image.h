#pragma once
// A picture on the interface: an authored sprite (not owned; null draws a plain rectangle of the colour),
// tinted by `color`, with corners rounded by `rounding`, and filled from the left up to `FillAmount` of its
// width.

#include "platform/Math.h"
#include "platform/Widget.h"

class Sprite;

class Image : public Widget {
public:
    const Sprite* sprite = nullptr; // authored; outlives the scene
    Color color = Color::White();   // tint, alpha included
    float rounding = 0.2f;          // corner radius as a fraction of the shorter side: 0 square, 0.5 a circle

    // 0..1; values outside are clamped and a NaN is taken as 0.
    void SetFillAmount(float amount) { _fillAmount = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f; }
    float FillAmount() const { return _fillAmount; }

private:
    float _fillAmount = 1.0f;
};
