#pragma once
// The stage picture of an upgrade: one picture per stage, the last one standing for every stage beyond.

#include "platform/Component.h"

#include <vector>

class Image;
class Sprite;

class UIUpgradableItemIcons : public Component {
public:
    // Authored.
    Image* _icon = nullptr;
    std::vector<const Sprite*> _icons; // one per stage, at least one

    // Shows the picture of stage `lvl` (0 or more), or the last picture for a stage beyond them.
    void UpdateIcon(int lvl);
};
