#pragma once
// The level clock: the time since the component first ran, as "mm:ss" in a label, rounded up to whole
// seconds. The label is rewritten only when the whole number of seconds changes, from a buffer made once,
// so a frame allocates nothing. Until the first counted frame the label keeps its authored text. Past
// 99:59 it reads 99:59. Not saved: every run starts at 00:00.

#include "foundation/MinutesSecondsText.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <array>
#include <span>

class Text;

class Timer : public Component {
public:
    // Authored.
    Text* _timerText = nullptr;

    // The "mm:ss" text of `timeInSeconds` (see MinutesSecondsText).
    static void SecondsToCharArray(int timeInSeconds, std::span<char, MinutesSecondsText::kLength> array) {
        MinutesSecondsText::SecondsToCharArray(timeInSeconds, array);
    }

    // The whole seconds shown.
    int CurrentTime() const { return _currentTime; }

    void OnCreate() override;
    void OnStart() override; // begins counting

private:
    void SetCurrentTime(int seconds);
    // Counts from the end of the first frame on; never ends by itself.
    Routine CountTime();

    std::array<char, MinutesSecondsText::kLength> _timerCharText{};
    float _currentDuration = 0.0f; // seconds
    int _currentTime = 0;
};
