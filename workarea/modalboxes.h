#pragma once

#include "workarea/rules/workareaflows.h"

namespace gridcraft {

class Program;

// The work area's boxes as the user sees them: the question box, the file dialog, the message
// box and the desktop's message box, each shown and waited for through Program::showModal, the
// one way a box goes up, which keeps the palette out of the way while any box is up. One lives
// for one command: once the command is over, a palette that stepped aside for its boxes comes
// back at once, on top, without taking the activation.
class ModalBoxes final : public WorkAreaBoxes {
public:
    explicit ModalBoxes(Program& program) : program_(program) {}
    ~ModalBoxes();
    ModalBoxes(const ModalBoxes&) = delete;
    ModalBoxes& operator=(const ModalBoxes&) = delete;

    int ask(Question question) override;
    void chooseFile(FileChoice choice) override;
    void tell(Message message, const QString& reason) override;
    void warn(const QString& text) override;

private:
    Program& program_;
    bool shown_ = false;  // a box of this command has been up
};

}  // namespace gridcraft
