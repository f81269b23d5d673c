#pragma once
// One blade model of the cutter head. Each cutter-power level has its own model, and each model carries the
// motion-blur disc that is faded in while the head spins.

#include "platform/Component.h"

class SpriteRenderer;

class KnifeBladeView : public Component {
public:
    // The model's motion-blur sprite.
    SpriteRenderer* BladeWindRenderer() const { return _bladeWindRenderer; }

    // Authored.
    SpriteRenderer* _bladeWindRenderer = nullptr;
};
