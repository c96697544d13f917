#include "thumbnailer/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "core/filename.h"
#include "core/inert.h"
#include "core/systemerror.h"
#include "workarea/rules/modelfile.h"

namespace gridcraft {

namespace {

// Reads the file's first bytes, as much as the model reader would ever look at; empty when
// they cannot be read.
QByteArray head(int fd, qint64 size) {
    QByteArray bytes(static_cast<qsizetype>(std::min(size, modelfile::MaxReadBytes)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

void empty(int fd) {
    while (::ftruncate(fd, 0) != 0 && errno == EINTR) {
    }
}

}  // namespace

namespace {

OutputResult refusal(const QString& shown, const QString& why) {
    const QString said = QCoreApplication::translate("Thumbnailer", "will not write %1: %2").arg(shown, why);
    return OutputResult(Failure{said, said}, OutputError::Refused);
}

OutputResult cannotWrite(const QString& shown, int error) {
    const QString said =
        QCoreApplication::translate("Thumbnailer", "cannot write %1: %2").arg(shown, systemError(error));
    return OutputResult(Failure{said, said}, OutputError::CannotWrite);
}

}  // namespace

Result<OutputPlace, OutputError> openOutput(const QString& output) {
    const QString shown = inert(output);
    const auto refuse = [&](const QString& why) {
        return Result<OutputPlace, OutputError>(refusal(shown, why).failure(), OutputError::Refused);
    };
    const OpenFolder::Place place = OpenFolder::placeOf(output);
    if (output.isEmpty() || output.contains(QChar(0)) || place.name.isEmpty())
        return refuse(QCoreApplication::translate("Thumbnailer", "that is not a file name"));
    // A mistyped command must not turn a model into a picture.
    if (QFileInfo(place.name).suffix().compare(QStringLiteral("pic"), Qt::CaseInsensitive) == 0)
        return refuse(QCoreApplication::translate("Thumbnailer", "that is the name of a model file"));
    auto folder = OpenFolder::open(place.folder);
    if (!folder) {
        const int error = folder.kind().number;
        if (error == ELOOP)
            return refuse(
                QCoreApplication::translate("Thumbnailer", "its folder is named through a symbolic link"));
        return {cannotWrite(shown, error).failure(), OutputError::CannotWrite};
    }
    return OutputPlace{std::move(folder).value(), place.name, shown};
}

OutputResult writeInPlace(const QByteArray& bytes, const QString& output, const QString& input) {
    const auto place = openOutput(output);
    if (!place) return OutputResult(place.failure(), place.kind());
    return writeInPlace(bytes, *place, input);
}

OutputResult writeInPlace(const QByteArray& bytes, const OutputPlace& place, const QString& input) {
    const OpenFolder& folder = place.folder;
    const auto refuse = [&](const QString& why) { return refusal(place.shown, why); };
    const auto fail = [&](int error) { return cannotWrite(place.shown, error); };

    // What the name is, without following a link and without opening it: opening a pipe or a
    // device can itself do something.
    const auto named = folder.status(place.name);
    const bool exists = named.ok();
    if (!exists && named.kind().number != ENOENT) return fail(named.kind().number);
    if (exists) {
        if (S_ISLNK(named->st_mode))
            return refuse(QCoreApplication::translate("Thumbnailer", "it is a symbolic link"));
        if (S_ISDIR(named->st_mode))
            return refuse(QCoreApplication::translate("Thumbnailer", "it is a folder"));
        if (!S_ISREG(named->st_mode))
            return refuse(QCoreApplication::translate("Thumbnailer", "it is not a regular file"));
    }

    // The name may have changed since: O_NOFOLLOW (which the folder adds) refuses a link put
    // there, O_EXCL a file made there, O_NONBLOCK keeps a pipe from holding the program up, and
    // fstat below checks the very file that was opened.
    auto opened = exists ? folder.openFile(place.name, O_RDWR | O_NONBLOCK)
                         : folder.openFile(place.name, O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK, 0666);
    if (!opened) {
        const int error = opened.kind().number;
        if (error == ELOOP)
            return refuse(QCoreApplication::translate("Thumbnailer", "it is a symbolic link"));
        if (error == EEXIST)
            return refuse(QCoreApplication::translate(
                "Thumbnailer", "a file of that name appeared while it was being made"));
        // A file that may be written but not read could hold a model: it is not written blind.
        if (error == EACCES && exists &&
            ::faccessat(folder.descriptor(), encodeName(place.name).constData(), W_OK,
                        AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0)
            return refuse(QCoreApplication::translate("Thumbnailer",
                                                      "its content cannot be read, so it may be a model"));
        return fail(error);
    }
    Descriptor file = std::move(opened).value();
    const bool created = !exists;
    struct stat st {};
    const bool known = ::fstat(file.get(), &st) == 0;
    const int statError = known ? 0 : errno;
    // A file this run made is taken away again when it cannot be written whole, by its name in
    // the folder it was made in, and only while that name is still this file's.
    const auto undo = [&] {
        if (!created || !known) return;
        const auto now = folder.status(place.name);
        if (now && now->st_dev == st.st_dev && now->st_ino == st.st_ino) folder.remove(place.name);
    };
    if (!known) return fail(statError);
    if (!S_ISREG(st.st_mode) || (exists && (st.st_dev != named->st_dev || st.st_ino != named->st_ino)))
        return refuse(QCoreApplication::translate("Thumbnailer", "it changed while it was being opened"));
    if (!created) {
        struct stat model {};
        if (::stat(encodeName(input).constData(), &model) == 0 && model.st_dev == st.st_dev &&
            model.st_ino == st.st_ino)
            return refuse(QCoreApplication::translate("Thumbnailer", "it is the model file itself"));
        // Written in place, a file with other names would change under those names too.
        if (st.st_nlink > 1)
            return refuse(
                QCoreApplication::translate("Thumbnailer", "the file has other names (hard links)"));
        if (st.st_size > 0 && modelfile::parseModel(head(file.get(), st.st_size)).ok())
            return refuse(QCoreApplication::translate("Thumbnailer", "it holds a model"));
    }

    const int error = ::ftruncate(file.get(), 0) != 0 ? errno : writeWhole(file.get(), bytes);
    if (error != 0) {
        // A part of a picture is no picture: nothing is left rather than that.
        empty(file.get());
        undo();
        return fail(error);
    }
    if (const int error = file.close(); error != 0) {
        undo();
        return fail(error);
    }
    return {};
}

}  // namespace gridcraft
