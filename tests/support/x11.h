#pragma once

#include <QList>
#include <QWidget>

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

private:
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace gridcraft::testing
