#pragma once
// One level's grass table: classifies a zone colour into its grass kind through the shared colour table and
// tells how strongly that kind resists the cutter. Authored data; the level hands it to the mowing component.

#include "field/ColorAndGrassInfo.h"
#include "field/GrassLevel.h"
#include "field/GrassLevelResistance.h"
#include "platform/Math.h"

#include <optional>

class GrassResistanceInfo {
public:
    const ColorAndGrassInfo* _grassInfo = nullptr; // the colour table; shared, not owned
    GrassLevelResistance grassResistance;          // per kind, units of cutter power

    // The resistance of the kind whose zone colour is exactly `grassColor`. Throws std::out_of_range when
    // no row lists the colour, or when the kind has no resistance ("The given key was not present in the
    // dictionary.").
    float operator[](Color grassColor) const;
    // The kind whose zone colour is exactly `grassColor`; throws std::out_of_range as above.
    ::GrassLevel GrassLevel(Color grassColor) const;

    // The indexers' answers without exceptions, for the mowing frame, which must not throw. TryGrassLevel is
    // empty when no row lists the colour (or no colour table is assigned). TryGetResistance sets
    // `resistance` and returns true only when the colour is listed and its kind has an entry; otherwise it
    // sets 0 and returns false (TryGrassLevel then tells which of the two was missing).
    std::optional<::GrassLevel> TryGrassLevel(Color grassColor) const;
    bool TryGetResistance(Color grassColor, float& resistance) const;

    // The kind of the listed zone colour nearest to `grassColor`. Never fails: an unlisted colour (which
    // content validation keeps out of the pictures) still gets a kind, so a stroke always finishes.
    ::GrassLevel NearestGrassLevel(Color grassColor) const;
    // The resistance of NearestGrassLevel; 0 for a kind without an entry. Never fails.
    float NearestResistance(Color grassColor) const;

    // Called by the mowing component whenever a level hands it this table; the table needs no preparing.
    void Init() const {}

private:
    const ColorAndGrassInfo& Colors() const;
};
