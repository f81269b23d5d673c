/*
 * Builds timers as switched-off children of this object. Each SpawnTimer call makes another copy,
 * so keeping one per booster type is up to the caller, UIBoosterInfoView.
 */
#include "boosters/UITimersView.h"

#include "boosters/UITimerView.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

#include <cassert>

void UITimersView::OnCreate() {
    assert(_timer && "UITimersView: the timer template is not authored");
}

UITimerView& UITimersView::SpawnTimer() {
    SceneObject& copy = Object().GetScene().Instantiate(_timer, &Object());
    UITimerView* timer = copy.Get<UITimerView>();
    assert(timer && "UITimersView: the timer template builds no UITimerView on its root");
    copy.SetActive(false); // shown by the take, not by the offer
    return *timer;
}
