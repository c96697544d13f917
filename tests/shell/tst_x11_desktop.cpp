// The program as the desktop starts it, on a real X server: the installed desktop entry's
// command line, with a model or with the restart command a session manager keeps, and windows
// that docks and task switchers can match to the entry by their class (WM_CLASS).
#include "tests/support/sessionmanager.h"
#include "tests/support/x11.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using gridcraft::testing::SessionManager;
using gridcraft::testing::X11;

namespace {

// A value of the desktop entry the build makes (the one that is installed).
QString entryValue(const QString& key) {
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no desktop entry at " DESKTOP_ENTRY ")");
    const QByteArray prefix = key.toUtf8() + '=';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(prefix)) return QString::fromUtf8(line.mid(prefix.size()));
    return {};
}

// The real program, started with `arguments` in `folder`, in a scratch home, under the session
// manager at `sessionManager` (none when empty).
class Run {
public:
    Run(const QStringList& arguments, const QString& folder, const QString& sessionManager = {},
        const QString& program = QStringLiteral(GRIDCRAFT_EXECUTABLE)) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        if (!sessionManager.isEmpty()) env.insert(QStringLiteral("SESSION_MANAGER"), sessionManager);
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder);
        process_.start(program, arguments);
    }
    ~Run() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    QProcess& process() { return process_; }
    QString said() {
        return QString::fromLocal8Bit(process_.readAllStandardError()) + QStringLiteral(" (exit status ") +
               QString::number(process_.exitCode()) + u')';
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

}  // namespace

class TestX11Desktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(x11_.ready());
        anchor_ = std::make_unique<QWidget>();
        root_ = x11_.rootOf(anchor_->winId());
        QVERIFY(root_ != 0);
        QVERIFY2(!entryValue(QStringLiteral("StartupWMClass")).isEmpty(),
                 "the desktop entry names no StartupWMClass");
    }

    // Every window of the program carries the class the entry names, however it was started:
    // plainly, with a model (as the entry's Exec runs it), or again by a session manager with
    // its -session argument, which reaches Qt. -name, another of Qt's own arguments, names the
    // instance (the class stays), which shows that Qt was given it.
    void windowsBelongToTheEntry_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("instance");
        QTest::addColumn<QString>("caption");
        const QString title = QStringLiteral("Gridcraft Win3 ");
        QTest::newRow("no arguments") << QStringList{} << QByteArray("gridcraft") << title;
        QTest::newRow("a model") << QStringList{"House.pic"} << QByteArray("gridcraft")
                                 << title + " [House.pic]";
        QTest::newRow("-session ID") << QStringList{"-session", "10a1b2c3d4e5f6000171234567890123400000042"}
                                     << QByteArray("gridcraft") << title;
        QTest::newRow("-name and a model")
            << QStringList{"-name", "other", "Words.pic"} << QByteArray("other") << title + " [Words.pic]";
    }
    void windowsBelongToTheEntry() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, instance);
        QFETCH(QString, caption);
        Run run(arguments, QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
        QVERIFY2(run.process().waitForStarted(10000), qPrintable(run.process().errorString()));

        // The container, once it shows its caption; the palette comes with the work area.
        const QByteArray expected =
            instance + '\0' + entryValue(QStringLiteral("StartupWMClass")).toUtf8() + '\0';
        QList<WId> windows;
        const auto shown = [&] {
            windows.clear();
            bool container = false;
            for (WId w : x11_.children(root_)) {
                const QList<std::uint32_t> pid = x11_.property(w, "_NET_WM_PID");
                if (pid.isEmpty() || pid.first() != static_cast<std::uint32_t>(run.process().processId()))
                    continue;
                if (!x11_.mapped(w)) continue;
                windows << w;
                if (QString::fromUtf8(x11_.text(w, "_NET_WM_NAME")) == caption) container = true;
            }
            // With a model the work area is open, and the palette comes with it.
            const int wanted = caption.contains(u'[') ? 2 : 1;
            return container && windows.size() >= wanted && run.process().state() == QProcess::Running;
        };
        const bool found =
            QTest::qWaitFor([&] { return shown() || run.process().state() != QProcess::Running; }, 20000);
        if (!found || run.process().state() != QProcess::Running) {
            QStringList names;
            for (WId w : windows) names << QString::fromUtf8(x11_.text(w, "_NET_WM_NAME"));
            QFAIL(qPrintable(QStringLiteral("no window captioned \"%1\"; windows: %2; the program said: %3")
                                 .arg(caption, names.join(u','), run.said())));
        }
        for (WId w : windows) QCOMPARE(x11_.text(w, "WM_CLASS"), expected);
    }

    // A session manager that saved the program at a logout starts it again with the command the
    // program gave it, "-session ID" among its arguments: the program starts, and Qt takes the
    // ID, since the program registers again under the same one.
    void aSessionManagerStartsItAgain() {
        QStringList restart;
        QString id;
        {
            // One manager at a time can listen: this one goes before the second comes.
            SessionManager first;
            QVERIFY2(first.ready(), qPrintable(first.error()));
            Run run({}, QDir::tempPath(), first.address());
            QVERIFY2(first.waitForClient(), qPrintable(run.said()));
            QVERIFY2(first.saveYourself(false), qPrintable(run.said()));
            for (const QByteArray& argument : first.client().restartCommand)
                restart << QString::fromLocal8Bit(argument);
            id = first.client().id;
            first.die();
            QVERIFY2(run.process().waitForFinished(20000), qPrintable(run.said()));
        }
        QVERIFY2(restart.size() >= 3 && restart.contains(QStringLiteral("-session")),
                 qPrintable(restart.join(u' ')));
        QVERIFY(!id.isEmpty());

        SessionManager second;
        QVERIFY2(second.ready(), qPrintable(second.error()));
        Run again(restart.mid(1), QDir::tempPath(), second.address(), restart.first());
        QVERIFY2(second.waitForClient(), qPrintable(again.said()));
        QCOMPARE(second.client().id, id);
        QCOMPARE(again.process().state(), QProcess::Running);
    }

private:
    X11 x11_;
    std::unique_ptr<QWidget> anchor_;
    WId root_ = 0;
};

QTEST_MAIN(TestX11Desktop)
#include "tst_x11_desktop.moc"
