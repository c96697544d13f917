/*
 * Converts the twips of the program's tables to Qt's pixels when placing a window, and back when
 * measuring one.
 */
#include "framework/twipsgeometry.h"

#include "core/twips.h"

#include <QWidget>

namespace gridcraft::twipsgeometry {

void move(QWidget& frame, QPoint topLeft) { frame.move(px(topLeft.x()), px(topLeft.y())); }

void resize(QWidget& frame, QSize size) { frame.resize(px(size.width()), px(size.height())); }

QRect geometry(const QWidget& frame) {
    // For a top-level window QWidget::move sets the outer frame's corner, so that is measured.
    const QRect g = frame.isWindow() ? frame.frameGeometry() : frame.geometry();
    return {twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())};
}

QPoint frameTopLeft(const QWidget& window) {
    const QPoint p = window.frameGeometry().topLeft();
    return {twips(p.x()), twips(p.y())};
}

}  // namespace gridcraft::twipsgeometry
