/*
 * Reads a window's frame sizes from the X server through Qt's own connection. Two round trips are
 * made, one for the property's atom and one for its value, and a failure at either step gives an
 * empty result.
 */
#include "platform/x11/windowframe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace gridcraft {

std::optional<QMargins> reportedFrameExtents(const QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    // The 1 asks only for an atom that exists already, so none is created; the length leaves out
    // the closing zero.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t extents = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (extents == XCB_ATOM_NONE) return std::nullopt;  // no client has ever named it
    const auto cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->windowHandle()->winId()), extents,
                         XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> result;
    // Four 32-bit values make 16 bytes; a missing or shorter property is refused before it is
    // read.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // left, right, top, bottom
        const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, so 1, 2, 30, 4 becomes (1, 30, 2, 4).
        result = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return result;
}

}  // namespace gridcraft
