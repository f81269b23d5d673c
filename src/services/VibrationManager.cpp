/*
 * Keeps the length of one pulse and turns it into a waveform. Creating and tuning both end in
 * PublishPattern, which rebuilds the shared waveform; the static Vibrate takes whatever was
 * published last and knows nothing of any instance.
 */
#include "services/VibrationManager.h"

#include "platform/Haptics.h"
#include "services/UIVibrationTest.h"

#include <climits>

namespace {

constexpr int NO_REPEAT = -1;

// Single precision on purpose: the readout's steps are whatever float arithmetic makes of them.
int PercentageOf(int64_t current, int64_t base) {
    if (base <= 0) return 0;
    const float quotient = static_cast<float>(current) / static_cast<float>(base);
    const float percent = quotient * 100.0f;
    // 2147483648 is 2^31, one more than INT_MAX, which has no exact float. Converting a float this
    // large to int would be undefined, so it saturates.
    if (percent >= 2147483648.0f) return INT_MAX;
    return static_cast<int>(percent);
}

} // namespace

void VibrationManager::OnCreate() {
    _currentDuration = _lightDuration;
    PublishPattern();
}

void VibrationManager::Vibrate() {
    if (!_hasLightImpactPattern) return;
    Haptics::PlayWaveform(_lightImpactPattern, _lightImpactPatternAmplitude, NO_REPEAT);
}

int VibrationManager::Percentage() const {
    return PercentageOf(_currentDuration, _lightDuration);
}

void VibrationManager::AddDuration(int percentage) {
    // Multiplied before dividing: 5 percent of 20 ms is 100 / 100 = 1 ms, while 4 percent is 80 /
    // 100 and changes nothing.
    const int64_t delta = static_cast<int64_t>(percentage) * _lightDuration / 100;
    const int64_t sum = _currentDuration + delta;
    _currentDuration = sum > 0 ? sum : 0;
    if (_uiVibrationTest) _uiVibrationTest->UpdatePercentageText(Percentage());
    PublishPattern();
}

void VibrationManager::PublishPattern() {
    _lightImpactPattern = {0, static_cast<long>(_currentDuration)};
    _hasLightImpactPattern = true;
}
