#include "workarea/worksurface.h"

#include "palette/rules/catalogue.h"
#include "workarea/rules/gridgeometry.h"
#include "workarea/rules/modeltable.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace gridcraft {

namespace {

// The buttons as the boxes are told them; other buttons are not the work area's.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return LeftButton;
        case Qt::RightButton:
            return RightButton;
        case Qt::MiddleButton:
            return MiddleButton;
        default:
            return 0;
    }
}

// A layer as a screen reader says it: the part's number and description, or "empty".
QString layerName(int part) {
    const QString name = Catalogue::partName(part);
    //: A box's layer that holds no part, as a screen reader says it.
    return name.isEmpty() ? QCoreApplication::translate("gridcraft::WorkSurface", "empty") : name;
}

// The work area's buttons among those an event says are down.
int buttonCodes(Qt::MouseButtons buttons) {
    int codes = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) codes |= buttonCode(b);
    return codes;
}

// The keyboard's highlight: a white line with a magenta one inside it, each one pixel wide, over
// the box's own edges and the grid lines around it. Two colours stand out from the black
// ground, the green lines and any picture, and differ from the palette's yellow highlight.
const QColor HighlightOuter(255, 255, 255);
const QColor HighlightInner(255, 0, 255);

std::optional<BoxKey> boxKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return BoxKey::Left;
        case Qt::Key_Right:
            return BoxKey::Right;
        case Qt::Key_Up:
            return BoxKey::Up;
        case Qt::Key_Down:
            return BoxKey::Down;
        case Qt::Key_Home:
            return BoxKey::Home;
        case Qt::Key_End:
            return BoxKey::End;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return BoxKey::Place;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return BoxKey::Erase;
        default:
            return std::nullopt;
    }
}

}  // namespace

WorkSurface::WorkSurface(QWidget& window, ModelTable& table, Painter paint)
    : QWidget(&window), table_(table), paint_(std::move(paint)) {
    setObjectName(QStringLiteral("DisplayClient"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab only: a click on a box leaves the focus where it was, so the mouse user
    // never sees the keyboard's highlight.
    setFocusPolicy(Qt::TabFocus);
    installAccessibleCells();
}

int WorkSurface::accessibleCellCount() const { return BoxCount; }

QString WorkSurface::accessibleCellName(int box) const {
    //: A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and
    //: %4 the parts at its back and its front.
    return QCoreApplication::translate("gridcraft::WorkSurface", "Row %1, column %2, back: %3; front: %4")
        .arg(grid::rowOf(box) + 1)
        .arg(grid::columnOf(box) + 1)
        .arg(layerName(table_.shown(box, BackLayer)), layerName(table_.shown(box, FrontLayer)));
}

QRect WorkSurface::accessibleCellRect(int box) const { return grid::boxPixelRect(box); }

int WorkSurface::accessibleFocusCell() const { return table_.keyboardBox(); }

QRect WorkSurface::highlightRect(int box) {
    // The box with the line on its right and below it, which belongs to its neighbours.
    const QRect r = grid::boxPixelRect(box);
    return QRect(r.topLeft(), r.bottomRight() + QPoint(1, 1));
}

void WorkSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paint_(painter, event->rect());
    // Over the boxes, never part of their picture.
    if (highlightShown()) {
        const QRect r = highlightRect(table_.keyboardBox());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(HighlightOuter);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(HighlightInner);
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

template <class Action>
void WorkSurface::followKeyboardBox(Action action) {
    const int before = table_.keyboardBox();
    action();
    const int after = table_.keyboardBox();
    if (after == before) return;
    update(highlightRect(before));
    update(highlightRect(after));
    if (hasFocus()) notifyCellFocus(this, after);
}

void WorkSurface::keyPressEvent(QKeyEvent* event) {
    const std::optional<BoxKey> key = boxKeyOf(event->key());
    // Keys with Alt, Ctrl or Shift belong to the window's access keys and commands. A key that a
    // button left over (Delete, the arrows up and down) comes here because the surface holds the
    // buttons: it is not the boxes' while they do not have the focus.
    if (!key || (event->modifiers() & ~Qt::KeypadModifier) || !hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // One stroke, one click: a held Enter or Delete does not repeat it; the arrows repeat.
    if (event->isAutoRepeat() && (*key == BoxKey::Place || *key == BoxKey::Erase)) return;
    followKeyboardBox([&] { table_.key(*key); });
}

void WorkSurface::keyboardBoxChanged() {
    if (speakAgain_ || !hasFocus()) return;
    speakAgain_ = true;
    QTimer::singleShot(0, this, [this] {
        speakAgain_ = false;
        notifyFocusCellChanged(this);
    });
}

void WorkSurface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(highlightRect(table_.keyboardBox()));
    // After Qt has told of the surface taking the focus, the box that has it within.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) notifyCellFocus(this, table_.keyboardBox());
    });
}

// Tab from the last button comes straight to the boxes, and Shift+Tab from the boxes straight
// back to it: going round through the window's frame would first give the frame the focus, which
// a screen reader would speak on the way.
bool WorkSurface::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    if (next && focus && focus == lastButton_) {
        setFocus(Qt::TabFocusReason);
        return true;
    }
    if (!next && focus == this && lastButton_) {
        lastButton_->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void WorkSurface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(highlightRect(table_.keyboardBox()));
}

// The event says which buttons are down: a release that went elsewhere (to a question box that
// was up meanwhile) is forgotten at the next press.
void WorkSurface::mousePressEvent(QMouseEvent* event) {
    if (const int code = buttonCode(event->button())) {
        down_ = buttonCodes(event->buttons()) | code;
        followKeyboardBox([&] { table_.press(grid::boxAtPixel(event->position().toPoint()), code, down_); });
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
        table_.release(grid::boxAtPixel(event->position().toPoint()), code, down_);
    }
}

}  // namespace gridcraft
