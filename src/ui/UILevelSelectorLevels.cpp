/*
 * Numbers the authored level entries by their position and hands each record of an announced level
 * map to the entry with the same index.
 */
#include "ui/UILevelSelectorLevels.h"

#include "levels/LevelsManager.h"
#include "platform/RuntimeAssert.h"
#include "ui/UILevelInfo.h"

#include <cstddef>

void UILevelSelectorLevels::OnEnable() {
    SetupLevels();
    LevelsManager::OnLevelsSetuped.Subscribe<&UILevelSelectorLevels::OnLevelsSetuped>(this);
}

void UILevelSelectorLevels::OnDisable() {
    LevelsManager::OnLevelsSetuped.Unsubscribe<&UILevelSelectorLevels::OnLevelsSetuped>(this);
}

void UILevelSelectorLevels::SetupLevels() {
    // UILevelInfo::SelectLevel raises this number, so the order of _levels must be the roster's
    // order.
    for (size_t i = 0; i < _levels.size(); ++i) _levels[i]->SetLvlIndex(static_cast<int>(i));
}

void UILevelSelectorLevels::OnLevelsSetuped(const std::map<int, LevelInfo>& levelsInfo) {
    // The map may hold fewer levels than there are entries: with five entries and keys 0 to 2,
    // entries 3 and 4 keep what they show.
    for (const auto& [index, info] : levelsInfo) {
        MOWFIELD_ASSERT(index >= 0 && static_cast<size_t>(index) < _levels.size(),
                        "UILevelSelectorLevels: the roster has a level without an entry in _levels");
        _levels[static_cast<size_t>(index)]->UpdateView(info);
    }
}
