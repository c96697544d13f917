// The file dialog's handling of what the user types in the name box, in a scratch folder made
// for the run. Each input is a mode and a few typed texts (or clicks on the lists, a change of
// drive, Cancel, or a close by the window manager), the texts and clicks each followed by the
// accept button, as a user would do until the dialog closes; then the Save or Open that asked
// for the dialog is done with what it handed back.
//
// Checked after every input: the lists show a directory that exists, inside the scratch folder
// unless a drive was chosen; a closed Save dialog hands back a directory ending in "/"; a
// dialog cancelled or closed hands back nothing; a model saved under the name handed back reads
// back the same; and no file appears, changes or goes anywhere in or beside the scratch folder.
// Typed paths that lead out of the scratch folder are not typed, and directories outside it are
// not entered, so nothing outside it is ever touched; another drive is only looked at.
#include "core/programstate.h"
#include "filedialog/rules/filedialogrules.h"
#include "workarea/rules/modelfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace gridcraft;

namespace {

[[noreturn]] void broken(const QString& what) {
    std::fprintf(stderr, "fuzz_filedialog: %s\n", qPrintable(what));
    std::abort();
}

// A folder that holds only "scratch": a few models, a text file, subfolders, a directory named
// like a model. Made once for the run, removed at its end.
class Scratch {
public:
    Scratch() {
        char name[] = "/tmp/gridcraft-fuzz-XXXXXX";
        if (!::mkdtemp(name)) broken(QStringLiteral("cannot make a scratch folder"));
        parent_ = QDir(QFile::decodeName(name)).canonicalPath();
        root_ = parent_ + QStringLiteral("/scratch");
        const QByteArray model = modelfile::formatModel(std::vector<ModelRow>(BoxCount, ModelRow{12, 7, 0}));
        const std::pair<const char*, QByteArray> files[] = {
            {"house.pic", model},         {"boat.pic", "1,2,3\r\n"}, {"HOUSE2.PIC", model},
            {"notes.txt", "notes"},       {"odd name.pic", model},   {"models/x.pic", model},
            {"models/deep/y.pic", model}, {"Zoo/z.pic", model},      {"README", "read me"},
        };
        for (const auto& [file, bytes] : files) {
            const QString path = root_ + u'/' + QString::fromLatin1(file);
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                broken(QStringLiteral("cannot write ") + path);
        }
        QDir().mkpath(root_ + QStringLiteral("/house.pic.d"));
        QDir().mkpath(root_ + QStringLiteral("/empty"));
        if (!QDir::setCurrent(root_)) broken(QStringLiteral("cannot enter ") + root_);
        before_ = contents();
    }
    ~Scratch() { QDir(parent_).removeRecursively(); }

    const QString& root() const { return root_; }
    bool holds(const QString& path) const { return path == root_ || path.startsWith(root_ + u'/'); }

    // Everything in and beside the scratch folder, with each file's size and time of change.
    std::map<QString, QString> contents() const {
        std::map<QString, QString> all;
        QDirIterator it(parent_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // A directory's own time changes with the files saved and removed in it.
            all[info.filePath()] = info.isDir() ? QStringLiteral("directory")
                                                : QStringLiteral("%1 bytes, changed %2")
                                                      .arg(info.size())
                                                      .arg(info.lastModified().toMSecsSinceEpoch());
        }
        return all;
    }
    void checkUnchanged() const {
        const auto now = contents();
        if (now == before_) return;
        QStringList changed;
        for (const auto& [path, what] : now)
            if (!before_.count(path) || before_.at(path) != what) changed << path;
        for (const auto& [path, what] : before_)
            if (!now.count(path)) changed << path + QStringLiteral(" (gone)");
        broken(QStringLiteral("files changed: ") + changed.join(QStringLiteral(", ")));
    }

private:
    QString parent_;
    QString root_;
    std::map<QString, QString> before_;
};

// The dialog's lists always show a directory that is there.
void checkLists(const FileDialogRules& rules) {
    const QString path = rules.path();
    if (path != QDir::cleanPath(path) || !QDir::isAbsolutePath(path))
        broken(QStringLiteral("the lists show a path that is not absolute and clean: ") + path);
    if (!QFileInfo(path).isDir())
        broken(QStringLiteral("the lists show a directory that is not there: ") + path);
    if (rules.currentDirEntry() < 0 || rules.dirPath(rules.currentDirEntry()) != path)
        broken(QStringLiteral("the directory list does not end at the shown directory ") + path);
}

// The entries of the directory list that lie inside the scratch folder.
std::vector<int> dirsInside(const FileDialogRules& rules, const Scratch& scratch) {
    std::vector<int> inside;
    for (int i = 0; i < rules.dirs().size(); ++i)
        if (scratch.holds(rules.dirPath(i))) inside.push_back(i);
    return inside;
}

bool isDriveRoot(const FileDialogRules& rules, const QString& path) {
    for (const FileDialogRules::Drive& drive : rules.drives())
        if (drive.root == path) return true;
    return false;
}

// Where a typed text moves the lists, if it has a directory part, as the accept button sees it.
QString typedDirectory(const FileDialogRules& rules, const QString& text) {
    const int slash = text.lastIndexOf(u'/');
    if (slash < 0) return rules.path();
    const QString dir = slash == 0 ? QStringLiteral("/") : text.left(slash);
    return QDir::cleanPath(QDir(rules.path()).absoluteFilePath(dir));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    if (size == 0) return 0;

    ProgramState state;
    const std::uint8_t how = data[0];
    const bool saving = how & 1;
    const QString chosenDirs[] = {QString(), scratch.root() + u'/',
                                  scratch.root() + QStringLiteral("/models/"),
                                  scratch.root() + QStringLiteral("/gone/")};
    state.ChosenDir = chosenDirs[(how >> 1) & 3];
    state.ChosenFile = (how & 8) ? QStringLiteral("house.pic") : QString();
    state.FileDialogMode = DialogModelFiles;

    FileDialogRules rules(state);
    // The dialog stays up until an action hides or closes it; its notices need no one to read them.
    bool up = true;
    const auto shown = [&up](const FileDialogRules::Outcome& outcome) {
        if (outcome.window != FileDialogRules::Outcome::Window::Stays) up = false;
    };
    rules.load();
    rules.setCaption(saving ? FileDialogRules::SaveCaption : FileDialogRules::OpenCaption);
    checkLists(rules);

    // The rest is the user's steps, one a line: typed text, or a click on a list.
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const QList<QByteArray> steps = input.split('\n');
    bool closed = false;  // by Cancel or by the window manager
    for (int s = 0; s < steps.size() && s < 8 && up; ++s) {
        const QByteArray& step = steps[s];
        const int pick = step.size() > 1 ? static_cast<std::uint8_t>(step[1]) : 0;
        if (step.startsWith('\x04')) {
            if (rules.drives().isEmpty()) broken(QStringLiteral("the drive list is empty"));
            shown(rules.driveChosen(pick % static_cast<int>(rules.drives().size())));
        } else if (step.startsWith('\x05') || step.startsWith('\x06')) {
            // Cancel, or the window manager's close while the dialog is up (its close event).
            const FileDialogRules::Outcome outcome =
                step.startsWith('\x05') ? rules.cancelPressed() : rules.closedByWindowManager();
            if (outcome.window != FileDialogRules::Outcome::Window::Closed)
                broken(QStringLiteral("Cancel or a close left the dialog up"));
            shown(outcome);
            closed = true;
        } else if (step.startsWith('\x01') || step.startsWith('\x03')) {
            const std::vector<int> inside = dirsInside(rules, scratch);
            if (inside.empty()) continue;
            const int index = inside[static_cast<std::size_t>(pick) % inside.size()];
            if (step.startsWith('\x01')) {
                rules.dirClicked(index);
                shown(rules.acceptPressed());
            } else {
                shown(rules.dirDoubleClicked(index));
            }
        } else if (step.startsWith('\x02')) {
            if (rules.files().isEmpty()) continue;
            rules.fileClicked(pick % static_cast<int>(rules.files().size()));
            shown(rules.acceptPressed());
        } else {
            // A leading "/" stands for the scratch folder, so that full paths stay inside it.
            QString text = QString::fromUtf8(step);
            if (text.startsWith(u'/')) text.prepend(scratch.root());
            if (!scratch.holds(typedDirectory(rules, text))) continue;
            rules.nameEdited(text);
            shown(rules.acceptPressed());
        }
        // Only a drive of its own leads the lists out of the scratch folder: to that drive's root,
        // or where the lists were on it last.
        if (!scratch.holds(rules.path()) && !isDriveRoot(rules, rules.path()))
            broken(QStringLiteral("the lists left the scratch folder: ") + rules.path());
        checkLists(rules);
    }
    if (closed && (state.FileDialogMode != DialogCancelled || !state.ChosenDir.isEmpty()))
        broken(QStringLiteral("a dialog cancelled or closed handed back \"%1\"").arg(state.ChosenDir));

    const bool accepted = !up && state.FileDialogMode != DialogCancelled;
    if (accepted) {
        if (!state.ChosenDir.endsWith(u'/'))
            broken(QStringLiteral("the chosen directory does not end in \"/\": ") + state.ChosenDir);
        const QString path = QDir::cleanPath(state.ChosenDir + state.ChosenFile);
        // The command's own check of the name comes first, as in the work area.
        if (modelfile::isPlainFileName(state.ChosenFile) && scratch.holds(path)) {
            if (saving && !QFileInfo::exists(path)) {
                const std::vector<ModelRow> model(BoxCount, ModelRow{240, 1000, -32768});
                if (modelfile::writeModelFile(path, model, BoxCount).ok()) {
                    const modelfile::ReadResult back = modelfile::readModelFile(path);
                    QFile::remove(path);
                    if (!back.ok() || back.value() != model)
                        broken(QStringLiteral("a model saved as %1 did not read back: %2")
                                   .arg(path, back.detail()));
                }
            } else if (!saving) {
                (void)modelfile::readModelFile(path);
            }
        }
    }
    scratch.checkUnchanged();
    if (QDir::currentPath() != scratch.root()) broken(QStringLiteral("the current directory moved"));
    return 0;
}
