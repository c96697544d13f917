#pragma once

#include "platform/accessiblecells.h"

#include <QWidget>

namespace gridcraft {

class Display;

// The work area's client area: one painted surface for the grid and all the boxes, which turns
// mouse presses and releases into presses and releases on the box under the pointer.
class WorkSurface : public QWidget, public AccessibleCells {
public:
    explicit WorkSurface(Display& display);

    // For a screen reader, each box by its row and column (from 1) and the parts it shows.
    int accessibleCellCount() const override;
    QString accessibleCellName(int box) const override;
    QRect accessibleCellRect(int box) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Display& display_;
    int down_ = 0;  // the buttons pressed here and not yet released
};

}  // namespace gridcraft
