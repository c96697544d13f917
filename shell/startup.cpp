#include "shell/startup.h"

#include "buildinfo.h"
#include "shell/program.h"

#include <QGuiApplication>

#include <csignal>

namespace gridcraft {

void prepareProcess() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

void setProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Gridcraft"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GRIDCRAFT_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral(GRIDCRAFT_ORGANIZATION));
    QCoreApplication::setOrganizationDomain(QStringLiteral(GRIDCRAFT_ORGANIZATION_DOMAIN));
    QGuiApplication::setDesktopFileName(QStringLiteral(GRIDCRAFT_APP_ID));
}

void startProgram(Program& program, const QString& samples) {
    const ModelsFolder folder = prepareModelsFolder(modelsFolderLocation(), samples);
    program.platform().setProgramFolder(folder.path);
    program.start();
}

}  // namespace gridcraft
