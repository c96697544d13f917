#include "dialogs/smallwindow.h"

#include "core/colours.h"
#include "core/twips.h"
#include "framework/program.h"
#include "platform/accessiblewindows.h"
#include "platform/x11/windowbuttons.h"
#include "widgets/controls.h"

namespace gridcraft {

SmallWindow::SmallWindow(Program& program, WindowId id, Qt::WindowFlags flags, int widthTwips,
                         int heightTwips)
    : ProgramWindow(program, id, program.containerWindow(), flags) {
    setFixedSize(pxSize(widthTwips, heightTwips));
    fillBackground(this, bgrColour(LightGrey));
    setAccessibleRole(this, QAccessible::Dialog);
    if (flags == smallwindowflags::CaptionOnly) offerNoTitleBarButtons(this);
}

void SmallWindow::closeSelf() {
    // The window that waited for this one takes the keyboard back (Program::showModal).
    program().close(windowId());
}

void SmallWindow::showEvent(QShowEvent* event) {
    ProgramWindow::showEvent(event);
    // Where it will be once active, so that it does not first come up elsewhere.
    program().place(windowId());
}

}  // namespace gridcraft
