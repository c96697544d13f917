// On X the window manager is told that a window offers no title-bar buttons, before the window
// is mapped (so the window manager sees it from the start), and the word stays after Qt has
// written its own hints at the window's showing.
#include "platform/x11/windowbuttons.h"
#include "tests/support/x11.h"

#include <QTest>
#include <QWidget>

namespace {

QList<std::uint32_t> motifHints(QWidget* window) {
    return gridcraft::testing::X11().property(window->winId(), "_MOTIF_WM_HINTS");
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
            // flags: functions and decorations; functions: move only; decorations: border, title.
            const QList<std::uint32_t> expected{0x3, 0x4, 0xa, 0, 0};
            // Already there when show() returns, before any event has been handled: the mapping
            // came after them.
            QCOMPARE(motifHints(&window), expected);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(motifHints(&window), expected);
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
