#pragma once

#include "framework/programwindow.h"

class QPushButton;

namespace gridcraft {

// The main menu: a black panel in the container with the buttons that start the program's
// activities. Its load step enters the program's folder and sets the program's title.
class MainMenu : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::MainMenu;
    explicit MainMenu(Program& program);

    QPushButton* const DisplayOpen;  // "Create": opens the work area with its palette
    QPushButton* const MainHelp;     // opens the help window
    QPushButton* const About;        // opens the notice window
    QPushButton* const ExitProgram;  // ends the program

    // What "&Create" does: the work area opens and the main menu closes.
    void create();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void exitProgram();
};

}  // namespace gridcraft
