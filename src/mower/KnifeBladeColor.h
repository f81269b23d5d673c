#pragma once
// Fades the current blade's motion-blur sprite in and out in step with the cutter's speed ramp: the ramp in
// KnifeRotator reports its progress, and the sprite's alpha follows from the colour it had when the ramp
// began to the ramp's target alpha.

#include "platform/Component.h"
#include "platform/Math.h"

class SpriteRenderer;

class KnifeBladeColor : public Component {
public:
    // The sprite being faded. Setting a different sprite takes that sprite's own colour as the current one;
    // setting the same sprite again does nothing.
    SpriteRenderer* BladeSprite() const { return _bladeSprite; }
    void SetBladeSprite(SpriteRenderer* sprite);

    // Begin a fade towards _normalAlpha (spinning up) or towards 0 (spinning down), from the sprite's colour
    // as it is now.
    void StartRotating();
    void StopRotating();

    // cof: ramp progress, clamped to 0..1. The alpha moves from the ramp's starting alpha to its target; the
    // colour channels stay those of the sprite as it was assigned.
    void UpdateBladeColor(float cof);

    // Authored.
    float _normalAlpha = 0.52f; // 0..1, the sprite's opacity while the head spins

private:
    void BeginFade(float targetAlpha);

    SpriteRenderer* _bladeSprite = nullptr;
    float _targetAlpha = 0.0f;
    Color _startColor;
    Color _currentColor;
};
