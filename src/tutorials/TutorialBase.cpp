/*
 * Carries out the two steps the tutorials share, showing a marker and finishing, and announces
 * each through a static event that TutorialPlayerArrow listens to.
 */
#include "tutorials/TutorialBase.h"

#include "platform/RuntimeAssert.h"
#include "platform/SceneObject.h"

void TutorialBase::ShowArrow() {
    MOWFIELD_ASSERT(_arrow, "TutorialBase: the tutorial's marker (_arrow) is not authored");
    _arrow->SetActive(true);
    OnTutorialPosChanged.Raise(_arrow->GetTransform().Position());
}

void TutorialBase::TutorialCompleted() {
    OnTutorialCopleted.Raise();
    Object().SetActive(false);
}
