#pragma once
// The lookup every upgrade table shares: the first row, in list order, whose level equals the asked one.
// No sorting, no clamping, no neighbouring row: a level that no row carries is a failure.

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

} // namespace UpgradeRows
