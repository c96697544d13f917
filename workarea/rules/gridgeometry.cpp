/*
 * Turns box numbers into places in the client area and back, and lays out the grid lines.
 * Positions are worked out in twips and converted edge by edge with px, so boxes, hit testing and
 * lines round alike.
 */
#include "workarea/rules/gridgeometry.h"

#include "core/programstate.h"
#include "core/twips.h"

#include <algorithm>

namespace gridcraft::grid {

namespace {
constexpr int LinesRight = 9300;    // the lines across end 10 beyond the last line down
constexpr int LinesDownEnd = 6330;  // 10 below the last line across
constexpr int LinesDownEndHidden = 6360;
}  // namespace

// Box 20 is row 1, column 1, so its corner is at 170 + 480 = 650 and 80 + 480 = 560 twips.
QRect boxRect(int box) {
    return {Left + BoxSide * columnOf(box), Top + BoxSide * rowOf(box), BoxSide, BoxSide};
}

QRect boxPixelRect(int box) {
    // QRect's corners are inclusive, hence the - 1; adding BoxSide to left and top gives the true
    // far edge, which right() and bottom() would miss by one.
    const QRect r = boxRect(box);
    // Each edge is rounded on its own, so neighbouring boxes share their edges without a gap.
    return QRect(QPoint(px(r.left()), px(r.top())),
                 QPoint(px(r.left() + BoxSide) - 1, px(r.top() + BoxSide) - 1));
}

QRect boxesPixelRect() { return boxPixelRect(0).united(boxPixelRect(BoxCount - 1)); }

std::optional<int> boxAtPixel(QPoint pixel) {
    const int left = px(Left), top = px(Top);
    if (pixel.x() < left || pixel.y() < top) return std::nullopt;
    int column = -1, row = -1;
    // The first right edge beyond the pixel decides the column, so a pixel on a shared edge
    // belongs to the box after it.
    for (int c = 0; c < Columns; ++c)
        if (pixel.x() < px(Left + BoxSide * (c + 1))) {
            column = c;
            break;
        }
    for (int r = 0; r < Rows; ++r)
        if (pixel.y() < px(Top + BoxSide * (r + 1))) {
            row = r;
            break;
        }
    // Still -1 means the pixel lies right of the last column or below the last row.
    if (column < 0 || row < 0) return std::nullopt;
    return boxNumber(row, column);
}

// Row and column are clamped separately, so Right from box 18 stays at 18 and does not wrap to 19.
int stepFrom(int box, BoxStep step) {
    const int row = rowOf(box), column = columnOf(box);
    switch (step) {
        case BoxStep::Left:
            return boxNumber(row, std::max(column - 1, 0));
        case BoxStep::Right:
            return boxNumber(row, std::min(column + 1, Columns - 1));
        case BoxStep::Up:
            return boxNumber(std::max(row - 1, 0), column);
        case BoxStep::Down:
            return boxNumber(std::min(row + 1, Rows - 1), column);
        case BoxStep::RowStart:
            return boxNumber(row, 0);
        case BoxStep::RowEnd:
            return boxNumber(row, Columns - 1);
    }
    return box;
}

std::vector<QLine> gridLines(int gridMode) {
    std::vector<QLine> lines;
    lines.reserve(Rows + 1 + Columns + 1);
    for (int k = 0; k <= Rows; ++k)
        lines.emplace_back(Left, Top + BoxSide * k, LinesRight, Top + BoxSide * k);
    // Any mode other than GridHidden gets the shorter lines.
    const int bottom = gridMode == GridHidden ? LinesDownEndHidden : LinesDownEnd;
    for (int k = 0; k <= Columns; ++k)
        lines.emplace_back(Left + BoxSide * k, Top, Left + BoxSide * k, bottom);
    return lines;
}

std::vector<QLine> gridPixelLines(int gridMode) {
    std::vector<QLine> lines = gridLines(gridMode);
    for (QLine& l : lines) l = QLine(px(l.x1()), px(l.y1()), px(l.x2()), px(l.y2()));
    return lines;
}

}  // namespace gridcraft::grid
