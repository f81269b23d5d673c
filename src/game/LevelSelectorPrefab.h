#pragma once
// The level selector: a dimmed screen with a window listing every level of the roster in a grid. Each entry
// shows the level's grass, its name, a holder with its three stars, and either the "You are here" mark of the
// current level, the sail button of an open one, or the lock that covers a level not open yet (the sail
// button starts hidden under it, so a locked level cannot be chosen). A close button tagged "Close".
//
// The panel (UILevelSelectorView) and the entry list (UILevelSelectorLevels) sit on an object that stays
// active, so the list hears every refresh of the roster's records even while the view is hidden.

#include <vector>

class Button;
class FieldContentPack;
class Scene;
class SceneObject;
class UILevelInfo;
class UILevelSelectorView;

class LevelSelectorPrefab {
public:
    struct Parts {
        SceneObject* panel = nullptr;
        SceneObject* view = nullptr;
        UILevelSelectorView* selectorView = nullptr;
        std::vector<UILevelInfo*> entries; // in roster order
        std::vector<Button*> sailButtons;  // in roster order
        Button* close = nullptr;
    };

    static Parts Build(Scene& scene, const FieldContentPack& content, SceneObject& canvas);
};
