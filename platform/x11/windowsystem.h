#pragma once

#include <QByteArray>
#include <QString>

namespace gridcraft {

// What the program finds of the desktop before it starts, to choose its window system by.
struct WindowSystemFacts {
    QByteArray userPlatform;       // QT_QPA_PLATFORM as the user set it
    QByteArray display;            // DISPLAY
    QByteArray waylandDisplay;     // WAYLAND_DISPLAY
    bool xServerAnswers = false;
    bool waylandAnswers = false;   // a compositor accepts a connection on WAYLAND_DISPLAY
    bool waylandPlatform = false;  // Qt's Wayland platform plugin is installed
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

// Whether something accepts a connection on the local socket at path (a compositor, say).
bool localSocketAnswers(const QByteArray& path);

// Finds the facts (an X connection and a Wayland connection are tried and closed again).
WindowSystemFacts findWindowSystemFacts();

// Finds the facts, decides, and sets QT_QPA_PLATFORM to the choice; before the application.
WindowSystemChoice chooseWindowSystem();

}  // namespace gridcraft
