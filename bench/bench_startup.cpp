// Start-up and idle memory next to a bare Qt window's, each in fresh processes, in interleaved
// rounds: the time from starting the program to its main menu's first paint, and the resident
// memory once it is idle half a second later; the floor is a bare 634 x 455 Qt window that links
// Qt Widgets alone, shown and painted once. The program runs in a scratch home folder (its
// models folder is made by a first run that is not counted). Run by hand or by `make bench`, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 build/bench/bench_startup [PROGRAM [FLOOR]]
#include "bench/benchtable.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace gridcraft;

namespace {

constexpr int Rounds = 11;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    double ms = -1;  // to the first paint
    double kb = -1;  // idle resident memory
};

// Starts the program, reads what it prints and waits for its end.
Start start(const QByteArray& program) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Other programs that print the same two lines may stand in for either, to compare.
    const QByteArray ours = argc > 1 ? QByteArray(argv[1]) : QByteArrayLiteral(STARTUP_GRIDCRAFT);
    const QByteArray bare = argc > 2 ? QByteArray(argv[2]) : QByteArrayLiteral(STARTUP_BARE);
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    if (start(ours).ms < 0 || start(bare).ms < 0) {  // the models folder made, the caches warm
        std::fprintf(stderr, "the program or the bare window did not start and paint\n");
        return 1;
    }
    std::vector<double> oursMs, bareMs, oursKb, bareKb;
    for (int round = 0; round < Rounds; ++round) {
        const Start a = start(ours), b = start(bare);
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "the program or the bare window did not start and paint\n");
            return 1;
        }
        oursMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        oursKb.push_back(a.kb);
        bareKb.push_back(b.kb);
    }
    bench::Table table;
    table.add(QStringLiteral("Start-up to the painted main menu"), bench::median(oursMs) * 1000,
              QStringLiteral("a bare 634 x 455 Qt window"), bench::median(bareMs) * 1000);
    const double kb = bench::median(oursKb), floor = bench::median(bareKb);
    table.addText({QStringLiteral("Idle resident memory"), bench::megabytes(kb),
                   QStringLiteral("bare window: ") + bench::megabytes(floor), QStringLiteral("%1x").arg(kb / floor, 0, 'f', 2)});
    table.print();
    return 0;
}
