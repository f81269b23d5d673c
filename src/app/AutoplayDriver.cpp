/*
 * Turns the vehicle's position into joystick axes, one frame at a time. ForLevel derives the
 * rectangle, lane spacing and fence boxes from the level's content, and the constructor lays
 * back-and-forth waypoints over that rectangle. Step picks the waypoint, passing those reached or
 * given up on, and hands it to SteerTowards, which adds FencePush and writes the axes. The
 * waypoint index, best distance and stalled-frame count carry over between frames, so a caller
 * that has driven elsewhere calls Resume before the next Step.
 */
#include "app/AutoplayDriver.h"

#include "game/FieldContentPack.h"
#include "game/SceneBuilder.h"
#include "mower/PlayerDrawing.h"
#include "platform/Joystick.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "trailer/PlayerTrailer.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vector2 Ground(const Transform& t) {
    Vector3 p = t.Position();
    return {p.x, p.z};
}

} // namespace

AutoplayDriver::AutoplayDriver(Settings settings, std::vector<Box> fences, const Transform& vehicle,
                               const PlayerTrailer& trailer)
    : _settings(settings), _fences(std::move(fences)), _vehicle(vehicle), _trailer(trailer) {
    // The negated comparison catches NaN as well; BuildStripes divides by this spacing, and zero
    // would give no finite lane count.
    if (!(_settings.laneSpacing > 0.05f)) _settings.laneSpacing = 0.05f;
    BuildStripes(Ground(vehicle));
    _bestDistance = std::numeric_limits<float>::max();
}

AutoplayDriver AutoplayDriver::ForLevel(const SceneBuilder& builder, const FieldContentPack& content, size_t level) {
    const FieldContent& field = content.levels[level].field;
    const Vector3 origin3 = builder.Levels()[level].level->GetTransform().Position();
    const Vector2 origin{origin3.x, origin3.z};
    const Vector3 center = field.Center();
    Settings settings;
    // Stripes overlap a little, so no thin line of grass stands between two of them.
    float cutWidth =
        2.0f * static_cast<float>(builder.Vehicle().drawing->PenRadius()) / field.PixelsPerUnit();
    // A cut width of 0.8 gives lanes 0.68 apart, so neighbours share 0.12.
    settings.laneSpacing = cutWidth * 0.85f;
    float margin = settings.fenceClearance;
    settings.areaMin = origin + Vector2{-field.Width() * 0.5f + margin, center.z - field.Depth() * 0.5f + margin};
    settings.areaMax = origin + Vector2{field.Width() * 0.5f - margin, center.z + field.Depth() * 0.5f - margin};
    std::vector<Box> fences;
    for (const FieldContent::Fence& fence : field.fences) fences.push_back({origin + fence.center, fence.size});
    return AutoplayDriver(settings, std::move(fences), builder.Vehicle().vehicle->GetTransform(),
                          *builder.Vehicle().playerTrailer);
}

// Lanes along z from the side of the area nearer the vehicle, each driven the other way from the last,
// starting from the end nearer the vehicle.
void AutoplayDriver::BuildStripes(Vector2 from) {
    const Vector2 lo = _settings.areaMin, hi = _settings.areaMax;
    const float width = hi.x - lo.x;
    // Width 10 at spacing 0.7 gives floor(14.28) + 1 = 15 lanes, the last at offset 9.8. An area
    // the margins leave without width still gets one lane, so the list is never empty.
    const int lanes = width > 0 ? static_cast<int>(std::floor(width / _settings.laneSpacing)) + 1 : 1;
    const bool fromWest = std::fabs(from.x - lo.x) <= std::fabs(from.x - hi.x);
    bool north = std::fabs(from.y - lo.y) <= std::fabs(from.y - hi.y);
    _waypoints.clear();
    _waypoints.reserve(static_cast<size_t>(lanes) * 2);
    for (int lane = 0; lane < lanes; ++lane) {
        float offset = std::fmin(static_cast<float>(lane) * _settings.laneSpacing, width > 0 ? width : 0.0f);
        float x = fromWest ? lo.x + offset : hi.x - offset;
        _waypoints.push_back({x, north ? lo.y : hi.y});
        _waypoints.push_back({x, north ? hi.y : lo.y});
        north = !north;
    }
}

// Away from every fence nearer than the clearance, harder the nearer it is.
Vector2 AutoplayDriver::FencePush(Vector2 position) const {
    Vector2 push{0, 0};
    for (const Box& fence : _fences) {
        Vector2 half = fence.size * 0.5f;
        // Clamping gives the nearest point of the box. For a position inside the box that is the
        // position itself, so the distance is 0 and the check below skips the fence instead of
        // dividing by zero.
        Vector2 closest{Mathf::Clamp(position.x, fence.center.x - half.x, fence.center.x + half.x),
                        Mathf::Clamp(position.y, fence.center.y - half.y, fence.center.y + half.y)};
        Vector2 away = position - closest;
        float distance = Length(away);
        if (distance >= _settings.fenceClearance || distance <= 1e-4f) continue;
        // The vector has length distance, so the push has length 2 * (clearance - distance) /
        // clearance: with clearance 1.2 it is 1 at distance 0.6 and 1.5 at 0.3. Nearer than half
        // the clearance it outweighs the unit pull towards the target.
        push += away * ((_settings.fenceClearance - distance) / (_settings.fenceClearance * distance) * 2.0f);
    }
    return push;
}

void AutoplayDriver::Step() {
    // The trailer sets its capacity before its first frame; until then it reads as full at capacity 0.
    _done = _trailer.TrailerCapacity() > 0 && _trailer.IsFull();
    if (_done) {
        Joystick::SetAxes(0, 0);
        return;
    }
    Vector2 position = Ground(_vehicle);
    // Reached or hopeless waypoints are passed; after the last one the stripes start over from here.
    for (int guard = 0; guard < 4; ++guard) {
        if (_next >= _waypoints.size()) {
            BuildStripes(position);
            _next = 0;
        }
        float distance = Length(_waypoints[_next] - position);
        // The best distance moves only when beaten by more than 0.01, so a crawl of 0.004 a frame
        // still counts as progress every third frame.
        if (distance < _bestDistance - 0.01f) {
            _bestDistance = distance;
            _framesWithoutProgress = 0;
        } else {
            ++_framesWithoutProgress;
        }
        if (distance > _settings.arriveRadius && _framesWithoutProgress < _settings.stuckFrames) break;
        ++_next;
        _bestDistance = std::numeric_limits<float>::max();
        _framesWithoutProgress = 0;
    }
    SteerTowards(_waypoints[_next]);
}

// The sum of pull and push is cut to length 1 but not stretched to it, so a push against the
// direction of travel slows the vehicle before it turns it back.
void AutoplayDriver::SteerTowards(Vector2 target) {
    const Vector2 position = Ground(_vehicle);
    Vector2 toward = target - position;
    float length = Length(toward);
    Vector2 steer = length > 1e-4f ? toward / length : Vector2{0, 0};
    steer += FencePush(position);
    float steerLength = Length(steer);
    if (steerLength > 1.0f) steer = steer / steerLength;
    Joystick::SetAxes(steer.x, steer.y);
}

// Keeps the waypoint index. With the old best distance left in place, the whole way back would
// count as frames without progress and the waypoint could be skipped.
void AutoplayDriver::Resume() {
    _bestDistance = std::numeric_limits<float>::max();
    _framesWithoutProgress = 0;
}
