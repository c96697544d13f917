/*
 * Gathers facts about the desktop, decides from them which Qt platform to use, and puts the choice
 * in the environment. findWindowSystemFacts does the probing and decideWindowSystem reads only its
 * argument, so a decision can be worked out from made-up facts without a display.
 * chooseWindowSystem joins the two and must run before the application object is constructed,
 * since Qt reads QT_QPA_PLATFORM then.
 */
#include "platform/x11/windowsystem.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace gridcraft {

namespace {

bool xServerAnswers() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    // A failed connection is released too, as xcb_connect does not return null.
    xcb_disconnect(connection);
    return ok;
}

// Where a Wayland client connects: WAYLAND_DISPLAY, a socket name in XDG_RUNTIME_DIR or a path.
QByteArray waylandSocketPath() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    // An absolute path is used as it is; otherwise wayland-0 with a runtime folder of
    // /run/user/1000 gives /run/user/1000/wayland-0. An empty result makes localSocketAnswers
    // return false.
    if (name.isEmpty() || name.startsWith('/')) return name;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + name;
}

bool waylandAnswers() { return localSocketAnswers(waylandSocketPath()); }

// Qt's Wayland platform plugins, in the folders Qt looks in for platform plugins.
bool waylandPlatformInstalled() {
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path;
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    // This variable names the folder of the platform plugins itself, so no /platforms is added.
    const QString platformPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    return !platformPath.isEmpty() &&
           !QDir(platformPath).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

}  // namespace

bool localSocketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    // sun_path must keep a closing zero, which the cleared address supplies: in 108 bytes a path
    // of 107 fits and one of 108 is refused.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

WindowSystemChoice decideWindowSystem(const WindowSystemFacts& facts) {
    if (!facts.userPlatform.isEmpty()) return {};  // the user's choice stands
    if (facts.xServerAnswers) return {QByteArrayLiteral("xcb"), {}, {}};
    if (facts.waylandAnswers && facts.waylandPlatform)
        return {QByteArrayLiteral("wayland"),
                QStringLiteral("gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay "
                               "on top of the work area.\n"),
                {}};
    if (facts.waylandAnswers)
        return {{}, {},
                QStringLiteral("gridcraft: no X server answers, and Qt's Wayland platform is not installed "
                               "(Debian package qt6-wayland).\n")};
    if (facts.display.isEmpty() && facts.waylandDisplay.isEmpty())
        return {{}, {},
                QStringLiteral("gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY "
                               "is set).\n")};
    // At least one variable is set here; the other may show as empty, as in DISPLAY=:0 with
    // WAYLAND_DISPLAY=.
    return {{}, {},
            QStringLiteral("gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) "
                           "answers.\n")
                .arg(QString::fromLocal8Bit(facts.display), QString::fromLocal8Bit(facts.waylandDisplay))};
}

WindowSystemFacts findWindowSystemFacts() {
    WindowSystemFacts facts;
    facts.userPlatform = qgetenv("QT_QPA_PLATFORM");
    facts.display = qgetenv("DISPLAY");
    facts.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    if (!facts.userPlatform.isEmpty()) return facts;
    facts.xServerAnswers = xServerAnswers();
    // The Wayland facts stay false here because they weren't looked for, not because the answer is
    // no; decideWindowSystem tests userPlatform and xServerAnswers first, so it never reads them
    // in that state.
    if (facts.xServerAnswers) return facts;
    facts.waylandAnswers = waylandAnswers();
    facts.waylandPlatform = waylandPlatformInstalled();
    return facts;
}

WindowSystemChoice chooseWindowSystem() {
    const WindowSystemChoice choice = decideWindowSystem(findWindowSystemFacts());
    // An empty platform leaves the variable alone, keeping the user's value.
    if (!choice.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.platform);
    return choice;
}

}  // namespace gridcraft
