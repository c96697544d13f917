// The container: its start-up size, the resize step and closing with its children (its rules
// alone are in tst_containerrules).
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace gridcraft;

namespace {

// Stands in for a window of the program; can refuse to close.
class Probe : public ProgramWindow {
public:
    // Whatever window it stands for, a probe takes the full work-area size, turned from twips into
    // pixels.
    Probe(Program& program, WindowId id) : ProgramWindow(program, id) {
        resize(pxSize(WorkAreaSize.width(), WorkAreaSize.height()));
    }
    bool refuse = false;

protected:
    // A close event arrives already accepted, so leaving it alone lets the window close; only
    // ignore() makes close() return false.
    void closeEvent(QCloseEvent* event) override {
        if (refuse) event->ignore();
    }
};

// Has to run before start(), which opens the main menu: a factory set later would come too late
// for that window. The casts to Probe further down also rely on these factories.
void useProbes(Program& program) {
    program.setFactory(WindowId::MainMenu, [](Program& p) { return new Probe(p, WindowId::MainMenu); });
    program.setFactory(WindowId::Display, [](Program& p) { return new Probe(p, WindowId::Display); });
    program.setFactory(WindowId::Shapes, [](Program& p) { return new Probe(p, WindowId::Shapes); });
}

// A child sits inside a frame widget of the container's child area, and it is that frame which the
// container moves, so the place is read from the parent. The window must exist, since find() is
// not checked for null here.
QPoint childPos(Program& program, WindowId id) { return program.find(id)->parentWidget()->pos(); }

// Sets the container's outer height (frame included) in twips.
bool setHeight(MDIContainer* c, int heightTwips) {
    // resize() sets the size without the window frame, while the layout goes by the height with
    // it, so the frame's share is taken off first. With a frame of 30 pixels, resize() gets
    // px(9000) - 30 and the outer height comes to px(9000).
    const int frame = c->frameGeometry().height() - c->height();
    c->resize(c->width(), px(heightTwips) - frame);
    // False when the height was not reached or does not survive the way to whole pixels and back,
    // so a test must pick heights that convert exactly.
    return twips(c->frameGeometry().height()) == heightTwips;
}

}  // namespace

// Each test builds a Program of its own, puts the probes in and only then starts it, so no layout,
// message or open window carries over from one test or data row to the next.
class TestContainer : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheMainMenuInAClientAreaThatHoldsAFullSizeChild() {
        Program program{programWindows()};
        useProbes(program);
        program.start();
        MDIContainer* c = program.existing<MDIContainer>();
        QVERIFY(c->isVisible());
        QCOMPARE(c->windowTitle(), QStringLiteral("Gridcraft Menu"));
        QCOMPARE(c->frameGeometry().topLeft(), pxPoint(ContainerStartPlace.x(), ContainerStartPlace.y()));
        // At least as large, not equal: a full-size child must fit, and more room does no harm.
        QVERIFY(c->mdiArea()->width() >= px(WorkAreaSize.width()));
        QVERIFY(c->mdiArea()->height() >= px(WorkAreaSize.height()));
        QVERIFY(program.isOpen(WindowId::MainMenu));
        // The first resize step ran: small layout, the main menu at -25, -15 (its own place).
        QCOMPARE(program.state().LayoutHeight, SmallLayout);
        QCOMPARE(childPos(program, WindowId::MainMenu), QPoint(px(-25), px(-15)));
    }

    // Heights and places are in twips. The limit is 8500, and 8505 and 8490 are the rows close to
    // it on either side.
    void resizeMovesTheActiveChild_data() {
        QTest::addColumn<int>("child");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("main menu, tall")
            << int(WindowId::MainMenu) << 9000 << LargeLayout << QPoint(1000, 1000);
        QTest::newRow("main menu, 8505")
            << int(WindowId::MainMenu) << 8505 << LargeLayout << QPoint(1000, 1000);
        // The layout and place that start() already gave: a resize that stays below the limit must
        // leave the main menu where it was.
        QTest::newRow("main menu, 8490")
            << int(WindowId::MainMenu) << 8490 << SmallLayout << QPoint(-25, -15);
        QTest::newRow("work area, tall") << int(WindowId::Display) << 9000 << LargeLayout << QPoint(0, 600);
        QTest::newRow("work area, short")
            << int(WindowId::Display) << 7500 << SmallLayout << QPoint(-15, -15);
    }
    void resizeMovesTheActiveChild() {
        QFETCH(int, child);
        QFETCH(int, height);
        QFETCH(int, layout);
        QFETCH(QPoint, place);
        Program program{programWindows()};
        useProbes(program);
        program.start();
        const auto id = static_cast<WindowId>(child);
        // The step moves the active child, so the main menu is closed to leave the work area as
        // the only one.
        if (id == WindowId::Display) {
            program.show(WindowId::Display);
            program.close(WindowId::MainMenu);
        }
        // Taken before the resize and compared after it: the step may move the child but not
        // change its size.
        const QSize size = program.find(id)->size();
        QVERIFY(setHeight(program.existing<MDIContainer>(), height));
        // Checked without waiting: the step has to be finished by the time the resize returns.
        QCOMPARE(program.state().LayoutHeight, layout);
        QCOMPARE(childPos(program, id), QPoint(px(place.x()), px(place.y())));
        QCOMPARE(program.find(id)->size(), size);
    }

    void withNoChildOnlyTheLayoutChanges() {
        Program program{programWindows()};
        useProbes(program);
        program.start();
        QVERIFY(program.close(WindowId::MainMenu));
        // The closed child may leave the child area only once events are handled, and the resize
        // below must find no child there.
        QTRY_VERIFY(program.existing<MDIContainer>()->mdiArea()->subWindowList().isEmpty());
        // Up and then down across the limit: start() left the small layout, so both resizes have
        // to change the value.
        QVERIFY(setHeight(program.existing<MDIContainer>(), 9000));
        QCOMPARE(program.state().LayoutHeight, LargeLayout);
        QVERIFY(setHeight(program.existing<MDIContainer>(), 7005));
        QCOMPARE(program.state().LayoutHeight, SmallLayout);
        // Having no active child is an ordinary case, not a failed step, which would have shown a
        // message.
        QVERIFY(program.platform().messages().isEmpty());
    }

    // With the grid shown, the palette goes away with the container and comes back with it. With
    // no work area, minimizing and restoring leave it as it was, shown or hidden.
    void minimizeAndRestoreThePalette_data() {
        QTest::addColumn<int>("gridMode");
        QTest::addColumn<bool>("shownAtFirst");
        QTest::addColumn<bool>("whileMinimized");
        QTest::addColumn<bool>("afterRestore");
        QTest::newRow("grid shown") << GridShown << true << false << true;
        QTest::newRow("grid hidden") << GridHidden << false << false << false;
        QTest::newRow("no work area, palette left shown") << GridNoWorkArea << true << true << true;
        QTest::newRow("no work area, palette left hidden") << GridNoWorkArea << false << false << false;
    }
    void minimizeAndRestoreThePalette() {
        QFETCH(int, gridMode);
        QFETCH(bool, shownAtFirst);
        QFETCH(bool, whileMinimized);
        QFETCH(bool, afterRestore);
        Program program{programWindows()};
        useProbes(program);
        program.start();
        // Creates the palette without showing it, so that find() has a window to ask in the rows
        // where it starts hidden.
        program.window(WindowId::Shapes);
        if (shownAtFirst) program.show(WindowId::Shapes);
        // Set straight in the state; no work area is opened, and the main menu stays the active
        // child.
        program.state().GridMode = gridMode;
        MDIContainer* c = program.existing<MDIContainer>();
        c->showMinimized();
        QVERIFY(c->isMinimized());
        QCOMPARE(program.find(WindowId::Shapes)->isVisible(), whileMinimized);
        c->showNormal();
        QCOMPARE(program.find(WindowId::Shapes)->isVisible(), afterRestore);
    }

    void maximizedTallGivesTheLargeLayout() {
        Program program{programWindows()};
        useProbes(program);
        program.start();
        program.container()->showMaximized();
        // Maximizing may take effect only after some events, hence the wait. It also needs a
        // screen tall enough to pass the limit.
        QTRY_VERIFY2(twips(program.container()->frameGeometry().height()) > 8500,
                     "the test screen is taller than 8500 twips");
        QCOMPARE(program.state().LayoutHeight, LargeLayout);
        QCOMPARE(childPos(program, WindowId::MainMenu), QPoint(px(1000), px(1000)));
    }

    void aFailedStepShowsErrorAndSkipsTheRest() {
        Program program{programWindows()};
        useProbes(program);
        program.start();
        program.window(WindowId::Shapes);
        program.show(WindowId::Shapes);
        program.state().GridMode = GridShown;
        program.state().LayoutHeight = 1234;  // must stay as it is
        // An active child whose window cannot be read.
        MDIContainer* c = program.existing<MDIContainer>();
        QMdiSubWindow* broken = c->mdiArea()->addSubWindow(new QWidget);
        broken->show();
        // Leaves the child frame in the area with no window inside, which is what makes the step
        // fail.
        delete broken->widget();
        c->mdiArea()->setActiveSubWindow(broken);
        // Makes sure the step will meet the broken child. currentSubWindow() also answers when the
        // application is not the active one, where activeSubWindow() may give null.
        QCOMPARE(c->mdiArea()->currentSubWindow(), broken);
        // Set before minimizing, which brings the first message. It has nothing to do, as the
        // checks read the recorded messages.
        program.platform().setMessageHandler([](const Platform::Message&) {});
        c->showMinimized();
        QCOMPARE(program.platform().messages().size(), 1);
        QCOMPARE(program.platform().messages().first().title, QStringLiteral("Gridcraft"));
        // The spaces on both sides belong to the text and are compared too.
        QCOMPARE(program.platform().messages().first().text, QStringLiteral(" error "));
        QCOMPARE(program.state().LayoutHeight, 1234);
        // The step did not touch the palette; only the message box kept it hidden while it was up,
        // and it comes back once the message has gone and the container is restored (where the
        // step fails again, with the same message).
        QVERIFY(program.isOpen(WindowId::Shapes));
        c->showNormal();
        // More than one, with no exact count: restoring may run the failing step more than once.
        QVERIFY(program.platform().messages().size() > 1);
        QCOMPARE(program.platform().messages().last().text, QStringLiteral(" error "));
        QTRY_VERIFY(program.find(WindowId::Shapes)->isVisible());
        // The broken child goes before the container: left to the container's end, the child
        // area reads the child's freed memory as it goes (valgrind shows it).
        delete broken;
    }

    void closingAsksTheChildrenAndAChildMayRefuse() {
        Program program{programWindows()};
        useProbes(program);
        program.start();
        program.show(WindowId::Display);
        program.close(WindowId::MainMenu);
        program.show(WindowId::Shapes);
        auto* display = static_cast<Probe*>(program.find(WindowId::Display));
        display->refuse = true;
        // One refusal stops the whole close: the container stays visible and the palette stays
        // open too, although it did not refuse.
        QVERIFY(!program.container()->close());
        QVERIFY(program.container()->isVisible());
        QVERIFY(program.isOpen(WindowId::Display));
        QVERIFY(program.isOpen(WindowId::Shapes));
        // The same windows are asked again, so an earlier refusal must not keep the container from
        // closing later.
        display->refuse = false;
        QVERIFY(program.container()->close());
        QVERIFY(!program.isOpen(WindowId::Display));
        QVERIFY(!program.isOpen(WindowId::Shapes));
    }
};

QTEST_MAIN(TestContainer)
#include "tst_container.moc"
