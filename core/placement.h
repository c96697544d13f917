#pragma once

#include "core/windowid.h"

#include <QPoint>

#include <optional>

namespace gridcraft {

// Where a window places itself each time it becomes active, in twips: child windows within the
// container's client area, top-level windows as an offset from the container's Left and Top.
struct Placement {
    WindowId window;
    QPoint large;  // when LayoutHeight is above 8500
    QPoint small;  // otherwise
    bool fromContainer;  // offset from the container's top-left corner (top-level windows)
};

// The table; the container and the palette place themselves by their own rules and are not in it.
std::optional<Placement> placementOf(WindowId id);

// Left and top of the window in twips, given the container's Left and Top in twips
// (screen coordinates; ignored for child windows).
std::optional<QPoint> placeFor(WindowId id, int layoutHeight, QPoint containerTopLeft);

}  // namespace gridcraft
