#pragma once

#include "tools/partart/canvas.h"

namespace gridcraft::art {

// Colour across a round grey tube at position i of w pixels: dark rims, a white highlight a
// little left of (or above) the middle. Used by the building and the assorted pieces.
inline Colour tubeShade(int i, int w) {
    const double t = (i + 0.5) / w;
    if (t < 0.12) return C::DarkGrey;
    if (t < 0.26) return C::LightGrey;
    if (t < 0.46) return C::White;
    if (t < 0.78) return C::LightGrey;
    return C::DarkGrey;
}

// An upright grey tube from y0 to y1 (inclusive) with its left edge at x, w pixels wide.
inline void uprightTube(Canvas& cv, int x, int w, int y0, int y1) {
    for (int i = 0; i < w; ++i) cv.fillRect(x + i, y0, 1, y1 - y0 + 1, tubeShade(i, w));
}

// A lying grey tube from x0 to x1 (inclusive) with its top edge at y, h pixels high.
inline void lyingTube(Canvas& cv, int y, int h, int x0, int x1) {
    for (int i = 0; i < h; ++i) cv.fillRect(x0, y + i, x1 - x0 + 1, 1, tubeShade(i, h));
}

}  // namespace gridcraft::art
