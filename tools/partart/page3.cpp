// Page 3, Tube Fittings: shaded grey tubes, joints and tube frames, and red rods.
// Single tubes are TubeWidth thick and run along the middle of the box, so a tube leaving one
// box carries straight on into the next.
#include "tools/partart/canvas.h"
#include "tools/partart/metal.h"
#include "tools/partart/pages.h"

#include <cmath>
#include <vector>

namespace gridcraft::art {

namespace {

constexpr double TubeWidth = 10;
constexpr double RodWidth = 4;

// The canvas mirrored in its diagonal: a lying drawing becomes an upright one. The light
// falls from the upper left on both, so the shading stays right.
Canvas transposed(const Canvas& c) {
    Canvas t(c.height() / IconSide, c.width() / IconSide);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) t.set(y, x, c.at(x, y));
    return t;
}

// A short sleeve over a tube, wider than the tube, with dark grooves at both ends.
void sleeve(Canvas& c, Pt a, Pt b, double width, const Ramp& ramp = GreyRamp) {
    tube(c, a, b, width, ramp);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / len, uy = dy / len;
    const double r = width / 2.0;
    for (double s : {0.5, len - 0.5})
        c.thickLine({a.x + ux * s - uy * (r - 0.5), a.y + uy * s + ux * (r - 0.5)},
                    {a.x + ux * s + uy * (r - 0.5), a.y + uy * s - ux * (r - 0.5)}, 1, ramp.low);
}

// Every pixel of `shape` painted with stripes that are shaded like a row of thin tubes;
// upright stripes run up and down, lying ones across.
void stripes(Canvas& c, const Canvas& shape, bool upright, int period) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (shape.at(x, y) == C::Clear) continue;
            const int along = upright ? x : y;
            const double t = ((along % period) + 0.5) / period * 2.0 - 1.0;
            const double nz = std::sqrt(1.0 - t * t);
            c.set(x, y, upright ? litShade(t, 0, nz) : litShade(0, t, nz));
        }
}

// A diamond filled with shaded stripes, outlined in dark grey.
Canvas stripedDiamond(int cellsWide, int cellsHigh, const std::vector<Pt>& corners, bool upright,
                      int period) {
    Canvas shape(cellsWide, cellsHigh);
    shape.fillPolygon(corners, C::LightGrey);
    Canvas c(cellsWide, cellsHigh);
    stripes(c, shape, upright, period);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (shape.at(x, y) != C::Clear &&
                (shape.at(x + 1, y) == C::Clear || shape.at(x, y + 1) == C::Clear))
                c.set(x, y, C::DarkGrey);
    return c;
}

// A lying truss: two long tubes braced by a zigzag of thin tubes, with round joints at the
// corners. The space inside is filled black so the middle box covers whatever lies behind.
Canvas truss() {
    Canvas c(3, 1);
    const double left = 12, right = 84, top = 5, bottom = 27;
    c.fillRect(12, 5, 72, 22, C::Black);  // opaque inside
    // The zigzag, one V per box, kept to the inside of the frame.
    Canvas braces(3, 1);
    for (double x = 0; x < braces.width(); x += 32) {
        tube(braces, {x, bottom}, {x + 16, top}, 5);
        tube(braces, {x + 16, top}, {x + 32, bottom}, 5);
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
            if (braces.at(x, y) != C::Clear) c.set(x, y, braces.at(x, y));
    tube(c, {left, top}, {right, top}, TubeWidth);
    tube(c, {left, bottom}, {right, bottom}, TubeWidth);
    tube(c, {left, top}, {left, bottom}, TubeWidth);
    tube(c, {right, top}, {right, bottom}, TubeWidth);
    for (double x : {left, right})
        for (double y : {top, bottom}) ball(c, {x, y}, 6.5);
    return c;
}

void lyingTubeFrame(Page& page) {
    const Canvas c = truss();
    put(page, "lying tube frame", c);
}

void uprightTubeFrame(Page& page) {
    const Canvas c = transposed(truss());
    put(page, "upright tube frame", c);
}

void largeStripedDiamonds(Page& page) {
    const std::vector<Pt> corners{{32, 0}, {64, 32}, {32, 64}, {0, 32}};
    const Canvas upright = stripedDiamond(2, 2, corners, true, 8);
    put(page, "diamond with upright stripes", upright);
    const Canvas lying = stripedDiamond(2, 2, corners, false, 8);
    put(page, "diamond with lying stripes", lying);
}

void smallStripedDiamonds(Page& page) {
    const Canvas lying = stripedDiamond(2, 1, {{8, 16}, {32, 1}, {56, 16}, {32, 31}}, false, 6);
    put(page, "small diamond with lying stripes", lying);
    const Canvas upright = stripedDiamond(1, 2, {{16, 8}, {31, 32}, {16, 56}, {1, 32}}, true, 6);
    put(page, "small diamond with upright stripes", upright);
}

// Lying tube with a branch going down, a tee sleeve over the joint.
void teeDown(Page& page) {
    Canvas c;
    tube(c, {16, 16}, {16, 32}, TubeWidth);
    sleeve(c, {16, 19}, {16, 25}, 14);
    tube(c, {0, 16}, {32, 16}, TubeWidth);
    sleeve(c, {9, 16}, {23, 16}, 14);
    put(page, 86, c);
}

// Two upright tubes joined by a lying tube between them, across two boxes.
void joinedUprights(Page& page) {
    Canvas c(2, 1);
    tube(c, {16, 16}, {48, 16}, TubeWidth);
    for (double x : {16.0, 48.0}) {
        tube(c, {x, 0}, {x, 32}, TubeWidth);
        sleeve(c, {x, 9}, {x, 23}, 14);
    }
    put(page, "joined uprights", c);
}

void elbow(Page& page) {
    Canvas c;
    tubeBend(c, {32, 0}, 16, TubeWidth, -1, 1);
    put(page, 87, c);
}

void straightTubes(Page& page) {
    Canvas lying;
    tube(lying, {0, 16}, {32, 16}, TubeWidth);
    put(page, 97, lying);
}

// A flared cap: a neck the width of a tube at the bottom widening to a domed lid, ribbed.
void flaredCap(Page& page) {
    Canvas c;
    for (int y = 8; y < 32; ++y) {
        const double f = (31.5 - (y + 0.5)) / 23.5;
        const double half = 5 + 8 * f * f;
        for (int x = 0; x < 32; ++x) {
            const double t = (x + 0.5 - 16) / half;
            if (std::abs(t) <= 1) c.set(x, y, litShade(t, 0, std::sqrt(1 - t * t)));
        }
    }
    for (int y : {14, 19, 24})  // ribs round the flare
        for (int x = 0; x < 32; ++x)
            if (c.at(x, y) != C::Clear) c.set(x, y, C::DarkGrey);
    // The lid, a flat dome seen from the side.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double u = (x + 0.5 - 16) / 13, v = (y + 0.5 - 8) / 6;
            const double q = u * u + v * v;
            if (q <= 1) c.set(x, y, litShade(u, v, std::sqrt(1 - q)));
        }
    put(page, 102, c);
}

// Four tubes meeting in a round joint.
void tubeCross(Page& page) {
    Canvas c;
    tube(c, {0, 16}, {32, 16}, TubeWidth);
    tube(c, {16, 0}, {16, 32}, TubeWidth);
    ball(c, {16, 16}, 8.5);
    put(page, 103, c);
}

void squareTubeFrame(Page& page) {
    Canvas c(2, 2);
    const double near = 10, far = 54, r = 8;
    tube(c, {near + r, near}, {far - r, near}, TubeWidth);
    tube(c, {near + r, far}, {far - r, far}, TubeWidth);
    tube(c, {near, near + r}, {near, far - r}, TubeWidth);
    tube(c, {far, near + r}, {far, far - r}, TubeWidth);
    tubeBend(c, {near + r, near + r}, r, TubeWidth, -1, -1);
    tubeBend(c, {far - r, near + r}, r, TubeWidth, 1, -1);
    tubeBend(c, {near + r, far - r}, r, TubeWidth, -1, 1);
    tubeBend(c, {far - r, far - r}, r, TubeWidth, 1, 1);
    put(page, "square tube frame", c);
}

void diamondTubeFrame(Page& page) {
    Canvas c(2, 2);
    const Pt top{32, 5}, right{59, 32}, bottom{32, 59}, left{5, 32};
    tube(c, left, top, 8);
    tube(c, top, right, 8);
    tube(c, right, bottom, 8);
    tube(c, bottom, left, 8);
    for (Pt p : {top, right, bottom, left}) ball(c, p, 6);
    put(page, "diamond tube frame", c);
}

// An upright tube and, below it, the tube's end flaring out like a bell, ribbed, with a rim.
void tubeAndFlaredEnd(Page& page) {
    Canvas c(1, 2);
    tube(c, {16, 0}, {16, 32}, TubeWidth);
    for (int y = 32; y < 58; ++y) {
        const double f = (y + 0.5 - 32) / 26;
        const double half = 5 + 9 * f * f;
        for (int x = 0; x < 32; ++x) {
            const double t = (x + 0.5 - 16) / half;
            if (std::abs(t) <= 1) c.set(x, y, litShade(t, 0, std::sqrt(1 - t * t)));
        }
    }
    for (int y : {40, 46, 51})  // ribs round the flare
        for (int x = 0; x < 32; ++x)
            if (c.at(x, y) != C::Clear) c.set(x, y, C::DarkGrey);
    sleeve(c, {16, 56}, {16, 61}, 30);
    put(page, "tube with flared end", c);
}

void redRods(Page& page) {
    Canvas upright;
    tube(upright, {16, 0}, {16, 32}, RodWidth, RedRamp);
    put(page, 116, upright);

    // A rod with rounded ends running through two boxes.
    Canvas rod(1, 2);
    tube(rod, {16, 5}, {16, 59}, RodWidth, RedRamp);
    ball(rod, {16, 5}, 2, RedRamp);
    ball(rod, {16, 59}, 2, RedRamp);
    put(page, "red rod", rod);
}

// Lying tube with a coupling of red and cyan rings.
void coupledTube(Page& page) {
    Canvas c;
    tube(c, {0, 16}, {32, 16}, TubeWidth);
    tube(c, {8, 16}, {12, 16}, 16, RedRamp);
    tube(c, {12, 16}, {20, 16}, 14, CyanRamp);
    tube(c, {20, 16}, {24, 16}, 16, RedRamp);
    put(page, 117, c);
}

// A tube coming up from below into an end fitting, with a red rod leaving it upwards.
void tubeEndWithRod(Page& page) {
    Canvas c;
    tube(c, {16, 0}, {16, 14}, RodWidth, RedRamp);
    tube(c, {16, 22}, {16, 32}, TubeWidth);
    sleeve(c, {16, 13}, {16, 23}, 16);
    put(page, 120, c);
}

}  // namespace

Page drawPage3() {
    Page page;
    lyingTubeFrame(page);
    uprightTubeFrame(page);
    largeStripedDiamonds(page);
    smallStripedDiamonds(page);
    teeDown(page);
    joinedUprights(page);
    elbow(page);
    straightTubes(page);
    flaredCap(page);
    tubeCross(page);
    squareTubeFrame(page);
    diamondTubeFrame(page);
    tubeAndFlaredEnd(page);
    redRods(page);
    coupledTube(page);
    tubeEndWithRod(page);
    return page;
}

}  // namespace gridcraft::art
