/*
 * Answers a command line without running the program: the text for standard output or standard
 * error and the exit code go back to the caller, and nothing is printed here. No arguments gives
 * nullopt, a lone help or version option gives exit code 0, and the rest gives the usage line with
 * UsageExitCode.
 */
#include "shell/commandline.h"

#include "buildinfo.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace gridcraft {

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments) {
    // An empty list counts as no arguments too, so the program runs.
    if (arguments.size() <= 1) return std::nullopt;
    const QString name = arguments.isEmpty() ? QStringLiteral("gridcraft") : QFileInfo(arguments.first()).fileName();
    const QString usage = QStringLiteral("Usage: %1 [--help | --version]\n").arg(name);

    QCommandLineParser parser;
    // Reads -help as --help; by default Qt would split it into -h, -e, -l and -p and refuse it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // One argument, and it is one of the two options.
    if (arguments.size() != 2 || !parser.parse(arguments) || !parser.positionalArguments().isEmpty() ||
        (!parser.isSet(help) && !parser.isSet(version)))
        return CommandLineAnswer{UsageExitCode, {}, usage};

    // At most one option is set here: there is a single argument, and -hv is one unknown name, not
    // two flags.
    if (parser.isSet(version))
        return CommandLineAnswer{0, QStringLiteral("%1 %2\n").arg(name, QStringLiteral(GRIDCRAFT_VERSION)), {}};
    return CommandLineAnswer{
        0,
        usage + QStringLiteral("\n"
                               "Gridcraft builds pictures from parts: pick a part in the Shapes palette and\n"
                               "drop it into the boxes of the work area. Models are kept in the Gridcraft\n"
                               "folder of your documents folder. The program takes no files or options.\n"
                               "\n"
                               "Options:\n"
                               "  -h, --help     Show this help and exit.\n"
                               "  -v, --version  Show the version and exit.\n"),
        {}};
}

}  // namespace gridcraft
