// The program object: shared state and the window registry, with stand-in windows alone (the
// framework knows no window of the program, and this suite links none).
#include "core/twips.h"
#include "framework/containerwindow.h"
#include "framework/program.h"
#include "tests/support/modal.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>

using namespace gridcraft;

namespace {

// A window that counts its load steps and can refuse to close.
class ProbeWindow : public ProgramWindow {
public:
    ProbeWindow(Program& program, WindowId id, int& loads) : ProgramWindow(program, id) {
        ++loads;
        content = new QLabel(QStringLiteral("fresh"), this);
    }
    bool refuseClose = false;
    QLabel* content;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuseClose) event->ignore();
    }
};

// What a caller may ask of a window without knowing its class.
class Greeting {
public:
    virtual QString greet() const = 0;

protected:
    ~Greeting() = default;
};

class GreetingWindow : public ProgramWindow, public Greeting {
public:
    GreetingWindow(Program& program, WindowId id) : ProgramWindow(program, id) {}
    QString greet() const override { return QStringLiteral("hello from ") + objectName(); }
};

// The container as the program needs it: a frame whose client area holds the child windows.
class StandInContainer : public ContainerWindow {
    Q_OBJECT
public:
    explicit StandInContainer(Program& program)
        : ContainerWindow(program, WindowId::MDIContainer), area(new QMdiArea(this)) {
        resize(640, 480);
        area->resize(size());
    }
    void showChild(ProgramWindow* child) override {
        auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
        if (!sub) sub = area->addSubWindow(child, Qt::FramelessWindowHint);
        child->show();
        sub->show();
        area->setActiveSubWindow(sub);
        ++childrenShown;
    }
    QMdiArea* const area;
    int childrenShown = 0;
};

// Every window of the program as a stand-in: the container above, a probe for each other one.
struct StandIns {
    int loads = 0;  // of the probes
    std::vector<Program::WindowFactory> factories() {
        std::vector<Program::WindowFactory> all{
            {WindowId::MDIContainer, [](Program& p) -> ProgramWindow* { return new StandInContainer(p); },
             WindowRole::Container}};
        for (int i = 0; i < WindowCount; ++i)
            if (const auto id = static_cast<WindowId>(i); id != WindowId::MDIContainer)
                all.push_back(
                    {id, [this, id](Program& p) -> ProgramWindow* { return new ProbeWindow(p, id, loads); }});
        return all;
    }
};

}  // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    // Nothing is global: two programs side by side each keep their own state and their own
    // windows, and each window belongs to the program that made it.
    void programsShareNothing() {
        StandIns first, second;
        Program a{first.factories()};
        Program b{second.factories()};
        a.state().ModelFileName = QStringLiteral("a.pic");
        a.state().GridMode = GridShown;
        a.show(WindowId::Licence);
        QVERIFY(a.isOpen(WindowId::Licence));
        QCOMPARE(&a.find(WindowId::Licence)->program(), &a);
        QVERIFY(!b.isOpen(WindowId::Licence));
        QVERIFY(b.state().ModelFileName.isEmpty());
        QCOMPARE(b.state().GridMode, GridNoWorkArea);
        b.show(WindowId::Licence);
        QVERIFY(b.find(WindowId::Licence) != a.find(WindowId::Licence));
        QCOMPARE(first.loads, 1);
        QCOMPARE(second.loads, 1);
        QVERIFY(a.close(WindowId::Licence));
        QVERIFY(b.isOpen(WindowId::Licence));
    }

    void windowsAreCreatedOnceAndRebuiltAfterClose() {
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        program.setFactory(WindowId::Licence,
                           [&](Program& p) { return new ProbeWindow(p, WindowId::Licence, loads); });
        QCOMPARE(program.find(WindowId::Licence), nullptr);
        ProgramWindow* first = program.window(WindowId::Licence);
        QCOMPARE(program.window(WindowId::Licence), first);
        program.show(WindowId::Licence);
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
        QCOMPARE(static_cast<ProbeWindow*>(program.find(WindowId::Licence))->content->text(),
                 QStringLiteral("fresh"));
        QVERIFY(program.close(WindowId::Licence));
        QVERIFY(program.close(WindowId::Licence));  // not open: nothing to do
    }

    void aWindowClosedByTheWindowManagerIsRebuiltNextTime() {
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        program.setFactory(WindowId::AllYesNo,
                           [&](Program& p) { return new ProbeWindow(p, WindowId::AllYesNo, loads); });
        program.show(WindowId::AllYesNo);
        QVERIFY(program.find(WindowId::AllYesNo)->close());  // as a close from the title bar does
        QCOMPARE(program.find(WindowId::AllYesNo), nullptr);
        program.show(WindowId::AllYesNo);
        QCOMPARE(loads, 2);
    }

    void aRefusedCloseKeepsTheWindow() {
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        program.setFactory(WindowId::HelpAll,
                           [&](Program& p) { return new ProbeWindow(p, WindowId::HelpAll, loads); });
        auto* w = static_cast<ProbeWindow*>(program.window(WindowId::HelpAll));
        program.show(WindowId::HelpAll);
        w->refuseClose = true;
        QVERIFY(!program.close(WindowId::HelpAll));
        QCOMPARE(program.find(WindowId::HelpAll), w);
        QVERIFY(w->isVisible());
        w->refuseClose = false;
        QVERIFY(program.close(WindowId::HelpAll));
        QCOMPARE(program.find(WindowId::HelpAll), nullptr);
    }

    void showModalWaitsUntilTheWindowCloses() {
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        program.setFactory(WindowId::AMsgbox,
                           [&](Program& p) { return new ProbeWindow(p, WindowId::AMsgbox, loads); });
        bool sawModal = false;
        testing::ModalAnswers answers([&](QWidget* w) {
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
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        for (WindowId id : {WindowId::AMsgbox, WindowId::AllYesNo})
            program.setFactory(id, [&loads, id](Program& p) { return new ProbeWindow(p, id, loads); });
        testing::ModalAnswers answers([&](QWidget*) { program.close(WindowId::AMsgbox); });
        program.showModal(WindowId::AMsgbox);
        QVERIFY2(answers.done(), qPrintable(answers.error()));

        QElapsedTimer waited;
        waited.start();
        if (messageBox)
            program.platform().messageBox(nullptr, QStringLiteral("Gridcraft"),
                                          QStringLiteral("Out of the blue"));
        else
            program.showModal(WindowId::AllYesNo);
        QVERIFY2(waited.elapsed() < 2000, qPrintable(QStringLiteral("waited %1 ms").arg(waited.elapsed())));
        QVERIFY(!answers.done());
        const QString error = answers.error();
        QVERIFY2(error.contains(messageBox ? QStringLiteral("QMessageBox") : QStringLiteral("AllYesNo")),
                 qPrintable(error));
        if (messageBox) QVERIFY2(error.contains(QStringLiteral("\"Out of the blue\"")), qPrintable(error));
        program.close(WindowId::AllYesNo);
    }

    // The window given the palette's role steps aside while a box is up, whichever window that
    // is, and comes back after the last box once the grid is shown; the program itself knows no
    // palette. A window without the role stays where it is.
    void theWindowWithThePalettesRoleStepsAsideForBoxes_data() {
        QTest::addColumn<bool>("paletteRole");
        QTest::newRow("the palette's role") << true;
        QTest::newRow("no role") << false;
    }
    void theWindowWithThePalettesRoleStepsAsideForBoxes() {
        QFETCH(bool, paletteRole);
        StandIns standIns;
        std::vector<Program::WindowFactory> factories = standIns.factories();
        for (Program::WindowFactory& f : factories) {
            if (f.id == WindowId::Licence && paletteRole) f.role = WindowRole::Palette;
            if (f.id == WindowId::AMsgbox) f.role = WindowRole::Box;
        }
        Program program{factories};
        program.state().GridMode = GridShown;
        program.show(WindowId::Licence);
        QWidget* floating = program.find(WindowId::Licence);
        bool hiddenDuringBox = false, shownDuringBox = true;
        testing::ModalAnswers answers([&](QWidget*) {
            hiddenDuringBox = !floating->isVisible();
            floating->show();  // asked to show while the box is up: it waits
            shownDuringBox = floating->isVisible();
            program.close(WindowId::AMsgbox);
        });
        program.showModal(WindowId::AMsgbox);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(hiddenDuringBox, paletteRole);
        QCOMPARE(shownDuringBox, !paletteRole);
        QTRY_VERIFY(floating->isVisible());
    }

    void showModalEndsWhenTheWindowIsHidden() {
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        program.setFactory(WindowId::FileInfo,
                           [&](Program& p) { return new ProbeWindow(p, WindowId::FileInfo, loads); });
        testing::ModalAnswers answers([&](QWidget*) { program.hide(WindowId::FileInfo); });
        program.showModal(WindowId::FileInfo);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(program.isOpen(WindowId::FileInfo));  // hidden, not destroyed: the caller closes it
        QVERIFY(program.close(WindowId::FileInfo));
    }

    void aPlacedTopLevelWindowFollowsTheContainer() {
        StandIns standIns;
        Program program{standIns.factories()};
        int loads = 0;
        program.setFactory(WindowId::AllYesNo,
                           [&](Program& p) { return new ProbeWindow(p, WindowId::AllYesNo, loads); });
        program.start();
        ProgramWindow* container = program.container();
        QVERIFY(container);
        container->move(90, 120);
        program.show(WindowId::AllYesNo);
        program.state().LayoutHeight = 6810;
        program.place(WindowId::AllYesNo);
        const QPoint frame = program.find(WindowId::AllYesNo)->frameGeometry().topLeft();
        const QPoint c = container->frameGeometry().topLeft();
        QCOMPARE(frame, c + QPoint(px(3500), px(2000)));
    }

    // A child window is shown by the container, in a frame of its own there; moving it moves
    // the frame, within the container's client area.
    void childWindowsAreShownByTheContainer() {
        StandIns standIns;
        Program program{standIns.factories()};
        program.start();
        auto* container = qobject_cast<StandInContainer*>(program.container());
        QVERIFY(container);
        program.show(WindowId::Display);
        QCOMPARE(container->childrenShown, 1);
        ProgramWindow* child = program.find(WindowId::Display);
        QVERIFY(child && child->isVisible());
        auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), container->area);
        QCOMPARE(container->area->activeSubWindow(), frame);
        program.move(WindowId::Display, 150, 300);
        QCOMPARE(frame->pos(), QPoint(px(150), px(300)));
        QCOMPARE(program.geometry(WindowId::Display).topLeft(), QPoint(150, 300));
        // A top-level window is shown by itself.
        program.show(WindowId::HelpAll);
        QCOMPARE(container->childrenShown, 1);
        QVERIFY(program.find(WindowId::HelpAll)->isWindow());
    }

    // A window is asked for what it offers, by name, without its class being known.
    void aWindowIsReachedThroughWhatItOffers() {
        Program program{{{WindowId::AMsgbox, [](Program& p) -> ProgramWindow* {
                              return new GreetingWindow(p, WindowId::AMsgbox);
                          }}}};
        QCOMPARE(program.windowAs<Greeting>(WindowId::AMsgbox).greet(), QStringLiteral("hello from AMsgbox"));
        QCOMPARE(&dynamic_cast<QWidget&>(program.windowAs<Greeting>(WindowId::AMsgbox)),
                 static_cast<QWidget*>(program.find(WindowId::AMsgbox)));
    }

    // A check that fails inside an answer ends the test at once: the window it left up is hidden,
    // so the code waiting in it goes on and the failure is reported (a suite once waited for its
    // whole time bound instead). Seen from outside, in a run of this suite of its own.
    void aFailedCheckInsideAnAnswerEndsTheTestAtOnce() {
        if (qEnvironmentVariableIsSet("GRIDCRAFT_FAIL_INSIDE_AN_ANSWER")) {
            StandIns standIns;
            Program program{standIns.factories()};
            testing::ModalAnswers answers(
                [](QWidget*) { QCOMPARE(QStringLiteral("asked"), QStringLiteral("answered")); });
            program.showModal(WindowId::AllYesNo);
            return;
        }
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GRIDCRAFT_FAIL_INSIDE_AN_ANSWER"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("aFailedCheckInsideAnAnswerEndsTheTestAtOnce")});
        // Far beyond what the run takes; a run that waits in the window never ends by itself.
        const bool ended = run.waitForFinished(60000);
        if (!ended) run.kill();
        const QString said = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(ended, "the run waited in the window the failed check left up");
        QCOMPARE(run.exitCode(), 1);  // one test failed: the one that was meant to
        QVERIFY2(said.contains(
                     QStringLiteral("FAIL!  : TestProgram::aFailedCheckInsideAnAnswerEndsTheTestAtOnce() "
                                    "Compared values are not the same")),
                 qPrintable(said));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
