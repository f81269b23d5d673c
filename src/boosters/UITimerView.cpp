/*
 * Drives the icon, label and visibility of one countdown. _hiding links the two visibility
 * methods: DisableTimer sets it, and ShowTimer reads it to decide whether the object needs a
 * restart.
 */
#include "boosters/UITimerView.h"

#include "foundation/MinutesSecondsText.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

#include <cassert>

void UITimerView::OnCreate() {
    assert(_boosterIcon && _timerText && "UITimerView: the icon and the label are not authored");
    _animator = Get<Animator>();
}

void UITimerView::UpdateView(const Sprite* boosterIcon) {
    _boosterIcon->sprite = boosterIcon;
}

void UITimerView::UpdateTimerText(const char* time) {
    _timerText->SetText(time, MinutesSecondsText::kLength);
}

void UITimerView::ShowTimer() {
    // Off and on again restarts the animator in its default state with the pending "Hide" cleared.
    if (_hiding && Object().ActiveSelf()) Object().SetActive(false);
    _hiding = false;
    Object().SetActive(true);
}

void UITimerView::DisableTimer() {
    // Set on both paths, so a timer switched off at once also counts as hiding; ShowTimer then
    // finds it inactive and skips the restart.
    _hiding = true;
    if (_animator) {
        _animator->SetTrigger(HIDE_TRIGGER);
        return;
    }
    Object().SetActive(false);
}
