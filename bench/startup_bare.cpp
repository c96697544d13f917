// The floor of start-up: a bare Qt window of the container's size (634 x 455), shown and painted
// once (see firstpaint.h). It links Qt Widgets alone.
#include "bench/firstpaint.h"

#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(634, 455);
    const gridcraft::bench::FirstPaint watch([&](QObject* o) { return o == &window; });
    window.show();
    return app.exec();
}
