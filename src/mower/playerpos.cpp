/*
 * Tick stays registered with the scene's update dispatch only between OnEnable and OnDisable;
 * while disabled, this component leaves the global as it was.
 */
#include "mower/playerpos.h"

#include "platform/Runtime.h"
#include "platform/UpdateDispatch.h"

void playerpos::OnEnable() {
    UpdateDispatch::Of(Object().GetScene()).Register<&playerpos::Tick>(this);
}

void playerpos::OnDisable() {
    UpdateDispatch::Of(Object().GetScene()).Unregister<&playerpos::Tick>(this);
}

void playerpos::Tick() {
    const Vector3 p = GetTransform().Position();
    Shader::SetGlobalVector(_playerPosId, Vector4(p.x, p.y, p.z, 0.0f));
}
