#include "platform/windowsystem.h"
#include "shell/commandline.h"
#include "shell/program.h"
#include "shell/sessionend.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    gridcraft::prepareProcess();
    gridcraft::setProgramIdentity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const gridcraft::CommandLine commandLine = gridcraft::readCommandLine(arguments);
    if (const auto& answer = commandLine.answer) {
        std::fputs(answer->out.toLocal8Bit().constData(), stdout);
        std::fputs(answer->err.toLocal8Bit().constData(), stderr);
        return answer->exitCode;
    }
    const gridcraft::WindowSystemChoice windowSystem = gridcraft::chooseWindowSystem();
    if (!windowSystem.error.isEmpty()) {
        std::fputs(windowSystem.error.toLocal8Bit().constData(), stderr);
        return 1;
    }
    std::fputs(windowSystem.note.toLocal8Bit().constData(), stderr);

    // Part pictures are 32-pixel art: on high-DPI screens they grow by whole factors only.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);  // takes Qt's own arguments (-session and the others)
    gridcraft::Program program;
    const gridcraft::ModelsFolder folder = gridcraft::startProgram(program);
    // From here on an end the user does not choose keeps an unsaved model.
    gridcraft::SessionEnd sessionEnd(program, folder);
    gridcraft::openModelAtStart(program, commandLine.model);
    return app.exec();
}
