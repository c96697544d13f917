// The end of a session on X, with the program itself run as a child process: its X server goes
// away under it, and an XSMP session manager (a small one of the suite's own, on libSM) logs
// out with or without letting it ask. An unsaved model is asked about when the manager lets the
// program interact (Yes cancels the logout, No gives it up), and kept as a new model file when
// it does not, or when the display is gone; nothing is written when nothing is unsaved.
#include "tests/support/files.h"
#include "tests/support/programchild.h"
#include "tests/support/sessionmanager.h"
#include "workarea/rules/modelfile.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <csignal>

using namespace gridcraft;
using testing::ProgramChild;

namespace {

const QString AskedToSave = QStringLiteral("asked: Changes made, do you wish save model before exiting.");

// An X server of the test's own, so that it can be taken away; the display is ":N".
class OwnXServer {
public:
    OwnXServer() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("1024x768x24")});
        if (!server_.waitForStarted(10000)) return;
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(10000))
            number += server_.readAllStandardOutput();
        if (number.trimmed().isEmpty()) return;
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~OwnXServer() {
        server_.kill();
        server_.waitForFinished(10000);
    }
    QString display() const { return display_; }
    QString error() const {
        return QStringLiteral("Xvfb did not start: %1 %2")
            .arg(server_.errorString(), QString::fromLocal8Bit(server_.readAllStandardError()));
    }
    void kill() {
        server_.kill();
        server_.waitForFinished(10000);
    }

private:
    mutable QProcess server_;
    QString display_;
};

void checkKept(ProgramChild& child, bool expected,
               const std::vector<ModelRow>& model = testing::childModel()) {
    const QStringList kept = child.keptModels();
    QVERIFY2(kept.size() == (expected ? 1 : 0),
             qPrintable(kept.join(u' ') + u'\n' + child.output() + child.errors()));
    if (expected)
        QCOMPARE(testing::contents(QDir(child.modelsFolder()).filePath(kept.first())),
                 modelfile::formatModel(model));
}

// Parts placed as the user places them, and their live copy written: the session's end that
// follows must leave no second copy of the model behind.
bool placeAndWaitForCopy(ProgramChild& child) {
    return child.command(QStringLiteral("place")) &&
           QTest::qWaitFor([&] { return child.liveCopies().size() == 1; }, 10000);
}

}  // namespace

class TestX11SessionEnd : public QObject {
    Q_OBJECT

private slots:
    // Qt's window system ends the program with exit() when the connection to the X server
    // breaks ("The X11 connection broke"); the model is kept on that way out.
    void theXServerGoesAway_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("unsaved changes") << true;
        QTest::newRow("nothing unsaved") << false;
    }
    void theXServerGoesAway() {
        QFETCH(bool, unsaved);
        OwnXServer server;
        QVERIFY2(!server.display().isEmpty(), qPrintable(server.error()));
        QProcessEnvironment env;
        env.insert(QStringLiteral("DISPLAY"), server.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ProgramChild child(unsaved ? ProgramChild::Model::Unsaved : ProgramChild::Model::Saved,
                           QStringLiteral("Yes"), env);
        QVERIFY2(child.start(), qPrintable(child.error()));
        if (unsaved) QVERIFY2(placeAndWaitForCopy(child), qPrintable(child.output() + child.errors()));
        server.kill();
        QVERIFY(child.waitForEnd());
        const QString said = child.output() + child.errors();
        QVERIFY2(said.contains(QStringLiteral("The X11 connection broke")), qPrintable(said));
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 1);
        checkKept(child, unsaved, testing::placedModel());
        QVERIFY2(child.liveCopies().isEmpty(), qPrintable(said));
        if (QTest::currentTestFailed()) return;
        if (unsaved)
            QVERIFY2(said.contains(QStringLiteral("the unsaved model is kept in ")), qPrintable(said));
    }

    void aLogout_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("interaction");  // whether the manager lets the program ask
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("kept");  // a model kept by the save request
        QTest::newRow("may ask, the user answers No") << true << true << "No" << true << false;
        QTest::newRow("may ask, the user answers Yes") << true << true << "Yes" << true << false;
        // Closed from its frame, the question is not answered: nothing is given up.
        QTest::newRow("may ask, the question closed") << true << true << "Close" << true << false;
        QTest::newRow("may not ask") << true << false << "Yes" << false << true;
        QTest::newRow("may ask, nothing unsaved") << false << true << "Yes" << false << false;
        QTest::newRow("may not ask, nothing unsaved") << false << false << "Yes" << false << false;
    }
    void aLogout() {
        QFETCH(bool, unsaved);
        QFETCH(bool, interaction);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, kept);
        testing::SessionManager manager;
        QVERIFY2(manager.ready(), qPrintable(manager.error()));
        QProcessEnvironment env;
        env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
        ProgramChild child(unsaved ? ProgramChild::Model::Unsaved : ProgramChild::Model::Saved, answer, env);
        QVERIFY2(child.start(), qPrintable(child.error()));
        QVERIFY2(manager.waitForClient(), qPrintable(child.output() + child.errors()));
        if (unsaved) QVERIFY2(placeAndWaitForCopy(child), qPrintable(child.output() + child.errors()));
        const std::vector<ModelRow> model = unsaved ? testing::placedModel() : testing::childModel();

        QVERIFY2(manager.saveYourself(interaction), qPrintable(child.output() + child.errors()));
        testing::SessionManager::Client& client = manager.client();
        // The question comes within the save request, while the manager waits for it.
        QCOMPARE(client.interactRequests, asked ? 1 : 0);
        QCOMPARE(child.output().count(AskedToSave), asked ? 1 : 0);
        checkKept(child, kept, model);
        if (QTest::currentTestFailed()) return;
        const bool refused = asked && answer != QLatin1String("No");
        QCOMPARE(client.cancelShutdown, refused);
        QCOMPARE(client.saveSucceeded, !refused);

        if (refused) {
            // The logout is cancelled: the program stays, with its model unsaved; a later logout
            // that may not ask keeps it.
            manager.shutdownCancelled();
            QCOMPARE(child.process().state(), QProcess::Running);
            QVERIFY(manager.saveYourself(false));
            QCOMPARE(client.interactRequests, 0);
            checkKept(child, true, model);
            if (QTest::currentTestFailed()) return;
        }
        manager.die();
        QVERIFY2(child.waitForEnd(), qPrintable(child.output() + child.errors()));
        const QString said = child.output() + child.errors();
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 0);
        // Nothing more is asked at the end, and nothing more written.
        QCOMPARE(said.count(AskedToSave), asked ? 1 : 0);
        checkKept(child, kept || refused, model);
        if (QTest::currentTestFailed()) return;
        // Kept, or given up: either way no live copy is left to make a second one.
        QVERIFY2(child.liveCopies().isEmpty(), qPrintable(said));
    }

    void aCheckpointGivesNothingUp();
    void aChangeAfterGivingUpIsKept();
    void aQuitWhenNothingCanKeepTheModel();
};

// The user gives the model up at a logout (No), the logout is cancelled by another client, and
// the user goes on working: the session's end that follows keeps the new work, which was never
// given up.
void TestX11SessionEnd::aChangeAfterGivingUpIsKept() {
    testing::SessionManager manager;
    QVERIFY2(manager.ready(), qPrintable(manager.error()));
    QProcessEnvironment env;
    env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
    ProgramChild child(ProgramChild::Model::Unsaved, QStringLiteral("No"), env);
    QVERIFY2(child.start(), qPrintable(child.error()));
    QVERIFY2(manager.waitForClient(), qPrintable(child.output() + child.errors()));
    QVERIFY2(manager.saveYourself(true), qPrintable(child.output() + child.errors()));
    QCOMPARE(child.output().count(AskedToSave), 1);
    QVERIFY(manager.client().saveSucceeded);
    manager.shutdownCancelled();
    QVERIFY2(placeAndWaitForCopy(child), qPrintable(child.output() + child.errors()));

    manager.die();
    QVERIFY2(child.waitForEnd(), qPrintable(child.output() + child.errors()));
    const QString said = child.output() + child.errors();
    QCOMPARE(child.process().exitCode(), 0);
    QCOMPARE(said.count(AskedToSave), 1);
    checkKept(child, true, testing::placedModel());
    if (QTest::currentTestFailed()) return;
    QVERIFY2(child.liveCopies().isEmpty(), qPrintable(said));
}

// The session ends (a Quit) when neither the models folder nor recovered/ can take the model:
// nothing is lost. The closing check still asks, the user's Yes keeps the program running on
// the model, and its live copy stays, up to date.
void TestX11SessionEnd::aQuitWhenNothingCanKeepTheModel() {
    testing::SessionManager manager;
    QVERIFY2(manager.ready(), qPrintable(manager.error()));
    QProcessEnvironment env;
    env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
    ProgramChild child(ProgramChild::Model::Saved, QStringLiteral("Yes"), env);
    QVERIFY2(child.start(), qPrintable(child.error()));
    QVERIFY2(manager.waitForClient(), qPrintable(child.output() + child.errors()));
    QVERIFY2(child.command(QStringLiteral("place")), qPrintable(child.output() + child.errors()));
    QVERIFY2(QTest::qWaitFor([&] { return child.liveModel() == testing::placedModel(); }, 10000),
             qPrintable(child.output() + child.errors()));
    QVERIFY(QDir(child.modelsFolder()).removeRecursively());
    QVERIFY(testing::writeBytes(child.modelsFolder(), "not a folder"));
    QVERIFY(testing::writeBytes(child.stateFolder() + QStringLiteral("/recovered"), "not a folder"));

    // A logout that may not ask: the model cannot be kept; the user is not asked yet.
    QVERIFY2(manager.saveYourself(false), qPrintable(child.output() + child.errors()));
    QCOMPARE(child.output().count(AskedToSave), 0);
    manager.die();
    // The Quit that ends the session: the closing check asks, and Yes keeps the program.
    QVERIFY2(QTest::qWaitFor([&] { return child.output().contains(AskedToSave); }, 30000),
             qPrintable(child.output() + child.errors()));
    // Still there, taking what the user does (a line it does nothing with, answered all the same).
    QVERIFY2(child.command(QStringLiteral("nothing")), qPrintable(child.output() + child.errors()));
    const QString said = child.output() + child.errors();
    QCOMPARE(child.process().state(), QProcess::Running);
    QVERIFY2(said.contains(QStringLiteral("gridcraft: the unsaved model could not be kept")),
             qPrintable(said));
    QCOMPARE(child.liveModel(), std::optional(testing::placedModel()));
    QVERIFY(child.keptModels().isEmpty());
}

// The manager saves the session without ending it (a checkpoint) and lets the program ask: the
// user's No lets the save go on, but the changes stay unsaved, so that an end that follows
// keeps them.
void TestX11SessionEnd::aCheckpointGivesNothingUp() {
    testing::SessionManager manager;
    QVERIFY2(manager.ready(), qPrintable(manager.error()));
    QProcessEnvironment env;
    env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
    ProgramChild child(ProgramChild::Model::Unsaved, QStringLiteral("No"), env);
    QVERIFY2(child.start(), qPrintable(child.error()));
    QVERIFY2(manager.waitForClient(), qPrintable(child.output() + child.errors()));
    QVERIFY2(manager.saveYourself(true, false), qPrintable(child.output() + child.errors()));
    QCOMPARE(child.output().count(AskedToSave), 1);
    QVERIFY(manager.client().saveSucceeded);
    checkKept(child, false);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(::kill(static_cast<pid_t>(child.pid()), SIGTERM), 0);
    QVERIFY(child.waitForEnd());
    QCOMPARE(child.process().exitCode(), SIGTERM);
    checkKept(child, true);
}

int main(int argc, char** argv) {
    if (testing::isProgramChild()) return testing::runProgramChild(argc, argv);
    QApplication app(argc, argv);
    TestX11SessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11_sessionend.moc"
