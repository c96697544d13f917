#include "shell/rules/containerrules.h"

#include "core/placement.h"
#include "core/programstate.h"

namespace gridcraft {

namespace containerrules {

int layoutHeightFor(int containerHeightTwips) {
    return containerHeightTwips > LayoutThreshold ? LargeLayout : SmallLayout;
}

std::optional<QPoint> childPlaceFor(WindowId active, int layoutHeight) {
    if (!isChildWindow(active)) return std::nullopt;
    // Each child stands where its own activate step puts it, so that a window does not move
    // when it becomes active.
    return placeFor(active, layoutHeight, {});
}

PaletteAction paletteActionFor(bool minimized, int gridMode) {
    if (gridMode != GridShown) return PaletteAction::Keep;
    return minimized ? PaletteAction::Hide : PaletteAction::Show;
}

}  // namespace containerrules

}  // namespace gridcraft
