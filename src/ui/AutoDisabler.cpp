/*
 * Turns a state exit into the deactivation that UIBaseView::DisableView leaves to the animation.
 */
#include "ui/AutoDisabler.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

void AutoDisabler::OnStateExit(Animator& animator) {
    animator.Object().SetActive(false);
}
