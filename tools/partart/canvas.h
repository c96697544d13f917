#pragma once

#include "palette/rules/iconimage.h"

#include <vector>

namespace gridcraft::art {

using C = Colour;

struct Pt {
    double x;
    double y;
};

// A drawing surface of whole 32-pixel cells. A shape that spans several cells is drawn on one
// canvas and then cut into cells, so that its pieces join when placed in neighbouring boxes.
// Every pixel is one of the sixteen colours or clear; nothing is blended.
// Coordinates are pixels; (0,0) is the top-left pixel, pixel (x,y) covers [x,x+1) x [y,y+1).
// The shape primitives fill every pixel whose centre (x+0.5, y+0.5) lies inside the shape.
class Canvas {
public:
    Canvas(int cellsWide = 1, int cellsHigh = 1);

    int width() const { return w_; }
    int height() const { return h_; }

    Colour at(int x, int y) const;     // Clear outside the canvas
    void set(int x, int y, Colour c);  // ignored outside the canvas
    void clear(Colour c = C::Clear);

    void fillRect(int x, int y, int w, int h, Colour c);
    void rect(int x, int y, int w, int h, Colour c);      // one-pixel outline
    void line(int x0, int y0, int x1, int y1, Colour c);  // Bresenham, both ends included
    void thickLine(Pt a, Pt b, double width, Colour c);   // capsule of the given width
    void fillEllipse(Pt centre, double rx, double ry, Colour c);
    void ellipse(Pt centre, double rx, double ry, double thickness, Colour c);  // ring
    void fillCircle(Pt centre, double r, Colour c) { fillEllipse(centre, r, r, c); }
    void fillPolygon(const std::vector<Pt>& points, Colour c);            // even-odd rule
    void polygon(const std::vector<Pt>& points, double width, Colour c);  // closed outline
    void floodFill(int x, int y, Colour c);  // 4-connected, replaces the colour found at (x,y)
    // Paint `c` over every pixel of colour `from` (e.g. recolour a shape).
    void replace(Colour from, Colour to);
    // Draw `pattern` rows (one char per pixel) at (x,y); '.' or ' ' leave the pixel, other
    // characters map through `key` (pairs of char and colour).
    void bitmap(int x, int y, const std::vector<const char*>& pattern,
                const std::vector<std::pair<char, Colour>>& key);
    // Copy of another canvas drawn over this one at (x,y); clear pixels leave what is beneath.
    void blit(const Canvas& other, int x, int y);

    // The piece of cell (column, row), 32 x 32 pixels.
    IconImage cell(int column, int row) const;

private:
    int w_;
    int h_;
    std::vector<Colour> px_;
};

}  // namespace gridcraft::art
