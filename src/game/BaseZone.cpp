/*
 * Creates a zone object with its trigger box and its parking marker.
 */
#include "game/BaseZone.h"

#include "platform/Physics.h"
#include "platform/Runtime.h"

namespace BaseZone {

Parts Build(Scene& scene, const char* name, const BaseContent::Area& trigger, Vector2 parking, SceneObject* parent) {
    SceneObject& zone = scene.CreateObject(name, parent);
    zone.GetTransform().SetPosition(Ground(trigger.center));
    BoxCollider& box = zone.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {trigger.size.x, 2.0f, trigger.size.y};
    // Half the box's height of 2, so the box stands on the ground instead of reaching below it.
    box.center = {0, 1.0f, 0};
    SceneObject& point = scene.CreateObject("Parking", &zone);
    // The parking point is authored in world units, not as an offset from the zone, hence the
    // world setter on a child.
    point.GetTransform().SetPosition(Ground(parking));
    return {&zone, &point.GetTransform()};
}

} // namespace BaseZone
