/*
 * Draws shapes, character patterns and other canvases into one row-major pixel array, from which
 * icon-sized squares are then cut. Shapes write through set(), which drops pixels outside the
 * canvas, so a shape may hang over an edge; clear() and replace() work on the whole array
 * directly. Later drawing overwrites earlier drawing, so the order of calls decides what shows,
 * and cell() copies whatever is there when it is called.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace gridcraft::art {

// px_ takes its size from w_ and h_, so the class must declare it after them. Two cells by one
// give 64 x 32 = 2048 pixels.
Canvas::Canvas(int cellsWide, int cellsHigh)
    : w_(cellsWide * IconSide), h_(cellsHigh * IconSide), px_(static_cast<std::size_t>(w_ * h_), C::Clear) {}

Colour Canvas::at(int x, int y) const {
    // Without the x test, x == w_ on row 0 would read the first pixel of row 1.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return C::Clear;
    return px_[static_cast<std::size_t>(y * w_ + x)];
}

void Canvas::set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<std::size_t>(y * w_ + x)] = c;
}

void Canvas::clear(Colour c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::fillRect(int x, int y, int w, int h, Colour c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::rect(int x, int y, int w, int h, Colour c) {
    // A zero height would otherwise still paint the one-pixel top row.
    if (w <= 0 || h <= 0) return;
    fillRect(x, y, w, 1, c);
    fillRect(x, y + h - 1, w, 1, c);
    fillRect(x, y, 1, h, c);
    fillRect(x + w - 1, y, 1, h, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Colour c) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so one pass can move diagonally. From
        // (0,0) to (3,1), dx is 3, dy is -1 and err starts at 2: the pixels are (0,0), (1,0),
        // (2,1), (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

double distanceToSegment(Pt p, Pt a, Pt b) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    // A segment of no length gives t = 0, so the distance is that to a and thickLine draws a disc.
    // The clamp makes the ends of longer lines round.
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = a.x + t * vx - p.x, qy = a.y + t * vy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

void Canvas::thickLine(Pt a, Pt b, double width, Colour c) {
    const double r = width / 2.0;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)) - 1;
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r)) + 1;
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)) - 1;
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (distanceToSegment({x + 0.5, y + 0.5}, a, b) <= r) set(x, y, c);
}

void Canvas::fillEllipse(Pt centre, double rx, double ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(centre.x - rx)) - 1;
    const int x1 = static_cast<int>(std::ceil(centre.x + rx)) + 1;
    const int y0 = static_cast<int>(std::floor(centre.y - ry)) - 1;
    const int y1 = static_cast<int>(std::ceil(centre.y + ry)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double u = (x + 0.5 - centre.x) / rx, v = (y + 0.5 - centre.y) / ry;
            if (u * u + v * v <= 1.0) set(x, y, c);
        }
}

void Canvas::ellipse(Pt centre, double rx, double ry, double thickness, Colour c) {
    const int x0 = static_cast<int>(std::floor(centre.x - rx)) - 1;
    const int x1 = static_cast<int>(std::ceil(centre.x + rx)) + 1;
    const int y0 = static_cast<int>(std::floor(centre.y - ry)) - 1;
    const int y1 = static_cast<int>(std::ceil(centre.y + ry)) + 1;
    const double irx = rx - thickness, iry = ry - thickness;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5 - centre.x, py = y + 0.5 - centre.y;
            const double outer = (px / rx) * (px / rx) + (py / ry) * (py / ry);
            // Inner radii of zero or less mean a solid ellipse. Without the sign tests, rx 5 and
            // thickness 8 would give irx = -3, whose square would still cut a hole.
            const bool insideInner =
                irx > 0 && iry > 0 && (px / irx) * (px / irx) + (py / iry) * (py / iry) < 1.0;
            if (outer <= 1.0 && !insideInner) set(x, y, c);
        }
}

void Canvas::fillPolygon(const std::vector<Pt>& points, Colour c) {
    if (points.size() < 3) return;
    double minY = points[0].y, maxY = points[0].y;
    for (const Pt& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Pt a = points[i], b = points[(i + 1) % points.size()];
            // The half-open test counts a corner lying exactly on the scan line once where the
            // outline passes through, and twice or not at all at a peak, so crossings pair up.
            // Horizontal edges never pass it, which avoids a division by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings 2.3 and 5.5 fill pixels 2, 3 and 4: centre 2.5 is inside, while centre 5.5
        // lies on the right crossing and is left out.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x) set(x, y, c);
    }
}

void Canvas::polygon(const std::vector<Pt>& points, double width, Colour c) {
    for (std::size_t i = 0; i < points.size(); ++i)
        thickLine(points[i], points[(i + 1) % points.size()], width, c);
}

void Canvas::floodFill(int x, int y, Colour c) {
    const Colour from = at(x, y);
    // If the colours were equal, filled pixels would still match and the loop would not end.
    if (from == c || x < 0 || y < 0 || x >= w_ || y >= h_) return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        // Several neighbours can push the same pixel, so its colour is checked again here. The
        // bounds tests are needed when filling clear pixels, because at() also gives Clear outside
        // the canvas and the fill would spread beyond it.
        if (cx < 0 || cy < 0 || cx >= w_ || cy >= h_ || at(cx, cy) != from) continue;
        set(cx, cy, c);
        stack.push_back({cx + 1, cy});
        stack.push_back({cx - 1, cy});
        stack.push_back({cx, cy + 1});
        stack.push_back({cx, cy - 1});
    }
}

void Canvas::replace(Colour from, Colour to) { std::replace(px_.begin(), px_.end(), from, to); }

void Canvas::bitmap(int x, int y, const std::vector<const char*>& pattern,
                    const std::vector<std::pair<char, Colour>>& key) {
    for (std::size_t j = 0; j < pattern.size(); ++j)
        for (int i = 0; pattern[j][i] != '\0'; ++i) {
            const char ch = pattern[j][i];
            if (ch == '.' || ch == ' ') continue;
            // A character without an entry in the key leaves its pixel alone; with several entries
            // the last one wins.
            for (const auto& [k, colour] : key)
                if (k == ch) set(x + i, y + static_cast<int>(j), colour);
        }
}

void Canvas::blit(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i)
            if (other.at(i, j) != C::Clear) set(x + i, y + j, other.at(i, j));
}

IconImage Canvas::cell(int column, int row) const {
    IconImage icon;
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x) icon.set(x, y, at(column * IconSide + x, row * IconSide + y));
    return icon;
}

}  // namespace gridcraft::art
