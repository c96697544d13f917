// The container's rules without the window: the layout from its height and where the active
// child goes.
#include "core/placement.h"
#include "core/programstate.h"
#include "shell/rules/containerrules.h"

#include <QTest>

using namespace gridcraft;
using namespace gridcraft::containerrules;

// Calls the rule functions directly with plain numbers, so it can try heights such as 8499 and
// 8501 without a window having to take them. The container's own tests check that a real resize
// applies the same rules.
class TestContainerRules : public QObject {
    Q_OBJECT

private slots:
    void layoutRule_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("layout");
        QTest::newRow("design height") << WorkAreaSize.height() << SmallLayout;
        QTest::newRow("just below the threshold") << 8499 << SmallLayout;
        // The limit itself still belongs to the small layout; the large one starts at 8501.
        QTest::newRow("exactly 8500 is small") << 8500 << SmallLayout;
        QTest::newRow("just above") << 8501 << LargeLayout;
        QTest::newRow("tall") << 12000 << LargeLayout;
    }
    void layoutRule() {
        QFETCH(int, height);
        QFETCH(int, layout);
        QCOMPARE(layoutHeightFor(height), layout);
    }

    // Places are in twips, as the rule returns them; turning them into pixels is left to the
    // caller.
    void childPlace_data() {
        QTest::addColumn<WindowId>("active");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("work area, large") << WindowId::Display << LargeLayout << true << QPoint(0, 600);
        QTest::newRow("main menu, large") << WindowId::MainMenu << LargeLayout << true << QPoint(1000, 1000);
        QTest::newRow("work area, small") << WindowId::Display << SmallLayout << true << QPoint(-15, -15);
        // Where the main menu's own activate step puts it, so that it does not move when it
        // becomes active again.
        QTest::newRow("main menu, small") << WindowId::MainMenu << SmallLayout << true << QPoint(-25, -15);
        // When the container itself is the active window there is no child to move, so the rule
        // gives no place in either layout. The empty QPoint only fills the column and is not
        // compared.
        QTest::newRow("container itself, large")
            << WindowId::MDIContainer << LargeLayout << false << QPoint();
        QTest::newRow("container itself, small")
            << WindowId::MDIContainer << SmallLayout << false << QPoint();
    }
    void childPlace() {
        QFETCH(WindowId, active);
        QFETCH(int, layout);
        QFETCH(bool, moved);
        QFETCH(QPoint, place);
        const auto at = childPlaceFor(active, layout);
        // Comes before the place is read: a failed comparison ends the test function, so the
        // optional is opened only when it holds a value.
        QCOMPARE(at.has_value(), moved);
        if (moved) QCOMPARE(*at, place);
    }
};

// Runs with a core application only, so the rules must stay usable without widgets or a display.
QTEST_GUILESS_MAIN(TestContainerRules)
#include "tst_containerrules.moc"
