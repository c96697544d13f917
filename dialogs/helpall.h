#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class HelpAll : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::HelpAll;
    explicit HelpAll(Program& program);
};

}  // namespace gridcraft
