#include "platform/fontsystem.h"

#include <dlfcn.h>

namespace gridcraft {

FontSystemStart::FontSystemStart() {
    // Qt's own library brings the font system in with it, so it is found among what is loaded;
    // the program does not link it itself.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return;
    thread_ = std::thread([this, init] { started_ = init() != 0; });
}

void FontSystemStart::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace gridcraft
