#pragma once

#include "dialogs/smallwindow.h"

class QPushButton;

namespace gridcraft {

class ReadOnlyText;

// The help window: the program's instructions in a scrollable text that typing cannot change.
class HelpAll : public SmallWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::HelpAll;
    explicit HelpAll(Program& program);

    ReadOnlyText* const HelpText;  // the instructions, scrolled by the caret keys
    QPushButton* const ExitHelp;   // closes the window

    // The width a line of the text has room for in the box, in pixels of the desktop.
    qreal lineRoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitLines();
};

}  // namespace gridcraft
