/*
 * Copies an announced map of earned stars onto the authored marks and icons, after checking that
 * the two pair up.
 */
#include "ui/UILevelProgressStars.h"

#include "levels/LevelManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

#include <cstddef>

void UILevelProgressStars::OnEnable() {
    LevelManager::OnCollectedStars.Subscribe<&UILevelProgressStars::OnCollectedStars>(this);
}

void UILevelProgressStars::OnDisable() {
    LevelManager::OnCollectedStars.Unsubscribe<&UILevelProgressStars::OnCollectedStars>(this);
}

void UILevelProgressStars::OnCollectedStars(const std::map<int, bool>& collectedStars) {
    const size_t count = _starsAndIcons.size();
    // A count of 0 has to stop here even when both sizes agree, because the ends of an empty map
    // must not be dereferenced. With three stars, keys 0, 1, 3 pass this line but fail the next
    // check, as the last key is not 2.
    if (collectedStars.size() != count || count == 0) return;
    // Sorted distinct keys, as many as the stars: they are 0..count - 1 exactly when the ends are.
    if (collectedStars.begin()->first != 0 || collectedStars.rbegin()->first != static_cast<int>(count) - 1)
        return;
    // The map iterates in ascending key order and its keys are 0..count - 1 by now, so i matches
    // index at each step.
    size_t i = 0;
    for (const auto& [index, earned] : collectedStars) {
        const StarAndIcon& entry = _starsAndIcons[i++];
        entry.star->SetActive(earned);
        entry.icon->color.a = earned ? EARNED_ALPHA : UNEARNED_ALPHA;
    }
}
