#pragma once
// The level selector panel: it opens when the vehicle drives into the map zone. Picking a level closes it
// quietly (the vehicle gets its controls back after the journey, when the bridge is up); closing it without
// a pick announces OnLevelSelectorDisabled first, so the vehicle gets them back at once.

#include "foundation/GameEvent.h"
#include "ui/UIBaseView.h"

class UILevelSelectorView : public UIBaseView {
public:
    // the panel has been closed
    static inline GameEvent<> OnLevelSelectorDisabled{"UILevelSelectorView.OnLevelSelectorDisabled"};

    // Opens at the map zone and closes on a pick, for as long as this component is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The close control's handler: raises OnLevelSelectorDisabled, then hides the panel.
    void DisableView() override;

    // The panel is showing (or still playing its hide animation).
    bool IsOpen() const;

private:
    void OnLevelSelected(int lvlIndex);
};
