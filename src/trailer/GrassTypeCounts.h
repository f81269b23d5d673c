#pragma once
// Grass units per grass kind, as the trailer holds them and the factory sells them: a map from GrassLevel to
// a count, kept in six fixed slots so that counting a unit never allocates. Only kinds added since the last
// Clear are present, and they enumerate in the order they were first added: the sale sums its single
// precision prices in that order, so the order is part of the result.
//
//   GrassTypeCounts load;
//   load.Increment(GrassLevel::LVL_3);               // present from now on, with 1
//   for (const auto& [kind, count] : load) ...       // first-added order
//   int units = load[GrassLevel::LVL_3];             // throws std::out_of_range when absent

#include "field/GrassLevel.h"

#include <array>
#include <cstdint>

class GrassTypeCounts {
public:
    struct Entry {
        GrassLevel Key = GrassLevel::LVL_1;
        int32_t Value = 0; // grass units
    };

    // Adds one unit of `kind`, inserting it with 1 when absent.
    void Increment(GrassLevel kind);
    // The indexer's set: replaces the count of a present kind in place, or appends (kind, count).
    void Set(GrassLevel kind, int32_t count);
    // The count of `kind`; throws std::out_of_range when the kind is absent.
    int32_t operator[](GrassLevel kind) const;
    // Sets `count` to the kind's count and returns true, or to 0 and returns false.
    bool TryGetValue(GrassLevel kind, int32_t& count) const;
    bool ContainsKey(GrassLevel kind) const { return SlotOf(kind) >= 0; }

    int Count() const { return _count; } // kinds present
    bool Empty() const { return _count == 0; }
    // Removes every kind; the object itself stays (holders keep referring to it).
    void Clear();

    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _count; }

private:
    // A value outside LVL_1..LVL_6 is a caller's mistake: asserted, and ignored where asserts are off.
    static bool IsKind(GrassLevel kind);
    // The entry index of `kind`, or -1.
    int SlotOf(GrassLevel kind) const;
    Entry& Append(GrassLevel kind);

    std::array<Entry, GRASS_LEVEL_COUNT> _entries{}; // the first _count, in first-added order
    std::array<int8_t, GRASS_LEVEL_COUNT> _slots = {-1, -1, -1, -1, -1, -1}; // by kind: index into _entries
    int _count = 0;
};
