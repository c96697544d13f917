#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class MainMenu : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::MainMenu;
    explicit MainMenu(Program& program);
};

}  // namespace gridcraft
