// The work area's commands that ask the user, driven without a window: every way of answering
// their boxes (Yes, No, closed without an answer, a file chosen or Cancel), what is asked and
// what the window is told, in order, and what changes in the model and in the files.
#include "core/programstate.h"
#include "tests/support/files.h"
#include "workarea/rules/modelfile.h"
#include "workarea/rules/workareaflows.h"

#include <QStringList>
#include <QTest>

using namespace gridcraft;

namespace {

const QString Title = QStringLiteral("Gridcraft Win3 ");

// The boxes, answered from a list as a user would, in order:
//   Yes  No  closed       the yes/no question (closed: from its frame, without an answer)
//   file:NAME             the file dialog: NAME chosen in the scratch folder
//   gone:NAME             the file dialog: NAME chosen in a folder that is not there
//   cancel                the file dialog: Cancel
// A message needs no answer. What was put up goes to the log: "ask N", "open dialog" or "save
// dialog" with the name it was offered, "message N" and "warning: text"; a box with no answer
// left is logged "unanswered" and closed.
struct ScriptedBoxes final : WorkAreaBoxes {
    ProgramState& state;
    QString folder;
    QStringList answers;
    QStringList& log;
    QList<int> modesAsked;  // FileDialogMode while each question was up
    QString lastReason;

    ScriptedBoxes(ProgramState& s, QString f, QStringList a, QStringList& l)
        : state(s), folder(std::move(f)), answers(std::move(a)), log(l) {}

    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }

    int ask(Question question) override {
        log << QStringLiteral("ask %1").arg(int(question));
        modesAsked << state.FileDialogMode;
        const QString answer = next();
        if (answer == QLatin1String("Yes")) return AnswerYes;
        if (answer == QLatin1String("No")) return AnswerNo;
        if (answer != QLatin1String("closed")) log << QStringLiteral("unanswered");
        return question;  // what the box leaves when it is closed without an answer
    }
    void chooseFile(FileChoice choice) override {
        log << (choice == FileChoice::Open ? QStringLiteral("open dialog") : QStringLiteral("save dialog")) +
                   QStringLiteral(" offering '%1'").arg(state.ChosenFile);
        if (state.FileDialogMode != DialogModelFiles) log << QStringLiteral("dialog not for model files");
        const QString answer = next();
        if (answer.startsWith(QLatin1String("file:"))) {
            state.ChosenDir = folder + u'/';
            state.ChosenFile = answer.mid(5);
        } else if (answer.startsWith(QLatin1String("gone:"))) {
            state.ChosenDir = folder + QStringLiteral("/gone/");
            state.ChosenFile = answer.mid(5);
        } else {
            if (answer != QLatin1String("cancel")) log << QStringLiteral("unanswered");
            state.FileDialogMode = DialogCancelled;
        }
    }
    void tell(Message message, const QString& reason) override {
        log << QStringLiteral("message %1").arg(int(message));
        lastReason = reason;
    }
    void warn(const QString& text) override { log << QStringLiteral("warning: ") + text; }
};

// The window, as the flows see it: it logs what it is told and does what it promises to the
// model ("show", "empty", "caption TEXT", "print on white" or "print on black", "menu",
// "palette closed").
struct LoggingView final : WorkAreaView {
    ProgramState& state;
    QStringList& log;
    QString printerFailure;

    LoggingView(ProgramState& s, QStringList& l) : state(s), log(l) {}

    void showModel() override { log << QStringLiteral("show"); }
    void emptyWorkArea() override {
        log << QStringLiteral("empty");
        for (ModelRow& row : state.ModelGrid) row[BackLayer] = row[FrontLayer] = 0;
    }
    void setCaption(const QString& caption) override { log << QStringLiteral("caption ") + caption; }
    QString printPicture(const QColor& background) override {
        log << (background == QColor(Qt::white) ? QStringLiteral("print on white")
                                                : QStringLiteral("print on black"));
        if (background != QColor(Qt::white) && background != QColor(Qt::black))
            log << QStringLiteral("odd background");
        return printerFailure;
    }
    void returnToMenu() override { log << QStringLiteral("menu"); }
    void closePalette() override { log << QStringLiteral("palette closed"); }
    // What a screen reader is told, apart from the log.
    void say(const QString& words) override { said << words; }
    QStringList said;
};

// The model in the work area before a command: box 5 holds parts 12 and 7 and a reserved 99.
const ModelRow Before{12, 7, 99};
// The model in good.pic: box 3 holds parts 4 and 5.
const ModelRow InGoodFile{4, 5, 0};

struct Rig {
    testing::ScratchFolder scratch;
    ProgramState state;
    QStringList log;
    ScriptedBoxes boxes;
    LoggingView view{state, log};
    WorkAreaFlows flows{state, view, boxes};

    explicit Rig(const QStringList& answers) : boxes(state, scratch.root, answers, log) {
        state.ProgramTitle = Title;
        state.GridMode = GridShown;
        state.LastBox = BoxCount - 1;
        state.ModelGrid.assign(BoxCount, ModelRow{0, 0, 0});
        state.ModelGrid[5] = Before;
        state.ModelFileName = QStringLiteral("m.pic");
        std::vector<ModelRow> good(BoxCount, ModelRow{0, 0, 0});
        good[3] = InGoodFile;
        modelfile::writeModelFile(scratch.path(QStringLiteral("good.pic")), good);
        testing::writeBytes(scratch.path(QStringLiteral("bad.pic")), "not a model\r\n");
    }

    // Runs the command by its name; what a closing check or the session's end decided is logged.
    void run(const QString& command) {
        if (command == QLatin1String("clear"))
            flows.clearAll();
        else if (command == QLatin1String("exit"))
            flows.exitToMenu();
        else if (command == QLatin1String("open"))
            flows.openFile();
        else if (command == QLatin1String("save"))
            flows.saveFile();
        else if (command == QLatin1String("print"))
            flows.print();
        else if (command.startsWith(QLatin1String("drop:")))
            flows.openNamedFile(scratch.path(command.mid(5)));
        else if (command == QLatin1String("close"))
            log << (flows.mayClose() ? QStringLiteral("closes") : QStringLiteral("stays"));
        else if (command == QLatin1String("session") || command == QLatin1String("session, no work area"))
            log << (mayEndSession(state, command == QLatin1String("session"), boxes)
                        ? QStringLiteral("may end")
                        : QStringLiteral("refused"));
        else
            QFAIL(qPrintable(QStringLiteral("no command '%1'").arg(command)));
    }
};

QStringList list(const char* items) {
    return QString::fromLatin1(items).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

}  // namespace

class TestWorkAreaFlows : public QObject {
    Q_OBJECT

private slots:
    // Every command, every answer: what is asked and told, in order, and what is left of the
    // model's state. "model" is the model afterwards: as before, emptied, or good.pic's.
    void flows_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("changedAfter");
        QTest::addColumn<QString>("fileAfter");
        QTest::addColumn<QString>("model");

        const char* caption = "caption Gridcraft Win3 ";
        const QString captionM = QString::fromLatin1(caption) + QStringLiteral(" [m.pic]");
        const QString captionGood = QString::fromLatin1(caption) + QStringLiteral(" [good.pic]");
        const QString captionNew = QString::fromLatin1(caption) + QStringLiteral(" [new.pic]");

        QTest::newRow("clear, nothing unsaved")
            << "clear" << false << "" << QString("empty|") + caption << 0 << ""
            << "emptied";
        QTest::newRow("clear, No gives the changes up")
            << "clear" << true << "No" << QString("ask 4|empty|") + caption << 0 << ""
            << "emptied";
        QTest::newRow("clear, Yes keeps them") << "clear" << true << "Yes"
                                               << "ask 4" << 1 << "m.pic"
                                               << "before";
        QTest::newRow("clear, closed keeps them") << "clear" << true << "closed"
                                                  << "ask 4" << 1 << "m.pic"
                                                  << "before";

        QTest::newRow("exit, nothing unsaved") << "exit" << false << ""
                                               << "menu" << 0 << ""
                                               << "before";
        QTest::newRow("exit, No leaves") << "exit" << true << "No"
                                         << "ask 3|menu" << 0 << ""
                                         << "before";
        QTest::newRow("exit, Yes stays") << "exit" << true << "Yes"
                                         << "ask 3" << 1 << "m.pic"
                                         << "before";
        QTest::newRow("exit, closed stays") << "exit" << true << "closed"
                                            << "ask 3" << 1 << "m.pic"
                                            << "before";

        QTest::newRow("close, nothing unsaved") << "close" << false << ""
                                                << "empty|palette closed|closes" << 0 << ""
                                                << "emptied";
        QTest::newRow("close, No closes") << "close" << true << "No"
                                          << "ask 3|empty|palette closed|closes" << 1 << ""
                                          << "emptied";
        QTest::newRow("close, Yes stays") << "close" << true << "Yes"
                                          << "ask 3|stays" << 1 << "m.pic"
                                          << "before";
        QTest::newRow("close, closed stays") << "close" << true << "closed"
                                             << "ask 3|stays" << 1 << "m.pic"
                                             << "before";

        // The session's end changes nothing itself: the changes stay marked until it really ends.
        QTest::newRow("session, nothing unsaved") << "session" << false << ""
                                                  << "may end" << 0 << "m.pic"
                                                  << "before";
        QTest::newRow("session, no work area") << "session, no work area" << true << ""
                                               << "may end" << 1 << "m.pic"
                                               << "before";
        QTest::newRow("session, No lets it end") << "session" << true << "No"
                                                 << "ask 3|may end" << 1 << "m.pic"
                                                 << "before";
        QTest::newRow("session, Yes refuses") << "session" << true << "Yes"
                                              << "ask 3|refused" << 1 << "m.pic"
                                              << "before";
        QTest::newRow("session, closed refuses") << "session" << true << "closed"
                                                 << "ask 3|refused" << 1 << "m.pic"
                                                 << "before";

        QTest::newRow("print, No") << "print" << true << "No"
                                   << "ask 1" << 1 << "m.pic"
                                   << "before";
        QTest::newRow("print, closed") << "print" << false << "closed"
                                       << "ask 1" << 0 << "m.pic"
                                       << "before";
        QTest::newRow("print on white") << "print" << true << "Yes|Yes"
                                        << "ask 1|ask 5|print on white" << 1 << "m.pic"
                                        << "before";
        QTest::newRow("print on black") << "print" << false << "Yes|No"
                                        << "ask 1|ask 5|print on black" << 0 << "m.pic"
                                        << "before";
        QTest::newRow("print, background closed: black") << "print" << false << "Yes|closed"
                                                         << "ask 1|ask 5|print on black" << 0 << "m.pic"
                                                         << "before";

        QTest::newRow("open, nothing unsaved")
            << "open" << false << "file:good.pic"
            << "open dialog offering 'm.pic'|show|" + captionGood << 0 << "good.pic"
            << "opened";
        QTest::newRow("open over changes, No")
            << "open" << true << "No|file:good.pic"
            << "ask 7|open dialog offering 'm.pic'|show|" + captionGood << 0 << "good.pic"
            << "opened";
        QTest::newRow("open over changes, Yes saves first") << "open" << true << "Yes"
                                                            << "ask 7" << 1 << "m.pic"
                                                            << "before";
        QTest::newRow("open over changes, closed") << "open" << true << "closed"
                                                   << "ask 7" << 1 << "m.pic"
                                                   << "before";
        QTest::newRow("open, Cancel keeps the changes")
            << "open" << true << "No|cancel"
            << "ask 7|open dialog offering 'm.pic'|" + captionM << 1 << "m.pic"
            << "before";
        QTest::newRow("open, a bad file keeps the changes")
            << "open" << true << "No|file:bad.pic"
            << "ask 7|open dialog offering 'm.pic'|message 13|" + captionM << 1 << "m.pic"
            << "before";
        QTest::newRow("open, a missing file")
            << "open" << false << "file:none.pic"
            << "open dialog offering 'm.pic'|message 13|" + captionM << 0 << "m.pic"
            << "before";

        QTest::newRow("dropped, nothing unsaved") << "drop:good.pic" << false << ""
                                                  << "show|" + captionGood << 0 << "good.pic"
                                                  << "opened";
        QTest::newRow("dropped over changes, No") << "drop:good.pic" << true << "No"
                                                  << "ask 7|show|" + captionGood << 0 << "good.pic"
                                                  << "opened";
        QTest::newRow("dropped over changes, Yes") << "drop:good.pic" << true << "Yes"
                                                   << "ask 7" << 1 << "m.pic"
                                                   << "before";
        QTest::newRow("dropped, a bad file") << "drop:bad.pic" << true << "No"
                                             << "ask 7|message 13|" + captionM << 1 << "m.pic"
                                             << "before";

        // Save asks nothing about the changes: it is how they are kept.
        QTest::newRow("save") << "save" << true << "file:new.pic"
                              << "save dialog offering 'm.pic'|" + captionNew << 0 << "new.pic"
                              << "before";
        QTest::newRow("save, Cancel") << "save" << true << "cancel"
                                      << "save dialog offering 'm.pic'|" + captionM << 1 << "m.pic"
                                      << "before";
        QTest::newRow("save, no name") << "save" << true << "file:"
                                       << "save dialog offering 'm.pic'|" + captionM << 1 << "m.pic"
                                       << "before";
        QTest::newRow("save, a wildcard")
            << "save" << true << "file:*.pic"
            << "save dialog offering 'm.pic'|message 14|" + captionM << 1 << "m.pic"
            << "before";
        QTest::newRow("save, a hidden name")
            << "save" << true << "file:.pic"
            << "save dialog offering 'm.pic'|message 14|" + captionM << 1 << "m.pic"
            << "before";
        QTest::newRow("save, a folder that is gone")
            << "save" << true << "gone:new.pic"
            << "save dialog offering 'm.pic'|message 14|" + captionM << 1 << "m.pic"
            << "before";
    }
    void flows() {
        QFETCH(QString, command);
        QFETCH(bool, changed);
        QFETCH(QString, answers);
        QFETCH(QString, log);
        QFETCH(int, changedAfter);
        QFETCH(QString, fileAfter);
        QFETCH(QString, model);
        Rig rig(answers.split(QLatin1Char('|'), Qt::SkipEmptyParts));
        rig.state.ModelChanged = changed ? 1 : 0;
        rig.run(command);
        QCOMPARE(rig.log.join(QLatin1Char('|')), log);
        QVERIFY2(rig.boxes.answers.isEmpty(),
                 qPrintable(QStringLiteral("answers left: ") + rig.boxes.answers.join(u' ')));
        QCOMPARE(rig.state.ModelChanged, changedAfter);
        QCOMPARE(rig.state.ModelFileName, fileAfter);
        QCOMPARE(rig.state.FileDialogMode, DialogIdle);
        if (model == QLatin1String("opened")) {
            QCOMPARE(rig.state.ModelGrid[3], InGoodFile);
            QCOMPARE(rig.state.ModelGrid[5], (ModelRow{0, 0, 0}));
        } else {
            QCOMPARE(rig.state.ModelGrid[3], (ModelRow{0, 0, 0}));
            QCOMPARE(rig.state.ModelGrid[5],
                     model == QLatin1String("emptied") ? (ModelRow{0, 0, 99}) : Before);
        }
        // A screen reader is told in a few words of a model saved or opened and of the boxes
        // emptied, of nothing else.
        QStringList said;
        if (command == QLatin1String("save") && changedAfter == 0)
            said << QStringLiteral("Saved as ") + fileAfter;
        if (model == QLatin1String("opened")) said << QStringLiteral("Opened ") + fileAfter;
        if (command == QLatin1String("clear") && model == QLatin1String("emptied"))
            said << QStringLiteral("Every box is empty");
        QCOMPARE(rig.view.said, said);
        // A failed save, and a file that is not there, say why in words for the user below
        // the message.
        if (log.contains(QLatin1String("message 14")) || answers.contains(QLatin1String("none.pic")))
            QVERIFY(!rig.boxes.lastReason.isEmpty());
    }

    // The question about leaving is asked while the work area is being left, which the box reads.
    void exitAsksWhileLeaving() {
        Rig rig(list("Yes"));
        rig.state.ModelChanged = 1;
        rig.flows.exitToMenu();
        QCOMPARE(rig.boxes.modesAsked, QList<int>{DialogLeavingWorkArea});
        QCOMPARE(rig.state.FileDialogMode, DialogIdle);
        QCOMPARE(rig.state.GridMode, GridShown);
        Rig left(list("No"));
        left.state.ModelChanged = 1;
        left.flows.exitToMenu();
        QCOMPARE(left.state.GridMode, GridNoWorkArea);
    }

    // Open and Save swallow the release of the click that gave them, whatever the answers.
    void fileCommandsSkipTheNextRelease_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answers");
        QTest::newRow("open, Yes to the question") << "open"
                                                   << "Yes";
        QTest::newRow("open, cancelled") << "open"
                                         << "No|cancel";
        QTest::newRow("dropped") << "drop:good.pic"
                                 << "No";
        QTest::newRow("save, cancelled") << "save"
                                         << "cancel";
        QTest::newRow("saved") << "save"
                               << "file:new.pic";
    }
    void fileCommandsSkipTheNextRelease() {
        QFETCH(QString, command);
        QFETCH(QString, answers);
        Rig rig(answers.split(QLatin1Char('|'), Qt::SkipEmptyParts));
        rig.state.ModelChanged = 1;
        rig.run(command);
        QCOMPARE(rig.state.SkipNextRelease, 1);
    }

    // What Save writes is the model as it is, every box and its reserved value; what Open
    // reads comes from the folder and the name chosen.
    void saveWritesTheModelAndOpenReadsIt() {
        Rig rig(list("file:new.pic"));
        rig.state.ModelChanged = 1;
        rig.flows.saveFile();
        const modelfile::ReadResult read =
            modelfile::readModelFile(rig.scratch.path(QStringLiteral("new.pic")), BoxCount);
        QVERIFY2(read.ok(), qPrintable(read.detail()));
        QCOMPARE(read.value(), rig.state.ModelGrid);

        Rig again(list("file:new.pic"));
        testing::writeBytes(again.scratch.path(QStringLiteral("new.pic")),
                            modelfile::formatModel(rig.state.ModelGrid));
        again.state.ModelGrid[5] = ModelRow{0, 0, 0};
        again.flows.openFile();
        QCOMPARE(again.state.ModelGrid, rig.state.ModelGrid);
        QCOMPARE(again.state.ChosenDir, again.scratch.root + u'/');
    }

    // A printer that fails is told, in its own words, after the window has been put back.
    void aFailingPrinterIsTold() {
        Rig rig(list("Yes|No"));
        rig.view.printerFailure = QStringLiteral("There is no printer.");
        rig.flows.print();
        QCOMPARE(rig.log, list("ask 1|ask 5|print on black|warning: There is no printer."));
    }
};

QTEST_GUILESS_MAIN(TestWorkAreaFlows)
#include "tst_workareaflows.moc"
