#include "tools/partart/canvas.h"
#include "tools/partart/pages.h"

namespace gridcraft::art {

Page drawPage5() {
    Page page;
    return page;
}

}  // namespace gridcraft::art
