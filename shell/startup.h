#pragma once

#include "core/process.h"
#include "platform/rules/modelsfolder.h"

#include <functional>

namespace gridcraft {

class Program;

// The whole run of the program from its command line: answers --help and --version, else
// chooses the window system, starts the program on the main menu (and a model named on the
// command line) and runs it until it ends; returns the exit status. `started`, when given, is
// told once the program is up and before its events run (the start-up benchmark watches for the
// main menu's first paint through it).
int runProgram(int& argc, char** argv, const std::function<void(Program&)>& started = {});

// Gets the user's models folder ready (made on first start, given the samples it lacks), makes
// it the program's folder and starts the program. A folder that cannot be made, or a user
// without a home folder, does not stop the program: it uses the folder it can. The folder used.
ModelsFolder startProgram(Program& program, const QString& samples = samplesFolder());

// A model named on the command line, once the program has started: the work area opens as
// "&Create" opens it, and the model opens as Open File opens a file chosen in the dialog
// (MessageCannotOpen when it cannot be read, the work area then empty). Nothing for an empty
// name.
void openModelAtStart(Program& program, const QString& model);

}  // namespace gridcraft
