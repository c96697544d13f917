#include "palette/shapes.h"

#include "shell/program.h"

namespace gridcraft {

Shapes::Shapes(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
