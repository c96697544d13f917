#pragma once

#include "platform/accessiblecells.h"

#include <QImage>
#include <QWidget>

namespace gridcraft {

// What a page asks of the palette that holds it.
class PaletteChoices {
public:
    // The part chosen, as a click on its picture chooses it.
    virtual void choosePart(int n) = 0;
    // The part the user chose last.
    virtual int chosenPart() const = 0;
    // The picture of part n.
    virtual const QImage& picture(int n) const = 0;
    // How a screen reader names part n when it is the chosen one.
    virtual QString chosenName(int n) const = 0;

protected:
    ~PaletteChoices() = default;
};

// One page of the palette: the caption in cyan, the 40 pictures in their bordered cells and the
// white lines. With the focus, the arrow keys move a highlight among the cells and Enter or
// Space chooses the highlighted part as a click on it would; without the focus no highlight
// shows.
class IconFramePage : public QWidget, public AccessibleCells {
public:
    // The grid of cells in the page (twips in the page): the palette finds its pictures by it.
    static constexpr int CellSide = 510;
    static constexpr int CellsLeft = 30;
    static constexpr int CellsTop = 240;
    static constexpr int cellLeft(int column) { return CellsLeft + CellSide * column; }
    static constexpr int cellTop(int row) { return CellsTop + CellSide * row; }

    IconFramePage(PaletteChoices& palette, int page, const QString& caption, QWidget* parent);

    // Where the picture of part n lies in its page, in pixels; part 0 has none.
    static QRect cellRect(int n);
    // The part whose picture lies under a point of page `page` (0..5), if any.
    static int partAtPixel(int page, QPoint pixel);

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

    PaletteChoices& palette_;
    int page_;
    QString caption_;
    int pressed_ = 0;
    int column_ = 0, row_ = 0;  // the highlighted cell
    bool keyboard_ = false;     // the focus came, or the highlight moved, by the keyboard
};

}  // namespace gridcraft
