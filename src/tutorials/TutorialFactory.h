#pragma once
// The factory marker: shown when the trailer is first full, done when the vehicle enters the unloading point.

#include "tutorials/TutorialBase.h"

class TutorialFactory final : public TutorialBase {
public:
    // Switches its object off for good when the flag is saved, so a finished tutorial never listens.
    void OnCreate() override;
    // Listens for the trigger and, from the start, for the completion: reaching the target before the
    // marker shows completes the tutorial all the same.
    void OnEnable() override;
    void OnDisable() override;

    // Stops listening for the trigger (the marker shows once per enabling), then shows the marker.
    void ShowArrow() override;
    // Saves the flag, then completes.
    void TutorialCompleted() override;
};
