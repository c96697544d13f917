#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace gridcraft {

// A widget that draws a grid of cells itself, with no child widget per cell, and names each
// cell for assistive technology (a screen reader reads the palette's parts and the work area's
// boxes through it). The widget class derives from QWidget and from this. The widget's own
// child widgets (the work area's buttons) stand beside the cells, after them.
class AccessibleCells {
public:
    virtual ~AccessibleCells() = default;
    virtual int accessibleCellCount() const = 0;
    virtual QString accessibleCellName(int cell) const = 0;
    // Where the cell lies in the widget.
    virtual QRect accessibleCellRect(int cell) const = 0;
    // The cell that has the keyboard's attention while the widget has the focus; -1 for none.
    virtual int accessibleFocusCell() const { return -1; }
    virtual QAccessible::Role accessibleCellRole() const { return QAccessible::Cell; }
    // Cells that can be pressed offer the press action; it does what a click on the cell does.
    virtual bool accessibleCellsPressable() const { return false; }
    virtual void accessibleCellPress(int) {}
    // Cells that can be chosen say which one is chosen (the selected state).
    virtual bool accessibleCellsSelectable() const { return false; }
    virtual bool accessibleCellSelected(int) const { return false; }
};

// Lets assistive technology see the cells of every AccessibleCells widget. A widget calls it
// when it is made; calling it again changes nothing.
void installAccessibleCells();

// Tells assistive technology that the keyboard's attention moved to a cell of the widget.
void notifyCellFocus(QWidget* widget, int cell);
// Tells it that what a cell shows (its name) changed, or whether it is the chosen one.
void notifyCellNameChanged(QWidget* widget, int cell);
// Tells it that the cell that has the keyboard's attention, in the widget that has the focus,
// shows something else (a part placed in it, a part picked in it): the cell is told of as newly
// focused, under a new identity, so that a screen reader speaks it again where it drops a name
// change of the object it is on.
void notifyFocusCellChanged(QWidget* widget);
void notifyCellSelectionChanged(QWidget* widget, int cell);

}  // namespace gridcraft
