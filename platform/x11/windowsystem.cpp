/*
 * Picks the Qt platform before the application exists and turns a failed start into one readable
 * line. The environment and the servers are probed into a set of facts, a separate decision is
 * made from those facts alone, and the chosen platform goes into QT_QPA_PLATFORM for Qt to read.
 * While a WindowSystemStart lives, a message handler holds back what Qt says: a fatal message ends
 * the process with a summary, otherwise the held messages are replayed at the end. That handler
 * and the object share one global pointer.
 */
#include "platform/x11/windowsystem.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/inert.h"

namespace gridcraft {

namespace {

// None covers both an unset DISPLAY and a connection that failed; Silent means that no result came
// within the waiting time.
enum class XAnswer { None, Answers, Silent };

// xcb_connect waits for the server's first answer without end; it is asked on a thread of its
// own, which is left behind (and ends with the program) when the server keeps silent.
XAnswer askXServer() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return XAnswer::None;
    struct Asked {
        std::mutex lock;
        std::condition_variable done;
        std::optional<bool> answers;
    };
    // Shared ownership keeps the lock and the result alive for the detached thread, which may
    // finish long after this function has given up and returned.
    const auto asked = std::make_shared<Asked>();
    std::thread([asked] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool ok = xcb_connection_has_error(connection) == 0;
        // xcb hands back a connection object even when connecting failed, and it must be released
        // in that case too.
        xcb_disconnect(connection);
        const std::lock_guard hold(asked->lock);
        asked->answers = ok;
        asked->done.notify_all();
    }).detach();
    std::unique_lock hold(asked->lock);
    // The condition is checked before waiting as well, so an answer that arrives before this point
    // is not missed.
    if (!asked->done.wait_for(hold, std::chrono::milliseconds(XServerPatienceMs),
                              [&] { return asked->answers.has_value(); }))
        return XAnswer::Silent;
    return *asked->answers ? XAnswer::Answers : XAnswer::None;
}

// Where a Wayland client connects: WAYLAND_DISPLAY, a socket name in XDG_RUNTIME_DIR or a path.
QByteArray waylandSocketPath() {
    // A name of "wayland-0" with a runtime folder of "/run/user/1000" gives
    // "/run/user/1000/wayland-0". Without a runtime folder a bare name gives an empty path, which
    // localSocketAnswers refuses.
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty() || name.startsWith('/')) return name;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + name;
}

bool waylandAnswers() { return localSocketAnswers(waylandSocketPath()); }

// Qt's Wayland platform plugins, in the folders Qt looks in for platform plugins.
bool waylandPlatformInstalled() {
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path;
    // These are plugin roots, so the platform plugins are looked for in their "platforms"
    // subfolder.
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    // This variable names the folder of the platform plugins itself, so no subfolder is added.
    const QString platformPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    return !platformPath.isEmpty() &&
           !QDir(platformPath).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

}  // namespace

bool localSocketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    // A path as long as the field is refused too: the zeroed structure then still has a zero after
    // the copied bytes.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Connecting is the whole test; nothing is sent. A socket file left behind by a server that
    // has ended refuses the connection.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Works from the facts alone, and the order of the cases is the order of preference: the user's
// platform, X, Wayland, then the most specific reason for having neither. The first value is the
// platform to set, the second a note for a start that goes on, the third the reason why none can
// be used.
WindowSystemChoice decideWindowSystem(const WindowSystemFacts& facts) {
    const QString silent =
        QCoreApplication::translate("WindowSystem", "gridcraft: the X server (DISPLAY=%1) does not answer.\n")
            .arg(inert(QString::fromLocal8Bit(facts.display)));
    if (!facts.userPlatform.isEmpty())  // the user's choice stands, unless it cannot answer
        return facts.userPlatform == "xcb" && facts.xServerSilent ? WindowSystemChoice{{}, {}, silent}
                                                                  : WindowSystemChoice{};
    if (facts.xServerAnswers) return {QByteArrayLiteral("xcb"), {}, {}};
    // This comes before the silent X server is reported, so a hanging X server does not keep the
    // program from running on Wayland.
    if (facts.waylandAnswers && facts.waylandPlatform)
        return {QByteArrayLiteral("wayland"),
                QCoreApplication::translate(
                    "WindowSystem",
                    "gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay "
                    "on top of the work area.\n"),
                {}};
    if (facts.waylandAnswers)
        return {{},
                {},
                QCoreApplication::translate(
                    "WindowSystem",
                    "gridcraft: no X server answers, and Qt's Wayland platform is not installed "
                    "(Debian package qt6-wayland).\n")};
    if (facts.xServerSilent) return {{}, {}, silent};
    if (facts.display.isEmpty() && facts.waylandDisplay.isEmpty())
        return {{},
                {},
                QCoreApplication::translate(
                    "WindowSystem",
                    "gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY "
                    "is set).\n")};
    return {{},
            {},
            QCoreApplication::translate(
                "WindowSystem",
                "gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) "
                "answers.\n")
                .arg(QString::fromLocal8Bit(facts.display), QString::fromLocal8Bit(facts.waylandDisplay))};
}

// Gathers only the facts the decision can use, since asking the X server may cost the full waiting
// time. Facts not looked into keep their defaults.
WindowSystemFacts findWindowSystemFacts() {
    WindowSystemFacts facts;
    facts.userPlatform = qgetenv("QT_QPA_PLATFORM");
    facts.display = qgetenv("DISPLAY");
    facts.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    // A platform other than plain "xcb" is taken as the user set it, without any probing.
    if (!facts.userPlatform.isEmpty() && facts.userPlatform != "xcb") return facts;
    const XAnswer x = askXServer();
    facts.xServerAnswers = x == XAnswer::Answers;
    facts.xServerSilent = x == XAnswer::Silent;
    // With "xcb" set by the user, or with X answering, Wayland plays no part in the decision.
    if (!facts.userPlatform.isEmpty() || facts.xServerAnswers) return facts;
    facts.waylandAnswers = waylandAnswers();
    facts.waylandPlatform = waylandPlatformInstalled();
    return facts;
}

namespace {

// What Qt said while its platform was being started, held until it is known whether it started.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The one start in progress: a message handler has no other way to reach it.
struct StartWatch {
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};
StartWatch* watch = nullptr;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        // The category is copied because the context's pointer need not stay valid after this
        // call.
        watch->held.append({type, QByteArray(context.category), text});
        return;
    }
    QStringList said;
    // Qt names the platform at the information level; a debug line enabled by the user is no reason.
    for (const HeldMessage& message : std::as_const(watch->held))
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg ||
            message.text.contains(QLatin1String("Qt platform plugin")))
            said << message.text;
    said << text;
    // Written straight to standard error, since going through Qt's logging would come back to this
    // handler.
    std::fputs(WindowSystemStart::failureLine(said).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt would abort when this returns; nothing has been shown, so nothing is lost by ending here.
    std::_Exit(1);
}

}  // namespace

WindowSystemStart::WindowSystemStart() {
    // The watch must be in place before the handler is installed, because holdOrFail uses it
    // without checking for null.
    watch = new StartWatch;
    watch->previous = qInstallMessageHandler(holdOrFail);
}

WindowSystemStart::~WindowSystemStart() {
    // The earlier handler goes back first: the replay below passes through the installed handler,
    // and holdOrFail would append to the very list being walked.
    qInstallMessageHandler(watch->previous);
    for (const HeldMessage& message : std::as_const(watch->held)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete watch;
    watch = nullptr;
}

// Builds one line from the held texts, the last of which is the fatal message. The first other
// warning is the preferred reason, then a missing plugin, then the first line of the fatal text.
// For example, a text saying Could not find the Qt platform plugin "foo", followed by a fatal text
// listing "xcb, offscreen", gives: Qt's platform "foo" cannot start: there is no such platform (Qt
// has xcb, offscreen).
QString WindowSystemStart::failureLine(const QStringList& said) {
    static const QRegularExpression pluginLine(
        QStringLiteral("Could not (load|find) the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?$"),
        QRegularExpression::MultilineOption);
    QString platform, reason;
    bool missing = false;
    for (const QString& text : said.mid(0, said.size() - 1)) {
        const QRegularExpressionMatch plugin = pluginLine.match(text);
        if (plugin.hasMatch()) {
            // The first plugin named is the one reported, even when Qt went on to try others.
            if (platform.isEmpty()) platform = plugin.captured(2);
            missing = missing || plugin.captured(1) == QLatin1String("find");
        } else if (reason.isEmpty()) {
            reason = text.section(u'\n', 0, 0).trimmed();
        }
    }
    const QString fatal = said.isEmpty() ? QString() : said.last();
    if (reason.isEmpty() && missing) {
        const QRegularExpressionMatch list = available.match(fatal);
        reason = list.hasMatch()
                     ? QCoreApplication::translate("WindowSystem", "there is no such platform (Qt has %1)")
                           .arg(list.captured(1))
                     : QCoreApplication::translate("WindowSystem", "there is no such platform");
    }
    // Closing full stops are removed below because the sentence templates add their own.
    if (reason.isEmpty()) reason = fatal.section(u'\n', 0, 0).trimmed();
    while (reason.endsWith(u'.')) reason.chop(1);
    return platform.isEmpty() ? QCoreApplication::translate(
                                    "WindowSystem", "gridcraft: the window system cannot start: %1.\n")
                                    .arg(inert(reason))
                              : QCoreApplication::translate(
                                    "WindowSystem", "gridcraft: Qt's platform \"%1\" cannot start: %2.\n")
                                    .arg(inert(platform), inert(reason));
}

// Must run before the application object is made, as Qt reads the variable then. An empty platform
// leaves the environment as it was.
WindowSystemChoice chooseWindowSystem() {
    const WindowSystemChoice choice = decideWindowSystem(findWindowSystemFacts());
    if (!choice.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.platform);
    return choice;
}

}  // namespace gridcraft
