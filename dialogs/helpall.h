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

    ReadOnlyText* const HelpText;
    QPushButton* const ExitHelp;
};

}  // namespace gridcraft
