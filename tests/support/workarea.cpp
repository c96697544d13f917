#include "tests/support/workarea.h"

#include "shell/mdicontainer.h"
#include "workarea/display.h"

namespace gridcraft::testing {

Display& openWorkArea(Program& program) {
    program.start();
    program.show(WindowId::Display);
    return program.get<Display>();
}

OpenWorkArea::OpenWorkArea(const std::function<void(Program&)>& prepare) {
    program.platform().setProgramFolder(folder);
    if (prepare) prepare(program);
    openWorkArea(program);
    program.close(WindowId::MainMenu);
}

Display& OpenWorkArea::display() { return program.get<Display>(); }

QString OpenWorkArea::caption() const { return program.container()->windowTitle(); }

}  // namespace gridcraft::testing
