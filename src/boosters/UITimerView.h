#pragma once
// One booster's on-screen countdown: the booster's icon and its "mm:ss" label, on a copy of the timers
// view's template. The booster's countdown writes the label every frame; when the boost has ended the timer
// plays its hide animation (the "Hide" trigger; the authored sequence switches the object off at its end).

#include "platform/Component.h"

class Animator;
class Image;
class Sprite;
class Text;

class UITimerView : public Component {
public:
    static constexpr const char* HIDE_TRIGGER = "Hide";

    // Authored.
    Image* _boosterIcon = nullptr;
    Text* _timerText = nullptr;

    void OnCreate() override; // finds the animator on this object

    void UpdateView(const Sprite* boosterIcon);
    // Shows the first five characters of `time` ("mm:ss"); copies them, builds no string.
    void UpdateTimerText(const char* time);
    // Switches the timer's object on. A timer still playing its hide animation starts over from its shown
    // state, so a booster taken again while its old timer fades out keeps a visible countdown.
    void ShowTimer();
    // Sets "Hide" on the timer's animator; a timer without one is switched off at once.
    void DisableTimer();

    bool IsHiding() const { return _hiding; }

private:
    Animator* _animator = nullptr; // on this object, or null
    bool _hiding = false;          // DisableTimer has run and ShowTimer not since
};
