#include "ui/UIBaseView.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

void UIBaseView::OnCreate() {
    _animator = _view->Get<Animator>();
}

// A view still playing its hide animation is shown again from the start: switching it off and on restarts its
// animator in the default state with the "Hide" trigger cleared, so the animation cannot switch it off later.
void UIBaseView::EnableView() {
    if (_view->ActiveSelf() && LiveAnimator()) _view->SetActive(false);
    _view->SetActive(true);
}

void UIBaseView::DisableView() {
    if (Animator* animator = LiveAnimator()) {
        animator->SetTrigger(HIDE_TRIGGER);
        return;
    }
    _view->SetActive(false);
}

// The animator found at creation, unless it has been destroyed since. Its memory may already be reclaimed,
// so it is only compared with what the view holds now, never touched.
Animator* UIBaseView::LiveAnimator() const {
    if (!_animator || _view->Get<Animator>() != _animator) return nullptr;
    return _animator;
}
