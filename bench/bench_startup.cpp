// Start-up and idle memory next to a floor, each in fresh processes, in interleaved rounds: the
// time from starting the program to its main menu's first paint, and the resident memory once it
// is idle half a second later.
//   xcb:       as users start it, on the X server and the session bus the bench runs under
//              (`make bench` starts an Xvfb and a D-Bus session of their own), no platform named,
//              so that the program chooses the window system as it does for them; the floor is the
//              same widgets built from stock Qt (startup_stockqt: the QMdiArea, its frameless
//              sub-window, the black panel and four captioned buttons);
//   offscreen: on Qt's offscreen platform, which has no X connection and no accessibility
//              bridge; the floor is a bare 634 x 455 Qt window.
// The program runs in a scratch home folder (its models folder is made by a first run that is
// not counted). Each figure is the median of its rounds. Run by hand or by `make bench`, e.g.
//   tests/support/xvfb-test.sh dbus-run-session -- taskset -c 0,1 build/bench/bench_startup
// (BENCH_ROUNDS=N sets the number of rounds, 21 unless given).
#include "bench/benchtable.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace gridcraft;

namespace {

const int Rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0
                       ? qEnvironmentVariableIntValue("BENCH_ROUNDS")
                       : 21;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    double ms = -1;  // to the first paint
    double kb = -1;  // idle resident memory
};

// Starts the program on the platform, reads what it prints and waits for its end.
Start start(const QByteArray& program, const QByteArray& platform) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    // No platform named is the user's start: Qt and the program choose it.
    if (platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", platform);
    // Each start finds the system quiet: the X server, the session bus and the accessibility
    // registry have finished with the program that ended before (a start right after one on the
    // same server takes a third longer).
    usleep(300 * 1000);
    const long long begun = monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    QByteArray text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const QList<QByteArray> lines = text.trimmed().split('\n');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lines.size() < 2) return {};
    return {static_cast<double>(lines[lines.size() - 2].toLongLong() - begun) / 1e6, lines.last().toDouble()};
}

// A program and its floor on one platform, and what their rounds measured.
struct Pair {
    QString platformName, floorName;
    QByteArray platform, ours, floor;
    std::vector<double> oursMs, floorMs, oursKb, floorKb;

    // One start of each; the floor first in every other round, so that neither always follows
    // the other.
    bool run(int round) {
        Start a, b;
        if (round % 2) {
            b = start(floor, platform);
            a = start(ours, platform);
        } else {
            a = start(ours, platform);
            b = start(floor, platform);
        }
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "%s: %s did not start and paint\n", qPrintable(platformName),
                         (a.ms < 0 ? ours : floor).constData());
            return false;
        }
        oursMs.push_back(a.ms);
        floorMs.push_back(b.ms);
        oursKb.push_back(a.kb);
        floorKb.push_back(b.kb);
        return true;
    }
    void report(bench::Table& table) const {
        table.add(QStringLiteral("Start-up to the painted main menu, %1").arg(platformName),
                  bench::median(oursMs) * 1000, floorName, bench::median(floorMs) * 1000);
        const double kb = bench::median(oursKb), floorKbMedian = bench::median(floorKb);
        table.addText({QStringLiteral("Idle resident memory, %1").arg(platformName), bench::megabytes(kb),
                       floorName + QStringLiteral(": ") + bench::megabytes(floorKbMedian),
                       QStringLiteral("%1x").arg(kb / floorKbMedian, 0, 'f', 2)});
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Other programs that print the same two lines may stand in for the program, to compare.
    const QByteArray ours = argc > 1 ? QByteArray(argv[1]) : QByteArrayLiteral(STARTUP_GRIDCRAFT);
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/state"))));

    // A desktop has other clients on its X server all the time. Without one, the server would
    // start itself afresh each time its last client left (a program's quick look at whether the
    // server answers, say), and keep the next one waiting for that.
    xcb_connection_t* desktop =
        qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : xcb_connect(nullptr, nullptr);
    const struct Disconnect {
        xcb_connection_t* connection;
        ~Disconnect() {
            if (connection) xcb_disconnect(connection);
        }
    } disconnect{desktop};

    std::vector<Pair> pairs;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        std::fprintf(stderr,
                     "no X server or no session bus: the xcb figures are left out "
                     "(make bench gives it both)\n");
    else
        pairs.push_back({QStringLiteral("xcb with a session bus"),
                         QStringLiteral("the same widgets in stock Qt"),
                         "",
                         ours,
                         STARTUP_STOCKQT,
                         {},
                         {},
                         {},
                         {}});
    pairs.push_back({QStringLiteral("offscreen"),
                     QStringLiteral("a bare 634 x 455 Qt window"),
                     "offscreen",
                     ours,
                     STARTUP_BARE,
                     {},
                     {},
                     {},
                     {}});

    // The models folder made, the caches warm, the session bus's services started.
    for (Pair& p : pairs)
        if (!p.run(0)) return 1;
    for (Pair& p : pairs) p = {p.platformName, p.floorName, p.platform, p.ours, p.floor, {}, {}, {}, {}};
    for (int round = 0; round < Rounds; ++round)
        for (Pair& p : pairs)
            if (!p.run(round)) return 1;

    bench::Table table;
    for (const Pair& p : pairs) p.report(table);
    table.print();
    return 0;
}
