#pragma once
// The base of the timed boosters. A take adds its seconds to the remaining time; the first take of an idle
// booster begins the countdown, which lifts its target (Boostable) at the end of that frame, counts the
// remaining time down by each frame's step, shows it as "mm:ss" (whole seconds rounded up) on the timer it
// began with, and when it has run out restores the target's saved level and, one end of frame later, hides
// the timer. A take while the countdown runs only extends it.
//
// Nothing here allocates per frame: the text buffer is a member, the timer copies its five characters.

#include "foundation/MinutesSecondsText.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <array>
#include <span>

class IBoostable;
class UITimerView;

class BoosterBase : public Component {
public:
    // What the booster lifts; set by the subclass when it is enabled.
    IBoostable* Boostable() const { return _boostable; }
    // Seconds of boost left; 0 when idle.
    float CurrentDuration() const { return _currentDuration; }
    // A countdown is under way (from the take until its timer has been told to hide).
    bool IsRunning() const { return IsRoutineRunning(_boosterRoutine); }

    // A take of `duration` seconds. An idle booster begins its countdown on `timerView`; a running one
    // keeps the timer it began with.
    virtual void OnBoosterSelected(float duration, UITimerView& timerView);

    // The "mm:ss" text of `timeInSeconds` (see MinutesSecondsText: past 99:59 it reads 99:59).
    static void SecondsToCharArray(int timeInSeconds, std::span<char, MinutesSecondsText::kLength> array) {
        MinutesSecondsText::SecondsToCharArray(timeInSeconds, array);
    }

protected:
    void SetBoostable(IBoostable* boostable) { _boostable = boostable; }

private:
    Routine Countdown(UITimerView* timerView);

    IBoostable* _boostable = nullptr;
    float _currentDuration = 0.0f; // seconds
    std::array<char, MinutesSecondsText::kLength> _timerCharText{};
    RoutineHandle _boosterRoutine;
};
