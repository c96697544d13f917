// The thumbnailer next to the desktop's own (gdk-pixbuf-thumbnailer, where it is installed),
// each making a 128-pixel preview of the same pictures: ours from 1,000 model files, the
// desktop's from the same models' pictures as PNG files. The files are taken in interleaved
// rounds, one tool after the other on each slice; the figure is the median over the rounds of the
// time per file, each file a process of its own as a file manager starts it. Run by hand or by
// `make bench`, e.g.
//   taskset -c 0,1 build/bench/bench_thumbnailer [models]
#include "bench/benchtable.h"
#include "palette/rules/partpictures.h"
#include "workarea/rules/modelfile.h"
#include "workarea/rules/modelpicture.h"

#include <QImage>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

using namespace gridcraft;

namespace {

constexpr int Rounds = 7;

// A model of parts placed here and there, a few boxes to many.
std::vector<ModelRow> randomModel(QRandomGenerator& random) {
    std::vector<ModelRow> grid(BoxCount, ModelRow{0, 0, 0});
    const int filled = static_cast<int>(random.bounded(BoxCount)) + 1;
    for (int i = 0; i < filled; ++i) {
        ModelRow& row = grid[random.bounded(BoxCount)];
        row[BackLayer] = static_cast<std::int16_t>(random.bounded(240) + 1);
        if (random.bounded(2)) row[FrontLayer] = static_cast<std::int16_t>(random.bounded(240) + 1);
    }
    return grid;
}

// Runs the program to its end; false when it could not start or failed.
bool run(const QByteArray& program, const QList<QByteArray>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& a : arguments) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int models = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const QByteArray ours = QByteArrayLiteral(THUMBNAILER_EXECUTABLE);
    const QByteArray theirs =
        QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("gdk-pixbuf-thumbnailer")));

    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    const PartPictures parts;
    QRandomGenerator random(18);
    QList<QByteArray> pics, pngs, ourOutputs, theirOutputs;
    for (int i = 0; i < models; ++i) {
        const std::vector<ModelRow> grid = randomModel(random);
        const QString stem = scratch.filePath(QStringLiteral("m%1").arg(i));
        QFile pic(stem + QStringLiteral(".pic"));
        if (!pic.open(QIODevice::WriteOnly) || pic.write(modelfile::formatModel(grid)) < 0) return 1;
        const RgbPicture picture = composeModel(grid, parts);
        const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                           QImage::Format_RGB888);
        if (!image.save(stem + QStringLiteral(".png"), "PNG")) return 1;
        pics << QFile::encodeName(stem + QStringLiteral(".pic"));
        pngs << QFile::encodeName(stem + QStringLiteral(".png"));
        ourOutputs << QFile::encodeName(stem + QStringLiteral("-ours.png"));
        theirOutputs << QFile::encodeName(stem + QStringLiteral("-theirs.png"));
    }

    std::vector<double> oursEach, theirsEach;
    for (int round = 0; round < Rounds; ++round) {
        const int from = models * round / Rounds, to = models * (round + 1) / Rounds;
        QElapsedTimer clock;
        clock.start();
        for (int i = from; i < to; ++i)
            if (!run(ours, {"-s", "128", pics[i], ourOutputs[i]})) {
                std::fprintf(stderr, "the thumbnailer failed on %s\n", pics[i].constData());
                return 1;
            }
        oursEach.push_back(bench::millisecondsSince(clock) * 1000 / (to - from));
        if (theirs.isEmpty()) continue;
        clock.restart();
        for (int i = from; i < to; ++i)
            if (!run(theirs, {"-s", "128", pngs[i], theirOutputs[i]})) {
                std::fprintf(stderr, "gdk-pixbuf-thumbnailer failed on %s\n", pngs[i].constData());
                return 1;
            }
        theirsEach.push_back(bench::millisecondsSince(clock) * 1000 / (to - from));
    }

    bench::Table table;
    const QString what = QStringLiteral("Thumbnailer, per file over %1 models (`-s 128`)").arg(models);
    if (theirs.isEmpty())
        table.add(what + QStringLiteral(" (gdk-pixbuf-thumbnailer is not installed)"),
                  bench::median(oursEach));
    else
        table.add(what, bench::median(oursEach),
                  QStringLiteral("gdk-pixbuf-thumbnailer on the same pictures as PNG"),
                  bench::median(theirsEach));
    table.print();
    return 0;
}
