// Page 1, Mechanical Parts: grey perforated strips, plates and frames of a construction kit.
// Every strip is StripWidth wide with rivet holes every HolePitch pixels on the 8k + 4 lines,
// so strips continued into the neighbouring box keep their holes in step.
#include "tools/partart/canvas.h"
#include "tools/partart/metal.h"
#include "tools/partart/pages.h"

#include <cmath>
#include <cstdint>

namespace gridcraft::art {

namespace {

// A finished plate: the silhouette turned to metal and perforated on the hole lattice.
Canvas plate(const Canvas& shape, int margin = 1, Colour inside = C::Clear) {
    Canvas metal = sheetMetal(shape);
    perforate(metal, margin, inside);
    return metal;
}

// Dome across three boxes, speckled grey, lit from the upper left; the middle box is all dome.
void dome(Page& page) {
    Canvas c(3, 1);
    const double cx = 48, cy = 32, rx = 48, ry = 36;
    std::uint32_t seed = 12345u;
    auto noise = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 16) & 0x7fff) / 32767.0;
    };
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double q = u * u + v * v;
            const double n = noise();
            if (q > 1.0) continue;
            // Brightness falls off from a highlight up on the left; noise speckles it.
            const double hu = u + 0.35, hv = v + 0.55;
            const double b = 1.0 - std::sqrt(hu * hu + hv * hv) + 0.35 * (n - 0.5);
            Colour col = C::LightGrey;
            if (b > 0.62)
                col = C::White;
            else if (b < 0.02)
                col = C::DarkGrey;
            if (n < 0.06)
                col = C::DarkGrey;  // the speckles
            else if (n > 0.965)
                col = C::White;
            c.set(x, y, col);
        }
    // A dark seam along the foot of the dome.
    for (int x = 0; x < c.width(); ++x)
        if (c.at(x, 31) != C::Clear) c.set(x, 31, C::DarkGrey);
    put(page, "dome", c);
}

void longLyingStrip(Page& page) {
    const Canvas c = perforatedStrip(3, 1, 12, 16, 84, 16);
    put(page, "long lying strip", c);
}

void shortLyingStrip(Page& page) {
    const Canvas c = perforatedStrip(2, 1, 20, 16, 44, 16);
    put(page, "short lying strip", c);
}

void longUprightStrip(Page& page) {
    const Canvas c = perforatedStrip(1, 3, 16, 12, 16, 84);
    put(page, "long upright strip", c);
}

void shortUprightStrip(Page& page) {
    const Canvas c = perforatedStrip(1, 2, 16, 20, 16, 44);
    put(page, "short upright strip", c);
}

// Four strips bolted into a square, the lying ones on top, sharing the corner holes.
void squareFrame(Page& page) {
    Canvas c(2, 2);
    c.blit(perforatedStrip(2, 2, 12, 12, 12, 52), 0, 0);
    c.blit(perforatedStrip(2, 2, 52, 12, 52, 52), 0, 0);
    c.blit(perforatedStrip(2, 2, 12, 12, 52, 12), 0, 0);
    c.blit(perforatedStrip(2, 2, 12, 52, 52, 52), 0, 0);
    put(page, "square frame", c);
}

// Four diagonal strips bolted into a diamond, holes every 8 across and 8 down.
void diamondFrame(Page& page) {
    Canvas c(2, 2);
    c.blit(perforatedStrip(2, 2, 32, 8, 56, 32), 0, 0);
    c.blit(perforatedStrip(2, 2, 8, 32, 32, 56), 0, 0);
    c.blit(perforatedStrip(2, 2, 8, 32, 32, 8), 0, 0);
    c.blit(perforatedStrip(2, 2, 32, 56, 56, 32), 0, 0);
    put(page, "diamond frame", c);
}

// Two upright strips with a lying strip bolted behind them across the middle.
void hFrame(Page& page) {
    Canvas c(2, 1);
    c.blit(perforatedStrip(2, 1, 12, 16, 52, 16), 0, 0);
    c.blit(perforatedStrip(2, 1, 12, 4, 12, 28), 0, 0);
    c.blit(perforatedStrip(2, 1, 52, 4, 52, 28), 0, 0);
    put(page, "H frame", c);
}

// A triangle standing on an inverted triangle: together a diamond plate of two pieces.
void trianglePlates(Page& page) {
    Canvas upper(2, 1);
    upper.fillPolygon({{1, 32}, {32, 1}, {63, 32}}, C::LightGrey);
    Canvas lower(2, 1);
    lower.fillPolygon({{1, 0}, {63, 0}, {32, 31}}, C::LightGrey);
    Canvas diamond(2, 2);
    diamond.blit(plate(upper), 0, 0);
    diamond.blit(plate(lower), 0, IconSide);
    put(page, "diamond plate", diamond);
}

// A plus-shaped plate with a hole at the centre and one more on each arm.
void crossPlate(Page& page) {
    Canvas shape;
    shape.thickLine({8, 16}, {24, 16}, StripWidth, C::LightGrey);
    shape.thickLine({16, 8}, {16, 24}, StripWidth, C::LightGrey);
    Canvas c = sheetMetal(shape);
    rivetRow(c, 8, 16, 24, 16);
    rivetRow(c, 16, 8, 16, 24);
    put(page, 23, c);
}

void disc(Page& page) {
    Canvas shape;
    shape.fillCircle({16, 16}, 14, C::LightGrey);
    Canvas c = sheetMetal(shape);
    c.ellipse({16, 16}, 11, 11, 1, C::DarkGrey);  // a pressed ring
    c.ellipse({16, 16}, 10, 10, 1, C::White);
    rivetHole(c, 16, 16);
    for (int dy : {-6, 6})
        for (int dx : {-6, 6}) rivetHole(c, 16 + dx, 16 + dy);
    put(page, 26, c);
}

// A light hub with holes inside a dark tyre with a groove round it.
void wheel(Page& page) {
    Canvas c;
    c.fillCircle({16, 16}, 15.5, C::DarkGrey);
    c.ellipse({16, 16}, 13.5, 13.5, 1, C::Black);  // groove in the tread
    Canvas hubShape;
    hubShape.fillCircle({16, 16}, 10.5, C::LightGrey);
    c.blit(sheetMetal(hubShape), 0, 0);
    rivetHole(c, 16, 16);
    rivetHole(c, 10, 16);
    rivetHole(c, 22, 16);
    rivetHole(c, 16, 10);
    rivetHole(c, 16, 22);
    put(page, 27, c);
}

// A plain square ring without holes.
void squareOutline(Page& page) {
    Canvas shape;
    shape.fillRect(3, 3, 26, 26, C::LightGrey);
    shape.fillRect(8, 8, 16, 16, C::Clear);
    put(page, 28, sheetMetal(shape));
}

// A wide frame: perforated bars at top and bottom, thin plain sides.
void rectangularFrame(Page& page) {
    Canvas shape;
    shape.fillRect(0, 2, 32, 10, C::LightGrey);
    shape.fillRect(0, 20, 32, 10, C::LightGrey);
    shape.fillRect(0, 12, 3, 8, C::LightGrey);
    shape.fillRect(29, 12, 3, 8, C::LightGrey);
    Canvas c = sheetMetal(shape);
    rivetRow(c, 4, 7, 28, 7);
    rivetRow(c, 4, 25, 28, 25);
    put(page, 29, c);
}

// A narrow upright plate two holes wide straddling the line between two boxes.
void narrowPlates(Page& page) {
    Canvas shape(2, 1);
    shape.fillRect(20, 0, 24, 32, C::LightGrey);
    const Canvas c = plate(shape);
    put(page, "narrow plates", c);
}

// Gable plate standing on the square plate below it; the square plate fills its box.
void gableAndSquarePlate(Page& page) {
    Canvas gableShape;
    gableShape.fillPolygon({{0, 32}, {16, 1}, {32, 32}}, C::LightGrey);
    Canvas gable = plate(gableShape);
    rivetHole(gable, 16, 18);
    put(page, 34, gable);

    Canvas square;
    square.fillRect(0, 0, 32, 32, C::LightGrey);
    Canvas solid = sheetMetal(square);
    for (int y = 4; y < 32; y += HolePitch) rivetRow(solid, 4, y, 28, y, C::Black);
    put(page, 35, solid);
}

// Upright plate two holes wide and six holes long, cut in two.
void rectangularPlate(Page& page) {
    Canvas shape(1, 2);
    shape.fillRect(6, 6, 20, 52, C::LightGrey);
    for (int x : {6, 25})
        for (int y : {6, 57}) shape.set(x, y, C::Clear);  // softened corners
    const Canvas c = plate(shape);
    put(page, "rectangular plate", c);
}

// Two lying strips on top of two upright strips, bolted at the corners.
void stripFrame(Page& page) {
    Canvas c(1, 2);
    c.blit(perforatedStrip(1, 2, 4, 12, 4, 52), 0, 0);
    c.blit(perforatedStrip(1, 2, 28, 12, 28, 52), 0, 0);
    c.blit(perforatedStrip(1, 2, 4, 12, 28, 12), 0, 0);
    c.blit(perforatedStrip(1, 2, 4, 52, 28, 52), 0, 0);
    put(page, "frame of strips", c);
}

}  // namespace

Page drawPage1() {
    Page page;
    dome(page);
    longLyingStrip(page);
    squareFrame(page);
    shortLyingStrip(page);
    diamondFrame(page);
    hFrame(page);
    trianglePlates(page);
    crossPlate(page);
    shortUprightStrip(page);
    disc(page);
    wheel(page);
    squareOutline(page);
    rectangularFrame(page);
    narrowPlates(page);
    longUprightStrip(page);
    gableAndSquarePlate(page);
    rectangularPlate(page);
    stripFrame(page);
    return page;
}

}  // namespace gridcraft::art
