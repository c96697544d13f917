#pragma once

#include "framework/programwindow.h"

namespace gridcraft {

// The window that holds the program's child windows (the main menu and the work area, in
// turns): all the program object needs of it, so that the program knows no concrete window.
class ContainerWindow : public ProgramWindow {
    Q_OBJECT
public:
    using ProgramWindow::ProgramWindow;

    // Shows the child window in the client area, in a frame of its own made on first use (a
    // QMdiSubWindow, whose parent the child then is), and makes it the active child.
    virtual void showChild(ProgramWindow* child) = 0;
};

}  // namespace gridcraft
