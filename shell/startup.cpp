#include "shell/startup.h"

#include "shell/mainmenu.h"
#include "shell/program.h"
#include "workarea/commands.h"

namespace gridcraft {

ModelsFolder startProgram(Program& program, const QString& samples) {
    const ModelsFolder folder = prepareUsersModelsFolder(samples);
    program.platform().setProgramFolder(folder.path);
    program.start();
    return folder;
}

void openModelAtStart(Program& program, const QString& model) {
    if (model.isEmpty()) return;
    program.get<MainMenu>().create();
    commands::OpenNamedFile(program, model);
}

}  // namespace gridcraft
