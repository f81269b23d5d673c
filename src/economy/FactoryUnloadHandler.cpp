/*
 * Starts the unloading animation through its trigger and passes the animation's end on to this
 * object's subscribers.
 */
#include "economy/FactoryUnloadHandler.h"

#include "platform/Animator.h"

#include <cassert>

void FactoryUnloadHandler::PlayCollectAnimation() {
    assert(_animator && "FactoryUnloadHandler: the unloading animator is not authored");
    _animator->SetTrigger(COLLECT_TRIGGER);
}

void FactoryUnloadHandler::UnloadFinished() {
    OnTrailerUnloaded.Raise();
}
