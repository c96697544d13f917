#pragma once

#include "platform/modelsfolder.h"
#include "workarea/recovery.h"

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
//   user's models folder (see ModelKeeper), once, and then the program ends. A program that
//   runs on a stand-in (the samples, when there is no models folder) keeps it in the folder
//   the user last chose in the file dialog, never among the samples; with neither, the log
//   says that it could not be kept.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void signalArrived();
    void commitData(QSessionManager& manager);
    bool hasUnsavedModel() const;

    Program& program_;
    QString modelsFolder_;  // empty when the program has none of the user's
    ModelKeeper keeper_;
    // The model the user agreed to give up when the session ends (No to the question).
    std::optional<std::vector<ModelRow>> givenUp_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace gridcraft
