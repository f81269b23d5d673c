#include "ui/UIBaseView.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

void UIBaseView::OnCreate() {
    _animator = _view->Get<Animator>();
}

void UIBaseView::EnableView() {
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
