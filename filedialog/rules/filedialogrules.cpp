#include "filedialog/rules/filedialogrules.h"

#include "core/process.h"
#include "core/programstate.h"
#include "filedialog/rules/drivelist.h"
#include "filedialog/rules/foldernames.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <utility>

namespace gridcraft {

const QString FileDialogRules::Pattern = QStringLiteral("*.pic");
const QString FileDialogRules::TypeDescription =
    QStringLiteral(QT_TRANSLATE_NOOP("gridcraft::FileInfo", "Picture Data (*.pic)"));
const QString FileDialogRules::Extension = QStringLiteral(".PIC");
const QString FileDialogRules::WrongExtension =
    QStringLiteral(QT_TRANSLATE_NOOP("gridcraft::FileInfo", "Must use .PIC"));
//: The file dialog's title when it opens a model.
const QString FileDialogRules::OpenCaption = QStringLiteral(QT_TRANSLATE_NOOP("gridcraft::FileInfo", "Open"));
//: The file dialog's title when it saves a model.
const QString FileDialogRules::SaveCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("gridcraft::FileInfo", "Save As"));

namespace {

using Window = FileDialogRules::Outcome::Window;

constexpr int NameBoxChanged = 1;
constexpr int DirectoryClicked = 2;

const QString Root = QStringLiteral("/");

// A text of the dialog's in the user's language.
QString shown(const QString& text) {
    return QCoreApplication::translate("gridcraft::FileInfo", text.toUtf8().constData());
}

QString parentOf(const QString& dir) {
    const int slash = dir.lastIndexOf(u'/');
    return slash <= 0 ? Root : dir.left(slash);
}

// The dialog's own notices carry the program's name as their title.
FileDialogRules::Outcome notice(const QString& text, Window window = Window::Stays) {
    return {window, ProgramName, text};
}

FileDialogRules::Outcome cannotEnter(const QString& dir, const QString& problem) {
    //: %1 is a folder, %2 what the system said of it.
    return notice(QCoreApplication::translate("gridcraft::FileInfo", "Cannot open the directory %1: %2")
                      .arg(dir, problem));
}

}  // namespace

FileDialogRules::FileDialogRules(ProgramState& state) : state_(state) {}

bool FileDialogRules::openingMode() const {
    return caption_ == OpenCaption || caption_ == shown(OpenCaption);
}

QString FileDialogRules::absolute(const QString& dir) const {
    const QDir base(path_.isEmpty() ? QDir::currentPath() : path_);
    return QDir::cleanPath(base.absoluteFilePath(dir));
}

void FileDialogRules::load() {
    // The lists start in the current directory.
    pattern_ = Pattern;
    fileTypes_ = shown(TypeDescription);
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
    if (!state_.ChosenFile.isEmpty() && findFile(state_.ChosenFile) >= 0) setNameBox(state_.ChosenFile);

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
    // Read without a copy: the list stays the one the window shows, so that the window sees it
    // unchanged at once, however long it is.
    setNameBox(files_.at(index));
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

void FileDialogRules::readDrives() {
    drives_.clear();
    for (const QString& root : driveRoots(mounts_ ? mounts_() : mountedVolumeRoots()))
        drives_.append({root, root});
}

int FileDialogRules::driveOf(const QString& path) const {
    QStringList roots;
    for (const Drive& drive : drives_) roots << drive.root;
    return gridcraft::driveOf(roots, path);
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
        return {Window::Stays, caption_, shown(WrongExtension)};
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
