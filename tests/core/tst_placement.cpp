// The placement table and the twips, with the rules alone: which layout's place every window
// takes, and from where, and how twips become pixels.
#include "core/placement.h"
#include "core/programstate.h"
#include "core/twips.h"

#include <QTest>

#include <utility>

using namespace gridcraft;

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    // The layout chooses the column: the large one only above 8500 (so not at exactly 8500, nor
    // before the container's first resize step has set a height), the small one else. A window
    // placed from the container follows it; a child window stands in the client area, whatever
    // the container's place.
    void placementFollowsTheLayoutAndTheContainer_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("layoutHeight");
        QTest::addColumn<bool>("large");
        for (WindowId id : {WindowId::MainMenu, WindowId::Display, WindowId::FileInfo, WindowId::HelpAll,
                            WindowId::Licence, WindowId::AllYesNo, WindowId::AMsgbox})
            for (const auto& [height, large] :
                 {std::pair(0, false), std::pair(SmallLayout, false), std::pair(LayoutThreshold, false),
                  std::pair(LayoutThreshold + 1, true), std::pair(LargeLayout, true)})
                QTest::addRow("%s at %d", qPrintable(windowName(id)), height) << int(id) << height << large;
    }
    void placementFollowsTheLayoutAndTheContainer() {
        QFETCH(int, window);
        QFETCH(int, layoutHeight);
        QFETCH(bool, large);
        const auto id = static_cast<WindowId>(window);
        const std::optional<Placement> p = placementOf(id);
        QVERIFY(p.has_value());
        QVERIFY2(p->large != p->small, "both layouts at one place: the layout would not show");
        const QPoint offset = large ? p->large : p->small;
        QCOMPARE(p->fromContainer, !isChildWindow(id));
        for (const QPoint container : {QPoint(0, 0), QPoint(600, 900)})
            QCOMPARE(placeFor(id, layoutHeight, container), p->fromContainer ? container + offset : offset);
    }

    // The boundary in the numbers themselves: the yes/no box at 8500 and at 8501.
    void theYesNoBoxAtTheBoundary() {
        const QPoint c(600, 900);
        QCOMPARE(placeFor(WindowId::AllYesNo, 8500, c), c + QPoint(3500, 2000));
        QCOMPARE(placeFor(WindowId::AllYesNo, 8501, c), c + QPoint(4500, 3000));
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
