// The file dialog's rules without a screen: loading steps, the change chain between the lists,
// the accept step, the accept button processing in both modes, and Cancel.
#include "core/programstate.h"
#include "filedialog/rules/filedialogrules.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace gridcraft;

namespace {

// A folder of models with a subfolder, made afresh for every test and made the current
// directory, as the work area makes the program's folder current before the dialog opens.
struct Folder : testing::ScratchFolder {
    // Many tests compare whole lists, so another .pic file here changes their expected values.
    // Four names match *.pic, one of them in capitals; notes.txt and README do not. The paths with
    // a slash supply the subfolders models, models/deep and Zoo.
    Folder() {
        makeFiles({"house.pic", "boat.pic", "HOUSE2.PIC", "h1.pic", "notes.txt", "models/x.pic",
                   "models/deep/y.pic", "Zoo/z.pic", "README"});
        QDir().mkdir(root + QStringLiteral("/house.pic.d"));  // a directory is never a file entry
        // A dialog with no remembered directory loads from the current one, so this has to come
        // before a Dialog is made.
        enter();
    }
};

// The rules as the window uses them: each action's notice is shown (here: recorded as
// "title | text") and its outcome hides or closes the dialog.
class ShownRules : public FileDialogRules {
public:
    ShownRules(ProgramState& state, QStringList& messages) : FileDialogRules(state), messages_(messages) {}

    // These methods hide the base class's methods of the same names. The qualified call is
    // therefore needed: without it each would call itself. The outcome is used up by show(), and a
    // test reads its effect from visible(), destroyed() and the recorded messages.
    void fileDoubleClicked(int index) { show(FileDialogRules::fileDoubleClicked(index)); }
    void dirDoubleClicked(int index) { show(FileDialogRules::dirDoubleClicked(index)); }
    void driveChosen(int index) { show(FileDialogRules::driveChosen(index)); }
    void acceptPressed() { show(FileDialogRules::acceptPressed()); }
    void cancelPressed() { show(FileDialogRules::cancelPressed()); }
    void closedByWindowManager() { show(FileDialogRules::closedByWindowManager()); }

    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }

private:
    // Stays leaves both flags alone, Closed clears visible_ and sets destroyed_, and any other
    // value only hides. Neither flag goes back: a dialog opened again gets a new object.
    void show(const Outcome& outcome) {
        // An empty notice means nothing was said, so an empty message list shows that an action
        // passed quietly. A refusal reads, for example, "Open | Must use .PIC".
        if (!outcome.notice.isEmpty()) messages_ << outcome.title + QStringLiteral(" | ") + outcome.notice;
        if (outcome.window != Outcome::Window::Stays) visible_ = false;
        if (outcome.window == Outcome::Window::Closed) destroyed_ = true;
    }

    // Refers to the list in Dialog, so the messages outlast these rules when the dialog is opened
    // again.
    QStringList& messages_;
    bool visible_ = true;
    bool destroyed_ = false;
};

// The dialog's rules with the state and desktop they use; message boxes are recorded.
struct Dialog {
    // The rules work on this state and on the list below by reference. Both are declared before
    // them, so they are made first and destroyed last.
    ProgramState state;
    QStringList shownMessages;
    std::unique_ptr<ShownRules> rules;

    explicit Dialog(const QString& caption, const QString& chosenDir = {}, const QString& chosenFile = {}) {
        open(caption, chosenDir, chosenFile);
    }
    // The caller's protocol: mode and proposed name, then the window is made and captioned.
    void open(const QString& caption, const QString& chosenDir, const QString& chosenFile) {
        state.FileDialogMode = 2;
        // Null, not empty, means "leave the remembered directory alone"; an empty string would
        // overwrite it. The tests that open a second time count on this. The file name below has
        // no such exception: a call without one clears it.
        if (!chosenDir.isNull()) state.ChosenDir = chosenDir;
        state.ChosenFile = chosenFile;
        // A fresh object is visible and not destroyed, whatever became of the one before; the
        // state and the messages carry over.
        rules = std::make_unique<ShownRules>(state, shownMessages);
        rules->load();
        // The mode number is the same for opening and saving, so the caption is what sets the two
        // apart for acceptPressed(). It also becomes the title of the notice about a wrong
        // extension.
        rules->setCaption(caption);
    }
    // With this, d->x() speaks to the rules and d.x to the state and the helpers. A later open()
    // replaces the object behind it, so a reference into the rules must not be kept across one.
    ShownRules* operator->() { return rules.get(); }
    // Takes the requests of the loading steps, so that a test sees those of its own actions.
    void settle() {
        // Otherwise a takeFocusName() asked after an action could still find the request left by
        // load(), and the check would pass for the wrong reason.
        rules->takeSelectAll();
        rules->takeFocusName();
    }
    // Goes by the label, which is the folder's bare name, and gives the first match or -1. Labels
    // may repeat along a path: in /a/models/models the upper folder is found.
    int dirIndex(const QString& label) const {
        for (int i = 0; i < rules->dirs().size(); ++i)
            if (rules->dirs()[i].label == label) return i;
        return -1;
    }
    // Case counts here, and a name that is not in the list gives -1.
    int fileIndex(const QString& name) const { return static_cast<int>(rules->files().indexOf(name)); }
    QStringList messages() const { return shownMessages; }
};

// These captions are more than display text: "Open" makes the accept button look for a listed
// name, "Save As" makes it take a new one as well.
const QString Open = QStringLiteral("Open");
const QString SaveAs = QStringLiteral("Save As");

}  // namespace

// Where a test uses a folder and a dialog, the folder comes first: loading reads it, and being
// made first it also outlives the dialog.
class TestAcceptRules : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningStartsInTheCurrentDirectory() {
        Folder folder;
        // ChosenDir starts out empty, so load() falls back to the current directory, which is the
        // scratch folder.
        Dialog d(Open);
        QCOMPARE(d->path(), folder.root);
        QCOMPARE(d->pathSpec(), folder.root);
        QCOMPARE(d->pattern(), QStringLiteral("*.pic"));
        QCOMPARE(d->fileTypes(), QStringLiteral("Picture Data (*.pic)"));
        // Names matching the pattern, whatever their case; no directories, no other files.
        QCOMPARE(d->files(), (QStringList{"boat.pic", "h1.pic", "house.pic", "HOUSE2.PIC"}));
        // Nothing is selected at first: the name box shows the pattern, which is not an entry of
        // the list.
        QCOMPARE(d->selectedFile(), -1);
        QCOMPARE(d->nameBox(), QStringLiteral("*.pic"));
        QCOMPARE(d->lastChange(), 1);  // the loading steps wrote the name box
        QVERIFY(d->takeSelectAll());
        QVERIFY(d->takeFocusName());
        QVERIFY(d->visible());
        QVERIFY(!d->destroyed());
    }

    // What one reading of a folder gives the two lists, whatever kinds of entries it holds.
    void readingAFolder_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        // Case is left out of the order at first: "b.Pic" stands before "B1.pic" because "." comes
        // before "1". Names equal but for case have the capital first, as with "A.PIC" and
        // "a.pic".
        QTest::newRow("*.pic") << "*.pic"
                               << QStringList{"A.PIC", "a.pic", "b.Pic", "B1.pic", "link.pic", "ß.pic"};
        // The question mark stands for exactly one character, so "B1.pic" and "link.pic" drop out.
        // "ß.pic" stays: it is one character, though two bytes in UTF-8.
        QTest::newRow("?.pic") << "?.pic" << QStringList{"A.PIC", "a.pic", "b.Pic", "ß.pic"};
        QTest::newRow("b*") << "b*" << QStringList{"b.Pic", "B1.pic"};
        QTest::newRow("*1*") << "*1*" << QStringList{"B1.pic"};
        QTest::newRow("class") << "[ab].pic" << QStringList{"A.PIC", "a.pic", "b.Pic"};
        // Even "*" leaves out the hidden file and the directory apple.pic; compared with *.pic it
        // adds notes.txt alone.
        QTest::newRow("*") << "*" << QStringList{"A.PIC",    "a.pic",     "b.Pic", "B1.pic",
                                                 "link.pic", "notes.txt", "ß.pic"};
        QTest::newRow("none") << "*.pics" << QStringList{};
        // A class never closed is no class: its "[" stands for itself, and nothing is said about it.
        QTest::newRow("unclosed class") << "[*.pic" << QStringList{};
        QTest::newRow("unclosed class, wildcard after") << "*[" << QStringList{};
    }

    void readingAFolder() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        // Any warning printed through Qt now fails the test. This is how the rows with an unclosed
        // class check that nothing is said about it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QTemporaryDir tmp;
        const QString root = tmp.path();
        // "A.PIC" and "a.pic" have to be two files, so the test needs a file system that tells
        // case apart.
        for (const char* name : {"b.Pic", "a.pic", "B1.pic", "A.PIC", "notes.txt", ".hidden.pic", "ß.pic"}) {
            QFile f(root + u'/' + QString::fromUtf8(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // apple.pic matches the pattern and yet belongs in the directory list; .git must show up
        // in neither list.
        for (const char* name : {"Zoo", "apple.pic", ".git"})
            QVERIFY(QDir(root).mkdir(QString::fromLatin1(name)));
        // A link counts as what it leads to; a link that leads nowhere is left out.
        QVERIFY(QFile::link(root + QStringLiteral("/a.pic"), root + QStringLiteral("/link.pic")));
        QVERIFY(QFile::link(root + QStringLiteral("/Zoo"), root + QStringLiteral("/zlink")));
        QVERIFY(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/broken.pic")));

        const FolderNames names = readFolderNames(root, pattern);
        QCOMPARE(names.files, files);
        // The pattern filters files only, so these three are the same for every row, even where no
        // file matches. "zlink" comes before "Zoo" because case is not counted and "l" precedes
        // "o".
        QCOMPARE(names.dirs, (QStringList{"apple.pic", "zlink", "Zoo"}));
        // A folder that is not there gives an empty list; the caller gets no separate sign of
        // failure from this call.
        QCOMPARE(readFolderNames(root + QStringLiteral("/nowhere"), pattern).files, QStringList{});
    }

    void directoryListShowsThePathThenTheSubdirectories() {
        Folder folder;
        Dialog d(Open);
        QVERIFY(d->setPath(QStringLiteral("models")));  // relative to the shown directory
        const QList<FileDialogRules::DirEntry>& dirs = d->dirs();
        const QStringList parts = folder.path(QStringLiteral("models")).split(u'/', Qt::SkipEmptyParts);
        // For a folder /tmp/ab/models there are three parts, and with "/" in front and "deep" at
        // the end the list has five entries.
        QCOMPARE(dirs.size(), parts.size() + 2);  // the root, the path, one subdirectory
        QCOMPARE(dirs[0].label, QStringLiteral("/"));
        QCOMPARE(d->dirPath(0), QStringLiteral("/"));
        QString walked;
        // Entry 0 is the root, so part i stands at entry i + 1 and has that number as its depth.
        // The path is rebuilt step by step to check that dirPath() gives the full path for each
        // ancestor.
        for (int i = 0; i < parts.size(); ++i) {
            walked += u'/' + parts[i];
            QCOMPARE(d->dirPath(i + 1), walked);
            QCOMPARE(dirs[i + 1].label, parts[i]);
            QCOMPARE(dirs[i + 1].depth, i + 1);
            QVERIFY(dirs[i + 1].open);
        }
        QCOMPARE(dirs.last().label, QStringLiteral("deep"));
        QCOMPARE(d->dirPath(static_cast<int>(dirs.size()) - 1), folder.path(QStringLiteral("models/deep")));
        // Open marks the folders on the way to the current one. A subdirectory is listed closed,
        // one level deeper than the last part of the path.
        QVERIFY(!dirs.last().open);
        QCOMPARE(dirs.last().depth, parts.size() + 1);
        // After a move the highlight rests on the folder just entered, not on an entry left over
        // from the list before.
        QCOMPARE(d->highlightedDir(), d->currentDirEntry());
        QCOMPARE(d->dirPath(d->currentDirEntry()), folder.path(QStringLiteral("models")));
        QCOMPARE(d->files(), QStringList{"x.pic"});
        QCOMPARE(d->pathSpec(), folder.path(QStringLiteral("models")));
    }

    void clickingADirectoryOnlyHighlightsIt() {
        Folder folder;
        Dialog d(Open);
        const int models = d.dirIndex(QStringLiteral("models"));
        QVERIFY(models >= 0);
        d->dirClicked(models);
        QCOMPARE(d->highlightedDir(), models);
        // The value 2 marks a change in the directory list and 1 a change in the name box.
        // acceptPressed() goes by this number when opening, while the path itself has not moved
        // yet.
        QCOMPARE(d->lastChange(), 2);
        QCOMPARE(d->path(), folder.root);
        // A double click enters it; one on an open folder of the path goes back up.
        d->dirDoubleClicked(models);
        QCOMPARE(d->path(), folder.path(QStringLiteral("models")));
        // The scratch folder's own name is the label of the entry just above "models", so this
        // double click goes one level up.
        d->dirDoubleClicked(d.dirIndex(QFileInfo(folder.root).fileName()));
        QCOMPARE(d->path(), folder.root);
        QCOMPARE(d->nameBox(), QStringLiteral("*.pic"));
    }

    void loadingStepsTakeTheRememberedDirectoryAndTheProposedName_data() {
        QTest::addColumn<QString>("chosenDir");  // relative to the folder; "-" for none
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("chosenDirAfter");
        QTest::newRow("remembered directory, listed name") << "models/"
                                                           << "x.pic"
                                                           << "models"
                                                           << "x.pic"
                                                           << "models";
        // The proposed name must match the list in case as well: "X.pic" is not taken for "x.pic",
        // and the name box falls back to the pattern.
        QTest::newRow("listed name in another case") << "models/"
                                                     << "X.pic"
                                                     << "models"
                                                     << "*.pic"
                                                     << "models";
        // house.pic does exist, but in the folder above. The row shows that the name is looked up
        // in the remembered directory, not in the current one.
        QTest::newRow("name not in the list") << "models/"
                                              << "house.pic"
                                              << "models"
                                              << "*.pic"
                                              << "models";
        QTest::newRow("no name proposed") << ""
                                          << ""
                                          << ""
                                          << "*.pic"
                                          << "";
        QTest::newRow("upper-case name listed") << ""
                                                << "HOUSE2.PIC"
                                                << ""
                                                << "HOUSE2.PIC"
                                                << "";
        // With the directory gone, the lists open at the nearest ancestor that still exists, and
        // x.pic is found there. ChosenDir is not corrected to match: it keeps the lost path, less
        // its slash.
        QTest::newRow("directory gone since") << "models/gone/"
                                              << "x.pic"
                                              << "models"
                                              << "x.pic"
                                              << "models/gone";
        QTest::newRow("directory gone two levels deep") << "models/gone/deeper/"
                                                        << "x.pic"
                                                        << "models"
                                                        << "x.pic"
                                                        << "models/gone/deeper";
    }

    void loadingStepsTakeTheRememberedDirectoryAndTheProposedName() {
        QFETCH(QString, chosenDir);
        QFETCH(QString, chosenFile);
        QFETCH(QString, path);
        QFETCH(QString, nameBox);
        QFETCH(QString, chosenDirAfter);
        Folder folder;
        // An empty entry in the table stands for the scratch folder itself, handed over without a
        // trailing slash; the others are made absolute below it.
        auto full = [&](const QString& rel) { return rel.isEmpty() ? folder.root : folder.path(rel); };
        Dialog d(Open, full(chosenDir), chosenFile);
        QCOMPARE(d->path(), full(path));
        QCOMPARE(d->nameBox(), nameBox);
        // The trailing "/" is taken off the remembered directory and kept off.
        QCOMPARE(d.state.ChosenDir, full(chosenDirAfter));
    }

    void aRememberedRootReopensAtTheRoot() {
        Folder folder;
        Dialog d(Open, QStringLiteral("/"), QString());
        // Taking the slash off "/" leaves nothing, the same value as "no directory remembered".
        // The scratch folder is the current directory here, so a fallback to it would show in the
        // path below.
        QCOMPARE(d.state.ChosenDir, QString());  // "/" less its trailing "/"
        QCOMPARE(d->path(), QStringLiteral("/"));
        QCOMPARE(d->currentDirEntry(), 0);
        QCOMPARE(d->dirs()[0].label, QStringLiteral("/"));
    }

    void extensionTest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        for (const char* ok :
             {"house.pic", "HOUSE.Pic", "*.pic", "h*.pic", ".pic", "models/x.pic", "a b.PIC"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // The rows fit one rule: what follows the first dot of the whole text must be "pic", in
        // either case. For "my.house.pic" that is "house.pic", and for "models.d/x.pic" it is
        // "d/x.pic", so a dot in a directory name counts as well. A trailing space also fails.
        for (const char* bad : {"house", "house.pics", "my.house.pic", "*.*", "x.txt", "", "house.pi",
                                "house.pic ", "models.d/x.pic", "pic"})
            QTest::newRow(*bad ? bad : "(empty)") << QString::fromLatin1(bad) << false;
    }

    void extensionTest() {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(FileDialogRules::hasModelExtension(text), passes);
    }

    void aWrongExtensionIsRefusedInBothModes_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::newRow("open x.txt") << Open << "x.txt";
        QTest::newRow("open *.*") << Open << "*.*";
        QTest::newRow("save house") << SaveAs << "house";
        QTest::newRow("save my.house.pic") << SaveAs << "my.house.pic";
    }

    void aWrongExtensionIsRefusedInBothModes() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        Folder folder;
        // The proposed name is not in the folder, so the name box starts with the pattern; the
        // name itself stays in the state and must survive the refusal.
        Dialog d(caption, QString(), QStringLiteral("earlier.pic"));
        d->nameEdited(typed);
        d->acceptPressed();
        QCOMPARE(d.messages(), QStringList{caption + QStringLiteral(" | Must use .PIC")});
        // The refused text is not kept for correction: the box goes back to *.pic. This differs
        // from a directory that cannot be opened, where the typed text stays.
        QCOMPARE(d->nameBox(), QStringLiteral("*.pic"));
        QVERIFY(d->visible());
        QVERIFY(!d->destroyed());
        QCOMPARE(d.state.ChosenFile, QStringLiteral("earlier.pic"));  // nothing returned
        QCOMPARE(d.state.FileDialogMode, 2);
    }

    // Opening: a typed or clicked name is accepted only when it is exactly one of the list's.
    void openingAcceptsOnlyListedNames_data() {
        QTest::addColumn<QString>("typed");  // "" = click house.pic in the list instead
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("nameBox");  // after the processing
        QTest::addColumn<QString>("pattern");
        QTest::newRow("list click, then Enter") << "" << true << "house.pic"
                                                << "*.pic";
        QTest::newRow("typed listed name") << "boat.pic" << true << "boat.pic"
                                           << "*.pic";
        QTest::newRow("typed listed upper-case name") << "HOUSE2.PIC" << true << "HOUSE2.PIC"
                                                      << "*.pic";
        // "HOUSE.PIC" passes the extension test but is not listed in that spelling. Without a
        // wildcard it does not become a pattern either, so the box returns to *.pic and the dialog
        // stays open.
        QTest::newRow("typed in upper case") << "HOUSE.PIC" << false << "*.pic"
                                             << "*.pic";
        QTest::newRow("typed name not there") << "castle.pic" << false << "*.pic"
                                              << "*.pic";
        // A text with a wildcard is a filter, not a name: it becomes the pattern and stays in the
        // box, and nothing is handed back.
        QTest::newRow("wildcard filters the list") << "h*.pic" << false << "h*.pic"
                                                   << "h*.pic";
        QTest::newRow("question mark filters") << "h?.pic" << false << "h?.pic"
                                               << "h?.pic";
        QTest::newRow("the pattern itself") << "*.pic" << false << "*.pic"
                                            << "*.pic";
    }

    void openingAcceptsOnlyListedNames() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, nameBox);
        QFETCH(QString, pattern);
        Folder folder;
        Dialog d(Open);
        d.settle();
        if (typed.isEmpty())
            d->fileClicked(d.fileIndex(QStringLiteral("house.pic")));
        else
            d->nameEdited(typed);
        // A click in the list and typing both change the name box, so both leave 1 here, and the
        // accept step then looks at the name instead of entering a highlighted directory.
        QCOMPARE(d->lastChange(), 1);
        d->acceptPressed();
        QVERIFY(d.messages().isEmpty());
        // Accepting a listed name hides the dialog without destroying it, so the two flags have to
        // be checked separately.
        QCOMPARE(d->visible(), !accepted);
        QVERIFY(!d->destroyed());
        QCOMPARE(d->nameBox(), nameBox);
        QCOMPARE(d->pattern(), pattern);
        QCOMPARE(d.state.FileDialogMode, 2);
        if (accepted) {
            // The directory is handed back with a trailing slash, so a file name can be put
            // straight behind it. The next load() takes the slash off again.
            QCOMPARE(d.state.ChosenDir, folder.root + u'/');
            QCOMPARE(d.state.ChosenFile, nameBox);
        } else {
            QVERIFY(d->takeFocusName());  // still open: the name box is ready for typing
        }
    }

    void aWildcardShowsOnlyMatchingFiles() {
        Folder folder;
        Dialog d(Open);
        d->nameEdited(QStringLiteral("h*.pic"));
        d->acceptPressed();
        // "boat.pic" drops out, while "HOUSE2.PIC" stays because the filter does not look at case.
        QCOMPARE(d->files(), (QStringList{"h1.pic", "house.pic", "HOUSE2.PIC"}));
        // A listed name is then chosen from the filtered list; the pattern goes back to *.pic.
        d->fileClicked(d.fileIndex(QStringLiteral("h1.pic")));
        d->acceptPressed();
        QVERIFY(!d->visible());
        QCOMPARE(d.state.ChosenFile, QStringLiteral("h1.pic"));
        QCOMPARE(d->pattern(), QStringLiteral("*.pic"));
    }

    // The lists' order, whatever characters the names hold, and every listed name found again
    // when typed exactly (and no other spelling of it).
    void listedNamesAreSortedAndFoundWhenTyped_data() {
        QTest::addColumn<QStringList>("sorted");
        // The order is that of the names in lower case, with ties going to the capital. Space
        // comes before ".", so "a b.pic" precedes "A.pic"; "." comes before "0", so "z.pic"
        // precedes "z0.pic". The underscore stands before "a" but would come after a capital "A",
        // which shows that the folding is to lower case.
        const QStringList latin{"_.pic", "a b.pic", "A.pic",  "a.pic",      "ab.pic",    "B.pic",
                                "b.pic", "z.pic",   "z0.pic", "\u00C9.pic", "\u00E9.pic"};
        QTest::newRow("letters of one byte") << latin;
        // The capital omega folds to the small one, so the first two tie and the capital leads.
        // The doubled letter comes last, because its second character is greater than ".".
        const QStringList wide = latin + QStringList{"\u03A9.pic", "\u03C9.pic", "\u03C9\u03C9.pic"};
        QTest::newRow("letters of two bytes") << wide;
        // Names that all begin alike, and differ only far in.
        auto alike = [](QStringList names) {
            // Works on a copy, the parameter being taken by value, so latin and wide can be used
            // again for the next rows.
            for (QString& name : names) name.prepend(QStringLiteral("Model of a house, "));
            return names;
        };
        QTest::newRow("one byte, one beginning") << alike(latin);
        QTest::newRow("two bytes, one beginning") << alike(wide);
        // The names agree in "a12345678" and part at the tenth character, where "a", "B", "b" and
        // "é" follow the same order as before. "a12345679.pic" is last, since its ninth character
        // decides before the tenth is reached.
        QTest::newRow("alike for eight more characters")
            << QStringList{"a.pic",          "a12345678.pic",       "a12345678a.pic", "a12345678B.pic",
                           "a12345678b.pic", "a12345678\u00E9.pic", "a12345679.pic"};
    }

    void listedNamesAreSortedAndFoundWhenTyped() {
        QFETCH(QStringList, sorted);
        testing::ScratchFolder folder;
        QStringList shuffled = sorted;
        // Reversed and then turned by three, the files are made in an order that is not the sorted
        // one, so a list in order of creation would fail. The turn needs at least three names; the
        // shortest table has seven.
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 3, shuffled.end());
        for (const QString& name : shuffled) {
            QFile f(folder.root + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        folder.enter();
        Dialog d(Open);
        QCOMPARE(d->files(), sorted);
        // The result is the place in the sorted list, so a search that finds a neighbour differing
        // only in case fails here.
        for (int i = 0; i < sorted.size(); ++i) QCOMPARE(d->findFile(sorted[i]), i);
        // The absent names would fall at different places of the list: "0.pic" before its first
        // entry, "zz.pic" further down, while "Z.pic" and "a.PIC" differ from listed names only in
        // case.
        for (const char* absent : {"Z.pic", "AB.pic", "a.PIC", "\u03A9\u03A9.pic", "", "zz.pic", "0.pic"})
            QCOMPARE(d->findFile(QString::fromUtf8(absent)), -1);
        // Typed and accepted, a listed name is the one handed back.
        d->nameEdited(sorted.last());
        d->acceptPressed();
        QVERIFY(!d->visible());
        QCOMPARE(d.state.ChosenFile, sorted.last());
    }

    void aDoubleClickOnAFileIsTheAcceptStep() {
        Folder folder;
        Dialog d(SaveAs);
        // A double click fills in the name and accepts it in one go; no acceptPressed() follows.
        // The name is a listed one, so saving does not destroy the window.
        d->fileDoubleClicked(d.fileIndex(QStringLiteral("boat.pic")));
        QVERIFY(!d->visible());
        QVERIFY(!d->destroyed());  // hidden; the caller destroys it
        QCOMPARE(d.state.ChosenDir, folder.root + u'/');
        QCOMPARE(d.state.ChosenFile, QStringLiteral("boat.pic"));
    }

    void typedDirectoriesMoveTheLists_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");  // "<root>" stands for the folder
        QTest::addColumn<QString>("path");   // where the lists are afterwards, relative
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("nameBox");  // when opening
        // Opening with a directory in the text only moves the lists. models does hold an x.pic,
        // but it is not opened: the box goes back to the pattern and the user chooses from the new
        // list.
        QTest::newRow("open, relative directory") << Open << "models/x.pic"
                                                  << "models"
                                                  << "*.pic"
                                                  << "*.pic";
        QTest::newRow("open, absolute directory") << Open << "<root>/models/deep/y.pic"
                                                  << "models/deep"
                                                  << "*.pic"
                                                  << "*.pic";
        // With a wildcard the typed text stays in the box, directory included, while the pattern
        // takes just the part after the last slash.
        QTest::newRow("open, directory and wildcard") << Open << "<root>/Zoo/*.pic"
                                                      << "Zoo"
                                                      << "*.pic"
                                                      << "<root>/Zoo/*.pic";
        QTest::newRow("open, relative wildcard") << Open << "models/?.pic"
                                                 << "models"
                                                 << "?.pic"
                                                 << "models/?.pic";
        // The directory part of "/x.pic" is the root itself, not an empty path that would leave
        // the lists where they are.
        QTest::newRow("open, the root") << Open << "/x.pic"
                                        << "/"
                                        << "*.pic"
                                        << "*.pic";
        // The name box column is not read when saving; the test works out the expected text from
        // the typed one.
        QTest::newRow("save, relative directory") << SaveAs << "models/New.PIC"
                                                  << "models"
                                                  << "*.pic"
                                                  << "";
        QTest::newRow("save, absolute directory") << SaveAs << "<root>/Zoo/a.pic"
                                                  << "Zoo"
                                                  << "*.pic"
                                                  << "";
    }

    void typedDirectoriesMoveTheLists() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        QFETCH(QString, nameBox);
        Folder folder;
        Dialog d(caption);
        // The text now holds the scratch folder's full path. That path must be free of dots, or
        // the extension test would refuse the text before a directory is looked at.
        typed.replace(QStringLiteral("<root>"), folder.root);
        nameBox.replace(QStringLiteral("<root>"), folder.root);
        d->nameEdited(typed);
        d->acceptPressed();
        QVERIFY2(d.messages().isEmpty(), qPrintable(d.messages().join('\n')));
        // The root does not lie under the scratch folder, so it is taken as it stands.
        const QString where = path == QStringLiteral("/") ? path : folder.path(path);
        QCOMPARE(d->path(), where);
        QCOMPARE(d->pattern(), pattern);
        if (caption == Open) {
            QVERIFY(d->visible());
            QCOMPARE(d->nameBox(), nameBox);
        } else {
            // Saving returns the whole typed text in lower case, beside the directory shown.
            QVERIFY(d->destroyed());
            QVERIFY(!d->visible());
            QCOMPARE(d.state.ChosenFile, typed.toLower());
            QCOMPARE(d->nameBox(), typed.toLower());
            QCOMPARE(d.state.ChosenDir, where + u'/');
        }
    }

    void pathsTheListsCannotTakeKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("open, no such directory") << Open << "nodir/x.pic"
                                                 << "No such file or directory";
        QTest::newRow("open, a file as directory") << Open << "README/x.pic"
                                                   << "Not a directory";
        // An absolute path, so the test counts on the machine having no /nodir.
        QTest::newRow("save, no such directory") << SaveAs << "/nodir/sub/x.pic"
                                                 << "No such file or directory";
        QTest::newRow("save, a file as directory") << SaveAs << "README/sub/x.pic"
                                                   << "Not a directory";
        // The system would read the name only up to the NUL, and list "models" instead.
        const QString withNul = QStringLiteral("models") + QChar(0) + QStringLiteral("deep/x.pic");
        QTest::newRow("open, a NUL in the directory") << Open << withNul << "The name holds a NUL character";
        QTest::newRow("save, a NUL in the directory")
            << SaveAs << withNul << "The name holds a NUL character";
    }

    void pathsTheListsCannotTakeKeepTheDialogOpen() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        Folder folder;
        Dialog d(caption);
        d.settle();
        d->nameEdited(typed);
        d->acceptPressed();
        // Takes what stands before the last slash: "nodir/x.pic" gives "nodir", which is made
        // absolute below the scratch folder, while "/nodir/sub/x.pic" gives "/nodir/sub" and stays
        // as it is.
        const QString dir = QDir::cleanPath(QDir(folder.root).absoluteFilePath(typed.section(u'/', 0, -2)));
        // The title is the program's name here, not the dialog's caption as in the notice about
        // the extension. Both values go into one arg() call, so a percent sign in the path could
        // not be taken for the second marker.
        QCOMPARE(
            d.messages(),
            QStringList{QStringLiteral("Gridcraft | Cannot open the directory %1: %2").arg(dir, reason)});
        QVERIFY(d->visible());
        QVERIFY(!d->destroyed());
        // A failed move leaves the lists where they were, in both modes, and saving does not hand
        // back a name either.
        QCOMPARE(d->path(), folder.root);
        QCOMPARE(d->nameBox(), typed);  // kept, to be corrected
        QVERIFY(d->takeFocusName());
        // The dialog is still usable: a listed name is accepted next.
        d->nameEdited(QStringLiteral("boat.pic"));
        d->acceptPressed();
        QVERIFY(!d->visible());
        QCOMPARE(d.state.ChosenFile, QStringLiteral("boat.pic"));
        QCOMPARE(d.state.ChosenDir, folder.root + u'/');
    }

    void enterAfterAHighlightEntersTheDirectory() {
        Folder folder;
        Dialog d(Open);
        // The highlight is now the latest change, so the accept button enters that directory
        // instead of looking at the name.
        d->dirClicked(d.dirIndex(QStringLiteral("models")));
        d->acceptPressed();  // the name box still holds *.pic, which passes the extension test
        QVERIFY(d.messages().isEmpty());
        QVERIFY(d->visible());
        QCOMPARE(d->path(), folder.path(QStringLiteral("models")));
        QCOMPARE(d->files(), QStringList{"x.pic"});
        QCOMPARE(d->nameBox(), QStringLiteral("*.pic"));
        // A name box that fails the test comes first: nothing is entered.
        d->nameEdited(QStringLiteral("nothing"));
        // The highlight comes after the typing, so the last change is again the directory. The
        // notice that follows shows that the extension test still runs ahead of it.
        d->dirClicked(d.dirIndex(QStringLiteral("deep")));
        d->acceptPressed();
        QCOMPARE(d.messages(), QStringList{QStringLiteral("Open | Must use .PIC")});
        QCOMPARE(d->path(), folder.path(QStringLiteral("models")));
    }

    void aHighlightedDirectoryThatWentAwayIsReported() {
        Folder folder;
        Dialog d(Open);
        QVERIFY(QDir().mkdir(folder.path(QStringLiteral("brief"))));
        QVERIFY(d->setPath(QStringLiteral("models")));
        QVERIFY(d->setPath(folder.root));  // read again, with the new directory
        const int brief = d.dirIndex(QStringLiteral("brief"));
        QVERIFY(brief >= 0);
        // Removed only after the list was read, so the entry can still be clicked and the failure
        // comes up on entering. rmdir works because the directory is empty.
        QVERIFY(QDir().rmdir(folder.path(QStringLiteral("brief"))));
        d->dirClicked(brief);
        d->acceptPressed();
        QCOMPARE(d.messages().size(), 1);
        QVERIFY(d.messages()[0].contains(QStringLiteral("No such file or directory")));
        QVERIFY(d->visible());
        // The lists stay in the old folder, and the dialog stays open for another choice.
        QCOMPARE(d->path(), folder.root);
    }

    void savingAcceptsAtOnce_data() {
        QTest::addColumn<QString>("typed");  // "" = leave the name box as it is
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<bool>("destroyed");  // a name not in the list: the window goes
        // An unlisted name comes back in lower case and closes the window; a listed one keeps its
        // spelling and only hides it. The destroyed column tells these two ways apart.
        QTest::newRow("new name") << "New.PIC"
                                  << "new.pic" << true;
        QTest::newRow("listed name") << "house.pic"
                                     << "house.pic" << false;
        QTest::newRow("listed upper-case name") << "HOUSE2.PIC"
                                                << "HOUSE2.PIC" << false;
        // "HOUSE.PIC" is not in the list as spelled, so it takes the way of a new name. In lower
        // case it then reads like the listed file, but the window is still closed, not hidden.
        QTest::newRow("upper case of a listed name") << "HOUSE.PIC"
                                                     << "house.pic" << true;
        QTest::newRow("the untouched pattern") << ""
                                               << "*.pic" << true;
    }

    void savingAcceptsAtOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, chosenFile);
        QFETCH(bool, destroyed);
        Folder folder;
        Dialog d(SaveAs);
        // Left untouched, the box holds the *.pic written by load(), and that text is what is
        // accepted.
        if (!typed.isEmpty()) d->nameEdited(typed);
        d->acceptPressed();
        QVERIFY(d.messages().isEmpty());
        QVERIFY(!d->visible());
        QCOMPARE(d->destroyed(), destroyed);
        QCOMPARE(d.state.ChosenFile, chosenFile);
        QCOMPARE(d.state.ChosenDir, folder.root + u'/');
        QCOMPARE(d.state.FileDialogMode, 2);
    }

    void savingIgnoresAMereHighlight() {
        Folder folder;
        Dialog d(SaveAs);
        d->nameEdited(QStringLiteral("plan.pic"));
        // The highlight is the latest change, and when opening it would win. Saving stays in the
        // folder on view and takes the typed name.
        d->dirClicked(d.dirIndex(QStringLiteral("models")));
        d->acceptPressed();
        QVERIFY(!d->visible());
        QCOMPARE(d.state.ChosenDir, folder.root + u'/');
        QCOMPARE(d.state.ChosenFile, QStringLiteral("plan.pic"));
    }

    void savingInTheRootGivesASingleSlash() {
        Folder folder;
        Dialog d(SaveAs);
        QVERIFY(d->setPath(QStringLiteral("/")));
        d->nameEdited(QStringLiteral("top.pic"));
        d->acceptPressed();
        // The path is already "/" here, and adding a slash as for other folders would give "//".
        QCOMPARE(d.state.ChosenDir, QStringLiteral("/"));
        QCOMPARE(d.state.ChosenFile, QStringLiteral("top.pic"));
    }

    void onlyAChangedValueCountsAsAChange() {
        Folder folder;
        Dialog d(Open);
        // The box held *.pic, so this click changes it. The sequence below goes through both lists
        // to show that the number follows changed values and not clicks.
        d->fileClicked(d.fileIndex(QStringLiteral("boat.pic")));
        QCOMPARE(d->lastChange(), 1);
        d->dirClicked(d.dirIndex(QStringLiteral("models")));
        QCOMPARE(d->lastChange(), 2);
        d->fileClicked(d.fileIndex(QStringLiteral("boat.pic")));  // the box already holds it
        QCOMPARE(d->lastChange(), 2);
        d->fileClicked(d.fileIndex(QStringLiteral("h1.pic")));
        QCOMPARE(d->lastChange(), 1);
    }

    void cancelAndWindowManagerClose_data() {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("window manager") << true;
    }

    void cancelAndWindowManagerClose() {
        QFETCH(bool, byWindowManager);
        Folder folder;
        Dialog d(Open, folder.path(QStringLiteral("models/")), QStringLiteral("x.pic"));
        d->nameEdited(QStringLiteral("something.pic"));
        if (byWindowManager)
            d->closedByWindowManager();
        else
            d->cancelPressed();
        // Cancelling forgets the remembered directory, even though the dialog was opened in one
        // that exists.
        QCOMPARE(d.state.ChosenDir, QString());
        // The mode is what tells the caller apart: it goes from 2 to 6 on a cancel and stays 2
        // when a name is accepted.
        QCOMPARE(d.state.FileDialogMode, 6);
        QCOMPARE(d.state.ChosenFile, QStringLiteral("x.pic"));  // left as it was
        QVERIFY(d->destroyed());
        QVERIFY(!d->visible());
        // The next opening starts in the current directory again.
        d.open(Open, QString(), QString());
        QCOMPARE(d->path(), folder.root);
    }

    void theNextOpeningStartsWhereTheLastEnded() {
        Folder folder;
        Dialog d(Open);
        d->dirDoubleClicked(d.dirIndex(QStringLiteral("models")));
        d->fileClicked(d.fileIndex(QStringLiteral("x.pic")));
        d->acceptPressed();
        QCOMPARE(d.state.ChosenDir, folder.path(QStringLiteral("models/")));
        // The work area proposes the name it opened; saving starts there with that name.
        d.open(SaveAs, QString(), d.state.ChosenFile);
        QCOMPARE(d->path(), folder.path(QStringLiteral("models")));
        QCOMPARE(d->nameBox(), QStringLiteral("x.pic"));
        d->acceptPressed();
        // Slash off on loading, slash on when accepting: the value comes out the same after the
        // second round.
        QCOMPARE(d.state.ChosenDir, folder.path(QStringLiteral("models/")));
        QCOMPARE(d.state.ChosenFile, QStringLiteral("x.pic"));
    }

    void theDriveListFollowsThePath() {
        Folder folder;
        Dialog d(Open);
        QVERIFY(!d->drives().isEmpty());
        const int drive = d->drive();
        QVERIFY(drive >= 0);
        const QString root = d->drives()[drive].root;
        // This test uses the machine's real mounts, so the root cannot be named; it can only be
        // checked to be "/" or an ancestor of the folder.
        QVERIFY(root == QStringLiteral("/") || folder.root.startsWith(root + u'/'));
        // Choosing the drive on view changes nothing.
        d->driveChosen(drive);
        QCOMPARE(d->path(), folder.root);
        QVERIFY(d.messages().isEmpty());
    }

    // Each drive keeps the folder it was left at: going back to it goes back there, as long as
    // that folder is still there.
    void aDriveIsLeftAndFoundAtItsLastFolder() {
        Folder folder;
        for (const char* dir : {"disk/models/deep", "other/stuff"}) QVERIFY(QDir().mkpath(folder.path(dir)));
        ProgramState state;
        // The bare rules are used here, without ShownRules, so the outcomes can be looked at
        // directly.
        FileDialogRules rules(state);
        // Ordinary folders stand in for mounted volumes. The list has to be set before load(), so
        // that the first reading of the drives uses it.
        rules.setMountList([&] { return QStringList{folder.path("disk"), folder.path("other")}; });
        rules.load();
        // Finds a drive by its root, since its place in the list is not a given: drives() also
        // holds entries that the mount list does not name, such as "/".
        auto driveOf = [&](const char* root) {
            for (int i = 0; i < rules.drives().size(); ++i)
                if (rules.drives()[i].root == folder.path(root)) return i;
            return -1;
        };
        const int disk = driveOf("disk"), other = driveOf("other");
        QVERIFY(disk >= 0 && other >= 0);
        QVERIFY(rules.setPath(folder.path("disk/models/deep")));
        QCOMPARE(rules.drive(), disk);

        QVERIFY(rules.driveChosen(other).notice.isEmpty());
        QCOMPARE(rules.path(), folder.path("other"));  // never visited: its root
        QVERIFY(rules.setPath(folder.path("other/stuff")));
        // Both drives have been left in a subfolder by now. Going to disk and then back to other
        // shows that the two folders are remembered side by side, not just the last one.
        QVERIFY(rules.driveChosen(disk).notice.isEmpty());
        QCOMPARE(rules.path(), folder.path("disk/models/deep"));
        QVERIFY(rules.driveChosen(other).notice.isEmpty());
        QCOMPARE(rules.path(), folder.path("other/stuff"));
        QCOMPARE(rules.drive(), other);
    }

    // The drive on view is the volume that holds the path most closely: the longest mount root
    // that is the path or one of its ancestors, else "/".
    void theDriveIsTheClosestVolume_data() {
        QTest::addColumn<QString>("path");   // under the scratch folder
        QTest::addColumn<QString>("drive");  // the root expected, under the scratch folder, or "/"
        QTest::newRow("a volume's root") << "disk"
                                         << "disk";
        QTest::newRow("inside a volume") << "disk/models"
                                         << "disk";
        QTest::newRow("a volume inside a volume") << "disk/inner/deep"
                                                  << "disk/inner";
        // "diskette" begins with "disk" as plain text. The match has to end at a slash, so this
        // path belongs to "/".
        QTest::newRow("a name that begins like a volume's") << "diskette"
                                                            << "/";
        QTest::newRow("outside every volume") << "models"
                                              << "/";
    }
    void theDriveIsTheClosestVolume() {
        QFETCH(QString, path);
        QFETCH(QString, drive);
        Folder folder;
        for (const char* dir : {"disk/models", "disk/inner/deep", "diskette"})
            QVERIFY(QDir().mkpath(folder.path(dir)));
        ProgramState state;
        FileDialogRules rules(state);
        // The inner volume is named first, so taking the first or the last match would not do for
        // every row; the list itself must come out with "/" added and its roots in order, as
        // checked below.
        rules.setMountList([&] { return QStringList{folder.path("disk/inner"), folder.path("disk")}; });
        rules.load();
        const QStringList roots{"/", folder.path("disk"), folder.path("disk/inner")};
        QCOMPARE(rules.drives().size(), roots.size());
        for (int i = 0; i < roots.size(); ++i) QCOMPARE(rules.drives()[i].root, roots[i]);
        QVERIFY(rules.setPath(folder.path(path)));
        // Guards the index on the next line: a path without a drive fails here.
        QVERIFY(rules.drive() >= 0);
        QCOMPARE(rules.drives()[rules.drive()].root,
                 drive == QLatin1String("/") ? drive : folder.path(drive));
    }
};

// No display is needed, which holds as long as the rules stay free of widgets.
QTEST_GUILESS_MAIN(TestAcceptRules)
#include "tst_acceptrules.moc"
