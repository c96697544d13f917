/*
 * Runs the program in a second process made from the test executable itself, and drives it from
 * the suite over pipes. ProgramChild, in the parent, prepares an environment whose variables tell
 * the child its model and its answers; isProgramChild() looks for them, and runProgramChild() is
 * the child's side. Commands travel as lines on standard input, and replies come back as lines
 * that the parent gathers and searches. Inside the child a timer answers modal windows, so a
 * command that opens one can still finish. start() has to succeed before command() is of use.
 */
#include "tests/support/programchild.h"

#include "core/process.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "shell/mainmenu.h"
#include "shell/sessionend.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "workarea/display.h"
#include "workarea/rules/liverecovery.h"
#include "workarea/rules/modelfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>

#include <unistd.h>

namespace gridcraft::testing {

namespace {

// Its mere presence makes a process the child, so it is put only into the environment handed to
// the new process, never into the suite's own.
constexpr char ChildVariable[] = "GRIDCRAFT_PROGRAM_CHILD";  // the model: "unsaved" or "saved"
constexpr char AnswerVariable[] = "GRIDCRAFT_PROGRAM_CHILD_ANSWER";
constexpr char SamplesVariable[] =
    "GRIDCRAFT_PROGRAM_CHILD_SAMPLES";  // the samples' folder, if not the source's
constexpr char ChosenDirVariable[] = "GRIDCRAFT_PROGRAM_CHILD_CHOSEN_DIR";
constexpr char CloseVariable[] = "GRIDCRAFT_PROGRAM_CHILD_CLOSE";  // set: the container is closed once ready

// Standard output is a pipe here and so is buffered in blocks; without the flush a line such as
// "ready" would stay in the child while the parent waits for it.
void say(const QString& line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

// Rows not named here stay all zero, which is an empty box. Boxes 1, 2 and 140 must remain empty,
// as Placements fills them later, and BoxCount must exceed 246.
std::vector<ModelRow> childModel() {
    std::vector<ModelRow> grid(BoxCount, ModelRow{0, 0, 0});
    grid[0] = {12, 7, 0};
    grid[20] = {121, 168, 0};
    grid[100] = {1000, 42, 0};
    grid[246] = {240, 1, 0};
    return grid;
}

namespace {

// The three parts "place" puts into empty boxes of childModel(), as box and part.
constexpr std::array<std::pair<int, int>, 3> Placements = {{{1, 5}, {2, 61}, {140, 200}}};

}  // namespace

// Built from the same Placements table that the "place" command walks, so the expected model and
// the mouse actions cannot drift apart; box 140, for example, becomes {200, 0, 0}.
std::vector<ModelRow> placedModel() {
    std::vector<ModelRow> grid = childModel();
    for (const auto& [box, part] : Placements)
        grid[static_cast<std::size_t>(box)] = {static_cast<std::int16_t>(part), 0, 0};
    return grid;
}

bool isProgramChild() { return qEnvironmentVariableIsSet(ChildVariable); }

// The lambdas below capture locals by reference, which holds because the event loop they run in is
// entered and left within this function.
int runProgramChild(int argc, char** argv) {
    const bool unsaved = qEnvironmentVariable(ChildVariable) == QLatin1String("unsaved");
    const QString answer = qEnvironmentVariable(AnswerVariable);
    prepareProcess();
    setProgramIdentity();
    QApplication app(argc, argv);
    Program program{programWindows()};
    const QString samples =
        qEnvironmentVariable(SamplesVariable, QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
    const ModelsFolder folder = startProgram(program, samples);

    // Every question is reported and answered; the box is the program's own yes/no box. A
    // message box is reported and closed with OK; the file dialog gets the name to save under.
    QPointer<QWidget> answered;
    // Shared by the command handler and the timer: the handler sets it before the click, and the
    // timer types it while that click is still waiting in the dialog.
    QString saveAs;
    // A modal window runs an event loop of its own, in which this timer keeps firing; that is how
    // a window gets its answer while the code that opened it is blocked.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A window still closing at the next tick must not be answered twice. The QPointer clears
        // itself when the window is deleted, so a later window at the same address counts as new.
        if (!box || box == answered || !box->isVisible()) return;
        answered = box;
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            say(QStringLiteral("told: ") + message->text().replace(u'\n', u'|'));
            message->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* dialog = qobject_cast<FileInfo*>(box)) {
            // Typed, as the name box takes only what is typed.
            dialog->TextBox->selectAll();
            QTest::keyClicks(dialog->TextBox, saveAs);
            QTest::keyClick(dialog->TextBox, Qt::Key_Return);
            return;
        }
        // The question is read from the label named Label1, or failing that the window's object
        // name is reported. The answer "Yes" leads to the button named "AllYes".
        const auto* label = box->findChild<QLabel*>(QStringLiteral("Label1"));
        say(QStringLiteral("asked: ") + (label ? label->text() : box->objectName()));
        if (answer == QLatin1String("Close"))
            box->windowHandle()->close();  // as the window manager closes it, without an answer
        else if (auto* button = box->findChild<QAbstractButton*>(QStringLiteral("All") + answer))
            button->click();
    });
    watch.start(20);

    // Declared after the program and so destroyed before it.
    SessionEnd sessionEnd(program, folder);
    sessionEnd.bringBackLeftModels();

    // Create, as the user presses it; then the parts, placed and not saved.
    program.existing<MainMenu>()->DisplayOpen->click();
    auto& display = program.get<gridcraft::Display>();
    program.state().ModelGrid = childModel();
    program.state().ModelChanged = unsaved ? 1 : 0;
    // The state is filled in before showModel(), which is what puts it on display.
    program.state().ChosenDir = qEnvironmentVariable(ChosenDirVariable);  // as the file dialog leaves it
    display.showModel();

    // The parent's commands, a line each, given as a user gives them.
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QByteArray typed;
    // A read may bring part of a line or several lines, so bytes collect in `typed` and only what
    // ends in a newline is carried out.
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char bytes[256];
        const ssize_t n = ::read(0, bytes, sizeof bytes);
        if (n <= 0) {
            // At the end of input the descriptor stays readable, so an enabled notifier would fire
            // without pause.
            commands.setEnabled(false);
            return;
        }
        typed.append(bytes, n);
        for (qsizetype end; (end = typed.indexOf('\n')) >= 0;) {
            const QString line = QString::fromLocal8Bit(typed.left(end));
            // Taken out before it is carried out: a click below may run a nested event loop in
            // which this handler is called again, and it must not find the same line there.
            typed.remove(0, end + 1);
            if (line == QLatin1String("place")) {
                ModelTable& table = display.table();
                for (const auto& [box, part] : Placements) {
                    program.state().CurrentPart = part;  // picked in the palette
                    program.state().SkipNextRelease = 0;
                    table.press(box, LeftButton, LeftButton);
                    table.release(box, LeftButton, 0);
                }
            } else if (line.startsWith(QLatin1String("save "))) {
                // Five characters are the command word and its space, so "save abc" leaves "abc";
                // "open " has the same length.
                saveAs = line.mid(5);
                display.FileSave->click();
            } else if (line.startsWith(QLatin1String("open "))) {
                saveAs = line.mid(5);
                display.FileOpen->click();
            } else if (line == QLatin1String("clear")) {
                display.ClearAll->click();
            }
            // Said only after the click has returned, and with the line unchanged, because
            // command() searches for exactly this text. An unknown line is acknowledged as well.
            say(QStringLiteral("done: ") + line);
        }
    });
    // Queued, so it is said from the running event loop, when commands can already be taken.
    QTimer::singleShot(0, [] { say(QStringLiteral("ready")); });
    // Closed from its frame, as the window manager does when the user closes it.
    if (qEnvironmentVariableIsSet(CloseVariable))
        QTimer::singleShot(0, [&program] { program.containerWindow()->close(); });
    const int code = app.exec();
    // These two lines appear only when exec() returns; a child that is killed outright says
    // neither.
    say(QStringLiteral("ended: %1").arg(code));
    say(QStringLiteral("changed: %1").arg(program.state().ModelChanged));
    return code;
}

// A home passed in belongs to an earlier child and is neither made nor removed here. `extra` is
// inserted last, so it overrides everything set before it, including the removal of
// SESSION_MANAGER: a suite can name its own session manager there, while by default the child
// joins none.
ProgramChild::ProgramChild(Model model, const QString& answer, const QProcessEnvironment& extra,
                           const QString& home)
    : home_(home), ownHome_(home.isEmpty()) {
    if (ownHome_) {
        auto* scratch = new QTemporaryDir;  // kept for the child's whole life, see the destructor
        home_ = scratch->path();
        // Deleting the object would otherwise delete the folder; only its unique path is wanted.
        scratch->setAutoRemove(false);
        delete scratch;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), model == Model::Unsaved ? "unsaved" : "saved");
    env.insert(QString::fromLatin1(AnswerVariable), answer);
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home_ + QStringLiteral("/.local/state"));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    env.insert(extra);
    process_.setProcessEnvironment(env);
    process_.setProgram(QCoreApplication::applicationFilePath());
}

// The process has to be gone before its home is removed, or it could still be writing files there.
ProgramChild::~ProgramChild() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
    if (ownHome_) QDir(home_).removeRecursively();
}

// Reading empties the process's buffers, so the text is appended and every search sees all that
// was said from the start.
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
        [this] {
            // An early exit ends the wait too, instead of using up the 30 seconds, which is why
            // "ready" is looked for once more afterwards.
            return output().contains(QStringLiteral("ready\n")) || process_.state() == QProcess::NotRunning;
        },
        30000);
    if (ready && output().contains(QStringLiteral("ready\n"))) return true;
    error_ = QStringLiteral("the program did not get ready:\n%1%2").arg(output(), errors());
    return false;
}

// The state is checked first because waitForFinished() returns false for a process that has
// already ended. The last lines are collected after the end, so output() includes them.
bool ProgramChild::waitForEnd(int ms) {
    const bool ended = process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
    collect();
    return ended;
}

// Replies are counted, not just looked for, so a command can be repeated: before a second "place"
// the count is 1, and the wait ends at 2. If the child ends first, the wait stops and the final
// count gives false.
bool ProgramChild::command(const QString& line, int ms) {
    const QString done = QStringLiteral("done: %1\n").arg(line);
    const int before = output().count(done);
    process_.write((line + u'\n').toLocal8Bit());
    return QTest::qWaitFor(
               [&] { return output().count(done) > before || process_.state() == QProcess::NotRunning; },
               ms) &&
           output().count(done) > before;
}

// Matches the XDG_STATE_HOME set in the constructor.
QString ProgramChild::stateFolder() const { return home_ + QStringLiteral("/.local/state/gridcraft"); }

QStringList ProgramChild::liveCopies() const {
    return QDir(stateFolder())
        .entryList({QStringLiteral("unsaved-*.pic")}, QDir::Files | QDir::Hidden, QDir::Name);
}

std::optional<std::vector<ModelRow>> ProgramChild::liveModel() const {
    const QStringList copies = liveCopies();
    if (copies.size() != 1) return std::nullopt;
    QFile file(stateFolder() + u'/' + copies.first());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Read with the program's own reader, so a copy counts only if the program could take it back.
    const Result<recovery::LiveCopy> copy = recovery::readLiveCopy(file.readAll());
    if (!copy.ok()) return std::nullopt;
    return copy.value().grid;
}

QString ProgramChild::modelsFolder() const { return home_ + QStringLiteral("/Documents/Gridcraft"); }

QStringList ProgramChild::keptModels() const {
    return QDir(modelsFolder())
        .entryList({QStringLiteral("recovered-*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace gridcraft::testing
