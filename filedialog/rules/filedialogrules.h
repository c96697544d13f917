#pragma once

#include "core/result.h"
#include "filedialog/rules/drivelist.h"
#include "filedialog/rules/foldernames.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace gridcraft {

struct ProgramState;

// The file dialog without its widgets: the name box, the file list, the directory list and the
// drive list as data, the change chain between them, the loading steps, the accept step, the
// accept button processing and Cancel. The window FileInfo shows this state and feeds it the
// user's actions; tests drive it directly.
//
// On this desktop "/" separates directories (ChosenDir ends with "/"), the drives are the
// mounted volumes, and the drive part of a typed name is not used.
class FileDialogRules {
public:
    // One line of the directory list: the directories from the root down to the current one
    // ("open", the last of them the current directory), then the current one's subdirectories.
    // Its absolute path is dirPath(index): the list holds no path of its own for each entry.
    struct DirEntry {
        QString label;  // what the list shows: "/" for the root, else the directory's own name
        int depth = 0;  // 0 for the root
        bool open = false;
        bool operator==(const DirEntry&) const = default;
    };
    struct Drive {
        QString root;   // the volume's mount point
        QString label;  // what the list shows
    };

    static const QString Pattern;          // "*.pic"
    static const QString TypeDescription;  // "Picture Data (*.pic)"
    static const QString Extension;        // ".PIC"
    static const QString WrongExtension;   // "Must use .PIC"
    static const QString OpenCaption;      // "Open"
    static const QString SaveCaption;      // "Save As"

    // What the window must do once an action is over: show a notice first when there is one,
    // then stay, hide (the results are handed back; the hide ends the caller's wait and the
    // caller closes the window) or close at once.
    struct Outcome {
        enum class Window { Stays, Hidden, Closed };
        Window window = Window::Stays;
        QString title;   // the notice's title
        QString notice;  // empty when there is nothing to say
    };

    explicit FileDialogRules(ProgramState& state);

    // The roots of the mounted volumes, asked for whenever the drive list is read (by load()):
    // the desktop's own unless another list is given (tests give theirs).
    using MountList = std::function<QStringList()>;
    void setMountList(MountList mounts) { mounts_ = std::move(mounts); }

    // Loading steps: pattern and type label, the directory kept in ChosenDir (else the current
    // directory), the path label, and the name box (the pattern, or ChosenFile when listed).
    void load();

    // The caption decides the mode: opening when exactly "Open", saving otherwise.
    void setCaption(const QString& caption) { caption_ = caption; }
    QString caption() const { return caption_; }
    // The caption may be the shown one, in the user's language.
    bool openingMode() const;

    // --- what the controls show
    QString path() const { return path_; }  // the directory list's path = the file list's path
    QString pathSpec() const { return pathSpec_; }
    QString fileTypes() const { return fileTypes_; }
    QString pattern() const { return pattern_; }
    const QStringList& files() const { return files_; }
    int selectedFile() const { return selectedFile_; }  // -1 when none
    // Where the file list holds exactly this name (case counts); -1 when it does not.
    int findFile(const QString& name) const;
    const QList<DirEntry>& dirs() const { return dirs_; }
    int highlightedDir() const { return highlightedDir_; }
    int currentDirEntry() const;       // the entry of the current directory itself
    QString dirPath(int index) const;  // absolute and cleaned; empty for no entry
    const QList<Drive>& drives() const { return drives_; }
    int drive() const { return drive_; }
    QString nameBox() const { return nameBox_; }
    int lastChange() const { return lastChange_; }

    // Requests to the window, taken once: select the whole name box text; give it the focus.
    bool takeSelectAll() { return std::exchange(selectAll_, false); }
    bool takeFocusName() { return std::exchange(focusName_, false); }

    // --- the user's actions
    void nameEdited(const QString& text);  // typing in the name box
    void fileClicked(int index);           // a click (or a move of the highlight) in the file list
    Outcome fileDoubleClicked(int index);  // the accept step, after the click
    void dirClicked(int index);            // highlights an entry only
    Outcome dirDoubleClicked(int index);   // enters it
    Outcome driveChosen(int index);
    Outcome acceptPressed();  // DlgButton(0), also Enter
    Outcome cancelPressed();  // DlgButton(1)
    // A close by the window manager: the same as Cancel (the caller destroys the window).
    Outcome closedByWindowManager();

    // --- steps, public for the window and for tests
    // Hands back the shown directory and the name box in ChosenDir and ChosenFile.
    Outcome acceptStep();
    // Extension test of the text: from its first "." on, in upper case, exactly ".PIC".
    static bool hasModelExtension(const QString& text);

    // Sets the directory list's path (relative names count from the shown directory); the file
    // list, the path label and the drive list follow. Fails, with the system's reason, when the
    // directory cannot be listed; then nothing changes.
    Result<void> setPath(const QString& dir);
    // Sets the file list's pattern; the list is read again when it changes.
    void setPattern(const QString& pattern);

private:
    void setNameBox(const QString& text);
    // The accept button's two steps after the extension test: follow the name typed last, or
    // enter the directory highlighted last. `window` is what the button has decided so far.
    Outcome acceptTypedName(Outcome::Window window);
    Outcome enterHighlightedDir(Outcome::Window window);
    // Selects a listed file and hands it back, as a double click on it does.
    Outcome selectAndAccept(int index);
    void readFolder(bool withDirs);
    void readDirs(const QStringList& subdirs);
    void readDrives();
    void moveTo(const QString& dir);
    int driveOf(const QString& path) const;
    QString absolute(const QString& dir) const;

    ProgramState& state_;

    QString caption_;
    QString path_;
    QString pathSpec_;
    QString fileTypes_;
    QString pattern_;
    QStringList files_;
    int selectedFile_ = -1;
    QList<DirEntry> dirs_;
    int currentDir_ = -1;  // the entry of the current directory: the last open one
    int highlightedDir_ = -1;
    MountList mounts_;
    QList<Drive> drives_;
    int drive_ = -1;
    QHash<QString, QString> lastDirOnDrive_;
    QString nameBox_;
    int lastChange_ = 0;
    bool selectAll_ = false;
    bool focusName_ = false;
};

}  // namespace gridcraft
