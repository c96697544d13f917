// The palette's client area on real window systems, in one run: under openbox on the tests' X
// server (a window manager that says what frame it draws), under Weston with XWayland (whose
// window manager says nothing of its frame) and on Weston's Wayland alone (where Qt draws the
// title bar outside the client area). The design size is the outer size where the frame is
// known and the client area where it is not, and the bottom row of buttons always shows whole.
// And on Wayland without Qt's Wayland platform the program says so in one line and exits 1.
#include "tests/support/weston.h"
#include "tests/support/x11.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace gridcraft;

namespace {

enum class Server { Openbox, XWayland, Wayland };

// What the probe printed of the palette.
struct Palette {
    QString platform;
    QSize client;
    QString extents;  // "none", or left,right,top,bottom
    QSize room;       // what the pages and the bottom row of buttons need
    QString error;
};

Palette probe(const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PALETTEPROBE_EXECUTABLE), QStringList());
    Palette p;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        p.error = QStringLiteral("the probe did not end");
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    static const QRegularExpression line(
        QStringLiteral("^platform=(\\S+) client=(\\d+)x(\\d+) extents=(\\S+) room=(\\d+)x(\\d+)$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(out);
    if (!m.hasMatch()) {
        p.error += QStringLiteral(" exit %1, said: %2 %3").arg(process.exitCode()).arg(out, err);
        return p;
    }
    p.platform = m.captured(1);
    p.client = QSize(m.captured(2).toInt(), m.captured(3).toInt());
    p.extents = m.captured(4);
    p.room = QSize(m.captured(5).toInt(), m.captured(6).toInt());
    return p;
}

}  // namespace

class TestX11PaletteSize : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        for (const char* tool : {"openbox", "weston", "Xwayland"})
            QVERIFY2(
                !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                qPrintable(QStringLiteral("%1 is missing (make test installs it)").arg(QLatin1String(tool))));
    }

    // 2160 x 6060 twips are 144 x 404 pixels; openbox's frame on Debian takes 2 x 21 of them, as
    // the design's own frame does where no window manager says what frame it draws.
    void clientArea_data() {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("framed");  // the window manager says what frame it draws
        QTest::addColumn<QSize>("client");
        QTest::newRow("openbox") << int(Server::Openbox) << "xcb" << true << QSize(142, 383);
        QTest::newRow("Weston with XWayland") << int(Server::XWayland) << "xcb" << false << QSize(142, 383);
        QTest::newRow("Weston, Wayland alone")
            << int(Server::Wayland) << "wayland" << false << QSize(142, 383);
    }
    void clientArea() {
        QFETCH(int, server);
        QFETCH(QString, platform);
        QFETCH(bool, framed);
        QFETCH(QSize, client);
        std::unique_ptr<testing::WindowManager> openbox;
        std::unique_ptr<testing::Weston> weston;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (Server(server) == Server::Openbox) {
            openbox = std::make_unique<testing::WindowManager>();
            QVERIFY2(openbox->ready(), qPrintable(openbox->error()));
        } else {
            weston = std::make_unique<testing::Weston>(Server(server) == Server::XWayland
                                                           ? testing::Weston::X::WithXWayland
                                                           : testing::Weston::X::Without);
            QVERIFY2(weston->ready(), qPrintable(weston->error()));
            env = weston->clientEnvironment();
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const Palette p = probe(env);
        QVERIFY2(p.error.isEmpty(),
                 qPrintable(p.error + (weston ? QStringLiteral("\nweston: ") + weston->log() : QString())));
        QCOMPARE(p.platform, platform);
        QCOMPARE(p.extents != QLatin1String("none"), framed);
        QCOMPARE(p.client, client);
        // The pages and the bottom row of buttons show whole.
        QVERIFY2(p.client.width() >= p.room.width() && p.client.height() >= p.room.height(),
                 qPrintable(QStringLiteral("room %1x%2").arg(p.room.width()).arg(p.room.height())));
    }

    // The program itself on Wayland alone, with nothing chosen for it: it finds the compositor
    // and Qt's Wayland platform, says once that the palette may not stay on top, and starts
    // there (it makes the models folder of its scratch home once its application is up, which
    // is where Qt would have aborted).
    void onWaylandAlone() {
        testing::Weston weston(testing::Weston::X::Without);
        QVERIFY2(weston.ready(), qPrintable(weston.error()));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = weston.clientEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), QStringList());
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.terminate();
            if (!program.waitForFinished(20000)) program.kill();
            program.waitForFinished();
        });
        const QString sample = home.filePath(QStringLiteral("Documents/Gridcraft/House.pic"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sample) || program.state() == QProcess::NotRunning, 20000);
        QCOMPARE(program.state(), QProcess::Running);
        QByteArray said = program.readAllStandardError();
        QTRY_VERIFY((said += program.readAllStandardError()).contains('\n'));
        QCOMPARE(
            said.left(said.indexOf('\n') + 1),
            QByteArray(
                "gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top "
                "of the work area.\n"));
    }

    // The program on Wayland alone where Qt's Wayland platform is not installed: the platform
    // plugins are hidden from it (a folder without them mounted over theirs, in a mount
    // namespace of its own), and it says so in one line and exits 1, where Qt would abort.
    void withoutQtsWaylandPlatform() {
        const QString platforms =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
        QVERIFY2(!QDir(platforms).entryList({QStringLiteral("libqwayland-*.so")}).isEmpty(),
                 "Qt's Wayland platform is not installed here (qt6-wayland; make test installs it)");
        QTemporaryDir others;
        QVERIFY(others.isValid());
        for (const QString& name : QDir(platforms).entryList({QStringLiteral("*.so")}, QDir::Files))
            if (!name.startsWith(QLatin1String("libqwayland")))
                QVERIFY(QFile::copy(platforms + u'/' + name, others.filePath(name)));
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QVERIFY2(!unshare.isEmpty(), "unshare is missing (util-linux)");
        const QStringList hidden{QStringLiteral("--mount"),
                                 QStringLiteral("--map-root-user"),
                                 QStringLiteral("sh"),
                                 QStringLiteral("-c"),
                                 QStringLiteral("mount --bind \"$1\" \"$2\" && shift 2 && exec \"$@\""),
                                 QStringLiteral("sh"),
                                 others.path(),
                                 platforms};
        {
            QProcess check;
            check.start(unshare, hidden + QStringList{QStringLiteral("ls"), platforms});
            QVERIFY(check.waitForFinished(20000));
            if (check.exitCode() != 0)
                QSKIP(qPrintable(QStringLiteral("no mount namespace can be made here to hide the plugins: ") +
                                 QString::fromLocal8Bit(check.readAllStandardError())));
            QVERIFY(!QString::fromLocal8Bit(check.readAllStandardOutput())
                         .contains(QLatin1String("libqwayland")));
        }

        testing::Weston weston(testing::Weston::X::Without);
        QVERIFY2(weston.ready(), qPrintable(weston.error()));
        QProcess program;
        program.setProcessEnvironment(weston.clientEnvironment());
        program.start(unshare, hidden + QStringList{QStringLiteral(GRIDCRAFT_EXECUTABLE)});
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the program did not end");
        }
        QCOMPARE(
            program.readAllStandardError(),
            QByteArray(
                "gridcraft: no X server answers, and Qt's Wayland platform is not installed (Debian package "
                "qt6-wayland).\n"));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }
};

QTEST_MAIN(TestX11PaletteSize)
#include "tst_x11_palettesize.moc"
