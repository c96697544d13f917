#include "dialogs/helpall.h"

#include "shell/program.h"

namespace gridcraft {

HelpAll::HelpAll(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
