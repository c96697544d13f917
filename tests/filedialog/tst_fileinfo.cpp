// The Open and Save dialog as a user meets it: its controls, the mouse and the keys, both modes.
#include "core/twips.h"
#include "filedialog/directorylist.h"
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "shell/windows.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

#include <functional>

using namespace gridcraft;

namespace {

// The fixture for each test: three pictures beside a text file, and one picture at each of two
// nested levels. The "*.pic" pattern should therefore list boat.pic, h1.pic and house.pic at the
// top, x.pic in models and y.pic in models/deep. Tests declare it ahead of their Program or
// Session, so it is destroyed after them and the files outlast the dialog. Changing the names here
// changes the expected lists, the tab of rows in typedNames_data and the results of the arrow
// keys.
struct Folder : testing::ScratchFolder {
    Folder() {
        makeFiles({"house.pic", "boat.pic", "h1.pic", "notes.txt", "models/x.pic", "models/deep/y.pic"});
        enter();
    }
};

// Where a list shows the entry with this text; an invalid index when it shows none.
QModelIndex entry(QAbstractItemView* list, const QString& text) {
    // MatchExactly is given because the default of match() accepts any text that starts with the
    // one sought. The search begins at row 0 and stops at the first hit, so if a directory on the
    // path from the root bore the same name as a subdirectory, the one higher up would be found.
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.first();
}

// Presses the mouse where the user would, on the row itself. A failed check here returns from this
// helper alone; the calling test goes on to its next line, already marked as failed.
void click(QAbstractItemView* list, const QString& text, bool twice = false) {
    const QModelIndex index = entry(list, text);
    QVERIFY2(index.isValid(), qPrintable(text + QStringLiteral(" is not listed")));
    // A row outside the visible part has a rectangle outside the viewport, and a click there would
    // miss it. Scrolling comes first and the rectangle is read afterwards: m2998.pic in the
    // crowded folder depends on that order.
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    // A double click is a click, then the second press that the desktop reports as a double
    // click, then its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }
}

// Alt and the key: the button the key belongs to is pressed and, a moment later, released.
void accessKey(QWidget& window, Qt::Key key, QPushButton* button) {
    // The click arrives from a timer, after keyClick has returned, so a flag set by the signal is
    // polled while events are processed. Those events may also delete a dialog that the button
    // closed, so callers must not touch the window afterwards without a QPointer.
    bool clicked = false;
    const QMetaObject::Connection c =
        QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; });
    QTest::keyClick(&window, key, Qt::AltModifier);
    QTRY_VERIFY(clicked);
    // The lambda refers to a local variable, so the connection must end before this function does.
    // It is cut by its handle and not through the button, which may be gone by now.
    QObject::disconnect(c);
}

QStringList entries(QAbstractItemView* list) {
    QStringList texts;
    for (int i = 0; i < list->model()->rowCount(); ++i) texts << list->model()->index(i, 0).data().toString();
    return texts;
}

// The text of the list's current entry; empty when it has none.
QString current(QAbstractItemView* list) { return list->currentIndex().data().toString(); }

// Opens the dialog the way the work area does, lets `user` act on it while it is up, and closes it
// afterwards. A dialog the user leaves open is cancelled so the test goes on; `leftOpen` says so.
struct Session {
    // One program serves every run of a session, so what one run leaves in the state, such as
    // ChosenDir, is what the next one starts from.
    Program program{programWindows()};
    bool leftOpen = false;

    Session() {
        // The handler does nothing, so a message needs no answer from the test; the platform still
        // records it for messages() to read.
        program.platform().setMessageHandler([](const Platform::Message&) {});
    }

    // The state is filled in before the dialog is asked for, the caption and button are set on it,
    // and then showModal blocks. The `user` function runs inside that call, while the dialog is
    // up. Results in the program's state can be checked once run returns, but the dialog itself is
    // gone by then, so a test must copy out of it whatever it wants to compare later.
    void run(const QString& caption, const QString& proposed, const std::function<void(FileInfo&)>& user) {
        ProgramState& s = program.state();
        // An accepted dialog leaves this at 2 and a cancelled one turns it into 6, which is how
        // the tests tell the two apart.
        s.FileDialogMode = 2;
        s.ChosenFile = proposed;
        FileInfo& dialog = program.get<FileInfo>();
        dialog.setWindowTitle(caption);
        // The access key comes from the ampersand in the text, so this also moves the accept key
        // from Alt+O to Alt+S. The dialog is closed at the end of the run, so the label does not
        // carry over to the next one.
        if (caption == QStringLiteral("Save As")) dialog.DlgButton(0)->setText(QStringLiteral("&Save"));
        leftOpen = false;
        // Must be in place before showModal, which does not return until the dialog is closed or
        // hidden.
        testing::ModalAnswers answers([&](QWidget* w) {
            auto* d = qobject_cast<FileInfo*>(w);
            QVERIFY2(d, qPrintable(w->objectName()));
            // Shortcuts and keyboard focus work only in the active window, so no key may be sent
            // before this.
            QVERIFY(QTest::qWaitForWindowActive(d));
            // The user's actions may close the dialog and let it be deleted, so it is reached
            // through the guard from here on.
            QPointer<FileInfo> guard(d);
            // A check that fails inside `user` returns from that function only, so the cancelling
            // below still takes place and the run can end.
            user(*d);
            if (guard && guard->isVisible()) {
                // Recorded before the cancel click. After it the state holds the outcome of a
                // cancel (mode 6, no directory), so a test that expects the dialog to stay open
                // should look at messages() and leftOpen and not at the chosen names.
                leftOpen = true;
                guard->DlgButton(1)->click();
            }
        });
        program.showModal(WindowId::FileInfo);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        // A modal window can end by being hidden and still exist, so it is closed here to make the
        // next run build a new one. If the user's action has already closed it, this does nothing.
        program.close(WindowId::FileInfo);
    }
    // Gives every message the platform holds, not just those of the last run, each as title and
    // text: "Open | Must use .PIC" has the dialog's caption as its title.
    QStringList messages() {
        QStringList texts;
        for (const Platform::Message& m : program.platform().messages())
            texts << m.title + QStringLiteral(" | ") + m.text;
        return texts;
    }
};

}  // namespace

class TestFileInfo : public QObject {
    Q_OBJECT

private slots:
    void controlsAsDesigned_data() {
        QTest::addColumn<QString>("name");
        // Left, top, width and height in twips, converted by pxRect in the test.
        QTest::addColumn<QRect>("twips");
        // Compared for labels, line edits and push buttons only; for the lists and the drive box
        // the column is left empty and nothing looks at it.
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << QRect(270, 135, 1230, 240) << "File Name:";
        QTest::newRow("TextBox") << "TextBox" << QRect(270, 450, 2265, 285) << "*.pic";
        QTest::newRow("FileListBox") << "FileListBox" << QRect(270, 810, 2265, 1980) << "";
        QTest::newRow("Label4") << "Label4" << QRect(315, 2970, 1590, 240) << "List files of Type:";
        QTest::newRow("FileTypes") << "FileTypes" << QRect(315, 3285, 2220, 330) << "Picture Data (*.pic)";
        QTest::newRow("Label2") << "Label2" << QRect(2745, 135, 1005, 240) << "Directory:";
        // The scratch folder does not exist yet when the rows are built, so the test puts its path
        // in place of <root>.
        QTest::newRow("PathSpec") << "PathSpec" << QRect(2835, 495, 2670, 195) << "<root>";
        QTest::newRow("DirsBox") << "DirsBox" << QRect(2790, 810, 2715, 1830) << "";
        QTest::newRow("Label3") << "Label3" << QRect(2835, 2970, 1995, 240) << "Drives:";
        QTest::newRow("DriveDropDown") << "DriveDropDown" << QRect(2790, 3285, 2760, 315) << "";
        QTest::newRow("DlgButton(0)") << "DlgButton(0)" << QRect(5805, 90, 1185, 420) << "&Open";
        QTest::newRow("DlgButton(1)") << "DlgButton(1)" << QRect(5820, 585, 1185, 420) << "&Cancel";
    }

    void controlsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        Folder folder;
        Program program{programWindows()};
        FileInfo& dialog = program.get<FileInfo>();
        // Found by object name, so the names, including the parentheses in "DlgButton(0)", are
        // part of what is tested.
        QWidget* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pxRect(twips.left(), twips.top(), twips.width(), twips.height()));
        text.replace(QStringLiteral("<root>"), folder.root);
        if (auto* l = qobject_cast<QLabel*>(control)) QCOMPARE(l->text(), text);
        if (auto* e = qobject_cast<QLineEdit*>(control)) QCOMPARE(e->text(), text);
        if (auto* b = qobject_cast<QPushButton*>(control)) QCOMPARE(b->text(), text);
    }

    void theWindowItself() {
        Folder folder;
        Program program{programWindows()};
        FileInfo& dialog = program.get<FileInfo>();
        QCOMPARE(dialog.size(), pxSize(7260, 3795));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(dialog.PathSpec->palette().color(QPalette::Window), QColor(Qt::white));
        // The dialog has no caption of its own; whoever opens it sets one, as Session::run does.
        QCOMPARE(dialog.windowTitle(), QString());
        QVERIFY(dialog.DlgButton(0)->isDefault());
        QCOMPARE(dialog.FileTypes->frameShape(), QFrame::Box);
        // The drive list holds the mounted volumes, the one holding the folder on view.
        QVERIFY(dialog.DriveDropDown->count() >= 1);
        const QString drive = dialog.DriveDropDown->currentText();
        // The slash keeps a volume such as /mnt/a from passing for a folder under /mnt/ab. The
        // root volume needs its own case, since adding a slash to it would give "//".
        QVERIFY(drive == QStringLiteral("/") || folder.root.startsWith(drive + u'/'));
        // The directory list: the path from the root, then the subdirectory.
        const QStringList dirs = entries(dialog.DirsBox);
        // Rows run from "/" down through the parents to the folder on view, which is the current
        // row, and end with its subdirectories. There is just one here, so it is last; models/deep
        // is not shown because it lies a level further down.
        QCOMPARE(dirs.first(), QStringLiteral("/"));
        QCOMPARE(dirs.last(), QStringLiteral("models"));
        QCOMPARE(current(dialog.DirsBox), QFileInfo(folder.root).fileName());
        // Sorted by name, with notes.txt left out by the pattern and the pictures in models left
        // out because they lie deeper.
        QCOMPARE(entries(dialog.FileListBox), (QStringList{"boat.pic", "h1.pic", "house.pic"}));
    }

    void tabOrderStartsAtTheNameBox() {
        Folder folder;
        Session session;
        QStringList order;
        QString nameBox;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            QCOMPARE(QApplication::focusWidget(), d.TextBox);
            QCOMPARE(d.TextBox->selectedText(), QStringLiteral("*.pic"));  // typing replaces it
            // Five presses visit the other controls and the sixth has to come back to the name
            // box, which proves that the order is a closed ring with nothing else in it. Each key
            // goes to whichever widget has the focus at that moment.
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                order << QApplication::focusWidget()->objectName();
            }
            // Copied while the dialog exists, for the check after the run.
            nameBox = d.TextBox->text();
        });
        QCOMPARE(order, (QStringList{"DriveDropDown", "DirsBox", "FileListBox", "DlgButton(0)",
                                     "DlgButton(1)", "TextBox"}));
        QCOMPARE(nameBox, QStringLiteral("*.pic"));  // passing through the lists chose nothing
    }

    void aClickInTheFileListThenEnterOpensTheFile() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            click(d.FileListBox, QStringLiteral("house.pic"));
            QCOMPARE(d.TextBox->text(), QStringLiteral("house.pic"));
            QTest::keyClick(d.FileListBox, Qt::Key_Return);
        });
        QVERIFY(!session.leftOpen);
        const ProgramState& s = session.program.state();
        // The result comes in two parts: a bare file name, and a directory that ends in a slash,
        // so joining them gives the full path.
        QCOMPARE(s.ChosenFile, QStringLiteral("house.pic"));
        QCOMPARE(s.ChosenDir, folder.root + u'/');
        QCOMPARE(s.FileDialogMode, 2);
        QVERIFY(session.messages().isEmpty());
    }

    void theArrowKeysMoveThroughTheFileList() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            click(d.FileListBox, QStringLiteral("boat.pic"));
            QTest::keyClick(d.FileListBox, Qt::Key_Down);
            // The rows are boat.pic, h1.pic, house.pic, so one step down from the first gives
            // h1.pic, and the name box follows the list without a click.
            QCOMPARE(d.TextBox->text(), QStringLiteral("h1.pic"));
            QTest::keyClick(d.FileListBox, Qt::Key_Return);
        });
        QVERIFY(!session.leftOpen);
        QCOMPARE(session.program.state().ChosenFile, QStringLiteral("h1.pic"));
    }

    // Alt with a letter presses the button it belongs to, or does nothing: it never types into
    // the name box nor moves a list to a name with that letter.
    void altKeysNeverType_data() {
        // Chooses the accept button: "Open" leaves &Open, "Save As" makes it &Save.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("nameBox");
        // S belongs to no button while opening, and O to none while saving, so in these two rows
        // the letter must simply be dropped.
        QTest::newRow("Alt+S opening") << "Open"
                                       << "TextBox" << int(Qt::Key_S) << int(Qt::AltModifier) << "house.pic";
        QTest::newRow("Alt+O saving") << "Save As"
                                      << "TextBox" << int(Qt::Key_O) << int(Qt::AltModifier) << "house.pic";
        QTest::newRow("Alt+Shift+S") << "Open"
                                     << "TextBox" << int(Qt::Key_S)
                                     << int(Qt::AltModifier | Qt::ShiftModifier) << "house.pic";
        QTest::newRow("Alt+7") << "Open"
                               << "TextBox" << int(Qt::Key_7) << int(Qt::AltModifier) << "house.pic";
        // Typed without Alt, B would move the list to boat.pic, and the name box would show it. An
        // unchanged house.pic therefore proves that the list did not move.
        QTest::newRow("Alt+B, file list")
            << "Open"
            << "FileListBox" << int(Qt::Key_B) << int(Qt::AltModifier) << "house.pic";
        QTest::newRow("Alt+M, directory list")
            << "Open"
            << "DirsBox" << int(Qt::Key_M) << int(Qt::AltModifier) << "house.pic";
        // Without Alt the same keys do what they always did.
        QTest::newRow("S opening") << "Open"
                                   << "TextBox" << int(Qt::Key_S) << 0 << "house.pics";
        QTest::newRow("B, file list") << "Open"
                                      << "FileListBox" << int(Qt::Key_B) << 0 << "boat.pic";
    }

    void altKeysNeverType() {
        QFETCH(QString, caption);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, nameBox);
        Folder folder;
        Session session;
        QString dirs;
        session.run(caption, QStringLiteral("house.pic"), [&](FileInfo& d) {
            QCOMPARE(d.TextBox->text(), QStringLiteral("house.pic"));
            QWidget* target = d.findChild<QWidget*>(control);
            QVERIFY(target);
            target->setFocus(Qt::TabFocusReason);
            // Focus gained by Tab selects the whole text of a line edit, and a typed letter would
            // then replace it. Moving to the end without marking drops the selection, so a plain S
            // gives "house.pics" and not "s".
            d.TextBox->end(false);
            const QString dirBefore = current(d.DirsBox);
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(d.isVisible());
            QCOMPARE(d.TextBox->text(), nameBox);
            // Moving through the directories does not show in the name box, so this list's current
            // row is compared directly.
            if (control == QLatin1String("DirsBox")) QCOMPARE(current(d.DirsBox), dirBefore);
        });
        // None of the keys may accept or cancel, so the dialog has to be still up when the user's
        // part ends.
        QVERIFY(session.leftOpen);
    }

    // A crowded folder: the names in order in rows of one height, and the list still answers
    // the mouse and the arrow keys as a short one does.
    void aCrowdedFolderIsListedInOrder() {
        Folder folder;
        QStringList expected;
        // Files are made from the highest number down, so that a listing in order of creation
        // would not pass for a sorted one; prepending turns the expected names the right way
        // round.
        for (int i = 2999; i >= 0; --i) {
            // Four digits padded with zeros make the order by name equal to the order by number: 7
            // gives m0007.pic, which sorts before m0010.pic.
            const QString name = QStringLiteral("m%1.pic").arg(i, 4, 10, QLatin1Char('0'));
            QFile f(folder.path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            expected.prepend(name);
        }
        // The fixture's three names sort before every name starting with m, which makes 3003
        // entries in all.
        expected = QStringList{"boat.pic", "h1.pic", "house.pic"} + expected;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            auto* list = qobject_cast<QListView*>(d.FileListBox);
            // With uniform sizes the view can measure one row and use its height for all of them,
            // which matters with thousands of rows.
            QVERIFY(list && list->uniformItemSizes());
            QCOMPARE(entries(d.FileListBox), expected);
            // Filling the list must select nothing, or a file would appear chosen before the user
            // did anything.
            QVERIFY(!d.FileListBox->selectionModel()->hasSelection());
            click(d.FileListBox, QStringLiteral("m2998.pic"));
            QCOMPARE(d.TextBox->text(), QStringLiteral("m2998.pic"));
            QTest::keyClick(d.FileListBox, Qt::Key_Down);
            QCOMPARE(d.TextBox->text(), QStringLiteral("m2999.pic"));
            // The list shown is the rules' own, not a copy: a key compares nothing name by name.
            const auto* model = qobject_cast<QStringListModel*>(d.FileListBox->model());
            // QStringList shares its data between copies until one is changed, so equal addresses
            // mean the model and the rules hold the same list. constData is used because a
            // non-const access could detach a copy and change the address.
            QVERIFY(model && model->stringList().constData() == d.rules().files().constData());
            QTest::keyClick(d.FileListBox, Qt::Key_Down);  // the last one stays
            QCOMPARE(current(d.FileListBox), QStringLiteral("m2999.pic"));
            QTest::keyClick(d.FileListBox, Qt::Key_Home);
            // Home goes from the last row, m2999.pic, to the first, and the name box follows over
            // the whole length of the list.
            QCOMPARE(d.TextBox->text(), QStringLiteral("boat.pic"));
            QTest::keyClick(d.FileListBox, Qt::Key_Return);
        });
        QVERIFY(!session.leftOpen);
        QCOMPARE(session.program.state().ChosenFile, QStringLiteral("boat.pic"));
    }

    void aDoubleClickOnAFileOpensIt() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(),
                    [&](FileInfo& d) { click(d.FileListBox, QStringLiteral("boat.pic"), true); });
        QVERIFY(!session.leftOpen);
        QCOMPARE(session.program.state().ChosenFile, QStringLiteral("boat.pic"));
    }

    // Typing in the name box, then the accept button by Enter, by Alt+O or by a click.
    void typedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("press");  // "enter", "alt", "click"
        // True when the dialog should close with the typed name. The nameBox and files columns are
        // then not compared, as the dialog may no longer be there.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("nameBox");  // when the dialog stays open
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        const QStringList all{"boat.pic", "h1.pic", "house.pic"};
        QTest::newRow("listed name, Enter") << "boat.pic"
                                            << "enter" << true << "" << all << "";
        QTest::newRow("listed name, Alt+O") << "h1.pic"
                                            << "alt" << true << "" << all << "";
        QTest::newRow("listed name, click") << "house.pic"
                                            << "click" << true << "" << all << "";
        // Names are compared with their case when opening: HOUSE.PIC is not house.pic, so nothing
        // is opened, the pattern returns to the name box and no message appears.
        QTest::newRow("upper case of a listed name") << "HOUSE.PIC"
                                                     << "enter" << false << "*.pic" << all << "";
        // A name with a wildcard becomes the new pattern: h*.pic stays in the box and keeps h1.pic
        // and house.pic but drops boat.pic.
        QTest::newRow("wildcard") << "h*.pic"
                                  << "enter" << false << "h*.pic" << QStringList{"h1.pic", "house.pic"} << "";
        // A name that does not end in .pic brings a message titled with the dialog's caption, and
        // the box goes back to *.pic. The next row shows that *.* is treated the same way and does
        // not list every file.
        QTest::newRow("wrong extension") << "x.txt"
                                         << "enter" << false << "*.pic" << all << "Open | Must use .PIC";
        QTest::newRow("all files") << "*.*"
                                   << "alt" << false << "*.pic" << all << "Open | Must use .PIC";
    }

    void typedNames() {
        QFETCH(QString, typed);
        QFETCH(QString, press);
        QFETCH(bool, accepted);
        QFETCH(QString, nameBox);
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            QTest::keyClicks(d.TextBox, typed);
            QCOMPARE(d.TextBox->text(), typed);  // the selected pattern was replaced
            if (press == QLatin1String("enter"))
                QTest::keyClick(d.TextBox, Qt::Key_Return);
            else if (press == QLatin1String("alt"))
                accessKey(d, Qt::Key_O, d.DlgButton(0));
            else
                QTest::mouseClick(d.DlgButton(0), Qt::LeftButton);
            // Leaves the user's part only. The dialog has been closed, so `d` must not be used
            // after this point.
            if (accepted) return;
            QVERIFY(d.isVisible());
            QCOMPARE(d.TextBox->text(), nameBox);
            QCOMPARE(entries(d.FileListBox), files);
            // The user can correct the name at once, even when the attempt was made with the
            // button's access key.
            QCOMPARE(QApplication::focusWidget(), d.TextBox);
        });
        QCOMPARE(session.leftOpen, !accepted);
        // A refusal without a message, as for HOUSE.PIC, is checked here too: an empty expectation
        // demands that nothing was reported.
        QCOMPARE(session.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (accepted) QCOMPARE(session.program.state().ChosenFile, typed);
    }

    void directoriesAreHighlightedByAClickAndEnteredByEnterOrADoubleClick() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            click(d.DirsBox, QStringLiteral("models"));
            // A single click moves the highlight but leaves the path, and so the file list, as
            // they were.
            QCOMPARE(d.PathSpec->text(), folder.root);  // only highlighted
            QCOMPARE(current(d.DirsBox), QStringLiteral("models"));
            QTest::keyClick(d.DirsBox, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(d.PathSpec->text(), folder.path(QStringLiteral("models")));
            QCOMPARE(entries(d.FileListBox), QStringList{"x.pic"});
            // The double click enters the directory in one go, where the step before needed a
            // click and then Enter.
            click(d.DirsBox, QStringLiteral("deep"), true);
            QCOMPARE(d.PathSpec->text(), folder.path(QStringLiteral("models/deep")));
            QCOMPARE(entries(d.FileListBox), QStringList{"y.pic"});
            QCOMPARE(current(d.DirsBox), QStringLiteral("deep"));
            click(d.FileListBox, QStringLiteral("y.pic"));
            // Key_Enter is the key on the number pad, a different code from Key_Return; both have
            // to accept.
            QTest::keyClick(d.TextBox, Qt::Key_Enter);
        });
        QVERIFY(!session.leftOpen);
        // Follows both steps down, so the directory returned is the one on view at the end and not
        // the one the dialog started in.
        QCOMPARE(session.program.state().ChosenDir, folder.path(QStringLiteral("models/deep/")));
        QCOMPARE(session.program.state().ChosenFile, QStringLiteral("y.pic"));
    }

    // The file list used by keys after a directory was highlighted: the name box shows the file
    // the keys reached, and Enter in the name box opens it rather than entering the directory.
    void theNameBoxAfterTheListWasUsedByKeys() {
        Folder folder;
        Session session;
        QString reached;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            click(d.DirsBox, QStringLiteral("models"));
            d.FileListBox->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d.FileListBox, Qt::Key_Down);
            QTest::keyClick(d.FileListBox, Qt::Key_Down);
            // Read from the list and not fixed in the test, since the row two presses lead to
            // depends on whether the first one starts from a current row.
            reached = current(d.FileListBox);
            QVERIFY(!reached.isEmpty());
            QCOMPARE(d.TextBox->text(), reached);
            d.TextBox->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d.TextBox, Qt::Key_Return);
        });
        QVERIFY(!session.leftOpen);
        const ProgramState& s = session.program.state();
        // Still the starting folder: the highlight on models must not count once a file has been
        // reached by the keys.
        QCOMPARE(s.ChosenDir, folder.root + u'/');
        QCOMPARE(s.ChosenFile, reached);
    }

    void aTypedDirectoryThatDoesNotExistIsReported() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            QTest::keyClicks(d.TextBox, QStringLiteral("nodir/x.pic"));
            QTest::keyClick(d.TextBox, Qt::Key_Return);
            QVERIFY(d.isVisible());
            // Both the typed text and the directory on view stay as they were, so the user can
            // mend the name.
            QCOMPARE(d.TextBox->text(), QStringLiteral("nodir/x.pic"));
            QCOMPARE(d.PathSpec->text(), folder.root);
        });
        QVERIFY(session.leftOpen);
        // The message carries the program's name as its title, unlike the one for a wrong
        // extension, and names the full path of the missing directory without the file: nodir, not
        // nodir/x.pic.
        QCOMPARE(
            session.messages(),
            QStringList{QStringLiteral("Gridcraft | Cannot open the directory %1: No such file or directory")
                            .arg(folder.path(QStringLiteral("nodir")))});
    }

    void escapeDoesNothingAndCancelIsAltC_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt+C") << "alt";
        QTest::newRow("Enter on Cancel") << "enter";
        QTest::newRow("click") << "click";
        QTest::newRow("window manager") << "close";
    }

    void escapeDoesNothingAndCancelIsAltC() {
        QFETCH(QString, how);
        Folder folder;
        Session session;
        // Set to a directory beforehand so that the check for an empty one at the end proves that
        // cancelling cleared it. It is also the folder that holds x.pic.
        session.program.state().ChosenDir = folder.path(QStringLiteral("models/"));
        session.run(QStringLiteral("Open"), QStringLiteral("x.pic"), [&](FileInfo& d) {
            // An access key clicks its button from a timer, and waiting for that click also
            // lets the closed dialog be deleted: after it, only the guard may be asked.
            const QPointer<FileInfo> dialog(&d);
            QCOMPARE(d.TextBox->text(), QStringLiteral("x.pic"));
            QTest::keyClick(d.TextBox, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            if (how == QLatin1String("alt")) {
                accessKey(d, Qt::Key_C, d.DlgButton(1));
            } else if (how == QLatin1String("enter")) {
                // Enter has to press the button that has the focus, here Cancel, although the
                // accept button is the default one.
                d.DlgButton(1)->setFocus();
                QTest::keyClick(d.DlgButton(1), Qt::Key_Return);
            } else if (how == QLatin1String("click")) {
                QTest::mouseClick(d.DlgButton(1), Qt::LeftButton);
            } else {
                // The same close event that a window manager's request would cause; it must have
                // the same outcome as the Cancel button.
                d.close();
            }
            QVERIFY(!dialog || !dialog->isVisible());
        });
        QVERIFY(!session.leftOpen);
        const ProgramState& s = session.program.state();
        QCOMPARE(s.FileDialogMode, 6);
        QCOMPARE(s.ChosenDir, QString());
        // The proposed name survives a cancel, so a name in ChosenFile does not mean that a file
        // was chosen; the mode has to be looked at.
        QCOMPARE(s.ChosenFile, QStringLiteral("x.pic"));
        QVERIFY(!session.program.isOpen(WindowId::FileInfo));
    }

    void savingReturnsANewNameAtOnce() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Save As"), QString(), [&](FileInfo& d) {
            QCOMPARE(d.DlgButton(0)->text(), QStringLiteral("&Save"));
            // Leaves a highlight in place to prove that accepting a typed name saves in the folder
            // on view and does not enter models.
            click(d.DirsBox, QStringLiteral("models"));  // highlighted, not entered
            d.TextBox->setFocus();
            // Focus given by code, unlike focus gained by Tab, does not select the text, so
            // everything is selected here for the new name to replace it.
            QTest::keyClick(d.TextBox, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d.TextBox, QStringLiteral("New.PIC"));
            accessKey(d, Qt::Key_S, d.DlgButton(0));
        });
        QVERIFY(!session.leftOpen);
        const ProgramState& s = session.program.state();
        // When saving, the typed name is put into lower case: New.PIC gives new.pic. The name need
        // not be in the list, as no such file exists yet.
        QCOMPARE(s.ChosenFile, QStringLiteral("new.pic"));
        QCOMPARE(s.ChosenDir, folder.root + u'/');
        QCOMPARE(s.FileDialogMode, 2);
    }

    void aProposedNameIsShownAndTheLastDirectoryKept() {
        Folder folder;
        Session session;
        session.run(QStringLiteral("Open"), QString(), [&](FileInfo& d) {
            click(d.DirsBox, QStringLiteral("models"), true);
            click(d.FileListBox, QStringLiteral("x.pic"), true);
        });
        QCOMPARE(session.program.state().ChosenDir, folder.path(QStringLiteral("models/")));
        // The second run uses the same session, so it starts from the directory the first one
        // returned, with its new proposal in the name box.
        session.run(QStringLiteral("Save As"), QStringLiteral("x.pic"), [&](FileInfo& d) {
            QCOMPARE(d.PathSpec->text(), folder.path(QStringLiteral("models")));
            QCOMPARE(d.TextBox->text(), QStringLiteral("x.pic"));
            // The proposal is selected as a whole, so typing replaces it while Enter alone accepts
            // it.
            QCOMPARE(d.TextBox->selectedText(), QStringLiteral("x.pic"));
            QTest::keyClick(d.TextBox, Qt::Key_Return);
        });
        QVERIFY(!session.leftOpen);
        QCOMPARE(session.program.state().ChosenFile, QStringLiteral("x.pic"));
        QCOMPARE(session.program.state().ChosenDir, folder.path(QStringLiteral("models/")));
    }
};

// Supplies main() with the QApplication the widgets need. The moc output is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFileInfo)
#include "tst_fileinfo.moc"
