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
    // Qt gives the windows this name as their X11 class, which the desktop entry's
    // StartupWMClass names; on Wayland the desktop file name below is the window's app id.
    QCoreApplication::setApplicationName(QStringLiteral(GRIDCRAFT_APPLICATION_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(GRIDCRAFT_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral(GRIDCRAFT_ORGANIZATION));
    QCoreApplication::setOrganizationDomain(QStringLiteral(GRIDCRAFT_ORGANIZATION_DOMAIN));
    QGuiApplication::setDesktopFileName(QStringLiteral(GRIDCRAFT_APP_ID));
}

}  // namespace gridcraft
