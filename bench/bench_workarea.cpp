// The work area's drawing, next to the least a repaint can cost: one blit of a picture of the
// model's size (608 x 416), measured in the same run. In interleaved rounds:
//   repaint: a full repaint of the client area with every box holding a back and a front part;
//   floor:   one 608 x 416 opaque image drawn onto another;
//   place:   a part placed on a box by a release, and the box repainted;
//   live:    the same while the live copy follows every placement (no delay, so a copy is asked
//            for after each one), the events that ask for it run after each click;
//   copy:    the live copy of the model written and on the disk (its thread's work), next to
//            Save writing the same model.
// Each figure is the median of its rounds (each round the mean of many). Run by hand or by
// `make bench`, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 build/bench/bench_workarea
#include "bench/benchtable.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/windows.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"
#include "workarea/rules/gridgeometry.h"
#include "workarea/rules/liverecovery.h"
#include "workarea/rules/modelfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace gridcraft;

namespace {

constexpr int Rounds = 9;
constexpr int Repeats = 200;

template <class Work>
double microsecondsEach(Work work) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Repeats; ++i) work(i);
    return bench::millisecondsSince(clock) * 1000 / Repeats;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Program program{programWindows()};
    program.start();
    program.show(WindowId::Display);
    WorkArea& display = program.get<WorkArea>();
    ProgramState& s = program.state();
    for (int b = 0; b < BoxCount; ++b)
        s.ModelGrid[static_cast<std::size_t>(b)] = {static_cast<std::int16_t>(b % 240 + 1),
                                                    static_cast<std::int16_t>((b * 7 + 3) % 240 + 1), 0};
    display.showModel();
    QWidget* client = display.clientArea();
    if (!QTest::qWaitForWindowExposed(client)) {
        std::fprintf(stderr, "the work area was not shown\n");
        return 1;
    }
    for (int b = 0; b < BoxCount; ++b)
        if (display.layerPicture(b, BackLayer).isNull() || display.layerPicture(b, FrontLayer).isNull()) {
            std::fprintf(stderr, "box %d is not full\n", b);
            return 1;
        }

    // The floor: an opaque picture of the model's size drawn onto one of the same size.
    QImage source(608, 416, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(608, 416, QImage::Format_RGB32);

    // The live copy as the program keeps it, asked for after every change.
    QTemporaryDir scratch;
    recovery::SafePlaces places;
    places.stateFolder = scratch.filePath(QStringLiteral("state"));
    LiveRecovery live(
        s, [] { return true; }, places, 0);
    if (!live.isActive()) {
        std::fprintf(stderr, "no live copy can be made in %s\n", qPrintable(places.stateFolder));
        return 1;
    }
    auto place = [&](int round, int i) {
        const int box = (i * 37) % BoxCount;
        s.CurrentPart = static_cast<std::int16_t>((round + i) % 240 + 1);
        s.SkipNextRelease = 0;
        display.table().releaseOnBox(box);
        client->repaint(grid::boxPixelRect(box));
        QCoreApplication::processEvents();
    };

    std::vector<double> repaints, blits, placings, livePlacings, copies, saves;
    for (int round = 0; round < Rounds; ++round) {
        repaints.push_back(microsecondsEach([&](int) { client->repaint(); }));
        blits.push_back(microsecondsEach([&](int) {
            QPainter painter(&target);
            painter.drawImage(0, 0, source);
        }));
        // A release on a full box puts the current part in front; the next round's part differs.
        placings.push_back(microsecondsEach([&](int i) { place(round, i); }));
        const QMetaObject::Connection following =
            QObject::connect(&program, &Program::modelTouched, &live, &LiveRecovery::look);
        livePlacings.push_back(microsecondsEach([&](int i) { place(round, i); }));
        QObject::disconnect(following);
        // The copy's own work, one model at a time, and Save's.
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i) {
            s.ModelGrid[static_cast<std::size_t>(i)][FrontLayer] =
                static_cast<std::int16_t>((round + i) % 240 + 1);
            live.flush();
        }
        copies.push_back(bench::millisecondsSince(clock) * 1000 / 10);
        clock.restart();
        for (int i = 0; i < 10; ++i)
            if (!modelfile::writeModelFile(scratch.filePath(QStringLiteral("saved.pic")), s.ModelGrid).ok()) {
                std::fprintf(stderr, "the model could not be saved\n");
                return 1;
            }
        saves.push_back(bench::millisecondsSince(clock) * 1000 / 10);
    }
    if (!QFileInfo::exists(live.path())) {
        std::fprintf(stderr, "no live copy was written\n");
        return 1;
    }
    // Every placement went into the front layer of a full box.
    if (display.table().shown(0, FrontLayer) == 0) {
        std::fprintf(stderr, "nothing was placed\n");
        return 1;
    }

    bench::Table table;
    table.add(QStringLiteral("Full repaint of the work area, 247 filled boxes (both layers)"),
              bench::median(repaints), QStringLiteral("one blit of a 608 x 416 image"), bench::median(blits));
    table.add(QStringLiteral("Placing one part, to its box repainted"), bench::median(placings));
    table.add(QStringLiteral("The same with a live copy asked for after each placement"),
              bench::median(livePlacings), QStringLiteral("without the live copy"), bench::median(placings));
    table.add(QStringLiteral("Writing the live copy to the disk (its own thread)"), bench::median(copies),
              QStringLiteral("Save writing the same model"), bench::median(saves));
    table.print();
    return 0;
}
