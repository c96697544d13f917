#pragma once

// The program with its work area open, as the suites of the windows start from it.

#include "framework/program.h"
#include "shell/windows.h"
#include "tests/support/files.h"

#include <functional>

namespace gridcraft {
class Display;
class MDIContainer;
}  // namespace gridcraft

// The work area's window by another name in the suites, since the X11 headers have a Display of
// their own.
using WorkArea = gridcraft::Display;

namespace gridcraft::testing {

// Starts the program and opens its work area, as the main menu's "&Create" does; the palette
// comes with it.
Display& openWorkArea(Program& program);

// The same on a real X server, where windows come and take the input in their own time: the
// container shown and given the input by `activate`, then the work area opened and its palette
// shown. A wait that runs out is reported as a warning; the test's own checks then fail.
Display& openWorkAreaOnScreen(Program& program, const std::function<void(MDIContainer*)>& activate);

// A program with its work area open on a scratch folder of its own as the program's folder, and
// the main menu closed: as after "&Create". `prepare` runs on the program before it starts.
struct OpenWorkArea {
    explicit OpenWorkArea(const std::function<void(Program&)>& prepare = {});

    ScratchFolder scratch;
    const QString folder = scratch.root;
    Program program{programWindows()};

    ProgramState& state() { return program.state(); }
    Display& display();
    QString path(const QString& name) const { return scratch.path(name); }
    // The container's caption.
    QString caption() const;
};

}  // namespace gridcraft::testing
