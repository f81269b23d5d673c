#pragma once
// The set of blade models, one per cutter-power level; exactly one is shown once a level has been set.

#include "platform/Component.h"

#include <vector>

class KnifeBladeColor;
class KnifeBladeView;

class KnifeBlades : public Component {
public:
    void OnCreate() override;

    // The level whose blade is shown, or -1 before the first setting.
    int CurrentBladeIndex() const { return _currentBladeIndex; }
    // Shows the blade of cutter-power level `value` and hands its motion-blur sprite to the fade. Setting the
    // current value again does nothing. When no model is authored for that level it logs a warning and keeps
    // the shown blade: it runs inside upgrade-event handlers, where a throw would cut the event short for the
    // listeners after it.
    void SetCurrentBladeIndex(int value);

    // Authored: one model per cutter-power level, indexed by level, covering the booster's top level too.
    std::vector<KnifeBladeView*> _blades;

private:
    KnifeBladeColor* BladeColor();

    int _currentBladeIndex = -1;
    KnifeBladeColor* _knifeBladeColor = nullptr;
};
