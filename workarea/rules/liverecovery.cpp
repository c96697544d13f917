#include "workarea/rules/liverecovery.h"

#include "core/filename.h"
#include "core/inert.h"
#include "core/logging.h"
#include "workarea/rules/modelfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gridcraft {

namespace recovery {

namespace {

// The line that ends the records of a live copy, and the fields after it.
constexpr char CopyMark[] = "gridcraft live copy 1\r\n";
constexpr char NameField[] = "name=";
constexpr char TimeField[] = "time=";

const QString CopyPrefix = QStringLiteral("unsaved-");
const QString CopySuffix = QStringLiteral(".pic");
const QString LockSuffix = QStringLiteral(".lock");

// The copies and locks of runs: unsaved-PID.pic and unsaved-PID.lock, or unsaved-PID-N.* when
// an earlier run of the same process number left its lock behind. The name's base (unsaved-PID
// or unsaved-PID-N), or nothing for any other entry. Read without a regular expression, which
// would cost every start the expression library's memory.
std::optional<QString> copyBase(const QString& entry) {
    const QStringView name(entry);
    qsizetype end = -1;
    for (const QString& suffix : {CopySuffix, LockSuffix})
        if (name.endsWith(suffix)) end = name.size() - suffix.size();
    if (end < 0 || !name.first(end).startsWith(CopyPrefix)) return std::nullopt;
    const QStringView numbers = name.first(end).sliced(CopyPrefix.size());
    const auto digits = [](QStringView text) {
        return !text.isEmpty() &&
               std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const qsizetype dash = numbers.indexOf(u'-');
    if (dash < 0 ? !digits(numbers) : !digits(numbers.first(dash)) || !digits(numbers.sliced(dash + 1)))
        return std::nullopt;
    return name.first(end).toString();
}

// The names of the folder's entries, read through its descriptor.
QStringList entriesOf(const OpenFolder& folder) {
    QStringList names;
    const int fd = ::dup(folder.descriptor());
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) names << decodeName(entry->d_name);
    ::closedir(dir);
    return names;
}

// A copy is never larger than this; anything larger is no copy of ours.
constexpr qint64 MostCopyBytes = 64 * 1024;

// The bytes of a regular file of the folder, never through a link.
Result<QByteArray, SystemError> readEntry(const OpenFolder& folder, const QString& name) {
    auto opened = folder.openFile(name, O_RDONLY);
    if (!opened.ok()) return {opened.failure(), opened.kind()};
    struct stat st {};
    if (::fstat(opened.value().get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MostCopyBytes)
        return {
            Failure{{}, QStringLiteral("%1 in %2 is not a live copy").arg(inert(name), inert(folder.path()))},
            SystemError{EINVAL}};
    QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::read(opened.value().get(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            return {
                Failure{{},
                        QStringLiteral("cannot read %1: %2").arg(inert(name), modelfile::systemError(error))},
                SystemError{error}};
        }
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

}  // namespace

QByteArray liveCopyText(const LiveCopy& copy, int boxes) {
    QByteArray text = modelfile::formatModel(copy.grid, boxes);
    text += CopyMark;
    text += NameField + encodeName(copy.fileName).toPercentEncoding() + "\r\n";
    text += TimeField + copy.when.toUTC().toString(Qt::ISODate).toLatin1() + "\r\n";
    return text;
}

Result<LiveCopy> readLiveCopy(QByteArrayView text) {
    const qsizetype mark = text.indexOf(QByteArrayView(CopyMark));
    if (mark < 0) return Failure{{}, QStringLiteral("the copy does not end as a live copy does")};
    modelfile::ReadResult model = modelfile::parseModel(text.first(mark), BoxCount);
    if (!model.ok()) return Failure{model.reason(), QStringLiteral("the copy's model: ") + model.detail()};
    LiveCopy copy;
    copy.grid = std::move(model).value();
    bool named = false;
    for (const QByteArray& line :
         text.sliced(mark + qsizetype(sizeof CopyMark) - 1).toByteArray().split('\n')) {
        const QByteArray field = line.endsWith('\r') ? line.chopped(1) : line;
        if (field.startsWith(NameField)) {
            copy.fileName =
                decodeName(QByteArray::fromPercentEncoding(field.mid(qsizetype(sizeof NameField) - 1)));
            named = true;
        } else if (field.startsWith(TimeField)) {
            copy.when = QDateTime::fromString(QString::fromLatin1(field.mid(qsizetype(sizeof TimeField) - 1)),
                                              Qt::ISODate);
        }
    }
    if (!named || !copy.when.isValid())
        return Failure{{}, QStringLiteral("the copy lacks its name or its time")};
    return copy;
}

Leftovers bringBackLeftovers(const QString& stateFolder, const SafePlaces& places, const QString& own) {
    Leftovers found;
    if (stateFolder.isEmpty() || !refusedPlace(stateFolder, places.samples).isEmpty()) return found;
    auto opened = OpenFolder::open(stateFolder);
    if (!opened.ok()) return found;  // no state folder: nothing was left
    const OpenFolder& folder = opened.value();
    QStringList bases;
    for (const QString& entry : entriesOf(folder)) {
        const std::optional<QString> base = copyBase(entry);
        if (base && !bases.contains(*base) && *base + CopySuffix != own) bases << *base;
    }
    bases.sort();
    for (const QString& base : bases) {
        const QString copyName = base + CopySuffix;
        const QString lockName = base + LockSuffix;
        // The lock is taken first: held, its program still runs (or another start is keeping
        // the copy right now). A lock whose name has gone meanwhile is another start's too.
        auto lock = folder.openFile(lockName, O_RDWR | O_CREAT, 0600);
        if (!lock.ok()) continue;
        if (::flock(lock.value().get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat held {};
        const auto named = folder.status(lockName);
        if (::fstat(lock.value().get(), &held) != 0 || !named.ok() || named.value().st_ino != held.st_ino ||
            named.value().st_dev != held.st_dev)
            continue;

        const auto bytes = readEntry(folder, copyName);
        if (!bytes.ok() && bytes.kind().number == ENOENT) {
            folder.remove(lockName);  // a run that ended with nothing unsaved
            continue;
        }
        const Result<LiveCopy> copy =
            bytes.ok() ? readLiveCopy(bytes.value()) : Result<LiveCopy>(Failure{{}, bytes.detail()});
        if (!copy.ok()) {
            // Not something the program can read back: it stays, so that nothing is lost.
            qCWarning(lcFiles).noquote() << "the live copy" << inert(folder.path() + u'/' + copyName)
                                         << "cannot be read:" << copy.detail();
            found.failures << copy.detail();
            continue;
        }
        const Result<QString> kept =
            keepSafely(places, copy.value().grid, BoxCount, copy.value().when.toLocalTime());
        if (!kept.ok()) {
            qCWarning(lcFiles).noquote()
                << "the unsaved model of an earlier run could not be kept:" << kept.detail()
                << "- it stays in" << inert(folder.path() + u'/' + copyName);
            found.failures << kept.reason();
            continue;
        }
        qCInfo(lcFiles).noquote() << "the unsaved model of an earlier run is kept in" << inert(kept.value());
        found.kept.push_back({kept.value(), copy.value().fileName});
        folder.remove(copyName);
        // What the writer of that run may have left half-made.
        for (const QString& entry : entriesOf(folder))
            if (entry.startsWith(u'.' + copyName + u'.') && entry.endsWith(QLatin1String(".tmp")))
                folder.remove(entry);
        folder.remove(lockName);
        folder.sync();
    }
    return found;
}

}  // namespace recovery

LiveRecovery::LiveRecovery(const ProgramState& state, std::function<bool()> workAreaOpen,
                           const recovery::SafePlaces& places, int delayMs)
    : state_(state), workAreaOpen_(std::move(workAreaOpen)), delayMs_(delayMs) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LiveRecovery::copyNow);
    if (places.stateFolder.isEmpty()) {
        qCWarning(lcFiles) << "there is no state folder: unsaved models have no live copy";
        return;
    }
    // The folder is the user's alone, as the desktop's rules for it ask.
    auto opened = recovery::openPlace(places.stateFolder, 0700, places.samples);
    if (!opened.ok()) {
        qCWarning(lcFiles).noquote() << "unsaved models have no live copy:" << opened.detail();
        return;
    }
    // A name no other run has now. The lock is made and held under a name of its own first, and
    // only then given its name, never over another's: no start that looks meanwhile can find it
    // there and not held, and take it for a run that has gone.
    const QString pid = QString::number(::getpid());
    const QString making = QStringLiteral(".unsaved-%1.lock.new").arg(pid);
    const OpenFolder& folder = opened.value();
    folder.remove(making);  // left by an earlier run of this process number, which has gone
    auto lock = folder.openFile(making, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (!lock.ok()) {
        qCWarning(lcFiles).noquote() << "unsaved models have no live copy:" << lock.detail();
        return;
    }
    if (::flock(lock.value().get(), LOCK_EX | LOCK_NB) != 0) {
        qCWarning(lcFiles).noquote() << "unsaved models have no live copy: the lock cannot be held:"
                                     << modelfile::systemError(errno);
        folder.remove(making);
        return;
    }
    for (int attempt = 1; attempt <= 100 && base_.isEmpty(); ++attempt) {
        const QString base = attempt == 1 ? QStringLiteral("unsaved-%1").arg(pid)
                                          : QStringLiteral("unsaved-%1-%2").arg(pid).arg(attempt);
        const auto named = folder.renameExclusive(making, base + recovery::LockSuffix);
        if (named.ok()) {
            base_ = base;
        } else if (named.kind().number != EEXIST) {
            qCWarning(lcFiles).noquote() << "unsaved models have no live copy:" << named.detail();
            break;
        }
    }
    if (base_.isEmpty()) {
        folder.remove(making);
        return;
    }
    lock_ = std::move(lock).value();
    if (!lock_.isOpen()) return;
    folder_ = std::move(opened).value();
    writer_ = std::thread([this] { work(); });
}

LiveRecovery::~LiveRecovery() { finish(); }

void LiveRecovery::finish() {
    if (!isActive() || !writer_.joinable()) return;
    flush();
    {
        std::lock_guard guard(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    writer_.join();
    // With no copy left the lock goes too; a copy that stays keeps its lock's name beside it.
    if (!asked_) folder_->remove(base_ + recovery::LockSuffix);
}

QString LiveRecovery::path() const { return isActive() ? folder_->path() + u'/' + name() : QString(); }

bool LiveRecovery::needsCopy() const {
    return recovery::hasUnsavedModel(state_, workAreaOpen_()) && keptElsewhere_ != state_.ModelGrid;
}

void LiveRecovery::look() {
    if (!isActive() || !writer_.joinable()) return;
    if (needsCopy()) {
        // Not restarted by every change: a change waits at most the delay, however busy the user.
        if (!timer_.isActive()) timer_.start(delayMs_);
        return;
    }
    timer_.stop();
    if (asked_) {
        asked_.reset();
        ask({std::nullopt});
    }
}

void LiveRecovery::copyNow() {
    if (!needsCopy()) return look();
    auto now = std::pair{state_.ModelGrid, state_.ModelFileName};
    // A copy that could not be written is tried again, even of the same model.
    if (asked_ == now && !lastWriteFailed()) return;
    const QByteArray text = recovery::liveCopyText(
        {state_.ModelGrid, state_.ModelFileName, QDateTime::currentDateTime()}, state_.LastBox + 1);
    asked_ = std::move(now);
    ask({text});
}

void LiveRecovery::discard() {
    if (!isActive() || !writer_.joinable()) return;
    keptElsewhere_ = state_.ModelGrid;
    timer_.stop();
    asked_.reset();
    ask({std::nullopt});
    wait();
}

void LiveRecovery::flush() {
    if (!isActive() || !writer_.joinable()) return;
    timer_.stop();
    copyNow();
    wait();
}

void LiveRecovery::ask(Request request) {
    {
        std::lock_guard guard(mutex_);
        pending_ = std::move(request);  // what was asked before and not yet done is out of date
    }
    changed_.notify_all();
}

bool LiveRecovery::lastWriteFailed() {
    std::lock_guard guard(mutex_);
    return failing_;
}

void LiveRecovery::wait() {
    std::unique_lock guard(mutex_);
    changed_.wait(guard, [this] { return !pending_ && !busy_; });
}

void LiveRecovery::work() {
    std::unique_lock guard(mutex_);
    for (;;) {
        changed_.wait(guard, [this] { return stop_ || pending_; });
        if (!pending_) return;  // stopped with nothing left to do
        const Request request = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        guard.unlock();

        QString failure;
        const QString copyName = name();
        if (request.text) {
            const modelfile::FolderWriteResult written = modelfile::writeInFolder(
                *folder_, copyName, *request.text, modelfile::Existing::Replace, 0600);
            if (!written.ok()) failure = written.detail();
        } else if (const auto removed = folder_->remove(copyName);
                   !removed.ok() && removed.kind().number != ENOENT) {
            failure = removed.detail();
        } else {
            folder_->sync();
        }

        guard.lock();
        if (!failure.isEmpty() && !failing_)
            qCWarning(lcFiles).noquote()
                << "the live copy of the unsaved model cannot be written:" << failure;
        failing_ = !failure.isEmpty();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace gridcraft
