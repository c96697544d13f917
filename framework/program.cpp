/*
 * Keeps one slot per window id, filled by the registered factory when a window is first asked for,
 * and shows, hides, places and closes windows by that id. A child window is moved, hidden and
 * deleted through the sub-window around it, which frameOf finds. Closing ends in forget, which
 * empties the slot first and leaves the deletion to the event loop. Modal windows and the
 * platform's own boxes share one count, which keeps the Shapes window hidden until the last of
 * them has gone.
 */
#include "framework/program.h"

#include "core/placement.h"
#include "core/twips.h"
#include "framework/containerwindow.h"
#include "framework/programwindow.h"
#include "platform/setwindowpos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QTimer>

namespace gridcraft {

namespace {

std::size_t slot(WindowId id) { return static_cast<std::size_t>(id); }

// Ends a wait as soon as the window it watches is hidden by the program, or destroyed. The hide
// that comes with minimising (a spontaneous one, from the window system) is no end.
class WaitForClose : public QObject {
public:
    WaitForClose(QWidget* window, QEventLoop& loop) : loop_(loop) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    // Returning false lets the window still handle the event itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

Program::Program(const std::vector<WindowFactory>& windows) : endHandler_([] { QCoreApplication::exit(0); }) {
    for (const WindowFactory& w : windows) setFactory(w.id, w.make);
    // Boxes the platform raises count like the windows of showModal, so the two may nest.
    platform_.setModalHook([this](bool up) { up ? boxOpened() : boxClosed(); });
}

Program::~Program() {
    // Every window, the dialogs first; each leaves the registry before it goes. The container,
    // which holds the child windows, goes last, still known while it goes.
    for (std::size_t i = WindowCount; i-- > 1;) {
        // The frame is looked up through the slot, so it must be fetched before the slot is
        // emptied.
        QWidget* frame = frameOf(static_cast<WindowId>(i));  // a sub-window takes its child along
        windows_[i] = nullptr;
        delete frame;
    }
    static_assert(static_cast<int>(WindowId::MDIContainer) == 0);
    delete find(WindowId::MDIContainer);
}

void Program::start() {
    ProgramWindow* c = window(WindowId::MDIContainer);
    c->show();
}

void Program::setFactory(WindowId id, Factory factory) { factories_[slot(id)] = std::move(factory); }

void Program::adopt(WindowId id, ProgramWindow* window) { windows_[slot(id)] = window; }

ProgramWindow* Program::find(WindowId id) const { return windows_[slot(id)].data(); }

// Makes the window on first request and returns the same one until its slot is emptied. An id
// without a factory ends the program here.
ProgramWindow* Program::window(WindowId id) {
    if (ProgramWindow* w = find(id)) return w;
    const Factory& factory = factories_[slot(id)];
    if (!factory) qFatal("Gridcraft: no window named %s", qPrintable(windowName(id)));
    ProgramWindow* w = factory(*this);
    windows_[slot(id)] = w;
    return w;
}

ContainerWindow* Program::container() const {
    return qobject_cast<ContainerWindow*>(windows_[slot(WindowId::MDIContainer)].data());
}

QWidget* Program::containerWindow() const { return container(); }

void Program::setContainerCaption(const QString& caption) {
    if (ContainerWindow* c = container()) c->setWindowTitle(caption);
}

QPoint Program::containerTopLeft() const {
    const ContainerWindow* c = container();
    if (!c) return {};
    const QPoint p = c->frameGeometry().topLeft();
    return {twips(p.x()), twips(p.y())};
}

// Before its first showing a child window has no sub-window around it, and is then returned
// itself; null when the id has no window.
QWidget* Program::frameOf(WindowId id) const {
    ProgramWindow* w = find(id);
    if (w && isChildWindow(id))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}

void Program::show(WindowId id) {
    ProgramWindow* w = window(id);
    if (isChildWindow(id)) {
        auto* c = qobject_cast<ContainerWindow*>(window(WindowId::MDIContainer));
        if (!c) qFatal("Gridcraft: the window %s is no container", qPrintable(windowName(WindowId::MDIContainer)));
        c->showChild(w);
        return;
    }
    w->show();
}

void Program::showModal(WindowId id) {
    // The window that has the keyboard now has it again afterwards (or else the container).
    QPointer<QWidget> below = QApplication::activeWindow();
    ProgramWindow* w = window(id);
    w->setWindowModality(Qt::ApplicationModal);
    QPointer<ProgramWindow> guard(w);
    boxOpened();
    {
        QEventLoop loop;
        WaitForClose watch(w, loop);
        w->show();
        w->activateWindow();
        // Showing may already have hidden or destroyed the window. The quit would then have come
        // before exec, where it has no effect, and the wait would never end.
        if (guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
    }
    boxClosed();
    // However the window went (its button, or a close from the window manager, which may hand
    // the keyboard to nobody), the window below takes it back.
    QWidget* back = below && below->isVisible() && below.data() != guard.data() ? below.data() : container();
    if (back && back->isVisible() && !back->isMinimized()) back->activateWindow();
}

// Only the step from 0 to 1 hides the palette. A dialog (1) with a message box over it (2) falls
// back to 1 when the box closes, and the palette waits until the dialog has gone too.
void Program::boxOpened() {
    if (boxesUp_++ == 0) hide(WindowId::Shapes);
}

void Program::boxClosed() {
    if (boxesUp_ > 0) --boxesUp_;
    // Once the command has run on: a box that follows at once keeps the palette hidden.
    if (boxesUp_ == 0) QTimer::singleShot(0, this, [this] { showPalette(); });
}

void Program::showPalette() {
    // Tested when the timer fires, not when it was set: a box may have opened or the grid mode
    // changed in between.
    if (state_.GridMode != GridShown || boxUp()) return;
    ProgramWindow* palette = find(WindowId::Shapes);
    const ContainerWindow* c = container();
    if (!palette || (c && c->isMinimized())) return;
    SetWindowPos(palette, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Program::restoreBoxes() {
    for (WindowId id : {WindowId::FileInfo, WindowId::AllYesNo, WindowId::AMsgbox, WindowId::HelpAll, WindowId::Licence}) {
        ProgramWindow* box = find(id);
        // Qt counts a minimised window as visible, so this passes over hidden boxes and those not
        // minimised.
        if (!box || !box->isVisible() || !box->isMinimized()) continue;
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
        box->raise();
        box->activateWindow();
    }
}

// Answers whether the window may be shown now; only the palette is ever refused, and it is taken
// out of its minimised state first.
bool Program::readyToShow(ProgramWindow& window) {
    if (window.windowId() != WindowId::Shapes) return true;
    if (boxUp()) return false;
    if (window.windowState() & Qt::WindowMinimized) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    return true;
}

void Program::hide(WindowId id) {
    if (QWidget* f = frameOf(id)) f->hide();
}

// The slot is emptied before the signal, so a receiver that asks for the id finds nothing. Hiding
// at once ends a wait in showModal, while deleteLater lets a handler of the window that led here
// finish first.
void Program::forget(WindowId id) {
    QWidget* frame = frameOf(id);
    windows_[slot(id)] = nullptr;
    if (frame) {
        frame->hide();
        frame->deleteLater();
    }
    emit windowClosed(id);
}

void Program::closedByItself(WindowId id) {
    // The test keeps windowClosed from being emitted again for a window already forgotten.
    if (find(id)) forget(id);
}

// False means the window refused to close and stays registered; a window that doesn't exist counts
// as closed.
bool Program::close(WindowId id) {
    ProgramWindow* w = find(id);
    if (!w) return true;
    if (!w->close()) return false;
    // The closing check may itself have closed the window.
    if (find(id) == w) forget(id);
    return true;
}

// Windows are forgotten without being asked, so none can refuse. The container goes last because
// it holds the child windows.
void Program::endProgram() {
    for (std::size_t i = 0; i < WindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        if (id != WindowId::MDIContainer && find(id)) forget(id);
    }
    if (find(WindowId::MDIContainer)) forget(WindowId::MDIContainer);
    if (endHandler_) endHandler_();
}

void Program::move(WindowId id, int left, int top, std::optional<QSize> size) {
    QWidget* frame = frameOf(id);
    if (!frame) return;
    frame->move(px(left), px(top));
    if (size) resize(id, *size);
}

void Program::resize(WindowId id, QSize size) {
    if (QWidget* frame = frameOf(id)) frame->resize(px(size.width()), px(size.height()));
}

QRect Program::geometry(WindowId id) const {
    const QWidget* frame = frameOf(id);
    if (!frame) return {};
    // A top-level window's title bar lies outside geometry(), so frameGeometry() is needed; a
    // sub-window draws its own inside.
    const QRect g = frame->isWindow() ? frame->frameGeometry() : frame->geometry();
    return {twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())};
}

void Program::place(WindowId id) {
    QWidget* frame = frameOf(id);
    if (!frame) return;
    // No position from placeFor leaves the window where it is.
    const auto at = placeFor(id, state_.LayoutHeight, containerTopLeft());
    if (!at) return;
    frame->move(px(at->x()), px(at->y()));
}

}  // namespace gridcraft
