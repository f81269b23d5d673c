#pragma once
// The level's three stars on the HUD: an earned star shows its mark and a fully opaque icon, a star still
// to earn hides its mark and shows its icon at half opacity. A star map that does not match the authored
// stars one to one (another count, or keys other than 0..count - 1) is ignored and the stars stay as they
// were.

#include "platform/Component.h"

#include <map>
#include <vector>

class Image;
class SceneObject;

class UILevelProgressStars : public Component {
public:
    struct StarAndIcon {
        SceneObject* star = nullptr; // the earned-star mark
        Image* icon = nullptr;       // the star's icon
    };

    static constexpr float EARNED_ALPHA = 1.0f;
    static constexpr float UNEARNED_ALPHA = 0.5f;

    // Authored: one per star a level can earn, in star order.
    std::vector<StarAndIcon> _starsAndIcons;

    void OnEnable() override; // follows the level's stars
    void OnDisable() override;

    // Earned or not, by star index.
    void OnCollectedStars(const std::map<int, bool>& collectedStars);
};
