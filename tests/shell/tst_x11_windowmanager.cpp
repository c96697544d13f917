// What a window manager lets a user do to the program's windows, under openbox: minimise,
// maximise, resize and close, sent as a title-bar button, a taskbar or a pager sends them, so
// that the window manager does the work. No such gesture answers a question, loses the model or
// loses a window, and the keyboard comes back to the window below a closed box.
#include "core/twips.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/mainmenu.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "tests/support/x11.h"
#include "workarea/display.h"
#include "workarea/rules/gridgeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

using namespace gridcraft;
using testing::ModalAnswers;

namespace {

constexpr int NormalState = 1;
constexpr int IconicState = 3;
constexpr int PlacedBox = 40;
constexpr int PlacedPart = 5;

enum class Command { ClearAll, Exit1, FileOpen, FileSave };

// The program with its work area open and a part placed by a click: a model not yet saved.
struct Session {
    testing::ScratchFolder dir;
    Program program{programWindows()};
    testing::X11 x;

    explicit Session(bool withWorkArea = true) {
        program.platform().setProgramFolder(dir.root);
        program.start();
        MDIContainer* c = container();
        if (!QTest::qWaitForWindowExposed(c)) qWarning("the container was not shown");
        x.focus(c->winId());
        if (!QTest::qWaitForWindowActive(c)) qWarning("the container did not become active");
        if (!withWorkArea) return;
        program.show(WindowId::Display);
        program.close(WindowId::MainMenu);
        if (!QTest::qWaitForWindowExposed(&shapes())) qWarning("the palette was not shown");
        shapes().PicSource_Click(PlacedPart);
        QTest::mouseClick(display().clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(PlacedBox).center());
    }

    MDIContainer* container() { return program.existing<MDIContainer>(); }
    WorkArea& display() { return program.get<WorkArea>(); }
    Shapes& shapes() { return program.get<Shapes>(); }
    ProgramState& s() { return program.state(); }
    bool modelKept() {
        return program.isOpen(WindowId::Display) && s().ModelChanged == 1 &&
               s().ModelGrid[PlacedBox][BackLayer] == PlacedPart;
    }
    // Hidden for Qt and for the X server alike.
    bool paletteHidden() {
        Shapes* p = program.existing<Shapes>();
        return !p || (!p->isVisible() && !x.mapped(p->winId()));
    }
    // Shown, not minimised, mapped by the window manager and above the work area.
    bool paletteBack() {
        Shapes* p = program.existing<Shapes>();
        if (!p || !p->isVisible() || p->isMinimized() || x.wmState(p->winId()) != NormalState) return false;
        const QPoint overlap = p->frameGeometry().center();
        return QGuiApplication::topLevelAt(overlap) == p->windowHandle();
    }
    // What the palette's state is, for a failure's message.
    QString paletteReport() {
        Shapes* p = program.existing<Shapes>();
        if (!p) return QStringLiteral("no palette");
        return QStringLiteral(
                   "palette visible %1, minimised %2, WM_STATE %3, mapped %4, on top %5; container WM_STATE "
                   "%6, minimised %7")
            .arg(p->isVisible())
            .arg(p->isMinimized())
            .arg(x.wmState(p->winId()))
            .arg(x.mapped(p->winId()))
            .arg(QGuiApplication::topLevelAt(p->frameGeometry().center()) == p->windowHandle())
            .arg(x.wmState(container()->winId()))
            .arg(container()->isMinimized());
    }
    void run(Command c) {
        WorkArea& d = display();
        QPushButton* button = c == Command::ClearAll   ? d.ClearAll
                              : c == Command::Exit1    ? d.Exit1
                              : c == Command::FileOpen ? d.FileOpen
                                                       : d.FileSave;
        button->click();
    }
};

// Waits for the condition and notes what did not come in `problems`.
bool waitFor(const std::function<bool()>& condition, QString& problems, const char* what) {
    if (QTest::qWaitFor(condition, 5000)) return true;
    problems += QLatin1String(what) + QLatin1String("; ");
    return false;
}

// Minimises the window as its title-bar button does, until the condition holds. Qt may hand the
// activation back to a modal box just as it goes (the focus leaving a window that the box
// blocks), and the window manager then restores it: as a user would, the test tries again.
bool minimise(testing::X11& x, WId window, const std::function<bool()>& done, QString& problems,
              const char* what) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        x.minimize(window);
        if (QTest::qWaitFor(done, 2000)) return true;
    }
    problems += QLatin1String(what) + QLatin1String("; ");
    return false;
}

// A user acts on a box once it is on the screen, framed by the window manager, and has the
// keyboard.
bool onScreen(testing::X11& x, QWidget* box, QString& problems) {
    return waitFor(
        [&] {
            return x.mapped(box->winId()) && x.wmState(box->winId()) == NormalState && box->isActiveWindow();
        },
        problems, "the box did not come up");
}

// The answer that leaves the model alone: Yes to a question, Cancel in the file dialog.
void keepTheModel(QWidget* box) {
    if (auto* dialog = qobject_cast<FileInfo*>(box))
        dialog->DlgButton(1)->click();
    else if (box->objectName() == QLatin1String("AllYesNo"))
        testing::clickButton(box, QStringLiteral("AllYes"));
    else
        box->close();
}

}  // namespace

class TestX11WindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(testing::X11().ready(), "not on an X server");
    }

    // A question minimised from its title bar is not answered: it waits, and comes back when the
    // program is restored from the taskbar.
    void aMinimisedQuestionStaysPending_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("question");
        QTest::newRow("Exit to Menu") << int(Command::Exit1) << int(QuestionSaveBeforeExit);
        QTest::newRow("Clear All") << int(Command::ClearAll) << int(QuestionSaveBeforeErase);
        QTest::newRow("Open File") << int(Command::FileOpen) << int(QuestionSaveBeforeOpen);
    }
    void aMinimisedQuestionStaysPending() {
        QFETCH(int, command);
        QFETCH(int, question);
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t;
        QString problems;
        int asked = 0;
        bool minimised = false;  // the second step comes once the box has been minimised
        ModalAnswers answers(
            {{[&](QWidget* box) {
                 asked = t.s().YesNoCode;
                 onScreen(t.x, box, problems);
                 minimise(
                     t.x, box->winId(),
                     [&] { return box->isMinimized() && t.x.wmState(box->winId()) == IconicState; }, problems,
                     "the box was not minimised");
                 minimised = true;
             }},
             {[&](QWidget* box) {
                  if (box->objectName() != QLatin1String("AllYesNo")) {
                      problems +=
                          QStringLiteral("%1 came up in place of the question; ").arg(box->objectName());
                      return keepTheModel(box);
                  }
                  t.x.activate(t.container()->winId());
                  waitFor(
                      [&] {
                          return !box->isMinimized() && t.x.wmState(box->winId()) == NormalState &&
                                 t.x.mapped(box->winId());
                      },
                      problems, "the box did not come back with the program");
                  if (!t.paletteHidden()) problems += QLatin1String("the palette is up over the box; ");
                  keepTheModel(box);
              },
              true, [&] { return minimised; }}});
        t.run(Command(command));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(asked, question);
        QVERIFY(t.modelKept());
        QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
    }

    // The program minimised from the taskbar while a box is up: the box waits with it, the
    // palette stays hidden, and the restored program brings the box back.
    void minimisingTheProgramWhileABoxIsUp_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("question") << int(Command::ClearAll);
        QTest::newRow("file dialog") << int(Command::FileSave);
    }
    void minimisingTheProgramWhileABoxIsUp() {
        QFETCH(int, command);
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t;
        QString problems;
        bool minimised = false;  // the second step comes once the program has been minimised
        ModalAnswers answers({{[&](QWidget* box) {
                                  onScreen(t.x, box, problems);
                                  minimise(
                                      t.x, t.container()->winId(),
                                      [&] { return t.container()->isMinimized(); }, problems,
                                      "the program was not minimised");
                                  if (!t.paletteHidden())
                                      problems += QLatin1String("the palette is shown alone; ");
                                  minimised = true;
                              }},
                              {[&](QWidget* box) {
                                   t.x.activate(t.container()->winId());
                                   waitFor(
                                       [&] {
                                           return !t.container()->isMinimized() && !box->isMinimized() &&
                                                  t.x.mapped(box->winId());
                                       },
                                       problems, "the box did not come back with the program");
                                   if (!t.paletteHidden())
                                       problems += QLatin1String("the palette is up over the box; ");
                                   keepTheModel(box);
                               },
                               true, [&] { return minimised; }}});
        t.run(Command(command));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(t.modelKept());
        QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
    }

    // Maximising or resizing the program while a box is up runs its resize step; the palette
    // stays hidden until the box has gone.
    void resizingTheProgramWhileABoxIsUp_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("maximise");
        QTest::newRow("question, maximised") << int(Command::ClearAll) << true;
        QTest::newRow("file dialog, maximised") << int(Command::FileSave) << true;
        QTest::newRow("question, resized") << int(Command::ClearAll) << false;
    }
    void resizingTheProgramWhileABoxIsUp() {
        QFETCH(int, command);
        QFETCH(bool, maximise);
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t;
        QCOMPARE(t.s().LayoutHeight, SmallLayout);
        QString problems;
        ModalAnswers answers([&](QWidget* box) {
            onScreen(t.x, box, problems);
            const WId c = t.container()->winId();
            if (maximise)
                t.x.maximize(c);
            else
                t.x.moveResize(c, QRect(20, 20, 700, 640));
            // The resize step has run once the layout is the large one.
            waitFor([&] { return t.s().LayoutHeight == LargeLayout; }, problems,
                    "the program was not resized");
            if (!t.paletteHidden()) problems += QLatin1String("the palette is up over the box; ");
            keepTheModel(box);
        });
        t.run(Command(command));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(t.modelKept());
        QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
    }

    // Each window is what it is for the window manager from its first mapping: the palette a
    // utility window, the boxes dialogs, all of them transient for the container.
    void eachWindowIsWhatItIs_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("palette") << int(WindowId::Shapes) << QByteArray("_NET_WM_WINDOW_TYPE_UTILITY");
        QTest::newRow("file dialog") << int(WindowId::FileInfo) << QByteArray("_NET_WM_WINDOW_TYPE_DIALOG");
        QTest::newRow("yes/no box") << int(WindowId::AllYesNo) << QByteArray("_NET_WM_WINDOW_TYPE_DIALOG");
        QTest::newRow("message box") << int(WindowId::AMsgbox) << QByteArray("_NET_WM_WINDOW_TYPE_DIALOG");
        QTest::newRow("help") << int(WindowId::HelpAll) << QByteArray("_NET_WM_WINDOW_TYPE_DIALOG");
    }
    void eachWindowIsWhatItIs() {
        QFETCH(int, window);
        QFETCH(QByteArray, type);
        const WindowId id = WindowId(window);
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t;
        QList<std::uint32_t> types;
        WId parent = 0;
        auto look = [&](QWidget* w) {
            types = t.x.property(w->winId(), "_NET_WM_WINDOW_TYPE");
            parent = t.x.transientFor(w->winId());
        };
        if (id == WindowId::Shapes) {
            look(&t.shapes());
        } else {
            t.s().YesNoCode = QuestionSaveBeforeErase;
            t.s().MessageNumber = MessageCannotOpen;
            ModalAnswers answers([&](QWidget* w) {
                look(w);
                t.program.close(id);
            });
            t.program.showModal(id);
            QVERIFY2(answers.done(), qPrintable(answers.error()));
        }
        QVERIFY(!types.isEmpty());
        QCOMPARE(types.first(), t.x.atom(type.constData()));
        QCOMPARE(parent, t.container()->winId());
    }

    // The palette minimised from its title bar comes back whenever it is shown: with the program
    // restored from the taskbar, by the grid button twice, at the end of a box.
    void aMinimisedPaletteComesBack_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the program restored") << "restore";
        QTest::newRow("the grid button twice") << "grid";
        QTest::newRow("Open, then Cancel") << "open";
    }
    void aMinimisedPaletteComesBack() {
        QFETCH(QString, how);
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t;
        QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
        Shapes& palette = t.shapes();
        t.x.minimize(palette.winId());
        // Minimised alone, or hidden by the program because the window manager minimised the
        // whole program with it.
        QTRY_VERIFY(!t.x.mapped(palette.winId()));
        // Where the window manager minimises the whole program with it, the user restores the
        // program first (and sees the palette come back with it).
        if (how == QLatin1String("restore") || t.container()->isMinimized() ||
            t.x.wmState(t.container()->winId()) == IconicState) {
            t.x.activate(t.container()->winId());
            QTRY_VERIFY(t.x.wmState(t.container()->winId()) == NormalState && !t.container()->isMinimized());
            QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
        }
        // At a user's pace: the window manager has let the hidden palette go before it comes back.
        auto letGo = [&] { return t.x.wmState(palette.winId()) == 0; };
        if (how == QLatin1String("grid")) {
            t.display().HideShowGrids->click();
            QTRY_VERIFY(letGo());
            t.display().HideShowGrids->click();
        } else if (how == QLatin1String("open")) {
            t.s().ModelChanged = 0;
            QString problems;
            ModalAnswers answers([&](QWidget* box) {
                waitFor(letGo, problems, "the palette stayed up over the file dialog");
                keepTheModel(box);
            });
            t.run(Command::FileOpen);
            QVERIFY2(answers.done(), qPrintable(answers.error()));
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        }
        QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
        QVERIFY(t.program.isOpen(WindowId::Display));
    }

    // Printing without a printer: the message box that says so is not covered by the palette.
    void theNotPrintedMessageIsNotCovered() {
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t;
        t.program.platform().printer().setPdfFile(QStringLiteral("/proc/no/such/folder/page.pdf"));
        QString problems, said;
        ModalAnswers answers({{[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllYes")); }},
                              {[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllNo")); }},
                              {[&](QWidget* box) {
                                  auto* message = qobject_cast<QMessageBox*>(box);
                                  if (!message) return keepTheModel(box);
                                  said = message->text();
                                  waitFor([&] { return t.x.mapped(box->winId()); }, problems,
                                          "the message was not shown");
                                  if (!t.paletteHidden())
                                      problems += QLatin1String("the palette is up over the message; ");
                                  message->button(QMessageBox::Ok)->click();
                              }}});
        t.display().PrintAll->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(said.contains(QLatin1String("not printed")));
        QTRY_VERIFY2(t.paletteBack(), qPrintable(t.paletteReport()));
    }

    // A box closed from its frame hands the keyboard back to the window below, with a window
    // manager and without one.
    void theKeyboardComesBackAfterACloseFromTheFrame_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("withManager");
        for (bool manager : {true, false}) {
            const char* under = manager ? "under openbox" : "without a window manager";
            QTest::addRow("help, %s", under) << int(WindowId::HelpAll) << manager;
            QTest::addRow("question, %s", under) << int(WindowId::AllYesNo) << manager;
            QTest::addRow("file dialog, %s", under) << int(WindowId::FileInfo) << manager;
        }
    }
    void theKeyboardComesBackAfterACloseFromTheFrame() {
        QFETCH(int, window);
        QFETCH(bool, withManager);
        const WindowId id = WindowId(window);
        std::optional<testing::WindowManager> wm;
        if (withManager) {
            wm.emplace();
            QVERIFY2(wm->ready(), qPrintable(wm->error()));
        }
        Session t(id != WindowId::HelpAll);
        QString problems;
        ModalAnswers answers([&](QWidget* box) {
            waitFor([&] { return box->isActiveWindow(); }, problems, "the box did not take the keyboard");
            if (withManager)
                t.x.closeFromFrame(box->winId());
            else
                t.x.requestClose(box->winId());
        });
        if (id == WindowId::HelpAll)
            t.program.get<MainMenu>().MainHelp->click();
        else
            t.run(id == WindowId::AllYesNo ? Command::ClearAll : Command::FileSave);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QTRY_VERIFY(!t.program.isOpen(id));
        QTRY_COMPARE(QApplication::activeWindow(), t.container());
        QTRY_VERIFY(QApplication::focusWidget() && t.container()->isAncestorOf(QApplication::focusWidget()));
    }

    // The main menu stands where its own activate step puts it from the start, and stays there
    // when it becomes active again after a modal window.
    void theMainMenuStaysWhereItStands() {
        testing::WindowManager wm;
        QVERIFY2(wm.ready(), qPrintable(wm.error()));
        Session t(false);
        auto* frame = qobject_cast<QMdiSubWindow*>(t.program.find(WindowId::MainMenu)->parentWidget());
        QVERIFY(frame);
        const QPoint place = pxPoint(-25, -15);
        QCOMPARE(frame->pos(), place);
        ModalAnswers answers(
            [](QWidget* box) { testing::clickButton(box, QStringLiteral("ExitCopyright")); });
        t.program.get<MainMenu>().About->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QTRY_COMPARE(QApplication::activeWindow(), t.container());
        QCOMPARE(frame->pos(), place);
        // Resized and back: the container's own step puts it at the same place.
        t.x.moveResize(t.container()->winId(), QRect(10, 10, 640, 500));
        QTRY_COMPARE(t.container()->size(), QSize(640, 500));
        QCOMPARE(frame->pos(), place);
    }
};

QTEST_MAIN(TestX11WindowManager)
#include "tst_x11_windowmanager.moc"
