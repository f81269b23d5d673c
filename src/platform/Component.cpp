/*
 * Gives a component its access to the object, scene and routine scheduler it belongs to. State
 * changes and routines are forwarded to the scene reached through the object, so nearly everything
 * here first checks that the object is attached.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

#include <string>

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (!_object) { // not attached yet (a constructor): only the flag
        _enabled = enabled;
        return;
    }
    _object->GetScene().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    // The flag alone is not enough: an enabled component under an inactive parent yields false.
    return _enabled && !_destroyed && _object && _object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object || _destroyed || !_object->ActiveInHierarchy()) {
        std::string message = "StartRoutine refused: object '";
        message.append(_object ? _object->Name() : std::string("?")).append("' is inactive or destroyed");
        Log::Error("Runtime", message);
        return {}; // the routine's frame is destroyed with `routine`
    }
    return _object->GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!_object) return;
    RoutineScheduler& routines = _object->GetScene().Routines();
    // Handles are checked against their owner, so one component cannot end another's routine.
    if (routines.OwnerOf(handle) != this) return; // stale, null, or another component's
    routines.Stop(handle);
}

void Component::StopAllRoutines() {
    if (_object) _object->GetScene().Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    // Ownership is tested first, so a running routine of another component reports false.
    return _object && _object->GetScene().Routines().OwnerOf(handle) == this &&
           _object->GetScene().Routines().IsRunning(handle);
}
