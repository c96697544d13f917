#include "workarea/rules/modelfile.h"

#include "core/inert.h"
#include "palette/rules/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace gridcraft::modelfile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool isLayerValue(int v) { return v == 0 || v == EraseMarker || (v >= 1 && v <= Catalogue::PartCount); }

// Takes the text in pieces, as it comes from the file, and stops as soon as it has every field
// it needs or has found a fault.
class FieldReader {
public:
    enum class State { NeedMore, Done, Failed };

    explicit FieldReader(int boxes) : wanted_(boxes * FieldsPerBox) {
        values_.reserve(static_cast<std::size_t>(wanted_));
    }

    State state() const { return state_; }
    ReadResult result() {
        return failed_ ? ReadResult(std::move(failure_), error_) : ReadResult(std::move(grid_));
    }

    // Feeds the next piece of the text; returns the state after it.
    State feed(QByteArrayView piece) {
        // Only what is left of the byte budget is read; a byte past it is an error.
        const QByteArrayView within = piece.first(std::min(piece.size(), MaxReadBytes - consumed_));
        consumed_ += within.size();
        for (char c : within) {
            if (state_ != State::NeedMore) return state_;
            take(c);
        }
        if (state_ == State::NeedMore && within.size() < piece.size())
            fail(ReadError::TooLong, QStringLiteral("more than %1 bytes before field %2")
                                         .arg(MaxReadBytes).arg(values_.size() + 1));
        return state_;
    }

    // The end of the file: it ends the field being read, if any.
    State finish() {
        if (state_ != State::NeedMore) return state_;
        if (inField_) endField();
        if (state_ == State::NeedMore)
            fail(ReadError::TooFewFields,
                 QStringLiteral("the file ends after %1 of %2 fields").arg(values_.size()).arg(wanted_));
        return state_;
    }

private:
    void take(char c) {
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (c == '\n') return;  // the LF of a CR LF ends nothing more
        }
        const bool ends = c == ',' || isLineEnd(c);
        if (ends) {
            endField();
            skipLineFeed_ = c == '\r';
            return;
        }
        if (!inField_ && isBlank(c)) return;  // blanks before a field
        inField_ = true;
        if (fieldLength_ >= MaxFieldLength) {
            fail(ReadError::TooLong, QStringLiteral("field %1 is longer than %2 characters")
                                         .arg(values_.size() + 1).arg(MaxFieldLength));
            return;
        }
        field_[static_cast<std::size_t>(fieldLength_++)] = c;
    }

    void endField() {
        const int number = static_cast<int>(values_.size()) + 1;
        // The field is parsed where it lies: field_ is a fixed array of the reader, so the view
        // stays valid however the field ends, and the next field overwrites it only after this
        // one is done.
        QByteArrayView text(field_.data(), std::exchange(fieldLength_, 0));
        inField_ = false;
        while (!text.isEmpty() && isBlank(text.back())) text.chop(1);  // blanks after the digits

        QByteArrayView digits = text;
        const bool negative = digits.startsWith('-');
        if (negative) digits = digits.sliced(1);
        if (digits.isEmpty()) {
            fail(ReadError::BadField, text.isEmpty() ? QStringLiteral("field %1 is empty").arg(number)
                                                     : QStringLiteral("field %1 has no digits").arg(number));
            return;
        }
        long value = 0;
        for (char d : digits) {
            if (d < '0' || d > '9') {
                fail(ReadError::BadField,
                     QStringLiteral("field %1 holds \"%2\"").arg(number).arg(inert(QString::fromLatin1(text))));
                return;
            }
            if (value <= 32768) value = value * 10 + (d - '0');  // past 32768 it is too big anyway
        }
        if (negative) value = -value;
        if (value < -32768 || value > 32767) {
            fail(ReadError::OutOfRange,
                 QStringLiteral("field %1 is %2, outside -32768..32767").arg(number).arg(QString::fromLatin1(text)));
            return;
        }
        values_.push_back(static_cast<std::int16_t>(value));
        if (static_cast<int>(values_.size()) == wanted_) complete();
    }

    void complete() {
        std::vector<ModelRow> grid(values_.size() / FieldsPerBox);
        for (std::size_t box = 0; box < grid.size(); ++box) {
            for (std::size_t column = 0; column < FieldsPerBox; ++column)
                grid[box][column] = values_[box * FieldsPerBox + column];
            for (std::size_t layer : {BackLayer, FrontLayer})
                if (!isLayerValue(grid[box][layer])) {
                    fail(ReadError::BadPart, QStringLiteral("box %1 has %2 in its %3 layer, not a part")
                                                 .arg(box)
                                                 .arg(grid[box][layer])
                                                 .arg(layer == BackLayer ? "back" : "front"));
                    return;
                }
        }
        grid_ = std::move(grid);
        state_ = State::Done;
    }

    void fail(ReadError error, const QString& detail) {
        failed_ = true;
        error_ = error;
        failure_.detail = detail;
        state_ = State::Failed;
    }

    const int wanted_;
    std::vector<std::int16_t> values_;
    std::array<char, MaxFieldLength> field_{};
    int fieldLength_ = 0;
    bool inField_ = false;
    bool skipLineFeed_ = false;
    qint64 consumed_ = 0;
    State state_ = State::NeedMore;
    std::vector<ModelRow> grid_;
    bool failed_ = false;
    ReadError error_ = ReadError::None;
    Failure failure_;
};

ReadResult failure(ReadError error, const QString& detail, const QString& reason = {}) {
    return ReadResult(Failure{reason, detail}, error);
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The folder that holds the file, as the user would read it.
QString folderOf(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

bool isFolder(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether this process may write there, with its own rights (those of root included).
bool mayWrite(const QString& path) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// The longest name a model file in the folder can have: the temporary file beside it needs room.
int longestName(const QString& folder) {
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return static_cast<int>(most > 0 ? most : 255) - TemporarySuffixLength;
}

QString saidBySystem(int error) {
    return error != 0 ? QStringLiteral("The computer says: %1.").arg(systemError(error))
                      : QStringLiteral("The computer gave no reason.");
}

// Why a file could not be opened or read, from the system's error number.
QString readReason(const QString& name, int error) {
    // A name is quoted as it is shown anywhere else: with its control characters made harmless.
    const QString path = inert(name);
    const QString folder = inert(folderOf(name));
    switch (error) {
        case ENOENT:
            return isFolder(folderOf(name))
                       ? QStringLiteral("There is no file %1.").arg(path)
                       : QStringLiteral("The folder %1 is not there.").arg(folder);
        case ENOTDIR:
            return QStringLiteral("The folder %1 is not there.").arg(folder);
        case EACCES:
        case EPERM:
            return QStringLiteral("The program is not allowed to read %1.").arg(path);
        case EIO:
            return QStringLiteral("The disk could not be read. It may have been taken out, or be damaged.");
        case ENAMETOOLONG:
            return QStringLiteral("The name is too long.");
    }
    return saidBySystem(error);
}

// Why a model file could not be written, from the system's error number where it gave one and
// from the state of the folder and the file where it did not.
QString writeReason(const QString& path, int error, qint64 size) {
    const QString folder = folderOf(path);
    if (isFolder(path)) return QStringLiteral("%1 is a folder, not a file.").arg(path);
    if (!QFileInfo::exists(folder)) return QStringLiteral("The folder %1 is not there any more.").arg(folder);
    if (!isFolder(folder)) return QStringLiteral("%1 is a file, not a folder.").arg(folder);
    struct statvfs disk {};
    const bool known = ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0;
    if (error == EROFS || (known && (disk.f_flag & ST_RDONLY)))
        return QStringLiteral("The disk that holds the folder %1 can only be read, not written.").arg(folder);
    if (error == EACCES || error == EPERM || !mayWrite(folder)) {
        if (QFileInfo::exists(path) && !mayWrite(path))
            return QStringLiteral("The file %1 is read-only.").arg(path);
        return QStringLiteral("The folder %1 is not writable.").arg(folder);
    }
    rlimit limit{};
    const bool limited = ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                         static_cast<qint64>(limit.rlim_cur) < size;
    if (error == EFBIG && limited)
        return QStringLiteral(
                   "This computer lets the program write files of only %1 bytes, and the model needs %2.")
            .arg(limit.rlim_cur)
            .arg(size);
    if (error == ENOSPC ||
        (known && static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize) < size))
        return QStringLiteral("There is no space left on the disk.");
    switch (error) {
        case EDQUOT:
            return QStringLiteral("You have used all the space you may use on the disk.");
        case EFBIG:
            return QStringLiteral("The file would be too large for the disk.");
        case ENAMETOOLONG:
            return QStringLiteral("The name is too long: use at most %1 letters.").arg(longestName(folder));
        case EIO:
            return QStringLiteral(
                "The disk could not be written. It may have been taken out, or be damaged.");
    }
    return saidBySystem(error);
}

// Closes the descriptor when reading ends, however it ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

ReadResult parseModel(QByteArrayView text, int boxes) {
    FieldReader reader(boxes);
    reader.feed(text);
    reader.finish();
    return reader.result();
}

ReadResult readModelFile(const QString& path, int boxes) {
    if (path.isEmpty()) return failure(ReadError::CannotOpen, QStringLiteral("no file name"));
    // The system takes a name up to its first NUL: the file opened would not be the one named.
    if (path.contains(QChar(0)))
        return failure(ReadError::CannotOpen, QStringLiteral("the name holds a NUL character"));
    // Non-blocking, so that a pipe without a writer cannot hold the program up; fstat on the
    // open descriptor then says what was opened.
    const QString shown = inert(path);
    auto cannotOpen = [&](int error) {
        return failure(ReadError::CannotOpen, shown + QStringLiteral(": ") + systemError(error),
                       readReason(path, error));
    };
    Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return cannotOpen(errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return cannotOpen(errno);
    if (!S_ISREG(st.st_mode))
        return failure(ReadError::NotAFile, shown + QStringLiteral(" is not a regular file"),
                       S_ISDIR(st.st_mode) ? QStringLiteral("%1 is a folder, not a file.").arg(shown)
                                           : QStringLiteral("%1 is not an ordinary file.").arg(shown));

    FieldReader reader(boxes);
    char buffer[4096];
    while (reader.state() == FieldReader::State::NeedMore) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return cannotOpen(errno);
        }
        if (n == 0) {
            reader.finish();
            break;
        }
        reader.feed(QByteArrayView(buffer, n));
    }
    return reader.result();
}

QByteArray formatModel(const std::vector<ModelRow>& grid, int boxes) {
    QByteArray text;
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
        return Failure{QStringLiteral("The model is not whole."),
                       QStringLiteral("the model has %1 boxes, not %2").arg(grid.size()).arg(boxes)};
    const QByteArray text = formatModel(grid, boxes);
    // The system's error number is taken at once after the step that failed, before anything
    // else can change it.
    auto fail = [&](const QString& what, const QString& said, int error) {
        QString detail = QStringLiteral("%1 %2: %3").arg(what, path, said);
        if (error != 0) detail += QStringLiteral(" (%1)").arg(systemError(error));
        return WriteResult(Failure{writeReason(path, error, text.size()), detail});
    };

    const QString name = QFileInfo(path).fileName();
    const int longest = longestName(folderOf(path));
    if (QFile::encodeName(name).size() > longest)
        return Failure{QStringLiteral("The name is too long: use at most %1 letters.").arg(longest),
                       QStringLiteral("cannot write %1: the name has %2 bytes, at most %3 leave room for the "
                                      "temporary file")
                           .arg(path)
                           .arg(QFile::encodeName(name).size())
                           .arg(longest)};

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
    return {};
}

QString nameFault(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("Type a name for the model.");
    if (name.contains(u'/')) return QStringLiteral("A name cannot hold \"/\".");
    if (name.contains(u'*') || name.contains(u'?'))
        return QStringLiteral("A name cannot hold \"*\" or \"?\".");
    if (name.contains(QChar(0))) return QStringLiteral("A name cannot hold that character.");
    if (name.startsWith(u'.'))
        return QStringLiteral("A name cannot begin with a dot: the file would be hidden.");
    return {};
}

bool isPlainFileName(const QString& name) {
    return nameFault(name).isEmpty();
}

}  // namespace gridcraft::modelfile
