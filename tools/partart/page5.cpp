// Page 5, "Kid's Fun Shapes": thirty single-cell colour pictures on a clear ground, and ten
// opaque colour tiles. Each picture is drawn on its own 32 x 32 canvas from flat shapes in the
// sixteen colours, then given an outline so that it reads on the black work area.
#include "tools/partart/canvas.h"
#include "tools/partart/pages.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace gridcraft::art {

namespace {

using Rows = std::vector<const char*>;
using Key = std::vector<std::pair<char, Colour>>;

// One letter per colour for the char patterns: capitals are the bright colours.
const Key& colourKey() {
    // The static is built on the first call and lives to the end of the program, so the returned
    // reference stays valid. A dot has no entry here: the patterns use it for pixels that the
    // picture leaves as they are.
    static const Key key = {
        {'K', C::Black},    {'r', C::DarkRed},     {'g', C::DarkGreen}, {'o', C::DarkYellow},
        {'b', C::DarkBlue}, {'p', C::DarkMagenta}, {'c', C::DarkCyan},  {'l', C::LightGrey},
        {'d', C::DarkGrey}, {'R', C::Red},         {'G', C::Green},     {'Y', C::Yellow},
        {'B', C::Blue},     {'M', C::Magenta},     {'C', C::Cyan},      {'W', C::White},
    };
    return key;
}

void pattern(Canvas& cv, int x, int y, const Rows& rows) { cv.bitmap(x, y, rows, colourKey()); }

// Draws rows that give the left half of a picture, and their mirror image to the right of them.
void mirroredPattern(Canvas& cv, int x, int y, const Rows& halfRows) {
    // Rows go to the canvas one at a time because the doubled text lives in a local string. The
    // last letter of a half row is doubled at the middle, so "pWM" becomes "pWMMWp" and the
    // picture has an even width.
    for (std::size_t j = 0; j < halfRows.size(); ++j) {
        std::string row = halfRows[j];
        // Appending a string's own reverse range works because the standard defines this as
        // appending a temporary string built from the range, so growth of row does not disturb the
        // iterators.
        row.append(row.rbegin(), row.rend());
        // The one-element list holds a pointer into row, which is good until row goes out of scope
        // at the end of this pass.
        cv.bitmap(x, y + static_cast<int>(j), {row.c_str()}, colourKey());
    }
}

// Every clear pixel beside the drawing (and, with `corners`, diagonally beside it) takes `c`.
void outline(Canvas& cv, Colour c, bool corners = false) {
    // Neighbours are read from this copy while cv is written. Reading cv itself would let fresh
    // outline pixels count as drawing, and the colour would spread right and down across the
    // canvas during the scan.
    const Canvas before = cv;
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            // Drawn pixels are left alone, so the outline lies outside the shape and widens it by
            // one pixel per side. Where a shape already reaches the canvas border there is no room
            // and no outline, and clear holes inside a shape get an inner edge as well.
            if (before.at(x, y) != C::Clear) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    // Skips the pixel itself and, without corners, the four diagonal neighbours,
                    // which leaves the pixels above, below, left and right.
                    if ((dx == 0 && dy == 0) || (!corners && dx != 0 && dy != 0)) continue;
                    // Along the border this asks for coordinates such as -1 or the full width, so
                    // it relies on Canvas::at accepting positions outside the canvas.
                    touches = before.at(x + dx, y + dy) != C::Clear;
                }
            if (touches) cv.set(x, y, c);
        }
}

// Paints `to` over the pixels of colour `from` for which `where(x, y)` holds.
template <typename Where>
void recolour(Canvas& cv, Colour from, Colour to, Where where) {
    // Working in place is fine because each pixel is judged by its own colour alone. The test
    // where runs just for pixels that already have the colour from, so callers may write broad
    // conditions such as a whole row. Passing C::Clear as to erases.
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x)
            if (cv.at(x, y) == from && where(x, y)) cv.set(x, y, to);
}

// Returns 2 * tips corners, alternating between the outer and inner radius. They start with the
// tip straight above the centre and run clockwise, ready for fillPolygon.
std::vector<Pt> starPoints(Pt centre, double outer, double inner, int tips) {
    std::vector<Pt> pts;
    for (int i = 0; i < 2 * tips; ++i) {
        // pi * i is computed first as a double, so dividing by the integer tips loses nothing.
        // With four tips the step is 45 degrees.
        const double a = std::numbers::pi * i / tips;
        const double r = i % 2 == 0 ? outer : inner;
        // y grows downwards, hence the minus before the cosine. For centre (26, 6) with radii 4
        // and 1.6, the first corner is (26, 2), the second about (27.1, 4.9) and the third (30,
        // 6).
        pts.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return pts;
}

// A ring tilted by `degrees`; `part` < 0 draws only its far (upper) half, > 0 only the near half.
void tiltedRing(Canvas& cv, Pt c, double rx, double ry, double degrees, double thickness, Colour colour,
                int part) {
    const double a = degrees * std::numbers::pi / 180.0;
    // The thickness must stay below both radii, or the divisions by irx and iry below fail or
    // describe the wrong ellipse. The narrowest ring drawn here has 4.4 - 1.4 = 3.
    const double irx = rx - thickness, iry = ry - thickness;
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            // The half moves from the pixel's corner to its centre, which keeps shapes symmetrical
            // about whole-number centres such as 16.
            const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
            // Turns the offset into the ring's own axes: u runs along the long axis and v across
            // it. With -18 degrees the long axis points right and upwards on the screen, so the
            // right end of the ring is the higher one.
            const double u = dx * std::cos(a) + dy * std::sin(a);
            const double v = -dx * std::sin(a) + dy * std::cos(a);
            const bool inOuter = (u / rx) * (u / rx) + (v / ry) * (v / ry) <= 1.0;
            // The inner test is strict, so a pixel centre exactly on the inner edge still belongs
            // to the ring.
            const bool inInner = (u / irx) * (u / irx) + (v / iry) * (v / iry) < 1.0;
            if (!inOuter || inInner) continue;
            // Pixels with v equal to 0 go to the near half. The two halves therefore neither
            // overlap nor leave a gap, and a part of 0 would draw the full ring.
            if ((part < 0 && v >= 0) || (part > 0 && v < 0)) continue;
            cv.set(x, y, colour);
        }
}

// An egg standing on its broad end.
void fillEgg(Canvas& cv, Pt c, double rx, double ry, Colour colour) {
    for (int y = 0; y < cv.height(); ++y) {
        // t runs from -1 at the top of the egg to 1 at the bottom; rows beyond that are skipped,
        // which also keeps the square root below from a negative argument.
        const double t = (y + 0.5 - c.y) / ry;
        if (t < -1 || t > 1) continue;
        // This is an ellipse's half width with a factor that narrows the top and widens the
        // bottom. With rx 10.5, t = -0.5 gives about 8.5 and t = 0.5 about 9.7.
        const double half = rx * std::sqrt(1 - t * t) * (1 + 0.14 * t);
        for (int x = 0; x < cv.width(); ++x)
            if (std::abs(x + 0.5 - c.x) <= half) cv.set(x, y, colour);
    }
}

// Filling the canvas with one colour leaves no clear pixel, so the tile hides whatever lies behind
// it. It needs no outline.
IconImage tile(Colour c) {
    Canvas cv;
    cv.clear(c);
    return cv.cell(0, 0);
}

// ---- column 1 -------------------------------------------------------------------------------

IconImage wolfHead() {
    // The letters carry their own light grey edge, so outline is not called. There are 31 rows,
    // which leaves the lowest row of the canvas clear.
    Canvas cv;
    mirroredPattern(cv, 0, 0,
                    {
                        "................", "...l............", "...ll...........", "...lKl..........",
                        "...lKdl.........", "...lKKdl........", "...lKKddl.......", "...lKKdddlllllll",
                        "...ldKdddddddddd", "...ldddddddddddl", "..ldddddddddddll", "..lddddddddddlll",
                        "..ldddYYddddllll", ".lddddYKYdddllll", ".lddddddYdddllll", "lldddddddddlllll",
                        "llldddddddllllll", ".lllddddddllllll", "llllldddddllllll", ".lllllddddlllWWW",
                        "..llllllddllWWWW", ".llllllllllWWWWW", "..lllllllllWWWWW", "...llllllllWWWKK",
                        "....lllllllWWKKK", ".....llllllWWWKK", "......lllllWWWWK", ".......lllWKKKWW",
                        "........llWWWWWW", ".........llWWWWW", "..........llllll",
                    });
    return cv.cell(0, 0);
}

IconImage crescentMoon() {
    Canvas cv;
    cv.fillCircle({15, 16}, 13, C::Yellow);
    // Painting with C::Clear cuts the second disc out of the first and leaves the crescent. It has
    // to come before the nose, which lies partly in the cut, and before the outline, which must
    // follow both curves.
    cv.fillCircle({22, 15}, 11, C::Clear);
    cv.fillPolygon({{10, 14}, {14.5, 17}, {10, 18}}, C::Yellow);  // nose
    // Drawn before the star, which therefore stays plain white without a dark yellow edge.
    outline(cv, C::DarkYellow);
    // The lid is three pixels wide, and the single pixel up and to the left bends its outer end
    // upwards.
    cv.fillRect(7, 11, 3, 1, C::Black);  // sleepy eye
    cv.set(6, 10, C::Black);
    cv.fillRect(6, 17, 2, 1, C::Red);    // cheek
    cv.line(8, 21, 10, 22, C::DarkRed);  // smile
    cv.set(11, 21, C::DarkRed);
    cv.set(5, 7, C::White);
    cv.set(4, 9, C::White);
    // a twinkling star beside it
    cv.fillPolygon(starPoints({26, 6}, 4, 1.6, 4), C::White);
    return cv.cell(0, 0);
}

IconImage redFrog() {
    Canvas cv;
    // Body, head, eye bulges and feet share one colour on one canvas, so the single outline below
    // runs round the joined silhouette and not between the parts.
    cv.fillEllipse({16, 22}, 12.5, 7.5, C::Red);
    cv.fillEllipse({16, 15}, 12, 6, C::Red);
    cv.fillCircle({9.5, 9.5}, 5, C::Red);
    // Shape centres mirror about x = 16, so the partner of 9.5 is 32 - 9.5 = 22.5. Single pixels
    // mirror as 31 - x, as the legs do that start at columns 9 and 22.
    cv.fillCircle({22.5, 9.5}, 5, C::Red);
    cv.fillEllipse({6, 28}, 5, 2.5, C::Red);
    cv.fillEllipse({26, 28}, 5, 2.5, C::Red);
    outline(cv, C::DarkRed);
    // A radius of 3.2 inside the red bulge of 5 leaves a red rim round the white.
    cv.fillCircle({9.5, 9.5}, 3.2, C::White);
    cv.fillCircle({22.5, 9.5}, 3.2, C::White);
    cv.fillRect(9, 9, 2, 2, C::Black);
    cv.fillRect(22, 9, 2, 2, C::Black);
    cv.set(9, 9, C::White);
    cv.set(22, 9, C::White);
    cv.set(14, 14, C::DarkRed);  // nostrils
    cv.set(17, 14, C::DarkRed);
    // The smile is three joined strokes: down from (7, 16) to (9, 18), flat along row 18, and up
    // again to (24, 16).
    cv.line(7, 16, 9, 18, C::DarkRed);  // wide smile
    cv.line(10, 18, 21, 18, C::DarkRed);
    cv.line(22, 18, 24, 16, C::DarkRed);
    cv.fillEllipse({16, 24}, 6, 4, C::Yellow);  // pale belly
    cv.line(9, 21, 8, 27, C::DarkRed);          // front legs
    cv.line(22, 21, 23, 27, C::DarkRed);
    pattern(cv, 2, 29, {"r.r.r"});  // toes
    pattern(cv, 25, 29, {"r.r.r"});
    cv.set(5, 19, C::DarkRed);  // spots
    cv.set(26, 20, C::DarkRed);
    cv.set(12, 7, C::Yellow);
    return cv.cell(0, 0);
}

IconImage birthdayCake() {
    Canvas cv;
    cv.fillEllipse({16, 28.5}, 14.5, 2.5, C::LightGrey);  // plate
    // The cake has a canvas of its own so that its outline does not also run round the plate.
    Canvas cake;
    cake.fillRect(5, 15, 22, 13, C::Magenta);
    cake.fillRect(5, 21, 22, 2, C::White);  // cream between the layers
    outline(cake, C::DarkMagenta);
    // Layering relies on blit leaving the target alone where the source is clear; otherwise
    // placing the cake would wipe out the plate. The other pictures built from several canvases
    // depend on the same rule.
    cv.blit(cake, 0, 0);
    // The icing is 24 columns wide from column 4, one more on either side than the sponge, so it
    // covers the sponge's outline there. It spans rows 13 to 18, with drips in the last two.
    mirroredPattern(cv, 4, 13,
                    {
                        "pppppppppppp",
                        "pWWWWWWWWWWW",
                        "pWWWWWWWWWWW",
                        "pWWWWWWWWWWW",
                        "pWMWWWMWWWWM",
                        "pWMMMWMMMWMM",
                    });
    // cherries on the icing, dots on the sponge
    for (int x : {8, 15, 22}) cv.fillRect(x, 13, 2, 1, C::Red);
    // Row 25 lies in the lower layer, below the cream on rows 21 and 22.
    for (int x : {7, 11, 15, 19, 23}) cv.fillRect(x, 25, 2, 1, C::Yellow);
    // three candles with their flames
    const Colour candle[3] = {C::Cyan, C::Yellow, C::Green};
    // Left columns of candles two pixels wide. Together they cover 9 to 10, 15 to 16 and 21 to 22,
    // which is symmetrical in the cell.
    const int cx[3] = {9, 15, 21};
    for (int i = 0; i < 3; ++i) {
        // The candle fills rows 7 to 12 and so stands directly on the icing, which starts at row
        // 13.
        cv.fillRect(cx[i], 7, 2, 6, candle[i]);
        for (int y = 8; y < 13; y += 2) cv.set(cx[i] + 1, y, C::White);
        // The wick on row 6 joins the candle top to the flame above, which fills rows 1 to 5.
        // Starting the flame one column to the left puts its middle over the wick.
        cv.set(cx[i], 6, C::Black);
        pattern(cv, cx[i] - 1, 1, {".Y.", "YYY", "YRY", "YRY", ".Y."});
    }
    return cv.cell(0, 0);
}

IconImage christmasTree() {
    Canvas cv;
    cv.fillPolygon({{10, 26}, {22, 26}, {20, 31}, {12, 31}}, C::Red);  // pot
    cv.fillRect(14, 24, 4, 3, C::DarkRed);                             // trunk
    // The tiers are outlined apart from the pot and trunk, which go without an edge. The tree is
    // placed on top later and hides the upper end of the trunk.
    Canvas tree;
    // The three tiers merge into one green shape, so the outline follows just the outer zigzag.
    tree.fillPolygon({{16, 12}, {29, 25}, {3, 25}}, C::Green);
    tree.fillPolygon({{16, 7}, {26.5, 19}, {5.5, 19}}, C::Green);
    tree.fillPolygon({{16, 3}, {24, 13}, {8, 13}}, C::Green);
    outline(tree, C::DarkGreen);
    // The next four lines bring back the lower edges of the upper two tiers, lost where the
    // triangles merged. They stop short of the middle, so the tiers still read as one tree.
    tree.line(9, 13, 13, 13, C::DarkGreen);
    tree.line(19, 13, 23, 13, C::DarkGreen);
    tree.line(7, 19, 12, 19, C::DarkGreen);
    tree.line(20, 19, 25, 19, C::DarkGreen);
    cv.blit(tree, 0, 0);
    // garland and baubles
    for (Pt p : std::vector<Pt>{{11, 16},
                                {13, 16.5},
                                {15, 17},
                                {17, 17.5},
                                {19, 18},
                                {21, 22},
                                {19, 22.5},
                                {17, 23},
                                {15, 23.5},
                                {13, 24}})
        cv.set(static_cast<int>(p.x), static_cast<int>(p.y), C::Yellow);
    // Each point is the upper left pixel of a 2 x 2 bauble, not its centre.
    const std::pair<Pt, Colour> baubles[] = {
        {{13, 10}, C::Red},     {{19, 11}, C::Cyan},   {{9, 18}, C::Magenta},
        {{22, 17}, C::Red},     {{16, 13}, C::Yellow}, {{7, 24}, C::Cyan},
        {{24, 24}, C::Magenta}, {{12, 21}, C::Red},    {{16, 20}, C::White},
    };
    for (const auto& [p, c] : baubles) cv.fillRect(static_cast<int>(p.x), static_cast<int>(p.y), 2, 2, c);
    // Drawn last so that the star covers the tree top. Its centre at 4.5 and radius of 4.5 put the
    // upper tip exactly on the top edge of the canvas.
    cv.fillPolygon(starPoints({16, 4.5}, 4.5, 1.9, 5), C::Yellow);
    cv.set(15, 3, C::White);
    return cv.cell(0, 0);
}

IconImage sailingBoat() {
    Canvas cv;
    cv.fillRect(15, 3, 1, 18, C::DarkYellow);  // mast
    cv.fillPolygon({{16, 1}, {21, 2.5}, {16, 4}}, C::Red);
    Canvas sails;
    sails.fillPolygon({{16.5, 4}, {16.5, 19}, {28, 19}}, C::White);
    sails.fillPolygon({{14.5, 6}, {14.5, 19}, {5, 19}}, C::White);
    outline(sails, C::LightGrey);
    // Coming after the outline and matching white alone, this stripes rows 14 and 15 of both sails
    // and keeps their grey edges.
    recolour(sails, C::White, C::Blue, [](int, int y) { return y == 14 || y == 15; });
    cv.blit(sails, 0, 0);
    Canvas hull;
    hull.fillPolygon({{3, 20}, {29, 20}, {24, 27}, {8, 27}}, C::Red);
    hull.fillRect(5, 22, 22, 1, C::White);
    outline(hull, C::DarkRed);
    // The hull goes on after the sails and before the waves. The waves start at row 27, where
    // their crests cover parts of the hull's lower edge, so the boat sits in the water.
    cv.blit(hull, 0, 0);
    for (int x : {11, 16, 21}) cv.set(x, 24, C::Yellow);  // portholes
    // waves
    pattern(cv, 0, 27,
            {
                "..CC......CC......CC......CC....",
                "CCBBCC..CCBBCC..CCBBCC..CCBBCC..",
                "BBBBBBCCBBBBBBCCBBBBBBCCBBBBBBCC",
                "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
                "bBBBbBBBBBBbBBBBBBbBBBBBBbBBBBBb",
            });
    return cv.cell(0, 0);
}

IconImage snowman() {
    Canvas cv;
    // stick arms behind the body
    cv.line(9, 19, 2, 13, C::DarkRed);
    cv.line(4, 15, 2, 16, C::DarkRed);
    cv.line(22, 19, 29, 13, C::DarkRed);
    cv.line(27, 15, 29, 16, C::DarkRed);
    Canvas snow;
    // Each ball is a grey disc with a smaller white one shifted up and to the left. The grey left
    // over forms a crescent of shade at the lower right.
    snow.fillCircle({16, 22.5}, 8.5, C::LightGrey);
    snow.fillCircle({15, 21.5}, 7.5, C::White);
    snow.fillCircle({16, 11}, 5.8, C::LightGrey);
    snow.fillCircle({15.5, 10.5}, 5.2, C::White);
    outline(snow, C::LightGrey);
    cv.blit(snow, 0, 0);
    Canvas hat;
    hat.fillRect(11, 1, 10, 5, C::Black);
    hat.fillRect(8, 5, 16, 2, C::Black);
    hat.fillRect(11, 4, 10, 1, C::Red);
    // The hat is black, so this grey edge is what separates it from a black background.
    outline(hat, C::DarkGrey);
    cv.blit(hat, 0, 0);
    cv.fillRect(13, 9, 2, 2, C::Black);  // coal eyes
    cv.fillRect(17, 9, 2, 2, C::Black);
    cv.fillPolygon({{15.5, 11.5}, {22, 13}, {15.5, 13.5}}, C::Red);  // carrot nose
    // The outer two pieces of coal sit on row 14 and the inner two on row 15, which bends the
    // mouth into a smile.
    for (int x : {12, 14, 18, 20}) cv.set(x, x == 12 || x == 20 ? 14 : 15, C::Black);
    cv.fillRect(9, 16, 14, 2, C::Red);  // scarf
    cv.fillRect(18, 17, 3, 5, C::Red);
    // Two dark pixels below the hanging end, with a gap between them, make its fringe.
    cv.set(18, 22, C::DarkRed);
    cv.set(20, 22, C::DarkRed);
    // Darkens the lower row of the scarf for columns 9 to 17. The limit at 18 spares the hanging
    // end, which begins there. No other red lies on row 17, so the broad condition is enough.
    recolour(cv, C::Red, C::DarkRed, [](int x, int y) { return y == 17 && x < 18; });
    for (int y : {20, 24, 28}) cv.fillRect(15, y, 2, 2, C::Black);  // buttons
    return cv.cell(0, 0);
}

// ---- column 2 -------------------------------------------------------------------------------

IconImage whiteRabbit() {
    Canvas cv;
    // Ears, body, feet and head are joined in white before the one outline, so no lines appear
    // where the parts meet.
    cv.thickLine({11, 4}, {12.5, 12}, 6, C::White);  // ears
    cv.thickLine({21, 4}, {19.5, 12}, 6, C::White);
    cv.fillEllipse({16, 25}, 9, 6.5, C::White);  // body
    cv.fillEllipse({10, 30}, 4, 1.6, C::White);  // feet
    cv.fillEllipse({22, 30}, 4, 1.6, C::White);
    cv.fillEllipse({16, 16.5}, 8, 6.5, C::White);  // head
    outline(cv, C::LightGrey);
    // The pink stripe is 2 wide inside an ear 6 wide, which leaves white on both sides of it.
    cv.thickLine({11.3, 5}, {12.4, 11}, 2, C::Magenta);
    cv.thickLine({20.7, 5}, {19.6, 11}, 2, C::Magenta);
    // The outline cannot mark borders inside the white silhouette, so the chin, paws and feet are
    // drawn as separate grey lines.
    cv.line(10, 23, 22, 23, C::LightGrey);  // chin over body
    cv.line(8, 22, 9, 23, C::LightGrey);
    cv.line(23, 22, 24, 23, C::LightGrey);
    cv.line(12, 25, 12, 29, C::LightGrey);  // paws
    cv.line(20, 25, 20, 29, C::LightGrey);
    cv.line(8, 30, 8, 31, C::LightGrey);
    cv.line(24, 30, 24, 31, C::LightGrey);
    cv.fillRect(11, 14, 2, 3, C::Black);
    cv.fillRect(19, 14, 2, 3, C::Black);
    cv.set(11, 14, C::White);
    cv.set(19, 14, C::White);
    cv.fillRect(15, 18, 2, 1, C::Magenta);  // nose and mouth
    cv.set(15, 19, C::LightGrey);
    cv.set(16, 19, C::LightGrey);
    cv.set(14, 20, C::LightGrey);
    cv.set(17, 20, C::LightGrey);
    // The two left whiskers have mirrored partners on the right: the ends at columns 6 and 11
    // become 25 and 20.
    cv.line(6, 17, 11, 18, C::LightGrey);  // whiskers
    cv.line(6, 20, 11, 19, C::LightGrey);
    cv.line(20, 18, 25, 17, C::LightGrey);
    cv.line(20, 19, 25, 20, C::LightGrey);
    return cv.cell(0, 0);
}

IconImage fox() {
    Canvas cv;
    cv.fillPolygon({{2, 2},
                    {12, 9},
                    {20, 9},
                    {30, 2},
                    {28, 13},
                    {31, 18},
                    {22, 24},
                    {16, 30},
                    {10, 24},
                    {1, 18},
                    {4, 13}},
                   C::Red);
    // Both cheeks and the muzzle end in the corner (16, 30), the same point as the chin of the red
    // head. They are filled before the outline, which goes by clear pixels and ignores the colours
    // inside.
    cv.fillPolygon({{1.5, 18}, {10, 16.5}, {14, 21}, {16, 30}, {10, 24}}, C::LightGrey);  // cheeks
    cv.fillPolygon({{30.5, 18}, {22, 16.5}, {18, 21}, {16, 30}, {22, 24}}, C::LightGrey);
    cv.fillPolygon({{13, 21}, {19, 21}, {16, 30}}, C::White);  // muzzle
    outline(cv, C::DarkRed);
    cv.fillPolygon({{4.5, 5}, {11, 10}, {6, 12.5}}, C::Black);  // inner ears
    cv.fillPolygon({{27.5, 5}, {21, 10}, {26, 12.5}}, C::Black);
    cv.fillRect(10, 14, 3, 2, C::Black);  // eyes
    cv.fillRect(19, 14, 3, 2, C::Black);
    // The glints sit in the outer corner of either eye, at columns 10 and 21, so the face stays
    // symmetrical.
    cv.set(10, 14, C::Yellow);
    cv.set(21, 14, C::Yellow);
    // The square and the wider row on top of it give a nose that is four pixels wide above and two
    // below.
    cv.fillRect(15, 27, 2, 2, C::Black);  // nose
    cv.fillRect(14, 27, 4, 1, C::Black);
    cv.set(15, 10, C::DarkRed);  // forehead mark
    cv.set(16, 10, C::DarkRed);
    cv.set(15, 11, C::DarkRed);
    cv.set(16, 11, C::DarkRed);
    return cv.cell(0, 0);
}

IconImage fish() {
    Canvas cv;
    // Fins and body are outlined separately, each in its own edge colour. The body is placed
    // second and covers the roots of the fins.
    Canvas fins;
    fins.fillPolygon({{21, 16}, {30, 7}, {27.5, 16}, {30, 25}}, C::Yellow);  // tail
    fins.fillPolygon({{8, 11}, {13, 4}, {21, 6}, {20, 11}}, C::Yellow);      // back fin
    fins.fillPolygon({{11, 21}, {16, 26}, {18, 21}}, C::Yellow);             // belly fin
    outline(fins, C::DarkYellow);
    cv.blit(fins, 0, 0);
    Canvas body;
    body.fillEllipse({13.5, 16}, 10.5, 7, C::Red);
    // The condition names whole columns, but just the red body pixels match, so both stripes end
    // at the curve of the body.
    recolour(body, C::Red, C::Yellow, [](int x, int) { return x == 14 || x == 15 || x == 19 || x == 20; });
    outline(body, C::DarkRed);
    cv.blit(body, 0, 0);
    cv.fillCircle({8, 14.5}, 2.3, C::White);
    cv.fillRect(7, 14, 2, 2, C::Black);
    cv.line(4, 18, 6, 18, C::DarkRed);    // mouth
    cv.line(11, 11, 11, 20, C::DarkRed);  // gill
    // This pixel and the next bend the ends of the straight gill one column to the right, which
    // turns it into a curve.
    cv.set(12, 10, C::DarkRed);
    cv.set(12, 21, C::DarkRed);
    cv.set(10, 11, C::White);  // shine
    // bubbles
    pattern(cv, 1, 3, {".C.", "C.C", ".C."});
    pattern(cv, 3, 0, {"CC"});
    return cv.cell(0, 0);
}

IconImage autumnLeaf() {
    Canvas cv;
    // The right half of the edge, from the top tip down to the base beside the stalk. The left
    // half is derived from it, so a change here keeps the leaf symmetrical.
    std::vector<Pt> right = {{16, 1},  {19, 7},  {22.5, 5}, {21.5, 12}, {26, 8},  {27, 11},
                             {31, 11}, {28, 16}, {30, 18},  {23, 21},   {24, 24}, {17, 22}};
    std::vector<Pt> leaf = right;
    // Walking backwards keeps the corners in order round the leaf; in forward order the polygon
    // would cross itself. Starting at rbegin() + 1 leaves out the mirror image of (17, 22), so the
    // path goes straight on to (8, 24). The final point repeats (16, 1), which lies on the axis.
    for (auto it = right.rbegin() + 1; it != right.rend(); ++it) leaf.push_back({32 - it->x, it->y});
    cv.fillPolygon(leaf, C::Red);
    // yellow where the leaf turned first, at the tips, with a dithered edge
    recolour(cv, C::Red, C::Yellow, [](int x, int y) {
        // d counts the horizontal and vertical steps from (16, 24), near the base. The leaf turns
        // yellow beyond 17 steps: (16, 5) has 19 and changes, while (16, 10) has 14 and stays red.
        const int d = std::abs(x - 16) + (24 - y);
        return d > 17 || (d == 17 && (x + y) % 2 == 0);
    });
    outline(cv, C::DarkRed);
    // The stalk comes after the outline and therefore has no dark red edge.
    cv.thickLine({16, 22}, {15, 30}, 1.6, C::DarkYellow);  // stalk
    cv.line(16, 22, 16, 5, C::DarkRed);                    // veins
    cv.line(16, 20, 26, 12, C::DarkRed);
    cv.line(16, 20, 6, 12, C::DarkRed);
    cv.line(16, 21, 23, 22, C::DarkRed);
    cv.line(16, 21, 9, 22, C::DarkRed);
    return cv.cell(0, 0);
}

IconImage clockFace() {
    Canvas cv;
    cv.fillCircle({16, 16}, 14.5, C::Red);
    outline(cv, C::DarkRed);
    cv.fillCircle({16, 16}, 12, C::White);
    cv.ellipse({16, 16}, 14.5, 14.5, 1, C::Red);
    for (int h = 0; h < 12; ++h) {
        // The hours are 30 degrees apart, with 0 at the top and the count running clockwise
        // because the cosine is subtracted from y.
        const double a = h * std::numbers::pi / 6;
        const int x = static_cast<int>(std::floor(16 + 10 * std::sin(a)));
        const int y = static_cast<int>(std::floor(16 - 10 * std::cos(a)));
        // Quarter hours get marks two pixels long that point outwards: upright at 0 and 6, flat at
        // 3 and 9. A rectangle grows right and down from its corner, so the marks at 0 and 9 are
        // first shifted by one. At 0 the base pixel (16, 6) gives rows 5 and 6; at 9 the base (6,
        // 16) gives columns 5 and 6.
        if (h % 3 == 0)
            cv.fillRect(x - (h == 9 ? 1 : 0), y - (h == 0 ? 1 : 0), h % 6 == 0 ? 1 : 2, h % 6 == 0 ? 2 : 1,
                        C::Black);
        else
            cv.set(x, y, C::DarkGrey);
    }
    cv.thickLine({16, 16}, {10.8, 13}, 2, C::Black);      // hour hand at ten
    cv.thickLine({16, 16}, {23.5, 11.7}, 1.2, C::Black);  // minute hand at two
    // The red hub is drawn last and covers the place where the two hands meet.
    cv.fillRect(15, 15, 2, 2, C::Red);
    cv.set(8, 6, C::White);  // shine on the rim
    cv.set(7, 7, C::White);
    return cv.cell(0, 0);
}

IconImage greenTree() {
    Canvas cv;
    Canvas trunk;
    trunk.fillPolygon({{13.5, 17}, {18.5, 17}, {19, 28}, {22, 30}, {10, 30}, {13, 28}}, C::Yellow);
    // Shades the right side of the trunk from column 18 on. The trunk is then placed before the
    // crown, which hides its upper end.
    recolour(trunk, C::Yellow, C::DarkYellow, [](int x, int) { return x >= 18; });
    outline(trunk, C::DarkYellow);
    cv.blit(trunk, 0, 0);
    Canvas crown;
    crown.fillCircle({16, 9.5}, 8, C::Green);
    crown.fillCircle({8.5, 14}, 6.5, C::Green);
    crown.fillCircle({23.5, 14}, 6.5, C::Green);
    crown.fillCircle({12, 19}, 5, C::Green);
    crown.fillCircle({20, 19}, 5, C::Green);
    // One outline encloses the five merged circles. In the clumps added next, a listed (x, y) is
    // the middle pixel of the right-hand stroke, because the 4 x 3 pattern is placed at x - 3, y -
    // 1.
    outline(crown, C::DarkGreen);
    // shadowed clumps on the lower right of each bulge
    for (auto [x, y] : std::vector<std::pair<int, int>>{{20, 12}, {27, 17}, {23, 21}, {14, 22}, {11, 16}})
        pattern(crown, x - 3, y - 1, {"...g", "...g", "ggg."});
    crown.set(12, 5, C::Yellow);  // sunlit leaves
    crown.set(5, 11, C::Yellow);
    crown.set(19, 6, C::Yellow);
    cv.blit(crown, 0, 0);
    return cv.cell(0, 0);
}

IconImage paintedEgg() {
    Canvas cv;
    fillEgg(cv, {16, 17}, 10.5, 14, C::Cyan);
    // Clips the decoration to the shell: at this stage the egg is the sole drawing on the canvas,
    // so a pixel that is not clear belongs to it. The loops below can therefore run past its
    // sides.
    auto onEgg = [&](int x, int y, Colour c) {
        if (cv.at(x, y) != C::Clear) cv.set(x, y, c);
    };
    for (int x = 0; x < 32; ++x) {
        // Over six columns the value runs 3, 2, 1, 0, 1, 2 and then repeats. The two-pixel band
        // thus lies on rows 12 and 13 at x = 0 and climbs to rows 9 and 10 at x = 3.
        const int zig = std::abs((x % 6) - 3);  // zigzag band
        onEgg(x, 9 + zig, C::Magenta);
        onEgg(x, 10 + zig, C::Magenta);
        onEgg(x, 16, C::Red);
        onEgg(x, 17, C::Red);
        onEgg(x, 25, C::Blue);
        onEgg(x, 26, C::Blue);
    }
    for (int x = 7; x < 27; x += 4) {  // dots
        onEgg(x, 20, C::Yellow);
        onEgg(x + 1, 20, C::Yellow);
        onEgg(x, 21, C::Yellow);
        onEgg(x + 1, 21, C::Yellow);
    }
    // The loop tries columns 9, 13, 17 and 21, but row 29 is so close to the bottom that the shell
    // spans just columns 11 to 20. The dots at 13 and 17 remain.
    for (int x = 9; x < 25; x += 4) onEgg(x, 29, C::Magenta);
    // This has to follow the decoration. With the outline already there, onEgg would take its
    // pixels for shell and paint the bands over it.
    outline(cv, C::DarkCyan);
    cv.set(11, 6, C::White);
    cv.set(10, 7, C::White);
    return cv.cell(0, 0);
}

// ---- column 3 -------------------------------------------------------------------------------

IconImage childFace() {
    Canvas cv;
    Canvas shirt;
    // The centre lies below the canvas, so just the top of the ellipse, from row 27 down, shows as
    // shoulders.
    shirt.fillEllipse({16, 33}, 12, 6, C::Green);
    outline(shirt, C::DarkGreen);
    cv.blit(shirt, 0, 0);
    Canvas hair;
    hair.fillEllipse({16, 13}, 12.5, 11, C::Red);
    // The rectangle carries the hair straight down on both sides to row 23. The face is placed
    // over its middle later and leaves the side strands.
    hair.fillRect(4, 13, 24, 11, C::Red);
    outline(hair, C::DarkRed);
    cv.blit(hair, 0, 0);
    Canvas face;
    face.fillEllipse({16, 16.5}, 8.5, 9, C::White);
    outline(face, C::LightGrey);
    cv.blit(face, 0, 0);
    // The fringe goes over the finished face and its grey edge. It covers columns 6 to 25 on rows
    // 6 to 13, and its dots let the forehead show between the strands.
    mirroredPattern(cv, 6, 6,
                    {
                        // fringe
                        "..rRRRRRRR",
                        ".rRRRRRRRR",
                        ".RRRRRRRRR",
                        "rRRRRRRRRR",
                        "rRRRRRRRRr",
                        "rRRRRRrRRR",
                        "rRRrRR.rR.",
                        "rRR.r.....",
                    });
    cv.fillRect(11, 16, 2, 2, C::Blue);  // eyes
    cv.fillRect(19, 16, 2, 2, C::Blue);
    // The dark pupils sit at the inner lower corner of the blue eyes and the white glints at the
    // outer upper corner, mirrored between the two sides.
    cv.set(12, 17, C::Black);
    cv.set(19, 17, C::Black);
    cv.set(11, 16, C::White);
    cv.set(20, 16, C::White);
    cv.fillRect(9, 19, 2, 1, C::Magenta);  // cheeks and freckles
    cv.fillRect(21, 19, 2, 1, C::Magenta);
    cv.set(13, 19, C::Red);
    cv.set(18, 19, C::Red);
    cv.set(16, 19, C::LightGrey);         // nose
    cv.line(13, 21, 14, 22, C::DarkRed);  // smile
    cv.line(15, 22, 16, 22, C::DarkRed);
    cv.line(17, 22, 18, 21, C::DarkRed);
    return cv.cell(0, 0);
}

IconImage curlyHairWithGlasses() {
    Canvas cv;
    Canvas shirt;
    shirt.fillEllipse({16, 33}, 12, 6, C::Magenta);
    outline(shirt, C::DarkMagenta);
    cv.blit(shirt, 0, 0);
    Canvas hair;
    // The centres are used twice: for the circles that make the bumpy edge, and for the small curl
    // marks.
    const Pt curls[] = {{16, 4.5},  {10.5, 5.5}, {21.5, 5.5}, {6.5, 9},  {25.5, 9}, {4.5, 14},
                        {27.5, 14}, {4.5, 19},   {27.5, 19},  {6, 23.5}, {26, 23.5}};
    for (Pt p : curls) hair.fillCircle(p, 3.6, C::Red);
    // The ellipse closes the space between the ring of curls, so the outline follows the bumps on
    // the outside and no inner edges appear.
    hair.fillEllipse({16, 14}, 11, 10, C::Red);
    outline(hair, C::DarkRed);
    for (Pt p : curls) {  // a little curl in each lock
        // The conversion drops the half, so a lock centred at (10.5, 5.5) has its mark at (10, 5),
        // (11, 5) and (11, 6).
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        hair.set(x, y, C::DarkRed);
        hair.set(x + 1, y, C::DarkRed);
        hair.set(x + 1, y + 1, C::DarkRed);
    }
    cv.blit(hair, 0, 0);
    Canvas face;
    face.fillEllipse({16, 17}, 8, 8.5, C::White);
    outline(face, C::LightGrey);
    cv.blit(face, 0, 0);
    pattern(cv, 9, 8, {".RR.R..RRR..R.RR", "R..R.R.R..RRR..R"});  // curly fringe
    // glasses
    cv.ellipse({12, 16}, 3.6, 3.1, 1, C::Black);
    cv.ellipse({20, 16}, 3.6, 3.1, 1, C::Black);
    cv.line(15, 15, 16, 15, C::Black);
    cv.line(7, 15, 8, 15, C::Black);
    cv.line(23, 15, 24, 15, C::Black);
    cv.fillRect(11, 16, 2, 1, C::Black);  // eyes
    cv.fillRect(19, 16, 2, 1, C::Black);
    cv.set(10, 15, C::Cyan);  // glint
    cv.set(18, 15, C::Cyan);
    cv.set(15, 19, C::LightGrey);
    cv.fillRect(10, 20, 1, 1, C::Magenta);
    cv.fillRect(21, 20, 1, 1, C::Magenta);
    cv.line(13, 21, 14, 22, C::DarkRed);
    cv.line(15, 22, 16, 22, C::DarkRed);
    cv.line(17, 22, 18, 21, C::DarkRed);
    return cv.cell(0, 0);
}

IconImage personInBlueCap() {
    Canvas cv;
    Canvas shirt;
    shirt.fillEllipse({16, 34}, 13, 8, C::Red);
    // The collar is filled before the outline, so shirt and collar share one dark red edge.
    shirt.fillPolygon({{13, 26}, {19, 26}, {16, 30}}, C::White);  // collar
    outline(shirt, C::DarkRed);
    cv.blit(shirt, 0, 0);
    Canvas head;
    head.fillEllipse({16, 17}, 8, 9, C::White);
    head.fillEllipse({7.5, 17}, 1.5, 2.5, C::White);  // ears
    head.fillEllipse({24.5, 17}, 1.5, 2.5, C::White);
    // The hair band fills rows 9 to 13. The cap is placed over it afterwards and leaves the lower
    // part visible.
    head.fillRect(8, 9, 16, 5, C::DarkYellow);  // hair under the cap
    outline(head, C::LightGrey);
    cv.blit(head, 0, 0);
    Canvas cap;
    cap.fillEllipse({16, 11}, 9, 8, C::Blue);
    // This and the next line erase rows 10 to 31 of the cap canvas, so just the dome above row 10
    // remains of the ellipse.
    cap.fillRect(0, 11, 32, 21, C::Clear);
    cap.fillRect(0, 10, 32, 1, C::Clear);
    Canvas peak;  // the peak curves down over the forehead
    peak.fillEllipse({16, 10}, 10.5, 4.5, C::Blue);
    // Cutting a flatter ellipse out of the first, one row higher, leaves a crescent. The next line
    // removes what is above row 10, so what remains is an arc that dips in the middle.
    peak.fillEllipse({16, 9}, 10, 3, C::Clear);
    peak.fillRect(0, 0, 32, 10, C::Clear);
    // The peak joins the dome before the outline is drawn, so the two are edged together as one
    // cap.
    cap.blit(peak, 0, 0);
    outline(cap, C::DarkBlue);
    cap.line(16, 3, 16, 9, C::DarkBlue);
    cap.line(11, 4, 10, 9, C::DarkBlue);
    cap.line(21, 4, 22, 9, C::DarkBlue);
    cap.set(15, 2, C::Cyan);  // button
    cap.set(16, 2, C::Cyan);
    cap.fillRect(13, 6, 2, 2, C::White);  // badge
    cap.set(9, 6, C::Cyan);
    cv.blit(cap, 0, 0);
    cv.fillRect(12, 17, 2, 2, C::Black);
    cv.fillRect(19, 17, 2, 2, C::Black);
    cv.set(12, 17, C::White);
    cv.set(19, 17, C::White);
    cv.set(16, 20, C::LightGrey);
    cv.line(13, 22, 14, 23, C::DarkRed);
    cv.line(15, 23, 17, 23, C::DarkRed);
    cv.line(18, 23, 19, 22, C::DarkRed);
    return cv.cell(0, 0);
}

IconImage sun() {
    Canvas cv;
    // Twelve rays, 30 degrees apart: the even ones are long and yellow, the odd ones shorter and
    // red.
    for (int k = 0; k < 12; ++k) {
        const double a = k * std::numbers::pi / 6;
        const double tip = k % 2 == 0 ? 15 : 12.5, side = 0.2;
        // The foot of a ray lies on a circle of radius 8, 0.2 radians to either side of its
        // direction. That is inside the disc of radius 9.5 drawn afterwards, which hides the feet.
        // For k = 0 the tip is at (16, 1).
        cv.fillPolygon({{16 + 8 * std::sin(a - side), 16 - 8 * std::cos(a - side)},
                        {16 + tip * std::sin(a), 16 - tip * std::cos(a)},
                        {16 + 8 * std::sin(a + side), 16 - 8 * std::cos(a + side)}},
                       k % 2 == 0 ? C::Yellow : C::Red);
    }
    cv.fillCircle({16, 16}, 9.5, C::Red);
    // A yellow disc one pixel smaller leaves a thin red ring between the face of the sun and its
    // rays.
    cv.fillCircle({16, 16}, 8.5, C::Yellow);
    outline(cv, C::DarkRed);
    cv.set(12, 11, C::White);
    cv.set(11, 12, C::White);
    cv.set(13, 11, C::White);
    cv.set(11, 13, C::White);
    return cv.cell(0, 0);
}

IconImage smilingFace() {
    Canvas cv;
    cv.fillCircle({16, 16}, 14, C::Yellow);
    outline(cv, C::DarkYellow);
    cv.fillEllipse({11.5, 12}, 1.6, 2.8, C::Black);
    cv.fillEllipse({20.5, 12}, 1.6, 2.8, C::Black);
    // The mouth needs its own canvas because the erasing below matches black. On cv it would also
    // remove the black eyes, which lie above row 19.
    Canvas mouth;
    mouth.ellipse({16, 16}, 9, 8.5, 1.8, C::Black);
    // Erasing the ring above row 19 leaves its lower arc as the smile.
    recolour(mouth, C::Black, C::Clear, [](int, int y) { return y < 19; });
    cv.blit(mouth, 0, 0);
    cv.fillRect(6, 19, 2, 2, C::Red);  // rosy cheeks
    cv.fillRect(24, 19, 2, 2, C::Red);
    cv.set(9, 5, C::White);
    cv.set(8, 6, C::White);
    cv.set(7, 7, C::White);
    return cv.cell(0, 0);
}

IconImage spaceShuttle() {
    Canvas cv;
    // The flames form the lowest layer; the craft with its engine bells is placed over their upper
    // ends.
    Canvas flame;
    flame.fillEllipse({13.5, 29}, 1.8, 3, C::Yellow);
    flame.fillEllipse({18.5, 29}, 1.8, 3, C::Yellow);
    flame.fillEllipse({13.5, 28.5}, 0.8, 1.8, C::White);
    flame.fillEllipse({18.5, 28.5}, 0.8, 1.8, C::White);
    outline(flame, C::Red);
    cv.blit(flame, 0, 0);
    Canvas craft;
    craft.fillEllipse({16, 9}, 4, 7.5, C::White);
    craft.fillRect(12, 9, 8, 17, C::White);
    craft.fillPolygon({{12, 12}, {4, 23}, {4, 26}, {12, 26}}, C::White);
    craft.fillPolygon({{20, 12}, {28, 23}, {28, 26}, {20, 26}}, C::White);
    craft.fillRect(12, 26, 3, 2, C::DarkGrey);  // engine bells
    craft.fillRect(17, 26, 3, 2, C::DarkGrey);
    // The outline is drawn once hull, wings and engine bells are joined. The details below come
    // later, so they can cover parts of the edge and get none of their own.
    outline(craft, C::LightGrey);
    craft.fillRect(15, 1, 2, 2, C::DarkGrey);                    // nose cap
    craft.line(16, 10, 16, 17, C::LightGrey);                    // seam of the cargo bay doors
    craft.thickLine({11.5, 13}, {4.5, 23.5}, 1.3, C::DarkGrey);  // wing edges
    craft.thickLine({20.5, 13}, {27.5, 23.5}, 1.3, C::DarkGrey);
    craft.fillRect(5, 25, 7, 1, C::DarkGrey);
    craft.fillRect(20, 25, 7, 1, C::DarkGrey);
    craft.fillRect(14, 7, 4, 1, C::Black);  // cockpit windows
    craft.fillRect(13, 8, 6, 1, C::Black);
    craft.fillRect(15, 18, 2, 8, C::LightGrey);  // tail fin seen from above
    craft.fillRect(7, 22, 2, 2, C::Blue);        // markings on the wings
    craft.fillRect(23, 22, 2, 2, C::Red);
    cv.blit(craft, 0, 0);
    return cv.cell(0, 0);
}

IconImage elephantHead() {
    Canvas cv;
    Canvas ears;
    ears.fillEllipse({6.5, 14}, 6, 9, C::LightGrey);
    ears.fillEllipse({25.5, 14}, 6, 9, C::LightGrey);
    outline(ears, C::DarkGrey);
    ears.ellipse({7.5, 14}, 3.5, 6, 1, C::DarkGrey);
    ears.ellipse({24.5, 14}, 3.5, 6, 1, C::DarkGrey);
    cv.blit(ears, 0, 0);
    // The tusks are prepared here but placed last, after the head, so that they stand in front of
    // the face and trunk.
    Canvas tusks;
    // Either tusk is two strokes that share a point, such as (10.5, 23), and thin from 2.5 to 2.
    // Moving that point means changing both strokes.
    tusks.thickLine({12, 18.5}, {10.5, 23}, 2.5, C::White);
    tusks.thickLine({10.5, 23}, {8.5, 24}, 2, C::White);
    tusks.thickLine({20, 18.5}, {21.5, 23}, 2.5, C::White);
    tusks.thickLine({21.5, 23}, {23.5, 24}, 2, C::White);
    outline(tusks, C::LightGrey);
    Canvas head;
    head.fillEllipse({16, 12}, 7.5, 8.5, C::LightGrey);
    // The trunk is three strokes joined end to end with widths 6, 3.5 and 2.5, which gives the
    // taper towards the curled tip.
    head.thickLine({16, 16}, {16, 26}, 6, C::LightGrey);  // trunk, curling up at the tip
    head.thickLine({16, 26}, {19, 28.5}, 3.5, C::LightGrey);
    head.thickLine({19, 28.5}, {21.5, 26.5}, 2.5, C::LightGrey);
    outline(head, C::DarkGrey);
    for (int y : {19, 21, 23, 25}) head.line(14, y, 18, y, C::DarkGrey);  // wrinkles
    head.fillRect(11, 11, 2, 2, C::Black);
    head.fillRect(19, 11, 2, 2, C::Black);
    head.set(11, 11, C::White);
    head.set(20, 11, C::White);
    head.set(14, 6, C::White);
    cv.blit(head, 0, 0);
    cv.blit(tusks, 0, 0);
    return cv.cell(0, 0);
}

IconImage earth() {
    Canvas cv;
    cv.fillCircle({16, 16}, 13.5, C::Blue);
    Canvas land;
    land.fillPolygon({{5, 8}, {10, 5}, {14, 6}, {15, 9}, {12, 12}, {10, 15}, {8, 14}, {5, 12}}, C::Green);
    land.fillPolygon({{10, 16}, {14, 17}, {13, 22}, {11, 27}, {9, 24}, {9, 19}}, C::Green);
    land.fillPolygon({{19, 8}, {23, 6}, {27, 9}, {24, 11}, {20, 11}}, C::Green);
    land.fillPolygon({{19, 13}, {25, 12}, {27, 16}, {25, 21}, {23, 26}, {21, 22}, {19, 18}}, C::Green);
    // Puts the lower right of the land in shade. The pixel (24, 16) has the sum 40 and darkens,
    // while (20, 16) with 36 stays light. Left of column 16 the limit is 32, so (13, 22) with 35
    // darkens too.
    recolour(land, C::Green, C::DarkGreen, [](int x, int y) { return x + y > 37 || (x < 16 && x + y > 32); });
    // The land is copied pixel by pixel instead of with blit, so that it lands just where the blue
    // disc is and cannot stick out beyond the globe.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (land.at(x, y) != C::Clear && cv.at(x, y) == C::Blue) cv.set(x, y, land.at(x, y));
    // Just blue sea turns white, so land that reaches into these rows keeps its colour.
    recolour(cv, C::Blue, C::White, [](int, int y) { return y <= 3 || y >= 29; });  // ice caps
    pattern(cv, 6, 17, {"WWW"});                                                    // clouds
    pattern(cv, 16, 24, {".WWW", "WWW."});
    pattern(cv, 22, 4, {"WW"});
    cv.set(7, 9, C::Cyan);
    outline(cv, C::DarkCyan);
    // Shades the sea near the rim on the lower right; land, clouds and outline do not match blue.
    // A blue pixel at (26, 22) is far enough out and has dx + dy = 17, so it darkens. One at (5,
    // 10) is as near the rim, but its sum is -16 and it stays blue.
    recolour(cv, C::Blue, C::DarkBlue, [](int x, int y) {
        const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
        return dx * dx + dy * dy > 11.5 * 11.5 && dx + dy > 4;
    });
    return cv.cell(0, 0);
}

// ---- column 4 -------------------------------------------------------------------------------

IconImage schoolBus() {
    Canvas cv;
    Canvas body;
    body.fillRect(8, 6, 23, 19, C::Yellow);
    body.fillRect(1, 13, 8, 12, C::Yellow);  // bonnet
    // Removing the two roof corners before the outline rounds them: they are clear pixels beside
    // the body and so take the edge colour.
    body.set(30, 6, C::Clear);
    body.set(8, 6, C::Clear);
    outline(body, C::DarkYellow);
    // The windows start at columns 12, 17, 22 and 27, each four wide with one yellow column
    // between them.
    for (int x = 12; x < 29; x += 5) body.fillRect(x, 8, 4, 5, C::Cyan);  // windows
    body.fillRect(9, 8, 2, 12, C::Cyan);                                  // door
    body.line(9, 14, 10, 14, C::DarkCyan);
    // The rail runs the whole length of the bus and crosses the door, so it has to follow the
    // door.
    body.fillRect(1, 17, 30, 1, C::Black);  // rubbing rails
    body.fillRect(11, 20, 20, 1, C::Black);
    body.fillRect(1, 20, 7, 1, C::Black);
    body.fillRect(5, 12, 1, 1, C::DarkYellow);
    body.fillRect(2, 14, 2, 2, C::White);  // headlight
    // The lamps come after the outline. Those on the roof fill rows 4 and 5, replacing the edge on
    // row 5 and standing one pixel above it.
    body.fillRect(30, 8, 1, 2, C::Red);    // warning lights
    body.fillRect(8, 4, 2, 2, C::Red);
    body.fillRect(22, 4, 2, 2, C::Red);
    body.fillRect(0, 23, 3, 2, C::LightGrey);  // bumper
    body.set(12, 8, C::White);
    cv.blit(body, 0, 0);
    for (Pt c : {Pt{7, 25}, Pt{25, 25}}) {
        // A canvas per wheel lets outline edge the wheel alone, even where it overlaps the body.
        // The hub is painted afterwards inside the black disc.
        Canvas wheel;
        wheel.fillCircle(c, 3.6, C::Black);
        outline(wheel, C::DarkGrey);
        wheel.fillCircle(c, 1.5, C::LightGrey);
        cv.blit(wheel, 0, 0);
    }
    return cv.cell(0, 0);
}

IconImage balloons() {
    Canvas cv;
    struct Balloon {
        Pt c;
        Colour fill, edge;
    };
    // The order is the stacking order: later balloons cover earlier ones where they overlap.
    const Balloon bunch[] = {
        {{16, 7}, C::Blue, C::DarkBlue},        {{8.5, 10}, C::Red, C::DarkRed},
        {{23.5, 10}, C::Yellow, C::DarkYellow}, {{13.5, 15.5}, C::Green, C::DarkGreen},
        {{21, 17}, C::Magenta, C::DarkMagenta},
    };
    // The strings are drawn in a loop of their own before the first balloon, so no string crosses
    // the front of a balloon. They all meet at (16, 28), which the bow covers at the end.
    for (const Balloon& b : bunch)
        cv.line(static_cast<int>(b.c.x), static_cast<int>(b.c.y) + 6, 16, 28, C::LightGrey);
    for (const Balloon& b : bunch) {
        Canvas one;
        one.fillEllipse(b.c, 4.6, 5.5, b.fill);
        // The knot is a small triangle whose tip starts inside the balloon, at 4.5 below the
        // centre against a radius of 5.5, so the two join before the outline.
        one.fillPolygon({{b.c.x - 1.5, b.c.y + 7}, {b.c.x, b.c.y + 4.5}, {b.c.x + 1.5, b.c.y + 7}}, b.fill);
        outline(one, b.edge);
        one.set(static_cast<int>(b.c.x) - 2, static_cast<int>(b.c.y) - 3, C::White);
        one.set(static_cast<int>(b.c.x) - 3, static_cast<int>(b.c.y) - 2, C::White);
        cv.blit(one, 0, 0);
    }
    pattern(cv, 13, 27, {"RR.RR", "RRRRR", "..R..", ".l.l.", "l...l"});  // bow
    return cv.cell(0, 0);
}

IconImage redCarFront() {
    Canvas cv;
    for (int x : {3, 24}) {
        // The tyres are placed before the body, which hides their upper part. Columns 3 to 7 and
        // 24 to 28 mirror each other.
        Canvas tyre;
        tyre.fillRect(x, 24, 5, 6, C::DarkGrey);
        for (int y = 25; y < 30; y += 2) tyre.line(x, y, x + 4, y, C::Black);  // tread
        outline(tyre, C::Black);
        cv.blit(tyre, 0, 0);
    }
    Canvas body;
    body.fillPolygon({{8, 5}, {24, 5}, {27.5, 14}, {4.5, 14}}, C::Red);
    body.fillRect(2, 13, 28, 12, C::Red);
    body.fillRect(0, 11, 3, 3, C::Red);  // mirrors
    body.fillRect(29, 11, 3, 3, C::Red);
    outline(body, C::DarkRed);
    body.set(2, 13, C::Red);
    body.set(29, 13, C::Red);
    // The windscreen is painted after the outline and stays inside the red cabin, which leaves a
    // red frame round the glass.
    body.fillPolygon({{9, 7}, {23, 7}, {25.5, 13}, {6.5, 13}}, C::Cyan);  // windscreen
    body.line(10, 8, 8, 12, C::White);
    body.line(11, 8, 10, 10, C::White);
    body.fillRect(4, 17, 4, 3, C::Yellow);  // headlights
    body.fillRect(24, 17, 4, 3, C::Yellow);
    body.set(4, 17, C::White);
    body.set(24, 17, C::White);
    body.fillRect(11, 17, 10, 4, C::DarkGrey);  // grille
    // The two slats run from column 12 to 19 inside a grille of columns 11 to 20, so a dark frame
    // remains round them.
    for (int y : {18, 19}) body.line(12, y, 19, y, y == 18 ? C::Black : C::LightGrey);
    body.fillRect(2, 22, 28, 2, C::LightGrey);  // bumper
    body.fillRect(12, 22, 8, 2, C::White);      // number plate
    body.line(13, 23, 18, 23, C::DarkGrey);
    cv.blit(body, 0, 0);
    return cv.cell(0, 0);
}

IconImage dumpTruck() {
    Canvas cv;
    Canvas chassis;
    chassis.fillRect(2, 21, 28, 3, C::DarkGrey);
    cv.blit(chassis, 0, 0);
    Canvas bed;
    bed.fillPolygon({{1, 8}, {20, 8}, {20, 20}, {5, 20}}, C::Yellow);
    outline(bed, C::DarkYellow);
    for (int x : {6, 11, 16}) bed.line(x, 9, x, 19, C::DarkYellow);
    bed.fillEllipse({9, 8}, 7, 3, C::DarkRed);  // a load of earth
    bed.fillEllipse({16, 8}, 4, 2, C::DarkRed);
    recolour(bed, C::DarkRed, C::Clear, [](int, int y) { return y >= 8; });
    bed.set(7, 6, C::DarkYellow);
    bed.set(12, 5, C::DarkYellow);
    cv.blit(bed, 0, 0);
    Canvas cab;
    // The tall box is the cab and the lower one the bonnet in front of it. They overlap in column
    // 28 and so share one outline.
    cab.fillRect(22, 9, 7, 13, C::Red);
    cab.fillRect(28, 14, 3, 8, C::Red);
    outline(cab, C::DarkRed);
    cab.fillRect(23, 11, 5, 5, C::Cyan);
    cab.set(23, 11, C::White);
    cab.fillRect(30, 16, 1, 2, C::Yellow);
    cab.line(22, 18, 27, 18, C::DarkRed);
    cv.blit(cab, 0, 0);
    // Three wheels on row 25 are placed last, over the chassis. The first two stand close together
    // under the bed and the third under the cab.
    for (Pt c : {Pt{8, 25}, Pt{14.5, 25}, Pt{26, 25}}) {
        Canvas wheel;
        wheel.fillCircle(c, 3.4, C::Black);
        outline(wheel, C::DarkGrey);
        wheel.fillCircle(c, 1.3, C::LightGrey);
        cv.blit(wheel, 0, 0);
    }
    return cv.cell(0, 0);
}

IconImage blackAndWhiteBird() {
    Canvas cv;
    Canvas feet;
    feet.fillEllipse({12, 30}, 3, 1.5, C::Yellow);
    feet.fillEllipse({20, 30}, 3, 1.5, C::Yellow);
    outline(feet, C::DarkYellow);
    cv.blit(feet, 0, 0);
    Canvas bird;
    bird.thickLine({8, 15}, {4.5, 24}, 4, C::Black);  // flippers
    bird.thickLine({24, 15}, {27.5, 24}, 4, C::Black);
    bird.fillEllipse({16, 17.5}, 9, 11.5, C::Black);
    // The bird is black, so it is this light grey edge that shows its shape on the black work
    // area. Belly and face follow and do not affect the edge.
    outline(bird, C::LightGrey);
    bird.fillEllipse({16, 21}, 6, 7.5, C::White);  // belly
    // The two circles overlap at the middle, since 13 + 3.3 is more than 19 - 3.3, and form one
    // white face with a dip at the top.
    bird.fillCircle({13, 11.5}, 3.3, C::White);    // face
    bird.fillCircle({19, 11.5}, 3.3, C::White);
    bird.fillRect(13, 11, 2, 2, C::Black);
    bird.fillRect(17, 11, 2, 2, C::Black);
    bird.set(13, 11, C::White);
    bird.set(17, 11, C::White);
    // The beak is drawn after the face and belly because it lies over the place where they meet.
    bird.fillPolygon({{13.5, 14}, {18.5, 14}, {16, 17}}, C::Yellow);  // beak
    bird.line(14, 14, 17, 14, C::DarkYellow);
    bird.set(12, 4, C::DarkGrey);  // sheen on the head
    bird.set(11, 5, C::DarkGrey);
    cv.blit(bird, 0, 0);
    return cv.cell(0, 0);
}

IconImage bee() {
    Canvas cv;
    Canvas wings;
    wings.fillEllipse({14, 8}, 4, 5.5, C::White);
    wings.fillEllipse({21, 8}, 4, 5.5, C::White);
    outline(wings, C::LightGrey);
    wings.line(14, 6, 15, 11, C::Cyan);
    wings.line(21, 6, 20, 11, C::Cyan);
    cv.blit(wings, 0, 0);
    Canvas body;
    body.fillEllipse({18, 19}, 10, 7, C::Yellow);
    // The sting is added before the outline, so body and sting get a common edge. The stripes
    // below match yellow and leave it untouched.
    body.fillPolygon({{27, 17.5}, {31, 19}, {27, 20.5}}, C::Black);  // sting
    recolour(body, C::Yellow, C::Black, [](int x, int) { return x == 15 || x == 16 || x == 21 || x == 22; });
    outline(body, C::DarkYellow);
    body.set(13, 15, C::White);
    cv.blit(body, 0, 0);
    Canvas head;
    head.fillCircle({7.5, 18.5}, 5, C::Black);
    outline(head, C::DarkGrey);
    // The feelers follow the outline and so stay thin. The 2 x 2 squares below are the knobs that
    // sit on their upper ends.
    head.line(6, 12, 4, 9, C::DarkGrey);  // feelers
    head.line(9, 12, 10, 9, C::DarkGrey);
    head.fillRect(3, 7, 2, 2, C::DarkGrey);
    head.fillRect(10, 7, 2, 2, C::DarkGrey);
    head.fillCircle({6, 17.5}, 1.9, C::White);  // big eye
    head.fillRect(5, 17, 2, 2, C::Black);
    head.set(5, 17, C::LightGrey);
    head.set(4, 21, C::Red);  // smile
    head.line(5, 22, 7, 22, C::Red);
    // The head is placed last and overlaps the front of the body.
    cv.blit(head, 0, 0);
    return cv.cell(0, 0);
}

IconImage jackOLantern() {
    Canvas cv;
    // The stem and leaf form the back layer; the pumpkin covers the foot of the stem.
    Canvas stem;
    stem.fillPolygon({{14, 8}, {18, 8}, {19, 3}, {17, 2}}, C::DarkGreen);
    stem.fillEllipse({22, 4.5}, 3, 1.5, C::Green);  // leaf
    cv.blit(stem, 0, 0);
    Canvas pumpkin;
    pumpkin.fillEllipse({16, 19}, 14.5, 11, C::Red);
    // orange skin: red and yellow dithered
    recolour(pumpkin, C::Red, C::Yellow, [](int x, int y) { return (x + y) % 2 == 0; });
    // Both rings have the same height as the pumpkin but are narrower, so they meet at the top and
    // bottom and look like the ribs of its skin.
    pumpkin.ellipse({16, 19}, 6, 11, 1, C::DarkRed);
    pumpkin.ellipse({16, 19}, 11, 11, 1, C::DarkRed);
    outline(pumpkin, C::DarkRed);
    // the carved face glows from the candle inside
    Canvas face;
    face.fillPolygon({{6.5, 17}, {10.5, 11}, {14.5, 17}}, C::Yellow);
    face.fillPolygon({{17.5, 17}, {21.5, 11}, {25.5, 17}}, C::Yellow);
    face.fillPolygon({{13.5, 22}, {16, 18}, {18.5, 22}}, C::Yellow);
    face.fillPolygon({{5, 22}, {9, 24}, {23, 24}, {27, 22}, {24, 27}, {16, 29}, {8, 27}}, C::Yellow);
    // The teeth are cut out of the yellow mouth before the outline, so the black edge follows them
    // as well.
    face.fillRect(11, 24, 3, 2, C::Clear);  // teeth
    face.fillRect(18, 24, 3, 2, C::Clear);
    face.fillRect(14, 27, 4, 2, C::Clear);
    outline(face, C::Black);
    // Makes sure that the middle of each tooth is clear after the outline, so the pumpkin's skin
    // shows through when the face is placed on it.
    face.fillRect(12, 24, 1, 1, C::Clear);
    face.fillRect(19, 24, 1, 1, C::Clear);
    face.fillRect(15, 28, 2, 1, C::Clear);
    recolour(face, C::Yellow, C::White, [](int x, int y) { return (x == 10 || x == 21) && y == 14; });
    pumpkin.blit(face, 0, 0);
    cv.blit(pumpkin, 0, 0);
    return cv.cell(0, 0);
}

IconImage ringedPlanet() {
    Canvas cv;
    // The far half of both rings goes down before the globe and the near half after it, so the
    // globe hides one and is crossed by the other. Centre, radii and tilt must match between the
    // two pairs of calls, or the halves will not join at the sides.
    tiltedRing(cv, {16, 16}, 15.2, 5.2, -18, 1.6, C::LightGrey, -1);
    tiltedRing(cv, {16, 16}, 13.4, 4.4, -18, 1.4, C::Cyan, -1);
    Canvas globe;
    globe.fillCircle({16, 16}, 9.5, C::Yellow);
    recolour(globe, C::Yellow, C::DarkYellow, [](int x, int y) {
        // The integer division drops the fraction, so the band moves up one row for about three
        // columns to the right. The band v = 11 is on row 14 at x = 7, on row 11 at x = 16 and on
        // row 8 at x = 25.
        const int v = y + (x - 16) / 3;  // bands follow the ring's tilt
        return v == 11 || v == 12 || v == 18 || v == 22;
    });
    recolour(globe, C::Yellow, C::Red, [](int x, int y) { return y + (x - 16) / 3 == 15; });
    // Drawn after the bands, and before the globe is placed between the ring halves, so the rings
    // themselves get no outline.
    outline(globe, C::DarkYellow);
    globe.set(11, 9, C::White);
    globe.set(12, 8, C::White);
    cv.blit(globe, 0, 0);
    tiltedRing(cv, {16, 16}, 15.2, 5.2, -18, 1.6, C::LightGrey, 1);
    tiltedRing(cv, {16, 16}, 13.4, 4.4, -18, 1.4, C::Cyan, 1);
    return cv.cell(0, 0);
}

}  // namespace

// Builds the page by drawing each picture and tile once and storing it under its number. The
// numbers run from 161 to 200 without a gap, ten for each of the four columns above, with the
// pictures first and the plain tiles at the end of each ten. A new picture must take over a number
// from this run, since none is free.
Page drawPage5() {
    Page page;
    put(page, 161, wolfHead());
    put(page, 162, crescentMoon());
    put(page, 163, redFrog());
    put(page, 164, birthdayCake());
    put(page, 165, christmasTree());
    put(page, 166, sailingBoat());
    put(page, 167, snowman());
    put(page, 168, tile(C::Blue));
    put(page, 169, tile(C::Cyan));
    put(page, 170, tile(C::DarkMagenta));
    put(page, 171, whiteRabbit());
    put(page, 172, fox());
    put(page, 173, fish());
    put(page, 174, autumnLeaf());
    put(page, 175, clockFace());
    put(page, 176, greenTree());
    put(page, 177, paintedEgg());
    put(page, 178, tile(C::DarkGrey));
    put(page, 179, tile(C::Green));
    put(page, 180, tile(C::Red));
    put(page, 181, childFace());
    put(page, 182, curlyHairWithGlasses());
    put(page, 183, personInBlueCap());
    put(page, 184, sun());
    put(page, 185, smilingFace());
    put(page, 186, spaceShuttle());
    put(page, 187, elephantHead());
    put(page, 188, earth());
    put(page, 189, tile(C::LightGrey));
    put(page, 190, tile(C::White));
    put(page, 191, schoolBus());
    put(page, 192, balloons());
    put(page, 193, redCarFront());
    put(page, 194, dumpTruck());
    put(page, 195, blackAndWhiteBird());
    put(page, 196, bee());
    put(page, 197, jackOLantern());
    put(page, 198, ringedPlanet());
    put(page, 199, tile(C::Magenta));
    put(page, 200, tile(C::Yellow));
    return page;
}

}  // namespace gridcraft::art
