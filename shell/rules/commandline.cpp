#include "shell/rules/commandline.h"

#include "buildinfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace gridcraft {

namespace {

struct QtArgument {
    const char* name;
    bool takesValue;
};

// What Qt documents for QGuiApplication and QApplication, with the X11 ones: each is also taken
// with two dashes, as Qt takes them, and those of QApplication with "=value" too.
constexpr std::array QtArguments{
    QtArgument{"platform", true},
    QtArgument{"platformpluginpath", true},
    QtArgument{"platformtheme", true},
    QtArgument{"plugin", true},
    QtArgument{"qwindowgeometry", true},
    QtArgument{"qwindowicon", true},
    QtArgument{"qwindowtitle", true},
    QtArgument{"reverse", false},
    QtArgument{"session", true},
    QtArgument{"display", true},
    QtArgument{"geometry", true},
    QtArgument{"title", true},
    QtArgument{"icon", true},
    QtArgument{"name", true},
    QtArgument{"visual", true},
    QtArgument{"nograb", false},
    QtArgument{"dograb", false},
    QtArgument{"style", true},
    QtArgument{"stylesheet", true},
    QtArgument{"widgetcount", false},
};
// Taken only as "-name=value".
constexpr std::array QtEqualsArguments{"style", "stylesheet", "qmljsdebugger"};

QString withoutDashes(const QString& argument) {
    if (argument.startsWith(QStringLiteral("--"))) return argument.mid(2);
    if (argument.startsWith(u'-')) return argument.mid(1);
    return {};
}

// How many of `arguments`, from `index` on, are one of Qt's own arguments with its value (0 when
// the argument there is not one of them).
int qtArgumentLength(const QStringList& arguments, int index) {
    const QString name = withoutDashes(arguments.value(index));
    if (name.isEmpty()) return 0;
    for (const char* equals : QtEqualsArguments) {
        const QString prefix = QString::fromLatin1(equals) + u'=';
        if (name.startsWith(prefix) && name.size() > prefix.size()) return 1;
    }
    for (const QtArgument& qt : QtArguments) {
        if (name != QLatin1String(qt.name)) continue;
        if (!qt.takesValue) return 1;
        // Without its value Qt would not take it either.
        return index + 1 < arguments.size() ? 2 : 0;
    }
    return 0;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    const QString name =
        arguments.isEmpty() ? QStringLiteral("gridcraft") : QFileInfo(arguments.first()).fileName();
    //: %1 is the program's name; the options keep their names.
    const QString usage =
        QCoreApplication::translate("CommandLine", "Usage: %1 [MODEL | --help | --version]\n").arg(name);
    const CommandLine refused{CommandLineAnswer{UsageExitCode, {}, usage}, {}};

    // Ours: what is left once Qt's own arguments are set aside.
    QStringList ours;
    for (int i = 1; i < arguments.size();) {
        const int qt = qtArgumentLength(arguments, i);
        if (qt > 0) {
            i += qt;
            continue;
        }
        ours.append(arguments[i]);
        ++i;
    }
    if (ours.isEmpty()) return {};
    if (ours.size() > 1) return refused;
    const QString& only = ours.first();
    if (only == QStringLiteral("-v") || only == QStringLiteral("--version"))
        return {
            CommandLineAnswer{0, QStringLiteral("%1 %2\n").arg(name, QStringLiteral(GRIDCRAFT_VERSION)), {}},
            {}};
    if (only == QStringLiteral("-h") || only == QStringLiteral("--help"))
        return {CommandLineAnswer{
                    0,
                    usage + QStringLiteral("\n") +
                        QCoreApplication::translate(
                            "CommandLine",
                            "Gridcraft builds pictures from parts: pick a part in the Shapes palette and\n"
                            "drop it into the boxes of the work area. Models are kept in the Gridcraft\n"
                            "folder of your documents folder.\n"
                            "\n"
                            "MODEL, a model file, is opened in the work area at once, as Open File opens\n"
                            "it; a model file dropped on the work area opens the same way.\n"
                            "\n"
                            "Options:\n"
                            "  -h, --help     Show this help and exit.\n"
                            "  -v, --version  Show the version and exit.\n"
                            "\n"
                            "Qt's own options (-session, -platform, -display and the others) are passed\n"
                            "on to Qt.\n"),
                    {}},
                {}};
    // Anything else that looks like an option is not a file name the user meant (a file whose
    // name begins with "-" is named as ./-name).
    if (only.isEmpty() || only.startsWith(u'-')) return refused;
    return {std::nullopt, QFileInfo(only).absoluteFilePath()};
}

QtWindowArguments readQtWindowArguments(const QStringList& arguments) {
    QtWindowArguments qt;
    for (int i = 1; i < arguments.size();) {
        const int length = qtArgumentLength(arguments, i);
        const QString name = withoutDashes(arguments[i]);
        if (length == 2 && name == QStringLiteral("platform")) qt.platform = arguments[i + 1];
        if (length == 2 && name == QStringLiteral("display")) qt.display = arguments[i + 1];
        i += std::max(length, 1);
    }
    return qt;
}

}  // namespace gridcraft
