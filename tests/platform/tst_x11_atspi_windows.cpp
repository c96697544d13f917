// The program as a screen reader sees it, through a real AT-SPI client over the bus of the
// suite's own D-Bus session: every window in the tree with its role, name and states, the
// container's child windows active and focused while they have the keyboard, the work area's
// buttons beside its boxes, the palette's parts that can be pressed and say which is chosen,
// the dialogs; pressing a part and a command button over the bus does what a click does; and
// the focus events that come when the windows change are all from objects that are there.
#include "core/process.h"
#include "dialogs/rules/texts.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "palette/rules/catalogue.h"
#include "palette/shapes.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/atspi.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace gridcraft;
using gridcraft::testing::AtSpiClient;
using gridcraft::testing::hasState;
using gridcraft::testing::step;
using gridcraft::testing::stepRole;

namespace {

const QString Frame = QStringLiteral("frame");
const QString Button = QStringLiteral("push button");

// The paths of the windows, from the application down.
QJsonArray containerPath() { return {stepRole(Frame)}; }
QJsonArray childFramePath() {
    return {stepRole(Frame), stepRole(QStringLiteral("layered pane")), stepRole(Frame)};
}
QJsonArray childWindowPath() {
    QJsonArray p = childFramePath();
    p.append(0);
    return p;
}
QJsonArray surfacePath() {
    QJsonArray p = childWindowPath();
    p.append(0);
    return p;
}
QJsonArray palettePath() { return {step(Frame, QStringLiteral("Shapes"))}; }
QJsonArray with(QJsonArray path, const QJsonValue& next) {
    path.append(next);
    return path;
}

QString describeFailure(const QJsonObject& answer) {
    return answer.value(QStringLiteral("error")).toString();
}
QString name(const QJsonValue& v) { return v.toObject().value(QStringLiteral("name")).toString(); }
QString role(const QJsonValue& v) { return v.toObject().value(QStringLiteral("role")).toString(); }

// The names of the objects that took the focus (focus: events) heard, in order, and of the
// windows that became active ("window NAME"); a fault when any event, focus or window, came from
// an object that was gone when it was heard.
QStringList focusEvents(const QJsonArray& events, QString* fault) {
    QStringList names;
    for (const QJsonValue& v : events) {
        const QJsonObject e = v.toObject();
        const QString type = e.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("window:activate"))
            names << QStringLiteral("window ") + e.value(QStringLiteral("name")).toString();
        if (!e.value(QStringLiteral("alive")).toBool())
            *fault = QStringLiteral("%1 from an object that is gone (%2)")
                         .arg(e.value(QStringLiteral("type")).toString(),
                              e.value(QStringLiteral("error")).toString());
        if (type.startsWith(QLatin1String("focus"))) names << e.value(QStringLiteral("name")).toString();
    }
    return names;
}

}  // namespace

class TestAtSpi : public QObject {
    Q_OBJECT

public:
    AtSpiClient* client = nullptr;

private:
    // The program started on the screen with its container active, seen over the bus.
    void startProgram(Program& program) {
        program.platform().setProgramFolder(scratch_.root);
        program.start();
        QVERIFY(QTest::qWaitForWindowExposed(program.container()));
        program.container()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        QTRY_VERIFY_WITH_TIMEOUT(!client->describe(childWindowPath()).contains(QStringLiteral("error")),
                                 10000);
    }
    WorkArea& openWorkArea(Program& program) {
        program.platform().setProgramFolder(scratch_.root);
        WorkArea& display = testing::openWorkAreaOnScreen(
            program, [](MDIContainer* container) { container->activateWindow(); });
        program.close(WindowId::MainMenu);  // as Create does
        if (!QTest::qWaitFor(
                [&] { return name(client->describe(childFramePath())) == QLatin1String("work area"); },
                10000))
            qWarning("the work area's frame was not seen over the bus");
        if (!QTest::qWaitFor(
                [&] {
                    return client->describe(palettePath()).value(QStringLiteral("childCount")).toInt() > 0;
                },
                10000))
            qWarning("the palette was not seen over the bus");
        return display;
    }

    // The focus events heard until `count` objects have taken the focus, or a while has passed;
    // then those the program sends once it has done all it had to do after them, so that one
    // too many is heard too.
    QStringList heardFocus(int count, QString* fault) {
        QStringList heard;
        QDeadlineTimer deadline(10000);
        while (heard.size() < count && !deadline.hasExpired()) {
            heard += focusEvents(client->events(), fault);
            QTest::qWait(20);
        }
        if (!untilIdle()) qWarning("the program was still busy after the focus events");
        heard += focusEvents(client->events(), fault);
        return heard;
    }

    // Runs the event loop until the program has nothing left to do: every event and every timer
    // that was due has run, and the loop is about to wait for the next event. False when that
    // does not come within the bound.
    static bool untilIdle(int timeoutMs = 5000) {
        QEventLoop loop;
        bool idle = false;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Connected once the loop runs, so that the events already waiting are handled first.
        QTimer::singleShot(0, &loop, [&] {
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                             &loop, [&] {
                                 idle = true;
                                 loop.quit();
                             });
        });
        bound.start(timeoutMs);
        loop.exec();
        return idle;
    }

    testing::ScratchFolder scratch_;

private slots:
    void initTestCase() {
        client = new AtSpiClient;
        QVERIFY2(client->ready(), qPrintable(client->error()));
    }
    void cleanupTestCase() { delete client; }

    // The main menu: the container is an active frame, the main menu's own frame inside it is
    // active and focused, and its four buttons are there by their captions with their action.
    void mainMenu() {
        Program program{programWindows()};
        startProgram(program);
        const QJsonObject container = client->describe(containerPath());
        QCOMPARE(role(container), Frame);
        QCOMPARE(name(container), testing::ProgramTitle);
        QVERIFY(hasState(container, QStringLiteral("active")));

        const QJsonObject frame = client->describe(childFramePath());
        QCOMPARE(role(frame), Frame);
        QCOMPARE(name(frame), QStringLiteral("main menu"));  // the container's caption is the program's
        for (const char* state : {"active", "focused", "showing", "visible"})
            QVERIFY2(hasState(frame, QLatin1String(state)), state);

        const QJsonObject menu = client->describe(childWindowPath(), true);
        const QJsonArray buttons = menu.value(QStringLiteral("children")).toArray();
        const QStringList captions{"Create", "Help", "About..", "Exit Program"};
        QCOMPARE(buttons.size(), captions.size());
        QCOMPARE(menu.value(QStringLiteral("childParents")).toInt(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            const QJsonObject b = buttons[i].toObject();
            QCOMPARE(name(b), captions[i]);
            QCOMPARE(role(b), Button);
            QCOMPARE(b.value(QStringLiteral("index")).toInt(), i);
            QVERIFY(b.value(QStringLiteral("actions")).toArray().contains(QStringLiteral("Press")));
        }
        QVERIFY(hasState(buttons[0].toObject(), QStringLiteral("focused")));

        // Tab is heard button by button.
        client->events();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QString fault;
        QCOMPARE(heardFocus(2, &fault), (QStringList{"Help", "About.."}));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // And round from the last button to the first, and back, button to button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(heardFocus(2, &fault), (QStringList{"Exit Program", "Create"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(heardFocus(1, &fault), QStringList{"Exit Program"});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // Pressed over the bus, Create opens the work area as a click does; the focus goes to the
        // work area's grid button and its frame becomes the active one, and nothing is heard from
        // the main menu going away.
        client->events();
        QVERIFY(client->act(with(childWindowPath(), step(Button, "Create"))));
        QTRY_VERIFY(program.isOpen(WindowId::Display));
        QTRY_VERIFY(!program.isOpen(WindowId::MainMenu));
        QCOMPARE(heardFocus(2, &fault), (QStringList{"Hide Grid - Shapes", "window work area"}));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The work area: its frame active and focused; the boxes, then the grey band and the six
    // buttons by their captions, each at its own index in their parent.
    void workArea() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        const QJsonObject frame = client->describe(childFramePath());
        QCOMPARE(name(frame), QStringLiteral("work area"));
        QCOMPARE(name(client->describe(containerPath())), testing::ProgramTitle);
        QVERIFY(hasState(frame, QStringLiteral("active")));
        QVERIFY(hasState(frame, QStringLiteral("focused")));

        const QJsonObject surface = client->describe(surfacePath(), true);
        const QJsonArray children = surface.value(QStringLiteral("children")).toArray();
        QCOMPARE(children.size(), BoxCount + 7);
        QCOMPARE(surface.value(QStringLiteral("childParents")).toInt(), BoxCount + 7);
        for (int i = 0; i < children.size(); ++i)
            QCOMPARE(children[i].toObject().value(QStringLiteral("index")).toInt(), i);
        QCOMPARE(role(children[0]), QStringLiteral("table cell"));
        QCOMPARE(name(children[0]), QStringLiteral("Row 1, column 1, back: empty; front: empty"));
        QCOMPARE(name(children[246]), QStringLiteral("Row 13, column 19, back: empty; front: empty"));
        const QStringList captions{"Hide Grid - Shapes", "Save File",   "Open File", "Print",
                                   "Clear All",          "Exit to Menu"};
        for (int i = 0; i < 6; ++i) {
            const QJsonObject b = children[BoxCount + 1 + i].toObject();
            QCOMPARE(name(b), captions[i]);
            QCOMPARE(role(b), Button);
            QVERIFY(b.value(QStringLiteral("actions")).toArray().contains(QStringLiteral("Press")));
        }
        QVERIFY(hasState(children[BoxCount + 1].toObject(), QStringLiteral("focused")));
        const QJsonObject save = client->describe(with(surfacePath(), step(Button, "Save File")));
        QCOMPARE(save.value(QStringLiteral("index")).toInt(), BoxCount + 2);

        // On the boxes, each key is heard as the box it goes to, with what the box holds.
        program.get<Shapes>().PicSource_Click(3);
        client->events();
        display.clientArea()->setFocus(Qt::TabFocusReason);
        QString fault;
        // The surface, then the box within it that has the keyboard.
        QCOMPARE(heardFocus(2, &fault), (QStringList{"", "Row 1, column 1, back: empty; front: empty"}));
        QTest::keyClick(display.clientArea(), Qt::Key_Space);
        // The box is heard again with what it holds now, as newly focused (a screen reader drops
        // the name change of the object it is on).
        QCOMPARE(heardFocus(1, &fault),
                 QStringList{"Row 1, column 1, back: " + Catalogue::partName(3) + "; front: empty"});
        QCOMPARE(name(client->describe(with(surfacePath(), 0))),
                 "Row 1, column 1, back: " + Catalogue::partName(3) + "; front: empty");
        QTest::keyClick(display.clientArea(), Qt::Key_Right);
        QTest::keyClick(display.clientArea(), Qt::Key_Down);
        QCOMPARE(heardFocus(2, &fault), (QStringList{"Row 1, column 2, back: empty; front: empty",
                                                     "Row 2, column 2, back: empty; front: empty"}));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(hasState(client->describe(with(surfacePath(), 20)), QStringLiteral("focused")));
        QVERIFY(!hasState(client->describe(with(surfacePath(), 1)), QStringLiteral("focused")));

        // Tab from the last button comes to the boxes, Shift+Tab goes back, nothing between.
        display.Exit1->setFocus(Qt::TabFocusReason);
        QCOMPARE(heardFocus(1, &fault), QStringList{"Exit to Menu"});
        QTest::keyClick(display.Exit1, Qt::Key_Tab);
        QCOMPARE(heardFocus(2, &fault), (QStringList{"", "Row 2, column 2, back: empty; front: empty"}));
        QTest::keyClick(display.clientArea(), Qt::Key_Backtab);
        QCOMPARE(heardFocus(1, &fault), QStringList{"Exit to Menu"});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The palette: a frame of its own, its pages named by their captions without the padding,
    // the page buttons by what they do. Pressing "Next page" and then part 52 over the bus does
    // what clicks on them do, and part 52 is then the selected one; pressing "Hide Grid -
    // Shapes" hides the grid and the palette.
    void paletteAndCommands() {
        Program program{programWindows()};
        program.state().CurrentPart = 7;  // chosen on an earlier visit
        WorkArea& display = openWorkArea(program);
        Shapes& shapes = program.get<Shapes>();
        const QJsonObject palette = client->describe(palettePath(), true);
        QCOMPARE(role(palette), Frame);
        QStringList names;
        for (const QJsonValue& c : palette.value(QStringLiteral("children")).toArray()) names << name(c);
        for (const char* page : {"Mechanical Parts 1", "Building Materials 2", "Tube Fittings 3",
                                 "Kid's Corner 4", "Kid's Fun Shapes 5", "Misc. 6"})
            QVERIFY2(names.contains(QLatin1String(page)), page);
        for (const char* button : {"Previous page", "Next page", "Help"})
            QVERIFY2(names.contains(QLatin1String(button)), button);
        QCOMPARE(shapes.PrevFrame->text(), QStringLiteral("&< <"));
        QCOMPARE(shapes.NextFrame->text(), QStringLiteral("&> >"));

        const QJsonArray page1 = with(palettePath(), step("filler", "Mechanical Parts 1"));
        const QJsonArray page2 = with(palettePath(), step("filler", "Building Materials 2"));
        const QJsonObject part7 = client->describe(with(page1, 6));
        QCOMPARE(name(part7), Catalogue::partName(7) + ", picked");
        QVERIFY(hasState(part7, QStringLiteral("selected")));
        QJsonObject part52 = client->describe(with(page2, 52 - 41));
        QCOMPARE(name(part52), Catalogue::partName(52));
        QCOMPARE(role(part52), Button);
        QCOMPARE(part52.value(QStringLiteral("actions")).toArray(), QJsonArray{"Press"});
        QVERIFY(hasState(part52, QStringLiteral("selectable")));
        QVERIFY(!hasState(part52, QStringLiteral("selected")));
        QVERIFY(!hasState(part52, QStringLiteral("showing")));

        QVERIFY(client->act(with(palettePath(), step(Button, "Next page"))));
        QTRY_COMPARE(program.state().CurrentPage, 1);
        QVERIFY(shapes.IconFrame(1)->isVisible());
        QVERIFY(hasState(client->describe(with(page2, 52 - 41)), QStringLiteral("showing")));

        QCOMPARE(program.state().SkipNextRelease, 1);  // as the work area opened
        QVERIFY(client->act(with(page2, 52 - 41)));
        QCOMPARE(program.state().CurrentPart, 52);
        QCOMPARE(program.state().SkipNextRelease, 0);
        part52 = client->describe(with(page2, 52 - 41));
        QVERIFY(hasState(part52, QStringLiteral("selected")));
        QCOMPARE(name(part52), Catalogue::partName(52) + ", picked");
        QVERIFY(!hasState(client->describe(with(page1, 6)), QStringLiteral("selected")));
        QCOMPARE(name(client->describe(with(page1, 6))), Catalogue::partName(7));
        // As after a click on the part, the next click on a box places it.
        QTest::mouseClick(display.clientArea(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(program.state().ModelGrid[0], (ModelRow{52, 0, 0}));
        QCOMPARE(name(client->describe(with(surfacePath(), 0))),
                 "Row 1, column 1, back: " + Catalogue::partName(52) + "; front: empty");

        QVERIFY(client->act(with(surfacePath(), step(Button, "Hide Grid - Shapes"))));
        QTRY_COMPARE(program.state().GridMode, GridHidden);
        QTRY_VERIFY(!shapes.isVisible());
        QCOMPARE(display.HideShowGrids->text(), QStringLiteral("Show &Grid - Shapes"));
        QTRY_COMPARE(name(client->describe(with(surfacePath(), BoxCount + 1))),
                     QStringLiteral("Show Grid - Shapes"));
        QTRY_VERIFY(!hasState(client->describe(palettePath()), QStringLiteral("showing")));
        QCOMPARE(program.state().ModelGrid[0], (ModelRow{52, 0, 0}));
    }

    // The question and message boxes are alerts described by their question or message; the
    // help and notice windows and the file dialog are dialogs; the file dialog's name box and
    // lists carry the names of their labels.
    void dialogs_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("kind");  // the role
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::newRow("yes/no box") << int(WindowId::AllYesNo) << "alert"
                                    << "Help"
                                    << "Changes made, do you wish save model before exiting.";
        QTest::newRow("message box") << int(WindowId::AMsgbox) << "alert"
                                     << "Help"
                                     << "File not found or wrong format. Check Filename and/or Directory.";
        QTest::newRow("help window") << int(WindowId::HelpAll) << "dialog"
                                     << "Help"
                                     << "";
        QTest::newRow("notice window") << int(WindowId::Licence) << "dialog"
                                       << ""
                                       << "";
        QTest::newRow("file dialog") << int(WindowId::FileInfo) << "dialog"
                                     << "Open"
                                     << "";
    }
    void dialogs() {
        QFETCH(int, window);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        Program program{programWindows()};
        startProgram(program);
        program.state().YesNoCode = QuestionSaveBeforeExit;
        program.state().MessageNumber = MessageCannotOpen;
        program.state().FileDialogMode = 2;
        const auto id = static_cast<WindowId>(window);
        if (id == WindowId::FileInfo) program.window(id)->setWindowTitle(caption);

        QJsonObject seen;
        testing::ModalAnswers answers(
            [&](QWidget* box) {
                if (!QTest::qWaitFor(
                        [&] {
                            return !(seen = client->describe({step(kind, caption)}, true)).contains("error");
                        },
                        10000))
                    qWarning("the dialog was not seen over the bus");
                box->close();
            },
            20000);
        program.showModal(id);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(!seen.contains("error"), qPrintable(describeFailure(seen)));
        QCOMPARE(role(seen), kind);
        QCOMPARE(seen.value(QStringLiteral("description")).toString(), description);
        if (id != WindowId::FileInfo) return;
        QMap<QString, QString> named;  // role -> names
        for (const QJsonValue& c : seen.value(QStringLiteral("children")).toArray())
            if (!name(c).isEmpty()) named[role(c)] += name(c) + QLatin1Char('|');
        QCOMPARE(named.value(QStringLiteral("text")), QStringLiteral("File Name:|"));
        QCOMPARE(named.value(QStringLiteral("list")), QStringLiteral("File Name:|Directory:|"));
    }

    // Exit to Menu: the focus goes from the work area's button to the main menu's Create, and no
    // focus event on the way comes from the work area going away.
    void exitToMenu() {
        Program program{programWindows()};
        WorkArea& display = openWorkArea(program);
        display.FileSave->setFocus(Qt::TabFocusReason);
        client->events();
        program.state().ModelChanged = 0;
        QVERIFY(client->act(with(surfacePath(), step(Button, "Exit to Menu"))));
        QTRY_VERIFY(program.isOpen(WindowId::MainMenu));
        QTRY_VERIFY(!program.isOpen(WindowId::Display));
        QString fault;
        QCOMPARE(heardFocus(2, &fault), (QStringList{"Create", "window main menu"}));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QJsonObject frame = client->describe(childFramePath());
        QVERIFY(hasState(frame, QStringLiteral("active")));
        QCOMPARE(client->describe(with(childWindowPath(), 0)).value(QStringLiteral("name")).toString(),
                 QStringLiteral("Create"));
    }
};

int main(int argc, char** argv) {
    // The bus before the application, which finds it when it is made.
    return testing::runOnAccessibilityBus("tst_x11_atspi_windows", [&] {
        setProgramIdentity();
        QApplication app(argc, argv);
        TestAtSpi test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_x11_atspi_windows.moc"
