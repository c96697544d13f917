// Start-up as a user meets it: the command line, the window system, and the models folder made
// on first start and used by the main menu, the work area and the file dialog.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "buildinfo.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "platform/x11/windowsystem.h"
#include "shell/mainmenu.h"
#include "shell/mdicontainer.h"
#include "shell/rules/commandline.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "tests/support/filerights.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "workarea/display.h"
#include "workarea/rules/modelfile.h"

using namespace gridcraft;
using testing::contents;
using testing::ModalAnswers;

namespace {

// Builds one step for ModalAnswers: it types the name into the file dialog and presses Return. The
// cast is unchecked, so the step must only meet a FileInfo dialog. The name is copied into the
// step, but startedIn is kept as a bare pointer, so the string it points to must live until the
// step has run; null means the folder is not wanted.
std::function<void(QWidget*)> typeAndEnter(const QString& name, QString* startedIn = nullptr) {
    return [name, startedIn](QWidget* w) {
        auto* d = static_cast<FileInfo*>(w);
        // Taken before anything is typed, so it is the folder the dialog began in and not one
        // reached through the typed name.
        if (startedIn) *startedIn = d->rules().path();
        // With the old text selected, the first key replaces it; otherwise the name would be mixed
        // with whatever the box already held.
        d->TextBox->selectAll();
        QTest::keyClicks(d->TextBox, name);
        QTest::keyClick(d->TextBox, Qt::Key_Return);
    };
}

}  // namespace

// Start-up is tested in two ways. Pure decisions (readCommandLine, decideWindowSystem) and whole
// starts (startProgram, openModelAtStart) run inside the test process; exit codes and exact output
// are checked on the built executable, run through QProcess. The tests inside the process change
// things the whole process shares, the environment and the current folder, so the order of set-up,
// start and restoring matters in them. Qt Test feeds each method from the one of the same name
// ending in _data.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");  // -1: the program runs
        QTest::addColumn<QString>("out");   // a line it begins with
        QTest::addColumn<bool>("usageOnStderr");
        QTest::addColumn<QString>("model");  // the model it opens, relative to the current folder
        const QString usage = QStringLiteral("Usage: gridcraft [MODEL | --help | --version]\n");
        QTest::newRow("nothing") << QStringList{} << -1 << "" << false << "";
        // Only the beginning "gridcraft 3." is compared, so a new minor version passes and a new
        // major version needs these rows changed. The full version line is compared in
        // theProgramAnswersWithoutADisplay.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "gridcraft 3." << false << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "gridcraft 3." << false << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << false << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << false << "";
        QTest::newRow("a file") << QStringList{"House.pic"} << -1 << "" << false << "House.pic";
        QTest::newRow("a file in a folder")
            << QStringList{"models/My House.pic"} << -1 << "" << false << "models/My House.pic";
        QTest::newRow("an absolute name") << QStringList{"/srv/a.pic"} << -1 << "" << false << "/srv/a.pic";
        // The name is passed on as typed: no extension is added at this stage, so the expected
        // model is the current folder plus "house".
        QTest::newRow("a file without its extension") << QStringList{"house"} << -1 << "" << false << "house";
        // Wrong use has one shape in all these rows: exit code 2, nothing on standard output, the
        // usage line on standard error and no model, even where one of the arguments is a good
        // file name.
        QTest::newRow("two files") << QStringList{"a.pic", "b.pic"} << 2 << "" << true << "";
        QTest::newRow("a file and --help") << QStringList{"a.pic", "--help"} << 2 << "" << true << "";
        QTest::newRow("an unknown option") << QStringList{"--open"} << 2 << "" << true << "";
        QTest::newRow("a value for --help") << QStringList{"--help=all"} << 2 << "" << true << "";
        QTest::newRow("both options") << QStringList{"--help", "--version"} << 2 << "" << true << "";
        QTest::newRow("the end of options") << QStringList{"--"} << 2 << "" << true << "";
        // An empty argument is not the same as no argument: the row "nothing" lets the program
        // run, this one is refused.
        QTest::newRow("an empty argument") << QStringList{""} << 2 << "" << true << "";
        // Qt's own arguments are Qt's: the session manager's restart command, and the others.
        QTest::newRow("-session ID") << QStringList{"-session", "10d3e1f2a-1"} << -1 << "" << false << "";
        // The option must take the word after it as its ID. If "x" were left over, it and "a.pic"
        // would count as two files and give exit code 2.
        QTest::newRow("-session ID and a file")
            << QStringList{"-session", "x", "a.pic"} << -1 << "" << false << "a.pic";
        QTest::newRow("--session ID") << QStringList{"--session", "x"} << -1 << "" << false << "";
        QTest::newRow("-session without its ID") << QStringList{"-session"} << 2 << "" << true << "";
        // Five options with a value each, then -nograb, which has none. A value that was not
        // skipped with its option would be taken for a model's name, and the expected model here
        // is empty.
        QTest::newRow("X11's") << QStringList{"-display", ":0", "-name",     "gc",        "-title", "T",
                                              "-visual",  "33", "-geometry", "10x10+1+1", "-nograb"}
                               << -1 << "" << false << "";
        // Eight options with a separate value and, last, -reverse without one. The values are
        // plain words such as "offscreen" and "T", so each must go with its option or it would
        // count as a file.
        QTest::newRow("QGuiApplication's") << QStringList{"-platform",
                                                          "offscreen",
                                                          "-platformpluginpath",
                                                          "/p",
                                                          "-platformtheme",
                                                          "t",
                                                          "-plugin",
                                                          "p",
                                                          "-qwindowgeometry",
                                                          "1x1",
                                                          "-qwindowtitle",
                                                          "T",
                                                          "-qwindowicon",
                                                          "i",
                                                          "-icon",
                                                          "i",
                                                          "-reverse"}
                                           << -1 << "" << false << "";
        // -style is accepted both with a separate value and joined by "=", and -stylesheet joined;
        // -widgetcount stands alone.
        QTest::newRow("QApplication's")
            << QStringList{"-style", "fusion", "-stylesheet=s.qss", "-widgetcount", "-style=x"} << -1 << ""
            << false << "";
        // Qt's options are set aside first and the rest is judged by itself, so --version still
        // counts as the sole argument and is answered with code 0.
        QTest::newRow("Qt's and --version")
            << QStringList{"-platform", "xcb", "--version"} << 0 << "gridcraft 3." << false << "";
        QTest::newRow("Qt's and two files")
            << QStringList{"-reverse", "a.pic", "b.pic"} << 2 << "" << true << "";
        // An option must match in full: -platforms begins like -platform but is unknown, and so is
        // refused with code 2.
        QTest::newRow("a look-alike of Qt's") << QStringList{"-platforms", "xcb"} << 2 << "" << true << "";
        // The joined form is not accepted for every Qt option: -style=x passes above,
        // -platform=xcb is refused, and it is not opened as a file of that name either.
        QTest::newRow("a Qt option as a file's name")
            << QStringList{"-platform=xcb"} << 2 << "" << true << "";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(bool, usageOnStderr);
        QFETCH(QString, model);
        // The list begins with the program's own name, as argv does. The row "nothing" shows that
        // this first entry is never taken for a model.
        const CommandLine line = readCommandLine(QStringList{"/usr/bin/gridcraft"} + arguments);
        // The model comes back as an absolute name: "models/My House.pic" becomes the current
        // folder plus that, while "/srv/a.pic" stays as it is. The rows that end in an answer
        // expect it empty.
        QCOMPARE(line.model, model.isEmpty() ? QString() : QDir::current().absoluteFilePath(model));
        // An empty answer means the program is to run. The return has to come here, because the
        // checks below look into the answer.
        if (exitCode == -1) {
            QVERIFY(!line.answer);
            return;
        }
        QVERIFY(line.answer);
        QCOMPARE(line.answer->exitCode, exitCode);
        // Every text starts with the empty string, so a row that expects no output needs a check
        // of its own; startsWith alone would pass whatever was printed.
        if (out.isEmpty())
            QVERIFY(line.answer->out.isEmpty());
        else
            QVERIFY2(line.answer->out.startsWith(out), qPrintable(line.answer->out));
        if (usageOnStderr) {
            QCOMPARE(line.answer->err, QStringLiteral("Usage: gridcraft [MODEL | --help | --version]\n"));
        } else {
            QVERIFY(line.answer->err.isEmpty());
        }
    }

    // The program itself, with no display at all: it answers and exits with the code.
    void theProgramAnswersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // The whole output is compared, with the version from buildinfo.h and the line end, so an
        // extra line on either stream fails the test.
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QByteArray("gridcraft " GRIDCRAFT_VERSION "\n") << QByteArray();
        QTest::newRow("two files") << QStringList{"x.pic", "y.pic"} << 2 << QByteArray()
                                   << QByteArray("Usage: gridcraft [MODEL | --help | --version]\n");
        QTest::newRow("-session ID and --version")
            << QStringList{"-session", "1a2b", "--version"} << 0
            << QByteArray("gridcraft " GRIDCRAFT_VERSION "\n") << QByteArray();
    }
    void theProgramAnswersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The suite may itself run on a display or with a platform set, and a child would inherit
        // that. With all three taken out, the answer cannot depend on a window system.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), arguments);
        QVERIFY(process.waitForFinished(20000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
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
        // When the user has chosen, all three results stay empty: nothing is overridden, and it is
        // no error that neither server answers, since the choice is not second-guessed here.
        QTest::newRow("the user's choice")
            << QByteArray("wayland") << QByteArray() << QByteArray("wayland-0") << false << false << false
            << QByteArray() << QString() << QString();
        // Both systems answer and Wayland's platform is there, yet X11 is taken, without a note.
        QTest::newRow("an X server") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << true
                                     << true << true << QByteArray("xcb") << QString() << QString();
        // DISPLAY is set but nothing answers on it. A set variable is not enough to choose X11;
        // the answer counts.
        QTest::newRow("Wayland without X")
            << QByteArray() << QByteArray(":4093") << QByteArray("wayland-0") << false << true << true
            << QByteArray("wayland") << "palette may not stay on top" << QString();
        // A compositor that answers is of no use without Qt's platform for it, so this is an error
        // with no platform chosen, and the message names what to install.
        QTest::newRow("Wayland without its Qt platform")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << false << true << false
            << QByteArray() << QString()
            << "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
        QTest::newRow("no display set")
            << QByteArray() << QByteArray() << QByteArray() << false << false << false << QByteArray()
            << QString() << "neither DISPLAY nor WAYLAND_DISPLAY is set";
        // The message quotes both values, so the user can see which displays were tried. That the
        // Wayland platform is installed changes nothing when no compositor answers.
        QTest::newRow("nothing answers") << QByteArray() << QByteArray(":4093") << QByteArray("wayland-9")
                                         << false << false << true << QByteArray() << QString()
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
        // The decision works on facts handed to it and looks for no server itself, so every case
        // can be tried on any machine. The facts go in by position: three texts, then three
        // answers, and their order must match the structure's.
        const WindowSystemChoice choice =
            decideWindowSystem({user, display, wayland, xAnswers, waylandAnswers, waylandPlatform});
        QCOMPARE(choice.platform, chosen);
        // Every text contains the empty string, so the contains check below would accept an
        // unwanted note. Comparing emptiness first makes a row without a note insist on none; the
        // error is checked the same way.
        QCOMPARE(choice.note.isEmpty(), note.isEmpty());
        QVERIFY2(choice.note.contains(note), qPrintable(choice.note));
        QCOMPARE(choice.error.isEmpty(), error.isEmpty());
        QVERIFY2(choice.error.contains(error), qPrintable(choice.error));
        // Each says it in one line.
        for (const QString& said : {choice.note, choice.error})
            QVERIFY(said.isEmpty() ||
                    (said.endsWith(QLatin1Char('\n')) && said.count(QLatin1Char('\n')) == 1));
    }

    // The program itself, where nothing answers or Qt's platform cannot start: one line on
    // standard error and exit 1, where Qt would abort with lines of advice (and a core); an X
    // server that takes the connection and never answers is given up after a few seconds.
    void theProgramSaysWhyItCannotStart_data() {
        QTest::addColumn<QByteArray>("platform");  // QT_QPA_PLATFORM; empty: unset
        QTest::addColumn<QByteArray>("display");   // "silent": an X server that never answers
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");  // the line, or its beginning when it ends in "..."
        QTest::newRow("no display set")
            << QByteArray() << QByteArray() << QByteArray() << QStringList()
            << QByteArray(
                   "gridcraft: no display to show the windows on (neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set).\n");
        // The row counts on no X server being number 4093 on the test machine. The Wayland name
        // cannot exist, because such names are looked up in XDG_RUNTIME_DIR, which the test points
        // at a scratch folder.
        QTest::newRow("nothing answers")
            << QByteArray() << QByteArray(":4093") << QByteArray("gridcraft-none") << QStringList()
            << QByteArray(
                   "gridcraft: neither an X server (DISPLAY=:4093) nor a Wayland "
                   "compositor (WAYLAND_DISPLAY=gridcraft-none) answers.\n");
        // DISPLAY is unset here, but the display given as an argument is used in its place and is
        // reported as DISPLAY=:4093.
        QTest::newRow("-display of no X server")
            << QByteArray() << QByteArray() << QByteArray("gridcraft-none")
            << QStringList{"-display", ":4093"}
            << QByteArray(
                   "gridcraft: neither an X server (DISPLAY=:4093) nor a "
                   "Wayland compositor (WAYLAND_DISPLAY=gridcraft-none) "
                   "answers.\n");
        // The platforms Qt has differ between installations, so only the beginning of the line is
        // fixed and the "..." asks for the looser comparison.
        QTest::newRow("no such platform")
            << QByteArray("nonsense") << QByteArray() << QByteArray() << QStringList()
            << QByteArray(
                   "gridcraft: Qt's platform \"nonsense\" cannot start: there is "
                   "no such platform (Qt has ...");
        // Shared by two rows, since the environment and the -platform argument must lead to the
        // same line.
        const QByteArray noCompositor(
            "gridcraft: Qt's platform \"wayland\" cannot start: Failed to create wl_display "
            "(No such file or directory).\n");
        QTest::newRow("Wayland without a compositor")
            << QByteArray("wayland") << QByteArray() << QByteArray("gridcraft-none") << QStringList()
            << noCompositor;
        // The environment names "offscreen", which needs no display, so the failure shows that the
        // argument wins over the variable.
        QTest::newRow("-platform wayland without a compositor")
            << QByteArray("offscreen") << QByteArray() << QByteArray("gridcraft-none")
            << QStringList{"-platform", "wayland"} << noCompositor;
        // Two different numbers tell which one was used: the line names :4094 from the argument,
        // not :4093 from the environment.
        QTest::newRow("xcb and -display of no X server")
            << QByteArray("xcb") << QByteArray(":4093") << QByteArray() << QStringList{"-display", ":4094"}
            << QByteArray(
                   "gridcraft: Qt's platform \"xcb\" cannot start: could not connect to display :4094.\n");
        // The display number is known only once a port has been found, so %D stands in the
        // expected line until the test body puts it in.
        QTest::newRow("an X server that does not answer")
            << QByteArray() << QByteArray("silent") << QByteArray() << QStringList()
            << QByteArray("gridcraft: the X server (DISPLAY=%D) does not answer.\n");
        // Choosing xcb by hand does not skip the check for a silent server: the line is the same
        // as in the row above.
        QTest::newRow("xcb and an X server that does not answer")
            << QByteArray("xcb") << QByteArray("silent") << QByteArray() << QStringList()
            << QByteArray("gridcraft: the X server (DISPLAY=%D) does not answer.\n");
    }
    void theProgramSaysWhyItCannotStart() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        // An empty folder to serve as XDG_RUNTIME_DIR, so that no socket of the desktop the suite
        // runs on can be found there.
        testing::ScratchFolder runtime;
        // An X server that takes connections and says nothing: a socket that listens, where
        // nobody ever reads (X server n listens on TCP port 6000 + n).
        struct Listening {
            // Closed on exec, so the child does not inherit the socket. The structure closes it on
            // every way out of the test, and being declared before the process it outlives it: the
            // server stays silent, not gone, for as long as the program waits.
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ~Listening() { ::close(fd); }
        } silent;
        if (display == "silent") {
            int n = 150;
            for (; n < 400; ++n) {
                sockaddr_in address{};
                address.sin_family = AF_INET;
                address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                address.sin_port = htons(static_cast<uint16_t>(6000 + n));
                if (::bind(silent.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
            }
            // Listening is enough: the system completes incoming connections by itself although
            // accept is never called, so the program gets its connection and then waits for a
            // reply that does not come.
            QCOMPARE(::listen(silent.fd, 8), 0);
            // The host address makes the X client connect over TCP. A plain ":150" would look for
            // a local socket file first, where this server does not listen.
            display = "127.0.0.1:" + QByteArray::number(n);
            said.replace("%D", display);
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.root);
        for (const auto& [name, value] :
             {std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"DISPLAY", display},
              std::pair{"WAYLAND_DISPLAY", wayland}}) {
            // An empty column stands for an unset variable, so the value the child would inherit
            // from the suite is removed, not replaced by an empty one.
            if (value.isEmpty())
                env.remove(QString::fromLatin1(name));
            else
                env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GRIDCRAFT_EXECUTABLE), arguments);
        // Thirty seconds is more than the few the program allows a silent server, so a program
        // that waits forever fails here.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);  // no abort, no core
        const QByteArray err = process.readAllStandardError();
        // The three dots are cut off and the rest must begin the line. The part that varies is
        // held only by its end: it closes with ")." and there is exactly one line end.
        if (said.endsWith("...")) {
            QVERIFY2(err.startsWith(said.chopped(3)), err.constData());
            QVERIFY2(err.endsWith(").\n") && err.count('\n') == 1, err.constData());
        } else {
            QCOMPARE(err, said);
        }
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // First start in a fresh home: the models folder is made with the samples, the main menu
    // makes it the current folder, the file dialog starts there, and a model saved under a bare
    // name lands beside the samples; a sample opens from it.
    void firstStartUsesTheModelsFolder() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // XDG_CONFIG_HOME is moved along with HOME because the desktop's settings for user folders
        // are kept there and can put Documents somewhere else than under HOME.
        testing::ScopedEnvironment env{
            {"HOME", home.path().toLocal8Bit()},
            {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit()}};
        const QString previous = QDir::currentPath();
        const QString models = home.filePath(QStringLiteral("Documents/Gridcraft"));
        const QDir samples(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
        {
            // The inner block ends the program before the current folder is put back and before
            // the temporary home is removed.
            Program program{programWindows()};
            startProgram(program, samples.path());
            QCOMPARE(program.platform().programFolder(), models);
            // Both lists are sorted by name, so equality means every sample arrived and nothing
            // else was put in the folder.
            QCOMPARE(QDir(models).entryList(QDir::Files),
                     samples.entryList({QStringLiteral("*.pic")}, QDir::Files));
            // The temporary folder may be reached through a link, and the system reports the
            // current folder with links resolved, so both sides are compared in that form.
            QCOMPARE(QDir::current().canonicalPath(), QDir(models).canonicalPath());

            // The work area's load step makes it the current folder again.
            QDir::setCurrent(QDir::rootPath());
            // The current folder was just moved to the root, so the check after this click cannot
            // pass on what start-up had set.
            QTest::mouseClick(program.existing<MainMenu>()->DisplayOpen, Qt::LeftButton);
            QTRY_VERIFY(program.isOpen(WindowId::Display));
            gridcraft::Display& display = program.get<gridcraft::Display>();
            QCOMPARE(QDir::current().canonicalPath(), QDir(models).canonicalPath());
            // An edit made straight in the state. Row 5 is the mark looked for again in the saved
            // file, which tells this model from any sample.
            program.state().ModelGrid[5] = {12, 40, 0};
            program.state().ModelChanged = 1;

            QString startedIn;
            // The answer must be ready before the click, because the dialog is modal and the click
            // does not return until it has been closed.
            ModalAnswers save({typeAndEnter(QStringLiteral("Mine.pic"), &startedIn)});
            display.FileSave->click();
            QVERIFY2(save.done(), qPrintable(save.error()));
            QCOMPARE(QDir(startedIn).canonicalPath(), QDir(models).canonicalPath());
            // Typed as "Mine.pic", the file is found as "mine.pic": saving puts the name in lower
            // case. Opening below keeps "Panels.pic" as typed.
            const modelfile::ReadResult mine =
                modelfile::readModelFile(QDir(models).filePath(QStringLiteral("mine.pic")));
            QVERIFY2(mine.ok(), qPrintable(mine.detail()));
            QCOMPARE(mine.value()[5], (ModelRow{12, 40, 0}));

            ModalAnswers open({typeAndEnter(QStringLiteral("Panels.pic"))});
            display.FileOpen->click();
            QVERIFY2(open.done(), qPrintable(open.error()));
            QCOMPARE(program.state().ModelFileName, QStringLiteral("Panels.pic"));
            // Compared with the sample in the source folder, not with its copy, so a copy damaged
            // on first start would show here.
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
        // "-" and the empty value are passed on as they are; the others become paths in the
        // scratch folder, so "gone/home" names a folder whose parent is missing too.
        const QByteArray value =
            home == "-" || home.isEmpty() ? home : scratch.path(QString::fromLatin1(home)).toLocal8Bit();
        // At the root, only what this test would make is checked, and taken away again however
        // the test ends.
        struct AtRoot {
            const QStringList names = {QStringLiteral("/Documents"), QStringLiteral("/Gridcraft")};
            QStringList before;
            AtRoot() {
                for (const QString& p : names)
                    if (QFileInfo::exists(p)) before << p;
            }
            // Only what has appeared since the constructor ran. If /Documents was there before and
            // /Gridcraft is new, the result is /Gridcraft alone, so the destructor never removes a
            // folder the machine already had.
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
            // Set but empty is a case apart from unset, and the program gives a different reason
            // for each. It has to follow the scope above, which would otherwise have the last word
            // on HOME.
            if (home.isEmpty()) qputenv("HOME", "");  // set, and empty
            // Must stand before the start that prints the warning. It is a check as well: Qt Test
            // fails a test whose announced message does not come. The reason is escaped so that
            // its full stop matches only a full stop.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(why) +
                                                    " There is no home folder, so no models folder is made"));
            Program program{programWindows()};
            startProgram(program, samples);
            QVERIFY(program.isOpen(WindowId::MainMenu));
            QCOMPARE(program.platform().programFolder(), samples);
            QCOMPARE(QDir::current().canonicalPath(), QDir(samples).canonicalPath());
        }
        // Checked after the program has ended, so that anything made on the way out is counted as
        // well.
        QVERIFY2(atRoot.made().isEmpty(), qPrintable(atRoot.made().join(u' ')));
        // Hidden entries are listed too, so neither "gone" nor a settings folder may have been
        // made beside the one file, and that file must still be empty.
        QCOMPARE(QDir(scratch.root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("file")});
        QCOMPARE(contents(scratch.path(QStringLiteral("file"))), QByteArray());
    }

    // A home where the folder cannot be made: the program starts all the same, on the samples.
    void startsWhenTheFolderCannotBeMade() {
        QTemporaryDir home;
        // A plain file where the folder Documents should be stops its creation for every user,
        // even root, whom a read-only folder would not stop.
        QFile blocker(home.filePath(QStringLiteral("Documents")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        testing::ScopedEnvironment env{
            {"HOME", home.path().toLocal8Bit()},
            {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit()}};
        const QString previous = QDir::currentPath();
        {
            Program program{programWindows()};
            startProgram(program, QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
            QVERIFY(program.isOpen(WindowId::MainMenu));
            QCOMPARE(QDir::current().canonicalPath(),
                     QDir(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples")).canonicalPath());
            // Falling back to the samples leaves no entry among the platform's messages.
            QVERIFY(program.platform().messages().isEmpty());
        }
        QDir::setCurrent(previous);
    }

    // The program itself, given a name by its bytes as a file manager or a shell gives them (not
    // UTF-8, with a line end and an escape in it): the model opens, and the log shows the name
    // with those bytes as \xNN. It is ended once it has said so.
    void theProgramOpensANameOfEveryByte() {
        testing::ScratchFolder scratch;
        // The byte 0xff never occurs in UTF-8, the line end would split a log line, and the escape
        // begins a terminal colour sequence. In the literal, each \x takes in all hex digits that
        // follow, so the space after ff and the bracket after 1b are what end them.
        const QByteArray name = QFile::encodeName(scratch.root) + "/My\xff model\nline2\x1b[31m.pic";
        {
            QFile model(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/House.pic"));
            QVERIFY(model.open(QIODevice::ReadOnly));
            const QByteArray text = model.readAll();
            // Made through the system call because QFile would encode the name itself and could
            // not produce the byte 0xff. O_EXCL makes it fail instead of overwriting a file.
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
            ::close(fd);
        }
        // Declared after the scratch folder, so it runs before that one is cleared away, also when
        // a check fails and the test returns early.
        const auto removeIt = qScopeGuard([&] { ::unlink(name.constData()); });  // Qt cannot name it
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME must name an existing folder or the program treats it as no home at all; one inside
        // the scratch folder keeps the models folder out of the user's real home.
        QVERIFY(QDir().mkpath(scratch.path(QStringLiteral("home"))));
        env.insert(QStringLiteral("HOME"), scratch.path(QStringLiteral("home")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The line waited for below is a debug message of this category, so the category is
        // switched on for the child.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("gridcraft.files.debug=true"));
        process.setProcessEnvironment(env);
        // QProcess would pass the name through Qt's own UTF-8; the shell passes its bytes.
        process.start(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" \"$(printf '%s/My\\377 model\\nline2\\033[31m.pic' \"$1\")\""),
             QStringLiteral(GRIDCRAFT_EXECUTABLE), scratch.root});
        QByteArray err;
        // The shell's printf makes the name from octal codes: \377 is 255 or 0xff, \033 is 27 or
        // 0x1b. In the log each odd byte is spelled as four characters, so the line end appears as
        // \x0a and the message stays on one line.
        const QByteArray opened =
            "gridcraft.files: opened " + scratch.root.toUtf8() + "/My\\xff model\\x0aline2\\x1b[31m.pic\n";
        // Each read empties the pipe, so the pieces are added up: the line may arrive in parts
        // over several tries.
        QTRY_VERIFY2_WITH_TIMEOUT((err += process.readAllStandardError()).contains(opened), err.constData(),
                                  20000);
        // The shell replaced itself with the program through exec, so this reaches the program and
        // not a shell in front of it. It is a forced end, hence no check of the exit code.
        process.kill();
        QVERIFY(process.waitForFinished(10000));
        QVERIFY2(!err.contains("cannot open"), err.constData());
    }

    // A model named on the command line: the program starts as always, the work area opens as
    // "&Create" opens it, and the model opens as Open File opens a file chosen in the dialog.
    // One that cannot be read gets MessageCannotOpen with its reason, and the work area stays empty.
    void aModelNamedOnTheCommandLine_data() {
        QTest::addColumn<QByteArray>("text");  // empty: a sample
        QTest::addColumn<QString>("kind");     // "file", "unreadable", "folder", "missing"
        QTest::addColumn<QString>("reason");   // of MessageCannotOpen, %P the file; empty: it opens
        QTest::newRow("a good model") << QByteArray() << "file"
                                      << "";
        // The row's name is read by the test body: the word "extension" in it is what makes the
        // file "tubes" instead of "My Tubes.pic".
        QTest::newRow("a model without its extension") << QByteArray() << "file"
                                                       << "";
        // A single row and then the end of the file: readable, but far from a whole model.
        QTest::newRow("a broken model") << QByteArray("12,7,0\r\n") << "file"
                                        << "The file ends too soon: a part of the model is missing.";
        QTest::newRow("an unreadable model") << QByteArray() << "unreadable"
                                             << "The program is not allowed to read %P.";
        QTest::newRow("a folder") << QByteArray() << "folder"
                                  << "%P is a folder, not a file.";
        QTest::newRow("a missing file") << QByteArray() << "missing"
                                        << "There is no file %P.";
    }
    void aModelNamedOnTheCommandLine() {
        QFETCH(QByteArray, text);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir home, elsewhere;
        testing::ScopedEnvironment env{
            {"HOME", home.path().toLocal8Bit()},
            {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit()}};
        testing::KeepCurrentDir keep;
        const QString sample = QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/Tubes.pic");
        const QString name =
            QString::fromLatin1(QTest::currentDataTag()).contains(QStringLiteral("extension"))
                ? QStringLiteral("tubes")
                : QStringLiteral("My Tubes.pic");
        const QString path = elsewhere.filePath(name);
        // Only these two kinds get a file, with the sample's bytes unless the row brings its own
        // text. "folder" makes a folder under the name and "missing" leaves it free.
        if (kind == QLatin1String("file") || kind == QLatin1String("unreadable"))
            QVERIFY(testing::writeBytes(path, text.isEmpty() ? testing::contents(sample) : text));
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
        // Named relative to the folder the program was started in, which start-up leaves.
        QDir::setCurrent(elsewhere.path());
        // Read before start-up because a relative name is resolved against the current folder:
        // "tubes" must become the path in the temporary folder, not one in the models folder.
        const CommandLine line = readCommandLine({QStringLiteral("gridcraft"), name});
        QVERIFY(!line.answer);
        QCOMPARE(line.model, path);

        Program program{programWindows()};
        startProgram(program, QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
        QString shown;
        // Held only while the model is being opened: start-up above has already run with the
        // suite's full rights, and they come back once the message is up.
        std::optional<testing::ObeyPermissions> obey;
        if (kind == QLatin1String("unreadable")) obey.emplace();  // root reads every file
        std::vector<ModalAnswers::Step> steps;
        // A row without a reason gets no step, since no message box is expected; the others expect
        // exactly one.
        if (!reason.isEmpty())
            steps.push_back({[&](QWidget* box) {
                // The read has been refused by the time the box shows, so the limit on rights can
                // go. For the other rows it was never set and this does nothing.
                obey.reset();
                // The text is read by property name, so the widget's class need not be known. If
                // there is no such widget, shown stays empty and the comparison at the end fails.
                if (QWidget* t = box->findChild<QWidget*>(QStringLiteral("TextMsg")))
                    shown = t->property("plainText").toString();
                testing::clickButton(box, QStringLiteral("AMsgExit"));
            }});
        ModalAnswers answers(steps);
        openModelAtStart(program, line.model);
        // Covers the case where no box appeared and the step did not run; otherwise the limit is
        // already gone.
        obey.reset();
        QVERIFY2(answers.done(), qPrintable(answers.error()));

        const ProgramState& s = program.state();
        QVERIFY(program.isOpen(WindowId::Display));
        // The main menu may close a little later through the event loop, so this waits where the
        // line above does not.
        QTRY_VERIFY(!program.isOpen(WindowId::MainMenu));
        QCOMPARE(s.GridMode, GridShown);
        QVERIFY(program.get<Shapes>().isVisible());
        // From here to the file's name the state must be the same whether or not the model could
        // be read: unchanged, with the dialog's folder, ending in a slash, and the name set as if
        // the user had picked the file there.
        QCOMPARE(s.ModelChanged, 0);
        QCOMPARE(s.SkipNextRelease, 1);
        QCOMPARE(s.FileDialogMode, 0);
        QCOMPARE(s.ChosenDir, elsewhere.path() + u'/');
        QCOMPARE(s.ChosenFile, name);
        const QString title = QStringLiteral("Gridcraft Win3 ");
        if (reason.isEmpty()) {
            QCOMPARE(s.ModelGrid, modelfile::readModelFile(sample).value());
            QCOMPARE(s.ModelFileName, name);
            // The fixed title ends in a space and the bracket brings another, so the whole reads
            // "Gridcraft Win3  [My Tubes.pic]" with two spaces.
            QCOMPARE(program.container()->windowTitle(), title + QStringLiteral(" [") + name + u']');
            // On the screen too.
            int shownParts = 0;
            // Counts the boxes that have a picture on the back layer; each comparison adds 0 or 1.
            // The limit of 20 is a floor that proves the model was drawn, not the exact number of
            // its parts.
            for (int box = 0; box < BoxCount; ++box)
                shownParts += !program.get<gridcraft::Display>().layerPicture(box, BackLayer).isNull();
            QVERIFY(shownParts > 20);
        } else {
            const QString message =
                QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
            QCOMPARE(s.MessageNumber, MessageCannotOpen);
            // The fixed sentence comes first, then the reason on a line of its own with the full
            // path for %P, as in "There is no file" followed by the path and a full stop. The
            // replacement is made on a copy of the reason.
            QCOMPARE(shown, message + u'\n' + QString(reason).replace("%P", path));
            // No part of a failed file may stay behind: the broken model begins with the row
            // 12,7,0, yet every box must be zero, with no file name set and none in the title.
            QCOMPARE(s.ModelGrid, std::vector<ModelRow>(BoxCount, ModelRow{0, 0, 0}));
            QCOMPARE(s.ModelFileName, QString());
            QCOMPARE(program.container()->windowTitle(), title);
        }
    }
};

// Creates the application object before the first test, which the windows opened inside this
// process need. The include after it brings in the generated code for the class, because Q_OBJECT
// is used in a source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
