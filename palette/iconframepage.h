#pragma once

#include "platform/accessiblecells.h"

#include <QWidget>

namespace gridcraft {

class Shapes;

// One page of the palette: the caption in cyan, the 40 pictures in their bordered cells and the
// white lines. With the focus, the arrow keys move a highlight among the cells and Enter or
// Space chooses the highlighted part as a click on it would; without the focus the page looks
// as ever.
class IconFramePage : public QWidget, public AccessibleCells {
public:
    // The grid of cells in the page (twips in the page): the palette finds its pictures by it.
    static constexpr int CellSide = 510;
    static constexpr int CellsLeft = 30;
    static constexpr int CellsTop = 240;
    static constexpr int cellLeft(int column) { return CellsLeft + CellSide * column; }
    static constexpr int cellTop(int row) { return CellsTop + CellSide * row; }

    IconFramePage(Shapes& shapes, int page, QWidget* parent);

    // Where the page's caption is written, above the cells.
    static QRect captionBand();

    // The highlighted cell, as the part it holds.
    int highlightedPart() const;
    bool highlightShown() const { return hasFocus() && keyboard_; }
    // The highlight shows whenever the page has the focus, until the mouse is used on it.
    void showKeyboardHighlight() { setKeyboard(true); }

    int accessibleCellCount() const override;
    // Cells in the order of their part numbers, down each column first.
    QString accessibleCellName(int cell) const override;
    QRect accessibleCellRect(int cell) const override;
    int accessibleFocusCell() const override { return highlightedPart() - partOfCell(0); }
    QAccessible::Role accessibleCellRole() const override { return QAccessible::Button; }
    // Pressed, a cell picks its part as a click on it does; the chosen part's cell is selected.
    bool accessibleCellsPressable() const override { return true; }
    void accessibleCellPress(int cell) override;
    bool accessibleCellsSelectable() const override { return true; }
    bool accessibleCellSelected(int cell) const override;
    // The cell of a part of this page, -1 for a part of another page.
    int cellOfPart(int part) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int partOfCell(int cell) const;
    void setKeyboard(bool on);
    void moveHighlight(int column, int row, bool byKeyboard);

    Shapes& shapes_;
    int page_;
    int pressed_ = 0;
    int column_ = 0, row_ = 0;  // the highlighted cell
    bool keyboard_ = false;     // the focus came, or the highlight moved, by the keyboard
};

}  // namespace gridcraft
