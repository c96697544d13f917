#include "workarea/commands.h"

namespace gridcraft::commands {

// Not built yet: the model file commands come with the file dialog.
void FileOpen(Program&) {}
void FileSave(Program&) {}

}  // namespace gridcraft::commands
