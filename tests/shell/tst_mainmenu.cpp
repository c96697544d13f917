// The main menu: its load step, its place in the container and what its four buttons do.
#include "core/placement.h"
#include "core/twips.h"
#include "framework/program.h"
#include "shell/mainmenu.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace gridcraft;
using testing::KeepCurrentDir;
using testing::ModalAnswers;
using testing::ProgramTitle;

namespace {

// Stands in for a window that is built elsewhere; records what the program looked like when
// it was built.
class Probe : public ProgramWindow {
public:
    // The pointer is optional, so tests that only need a window to appear can leave it out. The
    // menu's state is sampled inside the constructor, at the moment the factory builds the window;
    // a check made after the click would only see the later state.
    Probe(Program& program, WindowId id, bool* menuOpenAtLoad = nullptr) : ProgramWindow(program, id) {
        if (menuOpenAtLoad) *menuOpenAtLoad = program.isOpen(WindowId::MainMenu);
        resize(pxSize(WorkAreaSize.width(), WorkAreaSize.height()));
    }
};

// A window in the MDI area sits inside a QMdiSubWindow, so its place in the container is the
// parent's position, while its own pos() is relative to that frame. The menu must be open, as the
// result of find is used unchecked.
QPoint menuPlace(Program& program) { return program.find(WindowId::MainMenu)->parentWidget()->pos(); }

// Makes the main menu the container's active child again, as coming back to it does.
void reactivate(Program& program) {
    QMdiArea* area = program.existing<MDIContainer>()->mdiArea();
    QMdiSubWindow* sub = area->currentSubWindow();
    // Activating the subwindow that is already active changes nothing in Qt, so the active one is
    // cleared first and then set again. The pointer is fetched before the clearing because it is
    // needed afterwards.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(sub);
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own Program, so windows and program state do not carry over;
// the current directory belongs to the process and does.
class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void loadStep() {
        KeepCurrentDir keep;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Program program{programWindows()};
        // Set before start(), because starting runs the menu's load step, which enters this folder
        // and is checked for that below.
        program.platform().setProgramFolder(folder.path());
        program.start();
        MainMenu* menu = program.existing<MainMenu>();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(qobject_cast<QMdiSubWindow*>(menu->parentWidget())->mdiArea(),
                 program.existing<MDIContainer>()->mdiArea());
        QCOMPARE(program.state().ProgramTitle, ProgramTitle);
        QCOMPARE(program.container()->windowTitle(), ProgramTitle);
        // Both sides are made canonical because the temporary path may contain a symbolic link,
        // which would make equal folders compare as different strings.
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder.path()).canonicalPath());
        QVERIFY(menu->windowId() == WindowId::MainMenu);
    }

    void aFolderThatCannotBeEnteredIsPassedOverSilently() {
        KeepCurrentDir keep;
        // Taken before start(), so the later comparison shows that a failed change of folder
        // leaves the process where it was, while the title is still set.
        const QString before = QDir::currentPath();
        Program program{programWindows()};
        program.platform().setProgramFolder(QStringLiteral("/nonexistent/gridcraft-folder"));
        program.start();
        QVERIFY(program.isOpen(WindowId::MainMenu));
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(program.container()->windowTitle(), ProgramTitle);
        QVERIFY(program.platform().messages().isEmpty());
    }

    void comingBackRunsTheLoadStepAgain() {
        KeepCurrentDir keep;
        QTemporaryDir folder;
        Program program{programWindows()};
        program.setFactory(WindowId::Display, [](Program& p) { return new Probe(p, WindowId::Display); });
        program.platform().setProgramFolder(folder.path());
        program.start();
        QTest::mouseClick(program.existing<MainMenu>()->DisplayOpen, Qt::LeftButton);
        // QTRY keeps running the event loop until the condition holds or time runs out, so a close
        // that finishes after the click has returned is accepted too.
        QTRY_VERIFY(!program.isOpen(WindowId::MainMenu));

        // The work area has put a file name into the caption and gone elsewhere.
        program.container()->setWindowTitle(QStringLiteral("Gridcraft Win3 HOUSE.PIC"));
        // Title, caption and current directory are all spoiled before the menu comes back. The
        // final checks can then pass only if the load step has run a second time, not on values
        // left from start().
        program.state().ProgramTitle = QStringLiteral("changed");
        QDir::setCurrent(QDir::tempPath());
        program.show(WindowId::MainMenu);
        program.close(WindowId::Display);

        QCOMPARE(program.container()->windowTitle(), ProgramTitle);
        QCOMPARE(program.state().ProgramTitle, ProgramTitle);
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder.path()).canonicalPath());
    }

    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The rectangles are in twips and are converted by pxRect before they are compared with
        // the button's geometry. The tops of the first three buttons are 650 apart (1750, 2400,
        // 3050); Exit Program lies two such steps lower, 3050 + 1300 = 4350.
        QTest::addColumn<QRect>("place");  // twips
        QTest::newRow("Create") << "DisplayOpen"
                                << "&Create" << QRect(3815, 1750, 2000, 400);
        QTest::newRow("Help") << "MainHelp"
                              << "&Help" << QRect(3815, 2400, 2000, 400);
        QTest::newRow("About") << "About"
                               << "&About.." << QRect(3815, 3050, 2000, 400);
        QTest::newRow("Exit Program") << "ExitProgram"
                                      << "E&xit Program" << QRect(3815, 4350, 2000, 400);
    }
    void buttons() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        Program program{programWindows()};
        // There is no start() here: captions and geometry must already be in place when get
        // returns the menu.
        auto& menu = program.get<MainMenu>();
        auto* button = menu.findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), pxRect(place.x(), place.y(), place.width(), place.height()));
    }

    void theWindow() {
        Program program{programWindows()};
        program.start();
        auto* menu = program.existing<MainMenu>();
        QCOMPARE(menu->size(), pxSize(WorkAreaSize.width(), WorkAreaSize.height()));
        QCOMPARE(menu->palette().color(QPalette::Window), QColor(0, 0, 0));
        // Qt paints a child widget's Window colour only when it fills its own background, so the
        // black palette entry alone would not prove a black menu.
        QVERIFY(menu->autoFillBackground());
        auto* sub = qobject_cast<QMdiSubWindow*>(menu->parentWidget());
        QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);  // no title bar
        QVERIFY(!menu->windowIcon().isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
        // On an empty list value(0) yields an invalid QSize instead of reading out of range, so an
        // icon without sizes fails the comparison cleanly.
        QCOMPARE(menu->windowIcon().availableSizes().value(0), QSize(32, 32));
    }

    void tabOrderAndFocus() {
        Program program{programWindows()};
        program.start();
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // focus checks have to wait for the container.
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        auto* menu = program.existing<MainMenu>();
        QTRY_COMPARE(QApplication::focusWidget(), menu->DisplayOpen);
        // Focus starts on DisplayOpen, so the list begins with the second button and ends with the
        // first: the fourth Tab must wrap round.
        const QList<QWidget*> order{menu->MainHelp, menu->About, menu->ExitProgram, menu->DisplayOpen};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void placement_data() {
        QTest::addColumn<int>("layoutHeight");
        QTest::addColumn<QPoint>("place");  // twips, in the container's client area
        QTest::newRow("before the first resize") << 0 << QPoint(-25, -15);
        QTest::newRow("small") << SmallLayout << QPoint(-25, -15);
        // The boundary value belongs to the small side: at a height of exactly 8500 the menu still
        // goes to -25, -15, slightly beyond the top left corner of the client area.
        QTest::newRow("exactly 8500") << 8500 << QPoint(-25, -15);
        QTest::newRow("large") << LargeLayout << QPoint(1000, 1000);
    }
    void placement() {
        QFETCH(int, layoutHeight);
        QFETCH(QPoint, place);
        Program program{programWindows()};
        program.start();
        // Moves the menu away from where start() left it, so a reactivation that places nothing
        // would leave it at 40, 40 and fail.
        program.find(WindowId::MainMenu)->parentWidget()->move(40, 40);
        // The height must be set before the reactivation, since that is when the place is worked
        // out from it.
        program.state().LayoutHeight = layoutHeight;
        reactivate(program);
        QCOMPARE(menuPlace(program), QPoint(px(place.x()), px(place.y())));
    }

    // The help and notice windows: shown while the main menu waits, by click, access key and Enter.
    void helpAndNotice_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");  // 0: a mouse click; Key_Return: Enter with the button focused
        // The window id travels as an int, a type the test table handles without registration, and
        // is cast back to WindowId where it is used.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("closer");
        QTest::newRow("Help by click") << "MainHelp" << 0 << int(WindowId::HelpAll) << "ExitHelp";
        QTest::newRow("Help by Alt+H")
            << "MainHelp" << int(Qt::Key_H) << int(WindowId::HelpAll) << "ExitHelp";
        QTest::newRow("Help by Enter")
            << "MainHelp" << int(Qt::Key_Return) << int(WindowId::HelpAll) << "ExitHelp";
        QTest::newRow("About by click") << "About" << 0 << int(WindowId::Licence) << "ExitCopyright";
        QTest::newRow("About by Alt+A")
            << "About" << int(Qt::Key_A) << int(WindowId::Licence) << "ExitCopyright";
        QTest::newRow("About by Enter")
            << "About" << int(Qt::Key_Return) << int(WindowId::Licence) << "ExitCopyright";
    }
    void helpAndNotice() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, window);
        QFETCH(QString, closer);
        Program program{programWindows()};
        program.start();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        auto* menu = program.existing<MainMenu>();
        auto* pressed = menu->findChild<QPushButton*>(button);

        bool waited = false;
        bool menuTakesNoInput = false;
        // Installed before the button is pressed, since a modal window can hold up the call that
        // opens it until it is closed. The lambda writes to the two flags by reference, so they
        // are declared first and outlive it.
        ModalAnswers answers([&](QWidget* w) {
            waited = w->objectName() == windowName(WindowId(window)) && program.isOpen(WindowId::MainMenu);
            menuTakesNoInput = QApplication::activeModalWidget() == w && w->isModal();
            // The click comes last because it closes the window; both flags must be recorded while
            // it is still up.
            testing::clickButton(w, closer);
        });
        if (key == 0) {
            QTest::mouseClick(pressed, Qt::LeftButton);
        } else if (key == Qt::Key_Return) {
            pressed->setFocus();
            QTest::keyClick(pressed, Qt::Key_Return);
        } else {
            // The key goes to the menu and not to the button, so it is the access key in the
            // caption, such as the H of &Help, that has to find the button.
            QTest::keyClick(menu, Qt::Key(key), Qt::AltModifier);
            QTRY_VERIFY(answers.answered() == 1);
        }
        QTRY_VERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(waited);
        QVERIFY(menuTakesNoInput);
        QTRY_VERIFY(!program.isOpen(WindowId(window)));
        QVERIFY(program.isOpen(WindowId::MainMenu));
    }

    void createShowsTheWorkAreaThenCloses_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("click") << 0;
        QTest::newRow("Alt+C") << int(Qt::Key_C);
        QTest::newRow("Enter on the focused button") << int(Qt::Key_Return);
    }
    void createShowsTheWorkAreaThenCloses() {
        QFETCH(int, key);
        Program program{programWindows()};
        bool menuOpenAtLoad = false;
        program.setFactory(WindowId::Display,
                           [&](Program& p) { return new Probe(p, WindowId::Display, &menuOpenAtLoad); });
        program.start();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        // A QPointer turns null when its object is deleted, which lets the last check tell a
        // destroyed menu from one that is merely closed or hidden.
        QPointer<MainMenu> menu = program.existing<MainMenu>();
        if (key == 0)
            QTest::mouseClick(menu->DisplayOpen, Qt::LeftButton);
        else if (key == Qt::Key_Return)
            QTest::keyClick(menu->DisplayOpen, Qt::Key_Return);
        else
            QTest::keyClick(menu, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(!program.isOpen(WindowId::MainMenu));
        QVERIFY(menuOpenAtLoad);  // shown first, then the menu closed
        QVERIFY(program.isOpen(WindowId::Display));
        QVERIFY(program.find(WindowId::Display)->isVisible());
        QTRY_VERIFY(menu.isNull());  // destroyed, not hidden
    }

    void escapeDoesNothing() {
        Program program{programWindows()};
        int ended = 0;
        program.setEndHandler([&] { ++ended; });
        program.start();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        auto* menu = program.existing<MainMenu>();
        // Escape is tried with the first and the last button focused; in both cases the menu must
        // stay, the work area must not open and the end handler must not run.
        for (QPushButton* b : {menu->DisplayOpen, menu->ExitProgram}) {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Escape);
        }
        QVERIFY(program.isOpen(WindowId::MainMenu));
        QVERIFY(!program.isOpen(WindowId::Display));
        QCOMPARE(ended, 0);
    }

    void exitProgram_data() {
        QTest::addColumn<bool>("paletteOpen");
        QTest::addColumn<int>("key");
        QTest::newRow("click") << false << 0;
        QTest::newRow("click with the palette open") << true << 0;
        QTest::newRow("Alt+X") << false << int(Qt::Key_X);
    }
    void exitProgram() {
        QFETCH(bool, paletteOpen);
        QFETCH(int, key);
        Program program{programWindows()};
        program.setFactory(WindowId::Shapes, [](Program& p) { return new Probe(p, WindowId::Shapes); });
        int ended = 0;
        bool windowsGone = false;
        // The windows are counted inside the handler, so the result describes the moment the
        // program ends. The flag starts false, so a handler that is not called fails the test;
        // here it is set to true and a single open window turns it false for good.
        program.setEndHandler([&] {
            ++ended;
            windowsGone = true;
            for (int i = 0; i < WindowCount; ++i) windowsGone = windowsGone && !program.isOpen(WindowId(i));
        });
        program.start();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        if (paletteOpen) program.show(WindowId::Shapes);
        QPointer<ProgramWindow> palette = program.find(WindowId::Shapes);
        auto* menu = program.existing<MainMenu>();
        if (key == 0)
            QTest::mouseClick(menu->ExitProgram, Qt::LeftButton);
        else
            QTest::keyClick(menu, Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(ended, 1);
        QVERIFY(windowsGone);
        // Being closed and being deleted are separate steps, so the palette's deletion is allowed
        // to come after the handler has run.
        if (paletteOpen) QTRY_VERIFY(palette.isNull());
    }
};

// Supplies a main that creates the QApplication the widgets need and runs the slots. The moc
// include after it is required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
