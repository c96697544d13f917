// Start-up as a user meets it: the command line, the window system, and the models folder made
// on first start and used by the main menu, the work area and the file dialog.
#include "buildinfo.h"
#include "filedialog/fileinfo.h"
#include "platform/windowsystem.h"
#include "shell/commandline.h"
#include "shell/mainmenu.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "workarea/display.h"
#include "workarea/modelfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace gridcraft;
using testing::ModalAnswers;
using testing::contents;

namespace {

std::function<void(QWidget*)> typeAndEnter(const QString& name, QString* startedIn = nullptr) {
    return [name, startedIn](QWidget* w) {
        auto* d = static_cast<FileInfo*>(w);
        if (startedIn) *startedIn = d->rules().path();
        d->TextBox->selectAll();
        QTest::keyClicks(d->TextBox, name);
        QTest::keyClick(d->TextBox, Qt::Key_Return);
    };
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // a line it begins with
        QTest::addColumn<bool>("usageOnStderr");
        const QString usage = QStringLiteral("Usage: gridcraft [--help | --version]\n");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "gridcraft 3." << false;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "gridcraft 3." << false;
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << false;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << false;
        QTest::newRow("a file") << QStringList{"House.pic"} << 2 << "" << true;
        QTest::newRow("an unknown option") << QStringList{"--open"} << 2 << "" << true;
        QTest::newRow("a value for --help") << QStringList{"--help=all"} << 2 << "" << true;
        QTest::newRow("both options") << QStringList{"--help", "--version"} << 2 << "" << true;
        QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen"} << 2 << "" << true;
        QTest::newRow("the end of options") << QStringList{"--"} << 2 << "" << true;
        QTest::newRow("an empty argument") << QStringList{""} << 2 << "" << true;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(bool, usageOnStderr);
        const auto answer = answerCommandLine(QStringList{"/usr/bin/gridcraft"} + arguments);
        QVERIFY(answer);
        QCOMPARE(answer->exitCode, exitCode);
        if (out.isEmpty())
            QVERIFY(answer->out.isEmpty());
        else
            QVERIFY2(answer->out.startsWith(out), qPrintable(answer->out));
        if (usageOnStderr) {
            QCOMPARE(answer->err, QStringLiteral("Usage: gridcraft [--help | --version]\n"));
        } else {
            QVERIFY(answer->err.isEmpty());
        }
    }

    void noArgumentsRunsTheProgram() { QVERIFY(!answerCommandLine({"gridcraft"})); }

    // The program itself, with no display at all: it answers and exits with the code.
    void theProgramAnswersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("gridcraft " GRIDCRAFT_VERSION "\n")
                                   << QByteArray();
        QTest::newRow("a file") << QStringList{"x.pic"} << 2 << QByteArray()
                                << QByteArray("Usage: gridcraft [--help | --version]\n");
    }
    void theProgramAnswersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        QCOMPARE(process.readAllStandardOutput(), out);
        QCOMPARE(process.readAllStandardError(), err);
    }

    // X11 when the user has not chosen and an X server answers (tested under Xvfb elsewhere);
    // the user's choice stands; Wayland alone gets one note; with nothing to show the windows
    // on, one line that says why, and the program does not start.
    void windowSystem_data() {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<bool>("waylandAnswers");
        QTest::addColumn<bool>("waylandPlatform");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QString>("note");   // a part of it; empty for none
        QTest::addColumn<QString>("error");  // a part of it; empty for none
        QTest::newRow("the user's choice") << QByteArray("wayland") << QByteArray() << QByteArray("wayland-0") << false
                                           << false << false << QByteArray() << QString() << QString();
        QTest::newRow("an X server") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << true << true
                                     << true << QByteArray("xcb") << QString() << QString();
        QTest::newRow("Wayland without X") << QByteArray() << QByteArray(":4093") << QByteArray("wayland-0") << false
                                           << true << true << QByteArray("wayland")
                                           << "palette may not stay on top" << QString();
        QTest::newRow("Wayland without its Qt platform")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << false << true << false << QByteArray()
            << QString() << "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
        QTest::newRow("no display set") << QByteArray() << QByteArray() << QByteArray() << false << false << false
                                        << QByteArray() << QString() << "neither DISPLAY nor WAYLAND_DISPLAY is set";
        QTest::newRow("nothing answers") << QByteArray() << QByteArray(":4093") << QByteArray("wayland-9") << false
                                         << false << true << QByteArray() << QString()
                                         << "neither an X server (DISPLAY=:4093) nor a Wayland compositor "
                                            "(WAYLAND_DISPLAY=wayland-9) answers";
    }
    void windowSystem() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, xAnswers);
        QFETCH(bool, waylandAnswers);
        QFETCH(bool, waylandPlatform);
        QFETCH(QByteArray, chosen);
        QFETCH(QString, note);
        QFETCH(QString, error);
        const WindowSystemChoice choice =
            decideWindowSystem({user, display, wayland, xAnswers, waylandAnswers, waylandPlatform});
        QCOMPARE(choice.platform, chosen);
        QCOMPARE(choice.note.isEmpty(), note.isEmpty());
        QVERIFY2(choice.note.contains(note), qPrintable(choice.note));
        QCOMPARE(choice.error.isEmpty(), error.isEmpty());
        QVERIFY2(choice.error.contains(error), qPrintable(choice.error));
        // Each says it in one line.
        for (const QString& said : {choice.note, choice.error})
            QVERIFY(said.isEmpty() || (said.endsWith(QLatin1Char('\n')) && said.count(QLatin1Char('\n')) == 1));
    }

    // The program itself, where nothing answers: one line on standard error and exit 1, where
    // Qt would abort.
    void theProgramSaysWhyItCannotStart_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("no display set") << QByteArray() << QByteArray()
                                        << QByteArray("gridcraft: no display to show the windows on (neither DISPLAY "
                                                      "nor WAYLAND_DISPLAY is set).\n");
        QTest::newRow("nothing answers") << QByteArray(":4093") << QByteArray("gridcraft-none")
                                         << QByteArray("gridcraft: neither an X server (DISPLAY=:4093) nor a Wayland "
                                                       "compositor (WAYLAND_DISPLAY=gridcraft-none) answers.\n");
    }
    void theProgramSaysWhyItCannotStart() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, said);
        testing::ScratchFolder runtime;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.root);
        for (const auto& [name, value] : {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", wayland}}) {
            if (value.isEmpty())
                env.remove(QString::fromLatin1(name));
            else
                env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), QStringList());
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), said);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // First start in a fresh home: the models folder is made with the samples, the main menu
    // makes it the current folder, the file dialog starts there, and a model saved under a bare
    // name lands beside the samples; a sample opens from it.
    void firstStartUsesTheModelsFolder() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        testing::ScopedEnvironment env{{"HOME", home.path().toLocal8Bit()},
                        {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit()}};
        const QString previous = QDir::currentPath();
        const QString models = home.filePath(QStringLiteral("Documents/Gridcraft"));
        const QDir samples(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
        {
            Program program;
            startProgram(program, samples.path());
            QCOMPARE(program.platform().programFolder(), models);
            QCOMPARE(QDir(models).entryList(QDir::Files), samples.entryList({QStringLiteral("*.pic")}, QDir::Files));
            QCOMPARE(QDir::current().canonicalPath(), QDir(models).canonicalPath());

            // The work area's load step makes it the current folder again.
            QDir::setCurrent(QDir::rootPath());
            QTest::mouseClick(program.existing<MainMenu>()->DisplayOpen, Qt::LeftButton);
            QTRY_VERIFY(program.isOpen(WindowId::Display));
            gridcraft::Display& display = program.get<gridcraft::Display>();
            QCOMPARE(QDir::current().canonicalPath(), QDir(models).canonicalPath());
            program.state().ModelGrid[5] = {12, 40, 0};
            program.state().ModelChanged = 1;

            QString startedIn;
            ModalAnswers save({typeAndEnter(QStringLiteral("Mine.pic"), &startedIn)});
            display.FileSave->click();
            QVERIFY2(save.done(), qPrintable(save.error()));
            QCOMPARE(QDir(startedIn).canonicalPath(), QDir(models).canonicalPath());
            const modelfile::ReadResult mine = modelfile::readModelFile(QDir(models).filePath(QStringLiteral("mine.pic")));
            QVERIFY2(mine.ok(), qPrintable(mine.detail()));
            QCOMPARE(mine.value()[5], (ModelRow{12, 40, 0}));

            ModalAnswers open({typeAndEnter(QStringLiteral("Panels.pic"))});
            display.FileOpen->click();
            QVERIFY2(open.done(), qPrintable(open.error()));
            QCOMPARE(program.state().ModelFileName, QStringLiteral("Panels.pic"));
            QCOMPARE(program.state().ModelGrid,
                     modelfile::readModelFile(samples.filePath(QStringLiteral("Panels.pic"))).value());
        }
        QDir::setCurrent(previous);
    }

    // Without a home folder nothing is made anywhere (neither at the root nor where HOME
    // points): the program starts on the samples and says why.
    void startsWithoutAHome_data() {
        QTest::addColumn<QByteArray>("home");  // "-" for unset; relative to a scratch folder otherwise
        QTest::addColumn<QString>("why");
        QTest::newRow("HOME unset") << QByteArray("-") << "HOME is not set.";
        QTest::newRow("HOME empty") << QByteArray("") << "HOME is empty.";
        QTest::newRow("HOME names a missing folder") << QByteArray("gone/home") << "which is not a folder.";
        QTest::newRow("HOME names a file") << QByteArray("file") << "which is not a folder.";
    }
    void startsWithoutAHome() {
        QFETCH(QByteArray, home);
        QFETCH(QString, why);
        testing::ScratchFolder scratch;
        scratch.makeFiles({"file"});
        const QByteArray value = home == "-" || home.isEmpty() ? home : scratch.path(QString::fromLatin1(home)).toLocal8Bit();
        // At the root, only what this test would make is checked, and taken away again however
        // the test ends.
        struct AtRoot {
            const QStringList names = {QStringLiteral("/Documents"), QStringLiteral("/Gridcraft")};
            QStringList before;
            AtRoot() {
                for (const QString& p : names)
                    if (QFileInfo::exists(p)) before << p;
            }
            QStringList made() const {
                QStringList m;
                for (const QString& p : names)
                    if (QFileInfo::exists(p) && !before.contains(p)) m << p;
                return m;
            }
            ~AtRoot() {
                for (const QString& p : made()) QDir(p).removeRecursively();
            }
        } atRoot;
        const QString samples = QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples");
        {
            testing::ScopedEnvironment env{{"HOME", home == "-" ? QByteArray() : value},
                                           {"XDG_CONFIG_HOME", QByteArray()}};
            if (home.isEmpty()) qputenv("HOME", "");  // set, and empty
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(why) +
                                                                  " There is no home folder, so no models folder is made"));
            Program program;
            startProgram(program, samples);
            QVERIFY(program.isOpen(WindowId::MainMenu));
            QCOMPARE(program.platform().programFolder(), samples);
            QCOMPARE(QDir::current().canonicalPath(), QDir(samples).canonicalPath());
        }
        QVERIFY2(atRoot.made().isEmpty(), qPrintable(atRoot.made().join(u' ')));
        QCOMPARE(QDir(scratch.root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("file")});
        QCOMPARE(contents(scratch.path(QStringLiteral("file"))), QByteArray());
    }

    // A home where the folder cannot be made: the program starts all the same, on the samples.
    void startsWhenTheFolderCannotBeMade() {
        QTemporaryDir home;
        QFile blocker(home.filePath(QStringLiteral("Documents")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        testing::ScopedEnvironment env{{"HOME", home.path().toLocal8Bit()},
                        {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit()}};
        const QString previous = QDir::currentPath();
        {
            Program program;
            startProgram(program, QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
            QVERIFY(program.isOpen(WindowId::MainMenu));
            QCOMPARE(QDir::current().canonicalPath(), QDir(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples")).canonicalPath());
            QVERIFY(program.platform().messages().isEmpty());
        }
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
