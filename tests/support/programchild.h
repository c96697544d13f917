#pragma once

// The program run as a child process of a suite, started as main() starts it (the process
// readied, the models folder made in a scratch home, the session's end watched), with the work
// area open on a model, so that the suite can end it from outside as the desktop does: with a
// signal, by taking its X server away, through a session manager.

#include "core/programstate.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gridcraft::testing {

// The model the child places in the work area (and the one a kept file must hold).
std::vector<ModelRow> childModel();

// Whether this process was started as the child; then runProgramChild() is all it does.
bool isProgramChild();
// The child's whole run. It reports on standard output, a line each: "ready" once the work area
// shows the model, "asked: TEXT" for each question the yes/no box asks (answered as the parent
// said), "told: TEXT" for each message box (answered with OK; newlines shown as "|"), and
// "ended: CODE" with "changed: N" when the event loop returns. Once ready it takes commands on
// standard input, a line each, as a user would give them, and says "done: COMMAND" after each:
// "place" (three parts placed with the mouse, see placedModel()), "save NAME" (Save File, NAME
// typed in the file dialog), "open NAME" (Open File, the same), "clear" (Clear All).
int runProgramChild(int argc, char** argv);

// The model after "place" on childModel().
std::vector<ModelRow> placedModel();

// The parent's side: the child in a scratch home of its own.
class ProgramChild {
public:
    enum class Model { Unsaved, Saved };
    // `answer`: "Yes" or "No" for the yes/no box, or "Close" to close it without an answer; `extra` is added
    // to the environment. `home`: the home folder of an earlier child, for a start after that one (it stays
    // that child's); by default a scratch home of its own.
    explicit ProgramChild(Model model, const QString& answer = QStringLiteral("Yes"),
                          const QProcessEnvironment& extra = {}, const QString& home = {});
    ~ProgramChild();
    ProgramChild(const ProgramChild&) = delete;
    ProgramChild& operator=(const ProgramChild&) = delete;

    // Starts the child and waits until it says it is ready; false with the reason in error().
    bool start();
    QString error() const { return error_; }
    QProcess& process() { return process_; }
    qint64 pid() const { return process_.processId(); }
    // Waits for the end of the child; false when it did not end in time.
    bool waitForEnd(int ms = 30000);
    // Gives the child a command (see runProgramChild) and waits until it is done.
    bool command(const QString& line, int ms = 30000);
    // What the child said on standard output and standard error so far.
    QString output();
    QString errors() const { return QString::fromLocal8Bit(err_); }

    // The child's models folder, and the kept models in it (recovered-*.pic), sorted.
    QString home() const { return home_; }
    QString modelsFolder() const;
    QStringList keptModels() const;
    // The child's state folder, and the live copies of unsaved models in it (unsaved-*.pic).
    QString stateFolder() const;
    QStringList liveCopies() const;
    // The model the one live copy holds; nullopt when there is none, several, or it does not read.
    std::optional<std::vector<ModelRow>> liveModel() const;

private:
    QProcess process_;
    QByteArray out_, err_;
    QString home_;
    bool ownHome_ = true;
    QString error_;
    void collect();
};

}  // namespace gridcraft::testing
