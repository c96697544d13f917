#include "filedialog/fileinfo.h"

#include "shell/program.h"

namespace gridcraft {

FileInfo::FileInfo(Program& program) : ProgramWindow(program, Id) {}

}  // namespace gridcraft
