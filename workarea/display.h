#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class Display : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Display;
    explicit Display(Program& program);
};

}  // namespace gridcraft
