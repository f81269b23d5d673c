#pragma once
// The booster offer panel.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

class UITimerView;

class UIBoosterInfoView : public Component {
public:
    // payload: the duration in seconds and the timer that shows it
    static inline GameEvent<float, UITimerView&> OnPowerBoosterSelected{
        "UIBoosterInfoView.OnPowerBoosterSelected"};
    // payload: the duration in seconds and the timer that shows it
    static inline GameEvent<float, UITimerView&> OnSizeBoosterSelected{
        "UIBoosterInfoView.OnSizeBoosterSelected"};
};
