/*
 * Links two game events to the marker steps of TutorialBase, while a saved flag decides at
 * creation whether the object stays on. The overrides do their own bookkeeping first and then call
 * the base, which does the showing, announcing and switching off.
 */
#include "tutorials/TutorialFactory.h"

#include "economy/FactoryUnloadingPoint.h"
#include "foundation/ProgressStore.h"
#include "platform/SceneObject.h"
#include "trailer/PlayerTrailer.h"

void TutorialFactory::OnCreate() {
    Object().SetActive(!ProgressStore::IsFactoryTutorialComplete());
}

void TutorialFactory::OnEnable() {
    PlayerTrailer::OnTrailerIsFull.Subscribe<&TutorialFactory::ShowArrow>(this);
    FactoryUnloadingPoint::OnUnloadingPointEntered.Subscribe<&TutorialFactory::TutorialCompleted>(this);
}

void TutorialFactory::OnDisable() {
    // ShowArrow may already have dropped this subscription, so Unsubscribe has to tolerate a
    // listener that is no longer there.
    PlayerTrailer::OnTrailerIsFull.Unsubscribe<&TutorialFactory::ShowArrow>(this);
    FactoryUnloadingPoint::OnUnloadingPointEntered.Unsubscribe<&TutorialFactory::TutorialCompleted>(this);
}

void TutorialFactory::ShowArrow() {
    PlayerTrailer::OnTrailerIsFull.Unsubscribe<&TutorialFactory::ShowArrow>(this);
    // The call names the base because a plain ShowArrow() would dispatch back to this override and
    // recurse.
    TutorialBase::ShowArrow();
}

void TutorialFactory::TutorialCompleted() {
    ProgressStore::SaveTutorFactoryCompleted();
    TutorialBase::TutorialCompleted();
}
