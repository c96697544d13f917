/*
 * Turns the error number of a failed read or write into a sentence for the user. Reading goes by
 * the number and looks at the disk only to tell a missing file from a missing folder. Writing
 * looks first at the path, its folder, the disk and the process's limits, and leaves to the number
 * what those do not settle. The first match wins, so the order of the checks decides the answer.
 * System calls get the name as it is; only the text shown gets the inert() copy.
 */
#include "workarea/rules/modelreasons.h"

#include "core/filename.h"
#include "core/inert.h"
#include "workarea/rules/modelnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace gridcraft::modelfile {

namespace {

// stat() follows links, so a link whose target is gone counts as absent.
bool exists(const QString& path) {
    struct stat st {};
    return ::stat(encodeName(path).constData(), &st) == 0;
}

bool isFolder(const QString& path) {
    struct stat st {};
    return ::stat(encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether this process may write there, with its own rights (those of root included).
bool mayWrite(const QString& path) {
    // AT_EACCESS asks with the effective user and group, as opening a file does; without it the
    // real ones would be used.
    return ::faccessat(AT_FDCWD, encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

QString saidBySystem(int error) {
    return error != 0
               ? QCoreApplication::translate("ModelFile", "The computer says: %1.").arg(systemError(error))
               : QCoreApplication::translate("ModelFile", "The computer gave no reason.");
}

}  // namespace

// The folder that holds the file, as the user would read it.
QString folderOf(const QString& path) { return QDir::cleanPath(QFileInfo(path).absolutePath()); }

QString readReason(const QString& name, int error) {
    // A name is quoted as it is shown anywhere else: with its control characters made harmless.
    const QString path = inert(name);
    const QString folder = inert(folderOf(name));
    switch (error) {
        case ENOENT:
            // ENOENT comes back for a missing file and for a missing folder on the way to it, so
            // the folder is looked up to tell them apart.
            return isFolder(folderOf(name))
                       ? QCoreApplication::translate("ModelFile", "There is no file %1.").arg(path)
                       : QCoreApplication::translate("ModelFile", "The folder %1 is not there.").arg(folder);
        case ENOTDIR:
            return QCoreApplication::translate("ModelFile", "The folder %1 is not there.").arg(folder);
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("ModelFile", "The program is not allowed to read %1.")
                .arg(path);
        case EIO:
            return QCoreApplication::translate(
                "ModelFile", "The disk could not be read. It may have been taken out, or be damaged.");
        case ENAMETOOLONG:
            return QCoreApplication::translate("ModelFile", "The name is too long.");
    }
    return saidBySystem(error);
}

QString writeReason(const QString& path, int error, qint64 size) {
    const QString folder = folderOf(path);
    // Names are quoted with their control characters made harmless, as everywhere.
    const QString shownPath = inert(path);
    const QString shownFolder = inert(folder);
    if (isFolder(path))
        return QCoreApplication::translate("ModelFile", "%1 is a folder, not a file.").arg(shownPath);
    if (!exists(folder))
        return QCoreApplication::translate("ModelFile", "The folder %1 is not there any more.")
            .arg(shownFolder);
    if (!isFolder(folder))
        return QCoreApplication::translate("ModelFile", "%1 is a file, not a folder.").arg(shownFolder);
    struct statvfs disk {};
    const bool known = ::statvfs(encodeName(folder).constData(), &disk) == 0;
    // This stands before the permission test because faccessat() also refuses writing on a
    // read-only disk, which would then be put down to the folder. The flags count only if
    // statvfs() filled them in.
    if (error == EROFS || (known && (disk.f_flag & ST_RDONLY)))
        return QCoreApplication::translate("ModelFile",
                                           "The disk that holds the folder %1 can only be read, not written.")
            .arg(shownFolder);
    if (error == EACCES || error == EPERM || !mayWrite(folder)) {
        if (exists(path) && !mayWrite(path))
            return QCoreApplication::translate("ModelFile", "The file %1 is read-only.").arg(shownPath);
        return QCoreApplication::translate("ModelFile", "The folder %1 is not writable.").arg(shownFolder);
    }
    rlimit limit{};
    // RLIM_INFINITY is ruled out before the cast, which could turn it negative and so below any
    // size. A limit of 1024 with a model of 1729 bytes gives true.
    const bool limited = ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                         static_cast<qint64>(limit.rlim_cur) < size;
    // EFBIG can come from the process's limit or from the file system; when the limit is not the
    // cause, the switch below answers.
    if (error == EFBIG && limited)
        return QCoreApplication::translate(
                   "ModelFile",
                   "This computer lets the program write files of only %1 bytes, and the model needs %2.")
            .arg(limit.rlim_cur)
            .arg(size);
    // Free space is judged even when the number says something else: no free blocks give 0 < 1729,
    // while one of 4096 bytes is enough. f_bavail leaves out blocks reserved for root.
    if (error == ENOSPC ||
        (known && static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize) < size))
        return QCoreApplication::translate("ModelFile", "There is no space left on the disk.");
    switch (error) {
        case EDQUOT:
            return QCoreApplication::translate("ModelFile",
                                               "You have used all the space you may use on the disk.");
        case EFBIG:
            return QCoreApplication::translate("ModelFile", "The file would be too large for the disk.");
        case ENAMETOOLONG:
            // The number offered already leaves room for the temporary file's suffix.
            return QCoreApplication::translate("ModelFile", "The name is too long: use at most %1 letters.")
                .arg(longestName(folder));
        case EIO:
            return QCoreApplication::translate(
                "ModelFile", "The disk could not be written. It may have been taken out, or be damaged.");
    }
    return saidBySystem(error);
}

}  // namespace gridcraft::modelfile
