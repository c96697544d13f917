#pragma once

#include "shell/programwindow.h"

namespace gridcraft {

class FileInfo : public ProgramWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FileInfo;
    explicit FileInfo(Program& program);
};

}  // namespace gridcraft
