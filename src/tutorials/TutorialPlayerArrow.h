#pragma once
// The arrow that rides with the vehicle towards the marker announced last. Its holder follows the vehicle
// across the ground at its own height, and the arrow's forward axis lies on the line through the marker and
// the holder, pointing away from the marker. Any tutorial's completion hides it, even while another marker
// is still showing, until a marker is announced again. Allocates nothing per frame.

#include "platform/Component.h"
#include "platform/Math.h"

class SceneObject;
class Transform;

class TutorialPlayerArrow : public Component {
public:
    // Authored.
    Transform* _followTarget = nullptr; // the vehicle; its x and z are copied
    SceneObject* _arrow = nullptr;      // the arrow that is shown and turned

    void OnCreate() override; // checks the authored references
    void OnEnable() override; // follows the tutorials' announcements
    void OnDisable() override;
    // While the arrow is shown: the holder to the vehicle's x and z, then the arrow turned along
    // (holder - target). A direction of length 1e-5 or less keeps the arrow's last orientation.
    void OnUpdate() override;

    // TutorialBase::OnTutorialPosChanged: remembers the marker's position and shows the arrow.
    void OnTutorialPosChanged(Vector3 pos);
    // TutorialBase::OnTutorialCopleted: hides the arrow.
    void OnTutorialCopleted();

    Vector3 TargetArrowPosition() const { return _targetArrowPosition; }

private:
    Vector3 _targetArrowPosition{0, 0, 0}; // world position of the marker announced last
};
