#include "tests/support/x11.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace gridcraft::testing {

X11::X11() {
    if (auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        connection_ = native->connection();
}

std::uint32_t X11::atom(const char* name) {
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const std::uint32_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

QList<std::uint32_t> X11::property(WId window, const char* name) {
    const auto cookie =
        xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    QList<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) values << data[i];
    }
    std::free(reply);
    return values;
}

WId X11::rootOf(WId window) {
    xcb_query_tree_reply_t* reply =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, static_cast<xcb_window_t>(window)), nullptr);
    const WId root = reply ? reply->root : 0;
    std::free(reply);
    return root;
}

void X11::requestClose(WId window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void X11::focus(WId window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(window),
                        XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

bool X11::managed(WId window) {
    const auto cookie = xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), atom("WM_STATE"),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 2);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    const bool set = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return set;
}

void X11::nudge(WId root) {
    const std::uint32_t value = 0;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(root),
                        atom("_GRIDCRAFT_TEST_NUDGE"), XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(connection_);
}

}  // namespace gridcraft::testing
