#include "dialogs/amsgbox.h"

#include "shell/program.h"

namespace gridcraft {

AMsgbox::AMsgbox(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
