// The Open dialog on a crowded folder, next to what reading that folder costs at the least.
// Two scratch folders are made: one of N model files, one of N subfolders (N = 200,000 unless
// given). For each, in interleaved rounds:
//   floor:  the folder's names read from the system (opendir and readdir, each name decoded);
//   open:   from the dialog's creation to its first paint with the whole list loaded;
// then, in the open dialog, one Down key in the long list (the file list, or the directory
// list), handled and painted. Each figure is the median of its rounds. Run by hand or by
// `make bench`, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 build/bench/bench_filedialog [N]
#include "bench/benchtable.h"
#include "filedialog/directorylist.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "shell/windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

using namespace gridcraft;

namespace {

constexpr int Rounds = 7;
constexpr int Keys = 21;

// Names made in no order at all, so that the folder's own order is not the sorted one.
bool fill(const QString& dir, int count, bool folders) {
    QRandomGenerator random(static_cast<quint32>(count));
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (int i : order) {
        const QString name = QStringLiteral("%1/Model%2").arg(dir).arg(i, 6, 10, QLatin1Char('0'));
        if (folders) {
            if (::mkdir(QFile::encodeName(name).constData(), 0755) != 0) return false;
        } else {
            QFile f(name + QStringLiteral(".pic"));
            if (!f.open(QIODevice::WriteOnly)) return false;
        }
    }
    return true;
}

// The names alone, as the system hands them over: what listing the folder cannot do without.
double readFolder(const QString& dir, qsizetype* count) {
    QElapsedTimer clock;
    clock.start();
    QStringList names;
    if (DIR* d = ::opendir(QFile::encodeName(dir).constData())) {
        while (const dirent* entry = ::readdir(d))
            if (entry->d_name[0] != '.') names << QFile::decodeName(entry->d_name);
        ::closedir(d);
    }
    const double ms = bench::millisecondsSince(clock);
    *count = names.size();
    return ms;
}

void openFor(Program& program, const QString& dir) {
    QDir::setCurrent(dir);
    ProgramState& s = program.state();
    s.FileDialogMode = 2;
    s.ChosenFile.clear();
    s.ChosenDir.clear();
}

// The dialog built as the work area builds it, shown and painted once.
double openDialog(const QString& dir, qsizetype* listed, bool folders) {
    Program program{programWindows()};
    openFor(program, dir);
    QElapsedTimer clock;
    clock.start();
    FileInfo& dialog = program.get<FileInfo>();
    dialog.setWindowTitle(QStringLiteral("Open"));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return -1;
    dialog.repaint();
    const double ms = bench::millisecondsSince(clock);
    QAbstractItemView* list = folders ? static_cast<QAbstractItemView*>(dialog.DirsBox) : dialog.FileListBox;
    *listed = list->model()->rowCount();
    program.close(WindowId::FileInfo);
    return ms;
}

// One Down key in the long list of an open dialog, with its repaint; the median of many.
double downKey(const QString& dir, bool folders) {
    Program program{programWindows()};
    openFor(program, dir);
    FileInfo& dialog = program.get<FileInfo>();
    dialog.setWindowTitle(QStringLiteral("Open"));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return -1;
    QAbstractItemView* list = folders ? static_cast<QAbstractItemView*>(dialog.DirsBox) : dialog.FileListBox;
    list->setFocus();
    QApplication::processEvents();
    std::vector<double> keys;
    const QString before = dialog.TextBox->text();
    for (int i = 0; i < Keys; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(list, Qt::Key_Down);
        dialog.repaint();
        keys.push_back(bench::millisecondsSince(clock));
    }
    // The key moved something: the name box took a file, or a directory is highlighted.
    const bool moved = folders ? list->currentIndex().row() > 0 : dialog.TextBox->text() != before;
    program.close(WindowId::FileInfo);
    return moved ? bench::median(keys) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    // A second argument names a folder where the scratch folders are made once and kept, so
    // that runs after the first need not make 200,000 names again.
    const QString kept = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : QString();
    const QString previous = QDir::currentPath();

    bench::Table table;
    for (const bool folders : {true, false}) {
        QTemporaryDir temporary;
        const QString dir = kept.isEmpty()
                                ? temporary.path()
                                : QStringLiteral("%1/%2-%3").arg(kept, folders ? "dirs" : "files").arg(size);
        const bool ready = !kept.isEmpty() && QDir(dir).exists();
        if (!ready && (!QDir().mkpath(dir) || !fill(dir, size, folders))) {
            std::fprintf(stderr, "cannot make a scratch folder of %d names\n", size);
            return 1;
        }
        const struct {
            QString path() const { return d; }
            QString d;
        } scratch{dir};
        std::vector<double> reads, opens;
        qsizetype found = 0, listed = 0;
        // The directory list shows the path from the root down, then the subfolders.
        const int pathLines = static_cast<int>(QDir::cleanPath(scratch.path()).count(u'/')) + 1;
        const qsizetype expected = folders ? size + pathLines : size;
        for (int round = 0; round < Rounds; ++round) {
            reads.push_back(readFolder(scratch.path(), &found));
            const double ms = openDialog(scratch.path(), &listed, folders);
            if (found != size || ms < 0 || listed != expected) {
                std::fprintf(stderr, "read %lld names; the dialog listed %lld of %lld\n",
                             static_cast<long long>(found), static_cast<long long>(listed),
                             static_cast<long long>(expected));
                return 1;
            }
            opens.push_back(ms);
        }
        const double key = downKey(scratch.path(), folders);
        QDir::setCurrent(previous);
        if (key < 0) {
            std::fprintf(stderr, "the Down key moved nothing\n");
            return 1;
        }
        const QString what = folders ? QStringLiteral("File dialog on %1 subfolders, to first paint")
                                     : QStringLiteral("File dialog on %1 .pic files, to first paint");
        table.add(what.arg(size), bench::median(opens) * 1000, QStringLiteral("readdir"),
                  bench::median(reads) * 1000);
        table.add(QStringLiteral("  the same, one Down key afterwards"), key * 1000);
    }
    table.print();
    return 0;
}
