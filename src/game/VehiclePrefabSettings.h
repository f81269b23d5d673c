#pragma once
// The vehicle's settings from content/vehicle.json: driving and turning rates, the cutter head, the trailer's
// load texture, the haptic pulse, the cut-grass effects and the camera rig. Plain data, filled and checked
// by FieldContentLoader; the prefabs copy it into the components' authored fields.

#include "platform/Math.h"

#include <string>
#include <vector>

struct VehiclePrefabSettings {
    struct BladeStage {
        std::string sprite; // the motion-blur picture's name
        Color color = Color::White();
    };

    // Driving.
    float rotationSpeed = 5.0f;        // body turn rate, per second
    float trailerRotationSpeed = 5.0f; // trailer turn rate, per second
    float slowDownSpeed = 5.0f;        // speed smoothing rate, per second
    int minPixelsCount = 3;            // a stroke must cut more pixels than this to slow the vehicle

    // Cutter head.
    float knifeRotationSpeed = 10.0f; // degrees per frame
    float changeSpeedDuration = 1.0f; // seconds
    float normalAlpha = 0.52f;        // blur sprite opacity while spinning
    float scaleDuration = 1.0f;       // seconds
    // Blade looks, spread evenly over the cutter-power levels: level L shows stage L * stages / levels.
    std::vector<BladeStage> bladeStages;

    // Trailer.
    int trailerTextureSize = 256; // pixels, the load colour texture's side
    int trailerMaxPixelsY = 100;  // rows of it written
    float hitchDistance = 1.7f;   // world units from the vehicle's centre back to the hitch

    // Haptics.
    int lightDuration = 20; // milliseconds

    // Cut-grass effects.
    int effectCapacity = 500;    // effect objects in the pool
    int particlesPerEffect = 2;  // particles each effect bursts
    float effectLifetime = 0.5f; // seconds
    float effectSpeed = 1.5f;    // world units per second
    std::string particleSprite;

    // Camera rig.
    float followSpeed = 10.0f;   // per second
    float zoomDuration = 1.0f;   // seconds
    Vector3 farView{0, 20, -15}; // camera offset from the rig outside the mowing area, world units
    Vector3 nearView{0, 11, -8}; // and inside it
};
