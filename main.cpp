#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Part pictures are 32-pixel art: on high-DPI screens they grow by whole factors only.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Gridcraft"));
    gridcraft::Program program;
    program.start();
    return app.exec();
}
