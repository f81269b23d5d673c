#pragma once
// The booster offer panel. While the vehicle stands in a pickup it shows the pickup's booster (icon and
// description, through the UIBoosterView on the same object) and arms the take button; a press takes that
// booster: the panel hides, the pickup is spent, the booster's timer is shown with its icon and the take is
// announced with the booster's seconds and that timer. Leaving the pickup hides the panel and disarms the
// button. Each booster type gets one timer, made the first time the type is offered and reused after.
//
// The button carries at most one listener: each offer replaces the one before, so overlapping pickups or a
// second offer before a take never make one press take two boosters. A type the booster table lacks is not
// offered (one warning per type).

#include "boosters/BoosterParameters.h"
#include "boosters/BoosterType.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <map>
#include <vector>

class BoosterInfo;
class BoosterTrigger;
class Button;
class UIBoosterView;
class UITimersView;
class UITimerView;

class UIBoosterInfoView : public Component {
public:
    // payload: the duration in seconds and the timer that shows it
    static inline GameEvent<float, UITimerView&> OnPowerBoosterSelected{
        "UIBoosterInfoView.OnPowerBoosterSelected"};
    // payload: the duration in seconds and the timer that shows it
    static inline GameEvent<float, UITimerView&> OnSizeBoosterSelected{
        "UIBoosterInfoView.OnSizeBoosterSelected"};

    // Authored.
    BoosterInfo* _boosterInfo = nullptr; // indexed (Init) when the panel is created
    Button* _getItButton = nullptr;
    UITimersView* _uiTimersView = nullptr;

    void OnCreate() override; // finds the UIBoosterView on this object and indexes the booster table
    void OnEnable() override; // listens to the pickups
    void OnDisable() override;

    // The take button is armed: a press would take a booster.
    bool IsOffering() const;
    // The timer of `type`, once that type has been offered; null before.
    UITimerView* TimerFor(BoosterType type) const;

private:
    void OnBoosterIn(BoosterTrigger& trigger, BoosterType type);
    void OnBoosterOut();
    UITimerView& PrepareTimer(BoosterType type);
    void Take(BoosterType type, const BoosterParameters& parameters, BoosterTrigger& trigger,
              UITimerView& timer);
    void HideAndDisarm();
    // Logs the missing type, once per type.
    void WarnMissing(BoosterType type);

    UIBoosterView* _uiBoosterView = nullptr;
    std::map<BoosterType, UITimerView*> _timers;
    std::vector<BoosterType> _warnedTypes;
};
