#include "core/openfolder.h"

#include "core/systemerror.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/filename.h"
#include "core/inert.h"

namespace gridcraft {

namespace {

template <class T = void>
using Outcome = OpenFolder::Outcome<T>;

// A failure with the step, the names and the system's words in its detail; no reason of its own
// for the user, whose message the caller chooses.
Failure failed(const QString& what, int error) {
    return Failure{{}, QStringLiteral("%1: %2").arg(what, systemError(error))};
}

// A name of an entry of the folder itself: nothing that would reach another folder.
bool isEntryName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Descriptor::~Descriptor() { close(); }

int Descriptor::close() {
    if (fd_ < 0) return 0;
    // Linux frees the descriptor even when close reports an error, so it is never closed twice.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

int writeWhole(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += n;
    }
    return 0;
}

Outcome<OpenFolder> OpenFolder::open(const QString& path) {
    const QString name = path.isEmpty() ? QStringLiteral(".") : path;
    const QString shown = inert(name);
    if (name.contains(QChar(0)))
        return {failed(QStringLiteral("cannot open the folder %1").arg(shown), EINVAL), SystemError{EINVAL}};
    // O_PATH would not let the folder be synced; reading it is all that O_RDONLY asks.
    const int fd =
        ::open(encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        int error = errno;
        // With O_DIRECTORY a link is "not a folder": it is told apart, as a link, for the message.
        struct stat named {};
        if (error == ENOTDIR && ::lstat(encodeName(name).constData(), &named) == 0 && S_ISLNK(named.st_mode))
            error = ELOOP;
        return {failed(QStringLiteral("cannot open the folder %1").arg(shown), error), SystemError{error}};
    }
    OpenFolder folder;
    folder.folder_ = Descriptor(fd);
    folder.path_ = name;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        return {failed(QStringLiteral("cannot look at the folder %1").arg(shown), error), SystemError{error}};
    }
    // O_DIRECTORY has made sure of it already; the descriptor's own word is the one that counts.
    if (!S_ISDIR(st.st_mode))
        return {failed(QStringLiteral("%1 is not a folder").arg(shown), ENOTDIR), SystemError{ENOTDIR}};
    folder.device_ = st.st_dev;
    folder.inode_ = st.st_ino;
    return folder;
}

OpenFolder::Place OpenFolder::placeOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    Place place;
    if (slash < 0) {
        place.folder = QStringLiteral(".");
        place.name = path;
    } else {
        place.folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
        place.name = path.mid(slash + 1);
    }
    if (place.name == QStringLiteral(".") || place.name == QStringLiteral("..")) place.name.clear();
    return place;
}

Outcome<Descriptor> OpenFolder::openFile(const QString& name, int flags, mode_t mode) const {
    const QString what = QStringLiteral("cannot open %1 in %2").arg(inert(name), inert(path_));
    if (!isEntryName(name)) return {failed(what, EINVAL), SystemError{EINVAL}};
    const int fd = ::openat(folder_.get(), encodeName(name).constData(),
                            flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) {
        const int error = errno;
        return {failed(what, error), SystemError{error}};
    }
    return Descriptor(fd);
}

Outcome<struct stat> OpenFolder::status(const QString& name) const {
    const QString what = QStringLiteral("cannot look at %1 in %2").arg(inert(name), inert(path_));
    if (!isEntryName(name)) return {failed(what, EINVAL), SystemError{EINVAL}};
    struct stat st {};
    if (::fstatat(folder_.get(), encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        return {failed(what, error), SystemError{error}};
    }
    return st;
}

Outcome<> OpenFolder::rename(const QString& from, const QString& to) const {
    const QString what =
        QStringLiteral("cannot rename %1 to %2 in %3").arg(inert(from), inert(to), inert(path_));
    if (!isEntryName(from) || !isEntryName(to)) return {failed(what, EINVAL), SystemError{EINVAL}};
    if (::renameat(folder_.get(), encodeName(from).constData(), folder_.get(), encodeName(to).constData()) !=
        0) {
        const int error = errno;
        return {failed(what, error), SystemError{error}};
    }
    return {};
}

Outcome<> OpenFolder::renameExclusive(const QString& from, const QString& to) const {
    const QString what =
        QStringLiteral("cannot rename %1 to %2 in %3").arg(inert(from), inert(to), inert(path_));
    if (!isEntryName(from) || !isEntryName(to)) return {failed(what, EINVAL), SystemError{EINVAL}};
    const QByteArray source = encodeName(from);
    const QByteArray target = encodeName(to);
    if (::renameat2(folder_.get(), source.constData(), folder_.get(), target.constData(), RENAME_NOREPLACE) ==
        0)
        return {};
    int error = errno;
    // A file system that cannot rename that way gets a second name made (which fails when the
    // name is taken) and the first one removed.
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        if (::linkat(folder_.get(), source.constData(), folder_.get(), target.constData(), 0) == 0) {
            ::unlinkat(folder_.get(), source.constData(), 0);
            return {};
        }
        error = errno;
    }
    return {failed(what, error), SystemError{error}};
}

Outcome<> OpenFolder::remove(const QString& name) const {
    const QString what = QStringLiteral("cannot remove %1 from %2").arg(inert(name), inert(path_));
    if (!isEntryName(name)) return {failed(what, EINVAL), SystemError{EINVAL}};
    if (::unlinkat(folder_.get(), encodeName(name).constData(), 0) != 0) {
        const int error = errno;
        return {failed(what, error), SystemError{error}};
    }
    return {};
}

Outcome<> OpenFolder::sync() const {
    if (::fsync(folder_.get()) != 0) {
        const int error = errno;
        // A file system that keeps no folders on a disk (a pipe's, some FUSE ones) has nothing to
        // write: that is no failure.
        if (error == EINVAL || error == EROFS) return {};
        return {failed(QStringLiteral("cannot write the folder %1 to the disk").arg(inert(path_)), error),
                SystemError{error}};
    }
    return {};
}

}  // namespace gridcraft
