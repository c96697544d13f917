#include "shell/startup.h"

#include "core/filename.h"
#include "core/translations.h"
#include "framework/program.h"
#include "platform/fontsystem.h"
#include "platform/language.h"
#include "platform/x11/windowsystem.h"
#include "shell/childframestyle.h"
#include "shell/mainmenu.h"
#include "shell/rules/commandline.h"
#include "shell/sessionend.h"
#include "shell/windows.h"
#include "workarea/display.h"

#include <QApplication>

#include <cstdio>
#include <optional>

#include <malloc.h>

namespace gridcraft {

int runProgram(int& argc, char** argv, const std::function<void(Program&)>& started) {
    prepareProcess();
    setProgramIdentity();
    // A file's name is its bytes, UTF-8 or not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(decodeName(argv[i]));
    const CommandLine commandLine = readCommandLine(arguments);
    if (commandLine.answer) {
        // Answered without a window: an application without a display, only to speak the
        // user's language, and the command line read again in it.
        QCoreApplication core(argc, argv);
        installTranslations(userLanguage());
        const CommandLineAnswer answer = *readCommandLine(arguments).answer;
        std::fputs(answer.out.toLocal8Bit().constData(), stdout);
        std::fputs(answer.err.toLocal8Bit().constData(), stderr);
        return answer.exitCode;
    }
    // The program does its work on one thread; the others (the font system's start, the X and
    // D-Bus connections' readers, the recovery copy's writer) allocate little, and each would
    // otherwise get a memory arena of its own, which keeps what it held once.
    mallopt(M_ARENA_MAX, 1);
    // Qt takes -platform and -display over the environment: the window system is chosen by them.
    const QtWindowArguments qt = readQtWindowArguments(arguments);
    if (!qt.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", encodeName(qt.platform));
    if (!qt.display.isEmpty()) qputenv("DISPLAY", encodeName(qt.display));
    const WindowSystemFacts facts = findWindowSystemFacts();
    WindowSystemChoice windowSystem = decideWindowSystem(facts);
    if (!windowSystem.error.isEmpty() || !windowSystem.note.isEmpty()) {
        // Said in the user's language: an application without a display for the translations,
        // gone again before the program's own is made, and the same facts decided in it.
        QCoreApplication core(argc, argv);
        installTranslations(userLanguage());
        windowSystem = decideWindowSystem(facts);
    }
    if (!windowSystem.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", windowSystem.platform);
    if (!windowSystem.error.isEmpty()) {
        std::fputs(windowSystem.error.toLocal8Bit().constData(), stderr);
        return 1;
    }
    std::fputs(windowSystem.note.toLocal8Bit().constData(), stderr);
    // The font system gets ready on a thread of its own while Qt starts on the window system and
    // the windows are built; it is over before anything draws or measures a text. (Started once
    // the window system is known: the look at whether the X server answers, on a thread of its
    // own, is not kept waiting for a processor meanwhile.)
    FontSystemStart fonts;

    // Part pictures are 32-pixel art: on high-DPI screens they grow by whole factors only.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // A platform that cannot start: one line, exit 1.
    std::optional<WindowSystemStart> starting(std::in_place);
    QApplication app(argc, argv);  // takes Qt's own arguments (-session and the others)
    starting.reset();
    // In the desktop's language before any window is made (Arabic turns the texts right to left).
    speakLanguage(userLanguage());
    useChildFrameStyle();
    // The program assembled: the registry given the program's own windows.
    Program program(programWindows());
    const ModelsFolder folder = startProgram(program);
    // From here on an end the user does not choose keeps an unsaved model.
    SessionEnd sessionEnd(program, folder);
    // Nothing has drawn a text so far; from here on a box may come up, and the main menu paints.
    fonts.wait();
    // What a run that ended without a word left unsaved is told of over the main menu first.
    sessionEnd.bringBackLeftModels();
    openModelAtStart(program, commandLine.model);
    if (started) started(program);
    return app.exec();
}

ModelsFolder startProgram(Program& program, const QString& samples) {
    const ModelsFolder folder = prepareUsersModelsFolder(samples);
    program.platform().setProgramFolder(folder.path);
    program.start();
    return folder;
}

void openModelAtStart(Program& program, const QString& model) {
    if (model.isEmpty()) return;
    program.get<MainMenu>().create();
    program.get<Display>().openNamedModel(model);
}

}  // namespace gridcraft
