// With an X server listening (as XWayland does in a Wayland session) and no platform chosen by
// the user, the program runs on X11, where the palette can stay on top; it says nothing.
#include "platform/windowsystem.h"

#include <QTest>

class TestWindowSystem : public QObject {
    Q_OBJECT

private slots:
    void anXServerThatAnswersIsUsed() {
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        const gridcraft::WindowSystemChoice choice = gridcraft::chooseWindowSystem();
        QCOMPARE(choice.note, QString());
        QCOMPARE(choice.error, QString());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
    }
};

QTEST_APPLESS_MAIN(TestWindowSystem)
#include "tst_x11_windowsystem.moc"
