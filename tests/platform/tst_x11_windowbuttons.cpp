// On X the window manager is told that a window offers no title-bar buttons, and the word stays
// after Qt has written its own hints at the window's showing.
#include "platform/windowbuttons.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <vector>

namespace {

std::vector<std::uint32_t> motifHints(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    std::vector<std::uint32_t> values;
    if (!atom) return values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), atom->atom, XCB_ATOM_ANY, 0, 5), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    free(atom);
    return values;
}

}  // namespace

class TestX11WindowButtons : public QObject {
    Q_OBJECT

private slots:
    void movableWithoutButtons() {
        QWidget window(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        gridcraft::offerNoTitleBarButtons(&window);
        for (int showing = 0; showing < 2; ++showing) {  // and again after being hidden
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // flags: functions and decorations; functions: move only; decorations: border, title.
            const std::vector<std::uint32_t> expected{0x3, 0x4, 0xa, 0, 0};
            QTRY_VERIFY(motifHints(&window) == expected);
            window.hide();
        }
    }

    void otherWindowsKeepWhatQtAsks() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const auto hints = motifHints(&window);
        QVERIFY(hints.empty() || hints.size() < 2 || hints[1] != 0x4);
    }
};

QTEST_MAIN(TestX11WindowButtons)
#include "tst_x11_windowbuttons.moc"
