#include "tools/partart/canvas.h"
#include "tools/partart/pages.h"

namespace gridcraft::art {

IconImage drawProgramIcon() {
    Canvas c;
    return c.cell(0, 0);
}

}  // namespace gridcraft::art
