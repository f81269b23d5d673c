/*
 * Writes the authored name for each level index that LevelsManager announces while this component
 * is enabled.
 */
#include "ui/UILevelNameText.h"

#include "levels/LevelsManager.h"
#include "platform/Text.h"

void UILevelNameText::OnEnable() {
    LevelsManager::OnLevelSelected.Subscribe<&UILevelNameText::OnLevelSelected>(this);
}

void UILevelNameText::OnDisable() {
    LevelsManager::OnLevelSelected.Unsubscribe<&UILevelNameText::OnLevelSelected>(this);
}

void UILevelNameText::OnLevelSelected(int levelIndex) {
    // An index without a name leaves the label as it was: with three names, both -1 and 3 are
    // refused.
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= _names.size()) return;
    _text->SetText(_names[static_cast<size_t>(levelIndex)]);
}
