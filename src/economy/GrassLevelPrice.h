#pragma once
// The price of one grass unit of each kind, in coins; fractions allowed.

#include "field/GrassLevel.h"
#include "foundation/SerializableDictionary.h"

class GrassLevelPrice : public SerializableDictionary<GrassLevel, float> {};
