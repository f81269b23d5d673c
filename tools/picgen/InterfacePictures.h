#pragma once
// The interface's pictures: the upgrade icons and the currency glyphs, 128 x 128, 8-bit RGB.
//
//   icon_speed, icon_capacity       badges on a coloured tile that fills the square
//   icon_power_0 .. icon_power_6    a cutter blade, more blades and a stronger glow per stage, with pips
//   icon_size_0 .. icon_size_5      a cut disc growing per stage, with pips
//   glyph_coin, glyph_crystal       drawn to the square's inscribed circle (the widget clips them to it);
//                                   the corners carry the rim colour so the clipped edge stays clean
//
// Each is drawn from simple shapes given by signed distances and every pixel averages a grid of samples,
// so edges stay smooth when a widget shows the picture at 48-96 pixels. Nothing is random: the same
// palette gives the same bytes.

#include "platform/Math.h"
#include "platform/Texture.h"

#include <string>
#include <vector>

struct NamedPicture {
    std::string name; // a file name without the extension
    Texture picture;
};

// Every interface picture, in a fixed order. `bladeColors` tint the power icons from the weakest stage to
// the strongest, spread over the stages whatever their count; with none a built-in ramp is used.
std::vector<NamedPicture> MakeInterfacePictures(const std::vector<Color>& bladeColors);
