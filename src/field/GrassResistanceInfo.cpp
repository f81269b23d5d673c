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

::GrassLevel GrassResistanceInfo::NearestGrassLevel(Color grassColor) const {
    return _grassInfo ? _grassInfo->NearestGrassLevel(grassColor) : ::GrassLevel::LVL_1;
}

float GrassResistanceInfo::NearestResistance(Color grassColor) const {
    float resistance = 0;
    grassResistance.TryGetValue(NearestGrassLevel(grassColor), resistance);
    return resistance;
}
