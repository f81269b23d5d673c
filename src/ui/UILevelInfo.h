#pragma once
// One entry of the level selector: the level's picture, its star holder and star marks, the lock over a
// locked level, the smile on the level the player is on and the sail button that picks any other.
//
// A locked entry shows the lock and grey pictures and keeps whatever else it showed; the sail button must be
// authored so the lock covers it (inactive to begin with). Star marks are only ever switched on, so a star
// once shown stays shown.

#include "foundation/GameEvent.h"
#include "platform/Component.h"

#include <vector>

class GrayscaleEffect;
class SceneObject;
struct LevelInfo;

class UILevelInfo : public Component {
public:
    // payload: the index of the level picked
    static inline GameEvent<int> OnLevelSelected{"UILevelInfo.OnLevelSelected"};

    // Authored.
    GrayscaleEffect* _lvlImage = nullptr;         // greys the level's picture
    GrayscaleEffect* _starsHolderImage = nullptr; // greys the star holder
    SceneObject* _smileObject = nullptr;          // marks the level the player is on
    SceneObject* _sailButton = nullptr;           // picks the level
    SceneObject* _block = nullptr;                // the lock over a locked level
    std::vector<SceneObject*> _stars;             // star marks, in star order

    // The level this entry stands for, 0-based in the roster's order; the entry list numbers its entries.
    int LvlIndex() const { return _lvlIndex; }
    void SetLvlIndex(int index) { _lvlIndex = index; }

    // Shows the level's record. Star counts beyond the authored marks show every mark.
    void UpdateView(const LevelInfo& lvlInfo);
    // The sail button's handler: raises OnLevelSelected with LvlIndex.
    void SelectLevel();
    // Shows the smile; for authored bindings.
    void EnableBlur();

private:
    int _lvlIndex = 0;
};
