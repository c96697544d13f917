/*
 * Puts up the boxes a work area command needs, each waited for before the method returns.
 * Questions, message numbers and answers travel through the shared program state, so that state is
 * set before a window loads and read after it closes. Each method first sets shown_, which tells
 * the destructor to bring the palette back when the command ends.
 */
#include "workarea/modalboxes.h"

#include "core/process.h"
#include "dialogs/messagereason.h"
#include "filedialog/filedialog.h"
#include "framework/program.h"

#include <QCoreApplication>

namespace gridcraft {

ModalBoxes::~ModalBoxes() {
    if (shown_) program_.showPalette();
}

int ModalBoxes::ask(Question question) {
    shown_ = true;
    program_.state().YesNoCode = question;
    program_.showModal(WindowId::AllYesNo);
    program_.close(WindowId::AllYesNo);  // it has normally closed itself already
    // The same field carried the question in; by now it holds what the box left there.
    return program_.state().YesNoCode;
}

void ModalBoxes::chooseFile(FileChoice choice) {
    shown_ = true;
    // Its load step runs here, with the shared values the command has set.
    FileDialog& dialog = program_.windowAs<FileDialog>(WindowId::FileInfo);
    if (choice == FileChoice::Open) {
        dialog.setCaption(QStringLiteral("Open"));
    } else {
        dialog.setCaption(QStringLiteral("Save As"));
        dialog.setAcceptCaption(QCoreApplication::translate("gridcraft::FileInfo", "&Save"));
    }
    program_.showModal(WindowId::FileInfo);
    program_.close(WindowId::FileInfo);
}

void ModalBoxes::tell(Message message, const QString& reason) {
    shown_ = true;
    // Must come before windowAs, whose load step picks the message by this number.
    program_.state().MessageNumber = message;
    program_.windowAs<MessageReason>(WindowId::AMsgbox)
        .setReason(reason);  // its load step has chosen the message
    program_.showModal(WindowId::AMsgbox);
    program_.close(WindowId::AMsgbox);
}

void ModalBoxes::warn(const QString& text) {
    shown_ = true;
    program_.platform().messageBox(program_.find(WindowId::Display), ProgramName, text);
}

}  // namespace gridcraft
