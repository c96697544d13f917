#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class Shapes : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Shapes;
    explicit Shapes(Program& program);
};

}  // namespace gridcraft
