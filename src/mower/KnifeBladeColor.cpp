#include "mower/KnifeBladeColor.h"

#include "platform/SpriteRenderer.h"

void KnifeBladeColor::SetBladeSprite(SpriteRenderer* sprite) {
    if (sprite == _bladeSprite) return;
    _bladeSprite = sprite;
    if (_bladeSprite) _currentColor = _bladeSprite->GetColor();
}

void KnifeBladeColor::StartRotating() {
    BeginFade(_normalAlpha);
}

void KnifeBladeColor::StopRotating() {
    BeginFade(0.0f);
}

void KnifeBladeColor::BeginFade(float targetAlpha) {
    // Before any blade is shown there is no sprite to read; the fade then starts from the last colour
    // applied.
    _startColor = _bladeSprite ? _bladeSprite->GetColor() : _currentColor;
    _targetAlpha = targetAlpha;
}

void KnifeBladeColor::UpdateBladeColor(float cof) {
    float alpha = Mathf::Lerp(_startColor.a, _targetAlpha, cof);
    _currentColor.a = alpha;
    if (_bladeSprite) _bladeSprite->SetColor(Color(_currentColor.r, _currentColor.g, _currentColor.b, alpha));
}
