#include "thumbnailer/output.h"

#include "core/inert.h"
#include "workarea/modelfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gridcraft {

namespace {

using OutputResult = Result<void, OutputError>;

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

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

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

void empty(int fd) {
    while (::ftruncate(fd, 0) != 0 && errno == EINTR) {
    }
}

}  // namespace

Result<void, OutputError> writeInPlace(const QByteArray& bytes, const QString& output, const QString& input) {
    const auto refuse = [&](const QString& why) {
        const QString said = QStringLiteral("will not write %1: %2").arg(inert(output), why);
        return OutputResult(Failure{said, said}, OutputError::Refused);
    };
    const auto cannotWrite = [&](int error) {
        const QString said = QStringLiteral("cannot write %1: %2").arg(inert(output), systemError(error));
        return OutputResult(Failure{said, said}, OutputError::CannotWrite);
    };
    if (output.isEmpty() || output.contains(QChar(0))) return refuse(QStringLiteral("that is not a file name"));
    // A mistyped command must not turn a model into a picture.
    if (QFileInfo(output).suffix().compare(QStringLiteral("pic"), Qt::CaseInsensitive) == 0)
        return refuse(QStringLiteral("that is the name of a model file"));

    // What the name is, without following a link and without opening it: opening a pipe or a
    // device can itself do something.
    const QByteArray name = QFile::encodeName(output);
    struct stat named {};
    bool exists = true;
    if (::lstat(name.constData(), &named) != 0) {
        if (errno != ENOENT) return cannotWrite(errno);
        exists = false;
    }
    if (exists) {
        if (S_ISLNK(named.st_mode)) return refuse(QStringLiteral("it is a symbolic link"));
        if (S_ISDIR(named.st_mode)) return refuse(QStringLiteral("it is a folder"));
        if (!S_ISREG(named.st_mode)) return refuse(QStringLiteral("it is not a regular file"));
    }

    // The name may have changed since: O_NOFOLLOW refuses a link put there, O_EXCL a file made
    // there, O_NONBLOCK keeps a pipe from holding the program up, and fstat below checks the
    // very file that was opened.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor file{exists ? ::open(name.constData(), O_RDWR | flags)
                           : ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0666)};
    bool readable = true;
    if (file.fd < 0 && exists && errno == EACCES) {
        file.fd = ::open(name.constData(), O_WRONLY | flags);
        readable = false;
    }
    if (file.fd < 0) {
        if (errno == ELOOP) return refuse(QStringLiteral("it is a symbolic link"));
        if (errno == EEXIST) return refuse(QStringLiteral("a file of that name appeared while it was being made"));
        return cannotWrite(errno);
    }
    const bool created = !exists;
    const auto undo = [&] {
        if (created) ::unlink(name.constData());
    };
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0) {
        const int error = errno;
        undo();
        return cannotWrite(error);
    }
    if (!S_ISREG(opened.st_mode) ||
        (exists && (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)))
        return refuse(QStringLiteral("it changed while it was being opened"));
    if (!created) {
        struct stat model {};
        if (::stat(QFile::encodeName(input).constData(), &model) == 0 && model.st_dev == opened.st_dev &&
            model.st_ino == opened.st_ino)
            return refuse(QStringLiteral("it is the model file itself"));
        // Written in place, a file with other names would change under those names too.
        if (opened.st_nlink > 1) return refuse(QStringLiteral("the file has other names (hard links)"));
        if (readable && opened.st_size > 0 && modelfile::parseModel(head(file.fd, opened.st_size)).ok())
            return refuse(QStringLiteral("it holds a model"));
    }

    if (::ftruncate(file.fd, 0) != 0 || !writeAll(file.fd, bytes)) {
        const int error = errno;
        // A part of a picture is no picture: nothing is left rather than that.
        empty(file.fd);
        undo();
        return cannotWrite(error);
    }
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        undo();
        return cannotWrite(error);
    }
    return {};
}

}  // namespace gridcraft
