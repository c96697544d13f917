#include "workarea/commands.h"

namespace gridcraft::commands {

// Not built yet: the remaining work-area commands come after the work area and the dialogs.
void PrintAll(Program&) {}
void ClearAll(Program&) {}
void HideShowGrids(Program&) {}
void Exit1(Program&) {}
void AskSaveChanges(Program&) {}
bool QueryClose(Program&) { return true; }

}  // namespace gridcraft::commands

namespace gridcraft::commands {
void hidePaletteForBox(Program&) {}
void showPaletteAfterBox(Program&) {}
}  // namespace gridcraft::commands
