#pragma once
// How strongly each grass kind resists the cutter, in the units of cutter power and driving speed.

#include "field/GrassLevel.h"
#include "foundation/SerializableDictionary.h"

class GrassLevelResistance : public SerializableDictionary<GrassLevel, float> {};
