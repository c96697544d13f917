#include "workarea/rules/modelwriter.h"

#include "core/filename.h"
#include "core/inert.h"
#include "workarea/rules/modelnames.h"
#include "workarea/rules/modelreasons.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace gridcraft::modelfile {

namespace {

// Writes the folder's entries to the disk: the name a rename has just given is kept in a power
// cut too. The folder is reached as the user named it (a link the user made to a folder of
// theirs is followed): the file is already in it. 0, or the system's error number.
int syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // A file system that keeps no folders on a disk has nothing to write.
    if (error == EINVAL || error == EROFS) error = 0;
    return error;
}

}  // namespace

QByteArray formatModel(const std::vector<ModelRow>& grid, int boxes) {
    QByteArray text;
    // A guess, not a limit: the row 12,7,0 with its line end is 8 bytes, and longer rows make the
    // text grow.
    text.reserve(boxes * 8);
    for (int box = 0; box < boxes && box < static_cast<int>(grid.size()); ++box) {
        const ModelRow& row = grid[static_cast<std::size_t>(box)];
        text += QByteArray::number(row[BackLayer]);
        text += ',';
        text += QByteArray::number(row[FrontLayer]);
        text += ',';
        text += QByteArray::number(row[Reserved]);
        text += "\r\n";
    }
    return text;
}

WriteResult writeModelFile(const QString& path, const std::vector<ModelRow>& grid, int boxes) {
    if (boxes < 0 || static_cast<int>(grid.size()) < boxes)
        return Failure{QCoreApplication::translate("ModelFile", "The model is not whole."),
                       QStringLiteral("the model has %1 boxes, not %2").arg(grid.size()).arg(boxes)};
    const QByteArray text = formatModel(grid, boxes);
    // The system's error number is taken at once after the step that failed, before anything
    // else can change it.
    auto fail = [&](const QString& what, const QString& said, int error) {
        QString detail = QStringLiteral("%1 %2: %3").arg(what, inert(path), said);
        if (error != 0) detail += QStringLiteral(" (%1)").arg(systemError(error));
        return WriteResult(Failure{writeReason(path, error, text.size()), detail});
    };

    const QString name = QFileInfo(path).fileName();
    const int longest = longestName(folderOf(path));
    if (encodeName(name).size() > longest)
        return Failure{
            QCoreApplication::translate("ModelFile", "The name is too long: use at most %1 letters.")
                .arg(longest),
            QStringLiteral("cannot write %1: the name has %2 bytes, at most %3 leave room for the "
                           "temporary file")
                .arg(inert(path))
                .arg(encodeName(name).size())
                .arg(longest)};

    // Qt writes a name through its own UTF-8, which makes a byte that is not UTF-8 (a model opened
    // under such a name) into another character and the name into another file's: such a name is
    // written by its own bytes, in its folder (links on the way followed, as Qt follows them).
    if (QFile::encodeName(path) != encodeName(path)) {
        const OpenFolder::Place place = OpenFolder::placeOf(path);
        char resolved[PATH_MAX];
        if (!::realpath(encodeName(place.folder).constData(), resolved))
            return fail(QStringLiteral("cannot find the folder of"), systemError(errno), errno);
        auto folder = OpenFolder::open(decodeName(resolved));
        if (!folder)
            return fail(QStringLiteral("cannot open the folder of"), folder.detail(), folder.kind().number);
        const auto old = folder->status(place.name);
        const mode_t mode = old ? (old->st_mode & 07777) : 0666;
        const FolderWriteResult written = writeInFolder(*folder, place.name, text, Existing::Replace, mode);
        if (!written) return Failure{written.reason(), written.detail()};
        return {};
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int openError = errno;
        return fail(QStringLiteral("cannot create"), file.errorString(), openError);
    }
    // A short write must not reach commit(): commit() would put the shortened file in place of
    // the old one. Every step is checked, and any failure throws the new file away.
    errno = 0;
    const qint64 written = file.write(text);
    const bool flushed = written == text.size() && file.flush();
    const int writeError = errno;
    if (!flushed || file.error() != QFileDevice::NoError) {
        const QString said = written != text.size() && file.error() == QFileDevice::NoError
                                 ? QStringLiteral("only %1 of %2 bytes written").arg(written).arg(text.size())
                                 : file.errorString();
        file.cancelWriting();
        file.commit();  // discards the new file
        return fail(QStringLiteral("cannot write"), said, writeError);
    }
    errno = 0;
    if (!file.commit()) {
        const int commitError = errno;
        return fail(QStringLiteral("cannot put in place"), file.errorString(), commitError);
    }
    // The file is in place; until the folder is on the disk too, a power cut may take the new
    // name away, so the save is not done before that.
    if (const int syncError = syncFolder(folderOf(path)))
        return fail(QStringLiteral("cannot write the folder of"), systemError(syncError), syncError);
    return {};
}

FolderWriteResult writeInFolder(const OpenFolder& folder, const QString& name, const QByteArray& text,
                                Existing existing, mode_t mode) {
    const QString path = folder.path() + u'/' + name;
    auto fail = [&](const QString& what, int error) {
        return FolderWriteResult(
            Failure{writeReason(path, error, text.size()),
                    QStringLiteral("%1 %2: %3").arg(what, inert(path), systemError(error))},
            SystemError{error});
    };
    // A temporary name of this program's own: a file of that name that someone else made is
    // never opened, another name is tried.
    QString temporary;
    Descriptor file;
    for (int attempt = 1; !file.isOpen(); ++attempt) {
        temporary = QStringLiteral(".%1.%2-%3.tmp").arg(name).arg(::getpid()).arg(attempt);
        auto opened = folder.openFile(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (opened.ok()) {
            file = std::move(opened).value();
        } else if (opened.kind().number != EEXIST || attempt >= 100) {
            return fail(QStringLiteral("cannot create a temporary file for"), opened.kind().number);
        }
    }
    auto throwAway = [&](const QString& what, int error) {
        file.close();
        folder.remove(temporary);
        return fail(what, error);
    };
    if (const int error = writeWhole(file.get(), text))
        return throwAway(QStringLiteral("cannot write"), error);
    if (::fsync(file.get()) != 0) return throwAway(QStringLiteral("cannot write to the disk"), errno);
    if (const int error = file.close()) return throwAway(QStringLiteral("cannot write"), error);
    const auto named = existing == Existing::Replace ? folder.rename(temporary, name)
                                                     : folder.renameExclusive(temporary, name);
    if (!named.ok()) return throwAway(QStringLiteral("cannot put in place"), named.kind().number);
    if (const auto synced = folder.sync(); !synced.ok())
        return fail(QStringLiteral("cannot write the folder of"), synced.kind().number);
    return {};
}

}  // namespace gridcraft::modelfile
