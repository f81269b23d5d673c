/*
 * Adds up frame time in an endless routine and hands it on as whole seconds; repeated values are
 * dropped before any text is formatted.
 */
#include "levels/Timer.h"

#include "platform/Text.h"
#include "foundation/MinutesSecondsText.h"
#include "platform/Time.h"

#include <cassert>
#include <climits>
#include <cmath>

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
        SetCurrentTime(MinutesSecondsText::CeilSeconds(_currentDuration));
        co_await NextFrame{};
    }
}

void Timer::SetCurrentTime(int seconds) {
    // Rounded up, 0.2 s and 0.9 s both give 1, so the second one stops here.
    if (seconds == _currentTime) return;
    _currentTime = seconds;
    SecondsToCharArray(_currentTime, _timerCharText);
    _timerText->SetText(_timerCharText.data(), _timerCharText.size());
}
