#pragma once
// The brush's stamp, shared by both tile families so their discs match pixel for pixel: for i from 0 to r,
// n = floor(sqrt(r * r - i * i)) in single precision, and for j from 0 to n the four pixels (cx + i, cy + j),
// (cx - i, cy + j), (cx + i, cy - j), (cx - i, cy - j), in that order. The centre comes first (four times) and
// the pixels on the two axes come more than once: the visitor writes a pixel only while it is standing grass,
// which is what makes every pixel count once. Coordinates may fall outside the texture; the visitor clamps.

#include <cassert>
#include <cmath>

namespace BrushStamp {

template <class Visit> void Disc(int cx, int cy, int r, Visit&& visit) {
    assert(r <= 46340 && "pen radius too large: r * r overflows");
    for (int i = 0; i <= r; ++i) {
        int n = static_cast<int>(std::sqrt(static_cast<float>(r * r - i * i)));
        for (int j = 0; j <= n; ++j) {
            visit(cx + i, cy + j);
            visit(cx - i, cy + j);
            visit(cx + i, cy - j);
            visit(cx - i, cy - j);
        }
    }
}

} // namespace BrushStamp
