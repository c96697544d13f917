#pragma once

#include "dialogs/messagereason.h"
#include "dialogs/smallwindow.h"

class QPushButton;

namespace gridcraft {

class ReadOnlyText;

// The message box: shows the message chosen by MessageNumber until its "E&xit" button is pressed.
class AMsgbox : public SmallWindow, public MessageReason {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::AMsgbox;
    explicit AMsgbox(Program& program);

    // Adds the reason on a line of its own below the message; the caller that knows why
    // (what the system said about a file) passes it along with MessageNumber.
    void setReason(const QString& reason) override;

    ReadOnlyText* const TextMsg;  // the message, and the reason under it
    QPushButton* const AMsgExit;  // closes the box
};

}  // namespace gridcraft
