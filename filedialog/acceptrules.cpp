#include "filedialog/acceptrules.h"

#include "core/programstate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace gridcraft {

const QString FileDialogRules::Pattern = QStringLiteral("*.pic");
const QString FileDialogRules::TypeDescription = QStringLiteral("Picture Data (*.pic)");
const QString FileDialogRules::Extension = QStringLiteral(".PIC");
const QString FileDialogRules::WrongExtension = QStringLiteral("Must use .PIC");
const QString FileDialogRules::ProgramName = QStringLiteral("Gridcraft");
const QString FileDialogRules::OpenCaption = QStringLiteral("Open");
const QString FileDialogRules::SaveCaption = QStringLiteral("Save As");

namespace {

using Window = FileDialogRules::Outcome::Window;

constexpr int NameBoxChanged = 1;
constexpr int DirectoryClicked = 2;

const QString Root = QStringLiteral("/");

QString parentOf(const QString& dir) {
    const int slash = dir.lastIndexOf(u'/');
    return slash <= 0 ? Root : dir.left(slash);
}

// The dialog's own notices carry the program's name as their title.
FileDialogRules::Outcome notice(const QString& text, Window window = Window::Stays) {
    return {window, FileDialogRules::ProgramName, text};
}

FileDialogRules::Outcome cannotEnter(const QString& dir, const QString& problem) {
    return notice(QStringLiteral("Cannot open the directory %1: %2").arg(dir, problem));
}

}  // namespace

Result<void> checkDirectory(const QString& dir) {
    // The system would take the name only up to its first NUL, and so list another directory.
    if (dir.contains(QChar(0)))
        return Failure{QStringLiteral("The name holds a NUL character"),
                       QStringLiteral("cannot list a directory whose name holds a NUL character")};
    DIR* d = ::opendir(QFile::encodeName(dir).constData());
    if (!d) {
        const QString said = QString::fromLocal8Bit(std::strerror(errno));
        return Failure{said, QStringLiteral("cannot list %1: %2").arg(dir, said)};
    }
    ::closedir(d);
    return {};
}

namespace {

// QChar::toCaseFolded, at once for the letters of ASCII.
inline char16_t folded(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + 32) : u;
    return c.toCaseFolded().unicode();
}

// The order of the lists: regardless of case, and where two names differ only in case, the
// upper-case one first, so the order never depends on how the folder happens to hold them.
bool nameBefore(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = folded(a[i]), y = folded(b[i]);
        if (x != y) return x < y;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Sorts in the order of nameBefore.
void sortNames(QStringList& names) {
    // Each name's folded form is made once, as bytes that compare as its characters do, all of
    // them side by side in one buffer; memory is then read in few places, which matters more
    // than anything else for a folder of a few hundred thousand names. Names whose folded
    // characters all fit in a byte (nearly all) take one byte each; otherwise every character
    // takes two, high byte first. The bytes all keys begin with are skipped, and the next eight
    // are held in the key as one number, so that most comparisons compare two numbers.
    struct Key {
        std::uint64_t head;
        std::size_t at, length;
        int index;
    };
    bool narrow = true;
    std::size_t total = 0;
    for (const QString& name : std::as_const(names)) {
        for (const QChar c : name)
            if (folded(c) > 0xFF) narrow = false;
        total += static_cast<std::size_t>(name.size());
    }
    const std::size_t width = narrow ? 1 : 2;
    std::string bytes;
    bytes.reserve(total * width);
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        keys.push_back({0, bytes.size(), static_cast<std::size_t>(names[i].size()) * width, i});
        for (const QChar c : std::as_const(names[i])) {
            const char16_t f = folded(c);
            if (!narrow) bytes.push_back(static_cast<char>(f >> 8));
            bytes.push_back(static_cast<char>(f & 0xFF));
        }
    }
    const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t common = keys.empty() ? 0 : keys.front().length;
    for (const Key& k : keys) {
        std::size_t n = 0;
        const std::size_t most = std::min(common, k.length);
        while (n < most && text[k.at + n] == text[keys.front().at + n]) ++n;
        common = n;
    }
    // Past its end a key reads as zero bytes, which no name holds: a shorter key comes first.
    for (Key& k : keys)
        for (std::size_t n = 0; n < 8; ++n)
            k.head = k.head << 8 | (common + n < k.length ? text[k.at + common + n] : 0u);
    const std::size_t skipped = common + 8;
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        const std::size_t shorter = std::min(a.length, b.length);
        if (shorter > skipped) {
            const int c = std::memcmp(text + a.at + skipped, text + b.at + skipped, shorter - skipped);
            if (c != 0) return c < 0;
        }
        if (a.length != b.length) return a.length < b.length;
        return names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key& k : keys) sorted.append(std::move(names[k.index]));
    names = std::move(sorted);
}

// A wildcard pattern of "*" (any run of characters) and "?" (any one character), matched
// regardless of case; a pattern with a character class ("[...]") goes to the general matcher.
class Wildcard {
public:
    explicit Wildcard(const QString& pattern) : pattern_(pattern.toCaseFolded()) {
        if (!pattern.contains(u'[')) return;
        general_ = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
        // A "[" that opens no class stands for itself, as in the simple matcher; an invalid
        // expression would match nothing and complain about every name in the folder.
        if (!general_->isValid()) general_.reset();
    }

    bool matches(const QString& name) const {
        if (general_) return general_->match(name).hasMatch();
        const qsizetype n = name.size(), m = pattern_.size();
        qsizetype i = 0, j = 0, star = -1, resume = 0;
        while (i < n) {
            if (j < m && pattern_[j] == u'*') {
                star = j++;
                resume = i;
            } else if (j < m && (pattern_[j] == u'?' || pattern_[j] == name[i].toCaseFolded())) {
                ++i;
                ++j;
            } else if (star >= 0) {
                // The last star takes one more character, and the rest is tried again.
                j = star + 1;
                i = ++resume;
            } else {
                return false;
            }
        }
        while (j < m && pattern_[j] == u'*') ++j;
        return j == m;
    }

private:
    QString pattern_;
    std::optional<QRegularExpression> general_;
};

}  // namespace

FolderNames readFolderNames(const QString& dir, const QString& pattern) {
    FolderNames names;
    DIR* d = ::opendir(QFile::encodeName(dir).constData());
    if (!d) return names;
    const Wildcard match(pattern);
    while (const dirent* entry = ::readdir(d)) {
        if (entry->d_name[0] == '.') continue;  // hidden, and the folder itself and its parent
        bool isFile = entry->d_type == DT_REG;
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link counts as what it leads to; one that leads nowhere is neither.
            struct stat st {};
            if (::fstatat(::dirfd(d), entry->d_name, &st, 0) == 0) {
                isFile = S_ISREG(st.st_mode);
                isDir = S_ISDIR(st.st_mode);
            }
        }
        if (!isFile && !isDir) continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (isDir)
            names.dirs.append(name);
        else if (match.matches(name))
            names.files.append(name);
    }
    ::closedir(d);
    sortNames(names.files);
    sortNames(names.dirs);
    return names;
}

FileDialogRules::FileDialogRules(ProgramState& state) : state_(state) {}

QString FileDialogRules::absolute(const QString& dir) const {
    const QDir base(path_.isEmpty() ? QDir::currentPath() : path_);
    return QDir::cleanPath(base.absoluteFilePath(dir));
}

void FileDialogRules::load() {
    // The lists start in the current directory.
    pattern_ = Pattern;
    fileTypes_ = TypeDescription;
    readDrives();
    moveTo(absolute(QDir::currentPath()));

    // The directory of the last use, without its trailing "/". A remembered root ("/" becomes "")
    // reopens at the root; a directory that has gone since opens at its nearest ancestor.
    if (!state_.ChosenDir.isEmpty()) {
        if (state_.ChosenDir.endsWith(u'/')) state_.ChosenDir.chop(1);
        QString dir = absolute(state_.ChosenDir.isEmpty() ? Root : state_.ChosenDir);
        if (dir != path_)
            while (!setPath(dir) && dir != Root) dir = parentOf(dir);
    }

    pathSpec_ = path_;

    // The name box: the pattern, or the proposed name when the list holds it.
    if (selectedFile_ < 0) setNameBox(pattern_);
    if (!state_.ChosenFile.isEmpty())
        for (const QString& entry : files_)
            if (entry == state_.ChosenFile) {
                setNameBox(state_.ChosenFile);
                break;
            }

    // Typing replaces the whole text; the name box has the focus when the window opens.
    selectAll_ = true;
    focusName_ = true;
}

int FileDialogRules::findFile(const QString& name) const {
    // The list is in the order of nameBefore, so a name is found in a few steps however long
    // the list is; names in a folder are unique, so the one found is the first.
    const auto at = std::lower_bound(files_.cbegin(), files_.cend(), name, nameBefore);
    return at != files_.cend() && *at == name ? static_cast<int>(at - files_.cbegin()) : -1;
}

int FileDialogRules::currentDirEntry() const { return currentDir_; }

void FileDialogRules::setNameBox(const QString& text) {
    if (text == nameBox_) return;  // an unchanged value raises no change
    nameBox_ = text;
    lastChange_ = NameBoxChanged;
}

void FileDialogRules::nameEdited(const QString& text) { setNameBox(text); }

void FileDialogRules::fileClicked(int index) {
    if (index < 0 || index >= files_.size()) return;
    selectedFile_ = index;
    setNameBox(files_[index]);
}

FileDialogRules::Outcome FileDialogRules::fileDoubleClicked(int index) {
    if (index < 0 || index >= files_.size()) return {};
    fileClicked(index);
    return acceptStep();
}

FileDialogRules::Outcome FileDialogRules::selectAndAccept(int index) { return fileDoubleClicked(index); }

void FileDialogRules::dirClicked(int index) {
    if (index < 0 || index >= dirs_.size()) return;
    highlightedDir_ = index;
    lastChange_ = DirectoryClicked;
}

FileDialogRules::Outcome FileDialogRules::dirDoubleClicked(int index) {
    if (index < 0 || index >= dirs_.size()) return {};
    dirClicked(index);
    const QString dir = dirPath(index);
    if (const auto entered = setPath(dir); !entered) return cannotEnter(dir, entered.reason());
    return {};
}

FileDialogRules::Outcome FileDialogRules::driveChosen(int index) {
    if (index < 0 || index >= drives_.size() || index == drive_) return {};
    drive_ = index;
    const QString root = drives_[index].root;
    if (const auto entered = setPath(lastDirOnDrive_.value(root, root)); !entered) {
        drive_ = driveOf(path_);
        return notice(entered.reason());
    }
    return {};
}

Result<void> FileDialogRules::setPath(const QString& dir) {
    const QString target = absolute(dir);
    if (target == path_) return {};
    if (auto listable = checkDirectory(target); !listable) return listable;
    moveTo(target);
    return {};
}

void FileDialogRules::moveTo(const QString& dir) {
    // The directory list's path changed: the path label and the file list follow, and the file
    // list's new path moves the drive list to its volume.
    path_ = dir;
    pathSpec_ = path_;
    selectedFile_ = -1;
    readFolder(true);
    drive_ = driveOf(path_);
    if (drive_ >= 0) lastDirOnDrive_[drives_[drive_].root] = path_;
}

void FileDialogRules::setPattern(const QString& pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    selectedFile_ = -1;
    readFolder(false);
}

void FileDialogRules::readFolder(bool withDirs) {
    // One pass over the folder gives the file list and the subdirectories both; a folder of a
    // few hundred thousand names then costs little more than the system's reading of it.
    // Regular files (and links to them) whose names match the pattern; as on the desktop the
    // program comes from, the pattern matches regardless of case. Hidden names are left out.
    const FolderNames names = readFolderNames(path_, pattern_);
    files_ = names.files;
    if (withDirs) readDirs(names.dirs);
}

void FileDialogRules::readDirs(const QStringList& subdirs) {
    dirs_.clear();
    const QStringList parts = path_.split(u'/', Qt::SkipEmptyParts);
    dirs_.reserve(1 + parts.size() + subdirs.size());
    dirs_.append({Root, 0, true});
    for (const QString& part : parts) dirs_.append({part, static_cast<int>(dirs_.size()), true});
    currentDir_ = static_cast<int>(dirs_.size()) - 1;  // the last open one
    const int depth = static_cast<int>(dirs_.size());
    for (const QString& name : subdirs) dirs_.append({name, depth, false});
    highlightedDir_ = currentDirEntry();
}

QString FileDialogRules::dirPath(int index) const {
    if (index < 0 || index >= dirs_.size()) return {};
    // The open entries are the path's own directories, from the root down; the others lie in
    // the current directory.
    if (index > currentDir_) return (path_ == Root ? QString() : path_) + u'/' + dirs_[index].label;
    QString path;
    for (int i = 1; i <= index; ++i) path += u'/' + dirs_[i].label;
    return path.isEmpty() ? Root : path;
}

QStringList mountedVolumeRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
    return roots;
}

void FileDialogRules::readDrives() {
    drives_.clear();
    QStringList roots = mounts_ ? mounts_() : mountedVolumeRoots();
    roots << Root;
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());
    for (const QString& root : roots) drives_.append({root, root});
}

int FileDialogRules::driveOf(const QString& path) const {
    int best = -1;
    for (int i = 0; i < drives_.size(); ++i) {
        const QString& root = drives_[i].root;
        const bool holds = root == Root || path == root || path.startsWith(root + u'/');
        if (holds && (best < 0 || root.size() > drives_[best].root.size())) best = i;
    }
    return best;
}

bool FileDialogRules::hasModelExtension(const QString& text) {
    const QString upper = text.toUpper();
    const int dot = upper.indexOf(u'.');
    return dot >= 0 && upper.mid(dot) == Extension;
}

FileDialogRules::Outcome FileDialogRules::acceptStep() {
    state_.ChosenDir = path_.endsWith(u'/') ? path_ : path_ + u'/';
    state_.ChosenFile = nameBox_;
    setPattern(Pattern);
    return {Window::Hidden, {}, {}};
}

FileDialogRules::Outcome FileDialogRules::acceptPressed() {
    if (!hasModelExtension(nameBox_)) {
        setNameBox(pattern_);
        return {Window::Stays, caption_, WrongExtension};
    }
    // Saving hands back its results at once; what was changed last may still change them.
    Outcome outcome = openingMode() ? Outcome{} : acceptStep();
    if (lastChange_ == NameBoxChanged)
        outcome = acceptTypedName(outcome.window);
    else if (lastChange_ == DirectoryClicked)
        outcome = enterHighlightedDir(outcome.window);

    // The name box is ready for typing again, unless the dialog is gone.
    if (outcome.window != Window::Closed) {
        selectAll_ = true;
        if (outcome.window == Window::Stays) focusName_ = true;
    }
    if (!state_.ChosenDir.endsWith(u'/')) state_.ChosenDir += u'/';
    return outcome;
}

FileDialogRules::Outcome FileDialogRules::acceptTypedName(Outcome::Window window) {
    const QString text = nameBox_;
    const int found = findFile(text);  // exact and case-sensitive
    if (found >= 0) return selectAndAccept(found);

    // The drive part of a typed name is not used on this desktop. A directory part moves the
    // lists; one that cannot be listed keeps the dialog open and says why.
    const int slash = text.lastIndexOf(u'/');
    if (slash >= 0) {
        const QString dir = slash == 0 ? Root : text.left(slash);
        if (const auto entered = setPath(dir); !entered) return cannotEnter(absolute(dir), entered.reason());
    }
    if (!openingMode()) {
        // A name not in the list is a new file: the dialog hands it back and is done.
        state_.ChosenFile = text.toLower();
        state_.ChosenDir = path_;
        setNameBox(state_.ChosenFile);
        return {Window::Closed, {}, {}};
    }
    if (text.contains(u'*') || text.contains(u'?'))
        setPattern(text.mid(slash + 1));
    else
        setNameBox(pattern_);
    return {window, {}, {}};
}

FileDialogRules::Outcome FileDialogRules::enterHighlightedDir(Outcome::Window window) {
    if (highlightedDir_ < 0 || highlightedDir_ >= dirs_.size()) return {window, {}, {}};
    const QString dir = dirPath(highlightedDir_);
    // When saving, the dialog has already handed back its results and is gone from view.
    if (const auto entered = setPath(dir); !entered && window == Window::Stays)
        return cannotEnter(dir, entered.reason());
    return {window, {}, {}};
}

FileDialogRules::Outcome FileDialogRules::cancelPressed() {
    state_.ChosenDir.clear();
    state_.FileDialogMode = DialogCancelled;
    return {Window::Closed, {}, {}};
}

FileDialogRules::Outcome FileDialogRules::closedByWindowManager() { return cancelPressed(); }

}  // namespace gridcraft
