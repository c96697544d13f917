#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace gridcraft::testing {

// A real Weston compositor with its headless backend, from its start until the object goes:
// its socket in a runtime folder of its own, and with XWayland its X display as well.
class Weston {
public:
    enum class X { Without, WithXWayland };
    explicit Weston(X x);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // False when it is not installed or did not come up in time (the reason in error()).
    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // The environment of a program that runs on it: XDG_RUNTIME_DIR and WAYLAND_DISPLAY, DISPLAY
    // for its XWayland (none without), and no QT_QPA_PLATFORM.
    QProcessEnvironment clientEnvironment() const;
    // What the compositor wrote of its work.
    QString log() const;

private:
    QTemporaryDir runtime_;
    QProcess process_;
    QString socket_;
    QString xDisplay_;
    QString error_;
};

}  // namespace gridcraft::testing
