#pragma once

#include "core/process.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace gridcraft {

// What the command line asks of the program: to answer --help or --version, or to run, with
// one model file to open at once (what a file manager asks with a double-click on a model).
// Qt's own arguments (-session ID when a session manager starts the program again, -platform,
// -display and the others Qt documents) are let through for Qt; anything else gets a one-line
// usage.
struct CommandLineAnswer {
    int exitCode = 0;
    QString out;  // for standard output
    QString err;  // for standard error
};

struct CommandLine {
    // When set, the program says this and exits without starting.
    std::optional<CommandLineAnswer> answer;
    // The model file to open once the program has started, as an absolute path (the program
    // changes its current folder before it opens it); empty for none.
    QString model;
};

// Reads `arguments` (the program's name first, Qt's arguments still among them). Needs no
// application object, so it answers without a display. A relative model name is taken from
// the current folder at the time of the call.
CommandLine readCommandLine(const QStringList& arguments);

// The values of Qt's own -platform and -display among `arguments`, when given: Qt takes them over
// the environment, so the window system is chosen by them.
struct QtWindowArguments {
    QString platform;
    QString display;
};
QtWindowArguments readQtWindowArguments(const QStringList& arguments);

}  // namespace gridcraft
