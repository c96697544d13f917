#pragma once

#include "core/openfolder.h"
#include "core/programstate.h"
#include "core/result.h"
#include "workarea/rules/recovery.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace gridcraft {

namespace recovery {

// The live copy of an unsaved model: the model's records as a model file holds them, then a line
// that ends them and says what the copy needs to be kept later as a model of its own: the time
// of the copy and the name of the model's file, if it had one (as bytes, percent-encoded, so
// that any name fits on one line).
struct LiveCopy {
    std::vector<ModelRow> grid;
    QString fileName;  // ModelFileName when the copy was made; empty for a model never saved
    QDateTime when;    // when the copy was made
};
QByteArray liveCopyText(const LiveCopy& copy, int boxes = BoxCount);
// The copy read back; a text that is not a whole copy is refused with why.
Result<LiveCopy> readLiveCopy(QByteArrayView text);

// A model a run that is over left in its live copy, kept by the next start.
struct Recovered {
    QString path;      // the model file it is kept as
    QString fileName;  // the name of the model's file when it was lost; empty for a model never saved
};
struct Leftovers {
    std::vector<Recovered> kept;
    QStringList failures;  // why a copy could not be kept (the copy then stays for the next start)
};

// Keeps every live copy in the state folder that a run no longer running has left (one that
// crashed, was killed or lost its power), as keepSafely() keeps a model, named after the time
// of the copy; the copy goes only once its model is written. A copy of a program that runs (its
// lock is held) is left alone, and so is the copy named `own`. Two starts at once keep each
// copy once: whoever takes its lock keeps it.
Leftovers bringBackLeftovers(const QString& stateFolder, const SafePlaces& places, const QString& own = {});

}  // namespace recovery

// The live copy of the unsaved model (see recovery::LiveCopy): within moments of every change,
// the whole model is in the state folder, so that whatever ends the program, at most the last
// two seconds of work are lost. The copy is written the safe way Save writes, on a thread of its
// own, never in the way of a click; a change waits at most `delayMs` for its copy and many
// changes meanwhile make one copy. It goes once nothing is unsaved (saved, given up, replaced by
// an Open, the work area closed). It never touches ModelChanged or anything else of the program.
//
// Each running program has a copy of its own, named after its process (unsaved-PID.pic), beside
// a lock it holds while it runs (unsaved-PID.lock): the next start knows by the lock whether the
// program that made a copy is still there.
class LiveRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int DelayMs = 1000;

    // The copy goes into the places' state folder (see stateFolderLocation()), made for this
    // user alone when it is missing, and never among the samples or the devices (see
    // recovery::openPlace). Without one, or when it cannot be written, there is no live copy and
    // the log says why.
    LiveRecovery(const ProgramState& state, std::function<bool()> workAreaOpen,
                 const recovery::SafePlaces& places, int delayMs = DelayMs);
    // A normal end: the copy goes when nothing is unsaved; an unsaved model's copy is brought up
    // to date and stays, for the next start.
    ~LiveRecovery() override;
    LiveRecovery(const LiveRecovery&) = delete;
    LiveRecovery& operator=(const LiveRecovery&) = delete;

    // Whether copies can be made: the state folder is there and the lock is held.
    bool isActive() const { return folder_.has_value(); }
    // The copy's name in the state folder (also when there is no copy now); empty when inactive.
    QString name() const { return base_.isEmpty() ? QString() : base_ + QStringLiteral(".pic"); }
    QString path() const;

    // The model may have changed, been saved, given up or replaced: the copy follows.
    void look();
    // The model is kept somewhere else now (the session's end kept it): the copy goes at once,
    // and comes back only once the model changes again. Returns once it has gone.
    void discard();
    // Brings the copy up to date at once (or removes it when nothing is unsaved), and returns
    // once that is on the disk.
    void flush();
    // The end of the run, as the destructor ends it, for an end that runs no destructors (a
    // signal, exit()): the copy stays only when the model is unsaved, and the lock goes with
    // the copy. Nothing is copied after it.
    void finish();

private:
    struct Request {
        std::optional<QByteArray> text;  // nullopt: remove the copy
    };
    // Whether the model is unsaved and not kept elsewhere as it is.
    bool needsCopy() const;
    void copyNow();
    void ask(Request request);
    void wait();
    bool lastWriteFailed();
    void work();

    const ProgramState& state_;
    std::function<bool()> workAreaOpen_;
    int delayMs_;
    QTimer timer_;
    std::optional<OpenFolder> folder_;
    Descriptor lock_;
    QString base_;
    // What was last asked of the writer: the model and name in the copy; nullopt once it was
    // asked to remove it.
    std::optional<std::pair<std::vector<ModelRow>, QString>> asked_;
    std::optional<std::vector<ModelRow>> keptElsewhere_;  // the model as discard() found it

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> pending_;
    bool busy_ = false;
    bool stop_ = false;
    bool failing_ = false;  // the last write failed (said once in the log, until one works)
    std::thread writer_;
};

}  // namespace gridcraft
