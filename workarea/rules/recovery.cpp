/*
 * Saves an unsaved model to a new file when the program ends. ModelKeeper::keepUnsaved() asks
 * isKept() first, then keepModel() claims a free name by creating an empty file and lets
 * writeModelFile() replace it with the text. A copy of the grid last written stays in the keeper,
 * and comparing with it prevents a second file for the same model.
 */
#include "workarea/rules/recovery.h"

#include "core/inert.h"
#include "core/logging.h"
#include "workarea/rules/modelfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace gridcraft {

namespace recovery {

bool hasUnsavedModel(const ProgramState& state, bool workAreaOpen) {
    return workAreaOpen && state.ModelChanged == 1 && !state.ModelGrid.empty();
}

// The stamp goes down to the minute only, so attempt tells apart models kept within one; 1 or less
// adds no number.
QString keptName(const QDateTime& when, int attempt) {
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmm"));
    return attempt <= 1 ? QStringLiteral("recovered-%1.pic").arg(stamp)
                        : QStringLiteral("recovered-%1-%2.pic").arg(stamp).arg(attempt);
}

Result<QString> keepModel(const QString& folder, const std::vector<ModelRow>& grid, int boxes, const QDateTime& when) {
    // QDir takes an empty path as the current directory, so the model would land there.
    if (folder.isEmpty())
        return Failure{QStringLiteral("There is no folder to keep the model in."), QStringLiteral("no folder")};
    const QDir dir(folder);
    for (int attempt = 1; attempt <= MostAttempts; ++attempt) {
        const QString path = dir.filePath(keptName(when, attempt));
        // The name is taken first, as an empty file of our own: whatever stands there already,
        // even a link to nowhere, makes this fail and the next name is tried.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0666);
        if (fd < 0) {
            const int error = errno;
            // Only a taken name is worth another try; a failure such as EACCES would meet the next
            // name too.
            if (error == EEXIST) continue;
            const QString said = QString::fromLocal8Bit(std::strerror(error));
            return Failure{QStringLiteral("The model cannot be kept in %1: %2.").arg(inert(folder), said),
                           QStringLiteral("cannot create %1: %2").arg(inert(path), said)};
        }
        ::close(fd);
        const modelfile::WriteResult written = modelfile::writeModelFile(path, grid, boxes);
        if (!written.ok()) {
            QFile::remove(path);  // the empty file that held the name
            return Failure{written.reason(), written.detail()};
        }
        return path;
    }
    return Failure{QStringLiteral("The folder %1 holds too many kept models of this minute.").arg(inert(folder)),
                   QStringLiteral("every name %1 .. %2 is taken in %3")
                       .arg(keptName(when), keptName(when, MostAttempts), inert(folder))};
}

}  // namespace recovery

// Compares contents, not a flag: a model changed and changed back counts as kept. Only the last
// kept grid is remembered, so after A, then B, A is written again.
bool ModelKeeper::isKept(const ProgramState& state, bool workAreaOpen) const {
    return !recovery::hasUnsavedModel(state, workAreaOpen) || (kept_ && *kept_ == state.ModelGrid);
}

std::optional<QString> ModelKeeper::keepUnsaved(const ProgramState& state, bool workAreaOpen, const QString& folder,
                                                const QDateTime& when) {
    if (isKept(state, workAreaOpen)) return std::nullopt;
    // LastBox is an index: 8 means boxes 0..8, so 9 are written.
    const Result<QString> kept =
        recovery::keepModel(folder, state.ModelGrid, state.LastBox + 1, when);
    if (!kept.ok()) {
        qCWarning(lcFiles).noquote() << "the unsaved model could not be kept:" << kept.detail() << "-" << kept.reason();
        return std::nullopt;
    }
    // Set only after a successful write, so a failed one is tried again at the next call.
    kept_ = state.ModelGrid;
    qCInfo(lcFiles).noquote() << "the unsaved model is kept in" << inert(kept.value());
    return kept.value();
}

}  // namespace gridcraft
