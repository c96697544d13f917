#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class AMsgbox : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::AMsgbox;
    explicit AMsgbox(Program& program);
};

}  // namespace gridcraft
