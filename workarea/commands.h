#pragma once

#include "core/programstate.h"

#include <QString>

namespace gridcraft {

class Program;

// The commands of the work area's buttons. Each runs to its end on the one thread; those that
// ask a question or show a dialog wait for it there.
namespace commands {

// Open File and Save File: the file dialog, reading and writing model files (filecommands.cpp).
void FileOpen(Program& program);
void FileSave(Program& program);
// Open File with the file already chosen, as when it is chosen in the dialog: for a model named
// on the command line or dropped on the work area. Question 7 comes first when there are
// unsaved changes.
void OpenNamedFile(Program& program, const QString& path);

// Print, Clear All, Show/Hide Grid - Shapes, Exit to Menu and the question about unsaved
// changes (commands.cpp).
void PrintAll(Program& program);
void ClearAll(Program& program);
void HideShowGrids(Program& program);
void Exit1(Program& program);
void AskSaveChanges(Program& program);

// The work area's keys: undo and redo of the last step in the boxes, and the model's picture
// (as the thumbnailer exports it) put on the clipboard.
void Undo(Program& program);
void Redo(Program& program);
void CopyPicture(Program& program);

// The work area's closing check; false refuses the closing.
bool QueryClose(Program& program);

// The desktop's session is ending and lets the program ask: with unsaved changes, the question
// about exiting. False when the user keeps the program (Yes, or the box closed without an
// answer), which refuses the session's end. True after No, and when nothing is unsaved: the
// changes may go with the session, but they stay marked as unsaved until it really ends (a
// session manager asks the same when it only saves the session, and another program may still
// refuse the end).
bool QuerySessionEnd(Program& program);

// Asks the yes/no question of that number and waits; the answer (AnswerYes, AnswerNo, or the
// question number when the box was closed from its system menu).
int askYesNo(Program& program, Question question);

// The palette while a question or the file dialog is up: hidden when the grid is shown
// (GridShown), and shown again afterwards on top, without taking the activation.
void hidePaletteForBox(Program& program);
void showPaletteAfterBox(Program& program);

}  // namespace commands

}  // namespace gridcraft
