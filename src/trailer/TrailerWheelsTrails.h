#pragma once
// The wheel trail effects, hidden while the platform carries the vehicle between levels: a trail drawn over
// water would give the ride away.

#include "platform/Component.h"

#include <vector>

class SceneObject;

class TrailerWheelsTrails : public Component {
public:
    // Authored.
    std::vector<SceneObject*> _trails; // the trail effect objects

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlatformStartMoving(); // hides every trail
    void OnPlatformArrived();     // shows every trail
};
