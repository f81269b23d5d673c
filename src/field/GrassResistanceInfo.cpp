/*
 * Turns a zone colour into a grass kind through the shared colour table, then the kind into a
 * number through this object's own resistances. The indexer throws where a step has no answer, the
 * Try methods report the gap, and the Nearest methods fall back to the closest listed colour.
 */
#include "field/GrassResistanceInfo.h"

#include <stdexcept>

const ColorAndGrassInfo& GrassResistanceInfo::Colors() const {
    if (!_grassInfo) throw std::out_of_range("GrassResistanceInfo: no colour table (_grassInfo) is assigned");
    return *_grassInfo;
}

float GrassResistanceInfo::operator[](Color grassColor) const {
    return grassResistance[Colors()[grassColor]];
}

::GrassLevel GrassResistanceInfo::GrassLevel(Color grassColor) const {
    return Colors()[grassColor];
}

std::optional<::GrassLevel> GrassResistanceInfo::TryGrassLevel(Color grassColor) const {
    const ColorAndGrassLevel* row = _grassInfo ? _grassInfo->Find(grassColor) : nullptr;
    if (!row) return std::nullopt;
    return row->grassLevel;
}

bool GrassResistanceInfo::TryGetResistance(Color grassColor, float& resistance) const {
    resistance = 0;
    const std::optional<::GrassLevel> kind = TryGrassLevel(grassColor);
    // The kind is tested first, so an unlisted colour is never dereferenced and leaves the 0 set
    // above.
    return kind && grassResistance.TryGetValue(*kind, resistance);
}

::GrassLevel GrassResistanceInfo::NearestGrassLevel(Color grassColor) const {
    return _grassInfo ? _grassInfo->NearestGrassLevel(grassColor) : ::GrassLevel::LVL_1;
}

float GrassResistanceInfo::NearestResistance(Color grassColor) const {
    float resistance = 0;
    // The returned flag is dropped, so a missing entry and a stored 0 look the same to the caller.
    grassResistance.TryGetValue(NearestGrassLevel(grassColor), resistance);
    return resistance;
}
