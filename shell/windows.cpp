#include "shell/windows.h"

#include "dialogs/allyesno.h"
#include "dialogs/amsgbox.h"
#include "dialogs/helpall.h"
#include "dialogs/licence.h"
#include "filedialog/fileinfo.h"
#include "palette/shapes.h"
#include "shell/mainmenu.h"
#include "shell/mdicontainer.h"
#include "shell/program.h"
#include "workarea/display.h"

namespace gridcraft {

namespace {

template <class W>
void install(Program& program) {
    program.setFactory(W::Id, [](Program& p) -> ProgramWindow* { return new W(p); });
}

}  // namespace

void installWindowFactories(Program& program) {
    install<MDIContainer>(program);
    install<MainMenu>(program);
    install<Display>(program);
    install<Shapes>(program);
    install<FileInfo>(program);
    install<AllYesNo>(program);
    install<AMsgbox>(program);
    install<HelpAll>(program);
    install<Licence>(program);
}

}  // namespace gridcraft
