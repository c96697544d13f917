#pragma once

#include <QString>

namespace gridcraft {

// The program's name, as the title of its own message boxes gives it.
inline const QString ProgramName = QStringLiteral("Gridcraft");

// The exit status of a command line that is refused (an unknown option, a missing argument), as
// every command-line tool of the desktop gives it.
constexpr int UsageExitCode = 2;

// Readies the process before anything else runs, whatever started it.
//
// A file-size limit (`ulimit -f`) makes the kernel send SIGXFSZ to a process whose write passes
// it, and that signal ends the process by default: the model on screen would be lost with it.
// Ignored, the write fails instead, the save is refused like any other failed save, and the old
// file and the model on screen stay as they were.
void prepareProcess();

// Who the program is, for the desktop and for the command line: its name, version,
// organisation and desktop entry. Needs no application object.
void setProgramIdentity();

}  // namespace gridcraft
