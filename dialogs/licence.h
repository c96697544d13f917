#pragma once

#include "dialogs/smallwindow.h"

class QLabel;
class QPushButton;

namespace gridcraft {

// The notice window: the program's title, version and legal notice, closed by "&OK".
class Licence : public SmallWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Licence;
    explicit Licence(Program& program);

    QLabel* const Label1;              // the notice text
    QPushButton* const ExitCopyright;  // closes the window

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gridcraft
