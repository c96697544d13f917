#include "core/inert.h"
#include "core/logging.h"
#include "dialogs/messagereason.h"
#include "filedialog/filedialog.h"
#include "framework/program.h"
#include "workarea/commands.h"
#include "workarea/display.h"
#include "workarea/rules/modelfile.h"

#include <QFileInfo>

namespace gridcraft::commands {

namespace {

// The message of that number, with the reason below it when there is one.
void showMessage(Program& program, Message number, const QString& reason) {
    program.state().MessageNumber = number;
    program.windowAs<MessageReason>(WindowId::AMsgbox).setReason(reason);  // its load step has chosen the message
    program.showModal(WindowId::AMsgbox);
    program.close(WindowId::AMsgbox);
}

// Shows the file dialog for model files with the caption, and waits for it; then closes it.
void askForFile(Program& program, const QString& caption, const QString* acceptCaption) {
    ProgramState& s = program.state();
    s.FileDialogMode = DialogModelFiles;
    s.ChosenFile = s.ModelFileName;
    FileDialog& dialog = program.windowAs<FileDialog>(WindowId::FileInfo);  // its load step runs here, with the values above
    dialog.setCaption(caption);
    if (acceptCaption) dialog.setAcceptCaption(*acceptCaption);
    program.showModal(WindowId::FileInfo);
    program.close(WindowId::FileInfo);
}

void commonEnd(Program& program) {
    program.get<Display>().updateContainerCaption();
    program.state().FileDialogMode = 0;
    showPaletteAfterBox(program);
}

// Reads the file chosen (ChosenDir + ChosenFile) and shows it; the model changes only once the
// whole file has been read and checked, else message 13 says why. Whether it was opened.
bool openChosenFile(Program& program) {
    ProgramState& s = program.state();
    const QString path = s.ChosenDir + s.ChosenFile;
    modelfile::ReadResult read = modelfile::readModelFile(path, s.LastBox + 1);
    if (!read.ok()) {
        qCWarning(lcFiles).noquote() << "cannot open" << inert(path) << "-" << read.detail();
        showMessage(program, MessageCannotOpen, read.reason());
        return false;
    }
    qCDebug(lcFiles).noquote() << "opened" << inert(path);
    s.ModelGrid = std::move(read).value();
    s.ModelFileName = s.ChosenFile;
    program.get<Display>().showModel();
    return true;
}

// Open File up to the choice of a file: the palette out of the way and question 7 asked when
// there are unsaved changes. False when the user wants to save first (the palette is back).
bool readyToOpen(Program& program) {
    ProgramState& s = program.state();
    hidePaletteForBox(program);
    s.SkipNextRelease = 1;
    if (s.ModelChanged == 1) {
        // Yes: the user saves first; a box closed without an answer keeps the changes too.
        if (askYesNo(program, QuestionSaveBeforeOpen) != AnswerNo) {
            showPaletteAfterBox(program);
            return false;
        }
    }
    return true;
}

void finishOpen(Program& program, bool opened) {
    commonEnd(program);
    // A cancelled or failed Open leaves the model as it was, unsaved changes and all.
    if (opened) program.state().ModelChanged = 0;
}

}  // namespace

void FileOpen(Program& program) {
    if (!readyToOpen(program)) return;
    askForFile(program, QStringLiteral("Open"), nullptr);
    finishOpen(program, program.state().FileDialogMode != DialogCancelled && openChosenFile(program));
}

void OpenNamedFile(Program& program, const QString& path) {
    if (!readyToOpen(program)) return;
    // What the file dialog leaves when that file is chosen in it: its folder, ending with the
    // separator, and its name.
    ProgramState& s = program.state();
    const QFileInfo file(path);
    s.FileDialogMode = DialogModelFiles;
    s.ChosenDir = file.absolutePath();
    if (!s.ChosenDir.endsWith(u'/')) s.ChosenDir += u'/';
    s.ChosenFile = file.fileName();
    finishOpen(program, openChosenFile(program));
}

void FileSave(Program& program) {
    ProgramState& s = program.state();
    hidePaletteForBox(program);
    s.SkipNextRelease = 1;

    const QString saveCaption = QStringLiteral("&Save");
    askForFile(program, QStringLiteral("Save As"), &saveCaption);

    if (s.FileDialogMode != DialogCancelled && !s.ChosenFile.isEmpty()) {
        // A name with a directory or a wildcard in it names no file of its own, and one that
        // begins with a dot a file the list never shows: neither is saved.
        const QString path = s.ChosenDir + s.ChosenFile;
        const QString fault = modelfile::nameFault(s.ChosenFile);
        const modelfile::WriteResult written =
            fault.isEmpty()
                ? modelfile::writeModelFile(path, s.ModelGrid, s.LastBox + 1)
                : Failure{fault, QStringLiteral("not saved under \"%1\": %2").arg(inert(s.ChosenFile), fault)};
        if (written.ok()) {
            qCDebug(lcFiles).noquote() << "saved" << inert(path);
            s.ModelFileName = s.ChosenFile;
            s.ModelChanged = 0;
        } else {
            qCWarning(lcFiles).noquote() << written.detail();
            showMessage(program, MessageCannotSave, written.reason());
        }
    }

    commonEnd(program);
}

}  // namespace gridcraft::commands
