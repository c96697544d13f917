#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace gridcraft {

// The rules of the container's resize step, apart from the window.
namespace containerrules {

// LayoutHeight for a container of the given outer height in twips. Exactly 8500 is small.
int layoutHeightFor(int containerHeightTwips);

// Where the active child goes (twips, in the client area), from the placement table; nothing
// when the tag is the container's.
std::optional<QPoint> childPlaceFor(const QString& activeTag, int layoutHeight);

enum class PaletteAction { Keep, Hide, Show };
PaletteAction paletteActionFor(bool minimized, int gridMode);

}  // namespace containerrules

}  // namespace gridcraft
