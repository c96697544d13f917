#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace gridcraft {

// What the command line asks of the program. The program opens no files and has no options:
// only --help and --version are answered, and anything else gets a one-line usage.
struct CommandLineAnswer {
    int exitCode = 0;
    QString out;  // for standard output
    QString err;  // for standard error
};

// Exit code for a command line the program does not take.
constexpr int UsageExitCode = 2;

// The answer to `arguments` (the program's name first), or nullopt when the program should run.
// Needs no application object, so it answers without a display.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments);

}  // namespace gridcraft
