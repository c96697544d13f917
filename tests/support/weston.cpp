/*
 * Runs a headless Weston compositor for tests, with the whole start-up done inside the
 * constructor. It looks for the programs, prepares a private runtime folder and environment,
 * launches the process and then polls until the socket answers and, if asked for, the X display is
 * known. Every way of giving up leaves a reason in error_, which ready() reads, so callers check
 * ready() before they use clientEnvironment(). The destructor ends the process while the runtime
 * folder still exists.
 */
#include "tests/support/weston.h"

#include "platform/x11/windowsystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace gridcraft::testing {

Weston::Weston(X x) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        error_ = QStringLiteral("weston is not installed (Debian package weston)");
        return;
    }
    if (x == X::WithXWayland && QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty()) {
        error_ = QStringLiteral("Xwayland is not installed (Debian package xwayland)");
        return;
    }
    // XDG_RUNTIME_DIR must belong to the user with mode 0700, so the owner's three rights are set
    // explicitly here.
    if (!runtime_.isValid() ||
        !QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        error_ = QStringLiteral("no runtime folder for weston");
        return;
    }
    // With process id 4321 the socket is gridcraft-test-4321; two compositors in one process share
    // that name and are kept apart by their runtime folders.
    socket_ = QStringLiteral("gridcraft-test-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        env.remove(QString::fromLatin1(name));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--backend=headless-backend.so"),
                          QStringLiteral("--socket=") + socket_,
                          QStringLiteral("--width=1280"),
                          QStringLiteral("--height=1024"),
                          QStringLiteral("--idle-time=0"),
                          QStringLiteral("--log=") + runtime_.filePath(QStringLiteral("weston.log"))};
    if (x == X::WithXWayland) arguments << QStringLiteral("--xwayland");
    process_.start(weston, arguments);
    if (!process_.waitForStarted()) {
        error_ = QStringLiteral("weston did not start");
        return;
    }
    // It is there once its socket takes a connection and, with XWayland, it names its X display
    // (XWayland itself starts when the first X client connects).
    const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QDeadlineTimer deadline(20000);
    for (;;) {
        const bool up = localSocketAnswers(runtime_.filePath(socket_).toLocal8Bit());
        if (up && x == X::WithXWayland) {
            const QRegularExpressionMatch m = listening.match(log());
            // A log line with "xserver listening on display :1" yields ":1"; without a match
            // xDisplay_ stays empty and the loop goes on.
            if (m.hasMatch()) xDisplay_ = m.captured(1);
        }
        if (up && (x == X::Without || !xDisplay_.isEmpty())) return;
        if (process_.state() == QProcess::NotRunning) {
            error_ = QStringLiteral("weston ended at its start:\n") + log();
            return;
        }
        // Tested after the readiness check, so a compositor that is up on the last pass still
        // counts.
        if (deadline.hasExpired()) {
            error_ = QStringLiteral("weston did not come up in time:\n") + log();
            return;
        }
        QThread::msleep(50);
    }
}

Weston::~Weston() {
    // Also the way out when the constructor gave up before a process existed; after a timeout
    // there, the process may still be running and is ended below.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) process_.kill();
    // Reaps a killed process; after a normal end it returns at once.
    process_.waitForFinished();
}

QProcessEnvironment Weston::clientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    if (!xDisplay_.isEmpty()) env.insert(QStringLiteral("DISPLAY"), xDisplay_);
    return env;
}

QString Weston::log() const {
    QFile file(runtime_.filePath(QStringLiteral("weston.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace gridcraft::testing
