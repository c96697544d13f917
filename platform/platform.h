#pragma once

#include "platform/printer.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace gridcraft {

// The services the program takes from the desktop: the beep, the standard message box, the
// hourglass pointer and the program's own folder. Tests watch beeps and message boxes here.
class Platform {
public:
    struct Message {
        QString title;
        QString text;
    };
    using MessageHandler = std::function<void(const Message&)>;

    Platform();
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    void beep();
    int beepCount() const { return beeps_; }

    // The desktop's standard message box with a single OK button, shown modally.
    // A handler set by a test takes the place of the box.
    void messageBox(QWidget* owner, const QString& title, const QString& text);
    const QList<Message>& messages() const { return messages_; }
    void setMessageHandler(MessageHandler handler) { handler_ = std::move(handler); }
    // Told when the message box comes up (true) and when it has gone (false).
    void setModalHook(std::function<void(bool)> hook) { modalHook_ = std::move(hook); }

    // The screen-wide pointer: the hourglass while the program is busy.
    void setHourglass(bool on);
    bool hourglass() const { return hourglass_; }

    // The program's own folder: the user's models folder (see modelsfolder.h) unless one is set.
    QString programFolder() const;
    void setProgramFolder(const QString& folder) { folder_ = folder; }
    // Makes the program's folder the current directory; false when that fails.
    bool enterProgramFolder() const;

    // The desktop's printer (tests send its pages to a PDF file).
    Printer& printer() { return printer_; }

private:
    int beeps_ = 0;
    QList<Message> messages_;
    MessageHandler handler_;
    std::function<void(bool)> modalHook_;
    bool hourglass_ = false;
    QString folder_;
    Printer printer_;
};

}  // namespace gridcraft
