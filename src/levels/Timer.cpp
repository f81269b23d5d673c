#include "levels/Timer.h"

#include "platform/Text.h"
#include "platform/Time.h"

#include <cassert>
#include <climits>
#include <cmath>

namespace {

// The smallest whole number of seconds not less than `seconds`, held within the int range.
int CeilToSeconds(float seconds) {
    const float up = std::ceil(seconds);
    if (!(up < 2147483648.0f)) return INT_MAX;
    return up > 0.0f ? static_cast<int>(up) : 0;
}

} // namespace

void Timer::OnCreate() {
    assert(_timerText && "Timer: the clock's label is not authored");
}

void Timer::OnStart() {
    StartRoutine(CountTime());
}

Routine Timer::CountTime() {
    co_await EndOfFrame{};
    while (true) {
        _currentDuration += Time::DeltaTime();
        SetCurrentTime(CeilToSeconds(_currentDuration));
        co_await NextFrame{};
    }
}

void Timer::SetCurrentTime(int seconds) {
    if (seconds == _currentTime) return;
    _currentTime = seconds;
    SecondsToCharArray(_currentTime, _timerCharText);
    _timerText->SetText(_timerCharText.data(), _timerCharText.size());
}
