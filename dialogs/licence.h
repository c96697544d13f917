#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class Licence : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Licence;
    explicit Licence(Program& program);
};

}  // namespace gridcraft
