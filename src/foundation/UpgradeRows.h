#pragma once
// The lookup every upgrade table shares: the first row, in list order, whose level equals the asked one.
// No sorting, no clamping, no neighbouring row: a level that no row carries is a failure. Readers of saved
// levels hold them inside the table first (ClampLevel).

#include <stdexcept>
#include <string>
#include <vector>

namespace UpgradeRows {

// The first row of `rows` whose `level` member, as an integer, equals `lvl`. Throws std::out_of_range
// naming `table` and the level when there is none.
template <class Row, class Level>
const Row& Find(const std::vector<Row>& rows, Level Row::*level, int lvl, const char* table) {
    for (const Row& row : rows) {
        if (static_cast<int>(row.*level) == lvl) return row;
    }
    throw std::out_of_range(std::string(table) + " has no row for level " + std::to_string(lvl));
}

// A saved level held within a table of `count` rows holding the levels 0 to count - 1: a damaged or older
// store can hold any integer, and play must never ask a table for a row it lacks. Below 0 reads as 0, past
// the end as the last row; an empty table gives 0.
inline int ClampLevel(int lvl, int count) {
    if (lvl < 0 || count <= 0) return 0;
    return lvl < count ? lvl : count - 1;
}

} // namespace UpgradeRows
