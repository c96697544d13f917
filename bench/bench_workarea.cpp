// How long the work area takes to open with its palette, and to repaint when every box holds a
// back and a front part. Run with -median N to get the median of N runs, e.g.
//   QT_QPA_PLATFORM=offscreen bench/bench_workarea -median 21
#include "palette/shapes.h"
#include "shell/program.h"
#include "workarea/display.h"

#include <QApplication>
#include <QTest>

using namespace gridcraft;
using WorkArea = gridcraft::Display;  // the X11 headers have a Display of their own

class BenchWorkArea : public QObject {
    Q_OBJECT

private slots:
    // From the press of "Create" on: the work area built, the model emptied, the grid drawn and
    // the palette made (its 240 pictures read) and shown. Each run starts from a fresh program.
    void openWithPalette() {
        Program program;
        program.start();
        QBENCHMARK_ONCE {
            program.show(WindowId::Display);
        }
        QVERIFY(program.existing<Shapes>());
        QVERIFY(program.get<Shapes>().isVisible());
    }

    // A full repaint of the client area: background, grid lines, 247 back and 247 front pictures.
    void repaintFullModel() {
        Program program;
        program.start();
        program.show(WindowId::Display);
        WorkArea& display = program.get<WorkArea>();
        for (int b = 0; b < BoxCount; ++b)
            program.state().ModelGrid[static_cast<std::size_t>(b)] = {
                static_cast<std::int16_t>(b % 240 + 1), static_cast<std::int16_t>((b * 7 + 3) % 240 + 1), 0};
        display.showModel();
        QWidget* client = display.clientArea();
        QVERIFY(QTest::qWaitForWindowExposed(client));
        for (int b = 0; b < BoxCount; ++b) {
            QVERIFY(!display.layerPicture(b, BackLayer).isNull());
            QVERIFY(!display.layerPicture(b, FrontLayer).isNull());
        }
        QBENCHMARK {
            client->repaint();
        }
    }
};

QTEST_MAIN(BenchWorkArea)
#include "bench_workarea.moc"
