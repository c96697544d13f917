#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class AllYesNo : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::AllYesNo;
    explicit AllYesNo(Program& program);
};

}  // namespace gridcraft
