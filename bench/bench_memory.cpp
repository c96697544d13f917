// What the program keeps over many Open/Save cycles: the work area open on a full model, then
// 200 cycles of Save File (a name typed in the dialog) and Open File (the same name); the resident
// memory and the heap in use after the first cycle and after the last. Run by hand or by
// `make bench`, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 build/bench/bench_memory [cycles]
#include "bench/benchtable.h"
#include "bench/firstpaint.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include <malloc.h>

using namespace gridcraft;
using WorkArea = gridcraft::Display;  // the X11 headers have a Display of their own

namespace {

std::function<void(QWidget*)> typeAndEnter(const QString& name) {
    return [name](QWidget* w) {
        auto* d = static_cast<FileInfo*>(w);
        d->TextBox->selectAll();
        QTest::keyClicks(d->TextBox, name);
        QTest::keyClick(d->TextBox, Qt::Key_Return);
    };
}

// One Save File and one Open File of the same name; false when either did not go through.
bool cycle(testing::OpenWorkArea& w) {
    {
        testing::ModalAnswers saving(typeAndEnter(QStringLiteral("cycle.pic")));
        w.display().FileSave->click();
        if (!saving.done()) return false;
    }
    testing::ModalAnswers opening(typeAndEnter(QStringLiteral("cycle.pic")));
    w.display().FileOpen->click();
    return opening.done() && w.state().ModelFileName == QStringLiteral("cycle.pic");
}

struct Memory {
    double residentKb, heapKb;
};

Memory now() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {static_cast<double>(bench::residentKilobytes()), static_cast<double>(mallinfo2().uordblks) / 1024};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    testing::OpenWorkArea w;
    for (int b = 0; b < BoxCount; ++b)
        w.state().ModelGrid[static_cast<std::size_t>(b)] = {static_cast<std::int16_t>(b % 240 + 1),
                                                            static_cast<std::int16_t>((b * 7 + 3) % 240 + 1), 0};
    w.display().showModel();
    w.state().ModelChanged = 1;
    if (!cycle(w)) {
        std::fprintf(stderr, "the first Open/Save cycle did not go through\n");
        return 1;
    }
    const Memory first = now();
    for (int i = 1; i < cycles; ++i)
        if (!cycle(w)) {
            std::fprintf(stderr, "cycle %d did not go through\n", i + 1);
            return 1;
        }
    const Memory last = now();
    bench::Table table;
    table.addText({QStringLiteral("Resident memory after %1 Open/Save cycles").arg(cycles),
                   QStringLiteral("+") + bench::megabytes(last.residentKb - first.residentKb),
                   QStringLiteral("after one: ") + bench::megabytes(first.residentKb), {}});
    table.addText({QStringLiteral("  heap in use after %1 cycles").arg(cycles),
                   QStringLiteral("+") + bench::megabytes(last.heapKb - first.heapKb),
                   QStringLiteral("after one: ") + bench::megabytes(first.heapKb), {}});
    table.print();
    return 0;
}
