#include "mower/KnifeBlades.h"

#include "mower/KnifeBladeColor.h"
#include "mower/KnifeBladeView.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

#include <string>

void KnifeBlades::OnCreate() {
    _knifeBladeColor = Get<KnifeBladeColor>();
}

void KnifeBlades::SetCurrentBladeIndex(int value) {
    if (value == _currentBladeIndex) return;
    if (value < 0 || static_cast<size_t>(value) >= _blades.size()) {
        Log::Warning("KnifeBlades", "no blade model for cutter-power level " + std::to_string(value) +
                                        "; the shown blade stays");
        return;
    }

    if (_currentBladeIndex >= 0) _blades[static_cast<size_t>(_currentBladeIndex)]->Object().SetActive(false);
    _currentBladeIndex = value;
    KnifeBladeView& blade = *_blades[static_cast<size_t>(value)];
    if (KnifeBladeColor* color = BladeColor()) color->SetBladeSprite(blade.BladeWindRenderer());
    blade.Object().SetActive(true);
}

// The vehicle sets its blade while it is being created, which can come before this component's own
// OnCreate; the sibling is then looked up on first use.
KnifeBladeColor* KnifeBlades::BladeColor() {
    if (!_knifeBladeColor) _knifeBladeColor = Get<KnifeBladeColor>();
    return _knifeBladeColor;
}
