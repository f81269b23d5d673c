/*
 * Turns pickup events into one pending offer, and a button press into a take. OnBoosterIn looks
 * the type up, fills the panel and arms the button with a lambda holding what Take needs;
 * OnBoosterOut and Take both end the offer through HideAndDisarm. The button's listener is the
 * only record that something can be taken, while _timers outlasts the offers.
 */
#include "boosters/UIBoosterInfoView.h"

#include "boosters/BoosterInfo.h"
#include "boosters/BoosterTrigger.h"
#include "boosters/UIBoosterView.h"
#include "boosters/UITimerView.h"
#include "boosters/UITimersView.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <string>

void UIBoosterInfoView::OnCreate() {
    _uiBoosterView = Get<UIBoosterView>();
    assert(_uiBoosterView && "UIBoosterInfoView: the panel's object needs a UIBoosterView");
    assert(_boosterInfo && _getItButton && _uiTimersView &&
           "UIBoosterInfoView: the booster table, take button and timers view are not authored");
    _boosterInfo->Init();
}

void UIBoosterInfoView::OnEnable() {
    BoosterTrigger::OnBoosterIn.Subscribe<&UIBoosterInfoView::OnBoosterIn>(this);
    BoosterTrigger::OnBoosterOut.Subscribe<&UIBoosterInfoView::OnBoosterOut>(this);
}

void UIBoosterInfoView::OnDisable() {
    BoosterTrigger::OnBoosterIn.Unsubscribe<&UIBoosterInfoView::OnBoosterIn>(this);
    BoosterTrigger::OnBoosterOut.Unsubscribe<&UIBoosterInfoView::OnBoosterOut>(this);
}

bool UIBoosterInfoView::IsOffering() const {
    return _getItButton->ListenerCount() > 0;
}

UITimerView* UIBoosterInfoView::TimerFor(BoosterType type) const {
    const auto found = _timers.find(type);
    return found == _timers.end() ? nullptr : found->second;
}

void UIBoosterInfoView::OnBoosterIn(BoosterTrigger& trigger, BoosterType type) {
    const BoosterParameters* found = _boosterInfo->Find(type);
    if (!found) {
        WarnMissing(type);
        return;
    }
    // A copy, because the lambda below keeps the parameters until the press. The pickup and the
    // timer are captured as pointers instead, so both must outlive the offer.
    const BoosterParameters parameters = *found;
    _uiBoosterView->EnableView();
    _uiBoosterView->UpdateBoosterInfoPanel(parameters);
    UITimerView& timer = PrepareTimer(type);

    // Cleared before the type check, so an offer that arms nothing still removes the previous one,
    // and a press cannot take a booster the panel no longer shows.
    _getItButton->RemoveAllListeners();
    // Only the two boosters can be taken; another authored type is shown with nothing to take.
    if (type != BoosterType::POWER && type != BoosterType::SIZE) return;
    _getItButton->AddListener([this, type, parameters, pickup = &trigger, timerView = &timer] {
        Take(type, parameters, *pickup, *timerView);
    });
}

void UIBoosterInfoView::OnBoosterOut() {
    HideAndDisarm();
}

UITimerView& UIBoosterInfoView::PrepareTimer(BoosterType type) {
    // A reference to the map's own slot: operator[] inserts null for a new type and the next line
    // fills that slot, so a second POWER offer finds the first one's timer.
    UITimerView*& timer = _timers[type];
    if (!timer) timer = &_uiTimersView->SpawnTimer();
    return *timer;
}

void UIBoosterInfoView::Take(BoosterType type, const BoosterParameters& parameters, BoosterTrigger& trigger,
                             UITimerView& timer) {
    HideAndDisarm(); // the listener running now stays alive until it returns
    trigger.DisableBooster();
    timer.UpdateView(parameters.boosterIcon);
    timer.ShowTimer();
    // Announced last, so the listener receives a timer that already has its icon and has been
    // switched on.
    if (type == BoosterType::POWER)
        OnPowerBoosterSelected.Raise(parameters.duration, timer);
    else
        OnSizeBoosterSelected.Raise(parameters.duration, timer);
}

void UIBoosterInfoView::HideAndDisarm() {
    _uiBoosterView->DisableView();
    _getItButton->RemoveAllListeners();
}

void UIBoosterInfoView::WarnMissing(BoosterType type) {
    if (std::find(_warnedTypes.begin(), _warnedTypes.end(), type) != _warnedTypes.end()) return;
    _warnedTypes.push_back(type);
    Log::Warning("UIBoosterInfoView", "the booster table has no booster of type " +
                                          std::to_string(static_cast<int>(type)) +
                                          "; the pickup offers nothing");
}
