// The placement table and the twips of the design, with the rules alone: where every window
// places itself in both layouts, and how twips become pixels.
#include "core/placement.h"
#include "core/programstate.h"
#include "core/twips.h"

#include <QTest>

using namespace gridcraft;

// Qt Test runs each slot that has a _data partner once for every row the partner adds, and QFETCH
// reads the columns by name.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void placementTable_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("layoutHeight");
        QTest::addColumn<QPoint>("expected");
        // Rows for the dialogs add their offset to this place; rows for the two child windows
        // leave it out, because those are placed inside the container's client area.
        const QPoint c(600, 900);  // the container's Left and Top
        // A layout height of 0 is not above the threshold, so it counts as small.
        QTest::newRow("main menu before the first resize") << int(WindowId::MainMenu) << 0 << QPoint(-25, -15);
        QTest::newRow("main menu small") << int(WindowId::MainMenu) << 6810 << QPoint(-25, -15);
        QTest::newRow("main menu large") << int(WindowId::MainMenu) << 8670 << QPoint(1000, 1000);
        QTest::newRow("work area small") << int(WindowId::Display) << 6810 << QPoint(-15, -15);
        QTest::newRow("work area large") << int(WindowId::Display) << 8670 << QPoint(0, 600);
        QTest::newRow("file dialog small") << int(WindowId::FileInfo) << 6810 << c + QPoint(1200, 1200);
        QTest::newRow("file dialog large") << int(WindowId::FileInfo) << 8670 << c + QPoint(1200, 2000);
        QTest::newRow("help small") << int(WindowId::HelpAll) << 6810 << c + QPoint(1300, 600);
        QTest::newRow("help large") << int(WindowId::HelpAll) << 8670 << c + QPoint(2400, 1600);
        QTest::newRow("notice small") << int(WindowId::Licence) << 6810 << c + QPoint(2100, 1450);
        QTest::newRow("notice large") << int(WindowId::Licence) << 8670 << c + QPoint(3200, 2500);
        QTest::newRow("yes/no small") << int(WindowId::AllYesNo) << 6810 << c + QPoint(3500, 2000);
        // This row and the next pin the boundary: 8500 is still small and gives (4100, 2900),
        // while 8501 is large and gives (5100, 3900).
        QTest::newRow("yes/no at exactly 8500") << int(WindowId::AllYesNo) << 8500 << c + QPoint(3500, 2000);
        QTest::newRow("yes/no just above 8500") << int(WindowId::AllYesNo) << 8501 << c + QPoint(4500, 3000);
        QTest::newRow("message small") << int(WindowId::AMsgbox) << 6810 << c + QPoint(3600, 2000);
        QTest::newRow("message large") << int(WindowId::AMsgbox) << 8670 << c + QPoint(4650, 3000);
    }

    void placementTable() {
        QFETCH(int, window);
        QFETCH(int, layoutHeight);
        QFETCH(QPoint, expected);
        // The container place repeats the one in the data slot, so change both together or the
        // dialog rows fail. The window travels as an int, which needs no meta-type registration,
        // and is cast back here.
        QCOMPARE(placeFor(static_cast<WindowId>(window), layoutHeight, QPoint(600, 900)), expected);
    }

    void theContainerAndThePalettePlaceThemselves() {
        // No value differs from a place at (0, 0): it tells the caller that the table has nothing
        // for this window.
        QVERIFY(!placeFor(WindowId::MDIContainer, 8670, {}).has_value());
        QVERIFY(!placeFor(WindowId::Shapes, 8670, {}).has_value());
    }

    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        // 22 / 15 is 1.47, so it goes down to 1.
        QTest::newRow("rounds down below half") << 22 << 1;
        QTest::newRow("rounds up from half") << 23 << 2;  // 1.53
        QTest::newRow("box") << 480 << 32;
        QTest::newRow("palette cell") << 510 << 34;
        QTest::newRow("container width") << WorkAreaSize.width() << 634;
        QTest::newRow("container height") << WorkAreaSize.height() << 455;
        QTest::newRow("small layout child") << -15 << -1;
        // -25 / 15 is -1.67, and the nearest pixel is -2; cutting off the fraction would give -1.
        QTest::newRow("main menu left") << -25 << -2;
    }

    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(px(twips), pixels);
    }
};

// The rules need no window, so a main without a GUI application is enough and the test runs
// without a display. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
