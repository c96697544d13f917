#include "dialogs/allyesno.h"

#include "shell/program.h"

namespace gridcraft {

AllYesNo::AllYesNo(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
