#include "workarea/worksurface.h"

#include "palette/catalogue.h"
#include "workarea/display.h"
#include "workarea/gridgeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace gridcraft {

namespace {

// The buttons as the boxes are told them; other buttons are not the work area's.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}

// A layer as a screen reader says it: the part's number and description, or "empty".
QString layerName(int part) {
    const QString name = Catalogue::partName(part);
    return name.isEmpty() ? QStringLiteral("empty") : name;
}

// The work area's buttons among those an event says are down.
int buttonCodes(Qt::MouseButtons buttons) {
    int codes = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) codes |= buttonCode(b);
    return codes;
}

}  // namespace

WorkSurface::WorkSurface(Display& display) : QWidget(&display), display_(display) {
    setObjectName(QStringLiteral("DisplayClient"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibleCells();
}

int WorkSurface::accessibleCellCount() const { return BoxCount; }

QString WorkSurface::accessibleCellName(int box) const {
    return QStringLiteral("Row %1, column %2, back: %3; front: %4")
        .arg(grid::rowOf(box) + 1)
        .arg(grid::columnOf(box) + 1)
        .arg(layerName(display_.table_.shown(box, BackLayer)), layerName(display_.table_.shown(box, FrontLayer)));
}

QRect WorkSurface::accessibleCellRect(int box) const { return grid::boxPixelRect(box); }

void WorkSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    display_.paintClient(painter, event->rect());
}

// The event says which buttons are down: a release that went elsewhere (to a question box that
// was up meanwhile) is forgotten at the next press.
void WorkSurface::mousePressEvent(QMouseEvent* event) {
    if (const int code = buttonCode(event->button())) {
        down_ = buttonCodes(event->buttons()) | code;
        display_.table_.press(grid::boxAtPixel(event->position().toPoint()), code, down_);
    }
}

// The second press of a double click comes as a double click alone, or after a press of its
// own, depending on the desktop: it is one press either way.
void WorkSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!(down_ & buttonCode(event->button()))) mousePressEvent(event);
}

void WorkSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (const int code = buttonCode(event->button())) {
        down_ = buttonCodes(event->buttons()) & ~code;
        display_.table_.release(grid::boxAtPixel(event->position().toPoint()), code, down_);
    }
}

}  // namespace gridcraft
