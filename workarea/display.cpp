#include "workarea/display.h"

#include "shell/program.h"

namespace gridcraft {

Display::Display(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
