/*
 * Makes, shows and destroys the program's windows, looking each up in the registry by id or role.
 * A window comes to exist in window(), which calls its factory on first use; the window's
 * constructor registers it before the factory returns. Showing then goes through the container for
 * a child window and straight to the window itself for the others. Closing, whether by close() or
 * by the window's own close event, ends in forget(), which takes the window out of the registry,
 * hides its frame and leaves the deletion to the event loop.
 */
#include "framework/program.h"

#include "core/placement.h"
#include "framework/containerwindow.h"
#include "framework/modalwait.h"
#include "framework/programwindow.h"
#include "framework/twipsgeometry.h"

#include <QApplication>
#include <QCoreApplication>

namespace gridcraft {

Program::Program(const std::vector<WindowFactory>& windows) : endHandler_([] { QCoreApplication::exit(0); }) {
    for (const WindowFactory& w : windows) {
        registry_.setFactory(w.id, w.make);
        registry_.setRole(w.id, w.role);
    }
    platform_.setModalHook([this](bool up) { up ? boxOpened() : boxClosed(); });
}

Program::~Program() {
    // Every window, the dialogs first; each leaves the registry before it goes. The container,
    // which holds the child windows, goes last, still known while it goes.
    for (std::size_t i = WindowCount; i-- > 0;) {
        const auto id = static_cast<WindowId>(i);
        if (registry_.role(id) != WindowRole::Container)
            delete registry_.take(id);  // a frame takes its child along
    }
    if (const auto c = registry_.firstOf(WindowRole::Container)) delete find(*c);
}

void Program::start() {
    const auto c = registry_.firstOf(WindowRole::Container);
    if (!c) qFatal("Gridcraft: no window is the container");
    window(*c)->show();
}

ProgramWindow* Program::window(WindowId id) {
    if (ProgramWindow* w = find(id)) return w;
    const Factory& factory = registry_.factory(id);
    if (!factory) qFatal("Gridcraft: no window named %s", qPrintable(windowName(id)));
    ProgramWindow* w = factory(*this);
    // The constructor has registered the window under its own id; this registers it under the id
    // that was asked for.
    registry_.adopt(id, w);
    return w;
}

ContainerWindow* Program::container() const {
    const auto c = registry_.firstOf(WindowRole::Container);
    // Null also when the window in that role is not a ContainerWindow.
    return c ? qobject_cast<ContainerWindow*>(find(*c)) : nullptr;
}

QWidget* Program::containerWindow() const { return container(); }

void Program::setContainerCaption(const QString& caption) {
    if (ContainerWindow* c = container()) c->setWindowTitle(caption);
}

QPoint Program::containerTopLeft() const {
    const ContainerWindow* c = container();
    return c ? twipsgeometry::frameTopLeft(*c) : QPoint();
}

void Program::show(WindowId id) {
    ProgramWindow* w = window(id);
    if (isChildWindow(id)) {
        const auto c = registry_.firstOf(WindowRole::Container);
        // Through window() and not container(), so that the container is made if a child is shown
        // first.
        auto* container = c ? qobject_cast<ContainerWindow*>(window(*c)) : nullptr;
        if (!container) qFatal("Gridcraft: no container for the window %s", qPrintable(windowName(id)));
        container->showChild(w);
        return;
    }
    w->show();
}

void Program::showModal(WindowId id) {
    // The window that has the keyboard now has it again afterwards (or else the container).
    QPointer<QWidget> below = QApplication::activeWindow();
    ProgramWindow* w = window(id);
    w->setWindowModality(Qt::ApplicationModal);
    // The window may be destroyed during the wait, so after it only the guard is consulted, not w.
    QPointer<ProgramWindow> guard(w);
    boxOpened();
    waitWhileShown(*w);
    // This only queues the palette's return, so the keyboard is handed back below before the
    // palette shows.
    boxClosed();
    // However the window went (its button, or a close from the window manager, which may hand
    // the keyboard to nobody), the window below takes it back.
    QWidget* back = below && below->isVisible() && below.data() != guard.data() ? below.data() : container();
    if (back && back->isVisible() && !back->isMinimized()) back->activateWindow();
}

void Program::hide(WindowId id) {
    if (QWidget* f = registry_.frameOf(id)) f->hide();
}

void Program::forget(WindowId id) {
    // Out of the registry first: a listener to windowClosed that asks for this id gets a new
    // window, not the one that is going.
    if (QWidget* frame = registry_.take(id)) {
        frame->hide();
        // Not deleted at once, because the call can come from inside the window's own event(),
        // which has yet to return.
        frame->deleteLater();
    }
    emit windowClosed(id);
}

void Program::closedByItself(ProgramWindow& window) {
    // A late close event from a window already forgotten, or replaced under the same id, does
    // nothing.
    if (find(window.windowId()) == &window) forget(window.windowId());
}

bool Program::close(WindowId id) {
    ProgramWindow* w = find(id);
    if (!w) return true;
    // An accepted close event reaches forget() through closedByItself; find() then no longer gives
    // w, and windowClosed is not emitted twice.
    if (!w->close()) return false;
    // The closing check may itself have closed the window.
    if (find(id) == w) forget(id);
    return true;
}

void Program::closeTopLevelWindows() {
    for (std::size_t i = 0; i < WindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        if (registry_.role(id) != WindowRole::Container && !isChildWindow(id)) close(id);
    }
}

void Program::endProgram() {
    for (std::size_t i = 0; i < WindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        if (registry_.role(id) != WindowRole::Container && find(id)) forget(id);
    }
    // Last, so that the child windows are taken out and reported while their container is still
    // there.
    if (const auto c = registry_.firstOf(WindowRole::Container); c && find(*c)) forget(*c);
    // The windows are hidden and unregistered by now, but their deletion may still be waiting for
    // the event loop.
    if (endHandler_) endHandler_();
}

void Program::move(WindowId id, int left, int top, std::optional<QSize> size) {
    QWidget* frame = registry_.frameOf(id);
    if (!frame) return;
    twipsgeometry::move(*frame, {left, top});
    if (size) twipsgeometry::resize(*frame, *size);
}

void Program::resize(WindowId id, QSize size) {
    if (QWidget* frame = registry_.frameOf(id)) twipsgeometry::resize(*frame, size);
}

QRect Program::geometry(WindowId id) const {
    const QWidget* frame = registry_.frameOf(id);
    return frame ? twipsgeometry::geometry(*frame) : QRect();
}

void Program::place(WindowId id) {
    QWidget* frame = registry_.frameOf(id);
    if (!frame) return;
    // When placeFor gives no place, the window stays where it is.
    if (const auto at = placeFor(id, state_.LayoutHeight, containerTopLeft()))
        twipsgeometry::move(*frame, *at);
}

}  // namespace gridcraft
