// What the program keeps as it is used, on the offscreen platform: the work area open on a full
// model, then, each many times over (5,000 unless given),
//   Open/Save:  Save File (a name typed in the dialog) and Open File (the same name);
//   place/undo: a part placed by a click on a box, the box repainted, and the step undone;
//   pages:      the palette turned to the next page, back from the last to the first, painted;
// the resident memory and the heap in use after the first round and after the last (the first
// round makes what is made once: the dialog's class, the palette's pictures). Then the undo
// history after 1,000 one-box steps next to the raw bytes of those boxes (ten a box: its number,
// two layers before and two after). Run by hand or by `make bench`, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 build/bench/bench_memory [cycles]
#include "bench/benchtable.h"
#include "bench/firstpaint.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/childframestyle.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"
#include "workarea/rules/gridgeometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include <malloc.h>

using namespace gridcraft;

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
bool openSave(testing::OpenWorkArea& w, int) {
    {
        testing::ModalAnswers saving(typeAndEnter(QStringLiteral("cycle.pic")));
        w.display().FileSave->click();
        if (!saving.done()) return false;
    }
    testing::ModalAnswers opening(typeAndEnter(QStringLiteral("cycle.pic")));
    w.display().FileOpen->click();
    return opening.done() && w.state().ModelFileName == QStringLiteral("cycle.pic");
}

// A click that places the current part on a box, and its undo; false when either did nothing.
bool placeUndo(testing::OpenWorkArea& w, int i) {
    WorkArea& display = w.display();
    const int box = (i * 37) % BoxCount;
    const ModelRow before = w.state().ModelGrid[static_cast<std::size_t>(box)];
    w.state().CurrentPart = i % 240 + 1 == before[FrontLayer] ? i % 240 + 2 : i % 240 + 1;
    w.state().SkipNextRelease = 0;
    QTest::mouseClick(display.clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(box).center());
    display.clientArea()->repaint(grid::boxPixelRect(box));
    if (w.state().ModelGrid[static_cast<std::size_t>(box)] == before) return false;
    w.display().undo();
    display.clientArea()->repaint(grid::boxPixelRect(box));
    return w.state().ModelGrid[static_cast<std::size_t>(box)] == before;
}

// The palette one page on, from the last back to the first; false when the page did not change.
bool turnPage(testing::OpenWorkArea& w, int) {
    Shapes& palette = w.program.get<Shapes>();
    const int page = w.state().CurrentPage;
    if (page == 5)
        for (int p = 0; p < 5; ++p) palette.PrevFrame->click();
    else
        palette.NextFrame->click();
    palette.repaint();
    return w.state().CurrentPage == (page + 1) % 6;
}

struct Memory {
    double residentKb, heapKb;
};

Memory now() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {static_cast<double>(bench::residentKilobytes()),
            static_cast<double>(mallinfo2().uordblks) / 1024};
}

// Runs the cycle as often as asked, and adds the growth after the first to the table.
bool measure(bench::Table& table, const QString& what, int cycles, testing::OpenWorkArea& w,
             bool (*cycle)(testing::OpenWorkArea&, int)) {
    if (!cycle(w, 0)) {
        std::fprintf(stderr, "%s: the first cycle did not go through\n", qPrintable(what));
        return false;
    }
    const Memory first = now();
    for (int i = 1; i < cycles; ++i) {
        // What the event loop does between two of the user's gestures (events posted meanwhile
        // would pile up otherwise, which a user never sees).
        QCoreApplication::processEvents();
        if (!cycle(w, i)) {
            std::fprintf(stderr, "%s: cycle %d did not go through\n", qPrintable(what), i + 1);
            return false;
        }
    }
    const Memory last = now();
    auto growth = [](double kb) {
        return (kb < 0 ? QStringLiteral("") : QStringLiteral("+")) + bench::megabytes(kb, 2);
    };
    table.addText({QStringLiteral("Resident memory after %1 %2 cycles").arg(cycles).arg(what),
                   growth(last.residentKb - first.residentKb),
                   QStringLiteral("after one: ") + bench::megabytes(first.residentKb),
                   QStringLiteral("goal < +0.5 MB")});
    table.addText({QStringLiteral("  heap in use after them"),
                   growth(last.heapKb - first.heapKb),
                   QStringLiteral("after one: ") + bench::megabytes(first.heapKb),
                   {}});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    useChildFrameStyle();  // the style the program runs with
    const int cycles = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    testing::OpenWorkArea w;
    for (int b = 0; b < BoxCount; ++b)
        w.state().ModelGrid[static_cast<std::size_t>(b)] = {
            static_cast<std::int16_t>(b % 240 + 1), static_cast<std::int16_t>((b * 7 + 3) % 240 + 1), 0};
    w.display().showModel();
    w.state().ModelChanged = 1;
    w.program.show(WindowId::Shapes);

    bench::Table table;
    if (!measure(table, QStringLiteral("Open/Save"), cycles, w, openSave) ||
        !measure(table, QStringLiteral("place/undo"), cycles, w, placeUndo) ||
        !measure(table, QStringLiteral("palette page"), cycles, w, turnPage))
        return 1;

    // The history of 1,000 one-box steps, each a click on a box.
    w.display().showModel();  // the history forgotten
    for (int i = 0; i < 1000; ++i) {
        const int box = (i * 37) % BoxCount;
        w.state().CurrentPart =
            i % 239 + 1 == w.state().ModelGrid[static_cast<std::size_t>(box)][FrontLayer] ? 240 : i % 239 + 1;
        w.state().SkipNextRelease = 0;
        QTest::mouseClick(w.display().clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(box).center());
    }
    const History& history = w.display().table().history();
    if (history.stepCount() != 1000 || history.boxCount() != 1000) {
        std::fprintf(stderr, "the history holds %zu steps of %zu boxes, not 1,000 of one\n",
                     history.stepCount(), history.boxCount());
        return 1;
    }
    const double raw = static_cast<double>(history.boxCount()) * 10;
    table.addText({QStringLiteral("Undo history after 1,000 one-box steps"),
                   QStringLiteral("%1 kB").arg(static_cast<double>(history.bytes()) / 1000, 0, 'f', 1),
                   QStringLiteral("their boxes as raw bytes: %1 kB").arg(raw / 1000, 0, 'f', 1),
                   QStringLiteral("%1x").arg(static_cast<double>(history.bytes()) / raw, 0, 'f', 2)});
    table.print();
    return 0;
}
