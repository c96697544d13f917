/*
 * Brings the program to the state the window suites start from: started, with its work area shown.
 * The Display reference handed out belongs to the Program, so it must not be used after that is
 * gone.
 */
#include "tests/support/workarea.h"

#include "palette/shapes.h"
#include "shell/mdicontainer.h"
#include "workarea/display.h"

#include <QTest>

namespace gridcraft::testing {

Display& openWorkArea(Program& program) {
    program.start();
    program.show(WindowId::Display);
    return program.get<Display>();
}

// Each wait lets the server's events in before the next step relies on them; a timeout only warns
// and the sequence goes on.
Display& openWorkAreaOnScreen(Program& program, const std::function<void(MDIContainer*)>& activate) {
    program.start();
    MDIContainer* container = program.existing<MDIContainer>();
    if (!QTest::qWaitForWindowExposed(container)) qWarning("the container was not shown");
    activate(container);
    if (!QTest::qWaitForWindowActive(container)) qWarning("the container did not become active");
    program.show(WindowId::Display);
    Display& display = program.get<Display>();
    if (!QTest::qWaitForWindowExposed(&program.get<Shapes>())) qWarning("the palette was not shown");
    return display;
}

// Members are built before this body, so the folder is set and `prepare` has run before start().
OpenWorkArea::OpenWorkArea(const std::function<void(Program&)>& prepare) {
    program.platform().setProgramFolder(folder);
    if (prepare) prepare(program);
    openWorkArea(program);
    program.close(WindowId::MainMenu);
}

Display& OpenWorkArea::display() { return program.get<Display>(); }

QString OpenWorkArea::caption() const { return program.container()->windowTitle(); }

}  // namespace gridcraft::testing
