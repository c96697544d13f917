#pragma once

// Drawing helpers shared by the metal pages: perforated grey strips and plates with rivet holes,
// and shaded grey tubes.

#include "tools/partart/canvas.h"

namespace gridcraft::art {

// ---- Perforated sheet metal ----

// Rivet holes sit every HolePitch pixels along a strip, on the lines x = 8k + 4 (lying strips)
// or y = 8k + 4 (upright strips), so strips that run on into the next cell keep the rhythm.
constexpr int HolePitch = 8;
constexpr double StripWidth = 10;

// Every non-clear pixel of `shape` becomes grey sheet metal: light grey, white where the edge
// faces the upper left, dark grey where it faces the lower right.
Canvas sheetMetal(const Canvas& shape);

// A round hole four pixels across centred on the pixel corner (x, y): its inside is `inside`
// (clear, or a dark colour on an opaque plate), the rim in the upper left dark grey (the hole's
// shaded wall), the rim in the lower right white. Only metal pixels take the rim.
void rivetHole(Canvas& c, int x, int y, Colour inside = C::Clear);

// Holes from (x0, y0) to (x1, y1) inclusive, one every HolePitch pixels along each axis that
// changes (so a diagonal row steps 8 across and 8 down).
void rivetRow(Canvas& c, int x0, int y0, int x1, int y1, Colour inside = C::Clear);

// Holes on every lattice point (8k + 4, 8j + 4) where the hole, its rim and `margin` pixels
// more lie wholly on metal.
void perforate(Canvas& c, int margin = 1, Colour inside = C::Clear);

// A finished strip on a canvas of the given size: width StripWidth, rounded ends centred on the
// end holes (x0, y0) and (x1, y1), holes between them.
Canvas perforatedStrip(int cellsWide, int cellsHigh, int x0, int y0, int x1, int y1);

// ---- Tubes ----

// The three colours of a shaded round surface: highlight, body, shade.
struct Ramp {
    Colour high;
    Colour mid;
    Colour low;
};
inline constexpr Ramp GreyRamp{C::White, C::LightGrey, C::DarkGrey};
inline constexpr Ramp RedRamp{C::White, C::Red, C::DarkRed};
inline constexpr Ramp CyanRamp{C::White, C::Cyan, C::DarkCyan};

// Colour of a shiny round surface with unit normal (nx, ny, nz) (nz towards the viewer), lit
// from the upper left.
Colour litShade(double nx, double ny, double nz, const Ramp& ramp = GreyRamp);

// A straight tube with square ends at a and b; the pixels whose centre lies within width/2 of
// the axis are shaded as a cylinder.
void tube(Canvas& c, Pt a, Pt b, double width, const Ramp& ramp = GreyRamp);

// A quarter of a tube ring around `centre` with the given axis radius: the quarter on the side
// (sx, sy) of the centre, sx and sy being +1 or -1.
void tubeBend(Canvas& c, Pt centre, double radius, double width, int sx, int sy, const Ramp& ramp = GreyRamp);

// A shaded ball (round joint).
void ball(Canvas& c, Pt centre, double radius, const Ramp& ramp = GreyRamp);

}  // namespace gridcraft::art
