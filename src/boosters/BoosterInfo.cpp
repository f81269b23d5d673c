/*
 * Builds a lookup by type from the authored booster rows. Init must run before any lookup, and
 * again after the rows change, because lookups read the map and not the rows.
 */
#include "boosters/BoosterInfo.h"

#include <stdexcept>
#include <string>

namespace {

std::string Describe(BoosterType type) {
    switch (type) {
    case BoosterType::POWER:
        return "POWER";
    case BoosterType::SIZE:
        return "SIZE";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

void BoosterInfo::Init() {
    // Without the clear, a second Init would report every row as a duplicate.
    _boosters.clear();
    for (const BoosterData& data : _boostersData) {
        if (!_boosters.emplace(data.boosterType, data.boosterParameters).second)
            throw std::invalid_argument("BoosterInfo lists the booster type " + Describe(data.boosterType) +
                                        " twice");
    }
}

const BoosterParameters& BoosterInfo::operator[](BoosterType type) const {
    if (const BoosterParameters* parameters = Find(type)) return *parameters;
    throw std::out_of_range("BoosterInfo has no booster of type " + Describe(type));
}

const BoosterParameters* BoosterInfo::Find(BoosterType type) const {
    const auto found = _boosters.find(type);
    // The pointer is good only until the next Init empties the map.
    return found == _boosters.end() ? nullptr : &found->second;
}
