// The program's own icon: a little house built of nine tiles in a 3 x 3 grid, the way a model
// is built of parts in the boxes of the work area.
#include "tools/partart/canvas.h"
#include "tools/partart/pages.h"

namespace gridcraft::art {

namespace {

// Grid lines at 0, 10, 20 and 30 leave three 9-pixel boxes each way; the grid casts a dark
// grey shadow on the last row and column so that it stands out on a grey title bar.
constexpr int Line[4] = {0, 10, 20, 30};

void houseTiles(Canvas& c) {
    // Black boxes, like the empty work area.
    c.fillRect(0, 0, 31, 31, C::Black);

    // Roof: one red triangle across the top row of boxes, with a darker eave.
    c.fillPolygon({{0, 10}, {15.5, 0.5}, {31, 10}}, C::Red);
    c.fillRect(1, 8, 29, 2, C::DarkRed);

    // Walls: yellow tiles with a row of dark yellow mortar lines for bricks.
    c.fillRect(1, 11, 29, 19, C::Yellow);
    for (int y = 14; y < 30; y += 4) c.fillRect(1, y, 29, 1, C::DarkYellow);
    for (int y = 11; y < 30; y += 4)
        for (int x = (y / 4) % 2 == 0 ? 3 : 6; x < 30; x += 6) c.fillRect(x, y, 1, 3, C::DarkYellow);

    // Middle box: a cyan window with a white cross; bottom middle box: a blue door.
    c.fillRect(12, 12, 7, 7, C::Cyan);
    c.fillRect(15, 12, 1, 7, C::White);
    c.fillRect(12, 15, 7, 1, C::White);
    c.fillRect(13, 22, 5, 8, C::Blue);
    c.set(16, 26, C::Yellow);

    // A chimney in the top right box.
    c.fillRect(23, 2, 3, 5, C::DarkGrey);
}

void gridLines(Canvas& c) {
    for (int i : Line) {
        c.fillRect(i, 0, 1, 31, C::White);
        c.fillRect(0, i, 31, 1, C::White);
    }
    c.fillRect(1, 31, 31, 1, C::DarkGrey);
    c.fillRect(31, 1, 1, 31, C::DarkGrey);
}

}  // namespace

IconImage drawProgramIcon() {
    Canvas c;
    houseTiles(c);
    gridLines(c);
    return c.cell(0, 0);
}

}  // namespace gridcraft::art
