#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace gridcraft {

// The frame an X window manager says it draws around a top-level window (its
// _NET_FRAME_EXTENTS), once it has said so; nothing where no window manager says it: on
// Wayland, under an X window manager that sets no extents (Weston's), or before the window is
// managed. Qt's own frameGeometry() guesses a frame from the window manager's parent window
// when no extents are set, and that parent may hold shadows and more.
std::optional<QMargins> reportedFrameExtents(const QWidget* window);

}  // namespace gridcraft
