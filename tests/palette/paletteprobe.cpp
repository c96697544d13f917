// Opens the work area as Create does, on whatever window system it is started on, waits until
// the palette is shown and its size has settled, and prints what the palette got, one line:
//   platform=xcb client=142x383 extents=1,1,20,1 room=140x381
// (extents: the frame the window manager says it draws, or "none"; room: what the pages and the
// bottom row of buttons need). The palette size suite runs it under each window system.
#include "framework/program.h"
#include "palette/shapes.h"
#include "platform/x11/windowframe.h"
#include "shell/windows.h"
#include "tests/support/files.h"
#include "workarea/display.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace gridcraft;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::ScratchFolder folder;
    Program program{programWindows()};
    program.platform().setProgramFolder(folder.root);
    program.start();
    program.show(WindowId::Display);
    program.close(WindowId::MainMenu);
    Shapes& shapes = program.get<Shapes>();
    if (!QTest::qWaitForWindowExposed(&shapes, 20000)) {
        std::fputs("the palette was not shown\n", stderr);
        return 1;
    }
    // Settled: the same size and frame for a second on end (a window manager frames the window,
    // and says what frame it draws, in its own time), within 15 seconds.
    auto state = [&] {
        const auto extents = reportedFrameExtents(&shapes);
        return std::pair{shapes.size(), extents ? *extents : QMargins(-1, -1, -1, -1)};
    };
    auto last = state();
    QDeadlineTimer steady(1000), deadline(15000);
    while (!steady.hasExpired() && !deadline.hasExpired()) {
        QTest::qWait(50);
        if (const auto now = state(); now != last) {
            last = now;
            steady.setRemainingTime(1000);
        }
    }
    const auto extents = reportedFrameExtents(&shapes);
    const QString frame = extents ? QStringLiteral("%1,%2,%3,%4")
                                        .arg(extents->left())
                                        .arg(extents->right())
                                        .arg(extents->top())
                                        .arg(extents->bottom())
                                  : QStringLiteral("none");
    const int bottomRow = std::max({shapes.PrevFrame->geometry().bottom(), shapes.Help1->geometry().bottom(),
                                    shapes.NextFrame->geometry().bottom()}) +
                          1;
    const int pages = shapes.IconFrame(0)->geometry().right() + 1;
    const QString line = QStringLiteral("platform=%1 client=%2x%3 extents=%4 room=%5x%6\n")
                             .arg(QGuiApplication::platformName())
                             .arg(shapes.width())
                             .arg(shapes.height())
                             .arg(frame)
                             .arg(pages)
                             .arg(bottomRow);
    std::fputs(line.toLocal8Bit().constData(), stdout);
    return 0;
}
