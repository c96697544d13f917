/*
 * Builds the list of window factories that a Program is constructed from. Each entry pairs a
 * window class's Id and role with a function that makes the window, so building the list makes no
 * window.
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

// W needs a static Id and a constructor taking Program&. The lambda captures nothing, and its
// caller receives the new window as a plain pointer.
template <class W>
Program::WindowFactory factory(WindowRole role = WindowRole::Window) {
    return {W::Id, [](Program& p) -> ProgramWindow* { return new W(p); }, role};
}

}  // namespace

std::vector<Program::WindowFactory> programWindows() {
    return {factory<MDIContainer>(WindowRole::Container),
            factory<MainMenu>(),
            factory<Display>(),
            factory<Shapes>(WindowRole::Palette),
            factory<FileInfo>(WindowRole::Box),
            factory<AllYesNo>(WindowRole::Box),
            factory<AMsgbox>(WindowRole::Box),
            factory<HelpAll>(WindowRole::Box),
            factory<Licence>(WindowRole::Box)};
}

}  // namespace gridcraft
