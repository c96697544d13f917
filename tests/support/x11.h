#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <cstdint>

struct xcb_connection_t;

namespace gridcraft::testing {

// The few X requests the tests on a real X server make themselves, on the program's own
// connection to the server.
class X11 {
public:
    X11();
    // False when the program does not run on X.
    bool ready() const { return connection_ != nullptr; }

    std::uint32_t atom(const char* name);
    // A property of 32-bit values (atoms, cardinals); empty when the window has none.
    QList<std::uint32_t> property(WId window, const char* name);
    // A property of 8-bit text (STRING, UTF8_STRING): its bytes, NULs and all; empty when the
    // window has none.
    QByteArray text(WId window, const char* name);
    // The windows directly below `window` (on a screen without a window manager, the top-level
    // windows of every program), bottom first.
    QList<WId> children(WId window);
    // The root window of the screen that holds the window.
    WId rootOf(WId window);
    // What a window manager sends when the user closes a window from its frame or system menu.
    void requestClose(WId window);
    // Gives the keyboard to the window, or to nobody (0), as switching applications does.
    void focus(WId window);
    // Whether a window manager has taken the window in hand (it sets WM_STATE on the window).
    bool managed(WId window);
    // Sends the window manager an event of no meaning (a property change on the root window),
    // which makes it read whatever else is waiting for it.
    void nudge(WId root);

    // What a title-bar button, a taskbar or a pager asks the window manager to do with a window
    // (client messages to the root window, so that the window manager does the work).
    void minimize(WId window);                 // WM_CHANGE_STATE IconicState
    void maximize(WId window);                 // _NET_WM_STATE add both _NET_WM_STATE_MAXIMIZED_*
    void moveResize(WId window, QRect frame);  // _NET_MOVERESIZE_WINDOW, as a drag of the frame
    void closeFromFrame(WId window);           // _NET_CLOSE_WINDOW
    void activate(WId window);                 // _NET_ACTIVE_WINDOW from a taskbar: restores and raises
    // The ICCCM state the window manager gives the window: 0 withdrawn (or none), 1 normal, 3 iconic.
    int wmState(WId window);
    bool mapped(WId window);
    // The window of the first WM_TRANSIENT_FOR, 0 when there is none.
    WId transientFor(WId window);

private:
    void toRoot(WId window, const char* type, std::array<std::uint32_t, 5> data);

    xcb_connection_t* connection_ = nullptr;
};

// A window manager (openbox) on the tests' X server, from its start until the object goes.
class WindowManager {
public:
    // Openbox as Debian has it, or with a theme of the suite's own (the text of its themerc), for
    // a frame of another size than the usual one.
    explicit WindowManager(const QByteArray& themerc = {});
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    // False when there is none to start, or it did not come up in time (the reason in error()).
    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

private:
    QTemporaryDir config_;
    QProcess process_;
    QString error_;
};

}  // namespace gridcraft::testing
