#pragma once
// One row of a zone colour table: the flat colour a zones picture uses for one grass kind.

#include "field/GrassLevel.h"
#include "platform/Math.h"

struct ColorAndGrassLevel {
    Color color; // exact texel colour of the zones pictures, alpha included
    GrassLevel grassLevel = GrassLevel::LVL_1;
};
