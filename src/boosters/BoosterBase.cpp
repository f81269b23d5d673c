#include "boosters/BoosterBase.h"

#include "boosters/IBoostable.h"
#include "boosters/UITimerView.h"
#include "foundation/MinutesSecondsText.h"
#include "platform/Time.h"

#include <cassert>
#include <climits>
#include <cmath>

void BoosterBase::OnBoosterSelected(float duration, UITimerView& timerView) {
    assert(_boostable && "BoosterBase: a booster was taken before its target was set");
    _currentDuration += duration;
    if (IsRunning()) return;
    _boosterRoutine = StartRoutine(Countdown(&timerView));
}

Routine BoosterBase::Countdown(UITimerView* timerView) {
    co_await EndOfFrame{};
    // The loop runs again only for a take that lands after the boost was removed but before the last wait
    // ended: the routine would otherwise swallow it, leaving a spent pickup, no boost and a hidden timer.
    do {
        _boostable->StartBooster();
        while (_currentDuration > 0.0f) {
            _currentDuration -= Time::DeltaTime();
            if (_currentDuration <= 0.0f) _currentDuration = 0.0f;
            SecondsToCharArray(MinutesSecondsText::CeilSeconds(_currentDuration), _timerCharText);
            timerView->UpdateTimerText(_timerCharText.data());
            co_await NextFrame{};
        }
        _boostable->StopBooster();
        co_await EndOfFrame{};
    } while (_currentDuration > 0.0f);
    timerView->DisableTimer();
    _boosterRoutine = {};
}
