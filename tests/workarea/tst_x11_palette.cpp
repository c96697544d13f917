// The work area and its palette on a real X server: the palette asks to be kept above other
// windows and is shown without taking the activation from the work area; the user cannot close
// it from the desktop; boxes and palette cells stand at their exact places on the screen; and,
// where a window manager is at hand, the palette really stays on top while the work area is used.
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"
#include "workarea/rules/gridgeometry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include "tests/support/x11.h"

#include <QTest>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace gridcraft;

namespace {

// Stands for another window of the desktop; counts the closes it is asked for.
class Probe : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// Waits until the window manager has taken the window in hand. Openbox, just started, can leave
// a window's map request unread until some other event reaches it, so the wait nudges it.
bool waitUntilManaged(testing::X11& x, WId root, QWidget* window) {
    QDeadlineTimer deadline(10000);
    while (!x.managed(window->winId())) {
        if (deadline.hasExpired()) return false;
        x.nudge(root);
        QTest::qWait(20);
    }
    return true;
}

// The container shown and active, then the work area opened in it, with its palette.
WorkArea& openWorkArea(Program& program) {
    return testing::openWorkAreaOnScreen(program,
                                         [](MDIContainer* container) { container->activateWindow(); });
}

QImage screenShot(QRect area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// The picture as it must look on black, drawn at the origin of `shot`; the first wrong pixel.
QString comparePicture(const QImage& shot, QPoint origin, const QImage& picture) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = picture.pixel(x, y);
            if (!qAlpha(p)) continue;  // what lies beneath is checked elsewhere
            if ((shot.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != (p & 0xFFFFFF))
                return QStringLiteral("pixel %1,%2").arg(x).arg(y);
        }
    return {};
}

// A part whose picture has many opaque pixels, to see it on the screen.
int boldPart(const Shapes& shapes) {
    int best = 1, most = -1;
    for (int n = 1; n <= 240; ++n) {
        int count = 0;
        const QImage& p = shapes.picture(n);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) count += qAlpha(p.pixel(x, y)) ? 1 : 0;
        if (count > most) {
            most = count;
            best = n;
        }
    }
    return best;
}

}  // namespace

class TestX11Palette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs the xcb platform");
        QVERIFY2(testing::X11().ready(), "not on an X server");
    }

    // What the program asks of the desktop for the palette: above all others, and not given
    // the input by being shown.
    void paletteAsksToStayOnTop() {
        Program program{programWindows()};
        openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        testing::X11 x;
        const QList<std::uint32_t> state = x.property(shapes.winId(), "_NET_WM_STATE");
        QVERIFY(state.contains(x.atom("_NET_WM_STATE_ABOVE")));
        QCOMPARE(x.property(shapes.winId(), "_NET_WM_USER_TIME"), QList<std::uint32_t>{0});
        // The same after being hidden with the grid and shown again.
        program.state().GridMode = GridHidden;
        program.get<WorkArea>().DrawGrid();
        QTRY_VERIFY(!shapes.isVisible());
        program.state().GridMode = GridShown;
        program.get<WorkArea>().DrawGrid();
        QVERIFY(QTest::qWaitForWindowExposed(&shapes));
        QVERIFY(x.property(shapes.winId(), "_NET_WM_STATE").contains(x.atom("_NET_WM_STATE_ABOVE")));
    }

    void openingLeavesTheInputWithTheWorkArea() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        QCOMPARE(QApplication::activeWindow(), program.container());
        QTRY_COMPARE(QApplication::focusWidget(), display.HideShowGrids);
        // Hidden and shown again by the grid button's two steps: still the work area's.
        for (int mode : {GridHidden, GridShown}) {
            program.state().GridMode = mode;
            display.DrawGrid();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&shapes));
        QCOMPARE(QApplication::activeWindow(), program.container());
        QVERIFY(!shapes.isActiveWindow());
        // Clicking boxes leaves it there.
        program.get<Shapes>().PicSource_Click(3);
        QTest::mouseClick(display.clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(40).center());
        QCOMPARE(program.state().ModelGrid[40][BackLayer], std::int16_t(3));
        QCOMPARE(QApplication::activeWindow(), program.container());
    }

    // F6 gives the palette the input on a real X server (it never takes it by being shown),
    // with the keyboard on its page, and F6 there gives it back to the work area's boxes.
    void paletteKeyTakesTheInputThereAndBack() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        QTRY_COMPARE(QApplication::focusWidget(), display.HideShowGrids);
        display.Exit1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(display.Exit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), display.clientArea());

        QTest::keyClick(display.clientArea(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), &shapes);
        QTRY_COMPARE(QApplication::focusWidget(), shapes.IconFrame(0));
        QVERIFY(shapes.highlightShown());
        QTest::keyClick(shapes.IconFrame(0), Qt::Key_Right);
        QTest::keyClick(shapes.IconFrame(0), Qt::Key_Return);
        QCOMPARE(program.state().CurrentPart, 11);

        QTest::keyClick(shapes.IconFrame(0), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), program.container());
        QTRY_COMPARE(QApplication::focusWidget(), display.clientArea());
        QTest::keyClick(display.clientArea(), Qt::Key_Return);
        QCOMPARE(program.state().ModelGrid[0][BackLayer], std::int16_t(11));
    }

    void closingFromTheDesktopIsRefused() {
        Program program{programWindows()};
        openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        Probe probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        testing::X11 x;
        x.requestClose(shapes.winId());
        x.requestClose(probe.winId());
        // The requests come in order: once the second has been handled, so has the first.
        QTRY_COMPARE(probe.closes, 1);
        QVERIFY(program.isOpen(WindowId::Shapes));
        QVERIFY(shapes.isVisible());
    }

    // Boxes and palette cells where they belong on the screen, pixel for pixel.
    void onTheScreen() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        MDIContainer* container = program.existing<MDIContainer>();

        // The work area's border is just outside the container's client area.
        const QPoint client = container->mdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(display.clientArea()->mapToGlobal(QPoint(0, 0)), client);

        const int part = boldPart(shapes);
        shapes.PicSource_Click(part);
        for (int box : {0, 20, 228}) {
            QTest::mouseClick(display.clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(box).center());
            QCOMPARE(program.state().ModelGrid[static_cast<std::size_t>(box)][BackLayer], std::int16_t(part));
        }
        QTRY_VERIFY(display.clientArea()->mapToGlobal(QPoint(0, 0)) == client);
        const QImage shot = screenShot(QRect(client, QSize(460, 440)));
        for (int box : {0, 20, 228}) {
            const QPoint origin = grid::boxPixelRect(box).topLeft();
            QCOMPARE(origin, QPoint(11 + 32 * grid::columnOf(box), 5 + 32 * grid::rowOf(box)));
            QTRY_COMPARE(
                comparePicture(screenShot(QRect(client, QSize(460, 440))), origin, shapes.picture(part)),
                QString());
        }
        // Where the grid shows: the top line across and a line down, in dark green.
        QCOMPARE(shot.pixel(300, 5) & 0xFFFFFF, 0x008000u);
        QCOMPARE(shot.pixel(11 + 32 * 9, 200) & 0xFFFFFF, 0x008000u);
        QCOMPARE(shot.pixel(300, 6) & 0xFFFFFF, 0u);

        // The palette's cells: its client area, the frame one pixel down, the picture one pixel
        // inside its cell.
        const QPoint palette = shapes.mapToGlobal(QPoint(0, 0));
        const QImage page = screenShot(QRect(palette, QSize(140, 362)));
        for (int n : {1, 10, 31, 40}) {
            const QPoint origin = QPoint(0, 1) + Shapes::picSourceRect(n).topLeft() + QPoint(1, 1);
            QCOMPARE(comparePicture(page, origin, shapes.picture(n)), QString());
        }
        QCOMPARE(page.pixel(2, 17) & 0xFFFFFF, 0xFFFFFFu);  // the first line across
    }

    // With a window manager, the palette stays above the work area however much the work area
    // is used, and comes back where the user left it.
    void keptOnTopByAWindowManager() {
        const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (wm.isEmpty()) QSKIP("no window manager here to keep windows on top (openbox)");
        testing::X11 x;
        WId root = 0;
        {
            Probe probe;
            probe.show();
            QVERIFY(QTest::qWaitForWindowExposed(&probe));
            root = x.rootOf(probe.winId());
        }
        QVERIFY(root);
        QProcess manager;
        manager.start(wm, {QStringLiteral("--sm-disable")});
        QVERIFY(manager.waitForStarted());
        const auto stop = qScopeGuard([&manager] {
            manager.terminate();
            manager.waitForFinished();
        });
        // The manager is there once it names its check window on the root.
        QTRY_VERIFY_WITH_TIMEOUT(!x.property(root, "_NET_SUPPORTING_WM_CHECK").isEmpty(), 10000);

        {
            // What the test needs of the manager, and no more: the container in its hands and
            // given the input, then the palette in its hands. (Exposure and activation on their
            // own are the manager's to grant, and openbox may take its time with either.)
            Program program{programWindows()};
            program.start();
            MDIContainer* container = program.existing<MDIContainer>();
            QVERIFY2(waitUntilManaged(x, root, container), "the manager did not take the container");
            container->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), container);
            program.show(WindowId::Display);
            WorkArea& display = program.get<WorkArea>();
            Shapes& shapes = program.get<Shapes>();
            QVERIFY2(waitUntilManaged(x, root, &shapes), "the manager did not take the palette");
            // Framed, at its place by its frame.
            QTRY_VERIFY(shapes.frameGeometry().height() > shapes.height());
            QTRY_COMPARE(shapes.frameGeometry(), QRect(487, 33, 144, 404));
            // The manager has mapped it without handing it the input.
            QCOMPARE(QApplication::activeWindow(), container);

            // The container raised and given the input, a box clicked: the palette stays on top.
            const QPoint overlap = shapes.frameGeometry().center();
            QVERIFY(container->frameGeometry().contains(overlap));
            container->raise();
            container->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(container));
            shapes.PicSource_Click(5);
            QTest::mouseClick(display.clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(100).center());
            QTRY_COMPARE(QGuiApplication::topLevelAt(overlap), shapes.windowHandle());
            QCOMPARE(QApplication::activeWindow(), container);

            // Moved by the user, hidden and shown by the grid button: same place, still on top,
            // still not active.
            shapes.move(300, 200);
            QTRY_COMPARE(shapes.frameGeometry().topLeft(), QPoint(300, 200));
            const QRect client = shapes.geometry();
            program.state().GridMode = GridHidden;
            display.DrawGrid();
            // At a user's pace: the manager has let the hidden palette go before it comes back.
            QTRY_VERIFY_WITH_TIMEOUT(x.property(shapes.winId(), "WM_STATE").isEmpty(), 20000);
            program.state().GridMode = GridShown;
            display.DrawGrid();
            QVERIFY(QTest::qWaitForWindowExposed(&shapes));
            QTRY_COMPARE(shapes.geometry(), client);
            container->raise();
            QTRY_COMPARE(QGuiApplication::topLevelAt(client.center()), shapes.windowHandle());
            QCOMPARE(QApplication::activeWindow(), container);
        }
    }

    // Under a window manager whose frame is not the design's (a theme of the suite's own, with a
    // thinner border and title bar), the palette's client area is what that frame leaves of its
    // outer size, and stays so when the grid button hides it and shows it again: the frame seen
    // before still holds while the window manager has not yet said it again.
    void aThinnerFrameHoldsWhenThePaletteComesBack() {
        testing::WindowManager manager(
            "border.width: 0\npadding.width: 1\npadding.height: 1\nwindow.handle.width: 0\n");
        QVERIFY2(manager.ready(), qPrintable(manager.error()));
        testing::X11 x;
        Program program{programWindows()};
        program.start();
        program.show(WindowId::Display);
        program.close(WindowId::MainMenu);
        WorkArea& display = program.get<WorkArea>();
        Shapes& shapes = program.get<Shapes>();
        QVERIFY(QTest::qWaitForWindowExposed(&shapes));
        // The frame the manager says it draws, once it has said it.
        QList<std::uint32_t> extents;
        QTRY_VERIFY_WITH_TIMEOUT((extents = x.property(shapes.winId(), "_NET_FRAME_EXTENTS")).size() == 4 &&
                                     extents != QList<std::uint32_t>(4, 0),
                                 20000);
        const QMargins frame{int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
        const QSize design(144, 404);  // the palette's outer size, 2160 x 6060 twips
        const QSize client = design - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        QVERIFY2(client != QSize(142, 383), "the suite's theme gives the usual frame: it shows nothing");
        QTRY_COMPARE_WITH_TIMEOUT(shapes.size(), client, 20000);

        for (int round = 0; round < 3; ++round) {
            program.state().GridMode = GridHidden;
            display.DrawGrid();
            QTRY_VERIFY_WITH_TIMEOUT(x.property(shapes.winId(), "WM_STATE").isEmpty(), 20000);
            program.state().GridMode = GridShown;
            display.DrawGrid();
            QVERIFY(QTest::qWaitForWindowExposed(&shapes));
            QCOMPARE(shapes.size(), client);
            // Framed again with the same frame (the manager may say none while it takes the
            // window back): the outer size is the design's.
            QTRY_COMPARE_WITH_TIMEOUT(x.property(shapes.winId(), "_NET_FRAME_EXTENTS"), extents, 20000);
            QCOMPARE(shapes.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()),
                     design);
        }
    }
};

QTEST_MAIN(TestX11Palette)
#include "tst_x11_palette.moc"
