/*
 * Serves the program's desktop requests through Qt and keeps a record as it goes: beeps are
 * counted, and messages are stored before they are shown. The hourglass flag mirrors one entry on
 * Qt's stack of override cursors.
 */
#include "platform/platform.h"

#include "platform/rules/modelsfolder.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

namespace gridcraft {

Platform::Platform() = default;

Platform::~Platform() {
    // An override cursor belongs to the application, so one still set would outlast this object.
    if (hourglass_) QGuiApplication::restoreOverrideCursor();
}

void Platform::beep() {
    ++beeps_;
    QApplication::beep();
}

void Platform::messageBox(QWidget* owner, const QString& title, const QString& text) {
    const Message message{title, text};
    messages_.append(message);
    if (modalHook_) modalHook_(true);
    if (handler_) {
        handler_(message);
    } else {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        // Closed by its button or by the window manager, it hands the keyboard back.
        if (owner && owner->window()->isVisible()) owner->window()->activateWindow();
    }
    if (modalHook_) modalHook_(false);
}

void Platform::setHourglass(bool on) {
    // Qt stacks override cursors: two pushes would need two restores, so a repeated request must
    // not reach it.
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

QString Platform::programFolder() const { return folder_.isEmpty() ? modelsFolderLocation() : folder_; }

bool Platform::enterProgramFolder() const { return QDir::setCurrent(programFolder()); }

}  // namespace gridcraft
