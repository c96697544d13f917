#pragma once

#include <QString>

namespace gridcraft {

// Chooses the window system before the application starts. The palette must float on top of
// the work area at its own place, which a Wayland desktop does not let a program do: when the
// user has not chosen a Qt platform (QT_QPA_PLATFORM) and an X server answers (XWayland in a
// Wayland session), the program runs on X11. On Wayland alone the answer is the note to give
// once on standard error, that the palette may not stay on top; else it is empty.
QString chooseWindowSystem();

}  // namespace gridcraft
