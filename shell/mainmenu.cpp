#include "shell/mainmenu.h"

#include "shell/program.h"

namespace gridcraft {

MainMenu::MainMenu(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
