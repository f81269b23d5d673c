#pragma once
// Holds the cutter head's scale, which follows the cutter-size level. Size changes are normally applied at
// once through CurrentScale; ScaleKnife animates one instead.

#include "platform/Runtime.h"

class KnifeScaleHandler : public Component {
public:
    Vector3 CurrentScale() const { return _currentScale; }
    // Stores the scale and makes it the node's local scale, unless it is (approximately) the current one, in
    // which case the node is not touched.
    void SetCurrentScale(Vector3 scale);

    // Moves the scale to `targetScale` over _scaleDuration seconds, one step per frame from this frame on.
    void ScaleKnife(Vector3 targetScale);

    // Authored.
    float _scaleDuration = 1.0f; // seconds

private:
    Routine ScaleRoutine(Vector3 targetScale);

    Vector3 _currentScale{0, 0, 0};
};
