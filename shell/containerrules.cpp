/*
 * Decides from plain values, with no window involved, how the container's resize step lays things
 * out; the height chosen first then feeds the child's place.
 */
#include "shell/containerrules.h"

#include "core/programstate.h"

namespace gridcraft {

namespace containerrules {

int layoutHeightFor(int containerHeightTwips) {
    return containerHeightTwips > LayoutThreshold ? LargeLayout : SmallLayout;
}

std::optional<QPoint> childPlaceFor(const QString& activeTag, int layoutHeight) {
    if (activeTag == QLatin1String("MDIContainer")) return std::nullopt;
    if (!isLargeLayout(layoutHeight)) return QPoint(-15, -15);
    return activeTag == QLatin1String("Display") ? QPoint(0, 600) : QPoint(1000, 1000);
}

PaletteAction paletteActionFor(bool minimized, int gridMode) {
    // In any other mode the palette stays as it is, even while the container is minimized.
    if (gridMode != 1) return PaletteAction::Keep;
    return minimized ? PaletteAction::Hide : PaletteAction::Show;
}

}  // namespace containerrules

}  // namespace gridcraft
