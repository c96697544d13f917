#pragma once

#include "core/programstate.h"
#include "core/result.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace gridcraft {

// When the program must end without the user (the session ends without letting it ask, it is
// told to stop, or it loses its display), an unsaved model is not given up: it is kept as a new
// model file in the program's folder, named after the moment (recovered-20261225-0930.pic),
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

// Writes the model of `boxes` boxes as a new file in the folder, through the writer Save uses,
// under the first keptName() no file has (the name is taken before the model is written, so a
// file that appears meanwhile is not replaced either). The path written, or why it could not be.
Result<QString> keepModel(const QString& folder, const std::vector<ModelRow>& grid, int boxes, const QDateTime& when);

}  // namespace recovery

// Keeps an unsaved model once: the same model is not written twice, however many of the ways
// the program ends come one after another; a model changed since it was kept is kept again.
// Where it went, or why it could not be kept, goes to the log of model files.
class ModelKeeper {
public:
    // Keeps the model when it is unsaved and not kept as it is now. The path written when a
    // file was written; nullopt when there was nothing to keep, it was kept already, or the
    // write failed.
    std::optional<QString> keepUnsaved(const ProgramState& state, bool workAreaOpen, const QString& folder,
                                       const QDateTime& when = QDateTime::currentDateTime());
    // Whether the model as it is now has been kept (or there is nothing to keep).
    bool isKept(const ProgramState& state, bool workAreaOpen) const;

private:
    std::optional<std::vector<ModelRow>> kept_;
};

}  // namespace gridcraft
