// The program told to stop (SIGTERM at logout, SIGHUP when its terminal goes, SIGINT from the
// keyboard): the program itself, run as a child process, keeps an unsaved model as a new model
// file in the models folder, which the file dialog lists and Open reads, or in the state
// folder's recovered/ when the models folder cannot take it, and writes nothing when nothing is
// unsaved. Choosing the name, the places one by one and keeping the model once are tested
// without it.
#include "core/process.h"
#include "filedialog/rules/filedialogrules.h"
#include "tests/support/filerights.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/programchild.h"
#include "workarea/rules/modelfile.h"
#include "workarea/rules/recovery.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <QTemporaryDir>

#include <cerrno>
#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace gridcraft;
using testing::ProgramChild;

namespace {

// A small disk of its own at `where`, seen only by this process and its children (a mount
// namespace of its own): 0, or the system's error number.
int mountSmallDisk(const char* where) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", where, "tmpfs", 0, "size=8k") != 0)
        return errno;
    return 0;
}

// Whether this machine lets the suite mount one (as root, or in a namespace of its own).
bool smallDiskCanBeMounted() {
    QTemporaryDir where;
    const QByteArray path = QFile::encodeName(where.path());
    const pid_t probe = ::fork();
    if (probe == 0) ::_exit(mountSmallDisk(path.constData()) == 0 ? 0 : 1);
    int status = 0;
    return probe > 0 && ::waitpid(probe, &status, 0) == probe && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    // As main() does: a file-size limit then fails a write instead of ending the suite.
    void initTestCase() { prepareProcess(); }

    void stopSignals_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unsaved");
        for (const auto& [name, signal] :
             {std::pair{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}}) {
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
        QCOMPARE(said.count(QStringLiteral("asked: Changes made, do you wish save model before exiting.")),
                 1);
        QVERIFY2(child.keptModels().isEmpty(), qPrintable(said));
        // Nor is a live copy left for the next start: the changes were given up.
        QVERIFY2(QDir(child.stateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                 qPrintable(QDir(child.stateFolder()).entryList(QDir::Files | QDir::Hidden).join(u' ')));
    }

    // Where a model told to stop goes: the models folder (made again when it has gone), else the
    // state folder's recovered/; never among the samples, never into a folder that only the file
    // dialog or a command line named (even /dev), and when nothing can take it the log and
    // standard error say so.
    void keptOnlyInASafePlace_data() {
        QTest::addColumn<bool>("home");
        QTest::addColumn<QString>("stateHome");  // XDG_STATE_HOME: "" none, "state" a scratch one, "samples"
                                                 // among the samples, "/dev", "home" the default
        QTest::addColumn<QString>(
            "modelsFolder");  // what becomes of it once the program runs: "", "removed", "file"; or before:
                              // "unmakeable", "full" (a small disk of its own, filled by the samples)
        QTest::addColumn<QString>("chosen");    // the folder the file dialog last left: "", "mine" or "/dev"
        QTest::addColumn<QString>("expected");  // "models", "recovered" or "nowhere"
        QTest::newRow("the models folder") << true << "state"
                                           << ""
                                           << "mine"
                                           << "models";
        QTest::newRow("the models folder removed") << true << "state"
                                                   << "removed"
                                                   << ""
                                                   << "models";
        QTest::newRow("the models folder a plain file") << true << "state"
                                                        << "file"
                                                        << "mine"
                                                        << "recovered";
        QTest::newRow("the models folder full") << true << "state"
                                                << "full"
                                                << "mine"
                                                << "recovered";
        // The program then runs on the home folder: the state folder in it is still the user's.
        QTest::newRow("the models folder cannot be made, no samples") << true << "home"
                                                                      << "unmakeable"
                                                                      << ""
                                                                      << "recovered";
        QTest::newRow("no home, a state folder") << false << "state"
                                                 << ""
                                                 << "mine"
                                                 << "recovered";
        QTest::newRow("no home, no state folder") << false << ""
                                                  << ""
                                                  << "mine"
                                                  << "nowhere";
        QTest::newRow("no home, no state folder, /dev named") << false << ""
                                                              << ""
                                                              << "/dev"
                                                              << "nowhere";
        QTest::newRow("no home, the state folder among the samples") << false << "samples"
                                                                     << ""
                                                                     << "mine"
                                                                     << "nowhere";
        QTest::newRow("no home, the state folder in /dev") << false << "/dev"
                                                           << ""
                                                           << "/dev"
                                                           << "nowhere";
    }
    void keptOnlyInASafePlace() {
        QFETCH(bool, home);
        QFETCH(QString, stateHome);
        QFETCH(QString, modelsFolder);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        testing::ScratchFolder scratch;
        const QString samples = scratch.path(QStringLiteral("samples"));
        QVERIFY(QDir().mkpath(samples));
        for (const QString& name :
             QDir(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples")).entryList({"*.pic"}, QDir::Files))
            QVERIFY(
                QFile::copy(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/") + name, samples + u'/' + name));
        const QStringList samplesBefore =
            QDir(samples).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString mine = chosen == QLatin1String("mine") ? scratch.path(QStringLiteral("mine")) : chosen;
        if (chosen == QLatin1String("mine")) QVERIFY(QDir().mkpath(mine));
        auto keptIn = [](const QString& folder) {
            return QDir(folder).entryList({QStringLiteral("recovered-*")},
                                          QDir::AllEntries | QDir::Hidden | QDir::System);
        };
        const QStringList chosenBefore = mine.isEmpty() ? QStringList() : keptIn(mine);

        QProcessEnvironment env;
        if (!home) env.insert(QStringLiteral("HOME"), scratch.path(QStringLiteral("gone")));
        const QString state = stateHome == QLatin1String("samples") ? samples
                              : stateHome == QLatin1String("/dev")  ? stateHome
                              : stateHome.isEmpty()                 ? QString()
                                                                    : scratch.path(QStringLiteral("state"));
        const bool devicesHadIt = QFileInfo::exists(QStringLiteral("/dev/gridcraft"));
        if (stateHome != QLatin1String("home")) env.insert(QStringLiteral("XDG_STATE_HOME"), state);
        const bool unmakeable = modelsFolder == QLatin1String("unmakeable");
        env.insert(QStringLiteral("GRIDCRAFT_PROGRAM_CHILD_SAMPLES"),
                   unmakeable ? scratch.path(QStringLiteral("no samples")) : samples);
        if (!mine.isEmpty()) env.insert(QStringLiteral("GRIDCRAFT_PROGRAM_CHILD_CHOSEN_DIR"), mine + u'/');
        ProgramChild child(ProgramChild::Model::Unsaved, QStringLiteral("Yes"), env);
        if (unmakeable)
            QVERIFY(testing::writeBytes(child.home() + QStringLiteral("/Documents"), "not a folder"));
        const bool full = modelsFolder == QLatin1String("full");
        if (full) {
            if (!smallDiskCanBeMounted())
                QSKIP("no tmpfs can be mounted here (no mount namespace of its own)");
            QVERIFY(QDir().mkpath(child.modelsFolder()));
            const QByteArray where = QFile::encodeName(child.modelsFolder());
            // Two blocks: the samples copied in at the start fill it.
            child.process().setChildProcessModifier([where] {
                if (mountSmallDisk(where.constData()) != 0) ::_exit(99);
            });
        }
        QVERIFY2(child.start(), qPrintable(child.error()));
        if (!modelsFolder.isEmpty() && !unmakeable && !full) {
            QVERIFY(QDir(child.modelsFolder()).removeRecursively());
            if (modelsFolder == QLatin1String("file"))
                QVERIFY(testing::writeBytes(child.modelsFolder(), "not a folder"));
        }
        QCOMPARE(::kill(static_cast<pid_t>(child.pid()), SIGTERM), 0);
        QVERIFY(child.waitForEnd());
        const QString said = child.output() + child.errors();
        QCOMPARE(child.process().exitCode(), SIGTERM);

        // Never among the samples, never where the file dialog was, nothing made in /dev.
        QCOMPARE(QDir(samples).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 samplesBefore);
        if (!devicesHadIt && QFileInfo::exists(QStringLiteral("/dev/gridcraft"))) {
            QDir(QStringLiteral("/dev/gridcraft")).removeRecursively();
            QFAIL("the program made /dev/gridcraft");
        }
        if (!mine.isEmpty()) QCOMPARE(keptIn(mine), chosenBefore);
        const QString recovered = stateHome == QLatin1String("home")
                                      ? child.stateFolder() + QStringLiteral("/recovered")
                                      : scratch.path(QStringLiteral("state/gridcraft/recovered"));
        const QStringList inModels =
            QFileInfo(child.modelsFolder()).isDir() ? keptIn(child.modelsFolder()) : QStringList();
        const QStringList inRecovered = keptIn(recovered);
        if (expected == QLatin1String("nowhere")) {
            QVERIFY2(inModels.isEmpty() && inRecovered.isEmpty(), qPrintable(said));
            QVERIFY2(
                child.errors().contains(QStringLiteral("gridcraft: the unsaved model could not be kept")),
                qPrintable(said));
            return;
        }
        if (full) QVERIFY2(said.contains(QStringLiteral("No space left on device")), qPrintable(said));
        const QString folder = expected == QLatin1String("models") ? child.modelsFolder() : recovered;
        const QStringList kept = keptIn(folder);
        QCOMPARE(inModels.size() + inRecovered.size(), 1);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(testing::contents(folder + u'/' + kept.first()),
                 modelfile::formatModel(testing::childModel()));
        QVERIFY2(
            said.contains(QStringLiteral("the unsaved model is kept in ") + folder + u'/' + kept.first()),
            qPrintable(said));
    }

    // The places one by one, as the program's own rights meet them: each one that cannot take
    // the model is passed over for the next, and with none left nothing is written.
    void safePlaces_data() {
        QTest::addColumn<QString>(
            "models");  // the models folder: "there", "missing", "read-only", "file", "samples", "none"
        QTest::addColumn<QString>("state");     // the state folder: "there", "read-only", "none"
        QTest::addColumn<bool>("limited");      // a file size limit too small for a model
        QTest::addColumn<QString>("expected");  // "models", "recovered" or "nowhere"
        QTest::newRow("the models folder") << "there"
                                           << "there" << false << "models";
        QTest::newRow("the models folder missing") << "missing"
                                                   << "there" << false << "models";
        QTest::newRow("the models folder read-only") << "read-only"
                                                     << "there" << false << "recovered";
        QTest::newRow("the models folder a plain file") << "file"
                                                        << "there" << false << "recovered";
        QTest::newRow("the models folder the samples'") << "samples"
                                                        << "there" << false << "recovered";
        QTest::newRow("no models folder") << "none"
                                          << "there" << false << "recovered";
        QTest::newRow("both read-only") << "read-only"
                                        << "read-only" << false << "nowhere";
        QTest::newRow("no places at all") << "none"
                                          << "none" << false << "nowhere";
        QTest::newRow("a file size limit") << "there"
                                           << "there" << true << "nowhere";
    }
    void safePlaces() {
        QFETCH(QString, models);
        QFETCH(QString, state);
        QFETCH(bool, limited);
        QFETCH(QString, expected);
        testing::ScratchFolder scratch;
        recovery::SafePlaces places;
        const QString samples = scratch.path(QStringLiteral("samples"));
        QVERIFY(testing::writeBytes(samples + QStringLiteral("/House.pic"), testing::emptyModelText()));
        places.samples = {samples};
        const QString modelsPath = scratch.path(QStringLiteral("Documents/Gridcraft"));
        if (models == QLatin1String("samples")) {
            places.modelsFolder = samples;
        } else if (models != QLatin1String("none")) {
            places.modelsFolder = modelsPath;
            if (models == QLatin1String("file"))
                QVERIFY(testing::writeBytes(modelsPath, "a file"));
            else if (models != QLatin1String("missing"))
                QVERIFY(QDir().mkpath(modelsPath));
            if (models == QLatin1String("read-only"))
                QVERIFY(QFile::setPermissions(modelsPath, QFile::ReadOwner | QFile::ExeOwner));
        }
        if (state != QLatin1String("none")) {
            places.stateFolder = scratch.path(QStringLiteral("state/gridcraft"));
            QVERIFY(QDir().mkpath(places.stateFolder));
            if (state == QLatin1String("read-only"))
                QVERIFY(QFile::setPermissions(places.stateFolder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QDateTime when(QDate(2026, 12, 25), QTime(9, 30));
        Result<QString> kept = Failure{};
        {
            testing::ObeyPermissions asAUser;
            std::optional<testing::FileSizeLimit> limit;
            if (limited) limit.emplace(100);
            kept = recovery::keepSafely(places, testing::childModel(), BoxCount, when);
        }
        for (const QString& folder : {modelsPath, places.stateFolder})
            if (QFileInfo(folder).isDir())
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QDir(samples).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"House.pic"});
        // Every file the scratch folder holds now, but the samples' own.
        QStringList written;
        QDirIterator it(scratch.root, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path != samples + QStringLiteral("/House.pic") && path != modelsPath) written << path;
        }
        if (expected == QLatin1String("nowhere")) {
            QVERIFY2(!kept.ok(), qPrintable(kept.ok() ? kept.value() : QString()));
            QVERIFY(!kept.reason().isEmpty());
            QVERIFY2(written.isEmpty(), qPrintable(written.join(u' ')));
            return;
        }
        QVERIFY2(kept.ok(), qPrintable(kept.detail()));
        const QString folder = expected == QLatin1String("models")
                                   ? modelsPath
                                   : places.stateFolder + QStringLiteral("/recovered");
        QCOMPARE(kept.value(), folder + QStringLiteral("/recovered-20261225-0930.pic"));
        QCOMPARE(written, QStringList{kept.value()});
        QCOMPARE(testing::contents(kept.value()), modelfile::formatModel(testing::childModel()));
        if (expected == QLatin1String("recovered"))
            QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                     QFile::Permissions());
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

    // Under nohup a hangup alone changes nothing: the program runs on, keeps nothing, and is
    // still the one to ask when it is closed.
    void aHangupUnderNohupAloneChangesNothing() {
        ProgramChild child(ProgramChild::Model::Unsaved);
        child.process().setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
        QVERIFY2(child.start(), qPrintable(child.error()));
        QCOMPARE(::kill(static_cast<pid_t>(child.pid()), SIGHUP), 0);
        // The signal is pending before either line is written; once both are answered, whatever
        // the program does with it has been done.
        for (const char* line : {"nothing", "nothing again"})
            QVERIFY2(child.command(QString::fromLatin1(line)), qPrintable(child.output() + child.errors()));
        QCOMPARE(child.process().state(), QProcess::Running);
        const QString said = child.output() + child.errors();
        QVERIFY2(child.keptModels().isEmpty(), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("kept")), qPrintable(said));
    }

    void keptNames_data() {
        QTest::addColumn<QStringList>("there");  // names in the folder already
        QTest::addColumn<QString>("expected");
        QTest::newRow("an empty folder") << QStringList{} << "recovered-20261225-0930.pic";
        QTest::newRow("one of this minute")
            << QStringList{"recovered-20261225-0930.pic"} << "recovered-20261225-0930-2.pic";
        QTest::newRow("two of this minute")
            << QStringList{"recovered-20261225-0930.pic", "recovered-20261225-0930-2.pic"}
            << "recovered-20261225-0930-3.pic";
        QTest::newRow("a folder under the name")
            << QStringList{"recovered-20261225-0930.pic/"} << "recovered-20261225-0930-2.pic";
        QTest::newRow("a link to nowhere under the name")
            << QStringList{"recovered-20261225-0930.pic@"} << "recovered-20261225-0930-2.pic";
        QTest::newRow("another minute's")
            << QStringList{"recovered-20261225-0929.pic"} << "recovered-20261225-0930.pic";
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
        const auto opened = OpenFolder::open(folder.root);
        QVERIFY2(opened.ok(), qPrintable(opened.detail()));
        const Result<QString> kept = recovery::keepModel(opened.value(), grid, BoxCount, when);
        QVERIFY2(kept.ok(), qPrintable(kept.detail()));
        QCOMPARE(kept.value(), folder.path(expected));
        QCOMPARE(testing::contents(kept.value()), modelfile::formatModel(grid));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(testing::contents(folder.path(it.key())), it.value());
        QVERIFY(!QFileInfo::exists(folder.path(QStringLiteral("nowhere"))));
        QCOMPARE(QDir(folder.root)
                     .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 there.size() + 1);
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
        recovery::SafePlaces places;
        places.modelsFolder = folder.root;
        const QDateTime when(QDate(2026, 12, 25), QTime(9, 30));
        QVERIFY(!keeper.keepUnsaved(state, false, places, when));  // the work area is not open
        state.ModelChanged = 0;
        QVERIFY(!keeper.keepUnsaved(state, true, places, when));  // nothing unsaved
        QVERIFY(QDir(folder.root).isEmpty());
        state.ModelChanged = 1;
        QVERIFY(!keeper.isKept(state, true));
        QCOMPARE(keeper.keepUnsaved(state, true, places, when),
                 folder.path(QStringLiteral("recovered-20261225-0930.pic")));
        QVERIFY(keeper.isKept(state, true));
        QVERIFY(!keeper.keepUnsaved(state, true, places, when));
        state.ModelGrid[5] = {3, 0, 0};
        QVERIFY(!keeper.isKept(state, true));
        QCOMPARE(keeper.keepUnsaved(state, true, places, when),
                 folder.path(QStringLiteral("recovered-20261225-0930-2.pic")));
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
