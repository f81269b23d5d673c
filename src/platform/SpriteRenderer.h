#pragma once
// A sprite drawn on its object with a tint colour. The colour's alpha is how opaque the sprite is drawn, so
// fading a sprite in and out is a matter of writing the colour (the cutter's motion-blur disc does that).

#include "platform/Component.h"
#include "platform/Math.h"

class Sprite;

class SpriteRenderer : public Component {
public:
    // The picture drawn; null draws nothing. Not owned: sprites are authored and outlive the scene.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    // The tint, RGBA in 0..1; white (untinted, opaque) unless authored otherwise.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    const Sprite* _sprite = nullptr;
    Color _color = Color::White();
};
