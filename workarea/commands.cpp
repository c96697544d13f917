#include "workarea/commands.h"

#include "core/placement.h"
#include "core/twips.h"
#include "palette/shapes.h"
#include "framework/program.h"
#include "framework/programwindow.h"
#include "workarea/composition.h"
#include "workarea/display.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace gridcraft::commands {

namespace {

// The work area while its picture is taken (twips): the grid without the button row.
constexpr QSize PrintSize(9530, 6360);
constexpr int TwipsPerInch = 1440;

}  // namespace

int askYesNo(Program& program, Question question) {
    program.state().YesNoCode = question;
    program.showModal(WindowId::AllYesNo);
    program.close(WindowId::AllYesNo);  // it has normally closed itself already
    return program.state().YesNoCode;
}

void hidePaletteForBox(Program& program) {
    if (program.state().GridMode == GridShown) program.hide(WindowId::Shapes);
}

void showPaletteAfterBox(Program& program) { program.showPalette(); }

void AskSaveChanges(Program& program) {
    ProgramState& s = program.state();
    if (s.ModelChanged != 1) return;
    hidePaletteForBox(program);
    const Question question =
        s.FileDialogMode == DialogLeavingWorkArea ? QuestionSaveBeforeExit : QuestionSaveBeforeErase;
    const int answer = askYesNo(program, question);
    showPaletteAfterBox(program);
    // Only an explicit No gives the changes up; a box closed without an answer keeps them.
    if (answer == AnswerNo) s.ModelChanged = 0;
}

void ClearAll(Program& program) {
    AskSaveChanges(program);
    if (program.state().ModelChanged != 0) return;
    Display& display = program.get<Display>();
    display.emptyWorkArea();
    program.state().ModelFileName.clear();
    display.updateContainerCaption();
}

void HideShowGrids(Program& program) {
    ProgramState& s = program.state();
    s.GridMode = s.GridMode == GridHidden ? GridShown : GridHidden;
    program.get<Display>().DrawGrid();  // the button's caption follows the mode there
}

void Exit1(Program& program) {
    ProgramState& s = program.state();
    s.FileDialogMode = DialogLeavingWorkArea;
    AskSaveChanges(program);
    s.FileDialogMode = 0;
    if (s.ModelChanged != 0) return;
    s.GridMode = GridNoWorkArea;
    s.ModelFileName.clear();
    program.show(WindowId::MainMenu);
    program.close(WindowId::Display);
    program.close(WindowId::Shapes);
}

void Undo(Program& program) { program.get<Display>().table().undo(); }

void Redo(Program& program) { program.get<Display>().table().redo(); }

void CopyPicture(Program& program) {
    const QImage picture = composeModel(program.state().ModelGrid, program.get<Shapes>().catalogue());
    QGuiApplication::clipboard()->setImage(picture);
}

bool QueryClose(Program& program) {
    ProgramState& s = program.state();
    if (s.ModelChanged == 1) {
        hidePaletteForBox(program);
        if (askYesNo(program, QuestionSaveBeforeExit) != AnswerNo) {  // Yes, or closed without an answer
            showPaletteAfterBox(program);
            return false;
        }
    }
    if (Display* display = program.existing<Display>()) display->emptyWorkArea();
    s.ModelFileName.clear();
    program.close(WindowId::Shapes);
    return true;
}

bool QuerySessionEnd(Program& program) {
    ProgramState& s = program.state();
    if (s.ModelChanged != 1 || !program.isOpen(WindowId::Display)) return true;
    hidePaletteForBox(program);
    const int answer = askYesNo(program, QuestionSaveBeforeExit);
    showPaletteAfterBox(program);
    return answer == AnswerNo;
}

void PrintAll(Program& program) {
    // The palette keeps out of the way of the questions; drawing the grid at the end brings it back.
    hidePaletteForBox(program);
    if (askYesNo(program, QuestionPrint) != AnswerYes) {
        showPaletteAfterBox(program);
        return;
    }
    const bool white = askYesNo(program, QuestionWhiteBackground) == AnswerYes;
    Display& display = program.get<Display>();
    if (white) display.setBackgroundColour(Qt::white);

    Platform& platform = program.platform();
    platform.setHourglass(true);
    display.setWindowSize(PrintSize.width(), PrintSize.height());

    // The picture of the work area's client area, at its size on the screen.
    const QPixmap shot = display.clientArea()->grab();
    const QSizeF logical = shot.deviceIndependentSize();
    const QSizeF inches(twips(1) * logical.width() / TwipsPerInch, twips(1) * logical.height() / TwipsPerInch);
    const QImage picture = shot.toImage();
    const QString failure = platform.printer().printImage(picture, inches);

    // Whatever the printer said, the work area goes back as it was.
    program.place(WindowId::Display);
    display.setWindowSize(AfterPrintSize.width(), AfterPrintSize.height());
    platform.setHourglass(false);
    display.setBackgroundColour(Qt::black);
    display.DrawGrid();
    if (!failure.isEmpty()) platform.messageBox(&display, QStringLiteral("Gridcraft"), failure);
}

}  // namespace gridcraft::commands
