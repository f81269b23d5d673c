/*
 * Picks the stage's picture, capping the index at the last one: with three pictures, stages 1, 2
 * and 7 show pictures 1, 2 and 2.
 */
#include "upgrades/UIUpgradableItemIcons.h"

#include "platform/Image.h"

#include <cassert>

void UIUpgradableItemIcons::UpdateIcon(int lvl) {
    assert(_icon && !_icons.empty() && "UIUpgradableItemIcons: _icon and at least one picture are authored");
    assert(lvl >= 0 && "UIUpgradableItemIcons: a stage is 0 or more");
    const int last = static_cast<int>(_icons.size()) - 1;
    _icon->sprite = _icons[static_cast<size_t>(lvl < last ? lvl : last)];
}
