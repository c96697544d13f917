// The floor of start-up: the widgets the program's first window shows, built from stock Qt alone
// (it links Qt Widgets and nothing of the program): a 634 x 455 window holding a QMdiArea with
// one frameless sub-window, in it the black panel with its four captioned buttons at their
// places. It tells when the panel is first painted (see firstpaint.h).
#include "bench/firstpaint.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Gridcraft Menu"));
    window.resize(634, 455);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new QMdiArea(&window);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(area);

    auto* panel = new QWidget;
    panel->setFixedSize(634, 455);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    panel->setAutoFillBackground(true);
    // The captions and places of the main menu's buttons (in pixels).
    const struct {
        const char* caption;
        int top;
    } buttons[] = {{"&Create", 117}, {"&Help", 160}, {"&About..", 203}, {"E&xit Program", 290}};
    for (const auto& b : buttons)
        (new QPushButton(QString::fromLatin1(b.caption), panel))->setGeometry(254, b.top, 133, 27);

    auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
    sub->setWidget(panel);
    area->addSubWindow(sub, Qt::FramelessWindowHint);
    sub->resize(panel->size());

    // The sub-window is shown first, then the window, as the program shows them.
    const gridcraft::bench::FirstPaint watch([&](QObject* o) { return o == panel; });
    sub->show();
    window.show();
    return app.exec();
}
