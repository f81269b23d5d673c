#include "ui/UILevelProgressSlider.h"

#include "levels/LevelManager.h"

// Bound to the base's overridable operation, so a readout derived from this one shows the share its own way.
void UILevelProgressSlider::OnEnable() {
    LevelManager::OnCollectedGrassCountChanged.Subscribe<&UISliderInfo::ChangeSliderValue>(this);
}

void UILevelProgressSlider::OnDisable() {
    LevelManager::OnCollectedGrassCountChanged.Unsubscribe<&UISliderInfo::ChangeSliderValue>(this);
}
