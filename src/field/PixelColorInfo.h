#pragma once
// One cut pixel, as a tile's stroke reports it to the mowing component.

#include "platform/Math.h"

struct PixelColorInfo {
    Color grassColor;           // the grass picture's colour at the pixel; paints the trailer's load
    Color grassResistanceColor; // the zones picture's colour at the pixel; tells the grass kind
};
