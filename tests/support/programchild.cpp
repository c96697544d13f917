/*
 * Plays both sides of a test that runs the program in a second process. The parent side starts its
 * own executable again with variables in the environment that choose the model, the answer and the
 * folders. The child side reads them, opens the work area on that model and reports each event as
 * a line on standard output. The parent gathers those lines, waits for "ready" before it lets the
 * test go on, and removes the scratch home at the end.
 */
#include "tests/support/programchild.h"

#include "core/process.h"
#include "shell/mainmenu.h"
#include "framework/program.h"
#include "shell/sessionend.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "workarea/display.h"
#include "workarea/modelfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace gridcraft::testing {

namespace {

constexpr char ChildVariable[] = "GRIDCRAFT_PROGRAM_CHILD";  // the model: "unsaved" or "saved"
// Joined to "All" to name the button to press: "Yes" presses AllYes.
constexpr char AnswerVariable[] = "GRIDCRAFT_PROGRAM_CHILD_ANSWER";
constexpr char SamplesVariable[] = "GRIDCRAFT_PROGRAM_CHILD_SAMPLES";  // the samples' folder, if not the source's
constexpr char ChosenDirVariable[] = "GRIDCRAFT_PROGRAM_CHILD_CHOSEN_DIR";
constexpr char CloseVariable[] = "GRIDCRAFT_PROGRAM_CHILD_CLOSE";  // set: the container is closed once ready

// Flushed line by line, because standard output to a pipe is held back in a buffer and the parent
// would wait for "ready" in vain.
void say(const QString& line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

// Four boxes are filled and the rest stay at zero. The highest index used is 246, so BoxCount must
// be larger than that.
std::vector<ModelRow> childModel() {
    std::vector<ModelRow> grid(BoxCount, ModelRow{0, 0, 0});
    grid[0] = {12, 7, 0};
    grid[20] = {121, 168, 0};
    grid[100] = {1000, 42, 0};
    grid[246] = {240, 1, 0};
    return grid;
}

bool isProgramChild() { return qEnvironmentVariableIsSet(ChildVariable); }

int runProgramChild(int argc, char** argv) {
    // Any value other than "unsaved" gives a saved model.
    const bool unsaved = qEnvironmentVariable(ChildVariable) == QLatin1String("unsaved");
    const QString answer = qEnvironmentVariable(AnswerVariable);
    prepareProcess();
    setProgramIdentity();
    QApplication app(argc, argv);
    Program program{programWindows()};
    const QString samples = qEnvironmentVariable(SamplesVariable, QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
    const ModelsFolder folder = startProgram(program, samples);
    SessionEnd sessionEnd(program, folder);

    // Create, as the user presses it; then the parts, placed and not saved.
    program.existing<MainMenu>()->DisplayOpen->click();
    auto& display = program.get<gridcraft::Display>();
    // Set straight into the state, so nothing on the screen changes until showModel() below.
    program.state().ModelGrid = childModel();
    program.state().ModelChanged = unsaved ? 1 : 0;
    program.state().ChosenDir = qEnvironmentVariable(ChosenDirVariable);  // as the file dialog leaves it
    display.showModel();

    // Every question is reported and answered; the box is the program's own yes/no box.
    QPointer<QWidget> answered;
    // A modal box runs an event loop of its own, so this timer goes on firing while the program
    // waits in the box.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // The timer finds the same box again until it closes, so a box already dealt with is
        // passed over. The QPointer clears itself when that box is destroyed, so a later box at
        // the same address still counts as new.
        if (!box || box == answered || !box->isVisible()) return;
        answered = box;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("Label1"));
        say(QStringLiteral("asked: ") + (label ? label->text() : box->objectName()));
        if (auto* button = box->findChild<QAbstractButton*>(QStringLiteral("All") + answer)) button->click();
    });
    watch.start(20);
    // Runs only once app.exec() is turning, so "ready" also means that the child now handles
    // events.
    QTimer::singleShot(0, [] { say(QStringLiteral("ready")); });
    // Closed from its frame, as the window manager does when the user closes it.
    if (qEnvironmentVariableIsSet(CloseVariable))
        QTimer::singleShot(0, [&program] { program.containerWindow()->close(); });
    const int code = app.exec();
    say(QStringLiteral("ended: %1").arg(code));
    say(QStringLiteral("changed: %1").arg(program.state().ModelChanged));
    return code;
}

ProgramChild::ProgramChild(Model model, const QString& answer, const QProcessEnvironment& extra) {
    auto* home = new QTemporaryDir;  // kept for the child's whole life, see the destructor
    home_ = home->path();
    // With automatic removal off, deleting the object leaves the folder on the disk, and home_ is
    // then the one record of it.
    home->setAutoRemove(false);
    delete home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), model == Model::Unsaved ? "unsaved" : "saved");
    env.insert(QString::fromLatin1(AnswerVariable), answer);
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    // Otherwise the child would join the session of the desktop the tests run on. A suite with its
    // own session manager names it in `extra`, which goes in last and so wins over everything set
    // above.
    env.remove(QStringLiteral("SESSION_MANAGER"));
    env.insert(extra);
    process_.setProcessEnvironment(env);
    // The child is this same executable, so its main() must ask isProgramChild() before it starts
    // any tests.
    process_.setProgram(QCoreApplication::applicationFilePath());
}

// The child must be gone before its home is removed, or it could still write there.
ProgramChild::~ProgramChild() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
    QDir(home_).removeRecursively();
}

// Reading takes the bytes out of the process, so they are added up here. errors() only returns
// what the last call gathered.
void ProgramChild::collect() {
    out_ += process_.readAllStandardOutput();
    err_ += process_.readAllStandardError();
}

QString ProgramChild::output() {
    collect();
    return QString::fromLocal8Bit(out_);
}

bool ProgramChild::start() {
    process_.start();
    if (!process_.waitForStarted(10000)) {
        error_ = process_.errorString();
        return false;
    }
    // The event loop runs meanwhile: what the child talks to at its start (a session manager of
    // the suite's own, say) may run in it.
    const bool ready = QTest::qWaitFor(
        [this] { return output().contains(QStringLiteral("ready\n")) || process_.state() == QProcess::NotRunning; },
        30000);
    // The wait also ends when the child has ended, so the output is looked at once more: a child
    // that stopped before "ready" is a failure.
    if (ready && output().contains(QStringLiteral("ready\n"))) return true;
    error_ = QStringLiteral("the program did not get ready:\n%1%2").arg(output(), errors());
    return false;
}

bool ProgramChild::waitForEnd(int ms) {
    // waitForFinished() returns false for a process that is no longer running, so the state is
    // asked first. It blocks without running this process's event loop, unlike the wait in
    // start().
    const bool ended = process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
    collect();
    return ended;
}

QString ProgramChild::modelsFolder() const { return home_ + QStringLiteral("/Documents/Gridcraft"); }

QStringList ProgramChild::keptModels() const {
    return QDir(modelsFolder()).entryList({QStringLiteral("recovered-*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace gridcraft::testing
