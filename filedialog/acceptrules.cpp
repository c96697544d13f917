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
#include <cstring>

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

// Names in the order of the lists: regardless of case, and where two differ only in case, the
// upper-case one first, so the order never depends on how the folder happens to hold them.
void sortNames(QStringList& names) {
    // The folded names side by side in one buffer: sorting then reads memory in few places,
    // which matters more than anything else for a folder of a few hundred thousand names.
    struct Key {
        qsizetype at, length;
        int index;
    };
    qsizetype total = 0;
    for (const QString& name : std::as_const(names)) total += name.size();
    QString folded;
    folded.reserve(total);
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        keys.push_back({folded.size(), names[i].size(), i});
        for (const QChar c : std::as_const(names[i])) folded += c.toCaseFolded();
    }
    const QChar* text = folded.constData();
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        const int c = QStringView(text + a.at, a.length).compare(QStringView(text + b.at, b.length));
        if (c != 0) return c < 0;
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

int FileDialogRules::currentDirEntry() const {
    int current = -1;
    for (int i = 0; i < dirs_.size(); ++i)
        if (dirs_[i].open) current = i;
    return current;
}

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
    const QString dir = dirs_[index].path;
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
    dirs_.append({Root, Root, 0, true});
    const QStringList parts = path_.split(u'/', Qt::SkipEmptyParts);
    QString walked;
    for (const QString& part : parts) {
        walked += u'/' + part;
        dirs_.append({walked, part, static_cast<int>(dirs_.size()), true});
    }
    const int depth = static_cast<int>(dirs_.size());
    const QString prefix = path_ == Root ? QString() : path_;
    for (const QString& name : subdirs) dirs_.append({prefix + u'/' + name, name, depth, false});
    highlightedDir_ = currentDirEntry();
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
    const int found = files_.indexOf(text);  // exact and case-sensitive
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
    const QString dir = dirs_[highlightedDir_].path;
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
