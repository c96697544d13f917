#include "core/process.h"

#include "buildinfo.h"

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

}  // namespace gridcraft
