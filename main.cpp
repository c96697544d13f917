#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Gridcraft"));
    gridcraft::Program program;
    program.start();
    return app.exec();
}
