#include "shell/rules/containerrules.h"

#include "core/placement.h"
#include "core/programstate.h"

namespace gridcraft {

namespace containerrules {

int layoutHeightFor(int containerHeightTwips) {
    return containerHeightTwips > LayoutThreshold ? LargeLayout : SmallLayout;
}

std::optional<QPoint> childPlaceFor(const QString& activeTag, int layoutHeight) {
    if (activeTag == QLatin1String("MDIContainer")) return std::nullopt;
    // The work area by its tag; the only other child is the main menu. Both stand where their
    // own activate steps put them, so that a window does not move when it becomes active.
    const WindowId child = activeTag == QLatin1String("Display") ? WindowId::Display : WindowId::MainMenu;
    return placeFor(child, layoutHeight, {});
}

PaletteAction paletteActionFor(bool minimized, int gridMode) {
    if (gridMode != GridShown) return PaletteAction::Keep;
    return minimized ? PaletteAction::Hide : PaletteAction::Show;
}

}  // namespace containerrules

}  // namespace gridcraft
