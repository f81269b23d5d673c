/*
 * Runs the map marker: a finished level shows it, entering the map zone completes it, and once the
 * completion flag is saved the object is switched off at creation. Both events are followed from
 * OnEnable on, so entering the zone before the marker has shown completes the tutorial too.
 */
#include "tutorials/TutorialMap.h"

#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "levels/MapZone.h"
#include "platform/SceneObject.h"

void TutorialMap::OnCreate() {
    Object().SetActive(!ProgressStore::IsMapTutorialComplete());
}

void TutorialMap::OnEnable() {
    LevelManager::OnLvlFinished.Subscribe<&TutorialMap::ShowArrow>(this);
    MapZone::OnMapZoneEntered.Subscribe<&TutorialMap::TutorialCompleted>(this);
}

void TutorialMap::OnDisable() {
    LevelManager::OnLvlFinished.Unsubscribe<&TutorialMap::ShowArrow>(this);
    MapZone::OnMapZoneEntered.Unsubscribe<&TutorialMap::TutorialCompleted>(this);
}

void TutorialMap::ShowArrow() {
    // Dropped at the first finished level, so later ones do not show and announce the marker again
    // until the object is next enabled.
    LevelManager::OnLvlFinished.Unsubscribe<&TutorialMap::ShowArrow>(this);
    TutorialBase::ShowArrow();
}

void TutorialMap::TutorialCompleted() {
    ProgressStore::SaveTutorMapCompleted();
    TutorialBase::TutorialCompleted();
}
