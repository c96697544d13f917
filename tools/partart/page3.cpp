#include "tools/partart/canvas.h"
#include "tools/partart/pages.h"

namespace gridcraft::art {

Page drawPage3() {
    Page page;
    return page;
}

}  // namespace gridcraft::art
