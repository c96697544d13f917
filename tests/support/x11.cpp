/*
 * Talks to a real X server through xcb for the tests, and runs openbox as their window manager.
 * X11 borrows the connection Qt already holds, so it neither opens nor closes one; its queries
 * wait for the server's reply, while its requests are flushed without waiting for an effect.
 * Window manager actions go through toRoot(), and their outcome shows in properties such as
 * WM_STATE, which WindowManager also reads to learn when openbox has begun to manage windows.
 * Callers check ready() first, as the other methods need a live connection.
 */
#include "tests/support/x11.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace gridcraft::testing {

X11::X11() {
    if (auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        connection_ = native->connection();
}

std::uint32_t X11::atom(const char* name) {
    // The 0 asks the server to create a missing atom, so 0 comes back for a failed request rather
    // than for an unknown name.
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const std::uint32_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

QList<std::uint32_t> X11::property(WId window, const char* name) {
    // Lengths count 32-bit units: at most 64 values are fetched, and anything beyond is left out.
    const auto cookie = xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), atom(name),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    QList<std::uint32_t> values;
    // A missing property answers with format 0, so this test sorts out both absence and values of
    // another width.
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes give three values. They are copied here because data
        // points into the reply, which is freed below.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) values << data[i];
    }
    std::free(reply);
    return values;
}

QByteArray X11::text(WId window, const char* name) {
    // 1024 units of four bytes, so up to 4096 bytes of text.
    const auto cookie = xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), atom(name),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    QByteArray bytes;
    if (reply && reply->format == 8)
        bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return bytes;
}

QList<WId> X11::children(WId window) {
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(
        connection_, xcb_query_tree(connection_, static_cast<xcb_window_t>(window)), nullptr);
    QList<WId> windows;
    if (reply) {
        const xcb_window_t* list = xcb_query_tree_children(reply);
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i) windows << list[i];
    }
    std::free(reply);
    return windows;
}

WId X11::rootOf(WId window) {
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(
        connection_, xcb_query_tree(connection_, static_cast<xcb_window_t>(window)), nullptr);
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
    // With an empty event mask the server delivers the event to the client that created the
    // window, so the program itself decides whether to close.
    xcb_send_event(connection_, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void X11::focus(WId window) {
    // If the focused window later goes away, focus falls back to the pointer's root; with window 0
    // key events are dropped until a new focus is set.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(window),
                        XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

bool X11::managed(WId window) {
    const auto cookie = xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), atom("WM_STATE"),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 2);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    // An absent property has type None. The value itself does not matter here, so a withdrawn
    // window that still carries WM_STATE counts as managed.
    const bool set = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return set;
}

void X11::nudge(WId root) {
    const std::uint32_t value = 0;
    // Replacing a property reports a change even when the value is the same, so repeated nudges
    // all reach whoever listens on the root.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(root),
                        atom("_GRIDCRAFT_TEST_NUDGE"), XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(connection_);
}

void X11::toRoot(WId window, const char* type, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom(type);
    for (std::size_t i = 0; i < data.size(); ++i) message.data.data32[i] = data[i];
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // A window manager holds substructure redirect on the root, so these masks bring the message
    // to it; without one the request has no effect.
    xcb_send_event(connection_, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

namespace {
constexpr std::uint32_t IconicState = 3;
constexpr std::uint32_t NetWmStateAdd = 1;
constexpr std::uint32_t SourcePager = 2;  // the source indication of a taskbar or pager
}  // namespace

void X11::minimize(WId window) { toRoot(window, "WM_CHANGE_STATE", {IconicState, 0, 0, 0, 0}); }

void X11::maximize(WId window) {
    toRoot(window, "_NET_WM_STATE",
           {NetWmStateAdd, atom("_NET_WM_STATE_MAXIMIZED_HORZ"), atom("_NET_WM_STATE_MAXIMIZED_VERT"),
            SourcePager, 0});
}

// The flags come to 0x2f01: 1 for gravity, 0xf00 for the four given fields, 0x2000 for the pager.
// A negative x such as -5 travels as 0xfffffffb, the same 32 bits that read as -5 when signed.
void X11::moveResize(WId window, QRect frame) {
    // Gravity 1 (north-west), x, y, width and height given, from a pager.
    const std::uint32_t flags = 1u | (0xfu << 8) | (SourcePager << 12);
    toRoot(window, "_NET_MOVERESIZE_WINDOW",
           {flags, std::uint32_t(frame.x()), std::uint32_t(frame.y()), std::uint32_t(frame.width()),
            std::uint32_t(frame.height())});
}

void X11::closeFromFrame(WId window) {
    toRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, SourcePager, 0, 0, 0});
}

void X11::activate(WId window) {
    toRoot(window, "_NET_ACTIVE_WINDOW", {SourcePager, XCB_CURRENT_TIME, 0, 0, 0});
}

int X11::wmState(WId window) {
    const QList<std::uint32_t> state = property(window, "WM_STATE");
    // WM_STATE holds the state first and an icon window after it.
    return state.isEmpty() ? 0 : int(state.first());
}

bool X11::mapped(WId window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(window)), nullptr);
    // Viewable needs the ancestors mapped too, so a window inside a hidden frame gives false.
    const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return result;
}

WId X11::transientFor(WId window) {
    const QList<std::uint32_t> parent = property(window, "WM_TRANSIENT_FOR");
    return parent.isEmpty() ? 0 : WId(parent.first());
}

WindowManager::WindowManager(const QByteArray& themerc) {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        error_ = QStringLiteral("no window manager (openbox) to start");
        return;
    }
    X11 x;
    if (!x.ready()) {
        error_ = QStringLiteral("not on an X server");
        return;
    }
    // The check window a manager that ran before may have left on the root is no sign of this one.
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const WId root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_delete_property(c, static_cast<xcb_window_t>(root), x.atom("_NET_SUPPORTING_WM_CHECK"));
    xcb_flush(c);
    QStringList arguments{QStringLiteral("--sm-disable")};
    if (!themerc.isEmpty()) {
        // Openbox finds the theme by name among the themes of its data folder.
        const QString theme = config_.filePath(QStringLiteral("themes/Suite/openbox-3"));
        QFile rc(config_.filePath(QStringLiteral("rc.xml"))), file(theme + QStringLiteral("/themerc"));
        // The chain stops at the first failure, and the folder comes first because themerc is
        // opened inside it.
        if (!QDir().mkpath(theme) || !file.open(QIODevice::WriteOnly) ||
            file.write(themerc) != themerc.size() || !rc.open(QIODevice::WriteOnly) ||
            rc.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                     "  <theme><name>Suite</name></theme>\n"
                     "</openbox_config>\n") < 0) {
            error_ = QStringLiteral("the window manager's theme cannot be written in %1").arg(config_.path());
            return;
        }
        // Closing writes out the buffered text, which openbox must find on disk when it starts.
        file.close();
        rc.close();
        arguments << QStringLiteral("--config-file") << rc.fileName();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the search for themes at config_, where themes/Suite/openbox-3/themerc was just
        // written.
        env.insert(QStringLiteral("XDG_DATA_HOME"), config_.path());
        process_.setProcessEnvironment(env);
    }
    process_.start(openbox, arguments);
    if (!process_.waitForStarted()) {
        error_ = QStringLiteral("openbox did not start");
        return;
    }
    // It is there once it manages a window: it names its check window on the root early, and a
    // window mapped during its start may go unseen, so the probe is shown again until it is framed.
    QWidget probe;
    probe.resize(8, 8);
    QDeadlineTimer deadline(10000);
    for (;;) {
        probe.show();
        // State 1 is normal, which the manager sets on the probe once it has taken it. After 250
        // ms without it the probe is hidden, so that the next show() makes a fresh map request.
        if (QTest::qWaitFor([&] { return x.wmState(probe.winId()) == 1; }, 250)) break;
        probe.hide();
        if (deadline.hasExpired()) {
            error_ = QStringLiteral("openbox did not come up in time");
            return;
        }
    }
}

WindowManager::~WindowManager() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // Waits up to 30 seconds, so that openbox is normally gone before its config folder is removed
    // with the members.
    process_.waitForFinished();
}

}  // namespace gridcraft::testing
