/*
 * Turns a level record into the switches of one selector entry, and reports a picked level by
 * raising the entry's index through a static event.
 */
#include "ui/UILevelInfo.h"

#include "levels/LevelInfo.h"
#include "platform/GrayscaleEffect.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <cstddef>

void UILevelInfo::UpdateView(const LevelInfo& lvlInfo) {
    const bool locked = !lvlInfo.isUnlocked;
    _lvlImage->SetEnabled(locked);
    _starsHolderImage->SetEnabled(locked);
    _block->SetActive(locked);
    if (locked) return;

    _smileObject->SetActive(lvlInfo.isSelected);
    _sailButton->SetActive(!_smileObject->ActiveSelf());
    // Clamped at both ends: a negative count becomes 0 before the cast, which would otherwise wrap
    // it to a huge size_t. With three marks, -1 shows none, 2 shows two and 5 shows three.
    const size_t shown = std::min(static_cast<size_t>(std::max(lvlInfo.starsCount, 0)), _stars.size());
    for (size_t i = 0; i < shown; ++i) _stars[i]->SetActive(true);
}

void UILevelInfo::SelectLevel() {
    OnLevelSelected.Raise(_lvlIndex);
}

void UILevelInfo::EnableBlur() {
    _smileObject->SetActive(true);
}
