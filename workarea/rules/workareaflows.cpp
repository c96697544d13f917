#include "workarea/rules/workareaflows.h"

#include "core/inert.h"
#include "core/logging.h"
#include "workarea/rules/modelfile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace gridcraft {

QString workAreaCaption(const ProgramState& state) {
    QString caption = state.ProgramTitle;
    // A name is shown with its control characters made harmless: no line end in a title bar.
    if (!state.ModelFileName.isEmpty())
        caption += QStringLiteral(" [") + inert(state.ModelFileName) + QLatin1Char(']');
    return caption;
}

void WorkAreaFlows::askSaveChanges(Question question) {
    if (state_.ModelChanged != 1) return;
    if (boxes_.ask(question) == AnswerNo) state_.ModelChanged = 0;
}

void WorkAreaFlows::clearAll() {
    askSaveChanges(QuestionSaveBeforeErase);
    if (state_.ModelChanged != 0) return;
    view_.emptyWorkArea();
    state_.ModelFileName.clear();
    view_.setCaption(workAreaCaption(state_));
    view_.say(QCoreApplication::translate("gridcraft::Display", "Every box is empty"));
}

void WorkAreaFlows::exitToMenu() {
    // The question box reads the mode to know that the work area is being left.
    state_.FileDialogMode = DialogLeavingWorkArea;
    askSaveChanges(QuestionSaveBeforeExit);
    state_.FileDialogMode = DialogIdle;
    if (state_.ModelChanged != 0) return;
    state_.GridMode = GridNoWorkArea;
    state_.ModelFileName.clear();
    view_.returnToMenu();
}

bool WorkAreaFlows::mayClose() {
    // Yes, or the box closed without an answer, keeps the work area.
    if (state_.ModelChanged == 1 && boxes_.ask(QuestionSaveBeforeExit) != AnswerNo) return false;
    view_.emptyWorkArea();
    state_.ModelFileName.clear();
    view_.closePalette();
    return true;
}

bool mayEndSession(const ProgramState& state, bool workAreaOpen, WorkAreaBoxes& boxes) {
    if (state.ModelChanged != 1 || !workAreaOpen) return true;
    return boxes.ask(QuestionSaveBeforeExit) == AnswerNo;
}

void WorkAreaFlows::print() {
    if (boxes_.ask(QuestionPrint) != AnswerYes) return;
    const bool white = boxes_.ask(QuestionWhiteBackground) == AnswerYes;
    const QString failure = view_.printPicture(white ? QColor(Qt::white) : QColor(Qt::black));
    if (!failure.isEmpty()) boxes_.warn(failure);
}

void WorkAreaFlows::chooseModelFile(WorkAreaBoxes::FileChoice choice) {
    state_.FileDialogMode = DialogModelFiles;
    state_.ChosenFile = state_.ModelFileName;
    boxes_.chooseFile(choice);
}

void WorkAreaFlows::finishFileCommand() {
    view_.setCaption(workAreaCaption(state_));
    state_.FileDialogMode = DialogIdle;
}

bool WorkAreaFlows::openChosenFile() {
    const QString path = state_.ChosenDir + state_.ChosenFile;
    modelfile::ReadResult read = modelfile::readModelFile(path, state_.LastBox + 1);
    if (!read.ok()) {
        qCWarning(lcFiles).noquote() << "cannot open" << inert(path) << "-" << read.detail();
        boxes_.tell(MessageCannotOpen, read.reason());
        return false;
    }
    qCDebug(lcFiles).noquote() << "opened" << inert(path);
    state_.ModelGrid = std::move(read).value();
    state_.ModelFileName = state_.ChosenFile;
    view_.showModel();
    return true;
}

bool WorkAreaFlows::readyToOpen() {
    // The release of the click that gave the command is not a release on a box.
    state_.SkipNextRelease = 1;
    // Yes: the user saves first; a box closed without an answer keeps the changes too.
    return state_.ModelChanged != 1 || boxes_.ask(QuestionSaveBeforeOpen) == AnswerNo;
}

void WorkAreaFlows::finishOpen(bool opened) {
    finishFileCommand();
    if (!opened) return;
    state_.ModelChanged = 0;
    view_.say(QCoreApplication::translate("gridcraft::Display", "Opened %1").arg(state_.ModelFileName));
}

void WorkAreaFlows::openFile() {
    if (!readyToOpen()) return;
    chooseModelFile(WorkAreaBoxes::FileChoice::Open);
    finishOpen(state_.FileDialogMode != DialogCancelled && openChosenFile());
}

void WorkAreaFlows::openNamedFile(const QString& path) {
    if (!readyToOpen()) return;
    // What the file dialog leaves when that file is chosen in it: its folder, ending with the
    // separator, and its name.
    const QFileInfo file(path);
    state_.FileDialogMode = DialogModelFiles;
    state_.ChosenDir = file.absolutePath();
    if (!state_.ChosenDir.endsWith(u'/')) state_.ChosenDir += u'/';
    state_.ChosenFile = file.fileName();
    finishOpen(openChosenFile());
}

void WorkAreaFlows::saveFile() {
    state_.SkipNextRelease = 1;
    chooseModelFile(WorkAreaBoxes::FileChoice::Save);

    bool saved = false;
    if (state_.FileDialogMode != DialogCancelled && !state_.ChosenFile.isEmpty()) {
        // A name with a directory or a wildcard in it names no file of its own, and one that
        // begins with a dot a file the list never shows: neither is saved.
        const QString path = state_.ChosenDir + state_.ChosenFile;
        const QString fault = modelfile::nameFault(state_.ChosenFile);
        const modelfile::WriteResult written =
            fault.isEmpty()
                ? modelfile::writeModelFile(path, state_.ModelGrid, state_.LastBox + 1)
                : Failure{fault,
                          QStringLiteral("not saved under \"%1\": %2").arg(inert(state_.ChosenFile), fault)};
        if (written.ok()) {
            qCDebug(lcFiles).noquote() << "saved" << inert(path);
            state_.ModelFileName = state_.ChosenFile;
            state_.ModelChanged = 0;
            saved = true;
        } else {
            qCWarning(lcFiles).noquote() << written.detail();
            boxes_.tell(MessageCannotSave, written.reason());
        }
    }

    finishFileCommand();
    if (saved)
        view_.say(QCoreApplication::translate("gridcraft::Display", "Saved as %1").arg(state_.ModelFileName));
}

}  // namespace gridcraft
