#include "shell/startup.h"

#include "framework/program.h"

namespace gridcraft {

void startProgram(Program& program, const QString& samples) {
    const ModelsFolder folder = prepareUsersModelsFolder(samples);
    program.platform().setProgramFolder(folder.path);
    program.start();
}

}  // namespace gridcraft
