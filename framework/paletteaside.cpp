/*
 * Counts the modal boxes that are up and hides or shows the palette by that count. The first box
 * to open hides it; when the last one closes, a showing is queued on the event loop, and the
 * conditions are checked when it runs. Windows are looked up by role at each call, so one that
 * does not exist is passed over.
 */
#include "framework/paletteaside.h"

#include "core/programstate.h"
#include "framework/programwindow.h"
#include "framework/windowregistry.h"
#include "platform/setwindowpos.h"

#include <QTimer>

namespace gridcraft {

void PaletteAside::hidePalette() {
    if (const auto palette = registry_.firstOf(WindowRole::Palette))
        if (QWidget* frame = registry_.frameOf(*palette)) frame->hide();
}

void PaletteAside::boxOpened() {
    if (boxesUp_++ == 0) hidePalette();
}

void PaletteAside::boxClosed() {
    // A close without a matching open leaves the count at zero; below it, the next box would not
    // hide the palette.
    if (boxesUp_ > 0) --boxesUp_;
    // When a second box follows at once, the count goes 1, 0, 1 before the queued call runs, and
    // showPalette then returns at boxUp().
    if (boxesUp_ == 0) QTimer::singleShot(0, this, [this] { showPalette(); });
}

void PaletteAside::showPalette() {
    if (state_.GridMode != GridShown || boxUp()) return;
    const auto paletteId = registry_.firstOf(WindowRole::Palette);
    ProgramWindow* palette = paletteId ? registry_.find(*paletteId) : nullptr;
    if (!palette) return;
    const auto containerId = registry_.firstOf(WindowRole::Container);
    if (const ProgramWindow* c = containerId ? registry_.find(*containerId) : nullptr; c && c->isMinimized())
        return;
    SetWindowPos(palette, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void PaletteAside::restoreBoxes() {
    for (std::size_t i = 0; i < WindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        if (registry_.role(id) != WindowRole::Box) continue;
        ProgramWindow* box = registry_.find(id);
        if (!box || !box->isVisible() || !box->isMinimized()) continue;
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
        box->raise();
        box->activateWindow();
    }
}

bool PaletteAside::readyToShow(ProgramWindow& window) {
    if (registry_.role(window.windowId()) != WindowRole::Palette) return true;
    if (boxUp()) return false;
    if (window.windowState() & Qt::WindowMinimized)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    return true;
}

}  // namespace gridcraft
