#pragma once

#include "core/programstate.h"

#include <QLine>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace gridcraft::grid {

// The work area's boxes: 19 columns by 13 rows of 480-twip squares that touch one another,
// numbered row by row from the top left. Twips are in the work area's client area.
constexpr int Columns = 19;
constexpr int Rows = 13;
static_assert(BoxCount == Columns * Rows,
              "every box of the model has its square in the grid, and every square its box");
constexpr int BoxSide = 480;
constexpr int Left = 170;
constexpr int Top = 80;

constexpr int boxNumber(int row, int column) { return row * Columns + column; }
constexpr int rowOf(int box) { return box / Columns; }
constexpr int columnOf(int box) { return box % Columns; }

// The square of a box, in twips and in pixels.
QRect boxRect(int box);
QRect boxPixelRect(int box);
// Where all the boxes lie together, in pixels: 19 x 13 boxes of 32 pixels.
QRect boxesPixelRect();

// The box under a point of the client area in pixels, if any.
std::optional<int> boxAtPixel(QPoint pixel);

// Where the keyboard's box goes from a box: one box left, right, up or down, or to the first or
// the last box of its row. It stops at the edges of the grid.
enum class BoxStep { Left, Right, Up, Down, RowStart, RowEnd };
int stepFrom(int box, BoxStep step);

// The grid lines for a grid mode (GridShown or GridHidden), end points included: 14 lines
// across, then 20 lines down. With the grid hidden the lines down reach 30 twips further, over
// the ends of the lines drawn while it was shown.
std::vector<QLine> gridLines(int gridMode);
std::vector<QLine> gridPixelLines(int gridMode);

}  // namespace gridcraft::grid
