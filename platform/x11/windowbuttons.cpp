#include "platform/x11/windowbuttons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace gridcraft {

namespace {

// The window manager hints of the Motif window managers, which X window managers still read.
constexpr std::uint32_t HintsFunctions = 1u << 0;
constexpr std::uint32_t HintsDecorations = 1u << 1;
constexpr std::uint32_t FunctionMove = 1u << 2;
constexpr std::uint32_t DecorationBorder = 1u << 1;
constexpr std::uint32_t DecorationTitle = 1u << 3;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

void writeHints(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> value{HintsFunctions | HintsDecorations, FunctionMove,
                                             DecorationBorder | DecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints,
                        hints, 32, static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

// Qt tells a window of its showing before it maps it, and writes its own hints only when it
// makes the native window (just before that); so ours, written here, are there when the window
// manager first sees the window, and stay until the next showing writes them again.
class HintsKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) writeHints(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void offerNoTitleBarButtons(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    window->installEventFilter(new HintsKeeper(window));
    if (window->isVisible()) writeHints(window);
}

}  // namespace gridcraft
