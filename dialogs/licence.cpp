#include "dialogs/licence.h"

#include "shell/program.h"

namespace gridcraft {

Licence::Licence(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
