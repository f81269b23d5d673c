#pragma once
// A viewpoint: the renderer looks through the first active Camera of the scene, from its object's world
// position along its transform's forward (+z), with the transform's up as the screen's up. Without one it
// uses a default view over the origin.

#include "platform/Component.h"

class Camera : public Component {
public:
    // Authored.
    float fieldOfView = 60.0f;    // vertical, degrees
    float nearClipPlane = 0.3f;   // world units
    float farClipPlane = 1000.0f; // world units

    // The authored planes made drawable: the field of view held within 1..179 degrees, near above zero and
    // far beyond near. A projection built from the raw values could divide by zero or turn the view inside
    // out; these never do.
    float UsableFieldOfView() const;
    float UsableNear() const;
    float UsableFar() const;
};
