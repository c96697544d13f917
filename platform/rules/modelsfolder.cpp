#include "platform/rules/modelsfolder.h"

#include "buildinfo.h"
#include "core/inert.h"
#include "core/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace gridcraft {

namespace {

const QString FolderName = QStringLiteral("Gridcraft");

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString modelsFolderLocation() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return QDir(documents).filePath(FolderName);
}

QString samplesFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    // Installed: the samples' place relative to the program's; in the build tree: beside it.
    for (const QString& candidate : {program.filePath(QStringLiteral(GRIDCRAFT_SAMPLES_FROM_BINDIR)),
                                     program.filePath(QStringLiteral("samples"))})
        if (isFolder(candidate)) return QDir::cleanPath(candidate);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("gridcraft/samples"),
                                  QStandardPaths::LocateDirectory);
}

QString homeFault() {
    if (!qEnvironmentVariableIsSet("HOME")) return QStringLiteral("HOME is not set.");
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return QStringLiteral("HOME is empty.");
    if (!isFolder(home)) return QStringLiteral("HOME names %1, which is not a folder.").arg(inert(home));
    return {};
}

QString stateFolderLocation() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir(state).filePath(QStringLiteral("gridcraft"));
    if (!homeFault().isEmpty()) return {};
    return QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral(".local/state/gridcraft"));
}

ModelsFolder prepareUsersModelsFolder(const QString& samples) {
    const QString fault = homeFault();
    if (fault.isEmpty()) return prepareModelsFolder(modelsFolderLocation(), samples);
    ModelsFolder result;
    result.samples = samples;
    result.problem = fault + QStringLiteral(" There is no home folder, so no models folder is made.");
    result.path = isFolder(samples) ? samples : QDir::currentPath();
    qCWarning(lcModelsFolder).noquote() << result.problem << "Using" << inert(result.path);
    return result;
}

namespace {

// The sample models in the folder, in the order of their names: the readable files whose names
// end in ".pic", in any case, as a name filter would take them. Without a name filter, which
// would make a regular expression for one ending at every start, and its library's memory.
QStringList sampleNames(const QDir& folder) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Readable, QDir::NoSort))
        if (name.endsWith(u".pic", Qt::CaseInsensitive)) names.append(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

ModelsFolder prepareModelsFolder(const QString& location, const QString& samples) {
    ModelsFolder result;
    result.samples = samples;
    if (!QDir().mkpath(location) || !isFolder(location)) {
        result.problem = QStringLiteral("The folder %1 cannot be made.").arg(inert(location));
        result.path = isFolder(samples) ? samples : QDir::homePath();
        qCWarning(lcModelsFolder) << result.problem << "Using" << result.path;
        return result;
    }
    result.path = location;
    result.usersOwn = true;
    if (!isFolder(samples)) {
        qCDebug(lcModelsFolder) << "no sample models found";
        return result;
    }

    const QDir from(samples), to(location);
    for (const QString& name : sampleNames(from)) {
        const QString target = to.filePath(name);
        // Whatever stands under the name (even a link to nowhere) is the user's and stays.
        const QFileInfo there(target);
        if (there.exists() || there.isSymLink()) continue;
        if (!QFile::copy(from.filePath(name), target)) {
            if (result.problem.isEmpty())
                result.problem = QStringLiteral("The sample %1 cannot be copied into %2.")
                                     .arg(inert(name), inert(location));
            qCWarning(lcModelsFolder) << "cannot copy" << from.filePath(name) << "to" << target;
            continue;
        }
        // The copy is the user's own model from now on, whatever the installed file allowed.
        QFile::setPermissions(target,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        result.copied.append(name);
    }
    return result;
}

}  // namespace gridcraft
