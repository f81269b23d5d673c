#pragma once
// The current level's name on the HUD, shown when the roster places a level.

#include "platform/Component.h"

#include <string>
#include <vector>

class Text;

class UILevelNameText : public Component {
public:
    // Authored.
    Text* _text = nullptr;
    std::vector<std::string> _names; // by roster index

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelSelected(int levelIndex);
};
