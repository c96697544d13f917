// Page 6, "Misc.": bricks, rails, bars, cables, coils, flames, water, doors, an arch, a lattice,
// tube fittings, levers and a few odd pieces. Light falls from the top left.
#include "tools/partart/canvas.h"
#include "tools/partart/greytube.h"
#include "tools/partart/pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace gridcraft::art {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Length of (x, y); the square root is exact in every library, unlike hypot.
double length(double x, double y) { return std::sqrt(x * x + y * y); }

// Left-right mirror image of a canvas.
Canvas mirrored(const Canvas& src) {
    Canvas out(src.width() / IconSide, src.height() / IconSide);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.set(src.width() - 1 - x, y, src.at(x, y));
    return out;
}

// A red bar lying across the cell, dark along its lower edge; `roundLeft`/`roundRight` cut the
// corners of a free end.
void redBar(Canvas& cv, int x, int y, int w, int h, bool roundLeft, bool roundRight) {
    cv.fillRect(x, y, w, h, C::Red);
    cv.fillRect(x, y + h - 1, w, 1, C::DarkRed);
    if (roundLeft) {
        cv.set(x, y, C::Clear);
        cv.set(x, y + h - 1, C::Clear);
        cv.set(x + 1, y + h - 1, C::DarkRed);
    }
    if (roundRight) {
        cv.set(x + w - 1, y, C::Clear);
        cv.set(x + w - 1, y + h - 1, C::Clear);
        cv.fillRect(x + w - 1, y + 1, 1, h - 2, C::DarkRed);
    }
}

// A block of dark red bricks standing on the line between the two cells.
void brickBlockPieces(Page& page) {
    Canvas cv(1, 2);
    const int x0 = 2, x1 = 29, y0 = 16, y1 = 47;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int course = (y - y0) / 5;
            const int v = (y - y0) % 5;
            const int u = (x - x0 + (course % 2 ? 5 : 0)) % 10;
            Colour c = C::DarkRed;
            if (v == 4 || u == 9)
                c = C::DarkGrey;  // mortar
            else if (v == 0 || u == 0)
                c = C::Red;  // lit edge of each brick
            cv.set(x, y, c);
        }
    cv.fillRect(x0, y0, x1 - x0 + 1, 1, C::LightGrey);
    cv.fillRect(x0, y0, 1, y1 - y0 + 1, C::LightGrey);
    cv.fillRect(x0, y1, x1 - x0 + 1, 1, C::DarkGrey);
    put(page, "brick block", cv);
}

// Two red rails running down three cells, bolted at intervals.
void railPieces(Page& page) {
    Canvas cv(1, 3);
    for (int x : {7, 21}) {
        cv.fillRect(x, 3, 4, 90, C::Red);
        cv.fillRect(x + 3, 3, 1, 90, C::DarkRed);
        cv.fillRect(x, 3, 3, 1, C::White);
        // rounded ends
        cv.set(x, 3, C::Clear);
        cv.set(x + 3, 3, C::Clear);
        cv.set(x, 92, C::Clear);
        cv.set(x + 3, 92, C::Clear);
        for (int y = 10; y < 92; y += 12) {
            cv.fillRect(x + 1, y, 2, 2, C::LightGrey);
            cv.set(x + 2, y + 1, C::DarkGrey);
        }
    }
    put(page, "rails", cv);
}

// 206, 207, 208: pairs of red bars, short at the left, short at the right, long.
IconImage barPair(int x0, int x1) {
    Canvas cv;
    for (int y : {8, 20}) redBar(cv, x0, y, x1 - x0 + 1, 4, x0 > 0, x1 < 31);
    return cv.cell(0, 0);
}

// 209: a red and white ring target on a grey plate filling the cell.
IconImage ringTarget() {
    Canvas cv;
    cv.clear(C::LightGrey);
    cv.fillRect(0, 0, 32, 1, C::White);
    cv.fillRect(0, 0, 1, 32, C::White);
    cv.fillRect(0, 31, 32, 1, C::DarkGrey);
    cv.fillRect(31, 0, 1, 32, C::DarkGrey);
    for (int x : {2, 28})
        for (int y : {2, 28}) {
            cv.fillRect(x, y, 2, 2, C::DarkGrey);
            cv.set(x, y, C::White);
        }
    const Pt c{16, 16};
    cv.fillCircle({16.7, 16.7}, 13, C::DarkGrey);  // shadow of the target board
    cv.fillCircle(c, 13, C::Red);
    cv.fillCircle(c, 10.5, C::White);
    cv.fillCircle(c, 8, C::Red);
    cv.fillCircle(c, 5.5, C::White);
    cv.fillCircle(c, 3, C::Red);
    return cv.cell(0, 0);
}

// 210, 216: a grey T fitting on an upright tube, the branch ending in a flange.
IconImage teeFitting(bool branchRight) {
    Canvas cv;
    const int tubeX = branchRight ? 6 : 16;  // left edge of the upright tube, 10 wide
    uprightTube(cv, tubeX, 10, 0, 31);
    uprightTube(cv, tubeX - 2, 14, 6, 25);  // the fitting's sleeve
    cv.fillRect(tubeX - 2, 6, 14, 1, C::DarkGrey);
    cv.fillRect(tubeX - 2, 25, 14, 1, C::DarkGrey);
    if (branchRight) {
        lyingTube(cv, 11, 10, 18, 26);
        lyingTube(cv, 8, 16, 27, 30);  // flange
        cv.fillRect(30, 8, 1, 16, C::DarkGrey);
        cv.fillRect(18, 11, 1, 10, C::DarkGrey);
    } else {
        lyingTube(cv, 11, 10, 5, 13);
        lyingTube(cv, 8, 16, 1, 4);
        cv.fillRect(1, 8, 1, 16, C::White);
        cv.fillRect(13, 11, 1, 10, C::DarkGrey);
    }
    return cv.cell(0, 0);
}

// A red-striped grey cable lying across three cells: a collar and a brass pin at the left end,
// a collar in the middle and a rounded plain end at the right.
Canvas lyingCable() {
    Canvas cv(3, 1);
    const int y0 = 12, h = 8, x0 = 10, x1 = 87;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int v = y - y0;
            if (x > x1 - 2 && (v == 0 || v == h - 1)) continue;  // rounded end
            Colour c = tubeShade(v, h);
            if ((x + v) % 8 < 3) c = v >= 6 ? C::DarkRed : C::Red;
            cv.set(x, y, c);
        }
    cv.fillRect(x1, y0 + 1, 1, h - 2, C::DarkGrey);
    auto collar = [&](int x, int w) {
        for (int i = 0; i < 14; ++i) cv.fillRect(x, 9 + i, w, 1, tubeShade(i, 14));
        cv.fillRect(x + w - 1, 9, 1, 14, C::DarkGrey);
        cv.fillRect(x + w / 2, 10, 1, 12, C::DarkGrey);  // groove
    };
    collar(3, 8);
    collar(44, 8);
    cv.fillRect(0, 14, 3, 4, C::Yellow);  // pin
    cv.fillRect(0, 17, 3, 1, C::DarkYellow);
    return cv;
}

// The cable lying, and the same cable standing with its collar at the bottom.
void cablePieces(Page& page) {
    const Canvas lying = lyingCable();
    put(page, "lying cable", lying);
    Canvas upright(1, 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 96; ++x) upright.set(y, 95 - x, lying.at(x, y));
    put(page, "upright cable", upright);
}

// A flame as a filled outline along `dir` from `base`: `halfWidth(s)` for s = 0 (base) .. 1 (tip),
// with flickering tongues; drawn in three nested layers red, yellow, white.
void flame(Canvas& cv, Pt base, Pt dir, double length, double width,
           const std::function<double(double)>& halfWidth, double flicker) {
    const Pt side{-dir.y, dir.x};
    const std::array<std::pair<double, Colour>, 3> layers = {
        {{1.0, C::Red}, {0.68, C::Yellow}, {0.36, C::White}}};
    for (const auto& [k, colour] : layers) {
        std::vector<Pt> outline;
        const int n = 48;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= n; ++i) {
                const double s = pass == 0 ? double(i) / n : double(n - i) / n;
                const double sign = pass == 0 ? 1.0 : -1.0;
                double w = width * k * halfWidth(s);
                w *= 1.0 + flicker * s * std::sin(s * 22.0 + (pass == 0 ? 0.0 : 2.0));
                const double along = length * k * s;
                outline.push_back(
                    {base.x + dir.x * along + side.x * w * sign, base.y + dir.y * along + side.y * w * sign});
            }
        cv.fillPolygon(outline, colour);
    }
}

// 212: a jet of flame from a small nozzle at the left, pointing right.
IconImage flameJet() {
    Canvas cv;
    flame(
        cv, {4, 16}, {1, 0}, 28, 8,
        [](double s) {
            return (0.4 + 0.6 * std::sin(Pi * std::min(1.0, s * 1.4) / 2)) * std::pow(1 - s, 0.7);
        },
        0.18);
    for (int i = 0; i < 8; ++i) cv.fillRect(0, 12 + i, 5, 1, tubeShade(i, 8));
    cv.fillRect(4, 12, 1, 8, C::DarkGrey);
    return cv.cell(0, 0);
}

// 215: a fire with three tongues pointing down from a rounded top, red round yellow round white.
IconImage flameDown() {
    Canvas cv;
    // The outline as a flame pointing up (tongue tips, the dips between them, then the rounded
    // base), turned upside down when drawn.
    std::vector<Pt> shape = {{16, 1}, {19.5, 10}, {23.5, 4}, {24.5, 13}, {28, 10}, {26.5, 19}};
    for (int deg = -10; deg >= -170; deg -= 10) {
        const double a = Pi * deg / 180;
        shape.push_back({16 + 10.5 * std::cos(a), 20 - 10 * std::sin(a)});
    }
    for (const Pt& p : std::vector<Pt>{{5.5, 19}, {4, 11}, {8, 14}, {9, 6}, {12.5, 11}}) shape.push_back(p);
    const std::array<std::pair<double, Colour>, 3> layers = {
        {{1.0, C::Red}, {0.62, C::Yellow}, {0.3, C::White}}};
    for (const auto& [k, colour] : layers) {
        std::vector<Pt> layer;
        for (const Pt& p : shape) layer.push_back({16 + (p.x - 16) * k, 31 - (28 + (p.y - 28) * k)});
        cv.fillPolygon(layer, colour);
    }
    return cv.cell(0, 0);
}

// A coloured coil spring: turns of changing colour, the far side of each turn dark.
// `place(along, across)` maps the coil's own coordinates into the canvas.
void coil(Canvas& cv, double start, double end, double radius, double pitch,
          const std::function<Pt(double, double)>& place) {
    static const std::array<std::pair<Colour, Colour>, 6> colours = {{{C::Red, C::DarkRed},
                                                                      {C::Yellow, C::DarkYellow},
                                                                      {C::Green, C::DarkGreen},
                                                                      {C::Cyan, C::DarkCyan},
                                                                      {C::Blue, C::DarkBlue},
                                                                      {C::Magenta, C::DarkMagenta}}};
    const double turns = (end - start) / pitch;
    for (int front = 0; front < 2; ++front)
        for (double t = 0; t <= turns; t += 0.004) {
            const double a = 2 * Pi * t;
            const bool near = std::sin(a) > 0;
            if (near != (front == 1)) continue;
            const auto& [bright, dark] = colours[static_cast<std::size_t>(t) % colours.size()];
            const double along = start + pitch * t + 3.0 * std::sin(a);
            const double across = radius * std::cos(a);
            cv.fillCircle(place(along, across), near ? 1.3 : 0.9, near ? bright : dark);
        }
}

// An upright coloured coil through two cells.
void uprightCoilPieces(Page& page) {
    Canvas cv(1, 2);
    coil(cv, 5, 57, 10.5, 6.5, [](double along, double across) { return Pt{16 + across, along}; });
    put(page, "upright coil", cv);
}

// 222: a short lying coil joining two grey tube stubs.
IconImage coilCoupling() {
    Canvas cv;
    lyingTube(cv, 12, 8, 0, 7);
    lyingTube(cv, 12, 8, 24, 31);
    lyingTube(cv, 9, 14, 5, 8);
    lyingTube(cv, 9, 14, 23, 26);
    coil(cv, 9, 22, 9, 4.3, [](double along, double across) { return Pt{along, 16 + across}; });
    return cv.cell(0, 0);
}

// 223: a lying coil coming in from the left, closed by a rounded grey cap.
IconImage coilWithCap() {
    Canvas cv;
    coil(cv, 1, 21, 9, 5, [](double along, double across) { return Pt{along, 16 + across}; });
    for (int i = 0; i < 18; ++i) cv.fillRect(21, 7 + i, 3, 1, tubeShade(i, 18));
    cv.fillEllipse({24, 16}, 6, 8, C::LightGrey);
    cv.fillEllipse({23.5, 13.5}, 3, 4, C::White);
    cv.ellipse({24, 16}, 6, 8, 1, C::DarkGrey);
    cv.fillRect(18, 7, 6, 18, C::Clear);
    for (int i = 0; i < 18; ++i) cv.fillRect(21, 7 + i, 3, 1, tubeShade(i, 18));
    return cv.cell(0, 0);
}

// 224: a green circuit board with a chip, parts and copper tracks, filling the cell.
IconImage circuitBoard() {
    Canvas cv;
    cv.clear(C::DarkGreen);
    cv.rect(0, 0, 32, 32, C::Green);
    // tracks
    const std::vector<std::array<int, 4>> tracks = {{4, 6, 4, 24},    {4, 24, 10, 24},  {22, 12, 27, 12},
                                                    {27, 12, 27, 24}, {14, 20, 14, 26}, {20, 20, 20, 24},
                                                    {20, 24, 24, 24}, {8, 4, 22, 4},    {22, 4, 22, 8}};
    for (const auto& t : tracks) cv.line(t[0], t[1], t[2], t[3], C::DarkYellow);
    for (const auto& t : tracks) {
        cv.fillRect(t[0], t[1], 2, 2, C::Yellow);
        cv.fillRect(t[2], t[3], 2, 2, C::Yellow);
    }
    // the chip with its legs
    cv.fillRect(8, 9, 13, 9, C::Black);
    cv.fillRect(8, 9, 13, 1, C::DarkGrey);
    cv.set(10, 11, C::DarkGrey);
    for (int x = 9; x < 21; x += 2) {
        cv.fillRect(x, 7, 1, 2, C::LightGrey);
        cv.fillRect(x, 18, 1, 2, C::LightGrey);
    }
    // a red lamp, a blue capacitor and a striped resistor
    cv.fillRect(24, 16, 3, 3, C::Red);
    cv.set(24, 16, C::White);
    cv.fillCircle({9, 27}, 2.5, C::Blue);
    cv.set(8, 26, C::Cyan);
    cv.fillRect(15, 27, 8, 3, C::DarkYellow);
    cv.fillRect(17, 27, 1, 3, C::Red);
    cv.fillRect(19, 27, 1, 3, C::Black);
    cv.fillRect(21, 27, 1, 3, C::Yellow);
    // mounting holes
    for (int x : {26, 27})
        for (int y : {3, 4}) cv.set(x, y, C::Black);
    cv.rect(25, 2, 4, 4, C::LightGrey);
    return cv.cell(0, 0);
}

// A grey double door with two panels in each leaf and yellow handles.
void doubleDoorPieces(Page& page) {
    Canvas cv(2, 1);
    cv.fillRect(1, 1, 62, 31, C::DarkGrey);  // frame
    cv.fillRect(1, 1, 62, 1, C::LightGrey);
    for (int leaf = 0; leaf < 2; ++leaf) {
        const int x0 = leaf == 0 ? 4 : 32;
        cv.fillRect(x0, 4, 28, 28, C::LightGrey);
        cv.fillRect(x0, 4, 28, 1, C::White);
        cv.fillRect(x0, 4, 1, 28, C::White);
        cv.fillRect(x0 + 27, 4, 1, 28, C::DarkGrey);
        for (int py : {7, 19}) {
            const int px = x0 + 5, pw = 18, ph = py == 7 ? 10 : 10;
            cv.rect(px, py, pw, ph, C::DarkGrey);
            cv.fillRect(px + 1, py + ph - 1, pw - 1, 1, C::White);
            cv.fillRect(px + pw - 1, py + 1, 1, ph - 1, C::White);
        }
        const int hx = leaf == 0 ? x0 + 24 : x0 + 2;
        cv.fillRect(hx, 16, 2, 3, C::Yellow);
        cv.set(hx + 1, 18, C::DarkYellow);
    }
    put(page, "double door", cv);
}

// A slender pointed grey arch, a moulded band over an open doorway.
void pointedArchPieces(Page& page) {
    Canvas cv(2, 1);
    // Each side is an arc about a centre on the far side of the middle, so the arcs meet in a point.
    const double spring = 31.5, r = 28.2, band = 6;
    const Pt leftCentre{32 + 8.2, spring}, rightCentre{32 - 8.2, spring};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double dl = length(px - leftCentre.x, py - leftCentre.y);
            const double dr = length(px - rightCentre.x, py - rightCentre.y);
            const double d = std::max(dl, dr) - r;  // depth into the band
            if (d < 0 || d > band) continue;
            Colour c = C::LightGrey;
            if (d < 1)
                c = C::DarkGrey;
            else if (d < 3)
                c = C::White;
            else if (d > band - 1)
                c = C::DarkGrey;
            cv.set(x, y, c);
        }
    cv.fillRect(31, 3, 2, 2, C::White);  // the point
    // bases under the two feet
    for (int x : {3, 51}) {
        cv.fillRect(x, 27, 10, 5, C::LightGrey);
        cv.fillRect(x, 27, 10, 1, C::White);
        cv.fillRect(x + 9, 27, 1, 5, C::DarkGrey);
    }
    put(page, "pointed arch", cv);
}

// A cyan wave rising from the left, its crest curling over to the right; the top middle piece
// is all water.
void wavePieces(Page& page) {
    Canvas cv(3, 2);
    const Pt curl{76, 21};  // centre of the hollow under the crest
    const double curlRx = 11, curlRy = 10;
    auto inside = [&](double px, double py) {
        if (px < 32) return py > 46 * std::pow(1 - px / 32, 1.3);  // rising back of the wave
        if (px < 64) {
            // the front falls away in a rounded corner at the bottom right
            if (px > 40 && py > 40) return length(px - 40, py - 40) <= 23.5;
            return true;
        }
        if (py >= 32) return false;
        const double u = (px - 68) / 24, v = (py - 20) / 20;
        const double h = (px - curl.x) / curlRx, k = (py - curl.y) / curlRy;
        if (u * u + v * v > 1) return false;       // beyond the crest
        if (h * h + k * k < 1) return false;       // the hollow
        if (px > curl.x && py > 27) return false;  // the falling lip ends in a point
        if (px > 67 && py > 29) return false;      // open water under the lip
        return true;
    };
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!inside(px, py)) continue;
            Colour c = C::Cyan;
            // streaks curling round the hollow
            const double ring = length((px - curl.x) / curlRx, (py - curl.y) / curlRy);
            for (double k : {1.6, 2.3, 3.1, 4.0})
                if (std::abs(ring - k) < 0.06 * k / 1.5 && px > 28) c = C::DarkCyan;
            if (y >= 54 && (x + y) % 2 == 0) c = C::DarkCyan;  // deeper water
            if (y >= 60) c = (x + y) % 2 == 0 ? C::Blue : C::DarkCyan;
            // foam along the surface: where a pixel two steps up or right is outside
            if (!inside(px, py - 2) || (x >= 64 && !inside(px + 2, py))) c = C::White;
            cv.set(x, y, c);
        }
    put(page, "water", cv);
}

// A wooden lattice diamond, crossed slats in a framed diamond.
void latticeDiamondPieces(Page& page) {
    Canvas cv(2, 2);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            const double d = std::abs(dx) + std::abs(dy);
            if (d > 31) continue;
            if (d > 27) {
                cv.set(x, y, d > 30 ? C::DarkYellow : (d > 28 ? C::Yellow : C::DarkYellow));
                continue;
            }
            // slats parallel to the frame's sides, 8 apart
            const int a = ((x + y) % 8 + 8) % 8;
            const int b = ((x - y) % 8 + 8) % 8;
            if (a < 2)
                cv.set(x, y, a == 0 ? C::Yellow : C::DarkYellow);
            else if (b < 2)
                cv.set(x, y, b == 0 ? C::Yellow : C::DarkYellow);
        }
    put(page, "lattice diamond", cv);
}

// 238: a lever on a pivot block, its arm leaning to the right with a cyan knob.
Canvas leverRight() {
    Canvas cv;
    cv.fillRect(5, 25, 20, 5, C::DarkGrey);
    cv.fillRect(5, 25, 20, 1, C::LightGrey);
    cv.fillRect(5, 25, 1, 5, C::LightGrey);
    cv.thickLine({11, 24}, {23.5, 9.5}, 3.4, C::LightGrey);
    cv.line(10, 23, 22, 9, C::White);
    cv.fillCircle({11, 24}, 3.5, C::DarkGrey);
    cv.fillCircle({10.5, 23.5}, 1.5, C::LightGrey);
    cv.fillCircle({24.5, 8}, 5, C::DarkCyan);
    cv.fillCircle({24, 7.5}, 4.3, C::Cyan);
    cv.fillRect(22, 5, 2, 2, C::White);
    return cv;
}

// 240: a red question mark.
IconImage questionMark() {
    Canvas cv;
    for (int layer = 0; layer < 2; ++layer) {
        const double o = layer == 0 ? 1.0 : 0.0;  // a dark copy one pixel down and right
        const Colour c = layer == 0 ? C::DarkRed : C::Red;
        const Pt centre{15.5 + o, 10.5 + o};
        const double r = 6.5;
        Pt prev{centre.x + r * std::cos(Pi * 200 / 180), centre.y - r * std::sin(Pi * 200 / 180)};
        for (int deg = 195; deg >= -60; deg -= 5) {
            const double a = Pi * deg / 180;
            const Pt p{centre.x + r * std::cos(a), centre.y - r * std::sin(a)};
            cv.thickLine(prev, p, 5, c);
            prev = p;
        }
        cv.thickLine(prev, {15.5 + o, 19 + o}, 5, c);
        cv.thickLine({15.5 + o, 19 + o}, {15.5 + o, 21 + o}, 5, c);
        cv.fillCircle({15.5 + o, 27 + o}, 2.8, c);
    }
    return cv.cell(0, 0);
}

}  // namespace

Page drawPage6() {
    Page page;
    brickBlockPieces(page);
    railPieces(page);
    put(page, 206, barPair(0, 14));
    put(page, 207, barPair(17, 31));
    put(page, 208, barPair(0, 31));
    put(page, 209, ringTarget());
    put(page, 210, teeFitting(true));
    cablePieces(page);
    put(page, 212, flameJet());
    uprightCoilPieces(page);
    put(page, 215, flameDown());
    put(page, 216, teeFitting(false));
    wavePieces(page);
    latticeDiamondPieces(page);
    put(page, 222, coilCoupling());
    put(page, 223, coilWithCap());
    put(page, 224, circuitBoard());
    doubleDoorPieces(page);
    pointedArchPieces(page);
    const Canvas lever = leverRight();
    put(page, 238, lever.cell(0, 0));
    put(page, 239, mirrored(lever).cell(0, 0));
    put(page, 240, questionMark());
    return page;
}

}  // namespace gridcraft::art
