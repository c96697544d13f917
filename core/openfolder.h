#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QString>

#include "core/result.h"

namespace gridcraft {

// A descriptor of the program's own, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes it now: 0, or the system's error number (a write the disk refused late shows here).
    int close();

private:
    int fd_ = -1;
};

// Writes every byte from the start of the file, whatever the system takes at a time: 0, or the
// system's error number (EIO when it takes nothing).
int writeWhole(int fd, const QByteArray& bytes);

// The system's error number behind a failed step (ENOENT, EEXIST, ELOOP ...), for callers that
// act on it; the failure's detail says the same in words, with the names, for the log.
struct SystemError {
    int number = 0;
    friend bool operator==(SystemError, SystemError) = default;
};

// A folder opened once, so that every file made, renamed or removed in it afterwards is made in
// that very folder: when its name is given to another folder or a link while the program works
// (by someone else on the machine, say), the files still go where they went before, and nothing
// is written or removed through the link. Names given to it are plain names of entries in the
// folder, without a "/"; a name with one is refused (EINVAL), so nothing is reached by path.
class OpenFolder {
public:
    template <class T = void>
    using Outcome = Result<T, SystemError>;

    // Opens the folder at `path` ("." when empty). A symbolic link as its last part is refused
    // (ELOOP), whatever it points at, and so is anything that is not a folder (ENOTDIR).
    static Outcome<OpenFolder> open(const QString& path);

    // Where the file at `path` lies: the folder that holds it and its own name there ("out.png"
    // is "out.png" in "."; "/out.png" in "/"). The name is empty when `path` names a folder
    // ("a/", "a/.", "..").
    struct Place {
        QString folder;
        QString name;
    };
    static Place placeOf(const QString& path);

    const QString& path() const { return path_; }
    int descriptor() const { return folder_.get(); }
    // Which folder it is, as the system tells folders apart.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

    // Opens the entry `name`, never following a link there (O_NOFOLLOW, O_CLOEXEC and O_NOCTTY
    // are added to `flags`): with O_CREAT | O_EXCL, a new file that nothing else has.
    Outcome<Descriptor> openFile(const QString& name, int flags, mode_t mode = 0666) const;
    // What the entry `name` is, without following a link; ENOENT when there is none.
    Outcome<struct stat> status(const QString& name) const;
    // Gives the file `from` the name `to`, in place of whatever had it, in one step.
    Outcome<> rename(const QString& from, const QString& to) const;
    // Gives the file `from` the name `to` only when no entry has that name (EEXIST else): a file
    // that appears there meanwhile is never replaced.
    Outcome<> renameExclusive(const QString& from, const QString& to) const;
    // Removes the file `name` (never a folder).
    Outcome<> remove(const QString& name) const;
    // Writes the folder's entries to the disk, so that a name just made or changed there
    // survives a power cut.
    Outcome<> sync() const;

private:
    OpenFolder() = default;

    Descriptor folder_;
    QString path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace gridcraft
