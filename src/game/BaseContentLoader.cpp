/*
 * Turns a parsed content file into a BaseContent and checks it along the way, so the first value
 * that breaks a rule ends the load with a failure at that value's node. The order of reading
 * follows the checks: a trigger comes before its parking point, the factory's and the station's
 * triggers before the map zone, and the deck and all three zones before the vehicle's start. Load
 * opens the file and hands it to Read, which works just as well on a file parsed from text in
 * memory.
 */
#include "game/BaseContentLoader.h"

#include "game/ContentFile.h"
#include "game/ContentReaders.h"

#include <cmath>

using namespace ContentReaders;

namespace {

BaseContent::Area ReadArea(const ContentNode& node) {
    return {ReadVector2(node["center"]), ReadSize(node["size"])};
}

BaseContent::Slab ReadSlab(const ContentNode& node) {
    return {ReadArea(node), ReadColor(node["color"])};
}

// The comparison is strict, so a point exactly on an edge is outside. With a center x of 4 and a
// width of 2, x must lie above 3 and below 5.
bool Inside(const BaseContent::Area& area, Vector2 point) {
    return std::fabs(point.x - area.center.x) < area.size.x * 0.5f &&
           std::fabs(point.y - area.center.y) < area.size.y * 0.5f;
}

// Boxes overlap when, on both axes, their centers are closer than half the sum of their sizes.
// Widths of 4 and 2 overlap along x while the centers are less than 3 apart; at exactly 3 they
// only touch, which passes as apart.
bool Overlap(const BaseContent::Area& a, const BaseContent::Area& b) {
    return std::fabs(a.center.x - b.center.x) < (a.size.x + b.size.x) * 0.5f &&
           std::fabs(a.center.y - b.center.y) < (a.size.y + b.size.y) * 0.5f;
}

// The parking point must lie inside its trigger: the vehicle is driven there after entering, and leaving the
// trigger on the way would make the next entry count as a new arrival.
Vector2 ReadParking(const ContentNode& zone, const BaseContent::Area& trigger) {
    const ContentNode node = zone["parking"];
    Vector2 parking = ReadVector2(node);
    if (!Inside(trigger, parking)) node.Fail("expected a point inside the trigger");
    return parking;
}

} // namespace

BaseContent BaseContentLoader::Load(const std::string& path, const std::string& sourceName) {
    return Read(ContentFile::Load(path, sourceName));
}

BaseContent BaseContentLoader::Read(const ContentFile& file) {
    const ContentNode root = file.Root();
    BaseContent base;
    base.deck = ReadSlab(root["deck"]);
    base.bridge = ReadSlab(root["bridge"]);

    const ContentNode factory = root["factory"];
    base.factory.trigger = ReadArea(factory["trigger"]);
    base.factory.parking = ReadParking(factory, base.factory.trigger);
    base.factory.building = ReadArea(factory["building"]);
    base.factory.unloadSeconds = Positive(factory["unloadSeconds"]);
    // The limit itself is allowed: 30 passes, anything above it fails.
    if (base.factory.unloadSeconds > 30.0f) factory["unloadSeconds"].Fail("expected at most 30 seconds");

    const ContentNode station = root["station"];
    base.station.trigger = ReadArea(station["trigger"]);
    base.station.parking = ReadParking(station, base.station.trigger);
    base.station.building = ReadArea(station["building"]);
    // A vehicle standing in two would be claimed by whichever trigger reports first.
    if (Overlap(base.factory.trigger, base.station.trigger))
        station["trigger"].Fail("overlaps the factory's trigger");
    base.mapZone = ReadArea(root["mapZone"]["trigger"]);
    if (Overlap(base.mapZone, base.factory.trigger) || Overlap(base.mapZone, base.station.trigger))
        root["mapZone"]["trigger"].Fail("overlaps the factory's or the station's trigger");

    const ContentNode start = root["vehicleStart"];
    base.vehicleStart = ReadVector2(start["position"]);
    base.vehicleHeading = start["heading"].Float();
    const BaseContent::Area& deck = base.deck.area;
    if (!Inside(deck, base.vehicleStart)) start["position"].Fail("expected a point on the deck");
    // Since Inside is strict, a start exactly on a zone's edge is accepted, while one exactly on
    // the deck's edge was refused above.
    for (const BaseContent::Area* zone : {&base.factory.trigger, &base.station.trigger, &base.mapZone})
        if (Inside(*zone, base.vehicleStart))
            start["position"].Fail("expected a point outside the factory, the station and the map zone");

    base.moveSeconds = Positive(root["platform"]["moveSeconds"]);
    if (base.moveSeconds > 30.0f) root["platform"]["moveSeconds"].Fail("expected at most 30 seconds");
    const ContentNode water = root["water"];
    base.waterSize = ReadSize(water["size"]);
    base.waterColor = ReadColor(water["color"]);
    return base;
}
