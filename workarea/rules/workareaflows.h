#pragma once

#include "core/programstate.h"

#include <QColor>
#include <QString>

namespace gridcraft {

// What the work area's commands ask of the work area's window.
class WorkAreaView {
public:
    // Every layer of every box shown from ModelGrid.
    virtual void showModel() = 0;
    // Both layers of every box cleared; ModelGrid's parts set to 0, its reserved values kept.
    virtual void emptyWorkArea() = 0;
    // The container's caption.
    virtual void setCaption(const QString& caption) = 0;
    // Prints the picture of the boxes on that background, and puts the window back as it was;
    // why it was not printed, in a sentence for the user, or empty when it was.
    virtual QString printPicture(const QColor& background) = 0;
    // Exit to Menu: the main menu shown, the work area and its palette closed.
    virtual void returnToMenu() = 0;
    // The work area is closing: its palette goes with it.
    virtual void closePalette() = 0;
    // Tells a screen reader in a few words what a command did that the focus does not show (a
    // model saved, a model opened, every box emptied).
    virtual void say(const QString& words) = 0;

protected:
    ~WorkAreaView() = default;
};

// What the work area's commands ask of the user, each in a box that waits for its answer.
class WorkAreaBoxes {
public:
    // The yes/no question: AnswerYes, AnswerNo, or the question's own number when the box was
    // closed without an answer.
    virtual int ask(Question question) = 0;
    // The file dialog for model files, to open one or to save under a name. It starts from
    // ChosenFile and leaves the user's choice in ChosenDir and ChosenFile, and FileDialogMode at
    // DialogCancelled after Cancel.
    enum class FileChoice { Open, Save };
    virtual void chooseFile(FileChoice choice) = 0;
    // The message box with the message, and the reason on a line below it when there is one.
    virtual void tell(Message message, const QString& reason) = 0;
    // The desktop's message box with the program's name as its title and the text.
    virtual void warn(const QString& text) = 0;

protected:
    ~WorkAreaBoxes() = default;
};

// The container's caption while the work area is open: ProgramTitle, and " [ModelFileName]"
// when a model file is open.
QString workAreaCaption(const ProgramState& state);

// The work area's commands that ask the user and may give up the model: what is asked, in which
// order, and what changes. Each runs to its end, waiting in the boxes it puts up.
class WorkAreaFlows {
public:
    WorkAreaFlows(ProgramState& state, WorkAreaView& view, WorkAreaBoxes& boxes)
        : state_(state), view_(view), boxes_(boxes) {}

    // Clear All: with unsaved changes, whether to save them first; the boxes emptied and the
    // file name forgotten unless the user keeps the changes.
    void clearAll();
    // Exit to Menu: the same question while leaving; back to the main menu unless the user
    // keeps the changes.
    void exitToMenu();
    // Open File: with unsaved changes, whether to save them first; then the file dialog, and
    // the chosen file read. The model changes only once the whole file has been read and
    // checked; a cancelled or failed Open leaves it as it was, unsaved changes and all.
    void openFile();
    // Open File with the file already chosen, as when it is chosen in the dialog: for a model
    // named on the command line or dropped on the work area.
    void openNamedFile(const QString& path);
    // Save File: the file dialog, and the model written under the chosen name.
    void saveFile();
    // Print: whether to print, on which background; a printer that fails says why.
    void print();
    // The work area's closing check: with unsaved changes, the question about exiting; false
    // keeps the work area (Yes, or the box closed without an answer).
    bool mayClose();

private:
    // With unsaved changes, the question; only an explicit No gives the changes up.
    void askSaveChanges(Question question);
    // Open File up to the choice of a file: false when the user keeps the unsaved changes.
    bool readyToOpen();
    // Reads the file chosen (ChosenDir + ChosenFile) and shows it, else tells why not.
    bool openChosenFile();
    void finishOpen(bool opened);
    void chooseModelFile(WorkAreaBoxes::FileChoice choice);
    void finishFileCommand();

    ProgramState& state_;
    WorkAreaView& view_;
    WorkAreaBoxes& boxes_;
};

// The desktop's session is ending and lets the program ask: with unsaved changes in an open
// work area, the question about exiting. False when the user keeps the program (Yes, or the box
// closed without an answer), which refuses the session's end. True after No, and when nothing
// is unsaved: the changes may go with the session, but they stay marked as unsaved until it
// really ends (a session manager asks the same when it only saves the session, and another
// program may still refuse the end).
bool mayEndSession(const ProgramState& state, bool workAreaOpen, WorkAreaBoxes& boxes);

}  // namespace gridcraft
