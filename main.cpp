#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    gridcraft::prepareProcess();
    // Part pictures are 32-pixel art: on high-DPI screens they grow by whole factors only.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Gridcraft"));
    gridcraft::Program program;
    program.start();
    return app.exec();
}
