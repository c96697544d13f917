#include "shell/mdicontainer.h"

#include "core/placement.h"
#include "core/process.h"
#include "core/twips.h"
#include "framework/program.h"
#include "platform/accessiblewindows.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace gridcraft {

MDIContainer::MDIContainer(Program& program) : ContainerWindow(program, Id), area_(new QMdiArea(this)) {
    setWindowTitle(tr("Gridcraft Menu"));
    setAccessibleRole(this, QAccessible::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // A screen reader hears which child window is the active one now.
        // Told once the change is over, when the new child is shown and the old one may be gone:
        // a child window being closed goes at once, and an event from it would come from an
        // object that is gone.
        for (QPointer<QMdiSubWindow> frame : {activeChild_, QPointer<QMdiSubWindow>(sub)})
            if (frame)
                QTimer::singleShot(0, this, [frame] {
                    if (frame && frame->isVisible()) notifyChildActivation(frame);
                });
        activeChild_ = sub;
        if (!sub) return;
        if (auto* child = qobject_cast<ProgramWindow*>(sub->widget())) child->activateStep();
    });
    // The client area holds a full-size child window (the work area is as large as the
    // container's design size), so the frame comes on top of it.
    move(pxPoint(ContainerStartPlace.x(), ContainerStartPlace.y()));
    resize(px(WorkAreaSize.width()), px(WorkAreaSize.height()));

    // Load step: the main menu, without waiting for it.
    program.show(WindowId::MainMenu);
}

QMdiSubWindow* MDIContainer::holdChild(ProgramWindow* child) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget())) return sub;
    auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
    sub->setWidget(child);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setObjectName(child->objectName() + QStringLiteral("Frame"));
    area_->addSubWindow(sub, Qt::FramelessWindowHint);
    sub->resize(child->size());
    return sub;
}

void MDIContainer::showChild(ProgramWindow* child) {
    QMdiSubWindow* sub = holdChild(child);
    child->show();
    sub->show();
    area_->setActiveSubWindow(sub);
}

void MDIContainer::failed() { program().platform().messageBox(this, ProgramName, tr(" error ")); }

void MDIContainer::resizeStep() {
    ProgramState& s = program().state();

    // The active child decides where it goes; with none active, the container itself.
    QMdiSubWindow* activeSub = area_->currentSubWindow();
    WindowId active = windowId();
    if (activeSub) {
        auto* child = qobject_cast<ProgramWindow*>(activeSub->widget());
        if (!child) return failed();
        active = child->windowId();
    }

    // The palette follows the container while the grid is shown.
    switch (containerrules::paletteActionFor(isMinimized(), s.GridMode)) {
        case containerrules::PaletteAction::Hide:
            program().hide(WindowId::Shapes);
            break;
        case containerrules::PaletteAction::Show:
            program().showPalette();
            break;
        case containerrules::PaletteAction::Keep:
            break;
    }

    // Boxes that were minimised with the container come back with it.
    if (!isMinimized()) program().restoreBoxes();

    // The layout depends on the outer height, so that the frame's title bar counts too.
    s.LayoutHeight = containerrules::layoutHeightFor(twips(frameGeometry().height()));

    // The active child back to its standard place, keeping its size.
    if (const auto place = containerrules::childPlaceFor(active, s.LayoutHeight)) {
        if (!activeSub) return failed();
        activeSub->move(px(place->x()), px(place->y()));
    }
}

void MDIContainer::resizeEvent(QResizeEvent* event) {
    ContainerWindow::resizeEvent(event);
    if (isVisible()) resizeStep();
}

void MDIContainer::changeEvent(QEvent* event) {
    ContainerWindow::changeEvent(event);
    // The active child window is active with the container, and no longer when it is not.
    if (event->type() == QEvent::ActivationChange) notifyChildActivation(area_->activeSubWindow());
    if (event->type() == QEvent::WindowStateChange && isVisible()) resizeStep();
}

void MDIContainer::showEvent(QShowEvent* event) {
    ContainerWindow::showEvent(event);
    resizeStep();
}

void MDIContainer::closeEvent(QCloseEvent* event) {
    // The child windows go first; any of them may refuse, and then the container stays.
    for (WindowId child : {WindowId::Display, WindowId::MainMenu}) {
        if (!program().close(child)) {
            event->ignore();
            return;
        }
    }
    program().closeTopLevelWindows();
    event->accept();
}

}  // namespace gridcraft
