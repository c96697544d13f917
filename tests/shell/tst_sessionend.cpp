// The program told to stop (SIGTERM at logout, SIGHUP when its terminal goes, SIGINT from the
// keyboard): the program itself, run as a child process, keeps an unsaved model as a new model
// file in the models folder, which the file dialog lists and Open reads, and writes nothing
// when nothing is unsaved. Choosing the name and keeping the model once are tested without it.
#include "filedialog/acceptrules.h"
#include "tests/support/files.h"
#include "tests/support/programchild.h"
#include "workarea/modelfile.h"
#include "workarea/recovery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>

#include <sys/stat.h>

using namespace gridcraft;
using testing::ProgramChild;

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void stopSignals_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unsaved");
        for (const auto& [name, signal] : {std::pair{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}}) {
            QTest::addRow("%s, unsaved changes", name) << signal << true;
            QTest::addRow("%s, nothing unsaved", name) << signal << false;
        }
    }
    void stopSignals() {
        QFETCH(int, signal);
        QFETCH(bool, unsaved);
        ProgramChild child(unsaved ? ProgramChild::Model::Unsaved : ProgramChild::Model::Saved);
        QVERIFY2(child.start(), qPrintable(child.error()));
        const QStringList before = QDir(child.modelsFolder()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!before.isEmpty());  // the samples

        QCOMPARE(::kill(static_cast<pid_t>(child.pid()), signal), 0);
        QVERIFY(child.waitForEnd());
        const QString said = child.output() + child.errors();
        // It ends as the signal ends any program, and only once the model is safe.
        QCOMPARE(child.process().exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.process().exitCode(), signal);
        QVERIFY2(!said.contains(QStringLiteral("asked:")), qPrintable(said));

        const QStringList kept = child.keptModels();
        if (!unsaved) {
            QVERIFY2(kept.isEmpty(), qPrintable(said));
            QCOMPARE(QDir(child.modelsFolder()).entryList(QDir::Files | QDir::Hidden), before);
            return;
        }
        QCOMPARE(kept.size(), 1);
        const QString path = QDir(child.modelsFolder()).filePath(kept.first());
        QCOMPARE(testing::contents(path), modelfile::formatModel(testing::childModel()));
        QVERIFY2(said.contains(QStringLiteral("the unsaved model is kept in ") + path), qPrintable(said));
        QStringList all = before + kept;
        all.sort();
        QCOMPARE(QDir(child.modelsFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), all);
        // An ordinary model: the file dialog lists it, Open reads it.
        QVERIFY(readFolderNames(child.modelsFolder(), QStringLiteral("*.pic")).files.contains(kept.first()));
        const modelfile::ReadResult read = modelfile::readModelFile(path);
        QVERIFY2(read.ok(), qPrintable(read.detail()));
        QCOMPARE(read.value(), testing::childModel());
    }

    // An end the user chooses keeps nothing: closed from its frame with the changes given up
    // (No), the program asks once and ends as usual, and no file is written on the way out.
    void aNormalEndKeepsNothing() {
        QProcessEnvironment env;
        env.insert(QStringLiteral("GRIDCRAFT_PROGRAM_CHILD_CLOSE"), QStringLiteral("1"));
        ProgramChild child(ProgramChild::Model::Unsaved, QStringLiteral("No"), env);
        QVERIFY2(child.start(), qPrintable(child.error()));
        QVERIFY(child.waitForEnd());
        const QString said = child.output() + child.errors();
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 0);
        QCOMPARE(said.count(QStringLiteral("asked: Changes made, do you wish save model before exiting.")), 1);
        QVERIFY2(child.keptModels().isEmpty(), qPrintable(said));
    }

    // Without a home the program runs on the samples: a model it cannot keep in a models folder
    // of the user's goes to the folder the user last chose in the file dialog, never among the
    // samples; with no folder chosen it is not kept, and the log says so.
    void withoutAModelsFolderNothingGoesAmongTheSamples_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("no folder chosen") << false;
        QTest::newRow("a folder chosen in the file dialog") << true;
    }
    void withoutAModelsFolderNothingGoesAmongTheSamples() {
        QFETCH(bool, chosen);
        testing::ScratchFolder scratch;
        const QString samples = scratch.path(QStringLiteral("samples"));
        QVERIFY(QDir().mkpath(samples));
        for (const QString& name : QDir(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples")).entryList({"*.pic"}, QDir::Files))
            QVERIFY(QFile::copy(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/") + name, samples + u'/' + name));
        const QStringList before = QDir(samples).entryList(QDir::Files | QDir::Hidden);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), scratch.path(QStringLiteral("gone")));
        env.insert(QStringLiteral("GRIDCRAFT_PROGRAM_CHILD_SAMPLES"), samples);
        const QString mine = scratch.path(QStringLiteral("mine"));
        if (chosen) {
            QVERIFY(QDir().mkpath(mine));
            env.insert(QStringLiteral("GRIDCRAFT_PROGRAM_CHILD_CHOSEN_DIR"), mine + u'/');
        }
        ProgramChild child(ProgramChild::Model::Unsaved, QStringLiteral("Yes"), env);
        QVERIFY2(child.start(), qPrintable(child.error()));
        QCOMPARE(::kill(static_cast<pid_t>(child.pid()), SIGTERM), 0);
        QVERIFY(child.waitForEnd());
        const QString said = child.output() + child.errors();
        QCOMPARE(child.process().exitCode(), SIGTERM);
        QCOMPARE(QDir(samples).entryList(QDir::Files | QDir::Hidden), before);
        if (!chosen) {
            QVERIFY2(said.contains(QStringLiteral("the unsaved model could not be kept")), qPrintable(said));
            QCOMPARE(QDir(scratch.root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("samples")});
            return;
        }
        const QStringList kept = QDir(mine).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept.first().startsWith(QStringLiteral("recovered-")));
        QCOMPARE(testing::contents(mine + u'/' + kept.first()), modelfile::formatModel(testing::childModel()));
    }

    // A signal the program was started with ignored (nohup) stays ignored.
    void aSignalIgnoredAtStartStaysIgnored() {
        ProgramChild child(ProgramChild::Model::Unsaved);
        child.process().setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
        QVERIFY2(child.start(), qPrintable(child.error()));
        QCOMPARE(::kill(static_cast<pid_t>(child.pid()), SIGHUP), 0);
        QCOMPARE(::kill(static_cast<pid_t>(child.pid()), SIGTERM), 0);
        QVERIFY(child.waitForEnd());
        QCOMPARE(child.process().exitCode(), SIGTERM);
        QCOMPARE(child.keptModels().size(), 1);
    }

    void keptNames_data() {
        QTest::addColumn<QStringList>("there");  // names in the folder already
        QTest::addColumn<QString>("expected");
        QTest::newRow("an empty folder") << QStringList{} << "recovered-20261225-0930.pic";
        QTest::newRow("one of this minute") << QStringList{"recovered-20261225-0930.pic"}
                                            << "recovered-20261225-0930-2.pic";
        QTest::newRow("two of this minute") << QStringList{"recovered-20261225-0930.pic", "recovered-20261225-0930-2.pic"}
                                            << "recovered-20261225-0930-3.pic";
        QTest::newRow("a folder under the name") << QStringList{"recovered-20261225-0930.pic/"}
                                                 << "recovered-20261225-0930-2.pic";
        QTest::newRow("a link to nowhere under the name") << QStringList{"recovered-20261225-0930.pic@"}
                                                          << "recovered-20261225-0930-2.pic";
        QTest::newRow("another minute's") << QStringList{"recovered-20261225-0929.pic"} << "recovered-20261225-0930.pic";
    }
    void keptNames() {
        QFETCH(QStringList, there);
        QFETCH(QString, expected);
        testing::ScratchFolder folder;
        QMap<QString, QByteArray> before;
        for (QString name : there) {
            if (name.endsWith(u'/')) {
                QVERIFY(QDir().mkpath(folder.path(name.chopped(1))));
            } else if (name.endsWith(u'@')) {
                name.chop(1);
                QVERIFY(QFile::link(folder.path(QStringLiteral("nowhere")), folder.path(name)));
            } else {
                QVERIFY(testing::writeBytes(folder.path(name), "the user's own " + name.toLatin1()));
                before.insert(name, testing::contents(folder.path(name)));
            }
        }
        const QDateTime when(QDate(2026, 12, 25), QTime(9, 30, 59));
        const std::vector<ModelRow> grid = testing::childModel();
        const Result<QString> kept = recovery::keepModel(folder.root, grid, BoxCount, when);
        QVERIFY2(kept.ok(), qPrintable(kept.detail()));
        QCOMPARE(kept.value(), folder.path(expected));
        QCOMPARE(testing::contents(kept.value()), modelfile::formatModel(grid));
        for (auto it = before.cbegin(); it != before.cend(); ++it) QCOMPARE(testing::contents(folder.path(it.key())), it.value());
        QVERIFY(!QFileInfo::exists(folder.path(QStringLiteral("nowhere"))));
        QCOMPARE(QDir(folder.root).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot).size(),
                 there.size() + 1);
    }

    // A folder it cannot write into: nothing is left behind, and the failure says why.
    void aFolderThatCannotHoldIt() {
        testing::ScratchFolder folder;
        const QString missing = folder.path(QStringLiteral("gone"));
        const Result<QString> kept = recovery::keepModel(missing, testing::childModel(), BoxCount, QDateTime::currentDateTime());
        QVERIFY(!kept.ok());
        QVERIFY2(kept.reason().contains(missing), qPrintable(kept.reason()));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // However many ways of ending come one after another, the same model is kept once; a model
    // changed since is kept again; nothing is kept when nothing is unsaved.
    void keptOnce() {
        testing::ScratchFolder folder;
        ProgramState state;
        state.ModelGrid = testing::childModel();
        state.LastBox = BoxCount - 1;
        state.ModelChanged = 1;
        ModelKeeper keeper;
        const QDateTime when(QDate(2026, 12, 25), QTime(9, 30));
        QVERIFY(!keeper.keepUnsaved(state, false, folder.root, when));  // the work area is not open
        state.ModelChanged = 0;
        QVERIFY(!keeper.keepUnsaved(state, true, folder.root, when));  // nothing unsaved
        QVERIFY(QDir(folder.root).isEmpty());
        state.ModelChanged = 1;
        QVERIFY(!keeper.isKept(state, true));
        QCOMPARE(keeper.keepUnsaved(state, true, folder.root, when), folder.path(QStringLiteral("recovered-20261225-0930.pic")));
        QVERIFY(keeper.isKept(state, true));
        QVERIFY(!keeper.keepUnsaved(state, true, folder.root, when));
        state.ModelGrid[5] = {3, 0, 0};
        QVERIFY(!keeper.isKept(state, true));
        QCOMPARE(keeper.keepUnsaved(state, true, folder.root, when), folder.path(QStringLiteral("recovered-20261225-0930-2.pic")));
        QCOMPARE(QDir(folder.root).entryList(QDir::Files).size(), 2);
    }
};

int main(int argc, char** argv) {
    if (testing::isProgramChild()) return testing::runProgramChild(argc, argv);
    QApplication app(argc, argv);
    TestSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
