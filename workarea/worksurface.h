#pragma once

#include "platform/accessiblecells.h"

#include <QWidget>

#include <functional>

namespace gridcraft {

class ModelTable;

// The work area's client area: one painted surface for the grid and all the boxes, which turns
// mouse presses and releases into presses and releases on the box under the pointer. The boxes
// also take the keyboard, after the command buttons in the tab order: the keys act on the
// keyboard's box, which a highlight shows only while the boxes have the focus.
class WorkSurface : public QWidget, public AccessibleCells {
public:
    // `paint` paints the area of the surface given: the grid and the boxes as composed.
    using Painter = std::function<void(QPainter&, const QRect&)>;
    WorkSurface(QWidget& window, ModelTable& table, Painter paint);

    // The last of the window's buttons in the tab order, which Tab leads from to the boxes.
    void setLastButton(QWidget* button) { lastButton_ = button; }

    // For a screen reader, each box by its row and column (from 1) and the parts it shows.
    int accessibleCellCount() const override;
    QString accessibleCellName(int box) const override;
    QRect accessibleCellRect(int box) const override;
    int accessibleFocusCell() const override;

    // What the keyboard's box shows changed: a screen reader speaks it again, once every layer
    // of the change is shown, while the boxes have the focus.
    void keyboardBoxChanged();

    // The keyboard's highlight: the pixels it covers around a box, and whether it shows.
    static QRect highlightRect(int box);
    bool highlightShown() const { return hasFocus(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Runs something that may move the keyboard's box, and shows the highlight where it went.
    template <class Action>
    void followKeyboardBox(Action action);

    ModelTable& table_;
    Painter paint_;
    QWidget* lastButton_ = nullptr;
    int down_ = 0;             // the buttons pressed here and not yet released
    bool speakAgain_ = false;  // the keyboard's box is to be spoken again
};

}  // namespace gridcraft
