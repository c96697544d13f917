// How long the Open dialog takes to come up on a crowded folder, next to the time it takes only
// to read that folder. For each size a scratch folder gets that many empty model files (and a
// tenth as many other names, which the list leaves out), then, several times each:
//   read:   the folder's names read from the system, as the dialog must at the least;
//   dialog: from the dialog's creation to its first paint, the whole list loaded, and the
//           answer to a first key (the arrow that selects the first file).
// The median of the runs is printed, and the ratio of the two. Run by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_filedialog [names...]
#include "filedialog/fileinfo.h"
#include "shell/program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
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

using namespace gridcraft;

namespace {

constexpr int Runs = 5;

// Empty files named in no order at all, so that the folder's own order is not the sorted one.
bool fill(const QString& dir, int count) {
    QRandomGenerator random(count);
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (int i : order) {
        const QString stem = QStringLiteral("%1/Model%2").arg(dir).arg(i, 6, 10, QLatin1Char('0'));
        QFile f(stem + (i % 10 == 9 ? QStringLiteral(".txt") : QStringLiteral(".pic")));
        if (!f.open(QIODevice::WriteOnly)) return false;
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    *count = names.size();
    return ms;
}

// The dialog built as the work area builds it, shown, painted, and answering its first key.
double openDialog(const QString& dir, qsizetype* listed) {
    Program program;
    QDir::setCurrent(dir);
    QElapsedTimer clock;
    clock.start();
    ProgramState& s = program.state();
    s.FileDialogMode = 2;
    s.ChosenFile.clear();
    FileInfo& dialog = program.get<FileInfo>();
    dialog.setWindowTitle(QStringLiteral("Open"));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return -1;
    dialog.repaint();
    QTest::keyClick(dialog.FileListBox, Qt::Key_Down);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    *listed = dialog.FileListBox->model()->rowCount();
    if (dialog.TextBox->text().isEmpty()) return -1;  // the key went nowhere
    program.close(WindowId::FileInfo);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty()) sizes = {20000, 200000};
    const QString previous = QDir::currentPath();

    std::printf("%10s %10s %12s %12s %8s\n", "names", "listed", "read (ms)", "dialog (ms)", "ratio");
    for (int size : sizes) {
        QTemporaryDir scratch;
        if (!scratch.isValid() || !fill(scratch.path(), size)) {
            std::fprintf(stderr, "cannot make a scratch folder of %d names\n", size);
            return 1;
        }
        std::vector<double> reads, dialogs;
        qsizetype found = 0, listed = 0;
        const qsizetype models = size - size / 10;  // every tenth name is no model file
        for (int run = 0; run < Runs; ++run) {
            reads.push_back(readFolder(scratch.path(), &found));
            const double ms = openDialog(scratch.path(), &listed);
            if (found != size || ms < 0 || listed != models) {
                std::fprintf(stderr, "read %lld names; the dialog listed %lld of %lld model files\n",
                             static_cast<long long>(found), static_cast<long long>(listed),
                             static_cast<long long>(models));
                return 1;
            }
            dialogs.push_back(ms);
        }
        QDir::setCurrent(previous);
        const double read = median(reads), dialog = median(dialogs);
        std::printf("%10d %10lld %12.1f %12.1f %8.2f\n", size, static_cast<long long>(listed), read, dialog,
                    dialog / read);
    }
    return 0;
}
