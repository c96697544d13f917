/*
 * Writes a model with unsaved changes to a new file in the first folder that will take it.
 * ModelKeeper decides whether there is anything to write, keepSafely() walks through the candidate
 * folders, openPlace() makes and opens one, and keepModel() finds a free name in it. The refusal
 * test runs twice for each folder, by path before anything is made and again on the opened folder,
 * since the path may lead elsewhere by then. Failures travel back as a reason for the user and a
 * detail for the log.
 */
#include "workarea/rules/recovery.h"

#include "core/filename.h"
#include "core/inert.h"
#include "core/logging.h"
#include "workarea/rules/modelfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace gridcraft {

namespace recovery {

namespace {

// The folder's identity as the system gives it, following links (a samples folder may be one).
std::optional<std::pair<dev_t, ino_t>> identity(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

// Makes the folder and the folders on its way when they are missing; the last one with `mode`.
void makeFolder(const QString& path, mode_t mode) {
    const QFileInfo there(path);
    // exists() follows links and is false for one that leads nowhere, so isSymLink() is asked too
    // and such a link is left alone.
    if (there.exists() || there.isSymLink()) return;
    // Neither result is looked at: a folder that could not be made shows when openPlace() tries to
    // open it. The umask still cuts `mode`, so 0777 under umask 022 gives 0755.
    QDir().mkpath(QFileInfo(path).absolutePath());
    ::mkdir(encodeName(path).constData(), mode);
}

}  // namespace

bool hasUnsavedModel(const ProgramState& state, bool workAreaOpen) {
    // A grid without rows counts as nothing to save, even when ModelChanged is 1.
    return workAreaOpen && state.ModelChanged == 1 && !state.ModelGrid.empty();
}

QString keptName(const QDateTime& when, int attempt) {
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmm"));
    // Attempt 3 at 09:30 on 25 December 2026 gives recovered-20261225-0930-3.pic; attempt 1 has no
    // number.
    return attempt <= 1 ? QStringLiteral("recovered-%1.pic").arg(stamp)
                        : QStringLiteral("recovered-%1-%2.pic").arg(stamp).arg(attempt);
}

Result<QString> keepModel(const OpenFolder& folder, const std::vector<ModelRow>& grid, int boxes,
                          const QDateTime& when) {
    // formatModel() stops quietly at the end of a short grid, so without this check a cut-off
    // model would be kept as if whole.
    if (boxes < 0 || static_cast<int>(grid.size()) < boxes)
        return Failure{QCoreApplication::translate("ModelFile", "The model is not whole."),
                       QStringLiteral("the model has %1 boxes, not %2").arg(grid.size()).arg(boxes)};
    const QByteArray text = modelfile::formatModel(grid, boxes);
    // No name is looked up beforehand: the exclusive rename in writeInFolder() decides, so a file
    // that appears meanwhile is not overwritten.
    for (int attempt = 1; attempt <= MostAttempts; ++attempt) {
        const QString name = keptName(when, attempt);
        // Whatever stands under the name already, even a link to nowhere, keeps it; the next
        // name is tried.
        const modelfile::FolderWriteResult written =
            modelfile::writeInFolder(folder, name, text, modelfile::Existing::Keep);
        if (written.ok()) return folder.path() + u'/' + name;
        // Only a taken name is worth another try; a full disk, say, would fail under the next name
        // too.
        if (written.kind().number != EEXIST) return Failure{written.reason(), written.detail()};
    }
    return Failure{
        QCoreApplication::translate("Recovery", "The folder %1 holds too many kept models of this minute.")
            .arg(inert(folder.path())),
        QStringLiteral("every name %1 .. %2 is taken in %3")
            .arg(keptName(when), keptName(when, MostAttempts), inert(folder.path()))};
}

QString SafePlaces::recoveredFolder() const {
    // Joined to an empty state folder, the name would mean a folder in the current directory;
    // keepSafely() passes over an empty path instead.
    return stateFolder.isEmpty() ? QString() : QDir(stateFolder).filePath(QStringLiteral("recovered"));
}

namespace {

// Why a folder that is there, known by its identity and canonical path, may take no kept model.
QString refusal(dev_t device, ino_t inode, const QString& canonical, long fsType,
                const QStringList& samples) {
    for (const QString& sampleFolder : samples) {
        // A samples folder that is missing gives nullopt, which equals no pair, so it refuses
        // nothing.
        if (identity(sampleFolder) == std::pair{device, inode})
            return QStringLiteral("%1 holds the samples").arg(inert(canonical));
        const QString samplesPath = QFileInfo(sampleFolder).canonicalFilePath();
        // An empty samplesPath would leave "/" as the prefix and match every absolute path. The
        // added slash keeps /a/samples from also refusing /a/samples-old.
        if (!samplesPath.isEmpty() && canonical.startsWith(samplesPath + u'/'))
            return QStringLiteral("%1 lies among the samples").arg(inert(canonical));
    }
    if (fsType == PROC_SUPER_MAGIC || fsType == SYSFS_MAGIC || fsType == DEVPTS_SUPER_MAGIC)
        return QStringLiteral("%1 holds the system's own files").arg(inert(canonical));
    // The device number catches a folder on the file system of /dev reached by another path; the
    // names catch mounts below it with a number of their own, such as /dev/shm.
    const auto devices = identity(QStringLiteral("/dev"));
    if ((devices && devices->first == device) || canonical == QLatin1String("/dev") ||
        canonical.startsWith(QLatin1String("/dev/")))
        return QStringLiteral("%1 is a folder of the system's devices").arg(inert(canonical));
    return {};
}

}  // namespace

QString refusedPlace(const QString& path, const QStringList& samples) {
    // Climbs to the nearest folder that exists: for /home/u/a/b with only /home/u there, /home/u
    // is judged.
    QString there = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(there) && there != QDir::rootPath()) there = QFileInfo(there).absolutePath();
    struct stat st {};
    struct statfs fs {};
    const QByteArray name = encodeName(there);
    if (::stat(name.constData(), &st) != 0 || ::statfs(name.constData(), &fs) != 0)
        return {};  // opening says why
    return refusal(st.st_dev, st.st_ino, QFileInfo(there).canonicalFilePath(), static_cast<long>(fs.f_type),
                   samples);
}

QString refusedFolder(const OpenFolder& folder, const QStringList& samples) {
    struct statfs fs {};
    // When the type cannot be read, 0 matches none of the refused types; the identity and path
    // tests still apply.
    const long type = ::fstatfs(folder.descriptor(), &fs) == 0 ? static_cast<long>(fs.f_type) : 0;
    return refusal(folder.device(), folder.inode(), QFileInfo(folder.path()).canonicalFilePath(), type,
                   samples);
}

OpenFolder::Outcome<OpenFolder> openPlace(const QString& path, mode_t mode, const QStringList& samples) {
    // Returning before makeFolder() leaves nothing behind in a refused place. The reason stays
    // empty because keepSafely() words its own, and EPERM here marks the refusal, not a failed
    // system call.
    if (const QString refused = refusedPlace(path, samples); !refused.isEmpty())
        return {Failure{{}, QStringLiteral("nothing is kept in %1: %2").arg(inert(path), refused)},
                SystemError{EPERM}};
    makeFolder(path, mode);
    auto opened = OpenFolder::open(path);
    if (!opened.ok()) return opened;
    if (const QString refused = refusedFolder(opened.value(), samples); !refused.isEmpty())
        return {Failure{{}, QStringLiteral("nothing is kept in %1: %2").arg(inert(path), refused)},
                SystemError{EPERM}};
    return opened;
}

Result<QString> keepSafely(const SafePlaces& places, const std::vector<ModelRow>& grid, int boxes,
                           const QDateTime& when) {
    // Each place that fails adds one entry to both lists.
    QStringList reasons, details;
    auto tryPlace = [&](const QString& path, mode_t mode) -> std::optional<QString> {
        if (path.isEmpty()) return std::nullopt;
        auto opened = openPlace(path, mode, places.samples);
        if (!opened.ok()) {
            reasons
                << QCoreApplication::translate("Recovery", "The folder %1 cannot be used.").arg(inert(path));
            details << opened.detail();
            return std::nullopt;
        }
        const Result<QString> kept = keepModel(opened.value(), grid, boxes, when);
        if (kept.ok()) return kept.value();
        reasons << kept.reason();
        details << kept.detail();
        qCWarning(lcFiles).noquote() << "the model cannot be kept in" << inert(path) << "-" << kept.detail();
        return std::nullopt;
    };
    if (auto kept = tryPlace(places.modelsFolder, 0777)) return *kept;
    // The state folder is the user's alone: made for nobody else to look into.
    if (!places.stateFolder.isEmpty() && refusedPlace(places.stateFolder, places.samples).isEmpty())
        makeFolder(places.stateFolder, 0700);
    // makeFolder() gives its mode to the last folder only, so the state folder needed its own call
    // above to get 0700 as well.
    if (auto kept = tryPlace(places.recoveredFolder(), 0700)) return *kept;
    // An empty path adds no reason, so this is reached with none only when both places were empty.
    if (reasons.isEmpty()) {
        reasons << QCoreApplication::translate("Recovery", "There is no folder to keep the model in.");
        details << QStringLiteral("no models folder and no state folder");
    }
    return Failure{reasons.join(u' '), details.join(QStringLiteral("; "))};
}

}  // namespace recovery

bool ModelKeeper::isKept(const ProgramState& state, bool workAreaOpen) const {
    // The grids are compared by content: a part placed after keeping and then undone leaves
    // ModelChanged at 1, yet the model still counts as kept.
    return !recovery::hasUnsavedModel(state, workAreaOpen) || (kept_ && *kept_ == state.ModelGrid);
}

std::optional<QString> ModelKeeper::keepUnsaved(const ProgramState& state, bool workAreaOpen,
                                                const recovery::SafePlaces& places, const QDateTime& when) {
    if (isKept(state, workAreaOpen)) return std::nullopt;
    // LastBox is an index, so 246 means 247 boxes.
    const Result<QString> kept = recovery::keepSafely(places, state.ModelGrid, state.LastBox + 1, when);
    if (!kept.ok()) {
        qCWarning(lcFiles).noquote() << "the unsaved model could not be kept:" << kept.detail() << "-"
                                     << kept.reason();
        // No window may be left to tell it in: the terminal, if there is one, hears it.
        std::fprintf(stderr, "gridcraft: the unsaved model could not be kept: %s\n",
                     inert(kept.reason()).toLocal8Bit().constData());
        return std::nullopt;
    }
    // Set only after a successful write, so a failed one is tried again on the next call. It is a
    // copy, since the program's grid goes on changing.
    kept_ = state.ModelGrid;
    qCInfo(lcFiles).noquote() << "the unsaved model is kept in" << inert(kept.value());
    return kept.value();
}

}  // namespace gridcraft
