/*
 * Finds windows by role or id, and lets one go by handing its outermost widget to the caller.
 */
#include "framework/windowregistry.h"

#include "framework/programwindow.h"

#include <QMdiSubWindow>

namespace gridcraft {

std::optional<WindowId> WindowRegistry::firstOf(WindowRole role) const {
    for (std::size_t i = 0; i < WindowCount; ++i)
        if (roles_[i] == role) return static_cast<WindowId>(i);
    return std::nullopt;
}

QWidget* WindowRegistry::frameOf(WindowId id) const {
    ProgramWindow* w = find(id);
    if (w && isChildWindow(id))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}

QWidget* WindowRegistry::take(WindowId id) {
    // Must come before the slot is cleared, because frameOf finds the window through it; an empty
    // slot gives nullptr.
    QWidget* frame = frameOf(id);
    windows_[slot(id)] = nullptr;
    return frame;
}

}  // namespace gridcraft
