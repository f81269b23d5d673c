#pragma once
// The level selector's entries, one per level in the roster's order. Enabling it numbers the entries by
// their place in `_levels`; while enabled it shows every record the roster announces. A list disabled at
// that moment misses the refresh and shows the older records until the next one.

#include "levels/LevelInfo.h"
#include "platform/Component.h"

#include <map>
#include <vector>

class UILevelInfo;

class UILevelSelectorLevels : public Component {
public:
    // Authored: at least one entry per level of the roster.
    std::vector<UILevelInfo*> _levels;

    void OnEnable() override; // numbers the entries, then follows the roster's records
    void OnDisable() override;

    // Numbers the entries 0, 1, 2, ... in array order.
    void SetupLevels();

private:
    // Each record goes to the entry of its index; the keys are the roster's indices 0..count - 1.
    void OnLevelsSetuped(const std::map<int, LevelInfo>& levelsInfo);
};
