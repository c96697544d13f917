// The program object: shared state, the window registry and the placement table.
#include "core/placement.h"
#include "core/twips.h"
#include "shell/mdicontainer.h"
#include "shell/program.h"
#include "tests/support/modal.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

using namespace gridcraft;

namespace {

// A window that counts its load steps and can refuse to close.
class ProbeWindow : public ProgramWindow {
public:
    // The count goes up once per construction, so it tells how often the registry really built a
    // window. The counter is held by the caller and must outlive the constructor call.
    ProbeWindow(Program& program, WindowId id, int& loads) : ProgramWindow(program, id) {
        ++loads;
        // The label belongs to this window and dies with it. Its starting text is what lets a test
        // tell a new window from one that was kept.
        content = new QLabel(QStringLiteral("fresh"), this);
    }
    // While this is true, close() on the window returns false and the window stays as it is.
    bool refuseClose = false;
    QLabel* content;

protected:
    void closeEvent(QCloseEvent* event) override {
        // A close event arrives already accepted, so doing nothing lets the close go ahead.
        if (refuseClose) event->ignore();
    }
};

}  // namespace

// The tests create a bare Program and register ProbeWindow factories, so the registry can be
// watched without the real windows. They follow a window through being built, shown, hidden,
// closed and built again, by program calls and by a close from outside, and then through modal
// waits. The last group checks the placement table in twips, the conversion to pixels, and both
// together on a real window.
class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void initialState() {
        Program program;
        const ProgramState& s = program.state();
        QCOMPARE(s.LayoutHeight, 0);
        QCOMPARE(s.GridMode, GridNoWorkArea);
        QCOMPARE(s.CurrentPart, 0);
        QCOMPARE(s.SavedPart, 0);
        QCOMPARE(s.SkipNextRelease, 0);
        QVERIFY(s.ModelGrid.empty());
        QCOMPARE(s.LastBox, 0);
        QCOMPARE(s.ModelChanged, 0);
        QVERIFY(s.ModelFileName.isEmpty());
        QVERIFY(s.ChosenDir.isEmpty());
        QVERIFY(s.ChosenFile.isEmpty());
        QCOMPARE(s.FileDialogMode, 0);
        QCOMPARE(s.YesNoCode, 0);
        QCOMPARE(s.MessageNumber, 0);
        QCOMPARE(s.CurrentPage, 0);
        QVERIFY(s.ProgramTitle.isEmpty());
        // The casts rely on the window ids running from 0 to WindowCount - 1 without a gap.
        for (int i = 0; i < WindowCount; ++i) QVERIFY(!program.isOpen(static_cast<WindowId>(i)));
    }

    void windowsAreCreatedOnceAndRebuiltAfterClose() {
        Program program;
        int loads = 0;
        // Registering a factory builds nothing yet: find still gives null on the next line, and
        // the first call of window() runs the factory.
        program.setFactory(WindowId::Licence, [&](Program& p) { return new ProbeWindow(p, WindowId::Licence, loads); });
        QCOMPARE(program.find(WindowId::Licence), nullptr);
        ProgramWindow* first = program.window(WindowId::Licence);
        QCOMPARE(program.window(WindowId::Licence), first);
        program.show(WindowId::Licence);
        // Two calls of window() and one of show() have led to a single load step.
        QCOMPARE(loads, 1);

        // Hide keeps the window and what it holds.
        static_cast<ProbeWindow*>(first)->content->setText(QStringLiteral("changed"));
        program.hide(WindowId::Licence);
        QVERIFY(!first->isVisible());
        program.show(WindowId::Licence);
        QCOMPARE(program.find(WindowId::Licence), first);
        QCOMPARE(static_cast<ProbeWindow*>(first)->content->text(), QStringLiteral("changed"));
        QCOMPARE(loads, 1);

        // Close destroys; the next show runs the load step again on a new window.
        QPointer<ProgramWindow> old = first;
        QVERIFY(program.close(WindowId::Licence));
        QCOMPARE(program.find(WindowId::Licence), nullptr);
        QTRY_VERIFY(old.isNull());
        program.show(WindowId::Licence);
        QCOMPARE(loads, 2);
        QCOMPARE(static_cast<ProbeWindow*>(program.find(WindowId::Licence))->content->text(), QStringLiteral("fresh"));
        QVERIFY(program.close(WindowId::Licence));
        QVERIFY(program.close(WindowId::Licence));  // not open: nothing to do
    }

    void aWindowClosedByTheWindowManagerIsRebuiltNextTime() {
        Program program;
        int loads = 0;
        program.setFactory(WindowId::AllYesNo, [&](Program& p) { return new ProbeWindow(p, WindowId::AllYesNo, loads); });
        program.show(WindowId::AllYesNo);
        // The close goes to the widget and bypasses Program::close, so the registry has to notice
        // it by itself. A stale entry here would be handed out by the next show.
        QVERIFY(program.find(WindowId::AllYesNo)->close());  // as a close from the title bar does
        QCOMPARE(program.find(WindowId::AllYesNo), nullptr);
        program.show(WindowId::AllYesNo);
        QCOMPARE(loads, 2);
    }

    void aRefusedCloseKeepsTheWindow() {
        Program program;
        int loads = 0;
        program.setFactory(WindowId::HelpAll, [&](Program& p) { return new ProbeWindow(p, WindowId::HelpAll, loads); });
        auto* w = static_cast<ProbeWindow*>(program.window(WindowId::HelpAll));
        program.show(WindowId::HelpAll);
        w->refuseClose = true;
        // A refused close must return false and leave both the entry in the registry and the
        // visible window untouched.
        QVERIFY(!program.close(WindowId::HelpAll));
        QCOMPARE(program.find(WindowId::HelpAll), w);
        QVERIFY(w->isVisible());
        w->refuseClose = false;
        QVERIFY(program.close(WindowId::HelpAll));
        QCOMPARE(program.find(WindowId::HelpAll), nullptr);
    }

    void showModalWaitsUntilTheWindowCloses() {
        Program program;
        int loads = 0;
        program.setFactory(WindowId::AMsgbox, [&](Program& p) { return new ProbeWindow(p, WindowId::AMsgbox, loads); });
        bool sawModal = false;
        // showModal returns only when the window has closed or been hidden, so the answer is set
        // up beforehand and runs during the wait.
        testing::ModalAnswers answers([&](QWidget* w) {
            // The window is examined before the close, because afterwards it is no longer open and
            // may be on its way to being deleted.
            sawModal = w->objectName() == QLatin1String("AMsgbox") && w->isModal();
            program.close(WindowId::AMsgbox);
        });
        program.showModal(WindowId::AMsgbox);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(sawModal);
        QCOMPARE(program.find(WindowId::AMsgbox), nullptr);
    }

    // A modal window that no answer waits for, once the answers are used, fails them at once and
    // by name, and is hidden so the code waiting in it goes on (instead of the suite hanging).
    void anUnexpectedModalWindowFailsTheAnswersAtOnce_data() {
        QTest::addColumn<bool>("messageBox");
        QTest::newRow("a window of the program") << false;
        QTest::newRow("the desktop's message box") << true;
    }

    void anUnexpectedModalWindowFailsTheAnswersAtOnce() {
        QFETCH(bool, messageBox);
        Program program;
        int loads = 0;
        // The id is captured by value because the loop variable is gone by the time the factory
        // runs; loads outlives the loop and is captured by reference.
        for (WindowId id : {WindowId::AMsgbox, WindowId::AllYesNo})
            program.setFactory(id, [&loads, id](Program& p) { return new ProbeWindow(p, id, loads); });
        // There is just one answer and the first modal window uses it up. The answers then count
        // as done, so whatever opens next is the unexpected one.
        testing::ModalAnswers answers([&](QWidget*) { program.close(WindowId::AMsgbox); });
        program.showModal(WindowId::AMsgbox);
        QVERIFY2(answers.done(), qPrintable(answers.error()));

        QElapsedTimer waited;
        waited.start();
        if (messageBox)
            program.platform().messageBox(nullptr, QStringLiteral("Gridcraft"), QStringLiteral("Out of the blue"));
        else
            program.showModal(WindowId::AllYesNo);
        // The time limit is what shows that the window was dealt with at once and that the test
        // did not merely get through after a long wait.
        QVERIFY2(waited.elapsed() < 2000, qPrintable(QStringLiteral("waited %1 ms").arg(waited.elapsed())));
        // done() was true after the first window, so an unexpected one has to take that success
        // back.
        QVERIFY(!answers.done());
        const QString error = answers.error();
        QVERIFY2(error.contains(messageBox ? QStringLiteral("QMessageBox") : QStringLiteral("AllYesNo")), qPrintable(error));
        if (messageBox) QVERIFY2(error.contains(QStringLiteral("\"Out of the blue\"")), qPrintable(error));
        // The window was hidden and not destroyed, so it is still open to the registry. In the
        // message box row it was never built, and closing it does nothing.
        program.close(WindowId::AllYesNo);
    }

    void showModalEndsWhenTheWindowIsHidden() {
        Program program;
        int loads = 0;
        program.setFactory(WindowId::FileInfo, [&](Program& p) { return new ProbeWindow(p, WindowId::FileInfo, loads); });
        // Hiding has to end the wait just as closing does, or the code that called showModal would
        // never go on.
        testing::ModalAnswers answers([&](QWidget*) { program.hide(WindowId::FileInfo); });
        program.showModal(WindowId::FileInfo);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(program.isOpen(WindowId::FileInfo));  // hidden, not destroyed: the caller closes it
        QVERIFY(program.close(WindowId::FileInfo));
    }

    void placementTable_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("layoutHeight");
        QTest::addColumn<QPoint>("expected");
        // Rows with c are for windows placed relative to the container: help in the large layout
        // is at (600 + 2400, 900 + 1600) = (3000, 2500). The main menu and the work area lie
        // inside the container, so their places don't include it.
        const QPoint c(600, 900);  // the container's Left and Top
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
        QTest::newRow("yes/no at exactly 8500") << int(WindowId::AllYesNo) << 8500 << c + QPoint(3500, 2000);
        QTest::newRow("yes/no just above 8500") << int(WindowId::AllYesNo) << 8501 << c + QPoint(4500, 3000);
        QTest::newRow("message small") << int(WindowId::AMsgbox) << 6810 << c + QPoint(3600, 2000);
        QTest::newRow("message large") << int(WindowId::AMsgbox) << 8670 << c + QPoint(4650, 3000);
    }

    void placementTable() {
        QFETCH(int, window);
        QFETCH(int, layoutHeight);
        QFETCH(QPoint, expected);
        // The point given here must stay equal to c in the data method. An empty result would not
        // equal any expected point, so a window missing from the table fails too.
        QCOMPARE(placeFor(static_cast<WindowId>(window), layoutHeight, QPoint(600, 900)), expected);
    }

    void theContainerAndThePalettePlaceThemselves() {
        // An empty result tells the caller that the table has no place for this window.
        QVERIFY(!placeFor(WindowId::MDIContainer, 8670, {}).has_value());
        QVERIFY(!placeFor(WindowId::Shapes, 8670, {}).has_value());
    }

    // A pixel is 15 twips and the result goes to the nearest whole pixel: 22 / 15 = 1.47 gives 1,
    // and 23 / 15 = 1.53 gives 2.
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("rounds down below half") << 22 << 1;
        QTest::newRow("rounds up from half") << 23 << 2;  // 1.53
        QTest::newRow("box") << 480 << 32;
        QTest::newRow("palette cell") << 510 << 34;
        QTest::newRow("container width") << WorkAreaSize.width() << 634;
        QTest::newRow("container height") << WorkAreaSize.height() << 455;
        QTest::newRow("small layout child") << -15 << -1;
        // -25 / 15 = -1.67 gives -2. Plain integer division would cut it to -1, so this row guards
        // the rounding below zero.
        QTest::newRow("main menu left") << -25 << -2;
    }

    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(px(twips), pixels);
    }

    void aPlacedTopLevelWindowFollowsTheContainer() {
        Program program;
        int loads = 0;
        program.setFactory(WindowId::AllYesNo, [&](Program& p) { return new ProbeWindow(p, WindowId::AllYesNo, loads); });
        program.start();
        MDIContainer* container = program.container();
        // The container is moved away from its starting place so that an offset measured from the
        // screen's corner would be noticed.
        container->move(90, 120);
        program.show(WindowId::AllYesNo);
        // The height is set after the window is shown and before place() is called, so the
        // explicit call has to use the small layout's offsets.
        program.state().LayoutHeight = 6810;
        program.place(WindowId::AllYesNo);
        const QPoint frame = program.find(WindowId::AllYesNo)->frameGeometry().topLeft();
        // The container's real position is read back and 90, 120 is not assumed, since a window
        // manager may put the frame elsewhere.
        const QPoint c = container->frameGeometry().topLeft();
        // The offset is converted to pixels before it is added to the frame's corner, which is in
        // pixels already: 3500 and 2000 twips become 233 and 133.
        QCOMPARE(frame, c + QPoint(px(3500), px(2000)));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
