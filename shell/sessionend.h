#pragma once

#include "platform/rules/modelsfolder.h"
#include "workarea/rules/liverecovery.h"
#include "workarea/rules/recovery.h"

#include <QObject>

#include <optional>

class QSessionManager;
class QSocketNotifier;

namespace gridcraft {

class Program;

// How the program meets an end it does not choose, with the user's model safe:
// - the desktop's session ends and lets the program ask (its session manager's save request
//   with interaction): unsaved changes get the question about exiting; Yes refuses the end;
// - the session ends without letting it ask, the program is told to stop (SIGTERM, SIGHUP,
//   SIGINT), or its display goes away (the X server's connection breaks and the window system
//   ends the process through exit()): the unsaved model is kept as a new model file in the
//   user's models folder (see ModelKeeper), once, and then the program ends. Where the models
//   folder cannot take it (read-only, full, not a folder), it goes to recovered/ in the state
//   folder, never among the samples or into a folder only a command line or the file dialog
//   named; where nothing can be written, the log and standard error say so;
// - the program ends without a word (a crash, SIGKILL, a power cut): the live copy of the unsaved
//   model (see LiveRecovery), which follows every change, is what is left, and the next start
//   keeps it as the session's end would have (bringBackLeftModels).
// A model is kept once: when the session's end has kept it, its live copy goes; when it could
// not, the live copy is brought up to date and stays, the one copy for the next start.
// A signal only wakes the event loop (a byte through a pipe); the work is done there. A signal
// the program was started with ignored (nohup) stays ignored. One per run, made once the
// program has started and kept until the event loop has returned.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    // `folder`: the program's folder as start-up made it ready.
    SessionEnd(Program& program, const ModelsFolder& folder);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // Keeps the model when it is unsaved and not kept as it is now; the path written.
    std::optional<QString> keepUnsavedModel();
    // An end that runs no destructors (a signal, exit()): the model kept, and the live copy
    // ended as a normal end ends it (it stays only when the model could not be kept).
    void endNow();

    // At the start, over the main menu: the models that runs which ended without a word left in
    // their live copies are kept, and the user is told once which files they are and where.
    recovery::Leftovers bringBackLeftModels();

    const recovery::SafePlaces& places() const { return places_; }
    LiveRecovery& liveRecovery() { return live_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void signalArrived();
    void commitData(QSessionManager& manager);
    bool hasUnsavedModel() const;

    Program& program_;
    recovery::SafePlaces places_;
    ModelKeeper keeper_;
    LiveRecovery live_;
    // The model the user agreed to give up when the session ends (No to the question).
    std::optional<std::vector<ModelRow>> givenUp_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace gridcraft
