/*
 * Pairs two arrays: _slots tells by kind where its entry lies, and _entries holds the counts
 * packed together. Lookups go through SlotOf, and Append alone gives a kind its slot.
 */
#include "trailer/GrassTypeCounts.h"

#include <cassert>
#include <stdexcept>

void GrassTypeCounts::Increment(GrassLevel kind) {
    if (!IsKind(kind)) return;
    const int slot = SlotOf(kind);
    if (slot >= 0) {
        ++_entries[static_cast<size_t>(slot)].Value;
        return;
    }
    // The count must be assigned, not incremented: Append sets only the key, and an entry reused
    // after Clear still holds its old number.
    Append(kind).Value = 1;
}

void GrassTypeCounts::Set(GrassLevel kind, int32_t count) {
    if (!IsKind(kind)) return;
    const int slot = SlotOf(kind);
    Entry& entry = slot >= 0 ? _entries[static_cast<size_t>(slot)] : Append(kind);
    entry.Value = count;
}

int32_t GrassTypeCounts::operator[](GrassLevel kind) const {
    const int slot = SlotOf(kind);
    if (slot < 0) throw std::out_of_range("The given key was not present in the dictionary.");
    return _entries[static_cast<size_t>(slot)].Value;
}

bool GrassTypeCounts::TryGetValue(GrassLevel kind, int32_t& count) const {
    const int slot = SlotOf(kind);
    count = slot >= 0 ? _entries[static_cast<size_t>(slot)].Value : 0;
    return slot >= 0;
}

// Forgetting the slots and the count is enough. The old entries stay in memory, but lie outside
// begin()..end() until Append reuses them.
void GrassTypeCounts::Clear() {
    _slots.fill(-1);
    _count = 0;
}

bool GrassTypeCounts::IsKind(GrassLevel kind) {
    const int value = static_cast<int>(kind);
    const bool valid = value >= 0 && value < GRASS_LEVEL_COUNT;
    assert(valid && "GrassTypeCounts: not one of the six grass kinds");
    return valid;
}

int GrassTypeCounts::SlotOf(GrassLevel kind) const {
    return IsKind(kind) ? _slots[static_cast<size_t>(kind)] : -1;
}

// The caller has checked that `kind` is valid and absent; appending a present kind would list it
// twice and could run past the array. In an empty map LVL_3 gets slot 0, and LVL_1 added next gets
// slot 1.
GrassTypeCounts::Entry& GrassTypeCounts::Append(GrassLevel kind) {
    const int slot = _count++;
    _slots[static_cast<size_t>(kind)] = static_cast<int8_t>(slot);
    Entry& entry = _entries[static_cast<size_t>(slot)];
    entry.Key = kind;
    return entry;
}
