// Open File and Save File in the work area, driven through the file dialog as a user would, with
// the question about unsaved changes and the messages of failed reads and writes.
#include "filedialog/directorylist.h"
#include "filedialog/fileinfo.h"
#include "shell/mdicontainer.h"
#include "shell/program.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/modal.h"
#include "workarea/display.h"
#include "workarea/modelfile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace gridcraft;
using gridcraft::testing::FileSizeLimit;
using testing::ModalAnswers;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray emptyModelText() {
    QByteArray text;
    for (int i = 0; i < BoxCount; ++i) text += "0,0,0\r\n";
    return text;
}

// A model with parts in both layers, the erase marker and reserved values.
std::vector<ModelRow> sampleGrid() {
    std::vector<ModelRow> g(BoxCount, ModelRow{0, 0, 0});
    g[0] = {1, 0, 0};
    g[1] = {11, 0, 0};
    g[2] = {21, 0, 0};
    g[20] = {35, 34, 0};
    g[40] = {1000, 0, 7};
    g[246] = {168, 121, -3};
    return g;
}

void clickEntry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text + QStringLiteral(" is not listed")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// The program with its work area open on a folder of our own, as after "&Create".
struct WorkArea {
    QTemporaryDir tmp;
    QString folder;
    QString previous = QDir::currentPath();
    Program program;

    WorkArea() {
        folder = QDir(tmp.path()).canonicalPath();
        program.platform().setProgramFolder(folder);
        program.start();
        program.show(WindowId::Display);
        program.close(WindowId::MainMenu);
    }
    ~WorkArea() { QDir::setCurrent(previous); }

    ProgramState& state() { return program.state(); }
    gridcraft::Display& display() { return program.get<gridcraft::Display>(); }
    QString path(const QString& name) const { return folder + u'/' + name; }
    bool paletteShown() const {
        ProgramWindow* p = program.find(WindowId::Shapes);
        return p && p->isVisible();
    }
    QString caption() const { return program.container()->windowTitle(); }

    // A model on screen with unsaved changes.
    void build(const std::vector<ModelRow>& grid) {
        state().ModelGrid = grid;
        display().showModel();
        state().ModelChanged = 1;
    }
};

// What the user does in the dialog: types a name (replacing the selected text) and presses Enter.
std::function<void(QWidget*)> typeAndEnter(const QString& name) {
    return [name](QWidget* w) {
        auto* d = static_cast<FileInfo*>(w);
        d->TextBox->selectAll();
        QTest::keyClicks(d->TextBox, name);
        QTest::keyClick(d->TextBox, Qt::Key_Return);
    };
}

std::function<void(QWidget*)> cancel() {
    return [](QWidget* w) { static_cast<FileInfo*>(w)->DlgButton(1)->click(); };
}

std::function<void(QWidget*)> exitMessage(QString* text) {
    return [text](QWidget* w) {
        if (QWidget* t = w->findChild<QWidget*>(QStringLiteral("TextMsg"))) *text = t->property("plainText").toString();
        testing::clickButton(w, QStringLiteral("AMsgExit"));
    };
}

const QString Title = QStringLiteral("Gridcraft Win3 ");
const QString Message13 = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString Message14 = QStringLiteral(" Bad Filename. Must be in the form MYFILE.PIC");

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpenBringsTheModelBack() {
        WorkArea w;
        w.build(sampleGrid());
        bool paletteHiddenDuringDialog = false;
        QString dialogCaption, acceptCaption;
        ModalAnswers saving([&](QWidget* d) {
            paletteHiddenDuringDialog = !w.paletteShown();
            dialogCaption = d->windowTitle();
            acceptCaption = static_cast<FileInfo*>(d)->DlgButton(0)->text();
            typeAndEnter(QStringLiteral("Model1.PIC"))(d);
        });
        w.display().FileSave->click();
        QVERIFY2(saving.done(), qPrintable(saving.error()));
        QVERIFY(paletteHiddenDuringDialog);
        QCOMPARE(dialogCaption, QStringLiteral("Save As"));
        QCOMPARE(acceptCaption, QStringLiteral("&Save"));
        QCOMPARE(contents(w.path(QStringLiteral("model1.pic"))), modelfile::formatModel(sampleGrid()));
        QCOMPARE(w.state().ModelFileName, QStringLiteral("model1.pic"));
        QCOMPARE(w.state().ModelChanged, 0);
        QCOMPARE(w.state().SkipNextRelease, 1);
        QCOMPARE(w.state().FileDialogMode, 0);
        QCOMPARE(w.caption(), Title + QStringLiteral(" [model1.pic]"));
        QVERIFY(w.paletteShown());
        QVERIFY(!w.program.isOpen(WindowId::FileInfo));

        // Emptied and opened again: the dialog proposes the file, Enter takes it.
        w.display().emptyWorkArea();
        QString proposed;
        ModalAnswers opening([&](QWidget* d) {
            proposed = static_cast<FileInfo*>(d)->TextBox->text();
            QTest::keyClick(static_cast<FileInfo*>(d)->TextBox, Qt::Key_Return);
        });
        w.display().FileOpen->click();
        QVERIFY2(opening.done(), qPrintable(opening.error()));
        QCOMPARE(opening.windows(), QStringList{"gridcraft::FileInfo"});  // nothing was unsaved: no question
        QCOMPARE(proposed, QStringLiteral("model1.pic"));
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QStringLiteral("model1.pic"));
        QCOMPARE(w.state().ModelChanged, 0);
        QCOMPARE(w.caption(), Title + QStringLiteral(" [model1.pic]"));
        // The layers show the parts; 0 and 1000 show nothing.
        QVERIFY(!w.display().layerPicture(20, BackLayer).isNull());
        QVERIFY(!w.display().layerPicture(20, FrontLayer).isNull());
        QVERIFY(w.display().layerPicture(40, BackLayer).isNull());
        QVERIFY(w.display().layerPicture(3, BackLayer).isNull());
    }

    void anEmptyModelIsSavedAsTheStandardText() {
        WorkArea w;
        ModalAnswers answers(typeAndEnter(QStringLiteral("empty.pic")));
        w.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        const QByteArray bytes = contents(w.path(QStringLiteral("empty.pic")));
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

    void questionSevenBeforeOpeningOverChanges() {
        QFETCH(bool, yes);
        QFETCH(bool, fromFrame);
        WorkArea w;
        QVERIFY(writeBytes(w.path(QStringLiteral("other.pic")), emptyModelText()));
        w.build(sampleGrid());
        int question = 0;
        bool paletteHidden = false;
        std::vector<ModalAnswers::Step> steps{{[&](QWidget* box) {
            question = w.state().YesNoCode;
            paletteHidden = !w.paletteShown();
            if (fromFrame)
                box->close();
            else
                testing::clickButton(box, yes ? QStringLiteral("AllYes") : QStringLiteral("AllNo"));
        }}};
        if (!yes)
            steps.push_back({[&](QWidget* d) {
                clickEntry(static_cast<FileInfo*>(d)->FileListBox, QStringLiteral("other.pic"));
                QTest::keyClick(static_cast<FileInfo*>(d)->FileListBox, Qt::Key_Return);
            }});
        else  // a file dialog that should not come is cancelled, so that the test ends
            steps.push_back({cancel()});
        ModalAnswers answers(steps);
        w.display().FileOpen->click();
        if (yes)
            QCOMPARE(answers.windows(), QStringList{"gridcraft::AllYesNo"});
        else
            QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(question, 7);
        QVERIFY(paletteHidden);
        QVERIFY(w.paletteShown());
        QCOMPARE(w.state().SkipNextRelease, 1);
        if (yes) {
            QCOMPARE(w.state().ModelGrid, sampleGrid());
            QCOMPARE(w.state().ModelChanged, 1);
            QCOMPARE(w.caption(), Title);
        } else {
            QCOMPARE(w.state().ModelGrid, std::vector<ModelRow>(BoxCount, ModelRow{0, 0, 0}));
            QCOMPARE(w.state().ModelChanged, 0);
            QCOMPARE(w.caption(), Title + QStringLiteral(" [other.pic]"));
        }
    }

    // No to the question, then Cancel: nothing was opened, so the changes are still unsaved.
    void cancelInOpenKeepsTheModelAndTheChange() {
        WorkArea w;
        w.build(sampleGrid());
        w.state().ModelFileName = QStringLiteral("before.pic");
        ModalAnswers answers({{[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllNo")); }}, {cancel()}});
        w.display().FileOpen->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
        QCOMPARE(w.state().ModelChanged, 1);
        QCOMPARE(w.state().FileDialogMode, 0);
        QCOMPARE(w.state().ChosenDir, QString());
        QCOMPARE(w.caption(), Title + QStringLiteral(" [before.pic]"));
        QVERIFY(w.paletteShown());
    }

    void cancelInSaveWritesNothingAndKeepsTheChange() {
        WorkArea w;
        w.build(sampleGrid());
        ModalAnswers answers(cancel());
        w.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(w.state().ModelChanged, 1);
        QCOMPARE(w.state().FileDialogMode, 0);
        QCOMPARE(w.state().SkipNextRelease, 1);
        QCOMPARE(QDir(w.folder).entryList(QDir::Files), QStringList());
        QCOMPARE(w.caption(), Title);
        QVERIFY(w.paletteShown());
    }

    // Files that cannot be read as models: message 13, and nothing of the model changes.
    void aBadFileLeavesTheModelAsItWas_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("swap");  // what the listed file becomes before Enter
        QTest::newRow("246 records") << emptyModelText().left(246 * 7) << "";
        QTest::newRow("a value out of range") << emptyModelText().replace(0, 5, "0,0,40000") << "";
        QTest::newRow("a part that does not exist") << emptyModelText().replace(0, 5, "241,0,0") << "";
        QTest::newRow("an empty field") << emptyModelText().replace(0, 5, "0,,0") << "";
        QTest::newRow("binary junk") << QByteArray(4000, '\xff') << "";
        QTest::newRow("gone before it was read") << emptyModelText() << "gone";
        QTest::newRow("a directory by then") << emptyModelText() << "directory";
        QTest::newRow("a pipe by then") << emptyModelText() << "fifo";
    }

    void aBadFileLeavesTheModelAsItWas() {
        QFETCH(QByteArray, text);
        QFETCH(QString, swap);
        WorkArea w;
        const QString bad = w.path(QStringLiteral("bad.pic"));
        QVERIFY(writeBytes(bad, text));
        w.build(sampleGrid());
        w.state().ModelChanged = 0;
        w.state().ModelFileName = QStringLiteral("before.pic");
        QString shown;
        ModalAnswers answers({{[&](QWidget* d) {
                                  clickEntry(static_cast<FileInfo*>(d)->FileListBox, QStringLiteral("bad.pic"));
                                  if (!swap.isEmpty()) QFile::remove(bad);
                                  if (swap == QLatin1String("directory")) QDir().mkdir(bad);
                                  if (swap == QLatin1String("fifo")) ::mkfifo(QFile::encodeName(bad).constData(), 0600);
                                  QTest::keyClick(static_cast<FileInfo*>(d)->FileListBox, Qt::Key_Return);
                              }},
                              {exitMessage(&shown)}});
        w.display().FileOpen->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(answers.windows(), (QStringList{"gridcraft::FileInfo", "gridcraft::AMsgbox"}));
        QCOMPARE(w.state().MessageNumber, 13);
        QCOMPARE(shown, Message13);
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
        QVERIFY(!w.display().layerPicture(0, BackLayer).isNull());  // still on screen
        QCOMPARE(w.state().ModelChanged, 0);
        QCOMPARE(w.state().SkipNextRelease, 1);
        QCOMPARE(w.caption(), Title + QStringLiteral(" [before.pic]"));
        QVERIFY(w.paletteShown());
    }

    // No to the question, then a file that cannot be read: nothing was opened, so the model on
    // the screen still has its unsaved changes.
    void aFailedOpenKeepsTheUnsavedChange() {
        WorkArea w;
        QVERIFY(writeBytes(w.path(QStringLiteral("bad.pic")), emptyModelText().left(100)));
        w.build(sampleGrid());
        QString shown;
        ModalAnswers answers({{[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllNo")); }},
                              {typeAndEnter(QStringLiteral("bad.pic"))},
                              {exitMessage(&shown)}});
        w.display().FileOpen->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(shown, Message13);
        QCOMPARE(w.state().ModelGrid, sampleGrid());
        QCOMPARE(w.state().ModelChanged, 1);
    }

    void anErasedLayerIsKeptAndWrittenBack() {
        WorkArea w;
        QVERIFY(writeBytes(w.path(QStringLiteral("marker.pic")), emptyModelText().replace(0, 5, "1000,0,0")));
        ModalAnswers opening(typeAndEnter(QStringLiteral("marker.pic")));
        w.display().FileOpen->click();
        QVERIFY2(opening.done(), qPrintable(opening.error()));
        QCOMPARE(w.state().ModelGrid[0], (ModelRow{1000, 0, 0}));
        QVERIFY(w.display().layerPicture(0, BackLayer).isNull());
        ModalAnswers saving(typeAndEnter(QStringLiteral("copy.pic")));
        w.display().FileSave->click();
        QVERIFY2(saving.done(), qPrintable(saving.error()));
        QCOMPARE(contents(w.path(QStringLiteral("copy.pic"))), contents(w.path(QStringLiteral("marker.pic"))));
    }

    // Saves that cannot be done: message 14 with the chosen name, the old file whole, and the
    // model still marked as changed.
    void aFailedSaveLosesNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");  // as message 14 quotes it
        QTest::addColumn<QString>("fault");
        QTest::newRow("the disk is full") << "old.pic" << "old.pic" << "limit";
        QTest::newRow("the name is a directory") << "Folder.PIC" << "folder.pic" << "directory";
        QTest::newRow("the untouched pattern") << "" << "*.pic" << "";
        QTest::newRow("a name with a directory") << "sub/Plan.pic" << "sub/plan.pic" << "";
    }

    void aFailedSaveLosesNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, fault);
        WorkArea w;
        const QByteArray old = modelfile::formatModel(sampleGrid());
        QVERIFY(writeBytes(w.path(QStringLiteral("old.pic")), old));
        QVERIFY(QDir().mkdir(w.path(QStringLiteral("sub"))));
        if (fault == QLatin1String("directory")) QVERIFY(QDir().mkdir(w.path(QStringLiteral("folder.pic"))));
        w.build(std::vector<ModelRow>(BoxCount, ModelRow{5, 6, 0}));
        w.state().ModelFileName = QStringLiteral("before.pic");

        QString shown;
        std::optional<FileSizeLimit> limit;
        ModalAnswers answers({{[&](QWidget* d) {
                                  if (fault == QLatin1String("limit")) limit.emplace(1000);
                                  if (typed.isEmpty())
                                      QTest::keyClick(static_cast<FileInfo*>(d)->TextBox, Qt::Key_Return);
                                  else
                                      typeAndEnter(typed)(d);
                              }},
                              {[&](QWidget* box) {
                                  limit.reset();
                                  exitMessage(&shown)(box);
                              }}});
        w.display().FileSave->click();
        limit.reset();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(w.state().MessageNumber, 14);
        QCOMPARE(shown, chosen + Message14);
        QCOMPARE(w.state().ModelChanged, 1);
        QCOMPARE(w.state().ModelFileName, QStringLiteral("before.pic"));
        QCOMPARE(contents(w.path(QStringLiteral("old.pic"))), old);
        QStringList expected{QStringLiteral("old.pic"), QStringLiteral("sub")};
        if (fault == QLatin1String("directory")) expected.prepend(QStringLiteral("folder.pic"));
        QCOMPARE(QDir(w.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
        QCOMPARE(QDir(w.path(QStringLiteral("sub"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(w.caption(), Title + QStringLiteral(" [before.pic]"));
        QVERIFY(w.paletteShown());
    }

    void aTypedDirectoryThatDoesNotExistKeepsTheDialogOpen() {
        WorkArea w;
        w.build(sampleGrid());
        QString boxText;
        w.program.platform().setMessageHandler([&](const Platform::Message& m) { boxText = m.text; });
        ModalAnswers answers([&](QWidget* d) {
            typeAndEnter(QStringLiteral("nodir/x.pic"))(d);
            QVERIFY(d->isVisible());
            typeAndEnter(QStringLiteral("kept.pic"))(d);
        });
        w.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(boxText, QStringLiteral("Cannot open the directory %1: No such file or directory").arg(w.path("nodir")));
        QCOMPARE(contents(w.path(QStringLiteral("kept.pic"))), modelfile::formatModel(sampleGrid()));
        QCOMPARE(w.state().ModelChanged, 0);
    }

    void theDialogReopensWhereTheLastFileWas() {
        WorkArea w;
        QVERIFY(QDir().mkdir(w.path(QStringLiteral("models"))));
        QVERIFY(writeBytes(w.path(QStringLiteral("models/tower.pic")), emptyModelText().replace(0, 5, "31,0,0")));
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
        QCOMPARE(w.caption(), Title + QStringLiteral(" [tower.pic]"));
        w.state().ModelChanged = 1;
        ModalAnswers saving(typeAndEnter(QStringLiteral("tower2.pic")));
        w.display().FileSave->click();
        QVERIFY2(saving.done(), qPrintable(saving.error()));
        QVERIFY(QFile::exists(w.path(QStringLiteral("models/tower2.pic"))));
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
