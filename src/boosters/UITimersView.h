#pragma once
// The column of booster timers on the HUD: makes one timer from the authored template for each booster
// type the first time that type is offered. A new timer stays switched off until its booster is taken.

#include "platform/Component.h"
#include "platform/Prefab.h"

class UITimerView;

class UITimersView : public Component {
public:
    // Authored: builds one timer object, with a UITimerView on its root.
    Prefab _timer;

    void OnCreate() override; // checks the template

    // A new copy of `_timer` under this component's object, switched off; its UITimerView.
    UITimerView& SpawnTimer();
};
