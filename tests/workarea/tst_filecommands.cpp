// Open File and Save File in the work area, driven through the file dialog as a user would, with
// the question about unsaved changes and the messages of failed reads and writes.
#include "core/filename.h"
#include "core/inert.h"
#include "filedialog/directorylist.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "shell/mdicontainer.h"
#include "shell/rules/commandline.h"
#include "shell/startup.h"
#include "tests/support/filerights.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"
#include "workarea/rules/modelfile.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace gridcraft;
using gridcraft::testing::FileSizeLimit;
using testing::contents;
using testing::emptyModelText;
using testing::ModalAnswers;
using testing::ProgramTitle;
using testing::writeBytes;

namespace {

// A model with parts in both layers, the erase marker and reserved values.
std::vector<ModelRow> sampleGrid() {
    // The grid starts with all boxes at zero, then six rows are filled in. Box 246 is the last
    // one: an empty model takes 1729 bytes at 7 bytes a record, which makes 247 records. Boxes 20
    // and 246 hold a part in both layers, box 40 holds the marker 1000, and the third values 7 and
    // -3 must come back from a file unchanged, sign included.
    std::vector<ModelRow> g(BoxCount, ModelRow{0, 0, 0});
    g[0] = {1, 0, 0};
    g[1] = {11, 0, 0};
    g[2] = {21, 0, 0};
    g[20] = {35, 34, 0};
    g[40] = {1000, 0, 7};
    g[246] = {168, 121, -3};
    return g;
}

// Finds the first row whose text is exactly the one given and clicks the middle of it. The click
// goes to the viewport because an item view takes its mouse events there. A failed QVERIFY2 leaves
// just this helper, so the calling step goes on with nothing newly selected, though the test is
// already marked as failed.
void clickEntry(QAbstractItemView* list, const QString& text) {
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text + QStringLiteral(" is not listed")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
}

// The program with its work area open on a folder of our own, as after "&Create".
struct OpenedWorkArea : testing::OpenWorkArea {
    // A palette window that does not exist counts as hidden, so callers need not tell the two
    // apart.
    bool paletteShown() const {
        ProgramWindow* p = program.find(WindowId::Shapes);
        return p && p->isVisible();
    }

    // A model on screen with unsaved changes.
    void build(const std::vector<ModelRow>& grid) {
        // The grid goes straight into the state, so the layers have to be drawn by showModel() and
        // the change flag set by hand. A test that wants a model without unsaved changes puts
        // ModelChanged back to 0 afterwards. The file name and the caption stay as they were.
        state().ModelGrid = grid;
        display().showModel();
        state().ModelChanged = 1;
    }
};

// What the user does in the dialog: types a name (replacing the selected text) and presses Enter.
std::function<void(QWidget*)> typeAndEnter(const QString& name) {
    // The name is captured by value because the step runs later, when the dialog is up and the
    // caller's string may be gone.
    return [name](QWidget* w) {
        auto* d = static_cast<FileInfo*>(w);
        // Selecting everything first makes the typed letters replace the proposed name instead of
        // being added to it.
        d->TextBox->selectAll();
        QTest::keyClicks(d->TextBox, name);
        QTest::keyClick(d->TextBox, Qt::Key_Return);
    };
}

std::function<void(QWidget*)> cancel() {
    // Button 1 gives the dialog up; button 0 is the one that accepts, labelled "&Save" when
    // saving.
    return [](QWidget* w) { static_cast<FileInfo*>(w)->DlgButton(1)->click(); };
}

// Makes a step that copies the text of a message box into the caller's string and then leaves the
// box. The string must outlive the step, since just its address is kept. The text is read before
// the click because the box may be gone after it. Without a TextMsg widget the string keeps its
// old value, and the caller's comparison then fails.
std::function<void(QWidget*)> exitMessage(QString* text) {
    return [text](QWidget* w) {
        if (QWidget* t = w->findChild<QWidget*>(QStringLiteral("TextMsg")))
            *text = t->property("plainText").toString();
        testing::clickButton(w, QStringLiteral("AMsgExit"));
    };
}

// Every entry of a folder, hidden ones too, by name.
QStringList entries(const QString& folder) {
    // Hidden entries count so that a temporary file left behind under a dotted name would show up.
    // Sorting by name lets two listings be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A small disk of its own (a memory file system) mounted on a folder while it lives, to be
// filled up or made read-only. Making one needs the right to mount; without it, none is made.
class ScratchDisk {
public:
    // Mounting hides whatever the folder held before, so files for the test have to be written
    // after this. The path is kept as encoded bytes because the later remount and unmount need the
    // same one. A refused mount is no error here; callers ask mounted().
    explicit ScratchDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
        mounted_ = ::mount("gridcraft-test", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~ScratchDisk() {
        // MNT_DETACH takes the disk out of the folder tree at once even if something still holds a
        // file on it open, where a plain unmount would fail as busy.
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Fills every free block with a file of its own.
    bool fill() {
        // Files the test needs on the disk must be written before this, as no room is left for
        // them afterwards. The filler stays on the disk and so appears in a listing of the folder.
        QFile filler(QString::fromLocal8Bit(folder_) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly)) return false;
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so each block is flushed to make a full disk show at that
        // block. The loop ends at the first short write or failed flush; with 64 KiB in all, at
        // most 16 blocks of 4096 bytes fit.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }
    bool makeReadOnly() {
        // MS_REMOUNT changes the flags of the mounted disk and keeps its contents, so the files
        // written earlier can still be read and compared.
        return ::mount("gridcraft-test", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") ==
               0;
    }
    // A copy would unmount the same folder a second time when it is destroyed.
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// The warnings of the model files' log while it lives.
class LogWatch {
public:
    // Puts a handler in front of the one in place. The object registers itself in current_ first,
    // because the handler uses that pointer from its first message on. As there is a single
    // pointer, two watches must not live at the same time.
    LogWatch() {
        current_ = this;
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                const bool files = qstrcmp(context.category, "gridcraft.files") == 0;
                // Each message of the category is kept in lines_, whatever its type. Its warnings
                // are also collected in warnings_ and stop here, while the other messages go on to
                // the previous handler.
                if (files) current_->lines_ << text;
                if (files && type == QtWarningMsg)
                    current_->warnings_ << text;
                else
                    current_->previous_(type, context, text);
            });
    }
    ~LogWatch() {
        // The old handler goes back before the pointer is cleared; the other way round, a message
        // in between would be handled through a null pointer.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    const QStringList& warnings() const { return warnings_; }
    // Every line of the files' log, its debug lines too once they are on.
    const QStringList& lines() const { return lines_; }

private:
    static inline LogWatch* current_ = nullptr;  // the message handler is a plain function
    QtMessageHandler previous_ = nullptr;
    QStringList warnings_;
    QStringList lines_;
};

// These are the fixed first lines of the two messages; the reason follows after a line break.
// Message14 begins with a blank because the chosen name stands in front of it, as in "old.pic Bad
// Filename. Must be in the form MYFILE.PIC".
const QString Message13 = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString Message14 = QStringLiteral(" Bad Filename. Must be in the form MYFILE.PIC");

}  // namespace

// Each test opens a work area of its own, so no state passes from one to the next. The answers are
// set up before the button is clicked, because the click returns when the dialogs are over; the
// ModalAnswers object carries out its steps while they are up. Its done() is then checked before
// the state, so that a dialog that went wrong is reported as such and not as a wrong model.
class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    // As main() does: a file-size limit then fails a write instead of ending the suite.
    void initTestCase() { prepareProcess(); }

    void saveThenOpenBringsTheModelBack() {
        OpenedWorkArea w;
        w.build(sampleGrid());
        bool paletteHiddenDuringDialog = false;
        QString dialogCaption, acceptCaption;
        ModalAnswers saving([&](QWidget* d) {
            // The palette is back once the command has ended, so its being hidden can be seen only
            // from inside the dialog.
            paletteHiddenDuringDialog = !w.paletteShown();
            dialogCaption = d->windowTitle();
            acceptCaption = static_cast<FileInfo*>(d)->DlgButton(0)->text();
            // The name is typed in mixed case on purpose: "Model1.PIC" has to arrive as
            // "model1.pic", on the disk, in ModelFileName and in the caption.
            typeAndEnter(QStringLiteral("Model1.PIC"))(d);
        });
        // Starting from 0 makes the 1 found after the command prove that the command set it.
        w.state().SkipNextRelease = 0;  // a part picked since the work area opened
        w.display().FileSave->click();
        QVERIFY2(saving.done(), qPrintable(saving.error()));
        QVERIFY(paletteHiddenDuringDialog);
        QCOMPARE(dialogCaption, QStringLiteral("Save As"));
        QCOMPARE(acceptCaption, QStringLiteral("&Save"));
        // The bytes on the disk are compared with the formatter's own output, so this shows that
        // the file is complete and untouched on its way out. Whether the format can be read again
        // is shown by the second half of the test.
        QCOMPARE(contents(w.path(QStringLiteral("model1.pic"))), modelfile::formatModel(sampleGrid()));
        QCOMPARE(w.state().ModelFileName, QStringLiteral("model1.pic"));
        QCOMPARE(w.state().ModelChanged, 0);
        QCOMPARE(w.state().SkipNextRelease, 1);
        QCOMPARE(w.state().FileDialogMode, 0);
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [model1.pic]"));
        QVERIFY(w.paletteShown());
        QVERIFY(!w.program.isOpen(WindowId::FileInfo));

        // Emptied and opened again: the dialog proposes the file, Enter takes it.
        w.display().emptyWorkArea();
        // The proposal is read before Enter is pressed, while the dialog still exists.
        QString proposed;
        ModalAnswers opening([&](QWidget* d) {
            proposed = static_cast<FileInfo*>(d)->TextBox->text();
            QTest::keyClick(static_cast<FileInfo*>(d)->TextBox, Qt::Key_Return);
        });
        w.state().SkipNextRelease = 0;
        w.display().FileOpen->click();
        QVERIFY2(opening.done(), qPrintable(opening.error()));
        QCOMPARE(opening.windows(), QStringList{"gridcraft::FileInfo"});  // nothing was unsaved: no question
        QCOMPARE(w.state().SkipNextRelease, 1);
        QCOMPARE(proposed, QStringLiteral("model1.pic"));
        // The work area was emptied after the save, so these values can have come only from the
        // file.
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QStringLiteral("model1.pic"));
        QCOMPARE(w.state().ModelChanged, 0);
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [model1.pic]"));
        // The layers show the parts; 0 and 1000 show nothing.
        QVERIFY(!w.display().layerPicture(20, BackLayer).isNull());
        QVERIFY(!w.display().layerPicture(20, FrontLayer).isNull());
        QVERIFY(w.display().layerPicture(40, BackLayer).isNull());
        QVERIFY(w.display().layerPicture(3, BackLayer).isNull());
    }

    void anEmptyModelIsSavedAsTheStandardText() {
        OpenedWorkArea w;
        ModalAnswers answers(typeAndEnter(QStringLiteral("empty.pic")));
        w.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        const QByteArray bytes = contents(w.path(QStringLiteral("empty.pic")));
        // 247 records of 7 bytes make 1729: five characters for "0,0,0" and two for the end of the
        // line. The size is checked first because a wrong length is easier to read in a report
        // than two long texts that differ.
        QCOMPARE(bytes.size(), 1729);
        QCOMPARE(bytes, emptyModelText());
    }

    void questionSevenBeforeOpeningOverChanges_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("fromFrame");
        QTest::newRow("Yes: save first") << true << false;
        QTest::newRow("No: open anyway") << false << false;
        // Closed without an answer, the box keeps the changes: as Yes.
        QTest::newRow("closed from its frame: as Yes") << true << true;
    }

    // Answers the question about unsaved changes in three ways and checks both outcomes. Yes does
    // not save by itself: it stops the open and leaves the model as it is, so that the user can
    // save it. Only No goes on to the file dialog.
    void questionSevenBeforeOpeningOverChanges() {
        QFETCH(bool, yes);
        QFETCH(bool, fromFrame);
        OpenedWorkArea w;
        QVERIFY(writeBytes(w.path(QStringLiteral("other.pic")), emptyModelText()));
        w.build(sampleGrid());
        int question = 0;
        bool paletteHidden = false;
        std::vector<ModalAnswers::Step> steps{{[&](QWidget* box) {
            // The code of the question is read while the box is up, together with the state of the
            // palette.
            question = w.state().YesNoCode;
            paletteHidden = !w.paletteShown();
            if (fromFrame)
                box->close();
            else
                testing::clickButton(box, yes ? QStringLiteral("AllYes") : QStringLiteral("AllNo"));
        }}};
        if (!yes)
            steps.push_back({[&](QWidget* d) {
                // The file is taken from the list with a click and Enter here, where other tests
                // type its name.
                clickEntry(static_cast<FileInfo*>(d)->FileListBox, QStringLiteral("other.pic"));
                QTest::keyClick(static_cast<FileInfo*>(d)->FileListBox, Qt::Key_Return);
            }});
        else  // a file dialog that should not come is cancelled, so that the test ends
            steps.push_back({cancel()});
        ModalAnswers answers(steps);
        w.state().SkipNextRelease = 0;  // a part picked since the work area opened
        w.display().FileOpen->click();
        // After Yes the cancel step queued for an unwanted file dialog must stay unused. So the
        // list of windows is checked instead of done(): the question alone may have appeared, with
        // neither an open nor a save dialog behind it.
        if (yes)
            QCOMPARE(answers.windows(), QStringList{"gridcraft::AllYesNo"});
        else
            QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(question, QuestionSaveBeforeOpen);
        QVERIFY(paletteHidden);
        QVERIFY(w.paletteShown());
        QCOMPARE(w.state().SkipNextRelease, 1);
        if (yes) {
            QCOMPARE(w.state().ModelGrid, sampleGrid());
            QCOMPARE(w.state().ModelChanged, 1);
            QCOMPARE(w.caption(), ProgramTitle);
        } else {
            // The file holds an empty model, so a grid of zeros shows that the sample parts were
            // replaced.
            QCOMPARE(w.state().ModelGrid, std::vector<ModelRow>(BoxCount, ModelRow{0, 0, 0}));
            QCOMPARE(w.state().ModelChanged, 0);
            QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [other.pic]"));
        }
    }

    // No to the question, then Cancel: nothing was opened, so the changes are still unsaved.
    void cancelInOpenKeepsTheModelAndTheChange() {
        OpenedWorkArea w;
        w.build(sampleGrid());
        // Only the state gets this name; the caption does not yet show it. That the caption ends
        // with [before.pic] shows that a cancelled open writes it afresh from ModelFileName.
        w.state().ModelFileName = QStringLiteral("before.pic");
        ModalAnswers answers(
            {{[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllNo")); }}, {cancel()}});
        w.display().FileOpen->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
        QCOMPARE(w.state().ModelChanged, 1);
        QCOMPARE(w.state().FileDialogMode, 0);
        QCOMPARE(w.state().ChosenDir, QString());
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [before.pic]"));
        QVERIFY(w.paletteShown());
    }

    void cancelInSaveWritesNothingAndKeepsTheChange() {
        OpenedWorkArea w;
        w.build(sampleGrid());
        ModalAnswers answers(cancel());
        w.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(w.state().ModelChanged, 1);
        QCOMPARE(w.state().FileDialogMode, 0);
        QCOMPARE(w.state().SkipNextRelease, 1);
        // The folder starts without files, so an empty list means that neither a model nor a
        // visible temporary file was written.
        QCOMPARE(QDir(w.folder).entryList(QDir::Files), QStringList());
        QCOMPARE(w.caption(), ProgramTitle);
        QVERIFY(w.paletteShown());
    }

    // Files that cannot be read as models: MessageCannotOpen, and nothing of the model changes. Why
    // stands on a line below: what the system said, or what is wrong with the contents.
    void aBadFileLeavesTheModelAsItWas_data() {
        // The text is what the file holds when the dialog lists it. An empty swap leaves the file
        // alone, so that the contents themselves are at fault; the other rows keep good or empty
        // contents and spoil the file after it was picked.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("swap");    // what the listed file becomes before Enter
        QTest::addColumn<QString>("reason");  // %P the file
        const QString cutShort = QStringLiteral("The file ends too soon: a part of the model is missing.");
        const QString notANumber = QStringLiteral("The file holds something that is not a number.");
        // 246 records are 1722 of the 1729 bytes: the file ends cleanly after a record, and just
        // the last one is missing.
        QTest::newRow("246 records") << emptyModelText().left(246 * 7) << "" << cutShort;
        // 142 whole records take 994 bytes, so a cut at 1000 falls six bytes into the 143rd,
        // before its last byte.
        QTest::newRow("cut in the middle of a record") << emptyModelText().left(1000) << "" << cutShort;
        // The values of the grid are 16-bit signed numbers, whose largest is 32767, so 40000 does
        // not fit. The replacement takes the first five characters, the "0,0,0" of the first
        // record, and leaves its line end in place.
        QTest::newRow("a value out of range") << emptyModelText().replace(0, 5, "0,0,40000") << ""
                                              << "The file holds a number that is too big.";
        // 241 fits the number type and fails as a part number. The marker 1000 is larger and yet
        // accepted, as the test of the erased layer shows, so this is not a plain upper limit.
        QTest::newRow("a part that does not exist") << emptyModelText().replace(0, 5, "241,0,0") << ""
                                                    << "The file holds a part number that does not exist.";
        QTest::newRow("an empty field") << emptyModelText().replace(0, 5, "0,,0") << "" << notANumber;
        QTest::newRow("binary junk") << QByteArray(4000, '\xff') << "" << notANumber;
        // A hundred digits in a row without a comma are reported as no number at all, not as one
        // that is too big.
        QTest::newRow("a field too long to be a number") << QByteArray(100, '1') << "" << notANumber;
        // Sparse: the 2 GiB cost no disk.
        QTest::newRow("2 GiB of zero bytes") << QByteArray() << "sparse"
                                             << "The file is too big to be a model.";
        QTest::newRow("gone before it was read") << emptyModelText() << "gone"
                                                 << "There is no file %P.";
        QTest::newRow("a directory by then") << emptyModelText() << "directory"
                                             << "%P is a folder, not a file.";
        QTest::newRow("a pipe by then") << emptyModelText() << "fifo"
                                        << "%P is not an ordinary file.";
        QTest::newRow("not allowed to read it") << emptyModelText() << "unreadable"
                                                << "The program is not allowed to read %P.";
    }

    // The bad file has to be an ordinary one while the dialog builds its list, or it could not be
    // picked. So it is made first, clicked, and changed between the click and Enter. Whatever the
    // cause, the outcome is the same: one message with its reason, one warning, and the old model
    // with its name still in place.
    void aBadFileLeavesTheModelAsItWas() {
        QFETCH(QByteArray, text);
        QFETCH(QString, swap);
        QFETCH(QString, reason);
        OpenedWorkArea w;
        const QString bad = w.path(QStringLiteral("bad.pic"));
        QVERIFY(writeBytes(bad, text));
        w.build(sampleGrid());
        // build() marks the model as changed, and the question about unsaved changes would then
        // come before the file dialog.
        w.state().ModelChanged = 0;
        w.state().ModelFileName = QStringLiteral("before.pic");
        QString shown;
        // An optional, so that it can begin inside the first step and end in the second; its life
        // spans just the attempt to read.
        std::optional<testing::ObeyPermissions> obey;
        ModalAnswers answers({{[&](QWidget* d) {
                                  clickEntry(static_cast<FileInfo*>(d)->FileListBox,
                                             QStringLiteral("bad.pic"));
                                  if (swap == QLatin1String("unreadable")) {
                                      QFile::setPermissions(bad, QFileDevice::WriteOwner);
                                      obey.emplace();
                                  } else if (swap == QLatin1String("sparse")) {
                                      // The 64-bit type is needed: 2 shifted by 30 is 2147483648,
                                      // one more than a 32-bit int can hold.
                                      QFile(bad).resize(qint64(2) << 30);
                                  } else if (!swap.isEmpty()) {
                                      // "gone", "directory" and "fifo" all begin by removing the
                                      // file, since neither a folder nor a pipe can be made under
                                      // a name that is taken.
                                      QFile::remove(bad);
                                  }
                                  if (swap == QLatin1String("directory")) QDir().mkdir(bad);
                                  // A plain open of a pipe for reading waits until somebody opens
                                  // it for writing. Nobody does here, so a program that did not
                                  // look at the kind of file first would hang in this row.
                                  if (swap == QLatin1String("fifo"))
                                      ::mkfifo(QFile::encodeName(bad).constData(), 0600);
                                  QTest::keyClick(static_cast<FileInfo*>(d)->FileListBox, Qt::Key_Return);
                              }},
                              {[&](QWidget* box) {
                                  obey.reset();
                                  exitMessage (&shown)(box);
                              }}});
        LogWatch log;
        w.state().SkipNextRelease = 0;  // a part picked since the work area opened
        w.display().FileOpen->click();
        // Ends it a second time for the case that the message box did not come and its step did
        // not run; on an empty optional this does nothing.
        obey.reset();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(answers.windows(), (QStringList{"gridcraft::FileInfo", "gridcraft::AMsgbox"}));
        QCOMPARE(w.state().MessageNumber, MessageCannotOpen);
        // The replacement works on a copy, because replace() changes the string it is called on.
        QCOMPARE(shown,
                 reason.isEmpty() ? Message13 : Message13 + u'\n' + QString(reason).replace("%P", bad));
        // Exactly one warning is allowed, and it must name the full path, so that the log tells
        // which file failed.
        QVERIFY2(log.warnings().size() == 1 && log.warnings().first().contains(bad),
                 qPrintable(log.warnings().join('\n')));
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
        QVERIFY(!w.display().layerPicture(0, BackLayer).isNull());  // still on screen
        QCOMPARE(w.state().ModelChanged, 0);
        QCOMPARE(w.state().SkipNextRelease, 1);
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [before.pic]"));
        QVERIFY(w.paletteShown());
    }

    // No to the question, then a file that cannot be read: nothing was opened, so the model on
    // the screen still has its unsaved changes.
    void aFailedOpenKeepsTheUnsavedChange() {
        OpenedWorkArea w;
        // 100 bytes are 14 records and 2 bytes of the next, so the file is cut short.
        QVERIFY(writeBytes(w.path(QStringLiteral("bad.pic")), emptyModelText().left(100)));
        w.build(sampleGrid());
        QString shown;
        ModalAnswers answers({{[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllNo")); }},
                              {typeAndEnter(QStringLiteral("bad.pic"))},
                              {exitMessage(&shown)}});
        w.display().FileOpen->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(shown,
                 Message13 + QStringLiteral("\nThe file ends too soon: a part of the model is missing."));
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelChanged, 1);
    }

    void anErasedLayerIsKeptAndWrittenBack() {
        OpenedWorkArea w;
        // Only the first record changes, from "0,0,0" to "1000,0,0"; its line end and the other
        // 246 records stay.
        QVERIFY(writeBytes(w.path(QStringLiteral("marker.pic")), emptyModelText().replace(0, 5, "1000,0,0")));
        ModalAnswers opening(typeAndEnter(QStringLiteral("marker.pic")));
        w.display().FileOpen->click();
        QVERIFY2(opening.done(), qPrintable(opening.error()));
        QCOMPARE(w.state().ModelGrid[0], (ModelRow{1000, 0, 0}));
        QVERIFY(w.display().layerPicture(0, BackLayer).isNull());
        ModalAnswers saving(typeAndEnter(QStringLiteral("copy.pic")));
        w.display().FileSave->click();
        QVERIFY2(saving.done(), qPrintable(saving.error()));
        // The files match byte for byte, so the marker is written as 1000 and is not turned into 0
        // on the way, although both draw nothing.
        QCOMPARE(contents(w.path(QStringLiteral("copy.pic"))),
                 contents(w.path(QStringLiteral("marker.pic"))));
    }

    // Saves that cannot be done, by their cause: MessageCannotSave with the chosen name and the reason
    // below it, the old file whole, nothing left behind, the model still marked as changed, and
    // the details in the log.
    void aFailedSaveLosesNothing_data() {
        // Typed and chosen differ where the dialog changes the name: "Folder.PIC" becomes
        // "folder.pic". The faults are brought about by the test itself, and rows without one fail
        // because of the name alone.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");  // as MessageCannotSave quotes it
        QTest::addColumn<QString>("folder");  // entered in the dialog first, under the program's folder
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");  // %F the folder, %P the file
        // The limit of 1000 bytes lies below the 1729 the model needs, and the message has to give
        // both numbers.
        QTest::newRow("a file-size limit")
            << "old.pic"
            << "old.pic"
            << ""
            << "limit"
            << "This computer lets the program write files of only 1000 bytes, and the model needs 1729.";
        QTest::newRow("a read-only folder") << "old.pic"
                                            << "old.pic"
                                            << "models"
                                            << "read-only"
                                            << "The folder %F is not writable.";
        QTest::newRow("a read-only file") << "old.pic"
                                          << "old.pic"
                                          << ""
                                          << "read-only file"
                                          << "The file %P is read-only.";
        QTest::newRow("a folder that has vanished") << "old.pic"
                                                    << "old.pic"
                                                    << "models"
                                                    << "vanished"
                                                    << "The folder %F is not there any more.";
        QTest::newRow("no space left on the disk") << "old.pic"
                                                   << "old.pic"
                                                   << "disk"
                                                   << "full"
                                                   << "There is no space left on the disk.";
        QTest::newRow("a read-only disk")
            << "old.pic"
            << "old.pic"
            << "disk"
            << "read-only disk"
            << "The disk that holds the folder %F can only be read, not written.";
        QTest::newRow("the name is a directory") << "Folder.PIC"
                                                 << "folder.pic"
                                                 << ""
                                                 << "directory"
                                                 << "%P is a folder, not a file.";
        // 245 letters and ".pic" make 249, one more than the 248 the message allows.
        const QString tooLong = QString(245, u'n') + QStringLiteral(".pic");
        QTest::newRow("a name too long for the temporary file beside it")
            << tooLong << tooLong << ""
            << ""
            << "The name is too long: use at most 248 letters.";
        QTest::newRow("a name that is only the extension")
            << ".PIC"
            << ".pic"
            << ""
            << ""
            << "A name cannot begin with a dot: the file would be hidden.";
        // Nothing is typed, just Enter pressed. The field then still holds "*.pic", although
        // ModelFileName is "before.pic": the proposal is not taken from that name.
        QTest::newRow("the untouched pattern") << ""
                                               << "*.pic"
                                               << ""
                                               << ""
                                               << "A name cannot hold \"*\" or \"?\".";
        // The folder "sub" exists, so the dialog lets the name through and the save itself has to
        // refuse the slash. With a folder that does not exist the dialog would stay open instead.
        QTest::newRow("a name with a directory") << "sub/Plan.pic"
                                                 << "sub/plan.pic"
                                                 << ""
                                                 << ""
                                                 << "A name cannot hold \"/\".";
    }

    // Prepares a folder with an old file in it, lets the user choose a name, and brings the fault
    // about just as the dialog closes. The order of the preparations matters: the disk is mounted,
    // then the old file written, then the disk filled or made read-only, and the listing taken
    // last.
    void aFailedSaveLosesNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, folder);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        OpenedWorkArea w;
        const QString target = folder.isEmpty() ? w.folder : w.path(folder);
        QVERIFY(QDir().mkpath(target));
        // Declared after the work area, so that the disk is unmounted before the work area is torn
        // down.
        std::optional<ScratchDisk> disk;
        if (fault == QLatin1String("full") || fault == QLatin1String("read-only disk")) {
            disk.emplace(target);
            if (!disk->mounted())
                QSKIP("no small disk of its own can be made here (it needs the right to mount)");
        }
        const QByteArray old = modelfile::formatModel(sampleGrid());
        // On a mounted disk this must come after the mount, which would otherwise hide the file,
        // and before the disk is filled or made read-only.
        QVERIFY(writeBytes(target + QStringLiteral("/old.pic"), old));
        QVERIFY(QDir().mkdir(w.path(QStringLiteral("sub"))));
        if (fault == QLatin1String("directory")) QVERIFY(QDir().mkdir(w.path(QStringLiteral("folder.pic"))));
        if (fault == QLatin1String("read-only file"))
            QVERIFY(QFile::setPermissions(target + QStringLiteral("/old.pic"),
                                          QFileDevice::ReadOwner | QFileDevice::ReadOther));
        if (fault == QLatin1String("full")) QVERIFY(disk->fill());
        if (fault == QLatin1String("read-only disk")) QVERIFY(disk->makeReadOnly());
        // Taken after all preparations, so it holds the filler and the folder "folder.pic" where
        // there is one. Anything the failed save adds or removes makes the later listing differ.
        const QStringList before = entries(target);
        // These parts differ from those in old.pic, so a file that was overwritten, even in part,
        // could not pass for the old one.
        w.build(std::vector<ModelRow>(BoxCount, ModelRow{5, 6, 0}));
        w.state().ModelFileName = QStringLiteral("before.pic");

        // The fault comes between the choice in the dialog and the writing.
        std::optional<FileSizeLimit> limit;
        std::optional<testing::ObeyPermissions> obey;
        // The dialog needs a working folder to list and enter, so the fault waits for the dialog's
        // window to close; the save writes after that. Windows with another id are ignored, the
        // message box among them.
        QObject::connect(&w.program, &Program::windowClosed, &w.program, [&](WindowId id) {
            if (id != WindowId::FileInfo) return;
            if (fault == QLatin1String("limit")) limit.emplace(1000);
            if (fault == QLatin1String("vanished")) QDir(target).removeRecursively();
            if (fault == QLatin1String("read-only")) {
                // Read and enter without write: the folder can still be listed, but no file can be
                // made or replaced in it.
                QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                obey.emplace();
            }
            if (fault == QLatin1String("read-only file")) obey.emplace();
        });
        QString shown;
        ModalAnswers answers({{[&](QWidget* d) {
                                  auto* dialog = static_cast<FileInfo*>(d);
                                  if (!folder.isEmpty()) {
                                      clickEntry(dialog->DirsBox, folder);
                                      QTest::keyClick(dialog->DirsBox, Qt::Key_Return);
                                  }
                                  if (typed.isEmpty())
                                      QTest::keyClick(dialog->TextBox, Qt::Key_Return);
                                  else
                                      typeAndEnter(typed)(d);
                              }},
                              {[&](QWidget* box) {
                                  // The limit and the rights go back to normal before the box is
                                  // dealt with, so the fault touches the save and nothing that
                                  // follows.
                                  limit.reset();
                                  obey.reset();
                                  exitMessage (&shown)(box);
                              }}});
        LogWatch log;
        w.display().FileSave->click();
        limit.reset();
        obey.reset();
        // The rights come back before the first check, because a failed check leaves the test at
        // once and would leave a folder that cannot be emptied. The result is ignored: where the
        // folder has vanished there is nothing to change.
        QFile::setPermissions(target,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(w.state().MessageNumber, MessageCannotSave);
        // %F becomes the folder and %P the full path of the chosen name, so the row "Folder.PIC"
        // expects the path ending in "/folder.pic".
        reason.replace(QStringLiteral("%F"), target).replace(QStringLiteral("%P"), target + u'/' + chosen);
        QCOMPARE(shown, chosen + Message14 + u'\n' + reason);
        QVERIFY2(log.warnings().size() == 1 && log.warnings().first().contains(chosen),
                 qPrintable(log.warnings().join('\n')));
        QCOMPARE(w.state().ModelChanged, 1);
        QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
        // A folder that was removed has no old file to compare. In the other rows the old bytes
        // and the listing must both be unchanged, which also rules out a leftover temporary file.
        if (fault != QLatin1String("vanished")) {
            QCOMPARE(contents(target + QStringLiteral("/old.pic")), old);
            QCOMPARE(entries(target), before);
        }
        QCOMPARE(entries(w.path(QStringLiteral("sub"))), QStringList());
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [before.pic]"));
        QVERIFY(w.paletteShown());
    }

    void aTypedDirectoryThatDoesNotExistKeepsTheDialogOpen() {
        OpenedWorkArea w;
        w.build(sampleGrid());
        QString boxText;
        // Catches the text of the platform's message in a string, where the test can compare it.
        w.program.platform().setMessageHandler([&](const Platform::Message& m) { boxText = m.text; });
        ModalAnswers answers([&](QWidget* d) {
            typeAndEnter(QStringLiteral("nodir/x.pic"))(d);
            // Enter on a name in a missing folder must leave the dialog up. The second name is
            // then typed into the same dialog, replacing the first, and shows that it still works.
            QVERIFY(d->isVisible());
            typeAndEnter(QStringLiteral("kept.pic"))(d);
        });
        w.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(
            boxText,
            QStringLiteral("Cannot open the directory %1: No such file or directory").arg(w.path("nodir")));
        QCOMPARE(contents(w.path(QStringLiteral("kept.pic"))), modelfile::formatModel(sampleGrid()));
        QCOMPARE(w.state().ModelChanged, 0);
    }

    void theDialogReopensWhereTheLastFileWas() {
        OpenedWorkArea w;
        QVERIFY(QDir().mkdir(w.path(QStringLiteral("models"))));
        // The 31 in the first box tells this model from an empty one, so the later check proves
        // that this file was read.
        QVERIFY(
            writeBytes(w.path(QStringLiteral("models/tower.pic")), emptyModelText().replace(0, 5, "31,0,0")));
        ModalAnswers opening([&](QWidget* d) {
            auto* dialog = static_cast<FileInfo*>(d);
            clickEntry(dialog->DirsBox, QStringLiteral("models"));
            QTest::keyClick(dialog->DirsBox, Qt::Key_Return);  // enters it
            clickEntry(dialog->FileListBox, QStringLiteral("tower.pic"));
            QTest::keyClick(dialog->FileListBox, Qt::Key_Return);
        });
        w.display().FileOpen->click();
        QVERIFY2(opening.done(), qPrintable(opening.error()));
        QCOMPARE(w.state().ModelGrid[0][BackLayer], std::int16_t(31));
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [tower.pic]"));
        w.state().ModelChanged = 1;
        // Typed without a folder, the name has to land in "models", where the last file was
        // opened. The check at the end looks for it there.
        ModalAnswers saving(typeAndEnter(QStringLiteral("tower2.pic")));
        w.display().FileSave->click();
        QVERIFY2(saving.done(), qPrintable(saving.error()));
        QVERIFY(QFile::exists(w.path(QStringLiteral("models/tower2.pic"))));
    }

    // A model dragged from a file manager and dropped on the work area opens as Open File opens
    // it: QuestionSaveBeforeOpen first over unsaved changes (Yes keeps them, as does a box closed without an
    // answer), then the model, its name in the caption, and the dialog's next opening in its
    // folder.
    void aDroppedModelOpensAsOpenFile_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("answer");  // to QuestionSaveBeforeOpen; empty: none is asked
        QTest::addColumn<bool>("opened");
        QTest::newRow("no unsaved changes") << false << "" << true;
        QTest::newRow("unsaved changes, No: open anyway") << true << "AllNo" << true;
        QTest::newRow("unsaved changes, Yes: save first") << true << "AllYes" << false;
        QTest::newRow("unsaved changes, the box closed") << true << "close" << false;
    }
    void aDroppedModelOpensAsOpenFile() {
        QFETCH(bool, unsaved);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        OpenedWorkArea w;
        QVERIFY(QDir().mkdir(w.path(QStringLiteral("elsewhere"))));
        const QString dropped = w.path(QStringLiteral("elsewhere/Tower.pic"));
        QVERIFY(writeBytes(dropped, emptyModelText().replace(0, 5, "31,0,0")));
        w.build(sampleGrid());
        w.state().ModelFileName = QStringLiteral("before.pic");
        if (!unsaved) w.state().ModelChanged = 0;

        int question = 0;
        bool paletteHidden = false;
        // Without an answer in the row the list stays empty: no box is expected at all.
        std::vector<ModalAnswers::Step> steps;
        if (!answer.isEmpty())
            steps.push_back({[&](QWidget* box) {
                question = w.state().YesNoCode;
                paletteHidden = !w.paletteShown();
                if (answer == QLatin1String("close"))
                    box->close();
                else
                    testing::clickButton(box, answer);
            }});
        ModalAnswers answers(steps);
        QVERIFY(drop(w.display(), {QUrl::fromLocalFile(dropped)}));
        // The drop ends at once; the open follows from the event loop.
        QTRY_VERIFY2(answers.done(), qPrintable(answers.error()));
        // With no step to wait for, done() can hold before the open has even begun. The next two
        // lines therefore wait for the end of any modal window and then for the new name, which
        // shows that the model was taken in.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        if (opened) QTRY_COMPARE(w.state().ModelFileName, QStringLiteral("Tower.pic"));
        QCOMPARE(w.state().SkipNextRelease, 1);
        QVERIFY(w.paletteShown());
        if (!answer.isEmpty()) {
            QCOMPARE(question, QuestionSaveBeforeOpen);
            QVERIFY(paletteHidden);
        }
        if (opened) {
            QCOMPARE(w.state().ModelGrid[0], (ModelRow{31, 0, 0}));
            // Box 20 held 35 and 34 before, so the zeros show that the whole grid was replaced and
            // not just the first box.
            QCOMPARE(w.state().ModelGrid[20], (ModelRow{0, 0, 0}));
            // The dropped name keeps its capital letter, unlike a name typed in the dialog, which
            // is put in lower case.
            QCOMPARE(w.state().ModelFileName, QStringLiteral("Tower.pic"));
            QCOMPARE(w.state().ModelChanged, 0);
            QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [Tower.pic]"));
            QCOMPARE(w.state().ChosenDir, w.path(QStringLiteral("elsewhere/")));
            QCOMPARE(w.state().ChosenFile, QStringLiteral("Tower.pic"));
            QCOMPARE(w.state().FileDialogMode, 0);
            // Save File then proposes the name, in the dropped file's folder.
            QString startedIn, proposed;
            ModalAnswers saving([&](QWidget* d) {
                auto* dialog = static_cast<FileInfo*>(d);
                startedIn = dialog->rules().path();
                proposed = dialog->TextBox->text();
                // Cancelled, because the folder and the name it starts with are all that is wanted
                // here.
                cancel()(d);
            });
            w.display().FileSave->click();
            QVERIFY2(saving.done(), qPrintable(saving.error()));
            // Both sides are made canonical, since the same folder may be written with a link or a
            // closing slash in one of them.
            QCOMPARE(QDir(startedIn).canonicalPath(),
                     QDir(w.path(QStringLiteral("elsewhere"))).canonicalPath());
            QCOMPARE(proposed, QStringLiteral("Tower.pic"));
        } else {
            QCOMPARE(w.state().ModelGrid, sampleGrid());
            QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
            QCOMPARE(w.state().ModelChanged, 1);
            QCOMPARE(w.caption(), ProgramTitle);  // the caption was not touched
        }
    }

    // A dropped file that is not a model: MessageCannotOpen with its reason, the model as it was.
    void aDroppedFileThatIsNoModel() {
        OpenedWorkArea w;
        // A folder whose name ends like a model's: the drop itself is taken, and the failure comes
        // later, in the message.
        const QString folder = w.path(QStringLiteral("a folder.pic"));
        QVERIFY(QDir().mkdir(folder));
        w.build(sampleGrid());
        w.state().ModelChanged = 0;
        QString shown;
        ModalAnswers answers(exitMessage(&shown));
        QVERIFY(drop(w.display(), {QUrl::fromLocalFile(folder)}));
        QTRY_VERIFY2(answers.done(), qPrintable(answers.error()));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shown, Message13 + u'\n' + QStringLiteral("%1 is a folder, not a file.").arg(folder));
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QString());
        QTRY_VERIFY(w.paletteShown());
    }

    // A name is the bytes the system gives: one that is not UTF-8, or that holds a line end or an
    // escape, opens from the command line and from a drop like any other; the caption, the log
    // and the messages show its control characters and stray bytes as \xNN, never raw.
    void namesOfEveryByte_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("dropped");
        // Each name is tried by both ways in, which makes six rows. In the expected text one byte
        // becomes four characters: the line end 0x0a in "two", line end, "lines.pic" is shown as a
        // backslash followed by x0a.
        for (const bool dropped : {false, true}) {
            const char* how = dropped ? "dropped" : "named on the command line";
            QTest::addRow("a byte that is not UTF-8, %s", how)
                << QByteArray("caf\xe9 \xff.pic") << "caf\\xe9 \\xff.pic" << dropped;
            QTest::addRow("a line end, %s", how)
                << QByteArray("two\nlines.pic") << "two\\x0alines.pic" << dropped;
            QTest::addRow("an escape, %s", how)
                << QByteArray("\x1b]0;owned\x07\x1b[2J.pic") << "\\x1b]0;owned\\x07\\x1b[2J.pic" << dropped;
        }
    }
    void namesOfEveryByte() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QFETCH(bool, dropped);
        OpenedWorkArea w;
        const QByteArray path = QFile::encodeName(w.folder) + '/' + name;
        const QByteArray model = modelfile::formatModel(sampleGrid());
        {
            // The file is made with system calls because a name that is not UTF-8 has to reach the
            // disk as these exact bytes. O_EXCL makes the call fail if the name is already there.
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, model.constData(), size_t(model.size())), ssize_t(model.size()));
            ::close(fd);
        }
        // Set up once the file exists, the guard removes it on each way out of the test, a failed
        // check included.
        const auto removeIt = qScopeGuard([&] { ::unlink(path.constData()); });  // Qt cannot name it
        // The line about an opened model is a debug line and has to be switched on before the
        // open. The guard below puts the rules back even if a check fails.
        QLoggingCategory::setFilterRules(QStringLiteral("gridcraft.files.debug=true"));
        const auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        LogWatch log;
        ModalAnswers noBox(
            std::vector<ModalAnswers::Step>{});  // MessageCannotOpen would fail it, not hang it
        if (dropped) {
            // The address is built from the bytes themselves: 0xe9 becomes %E9, while the slashes
            // are left as they are to keep the path a path.
            QVERIFY(drop(w.display(), {QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))}));
        } else {
            // As start-up takes the program's arguments: their bytes, as the system gives them.
            const CommandLine line = readCommandLine({QStringLiteral("gridcraft"), decodeName(path)});
            QVERIFY(!line.answer);
            w.display().openNamedModel(line.model);
        }
        // A dropped file is opened from the event loop, after drop() has returned, so the grid is
        // waited for.
        QTRY_COMPARE(w.state().ModelGrid, sampleGrid());
        QVERIFY2(noBox.done(), qPrintable(noBox.error()));
        // Encoding the stored name gives back the very bytes on the disk, so nothing was lost when
        // they were decoded.
        QCOMPARE(encodeName(w.state().ModelFileName), name);
        QCOMPARE(w.caption(), ProgramTitle + QStringLiteral(" [") + shown + u']');
        QVERIFY2(log.lines().size() == 1 &&
                     log.lines().first() == QStringLiteral("opened ") + inert(decodeName(path)),
                 qPrintable(log.lines().join(u'\n')));
        // The check before this builds its expected text with inert() itself; this one compares
        // with the form written out by hand in the row, so a mistake in inert() shows as well.
        QVERIFY2(log.lines().first().endsWith(shown), qPrintable(log.lines().first()));
    }

    // A name holding a line end or an escape, in the message of a failed open and in the log.
    void aHostileNameInTheMessage() {
        OpenedWorkArea w;
        // No file of this name is made, so the open fails and the name has to appear in the
        // message and in the log.
        const QString name = QStringLiteral("\x1b[2Jgone\n.pic");
        QString shown;
        ModalAnswers answers(exitMessage(&shown));
        LogWatch log;
        w.display().openNamedModel(w.path(name));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(
            shown,
            Message13 + u'\n' +
                QStringLiteral("There is no file %1.").arg(w.path(QStringLiteral("\\x1b[2Jgone\\x0a.pic"))));
        QCOMPARE(log.lines().size(), 1);
        // The part after the first line break is taken, which drops the fixed sentence and its own
        // break. All that remains comes from the reason and the name, so a control character found
        // there, a raw line end too, is one that was not replaced.
        for (const QString& text : QStringList{shown.section(u'\n', 1)} + log.lines())
            for (const QChar c : text)
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(inert(text)));
    }

    // What the work area does not take: several files, a file on another computer, text.
    void dropsItRefuses_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");
        // An existing local model, so that the row with two files is refused for their number and
        // not for what they are.
        const QUrl model = QUrl::fromLocalFile(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/House.pic"));
        QTest::newRow("two files") << QList<QUrl>{model, model} << "";
        QTest::newRow("a remote file")
            << QList<QUrl>{QUrl(QStringLiteral("sftp://example.org/House.pic"))} << "";
        // Not the local file /example.org/...: a file on another computer.
        QTest::newRow("a file:// on another computer")
            << QList<QUrl>{QUrl(
                   QStringLiteral("file://example.org" GRIDCRAFT_SOURCE_DIR "/samples/House.pic"))}
            << "";
        // Three numbers with commas look like a record of a model file; as plain text they must
        // still be refused.
        QTest::newRow("text") << QList<QUrl>{} << "12,7,0";
    }
    void dropsItRefuses() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        OpenedWorkArea w;
        QMimeData data;
        // Only what the row gives is set, so the text row carries no list of addresses, not even
        // an empty one.
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        QVERIFY(!drop(w.display(), data));
        // Lets the event loop run once, because an accepted drop opens its file from there;
        // without this an open that was wrongly queued would come after the checks.
        QTest::qWait(0);
        QCOMPARE(w.state().ModelFileName, QString());
        QCOMPARE(w.state().ModelGrid, std::vector<ModelRow>(BoxCount, ModelRow{0, 0, 0}));
    }

private:
    // Drags the data over a box of the work area and drops it there, as a file manager's drag
    // ends: the events go to the program's window on the desktop, which hands them to the widget
    // under the pointer that takes drops. Whether the work area took it.
    static bool drop(gridcraft::Display& display, const QMimeData& data) {
        QWidget* top = display.window();
        // A widget has no window handle until its native window exists. The drop then counts as
        // not taken.
        QWindow* window = top->windowHandle();
        if (!window) return false;
        // The events go to the top window, so a point inside the client area has to be given in
        // that window's coordinates.
        const QPoint at = display.clientArea()->mapTo(top, QPoint(100, 100));
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        // The events follow the order of a real drag, enter, move and drop, and a refusal at one
        // stage ends it there. They hold just a pointer to the data, which therefore has to live
        // until the last one is delivered.
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window, &enter);
        if (!enter.isAccepted()) return false;
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window, &move);
        if (!move.isAccepted()) return false;
        QDropEvent dropped(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window, &dropped);
        // Three actions are offered and copying has to be the one chosen. If a move were reported
        // back, a file manager could delete the user's file after the drop.
        return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
    }
    // Wraps a list of addresses in the data a file manager would send and hands it to the other
    // drop().
    static bool drop(gridcraft::Display& display, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        return drop(display, data);
    }
};

// Supplies main() with a QApplication and runs the private slots. The include below it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
