#pragma once
// The upgrade panel: it opens when a vehicle enters the upgrade station and, when the player closes it,
// hides (through its hide animation when it has one) and gives the vehicle back to the player.

#include "foundation/GameEvent.h"
#include "ui/UIBaseView.h"

class UIUpgradeView : public UIBaseView {
public:
    // the panel has been closed
    static inline GameEvent<> OnUpgradeWindowDisabled{"UIUpgradeView.OnUpgradeWindowDisabled"};

    // Opens the panel whenever the station is entered, for as long as this component is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The close control's handler: hides the panel, then raises OnUpgradeWindowDisabled, also while the
    // hide animation still plays.
    void DisableView() override;

    // The panel is showing (or still playing its hide animation).
    bool IsOpen() const;
};
