/*
 * Brings up an accessibility bus inside the current D-Bus session and questions the program
 * through a separate Python client process. Each command is one line of compact JSON and each
 * answer is one line back, with an event loop running during the wait because the program under
 * test lives in this same process. The bus has to be up before a client is made, and the
 * launcher's pid is shared by the start and stop functions. Numbered name changes on a hidden
 * widget mark where a list of events ends.
 */
#include "tests/support/atspi.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace gridcraft::testing {

namespace {

constexpr char Launcher[] = "/usr/libexec/at-spi-bus-launcher";
// Debian's own Python, which has pyatspi, whatever python3 comes first on the PATH.
constexpr char Python[] = "/usr/bin/python3";
constexpr int AnswerMs = 30000;

// Zero while there is no launcher to stop, which makes stopAccessibilityBus harmless after a
// refused start or when called twice.
pid_t launcherPid = 0;

// Runs the event loop until the client has written a line or has ended, or the time is up. The
// loop runs without pauses: the client's every question is answered from it.
bool waitForLine(QProcess& process, int ms) {
    // A line that is already buffered may bring no further signal, and the loop would then sit out
    // the whole timeout.
    if (process.canReadLine()) return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Output can arrive in pieces; a piece without its line end leaves the loop running.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (process.canReadLine()) loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
    // Asked again because the loop also ends on a timeout or the client's exit. A client that
    // wrote its line and then exited still counts as having answered.
    return process.canReadLine();
}

// Asks the session's bus daemon whether org.a11y.Bus has an owner, by searching dbus-send's
// printed reply. When dbus-send is absent or fails, nothing matches and the result is false.
bool busAnswers() {
    FILE* reply = popen(
        "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null",
        "r");
    if (!reply) return false;
    char buffer[512];
    std::string text;
    while (fgets(buffer, sizeof buffer, reply)) text += buffer;
    pclose(reply);
    return text.find("boolean true") != std::string::npos;
}

}  // namespace

QString startAccessibilityBus() {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("no D-Bus session: the suite runs under dbus-run-session");
    // Must come before the spawn: afterwards, another bus could not be told from the one started
    // here.
    if (busAnswers())
        return QStringLiteral("an AT-SPI bus already runs in this session, which is not the suite's own");
    char* argv[] = {const_cast<char*>(Launcher), const_cast<char*>("--launch-immediately"), nullptr};
    // posix_spawn returns the error number itself, so the message is made from e and not from
    // errno. The pid is unspecified after a failure and is put back to zero.
    if (const int e = posix_spawn(&launcherPid, Launcher, nullptr, nullptr, argv, environ); e != 0) {
        launcherPid = 0;
        return QStringLiteral("%1 could not be started (at-spi2-core is needed): %2")
            .arg(QLatin1String(Launcher), QString::fromLocal8Bit(std::strerror(e)));
    }
    QDeadlineTimer deadline(10000);
    while (!busAnswers()) {
        // The pid stays set on this path, so stopAccessibilityBus still ends a launcher whose bus
        // never answered.
        if (deadline.hasExpired())
            return QStringLiteral("the AT-SPI bus did not come up (is dbus-send there?)");
        usleep(50000);
    }
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    return {};
}

void stopAccessibilityBus() {
    if (launcherPid <= 0) return;
    kill(launcherPid, SIGTERM);
    // Waits for the launcher to end and collects it, so that no zombie is left.
    waitpid(launcherPid, nullptr, 0);
    launcherPid = 0;
}

int runOnAccessibilityBus(const char* suite, const std::function<int()>& run) {
    const QString error = startAccessibilityBus();
    const int result = error.isEmpty() ? run() : 1;
    if (!error.isEmpty()) fprintf(stderr, "%s: %s\n", suite, qPrintable(error));
    stopAccessibilityBus();
    return result;
}

// Passes through three stages: the process starts, it greets with "ready", and a first mark makes
// the round trip. A failing stage leaves its reason in error_, and ready() is simply the test that
// error_ is empty.
AtSpiClient::AtSpiClient() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(
        QLatin1String(Python),
        {QStringLiteral(GRIDCRAFT_SOURCE_DIR "/tests/support/atspiclient.py"), QStringLiteral("Gridcraft")});
    if (!process_.waitForStarted(10000)) {
        error_ = QStringLiteral("%1 did not start: %2").arg(QLatin1String(Python), process_.errorString());
        return;
    }
    if (!waitForLine(process_, AnswerMs)) {
        error_ = QStringLiteral("the AT-SPI client did not come up (python3-pyatspi is needed)");
        return;
    }
    const QJsonObject hello = QJsonDocument::fromJson(process_.readLine()).object();
    if (!hello.value(QStringLiteral("ready")).toBool()) {
        error_ = QStringLiteral("the AT-SPI client said no hello");
        return;
    }
    // The program learns over the bus which events the client listens to, in its own time, and
    // sends none of them until then: the first mark is sent again until the client hears it.
    const int mark = ++mark_;
    QTimer again;
    // Fires inside the loop that ask runs, every 100 ms and with the same number, so whichever
    // copy is heard first will do.
    QObject::connect(&again, &QTimer::timeout, [this, mark] { sendMark(mark); });
    again.start(100);
    const QJsonObject first =
        ask({{QStringLiteral("op"), QStringLiteral("events")}, {QStringLiteral("mark"), mark}},
            [this, mark] { sendMark(mark); });
    if (first.contains(QStringLiteral("error")))
        error_ = QStringLiteral("the program's events are not heard over the bus: ") +
                 first.value(QStringLiteral("error")).toString();
}

// The event is raised explicitly, so a repeat of the same number, which leaves the name as it was,
// still goes out.
void AtSpiClient::sendMark(int mark) {
    marker_.setAccessibleName(QStringLiteral("gridcraft-test-mark %1").arg(mark));
    QAccessibleEvent changed(&marker_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

AtSpiClient::~AtSpiClient() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();
    // The wait keeps the event loop running; a client that outlasts 5000 ms after its input closed
    // is killed.
    if (!QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; }, 5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

QJsonObject AtSpiClient::ask(const QJsonObject& command) {
    // Without a working client the stored reason comes back at once, with nothing written and no
    // wait.
    if (!ready()) return {{QStringLiteral("error"), error_}};
    return ask(command, {});
}

QJsonObject AtSpiClient::ask(const QJsonObject& command, const std::function<void()>& meanwhile) {
    // Compact JSON contains no line breaks, so the one added here ends the command.
    process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    if (meanwhile) meanwhile();
    if (!waitForLine(process_, AnswerMs))
        return {{QStringLiteral("error"), QStringLiteral("the AT-SPI client did not answer %1")
                                              .arg(QString::fromUtf8(QJsonDocument(command).toJson()))}};
    return QJsonDocument::fromJson(process_.readLine()).object();
}

QJsonObject AtSpiClient::describe(const QJsonArray& path, bool children) {
    return ask({{QStringLiteral("op"), QStringLiteral("describe")},
                {QStringLiteral("path"), path},
                {QStringLiteral("children"), children}});
}

bool AtSpiClient::act(const QJsonArray& path, const QString& action) {
    const QJsonObject reply = ask({{QStringLiteral("op"), QStringLiteral("do")},
                                   {QStringLiteral("path"), path},
                                   {QStringLiteral("action"), action}});
    if (reply.contains(QStringLiteral("error")))
        qWarning("%s", qPrintable(reply.value(QStringLiteral("error")).toString()));
    return reply.value(QStringLiteral("done")).toBool();
}

QJsonArray AtSpiClient::events() {
    if (!ready()) return {};
    // Answered once the client has heard the mark sent after the question.
    const int mark = ++mark_;
    const QJsonObject reply =
        ask({{QStringLiteral("op"), QStringLiteral("events")}, {QStringLiteral("mark"), mark}},
            [this, mark] { sendMark(mark); });
    // qFail records the failure but does not leave the function, so the caller still gets a list,
    // empty if the answer had none.
    if (reply.contains(QStringLiteral("error")))
        QTest::qFail(qPrintable(reply.value(QStringLiteral("error")).toString()), __FILE__, __LINE__);
    return reply.value(QStringLiteral("events")).toArray();
}

QJsonObject step(const QString& role, const QString& name) {
    return {{QStringLiteral("role"), role}, {QStringLiteral("name"), name}};
}

QJsonObject stepRole(const QString& role) { return {{QStringLiteral("role"), role}}; }

bool hasState(const QJsonObject& object, const QString& state) {
    // A missing "states" reads as an empty list, so an error answer has no state.
    return object.value(QStringLiteral("states")).toArray().contains(state);
}

}  // namespace gridcraft::testing
