// The live copy of an unsaved model through the program itself, run as a child process: it
// follows the changes, goes once they are saved or given up, and when the program is killed
// the next start keeps it as a model in the models folder and says so, once. Two programs at
// once keep copies of their own and never take each other's.
#include "core/filename.h"
#include "tests/support/files.h"
#include "tests/support/programchild.h"
#include "workarea/rules/liverecovery.h"
#include "workarea/rules/modelfile.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace gridcraft;
using testing::ProgramChild;

namespace {

// Runs the commands; "copy" waits until the live copy holds `model`, "no copy" until there is none.
bool run(ProgramChild& child, const QStringList& steps, const std::vector<ModelRow>& model) {
    for (const QString& step : steps) {
        const bool done = step == QLatin1String("copy")
                              ? QTest::qWaitFor([&] { return child.liveModel() == model; }, 10000)
                          : step == QLatin1String("no copy")
                              ? QTest::qWaitFor([&] { return child.liveCopies().isEmpty(); }, 10000)
                              : child.command(step);
        if (!done) {
            qWarning("the step \"%s\" did not come about:\n%s\n%s\ncopies: %s", qPrintable(step),
                     qPrintable(child.output()), qPrintable(child.errors()),
                     qPrintable(child.liveCopies().join(u' ')));
            return false;
        }
    }
    return true;
}

}  // namespace

class TestLiveRecovery : public QObject {
    Q_OBJECT

private slots:
    // The program ended by a signal after some work; then started again. What the models folder
    // holds after the second start, and what it is told.
    void endedAndStartedAgain_data() {
        QTest::addColumn<QString>("answer");     // to every question
        QTest::addColumn<QStringList>("steps");  // the child's commands before the signal
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("kept");       // recovered-*.pic after the next start
        QTest::addColumn<bool>("told");      // whether the next start says where one went
        QTest::addColumn<QString>("named");  // the model's file named in that message
        const QStringList placed{"place", "copy"};
        QTest::newRow("killed after a change") << "Yes" << placed << SIGKILL << 1 << true << "";
        QTest::newRow("killed after a change and a save")
            << "Yes" << (placed + QStringList{"save Mine.pic", "no copy"}) << SIGKILL << 0 << false << "";
        QTest::newRow("killed after a saved model changed")
            << "Yes" << (QStringList{"save Mine.pic"} + placed) << SIGKILL << 1 << true << "mine.pic";
        QTest::newRow("killed with nothing changed") << "Yes" << QStringList{} << SIGKILL << 0 << false << "";
        QTest::newRow("killed after Clear All of a saved model")
            << "Yes" << QStringList{"clear", "no copy"} << SIGKILL << 0 << false << "";
        QTest::newRow("killed after the changes were given up")
            << "No" << (placed + QStringList{"clear", "no copy"}) << SIGKILL << 0 << false << "";
        QTest::newRow("killed after an Open replaced the changes")
            << "No" << (placed + QStringList{"open House.pic", "no copy"}) << SIGKILL << 0 << false << "";
        // The session's end keeps the model itself: its copy goes, and nothing is kept twice.
        QTest::newRow("told to stop after a change") << "Yes" << placed << SIGTERM << 1 << false << "";
    }
    void endedAndStartedAgain() {
        QFETCH(QString, answer);
        QFETCH(QStringList, steps);
        QFETCH(int, signal);
        QFETCH(int, kept);
        QFETCH(bool, told);
        QFETCH(QString, named);
        ProgramChild first(ProgramChild::Model::Saved, answer);
        QVERIFY2(first.start(), qPrintable(first.error()));
        QVERIFY(run(first, steps, testing::placedModel()));
        // The copy never marks the model saved or changed.
        QCOMPARE(::kill(static_cast<pid_t>(first.pid()), signal), 0);
        QVERIFY(first.waitForEnd());
        QCOMPARE(first.process().exitCode(), signal);
        const QString firstSaid = first.output() + first.errors();
        // Told to stop, the program ends its live copy as a normal end does: nothing of it stays.
        if (signal != SIGKILL)
            QVERIFY2(QDir(first.stateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                     qPrintable(QDir(first.stateFolder()).entryList(QDir::Files | QDir::Hidden).join(u' ')));

        ProgramChild next(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, first.home());
        QVERIFY2(next.start(), qPrintable(next.error()));
        const QString said = next.output() + next.errors();
        const QStringList recovered = next.keptModels();
        QVERIFY2(recovered.size() == kept, qPrintable(recovered.join(u' ') + u'\n' + firstSaid + said));
        QVERIFY2(next.liveCopies().isEmpty(), qPrintable(next.liveCopies().join(u' ')));
        QCOMPARE(said.count(QStringLiteral("told: ")), told ? 1 : 0);
        if (kept == 0) return;
        const QString path = QDir(next.modelsFolder()).filePath(recovered.first());
        QCOMPARE(testing::contents(path), modelfile::formatModel(testing::placedModel()));
        if (!told) return;
        const QString message = said.section(QStringLiteral("told: "), 1).section(u'\n', 0, 0);
        QVERIFY2(message.contains(recovered.first()) && message.contains(next.modelsFolder()),
                 qPrintable(message));
        QVERIFY2(named.isEmpty() ? !message.contains(QStringLiteral(".pic in")) ||
                                       message.startsWith(QStringLiteral("Your model"))
                                 : message.contains(named),
                 qPrintable(message));
        // Told once: the start after that has nothing more to say.
        QCOMPARE(::kill(static_cast<pid_t>(next.pid()), SIGTERM), 0);
        QVERIFY(next.waitForEnd());
        ProgramChild third(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, first.home());
        QVERIFY2(third.start(), qPrintable(third.error()));
        QVERIFY(!third.output().contains(QStringLiteral("told: ")));
        QCOMPARE(third.keptModels(), recovered);
    }

    // Two programs at once each keep a copy of their own; a start meanwhile takes neither, and
    // once one of them is killed the next start takes that one's alone.
    void twoProgramsAtOnce() {
        ProgramChild one(ProgramChild::Model::Saved);
        QVERIFY2(one.start(), qPrintable(one.error()));
        ProgramChild two(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, one.home());
        QVERIFY2(two.start(), qPrintable(two.error()));
        QVERIFY(one.command(QStringLiteral("place")));
        QVERIFY(two.command(QStringLiteral("place")));
        const QString ones = QStringLiteral("unsaved-%1.pic").arg(one.pid());
        const QString twos = QStringLiteral("unsaved-%1.pic").arg(two.pid());
        QStringList both{ones, twos};
        both.sort();
        QVERIFY2(QTest::qWaitFor([&] { return one.liveCopies() == both; }, 10000),
                 qPrintable(one.liveCopies().join(u' ')));

        {
            ProgramChild meanwhile(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, one.home());
            QVERIFY2(meanwhile.start(), qPrintable(meanwhile.error()));
            QVERIFY(!meanwhile.output().contains(QStringLiteral("told: ")));
            QVERIFY(meanwhile.keptModels().isEmpty());
        }
        QCOMPARE(one.liveCopies(), both);

        QCOMPARE(::kill(static_cast<pid_t>(one.pid()), SIGKILL), 0);
        QVERIFY(one.waitForEnd());
        ProgramChild after(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, one.home());
        QVERIFY2(after.start(), qPrintable(after.error()));
        QCOMPARE(after.output().count(QStringLiteral("told: ")), 1);
        QCOMPARE(after.keptModels().size(), 1);
        QCOMPARE(after.liveCopies(), QStringList{twos});
        QCOMPARE(two.process().state(), QProcess::Running);
    }

    // Told to stop when neither the models folder nor recovered/ can take the model: standard
    // error says so and the live copy stays, up to date; a start that still finds no place
    // leaves it too; the first start that does keeps it and says so.
    void aModelNothingCanTakeStaysForTheNextStart() {
        ProgramChild first(ProgramChild::Model::Saved);
        QVERIFY2(first.start(), qPrintable(first.error()));
        QVERIFY(run(first, {QStringLiteral("place"), QStringLiteral("copy")}, testing::placedModel()));
        const QString recovered = first.stateFolder() + QStringLiteral("/recovered");
        auto block = [&] {
            return QDir(first.modelsFolder()).removeRecursively() &&
                   testing::writeBytes(first.modelsFolder(), "not a folder") &&
                   testing::writeBytes(recovered, "not a folder");
        };
        QVERIFY(block());
        QCOMPARE(::kill(static_cast<pid_t>(first.pid()), SIGTERM), 0);
        QVERIFY(first.waitForEnd());
        QVERIFY2(first.errors().contains(QStringLiteral("gridcraft: the unsaved model could not be kept")),
                 qPrintable(first.errors()));
        QCOMPARE(first.liveModel(), std::optional(testing::placedModel()));

        {
            // This start cannot make the models folder either: the documents folder is a file.
            QVERIFY(QDir(first.home() + QStringLiteral("/Documents")).removeRecursively());
            QVERIFY(testing::writeBytes(first.home() + QStringLiteral("/Documents"), "not a folder"));
            ProgramChild still(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, first.home());
            QVERIFY2(still.start(), qPrintable(still.error()));
            QVERIFY(!still.output().contains(QStringLiteral("told: ")));
            QVERIFY2(still.errors().contains(QStringLiteral("could not be kept")),
                     qPrintable(still.errors()));
        }
        QCOMPARE(first.liveCopies().size(), 1);

        QVERIFY(QFile::remove(first.home() + QStringLiteral("/Documents")));
        QVERIFY(QFile::remove(recovered));
        ProgramChild next(ProgramChild::Model::Saved, QStringLiteral("Yes"), {}, first.home());
        QVERIFY2(next.start(), qPrintable(next.error()));
        QCOMPARE(next.output().count(QStringLiteral("told: ")), 1);
        QCOMPARE(next.keptModels().size(), 1);
        QCOMPARE(testing::contents(QDir(next.modelsFolder()).filePath(next.keptModels().first())),
                 modelfile::formatModel(testing::placedModel()));
        QVERIFY(next.liveCopies().isEmpty());
    }

    // The copy's own text: the records, then the name and the time, whatever the name holds.
    void copiesKeepTheirNames_data();
    void copiesKeepTheirNames();

    // What the next start does with what runs left in the state folder.
    void leftovers_data();
    void leftovers();

    // The copy in the program's own hands: written after the delay, tried again after a
    // failure, gone once nothing is unsaved, and left for the next start by a normal end only
    // when the model is still unsaved; ModelChanged stays as it was.
    void aCopyFollowsTheModel();
};

void TestLiveRecovery::copiesKeepTheirNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a model never saved") << QString();
    QTest::newRow("a plain name") << QStringLiteral("House.pic");
    QTest::newRow("a newline") << QStringLiteral("two\nlines.pic");
    QTest::newRow("an ESC byte") << QStringLiteral("\x1b[31mred.pic");
    QTest::newRow("a byte that is not UTF-8") << decodeName("caf\xe9.pic");
    QTest::newRow("a name that looks like a field") << QStringLiteral("x.pic\r\ntime=2000-01-01T00:00:00Z");
}
void TestLiveRecovery::copiesKeepTheirNames() {
    QFETCH(QString, name);
    const recovery::LiveCopy copy{testing::placedModel(), name,
                                  QDateTime(QDate(2026, 12, 25), QTime(9, 30, 12), Qt::UTC)};
    const QByteArray text = recovery::liveCopyText(copy);
    QCOMPARE(text.count('\n'), BoxCount + 3);  // the records, the mark, the name and the time
    const Result<recovery::LiveCopy> back = recovery::readLiveCopy(text);
    QVERIFY2(back.ok(), qPrintable(back.detail()));
    QCOMPARE(back.value().grid, copy.grid);
    QCOMPARE(encodeName(back.value().fileName), encodeName(name));
    QCOMPARE(back.value().when, copy.when);
    // A copy cut short is not taken for one.
    QVERIFY(!recovery::readLiveCopy(text.first(text.size() / 2)).ok());
    QVERIFY(!recovery::readLiveCopy(text.first(text.indexOf("time="))).ok());
}

void TestLiveRecovery::leftovers_data() {
    QTest::addColumn<QString>(
        "left");  // what a run left: "gone", "no lock", "runs", "lock only", "not a copy", "own"
    QTest::addColumn<bool>(
        "places");  // whether there is a place to keep it in (else recovered/ is a plain file)
    QTest::addColumn<bool>("kept");
    QTest::newRow("a copy whose program has gone") << "gone" << true << true;
    QTest::newRow("a copy without a lock") << "no lock" << true << true;
    QTest::newRow("a copy whose program runs") << "runs" << true << false;
    QTest::newRow("a lock whose program has gone, no copy") << "lock only" << true << false;
    QTest::newRow("a file that is no copy") << "not a copy" << true << false;
    QTest::newRow("a copy nothing can take") << "gone" << false << false;
    QTest::newRow("the program's own copy") << "own" << true << false;
}
void TestLiveRecovery::leftovers() {
    QFETCH(QString, left);
    QFETCH(bool, places);
    QFETCH(bool, kept);
    testing::ScratchFolder scratch;
    const QString state = scratch.path(QStringLiteral("state"));
    const QString copyPath = state + QStringLiteral("/unsaved-4242.pic");
    const QString lockPath = state + QStringLiteral("/unsaved-4242.lock");
    const QString halfMade = state + QStringLiteral("/.unsaved-4242.pic.4242-1.tmp");
    const QDateTime when(QDate(2026, 12, 25), QTime(9, 30));
    const QByteArray text =
        left == QLatin1String("not a copy")
            ? QByteArray("12,7,0\r\nthe rest is gone")
            : recovery::liveCopyText({testing::placedModel(), QStringLiteral("House.pic"), when});
    if (left != QLatin1String("lock only")) QVERIFY(testing::writeBytes(copyPath, text));
    QVERIFY(testing::writeBytes(halfMade, "12,"));
    if (left != QLatin1String("no lock")) QVERIFY(testing::writeBytes(lockPath, {}));
    // A program that runs holds its lock.
    const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
    if (left == QLatin1String("runs")) QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

    recovery::SafePlaces safe;
    safe.stateFolder = state;
    if (places)
        safe.modelsFolder = scratch.path(QStringLiteral("models"));
    else
        QVERIFY(testing::writeBytes(safe.recoveredFolder(), "not a folder"));
    const QString own = left == QLatin1String("own") ? QStringLiteral("unsaved-4242.pic") : QString();
    const recovery::Leftovers found = recovery::bringBackLeftovers(state, safe, own);
    if (held >= 0) ::close(held);

    if (!kept) {
        QVERIFY(found.kept.empty());
        QVERIFY(!QFileInfo::exists(safe.recoveredFolder()) || QDir(safe.recoveredFolder()).isEmpty());
        // Nothing the program could not keep is lost: the copy stays as it was.
        if (left != QLatin1String("lock only"))
            QCOMPARE(testing::contents(copyPath), text);
        else
            QVERIFY(!QFileInfo::exists(lockPath));
        QCOMPARE(found.failures.size(), left == QLatin1String("not a copy") || !places ? 1 : 0);
        return;
    }
    QCOMPARE(found.kept.size(), std::size_t(1));
    QCOMPARE(found.kept.front().path, safe.modelsFolder + u'/' + recovery::keptName(when));
    QCOMPARE(found.kept.front().fileName, QStringLiteral("House.pic"));
    QCOMPARE(testing::contents(found.kept.front().path), modelfile::formatModel(testing::placedModel()));
    QVERIFY(found.failures.isEmpty());
    QCOMPARE(QDir(state).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

void TestLiveRecovery::aCopyFollowsTheModel() {
    testing::ScratchFolder scratch;
    recovery::SafePlaces places;
    places.stateFolder = scratch.path(QStringLiteral("state/gridcraft"));
    ProgramState state;
    state.ModelGrid = testing::placedModel();
    state.LastBox = BoxCount - 1;
    state.ModelChanged = 1;
    state.ModelFileName = QStringLiteral("House.pic");
    bool open = true;
    auto copied = [&](const QString& path) {
        const Result<recovery::LiveCopy> copy = recovery::readLiveCopy(testing::contents(path));
        return copy.ok() && copy.value().grid == state.ModelGrid &&
               copy.value().fileName == state.ModelFileName;
    };
    QString path;
    {
        LiveRecovery live(
            state, [&] { return open; }, places);
        QVERIFY(live.isActive());
        path = live.path();
        // For this user alone.
        QCOMPARE(QFileInfo(places.stateFolder).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        // A copy that cannot be written (a folder stands under its name) is tried again once it can.
        QVERIFY(QDir().mkdir(path));
        live.flush();
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir().rmdir(path));
        live.flush();
        QVERIFY2(copied(path), qPrintable(testing::contents(path)));
        QCOMPARE(state.ModelChanged, 1);
        // Asked again and again within the delay, the copy is written once the delay is over.
        state.ModelGrid[7] = {9, 0, 0};
        live.look();
        live.look();
        QVERIFY(!copied(path));
        QVERIFY(QTest::qWaitFor([&] { return copied(path); }, 5000));
        // The work area closed: nothing is unsaved, the copy goes at once.
        open = false;
        live.look();
        live.flush();
        QVERIFY(!QFileInfo::exists(path));
        open = true;
        live.flush();
        QVERIFY(copied(path));
    }
    // A normal end with the model unsaved: its copy stays for the next start.
    QVERIFY(copied(path));
    state.ModelChanged = 0;
    {
        LiveRecovery live(
            state, [&] { return open; }, places);
        QVERIFY(live.isActive());
        QVERIFY(live.path() != path);
    }
    // A normal end with nothing unsaved leaves nothing of its own.
    QCOMPARE(QDir(places.stateFolder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QFileInfo(path).completeBaseName() + QStringLiteral(".lock"),
                          QFileInfo(path).fileName()}));
}

int main(int argc, char** argv) {
    if (testing::isProgramChild()) return testing::runProgramChild(argc, argv);
    QApplication app(argc, argv);
    TestLiveRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liverecovery.moc"
