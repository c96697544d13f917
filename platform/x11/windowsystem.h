#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gridcraft {

// What the program finds of the desktop before it starts, to choose its window system by.
struct WindowSystemFacts {
    QByteArray userPlatform;    // QT_QPA_PLATFORM as the user set it
    QByteArray display;         // DISPLAY
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    bool xServerAnswers = false;
    bool waylandAnswers = false;   // a compositor accepts a connection on WAYLAND_DISPLAY
    bool waylandPlatform = false;  // Qt's Wayland platform plugin is installed
    bool xServerSilent = false;    // an X server took the connection but said nothing in XServerPatienceMs
};

struct WindowSystemChoice {
    QByteArray platform;  // the Qt platform to ask for; empty: leave it to the user's choice
    QString note;         // to say once on standard error, the program runs all the same
    QString error;        // nothing can show the windows: the one line to say before exit 1
};

// The palette must float on top of the work area at its own place, which a Wayland desktop does
// not let a program do: when the user has not chosen a Qt platform (QT_QPA_PLATFORM) and an X
// server answers (XWayland in a Wayland session), the program runs on X11. On Wayland alone it
// runs on Wayland with a note that the palette may not stay on top. With neither, or with
// Wayland alone and no Qt Wayland platform, it cannot start, and says why in one line.
WindowSystemChoice decideWindowSystem(const WindowSystemFacts& facts);

// How long the program waits for an X server that has taken its connection to answer: one that
// does not (stopped, or not an X server at all) would hold the start up for ever.
constexpr int XServerPatienceMs = 5000;

// Whether something accepts a connection on the local socket at path (a compositor, say).
bool localSocketAnswers(const QByteArray& path);

// Finds the facts (an X connection and a Wayland connection are tried and closed again). The X
// server is asked when the user has chosen no platform, or xcb.
WindowSystemFacts findWindowSystemFacts();

// Finds the facts, decides, and sets QT_QPA_PLATFORM to the choice; before the application.
WindowSystemChoice chooseWindowSystem();

// While it lives (around the making of the application object), a Qt platform that cannot start
// (no such platform, a display that is not there, a compositor that does not answer) ends the
// program with one line on standard error, the platform and Qt's own first reason, and exit
// status 1, where Qt would write its lines of advice and abort. What Qt says meanwhile is held
// and, once the platform has started, passed on as it would have been.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // The one line for what Qt said before it gave up (its warnings, then its fatal message).
    static QString failureLine(const QStringList& said);
};

}  // namespace gridcraft
