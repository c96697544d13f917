/*
 * Shades metal in two ways. Sheet metal starts as a flat silhouette, which sheetMetal recolours by
 * the direction of its edges before rivetHole punches holes; punching first would make the holes
 * count as edges and lose their own rims. Tubes, bends and balls instead work out a surface normal
 * for each pixel and let litShade choose one of three colours, so they share one light direction.
 */
#include "tools/partart/metal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gridcraft::art {

Canvas sheetMetal(const Canvas& shape) {
    // The Canvas constructor takes cells, so the pixel size is divided back.
    Canvas out(shape.width() / IconSide, shape.height() / IconSide);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            if (shape.at(x, y) == C::Clear) continue;
            // Which way the edge faces: sum of the offsets towards the empty neighbours.
            int facing = 0;
            bool edge = false;
            // Along a straight top edge the empty neighbours add up to -2 - 1 + 0 = -3, giving
            // white; along a bottom edge they give +3, dark grey. At a rectangle's upper right
            // corner the two sides cancel to 0 and the pixel stays light grey. The canvas border
            // counts as empty too.
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    if (shape.at(x + i, y + j) == C::Clear) {
                        facing += i + j;
                        edge = true;
                    }
            Colour c = C::LightGrey;
            if (edge && facing < 0) c = C::White;
            if (edge && facing > 0) c = C::DarkGrey;
            out.set(x, y, c);
        }
    return out;
}

void rivetHole(Canvas& c, int x, int y, Colour inside) {
    auto rim = [&](int i, int j, Colour col) {
        if (c.at(i, j) != C::Clear) c.set(i, j, col);
    };
    rim(x - 1, y - 3, C::DarkGrey);
    rim(x, y - 3, C::DarkGrey);
    rim(x - 3, y - 1, C::DarkGrey);
    rim(x - 3, y, C::DarkGrey);
    rim(x - 2, y - 2, C::DarkGrey);
    rim(x - 1, y + 2, C::White);
    rim(x, y + 2, C::White);
    rim(x + 2, y - 1, C::White);
    rim(x + 2, y, C::White);
    rim(x + 1, y + 1, C::White);
    for (int j = -2; j <= 1; ++j)
        for (int i = -2; i <= 1; ++i) {
            // The corners at (x-2, y-2) and (x+1, y+1) already hold rim colours, so the hole must
            // leave them out.
            const bool corner = (i == -2 || i == 1) && (j == -2 || j == 1);
            if (!corner) c.set(x + i, y + j, inside);
        }
}

void rivetRow(Canvas& c, int x0, int y0, int x1, int y1, Colour inside) {
    const int sx = x1 > x0 ? HolePitch : (x1 < x0 ? -HolePitch : 0);
    const int sy = y1 > y0 ? HolePitch : (y1 < y0 ? -HolePitch : 0);
    // From (4,16) to (28,16) the distance 24 gives 3 steps and holes at x = 4, 12, 20 and 28. A
    // remainder is dropped, so the last hole then falls short of the end. On a slope both
    // distances should be equal, as each step moves 8 on both axes.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / HolePitch;
    for (int k = 0; k <= steps; ++k) rivetHole(c, x0 + k * sx, y0 + k * sy, inside);
}

void perforate(Canvas& c, int margin, Colour inside) {
    const Canvas metal = c;  // judge fit on the plate as it was, before any hole
    for (int y = 4; y < c.height(); y += HolePitch)
        for (int x = 4; x < c.width(); x += HolePitch) {
            bool fits = true;
            // With margin 1, the hole at x = 4 needs columns 0 to 7, so it just fits against the
            // canvas edge. From margin 4 on, this box reaches into the neighbouring hole, which is
            // why the untouched copy is tested.
            for (int j = y - 3 - margin; j <= y + 2 + margin && fits; ++j)
                for (int i = x - 3 - margin; i <= x + 2 + margin && fits; ++i)
                    fits = metal.at(i, j) != C::Clear && i >= 0 && j >= 0 && i < c.width() && j < c.height();
            if (fits) rivetHole(c, x, y, inside);
        }
}

Canvas perforatedStrip(int cellsWide, int cellsHigh, int x0, int y0, int x1, int y1) {
    Canvas shape(cellsWide, cellsHigh);
    // The colour only has to differ from Clear, since sheetMetal replaces it. A lying strip at y =
    // 16 covers rows 11 to 20, and its holes with their rims rows 13 to 18, leaving two rows of
    // metal on either side.
    shape.thickLine({double(x0), double(y0)}, {double(x1), double(y1)}, StripWidth, C::LightGrey);
    Canvas strip = sheetMetal(shape);
    rivetRow(strip, x0, y0, x1, y1);
    return strip;
}

// ---- Tubes ----

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 normalised(Vec3 v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

// Negative x and y point to the upper left because y grows downwards. Halfway lies between the
// light and the viewer at (0, 0, 1), and must be defined after Light, which it reads.
const Vec3 Light = normalised({-0.55, -0.55, 0.8});
const Vec3 Halfway = normalised({Light.x, Light.y, Light.z + 1.0});

// Normal of a cylinder at offset t (-1..1) across its axis, the across direction being (nx, ny).
Vec3 acrossNormal(double nx, double ny, double t) {
    t = std::clamp(t, -1.0, 1.0);
    return {nx * t, ny * t, std::sqrt(1.0 - t * t)};
}

}  // namespace

Colour litShade(double nx, double ny, double nz, const Ramp& ramp) {
    // Negative values are cut to 0; for h this matters because the even power would turn them into
    // gloss on the side facing away. A normal straight at the viewer gives b of about 0.76, the
    // highlight; one facing straight left gives about 0.296, just under the limit for the body
    // colour.
    const double diffuse = std::max(0.0, nx * Light.x + ny * Light.y + nz * Light.z);
    const double h = std::max(0.0, nx * Halfway.x + ny * Halfway.y + nz * Halfway.z);
    const double h2 = h * h, h4 = h2 * h2, gloss = h4 * h4;
    const double b = 0.6 * diffuse + 0.6 * gloss;
    if (b >= 0.7) return ramp.high;
    if (b >= 0.3) return ramp.mid;
    return ramp.low;
}

void tube(Canvas& c, Pt a, Pt b, double width, const Ramp& ramp) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len;  // along the axis
    const double nx = -uy, ny = ux;             // across it
    const double r = width / 2.0;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)) - 1;
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r)) + 1;
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)) - 1;
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
            const double s = px * ux + py * uy;
            const double d = px * nx + py * ny;
            // s runs along the axis and d across it; cutting s at 0 and len makes the ends square.
            if (s < 0 || s > len || std::abs(d) > r) continue;
            const Vec3 n = acrossNormal(nx, ny, d / r);
            c.set(x, y, litShade(n.x, n.y, n.z, ramp));
        }
}

void tubeBend(Canvas& c, Pt centre, double radius, double width, int sx, int sy, const Ramp& ramp) {
    const double r = width / 2.0;
    const double outer = radius + r;
    const int x0 = static_cast<int>(std::floor(centre.x - outer)) - 1;
    const int x1 = static_cast<int>(std::ceil(centre.x + outer)) + 1;
    const int y0 = static_cast<int>(std::floor(centre.y - outer)) - 1;
    const int y1 = static_cast<int>(std::ceil(centre.y + outer)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5 - centre.x, py = y + 0.5 - centre.y;
            // With sx = 1 and sy = -1 the upper right quarter remains.
            if (px * sx < 0 || py * sy < 0) continue;
            const double dist = std::sqrt(px * px + py * py);
            if (dist <= 0 || std::abs(dist - radius) > r) continue;
            // On the inner side of the bend the offset is negative, which turns the normal towards
            // the centre. With radius 16 and width 10, a distance of 12 gives -0.8.
            const Vec3 n = acrossNormal(px / dist, py / dist, (dist - radius) / r);
            c.set(x, y, litShade(n.x, n.y, n.z, ramp));
        }
}

void ball(Canvas& c, Pt centre, double radius, const Ramp& ramp) {
    const int x0 = static_cast<int>(std::floor(centre.x - radius)) - 1;
    const int x1 = static_cast<int>(std::ceil(centre.x + radius)) + 1;
    const int y0 = static_cast<int>(std::floor(centre.y - radius)) - 1;
    const int y1 = static_cast<int>(std::ceil(centre.y + radius)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = (x + 0.5 - centre.x) / radius, py = (y + 0.5 - centre.y) / radius;
            const double q = px * px + py * py;
            if (q > 1.0) continue;
            // On a unit sphere the scaled offset is itself the x and y of the normal; skipping q
            // above 1 keeps the root real.
            c.set(x, y, litShade(px, py, std::sqrt(1.0 - q), ramp));
        }
}

}  // namespace gridcraft::art
