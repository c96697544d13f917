#pragma once

#include "core/windowid.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace gridcraft {

// The container's size at start, which is also the size of the two full-size windows that take
// turns in its client area (the main menu and the work area), in twips.
constexpr QSize WorkAreaSize{9510, 6825};
// The work area's size once a printout is over. Deliberately not WorkAreaSize: the print command
// puts the window back this slightly larger, and it keeps that size from then on.
constexpr QSize AfterPrintSize{9550, 6850};

// Where the two windows outside the table stand when they are made, in twips on the screen,
// frame included. Neither moves itself again, so each stays where the user puts it.
constexpr QPoint ContainerStartPlace{60, 345};
constexpr QPoint PaletteStartPlace{7300, 500};

// Where a window places itself each time it becomes active, in twips: child windows within the
// container's client area, top-level windows as an offset from the container's Left and Top.
struct Placement {
    WindowId window;
    QPoint large;        // when LayoutHeight is above 8500
    QPoint small;        // otherwise
    bool fromContainer;  // offset from the container's top-left corner (top-level windows)
};

// The table; the container and the palette place themselves by their own rules and are not in it.
// The container's resize step puts its active child at the same place as the child's own
// activate step, so that a child never moves when it becomes active.
std::optional<Placement> placementOf(WindowId id);

// Left and top of the window in twips, given the container's Left and Top in twips
// (screen coordinates; ignored for child windows).
std::optional<QPoint> placeFor(WindowId id, int layoutHeight, QPoint containerTopLeft);

}  // namespace gridcraft
