#pragma once

#include "core/windowid.h"

#include <QPoint>

#include <optional>

namespace gridcraft {

// The rules of the container's resize step, apart from the window.
namespace containerrules {

// LayoutHeight for a container of the given outer height in twips. Exactly 8500 is small.
int layoutHeightFor(int containerHeightTwips);

// Where the active child goes (twips, in the client area), from the placement table; nothing
// when no child is active (`active` is then the container itself).
std::optional<QPoint> childPlaceFor(WindowId active, int layoutHeight);

enum class PaletteAction { Keep, Hide, Show };
PaletteAction paletteActionFor(bool minimized, int gridMode);

}  // namespace containerrules

}  // namespace gridcraft
