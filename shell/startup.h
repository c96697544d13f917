#pragma once

#include "core/process.h"
#include "platform/modelsfolder.h"

namespace gridcraft {

class Program;

// Gets the user's models folder ready (made on first start, given the samples it lacks), makes
// it the program's folder and starts the program. A folder that cannot be made, or a user
// without a home folder, does not stop the program: it uses the folder it can. The folder used.
ModelsFolder startProgram(Program& program, const QString& samples = samplesFolder());

// A model named on the command line, once the program has started: the work area opens as
// "&Create" opens it, and the model opens as Open File opens a file chosen in the dialog
// (message 13 when it cannot be read, the work area then empty). Nothing for an empty name.
void openModelAtStart(Program& program, const QString& model);

}  // namespace gridcraft
