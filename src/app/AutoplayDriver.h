#pragma once
// The built-in driver of --autoplay: steers the vehicle through the joystick axes, as a player's stick would,
// mowing the field in stripes. The stripes run along z, one cutter width apart, inside the field less a
// margin, so the route keeps clear of the fences around it; a fence that still comes near (one inside the
// field, or a corner cut short) pushes the steering away from itself. A waypoint the vehicle cannot reach
// (it stops making progress) is skipped. While the trailer is full the stick is let go and the driver is
// done; the plan around it (AutoplayPlan) takes the vehicle to sell and brings it back.
//
// Feed it before every frame: Step() reads where the vehicle is and sets the axes for the coming frame.
// Deterministic: the same scene and the same frames give the same axes.

#include "platform/Math.h"

#include <cstddef>

#include <vector>

class FieldContentPack;
class PlayerTrailer;
class SceneBuilder;
class Transform;

class AutoplayDriver {
public:
    // A fence's footprint on the ground.
    struct Box {
        Vector2 center; // world x, z
        Vector2 size;   // world units
    };

    struct Settings {
        Vector2 areaMin; // world x, z: the corner of the rectangle the stripes cover
        Vector2 areaMax;
        float laneSpacing = 0.7f;    // world units between stripes
        float arriveRadius = 0.35f;  // world units: a waypoint this close is reached
        float fenceClearance = 1.2f; // world units: a fence nearer than this pushes the vehicle away
        int stuckFrames = 90;        // frames without getting nearer before a waypoint is skipped
    };

    AutoplayDriver(Settings settings, std::vector<Box> fences, const Transform& vehicle,
                   const PlayerTrailer& trailer);

    // The driver for level `level` of the roster where it stands now: stripes over its field one cut width
    // apart (from the cutter size of the moment), a margin of the fence clearance inside the field's edge, and
    // the level's fences.
    static AutoplayDriver ForLevel(const SceneBuilder& builder, const FieldContentPack& content, size_t level);

    // Sets the joystick axes for the next frame: towards the current waypoint, or zero while done.
    void Step();
    // Sets the axes towards `target` (world x, z), pushed away from near fences, whatever the stripes say.
    void SteerTowards(Vector2 target);
    // Picks the stripes up again after a trip away: the waypoint it was heading for, with a fresh patience.
    void Resume();

    bool Done() const { return _done; } // the trailer is full
    const std::vector<Vector2>& Waypoints() const { return _waypoints; }
    size_t CurrentWaypoint() const { return _next; }

private:
    void BuildStripes(Vector2 from);
    Vector2 FencePush(Vector2 position) const;

    Settings _settings;
    std::vector<Box> _fences;
    const Transform& _vehicle;
    const PlayerTrailer& _trailer;
    std::vector<Vector2> _waypoints; // world x, z, in driving order
    size_t _next = 0;
    float _bestDistance = 0; // world units: the nearest the vehicle has come to the current waypoint
    int _framesWithoutProgress = 0;
    bool _done = false;
};
