// The live copy of an unsaved model through the program itself, run as a child process: it
// follows the changes, goes once they are saved or given up, and when the program is killed
// the next start keeps it as a model in the models folder and says so, once. Two programs at
// once keep copies of their own and never take each other's.
#include "tests/support/files.h"
#include "tests/support/programchild.h"
#include "workarea/rules/liverecovery.h"
#include "workarea/rules/modelfile.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <csignal>

using namespace gridcraft;
using testing::ProgramChild;

namespace {

// The model the child's live copy holds now; nullopt when it has none (or several).
std::optional<std::vector<ModelRow>> liveModel(const ProgramChild& child) {
    const QStringList copies = child.liveCopies();
    if (copies.size() != 1) return std::nullopt;
    const Result<recovery::LiveCopy> copy =
        recovery::readLiveCopy(testing::contents(child.stateFolder() + u'/' + copies.first()));
    if (!copy.ok()) return std::nullopt;
    return copy.value().grid;
}

// Runs the commands; "copy" waits until the live copy holds `model`, "no copy" until there is none.
bool run(ProgramChild& child, const QStringList& steps, const std::vector<ModelRow>& model) {
    for (const QString& step : steps) {
        const bool done = step == QLatin1String("copy")      ? QTest::qWaitFor([&] { return liveModel(child) == model; }, 10000)
                          : step == QLatin1String("no copy") ? QTest::qWaitFor([&] { return child.liveCopies().isEmpty(); }, 10000)
                                                             : child.command(step);
        if (!done) {
            qWarning("the step \"%s\" did not come about:\n%s\n%s\ncopies: %s", qPrintable(step), qPrintable(child.output()),
                     qPrintable(child.errors()), qPrintable(child.liveCopies().join(u' ')));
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
        QTest::addColumn<QString>("answer");      // to every question
        QTest::addColumn<QStringList>("steps");   // the child's commands before the signal
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("kept");            // recovered-*.pic after the next start
        QTest::addColumn<bool>("told");           // whether the next start says where one went
        QTest::addColumn<QString>("named");       // the model's file named in that message
        const QStringList placed{"place", "copy"};
        QTest::newRow("killed after a change") << "Yes" << placed << SIGKILL << 1 << true << "";
        QTest::newRow("killed after a change and a save")
            << "Yes" << (placed + QStringList{"save Mine.pic", "no copy"}) << SIGKILL << 0 << false << "";
        QTest::newRow("killed after a saved model changed")
            << "Yes" << (QStringList{"save Mine.pic"} + placed) << SIGKILL << 1 << true << "mine.pic";
        QTest::newRow("killed with nothing changed") << "Yes" << QStringList{} << SIGKILL << 0 << false << "";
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
        QVERIFY2(message.contains(recovered.first()) && message.contains(next.modelsFolder()), qPrintable(message));
        QVERIFY2(named.isEmpty() ? !message.contains(QStringLiteral(".pic in")) || message.startsWith(QStringLiteral("Your model"))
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
};

int main(int argc, char** argv) {
    if (testing::isProgramChild()) return testing::runProgramChild(argc, argv);
    QApplication app(argc, argv);
    TestLiveRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liverecovery.moc"
