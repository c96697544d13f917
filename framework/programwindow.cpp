#include "framework/programwindow.h"

#include <QEvent>

namespace gridcraft {

ProgramWindow::ProgramWindow(Program& program, WindowHost& host, WindowId id, QWidget* parent,
                             Qt::WindowFlags flags)
    : QWidget(parent, flags), program_(program), host_(host), id_(id) {
    setObjectName(windowName(id));
    host_.adopt(id, this);
}

void ProgramWindow::activateStep() { host_.place(id_); }

QWidget* ProgramWindow::firstControl() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && isAncestorOf(w)) return w;
    return nullptr;
}

void ProgramWindow::setVisible(bool visible) {
    if (visible && !host_.readyToShow(*this)) return;
    QWidget::setVisible(visible);
}

bool ProgramWindow::event(QEvent* event) {
    // Child windows are activated by the container when they become its active child;
    // the activation of the container itself reaches them too and is not theirs.
    if (event->type() == QEvent::WindowActivate && !isChildWindow(id_)) activateStep();
    // A child window takes the keyboard as soon as the container takes it in, straight from the
    // window it follows. Left to the window's activation, the keyboard would first be taken from
    // the other window, and Qt then tells assistive technology that the control losing it has
    // taken it, just before that window goes.
    if (event->type() == QEvent::ParentChange && isChildWindow(id_) && parentWidget())
        if (QWidget* first = firstControl()) first->setFocus(Qt::OtherFocusReason);
    const bool handled = QWidget::event(event);
    // However a window was closed, it is destroyed and built afresh at its next showing.
    if (event->type() == QEvent::Close && event->isAccepted()) host_.closedByItself(*this);
    return handled;
}

}  // namespace gridcraft
