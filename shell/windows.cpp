/*
 * Pairs each window class's id with a function that creates it, so the program can make a window
 * knowing only the id.
 */
#include "shell/windows.h"

#include "dialogs/allyesno.h"
#include "dialogs/amsgbox.h"
#include "dialogs/helpall.h"
#include "dialogs/licence.h"
#include "filedialog/fileinfo.h"
#include "palette/shapes.h"
#include "shell/mainmenu.h"
#include "shell/mdicontainer.h"
#include "workarea/display.h"

namespace gridcraft {

namespace {

template <class W>
Program::WindowFactory factory() {
    // W must offer a static Id and a constructor taking Program&; the lambda captures nothing.
    return {W::Id, [](Program& p) -> ProgramWindow* { return new W(p); }};
}

}  // namespace

std::vector<Program::WindowFactory> programWindows() {
    return {factory<MDIContainer>(), factory<MainMenu>(), factory<Display>(), factory<Shapes>(), factory<FileInfo>(),
            factory<AllYesNo>(),     factory<AMsgbox>(),  factory<HelpAll>(), factory<Licence>()};
}

}  // namespace gridcraft
