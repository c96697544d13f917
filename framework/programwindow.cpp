#include "framework/programwindow.h"

#include "framework/program.h"

#include <QEvent>

namespace gridcraft {

ProgramWindow::ProgramWindow(Program& program, WindowId id, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), program_(program), id_(id) {
    setObjectName(windowName(id));
    program.adopt(id, this);
}

void ProgramWindow::activateStep() { program_.place(id_); }

void ProgramWindow::setVisible(bool visible) {
    if (visible && !program_.readyToShow(*this)) return;
    QWidget::setVisible(visible);
}

bool ProgramWindow::event(QEvent* event) {
    // Child windows are activated by the container when they become its active child;
    // the activation of the container itself reaches them too and is not theirs.
    if (event->type() == QEvent::WindowActivate && !isChildWindow(id_)) activateStep();
    const bool handled = QWidget::event(event);
    // However a window was closed, it is destroyed and built afresh at its next showing.
    if (event->type() == QEvent::Close && event->isAccepted() && program_.find(id_) == this)
        program_.closedByItself(id_);
    return handled;
}

}  // namespace gridcraft
