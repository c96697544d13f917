#pragma once

#include "core/openfolder.h"
#include "core/programstate.h"
#include "core/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gridcraft {

// When the program must end without the user (the session ends without letting it ask, it is
// told to stop, or it loses its display), or a run that ended without a word (a crash, a power
// cut) left the live copy of an unsaved model behind (see liverecovery.h), the model is not
// given up: it is kept as a new model file, named after the moment (recovered-20261225-0930.pic),
// never over a file that is there. It is an ordinary model file: the file dialog lists it and
// Open reads it.
namespace recovery {

// Whether there is a model the user has not saved: the work area is open and ModelChanged is 1.
bool hasUnsavedModel(const ProgramState& state, bool workAreaOpen);

// The name of the kept model for that moment: recovered-YYYYMMDD-HHMM.pic, and for the second
// and later tries within the minute recovered-YYYYMMDD-HHMM-2.pic and so on.
QString keptName(const QDateTime& when, int attempt = 1);

// Most names tried within one minute before keeping fails.
constexpr int MostAttempts = 1000;

// Writes the model of `boxes` boxes as a new file in the open folder, the safe way Save writes
// (see modelfile::writeInFolder), under the first keptName() no entry of the folder has: the
// file appears whole under a name nothing had, or not at all. The path written, or why not.
Result<QString> keepModel(const OpenFolder& folder, const std::vector<ModelRow>& grid, int boxes,
                          const QDateTime& when);

// The places a kept model may go, best first: the user's models folder (made again when it has
// been removed), else the folder recovered/ in the program's state folder. Nothing else: not the
// samples (wherever they lie, installed or copied), not a folder that only a command line, a
// drop or a file dialog named, not a folder of the system's devices.
struct SafePlaces {
    QString modelsFolder;  // the user's own; empty when the program runs without one
    QString stateFolder;   // see stateFolderLocation(); empty when there is none
    QStringList samples;   // the folders of the samples, which never take a kept model

    QString recoveredFolder() const;  // stateFolder/recovered, or empty
};

// Keeps the model in the first of the places where it can be written. Each place is made when
// it is missing (the state folder's for this user alone) and opened once; a place that is not a
// folder, is the samples' or a device's, or cannot take the file (read-only, full, a file size
// limit) is passed over, with why in the log. The path written, or, when no place took it, why
// not for each of them.
Result<QString> keepSafely(const SafePlaces& places, const std::vector<ModelRow>& grid, int boxes,
                           const QDateTime& when);

// Whether the folder is one no kept model may go into: one of the samples' folders or a folder
// in one, or a folder of the system's devices and kernel files (/dev, /proc, /sys). Why, in
// words for the log; empty when it may take one. refusedPlace() asks it of a folder that may not
// be there yet, by the nearest folder on its way that is, before anything is made there;
// refusedFolder() of the folder once it is open, which is the one written into.
QString refusedPlace(const QString& path, const QStringList& samples);
QString refusedFolder(const OpenFolder& folder, const QStringList& samples);

// Makes the folder at `path` (and the folders on its way) when it is missing, with `mode` for
// the last one, unless refusedPlace() refuses it; then opens it as refusedFolder() allows.
OpenFolder::Outcome<OpenFolder> openPlace(const QString& path, mode_t mode, const QStringList& samples);

}  // namespace recovery

// Keeps an unsaved model once: the same model is not written twice, however many of the ways
// the program ends come one after another; a model changed since it was kept is kept again.
// Where it went goes to the log of model files; when it could not be kept anywhere, the log and
// standard error say why.
class ModelKeeper {
public:
    // Keeps the model when it is unsaved and not kept as it is now. The path written when a
    // file was written; nullopt when there was nothing to keep, it was kept already, or the
    // write failed.
    std::optional<QString> keepUnsaved(const ProgramState& state, bool workAreaOpen,
                                       const recovery::SafePlaces& places,
                                       const QDateTime& when = QDateTime::currentDateTime());
    // Whether the model as it is now has been kept (or there is nothing to keep).
    bool isKept(const ProgramState& state, bool workAreaOpen) const;

private:
    std::optional<std::vector<ModelRow>> kept_;
};

}  // namespace gridcraft
