// The program as main() starts it, telling the start-up benchmark when its main menu is first
// painted (see firstpaint.h).
#include "bench/firstpaint.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<gridcraft::bench::FirstPaint> watch;
    return gridcraft::runProgram(argc, argv, [&](gridcraft::Program&) {
        watch = std::make_unique<gridcraft::bench::FirstPaint>(
            [](QObject* o) { return qobject_cast<gridcraft::MainMenu*>(o) != nullptr; });
    });
}
