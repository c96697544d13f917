// Page 2, "Building Materials": slabs, shutters, windows, railings, roof parts, bricks, pipes
// and bars. Light falls from the top left: upper and left edges are lit, lower and right edges
// are shaded.
#include "tools/partart/canvas.h"
#include "tools/partart/greytube.h"
#include "tools/partart/pages.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gridcraft::art {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A small fixed-seed generator, so that speckled surfaces come out the same on every machine.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    int next(int range) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(range));
    }

private:
    std::uint32_t state_;
};

// Red bar shading: bright body, dark lower edge.
void lyingRedBar(Canvas& cv, int x, int y, int w, int h) {
    cv.fillRect(x, y, w, h, C::Red);
    cv.fillRect(x, y + h - 1, w, 1, C::DarkRed);
}

// Brickwork: courses of 4 rows (3 of brick, 1 of mortar), bricks 8 long, every other course
// shifted by half a brick. Returns the colour of pixel (x,y) of an endless wall.
Colour brickAt(int x, int y) {
    const int course = y / 4;
    const int v = y % 4;
    const int u = (x + (course % 2) * 4) % 8;
    if (v == 3 || u == 7) return C::LightGrey;
    if (v == 2) return C::DarkRed;
    return C::Red;
}

// A long grey concrete slab across three cells; the middle piece is solid.
void slabPieces(Page& page) {
    Canvas cv(3, 1);
    const int left = 5, right = 90;  // first and last column of the slab
    Lcg rng(41);
    for (int y = 0; y < 32; ++y)
        for (int x = left; x <= right; ++x) {
            // chamfered corners at both ends
            const int fromEnd = std::min(x - left, right - x);
            if (fromEnd + std::min(y, 31 - y) < 3) continue;
            Colour c = C::LightGrey;
            const int r = rng.next(100);
            if (r < 9)
                c = C::DarkGrey;
            else if (r < 14)
                c = C::White;
            if (y <= 1) c = C::White;
            if (y >= 30) c = C::DarkGrey;
            if (x - left <= 1) c = C::White;
            if (right - x <= 1) c = C::DarkGrey;
            cv.set(x, y, c);
        }
    // a shallow groove along the slab's face
    for (int x = left + 3; x <= right - 3; ++x) {
        cv.set(x, 14, C::DarkGrey);
        cv.set(x, 15, C::White);
    }
    put(page, "slab", cv);
}

// 42: two narrow green shutters with louvres.
IconImage shutterPair() {
    Canvas cv;
    for (int x0 : {4, 17}) {
        cv.fillRect(x0, 2, 11, 28, C::DarkGreen);
        for (int y = 4; y < 28; y += 3) {
            cv.fillRect(x0 + 2, y, 7, 1, C::Green);
            cv.fillRect(x0 + 2, y + 1, 7, 1, C::DarkGreen);
        }
        cv.fillRect(x0, 2, 11, 1, C::Green);
        cv.fillRect(x0, 2, 1, 28, C::Green);
        cv.set(x0 + 9, 15, C::Yellow);  // catch
    }
    return cv.cell(0, 0);
}

// 52: a white window frame with two cyan panes.
IconImage doubleWindow() {
    Canvas cv;
    cv.fillRect(3, 3, 26, 24, C::White);
    cv.fillRect(27, 4, 2, 23, C::LightGrey);
    for (int x0 : {5, 17}) {
        cv.fillRect(x0, 5, 10, 20, C::Cyan);
        cv.fillRect(x0, 5, 10, 1, C::DarkCyan);
        cv.fillRect(x0, 5, 1, 20, C::DarkCyan);
        cv.line(x0 + 3, 9, x0 + 6, 6, C::White);
        cv.line(x0 + 3, 12, x0 + 8, 7, C::White);
    }
    cv.fillRect(2, 27, 28, 3, C::LightGrey);  // sill
    cv.fillRect(2, 29, 28, 1, C::DarkGrey);
    return cv.cell(0, 0);
}

// 62: one wide wooden panel with slanted louvres.
IconImage louvredPanel() {
    Canvas cv;
    cv.fillRect(3, 2, 26, 28, C::DarkYellow);
    cv.rect(3, 2, 26, 28, C::Yellow);
    cv.fillRect(28, 3, 1, 27, C::DarkGrey);
    cv.fillRect(4, 29, 25, 1, C::DarkGrey);
    for (int y = 5; y < 27; y += 4) {
        cv.fillRect(6, y, 20, 2, C::Yellow);
        cv.fillRect(6, y + 2, 20, 1, C::Black);
    }
    return cv.cell(0, 0);
}

// A white railing with posts at both ends.
void railingPieces(Page& page) {
    Canvas cv(3, 1);
    auto post = [&](int x) {
        for (int i = 0; i < 5; ++i) cv.fillRect(x + i, 5, 1, 27, tubeShade(i, 5));
        cv.fillRect(x - 1, 2, 7, 3, C::White);
        cv.fillRect(x - 1, 4, 7, 1, C::DarkGrey);
    };
    // balusters
    for (int x = 12; x < 86; x += 8) {
        cv.fillRect(x, 10, 2, 15, C::LightGrey);
        cv.fillRect(x + 2, 10, 1, 15, C::DarkGrey);
    }
    // top rail and bottom rail
    cv.fillRect(4, 6, 88, 1, C::White);
    cv.fillRect(4, 7, 88, 2, C::LightGrey);
    cv.fillRect(4, 9, 88, 1, C::DarkGrey);
    cv.fillRect(4, 24, 88, 2, C::LightGrey);
    cv.fillRect(4, 26, 88, 1, C::DarkGrey);
    post(2);
    post(89);
    put(page, "railing", cv);
}

// A red timber roof truss, two rows by three cells.
void trussPieces(Page& page) {
    Canvas cv(3, 2);
    const Pt apex{48, 6}, leftFoot{3, 51}, rightFoot{93, 51};
    const Pt leftTop{25, 29}, rightTop{71, 29}, leftBottom{25, 51}, rightBottom{71, 51}, kingFoot{48, 51};
    const std::vector<std::pair<Pt, Pt>> members = {
        {leftFoot, apex},      {rightFoot, apex},       {leftFoot, rightFoot}, {apex, kingFoot},
        {leftTop, leftBottom}, {rightTop, rightBottom}, {leftTop, kingFoot},   {rightTop, kingFoot},
    };
    // Dark outlines first, then the bright timbers over them, so joints merge cleanly.
    for (const auto& [a, b] : members) cv.thickLine(a, b, 6, C::DarkRed);
    for (const auto& [a, b] : members) cv.thickLine(a, b, 3.6, C::Red);
    // bolts at the joints
    for (const Pt& p : {apex, leftTop, rightTop, leftBottom, rightBottom, kingFoot, leftFoot, rightFoot})
        cv.fillRect(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, 2, 2, C::LightGrey);
    // wall plates under the feet
    cv.fillRect(1, 55, 12, 4, C::DarkGrey);
    cv.fillRect(83, 55, 12, 4, C::DarkGrey);
    cv.fillRect(1, 55, 12, 1, C::LightGrey);
    cv.fillRect(83, 55, 12, 1, C::LightGrey);
    put(page, "roof truss", cv);
}

// 46: red and white boards with gaps between them.
IconImage boards() {
    Canvas cv;
    for (int i = 0; i < 5; ++i) {
        const int y = 1 + 6 * i;
        const bool red = i % 2 == 0;
        cv.fillRect(1, y, 30, 5, red ? C::Red : C::White);
        cv.fillRect(1, y + 4, 30, 1, red ? C::DarkRed : C::LightGrey);
        // wood grain and nails
        cv.line(5 + 3 * i, y + 2, 12 + 3 * i, y + 2, red ? C::DarkRed : C::LightGrey);
        cv.set(3, y + 2, C::DarkGrey);
        cv.set(28, y + 2, C::DarkGrey);
    }
    return cv.cell(0, 0);
}

// A yellow tiled roof, two slopes and a solid middle.
void tiledRoofPieces(Page& page) {
    Canvas cv(3, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 96; ++x) {
            const int fromSlope = std::min(x + y - 31, (95 - x) + y - 31);  // 0 on the slope edge
            if (fromSlope < 0) continue;
            const int row = y / 6;
            const int v = y % 6;
            const int u = (x + (row % 2) * 4) % 8;
            Colour c = C::Yellow;
            if (v == 5 || u == 0 || (v == 4 && (u == 1 || u == 7)))
                c = C::DarkYellow;
            else if (v == 1 && u == 2)
                c = C::White;
            if (fromSlope <= 2) c = fromSlope == 0 ? C::Yellow : C::DarkYellow;  // verge boards
            if (y <= 1) c = y == 0 ? C::Yellow : C::DarkYellow;                  // ridge
            cv.set(x, y, c);
        }
    put(page, "tiled roof", cv);
}

// A square grey plate rising to a pyramid, with holes in its rim.
void pyramidPlatePieces(Page& page) {
    Canvas cv(2, 2);
    for (int y = 2; y < 62; ++y)
        for (int x = 2; x < 62; ++x) {
            const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            const bool rim = x < 6 || x >= 58 || y < 6 || y >= 58;
            Colour c;
            if (rim) {
                c = C::LightGrey;
                if (x == 2 || y == 2) c = C::White;
                if (x == 61 || y == 61) c = C::DarkGrey;
            } else if (std::abs(dy) >= std::abs(dx)) {
                c = dy < 0 ? C::LightGrey : (((x + y) % 2) ? C::DarkGrey : C::Black);
            } else {
                c = dx < 0 ? C::White : C::DarkGrey;
            }
            // ridge lines from the corners to the apex
            if (!rim && std::abs(std::abs(dx) - std::abs(dy)) < 0.6) c = C::White;
            cv.set(x, y, c);
        }
    // holes in the rim, two along each side of every piece
    for (int i : {10, 22, 41, 53}) {
        for (int j : {3, 59}) {
            cv.fillRect(i, j, 2, 2, C::Clear);
            cv.fillRect(j, i, 2, 2, C::Clear);
        }
    }
    for (int j : {3, 59})
        for (int i : {3, 59}) cv.fillRect(i, j, 2, 2, C::Clear);
    put(page, "pyramid plate", cv);
}

// A round stone arch in a wall of dressed blocks.
void stoneArchPieces(Page& page) {
    Canvas cv(2, 1);
    const double cx = 32, cy = 32, inner = 15.5, outer = 23.5;
    for (int y = 2; y < 32; ++y)
        for (int x = 1; x < 63; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r < inner) continue;  // the opening
            Colour c = C::LightGrey;
            if (r < outer) {
                // wedge stones: seven of them, split along rays from the centre
                const double a = std::atan2(-dy, dx);  // 0 .. pi over the arch
                const double k = a / (Pi / 7);
                if (r * std::abs(k - std::round(k)) * (Pi / 7) < 0.7) c = C::DarkGrey;
                if (r < inner + 1) c = C::DarkGrey;
                if (r > outer - 1) c = C::DarkGrey;
                if (static_cast<int>(k) == 3 && c == C::LightGrey) c = C::White;  // keystone
            } else {
                // courses of blocks 6 high, 12 long
                const int row = (y - 2) / 6;
                const int u = (x + (row % 2) * 6) % 12;
                if ((y - 2) % 6 == 5 || u == 0) c = C::DarkGrey;
            }
            if (y <= 3) c = y == 2 ? C::White : C::LightGrey;  // coping along the top
            if (y == 4) c = C::DarkGrey;
            if (x == 1) c = C::White;
            if (x == 62) c = C::DarkGrey;
            cv.set(x, y, c);
        }
    put(page, "stone arch", cv);
}

// 68: an upright grey pipe with a red and cyan coupling.
IconImage pipeWithCoupling() {
    Canvas cv;
    uprightTube(cv, 11, 10, 0, 31);
    cv.fillRect(8, 11, 16, 10, C::Red);
    cv.fillRect(8, 11, 16, 1, C::White);
    cv.fillRect(8, 20, 16, 1, C::DarkRed);
    cv.fillRect(22, 12, 2, 8, C::DarkRed);
    cv.fillRect(8, 15, 16, 2, C::Cyan);
    cv.fillRect(22, 15, 2, 2, C::DarkCyan);
    return cv.cell(0, 0);
}

// 69: a pipe from above ending in a nozzle, with a red line painted round it.
IconImage pipeWithNozzle() {
    Canvas cv;
    uprightTube(cv, 11, 10, 0, 17);
    for (int y = 18; y <= 27; ++y) {
        const int w = 10 - (y - 18) * 6 / 9;  // narrowing to the tip
        const int x = 16 - w / 2;
        for (int i = 0; i < w; ++i) cv.set(x + i, y, tubeShade(i, w));
    }
    cv.fillRect(12, 28, 8, 2, C::DarkGrey);  // mouth
    cv.fillRect(14, 28, 4, 1, C::Black);
    cv.fillRect(11, 8, 10, 2, C::Red);
    cv.fillRect(19, 8, 2, 2, C::DarkRed);
    return cv.cell(0, 0);
}

// A window filling the whole cell: frame, cross bars and four panes, each with a glint.
IconImage solidWindow(Colour frame, Colour frameLight, Colour frameDark, Colour pane, Colour paneDark) {
    Canvas cv;
    cv.clear(frame);
    cv.fillRect(0, 0, 32, 1, frameLight);
    cv.fillRect(0, 0, 1, 32, frameLight);
    cv.fillRect(0, 31, 32, 1, frameDark);
    cv.fillRect(31, 0, 1, 32, frameDark);
    for (int px : {4, 18})
        for (int py : {4, 18}) {
            cv.fillRect(px, py, 10, 10, pane);
            cv.fillRect(px, py, 10, 1, frameDark);
            cv.fillRect(px, py, 1, 10, frameDark);
            cv.fillRect(px + 1, py + 9, 9, 1, paneDark);
            cv.line(px + 3, py + 5, px + 6, py + 2, C::White);
        }
    return cv.cell(0, 0);
}

// 71: a red brick wall filling the cell.
IconImage brickWall() {
    Canvas cv;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) cv.set(x, y, brickAt(x, y));
    return cv.cell(0, 0);
}

// 72: a red ladder; rails run through the cell so ladders stack.
IconImage ladder() {
    Canvas cv;
    for (int y = 3; y < 32; y += 8) lyingRedBar(cv, 9, y, 14, 3);
    for (int x : {6, 23}) {
        cv.fillRect(x, 0, 3, 32, C::Red);
        cv.fillRect(x + 2, 0, 1, 32, C::DarkRed);
    }
    return cv.cell(0, 0);
}

// 74: a blue square frame.
IconImage blueFrame() {
    Canvas cv;
    cv.fillRect(3, 3, 26, 26, C::Blue);
    cv.fillRect(7, 7, 18, 18, C::Clear);
    cv.rect(6, 6, 20, 20, C::DarkBlue);
    cv.fillRect(3, 28, 26, 1, C::DarkBlue);
    cv.fillRect(28, 3, 1, 26, C::DarkBlue);
    return cv.cell(0, 0);
}

// 75: an empty red window frame with four open panes.
IconImage redWindowFrame() {
    Canvas cv;
    cv.fillRect(2, 2, 28, 28, C::Red);
    for (int px : {5, 17})
        for (int py : {5, 17}) {
            cv.fillRect(px, py, 10, 10, C::Clear);
            cv.fillRect(px, py + 10, 10, 1, C::DarkRed);
            cv.fillRect(px + 10, py, 1, 11, C::DarkRed);
        }
    cv.fillRect(2, 29, 28, 1, C::DarkRed);
    cv.fillRect(29, 2, 1, 28, C::DarkRed);
    return cv.cell(0, 0);
}

// 78: a thin red bar right across the cell.
IconImage thinBar() {
    Canvas cv;
    lyingRedBar(cv, 0, 14, 32, 3);
    return cv.cell(0, 0);
}

// A short red bar with rounded ends, across two cells.
void shortBarPieces(Page& page) {
    Canvas cv(2, 1);
    cv.thickLine({14, 16}, {50, 16}, 7, C::DarkRed);
    cv.thickLine({14, 15.5}, {50, 15.5}, 6, C::Red);
    cv.fillRect(13, 14, 38, 1, C::White);
    put(page, "short red bar", cv);
}

// A diamond of brickwork with a dark red border.
void brickDiamondPieces(Page& page) {
    Canvas cv(2, 2);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::abs(x + 0.5 - 32) + std::abs(y + 0.5 - 32);
            if (d > 31) continue;
            cv.set(x, y, d > 28.5 ? C::DarkRed : brickAt(x, y));
        }
    put(page, "brick diamond", cv);
}

}  // namespace

Page drawPage2() {
    Page page;
    slabPieces(page);
    put(page, 42, shutterPair());
    put(page, 52, doubleWindow());
    put(page, 62, louvredPanel());
    railingPieces(page);
    trussPieces(page);
    put(page, 46, boards());
    tiledRoofPieces(page);
    pyramidPlatePieces(page);
    stoneArchPieces(page);
    put(page, 68, pipeWithCoupling());
    put(page, 69, pipeWithNozzle());
    put(page, 70, solidWindow(C::Cyan, C::White, C::DarkCyan, C::Red, C::DarkRed));
    put(page, 71, brickWall());
    put(page, 72, ladder());
    put(page, 73, solidWindow(C::Green, C::White, C::DarkGreen, C::Cyan, C::DarkCyan));
    put(page, 74, blueFrame());
    put(page, 75, redWindowFrame());
    put(page, 78, thinBar());
    shortBarPieces(page);
    brickDiamondPieces(page);
    return page;
}

}  // namespace gridcraft::art
