/*
 * Runs the upgrade marker: an unloaded trailer shows it and entering the upgrade zone completes
 * it, whether or not it was showing. The saved flag is read at creation and written on completion,
 * and the base class does the showing and announcing.
 */
#include "tutorials/TutorialUpgrade.h"

#include "economy/FactoryManager.h"
#include "foundation/ProgressStore.h"
#include "platform/SceneObject.h"
#include "upgrades/UpgradeZone.h"

void TutorialUpgrade::OnCreate() {
    Object().SetActive(!ProgressStore::IsUpgradeTutorialComplete());
}

void TutorialUpgrade::OnEnable() {
    FactoryManager::OnTrailerUnloaded.Subscribe<&TutorialUpgrade::ShowArrow>(this);
    UpgradeZone::OnUpgradeZoneEntered.Subscribe<&TutorialUpgrade::TutorialCompleted>(this);
}

void TutorialUpgrade::OnDisable() {
    FactoryManager::OnTrailerUnloaded.Unsubscribe<&TutorialUpgrade::ShowArrow>(this);
    UpgradeZone::OnUpgradeZoneEntered.Unsubscribe<&TutorialUpgrade::TutorialCompleted>(this);
}

void TutorialUpgrade::ShowArrow() {
    // Each later unloading would otherwise show and announce the marker again.
    FactoryManager::OnTrailerUnloaded.Unsubscribe<&TutorialUpgrade::ShowArrow>(this);
    TutorialBase::ShowArrow();
}

void TutorialUpgrade::TutorialCompleted() {
    // Saved before the base call, so the flag is already stored when listeners hear of the
    // completion and the object goes off.
    ProgressStore::SaveTutorUpgradeCompleted();
    TutorialBase::TutorialCompleted();
}
