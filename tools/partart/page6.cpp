#include "tools/partart/canvas.h"
#include "tools/partart/pages.h"

namespace gridcraft::art {

Page drawPage6() {
    Page page;
    return page;
}

}  // namespace gridcraft::art
