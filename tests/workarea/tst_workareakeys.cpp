// The work area's keys as a user presses them: undo and redo wherever the work area or the
// palette has the focus, the model's picture put on the clipboard, and none of them in the main
// menu or the dialogs, where the keys stay the controls' own; Enter and Space on a button press
// that button, and the keys of the boxes act on the boxes only while they have the focus.
#include "filedialog/fileinfo.h"
#include "framework/program.h"
#include "palette/shapes.h"
#include "shell/mainmenu.h"
#include "shell/mdicontainer.h"
#include "tests/support/modal.h"
#include "tests/support/workarea.h"
#include "workarea/display.h"
#include "workarea/rules/gridgeometry.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace gridcraft;
using gridcraft::testing::ModalAnswers;

namespace {

enum class Focus { Boxes, WorkAreaButton, PalettePage, PaletteButton, PaletteHelp };

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Key CtrlZ{Qt::Key_Z, Qt::ControlModifier};
const Key CtrlShiftZ{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
const Key CtrlY{Qt::Key_Y, Qt::ControlModifier};
const Key CtrlC{Qt::Key_C, Qt::ControlModifier};

void press(QWidget* widget, Key key) { QTest::keyClick(widget, key.key, key.modifiers); }

struct Fixture : testing::OpenWorkArea {
    ProgramState& s() { return program.state(); }
    Shapes& palette() { return program.get<Shapes>(); }

    // The part chosen in the palette and clicked into the box, as the mouse does it.
    void place(int box, int part) {
        palette().PicSource_Click(part);
        QTest::mouseClick(display().clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(box).center());
    }
    int back(int box) const { return program.state().ModelGrid[static_cast<std::size_t>(box)][BackLayer]; }
    bool shows(int box) { return !display().layerPicture(box, BackLayer).isNull(); }

    // The widget that has the keyboard, in its window made active.
    QWidget* focus(Focus where) {
        QWidget* widget = nullptr;
        switch (where) {
            case Focus::Boxes:
                widget = display().clientArea();
                break;
            case Focus::WorkAreaButton:
                widget = display().HideShowGrids;
                break;
            case Focus::PalettePage:
                widget = palette().IconFrame(0);
                break;
            case Focus::PaletteButton:
                widget = palette().PrevFrame;
                break;
            case Focus::PaletteHelp:
                palette().Help1->click();
                widget = palette().HelpText;
                break;
        }
        widget->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(widget->window())) return nullptr;
        widget->setFocus(Qt::TabFocusReason);
        return QApplication::focusWidget() == widget ? widget : nullptr;
    }
};

const QString Untouched = QStringLiteral("what the user copied before");

}  // namespace

class TestWorkAreaKeys : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedo_data() {
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<bool>("ctrlY");  // the redo key Ctrl+Y, else Ctrl+Shift+Z
        const std::pair<const char*, Focus> places[] = {
            {"boxes", Focus::Boxes},
            {"work-area button", Focus::WorkAreaButton},
            {"palette page", Focus::PalettePage},
            {"palette button", Focus::PaletteButton},
            {"palette help text", Focus::PaletteHelp},
        };
        for (const auto& [name, focus] : places) {
            QTest::addRow("%s, Ctrl+Shift+Z", name) << focus << false;
            QTest::addRow("%s, Ctrl+Y", name) << focus << true;
        }
    }
    void undoAndRedo() {
        QFETCH(Focus, focus);
        QFETCH(bool, ctrlY);
        Fixture f;
        f.place(5, 7);  // the first release after opening is swallowed: the part is chosen first
        f.place(6, 8);
        QCOMPARE(f.back(6), 8);
        f.s().ModelChanged = 0;  // as after a Save, which keeps the history
        QWidget* keys = f.focus(focus);
        QVERIFY(keys);
        const int beeps = f.program.platform().beepCount();

        press(keys, CtrlZ);
        QCOMPARE(f.back(6), 0);
        QVERIFY(!f.shows(6));
        QCOMPARE(f.back(5), 7);
        QCOMPARE(f.s().ModelChanged, 1);
        press(keys, CtrlZ);
        QCOMPARE(f.back(5), 0);
        QVERIFY(!f.shows(5));

        f.s().ModelChanged = 0;
        press(keys, ctrlY ? CtrlY : CtrlShiftZ);
        QCOMPARE(f.back(5), 7);
        QVERIFY(f.shows(5));
        QCOMPARE(f.back(6), 0);
        QCOMPARE(f.s().ModelChanged, 1);
        press(keys, ctrlY ? CtrlY : CtrlShiftZ);
        QCOMPARE(f.back(6), 8);
        QVERIFY(f.shows(6));
        // The keys are no typing: the read-only help text does not refuse them with a beep.
        QCOMPARE(f.program.platform().beepCount(), beeps);
        QCOMPARE(QApplication::focusWidget(), keys);
    }

    // Ctrl+C puts the picture of the boxes on the clipboard, from the work area or the palette,
    // and changes nothing else (tst_thumbnailer compares it with the thumbnailer's, pixel for
    // pixel).
    void copy_data() {
        QTest::addColumn<Focus>("focus");
        QTest::newRow("boxes") << Focus::Boxes;
        QTest::newRow("work-area button") << Focus::WorkAreaButton;
        QTest::newRow("palette page") << Focus::PalettePage;
        QTest::newRow("palette help text") << Focus::PaletteHelp;
    }
    void copy() {
        QFETCH(Focus, focus);
        Fixture f;
        f.place(0, 120);
        f.s().ModelChanged = 0;
        const std::vector<ModelRow> model = f.s().ModelGrid;
        QWidget* keys = f.focus(focus);
        QVERIFY(keys);
        QGuiApplication::clipboard()->setText(Untouched);
        press(keys, CtrlC);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(608, 416));
        // Part 120 in the top-left box, the black of the work area elsewhere, no grid lines.
        QVERIFY(copied.pixel(16, 16) != qRgb(0, 0, 0));
        QCOMPARE(copied.pixel(32, 16), qRgb(0, 0, 0));
        QCOMPARE(copied.pixel(300, 200), qRgb(0, 0, 0));
        QVERIFY(f.s().ModelGrid == model);
        QCOMPARE(f.s().ModelChanged, 0);
        QVERIFY(!f.display().table().history().canRedo());
        QCOMPARE(f.display().table().history().stepCount(), std::size_t(1));
    }

    // After Exit to Menu the keys do nothing in the main menu: no work area comes back, the
    // clipboard keeps what it had.
    void noKeysInTheMainMenu() {
        Fixture f;
        f.place(5, 7);
        f.place(5, 7);
        f.s().ModelChanged = 0;
        f.display().Exit1->click();
        QVERIFY(!f.program.isOpen(WindowId::Display));
        MainMenu& menu = f.program.get<MainMenu>();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu.window()));
        menu.DisplayOpen->setFocus();
        QGuiApplication::clipboard()->setText(Untouched);
        for (const Key& key : {CtrlZ, CtrlShiftZ, CtrlY, CtrlC}) press(menu.DisplayOpen, key);
        QVERIFY(!f.program.isOpen(WindowId::Display));
        QVERIFY(!f.program.isOpen(WindowId::Shapes));
        QCOMPARE(QGuiApplication::clipboard()->text(), Untouched);
        QCOMPARE(f.s().ModelChanged, 0);
    }

    // While Clear All asks its question, the keys pressed in the box change nothing; Yes then
    // leaves the model as it was.
    void noKeysInTheQuestionBox() {
        Fixture f;
        f.place(5, 7);
        f.place(6, 8);
        QGuiApplication::clipboard()->setText(Untouched);
        int duringQuestion = -1;
        ModalAnswers answers([&](QWidget* box) {
            for (const Key& key : {CtrlZ, CtrlZ, CtrlShiftZ, CtrlY, CtrlC})
                press(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
            duringQuestion = f.back(6);
            testing::clickButton(box, "AllYes");
        });
        f.display().ClearAll->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(duringQuestion, 8);
        QCOMPARE(f.back(5), 7);
        QCOMPARE(f.back(6), 8);
        QCOMPARE(QGuiApplication::clipboard()->text(), Untouched);
        // And the history is as it was: one undo takes back the last placement only.
        f.display().table().undo();
        QCOMPARE(f.back(6), 0);
        QCOMPARE(f.back(5), 7);
    }

    // A key acts on the control that has the focus: Enter and Space on a work-area button press
    // that button, and the boxes (box 0 is the keyboard's, holding part 7) stay as they were.
    void enterAndSpacePressTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("modal");   // the window the press brings up, "" for none
        QTest::addColumn<QString>("answer");  // the button that answers it
        const struct {
            const char* button;
            const char* modal;
            const char* answer;
        } buttons[] = {
            {"HideShowGrids", "", ""},
            {"FileSave", "gridcraft::FileInfo", "DlgButton1"},
            {"FileOpen", "gridcraft::AllYesNo", "AllYes"},  // the unsaved part: QuestionSaveBeforeOpen first
            {"PrintAll", "gridcraft::AllYesNo", "AllNo"},
            {"ClearAll", "gridcraft::AllYesNo", "AllYes"},
            {"Exit1", "gridcraft::AllYesNo", "AllYes"},
        };
        const std::pair<const char*, Qt::Key> keys[] = {
            {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (const auto& b : buttons)
            for (const auto& [name, key] : keys)
                QTest::addRow("%s, %s", b.button, name) << b.button << int(key) << b.modal << b.answer;
    }
    void enterAndSpacePressTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, modal);
        QFETCH(QString, answer);
        Fixture f;
        f.place(0, 7);
        f.place(0, 7);  // back and front: a third placement would show in the front
        const std::vector<ModelRow> model = f.s().ModelGrid;
        auto* pressed = f.display().findChild<QPushButton*>(button);
        QVERIFY(pressed);
        pressed->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pressed->window()));
        pressed->setFocus(Qt::TabFocusReason);
        const int gridMode = f.s().GridMode;

        std::optional<ModalAnswers> answers;
        if (!modal.isEmpty())
            answers.emplace([&](QWidget* box) {
                if (auto* dialog = qobject_cast<FileInfo*>(box))
                    dialog->DlgButton(1)->click();
                else
                    testing::clickButton(box, answer);
            });
        QTest::keyClick(pressed, Qt::Key(key));
        if (answers) {
            QVERIFY2(answers->done(), qPrintable(answers->error()));
            QCOMPARE(answers->windows(), QStringList{modal});
        } else {
            QCOMPARE(f.s().GridMode, gridMode == GridShown ? GridHidden : GridShown);
        }
        QVERIFY(f.s().ModelGrid == model);
        QCOMPARE(f.display().table().keyboardBox(), 0);
        QCOMPARE(f.s().ModelChanged, 1);
    }

    // The palette's buttons too: Enter on a focused page button turns the page, on Help shows
    // the help.
    void enterPressesThePalettesButtons() {
        Fixture f;
        Shapes& shapes = f.palette();
        shapes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        shapes.NextFrame->setFocus(Qt::TabFocusReason);
        QTest::keyClick(shapes.NextFrame, Qt::Key_Return);
        QCOMPARE(f.s().CurrentPage, 1);
        shapes.PrevFrame->setFocus(Qt::TabFocusReason);
        QTest::keyClick(shapes.PrevFrame, Qt::Key_Enter);
        QCOMPARE(f.s().CurrentPage, 0);
        shapes.Help1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(shapes.Help1, Qt::Key_Return);
        QVERIFY(shapes.HelpText->isVisible());
    }

    // The keys of the boxes do nothing on a button: they are the boxes' only while the boxes
    // have the focus.
    void noBoxKeysOnAButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("BackSpace") << int(Qt::Key_Backspace);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("End") << int(Qt::Key_End);
    }
    void noBoxKeysOnAButton() {
        QFETCH(int, key);
        Fixture f;
        f.place(20, 7);  // the click makes box 20 the keyboard's
        QWidget* button = f.focus(Focus::WorkAreaButton);
        QVERIFY(button);
        const std::vector<ModelRow> model = f.s().ModelGrid;
        QTest::keyClick(button, Qt::Key(key));
        QVERIFY(f.s().ModelGrid == model);
        QCOMPARE(f.display().table().keyboardBox(), 20);
        QCOMPARE(QApplication::focusWidget(), button);
    }

    // The boxes' keys as keyboards send them: the keypad's Enter and arrows (which come with the
    // keypad modifier) act as the main keys do; a held arrow moves on with each repeat, a held
    // Enter or Delete acts once, as one click does. Each step is a key: its code, whether it
    // comes from the keypad, and how many repeats follow the first press.
    void boxKeysAsKeyboardsSendThem_data() {
        QTest::addColumn<QList<int>>("keys");  // key code, keypad (0/1), repeats; three per key
        QTest::addColumn<int>("box");          // where the keyboard's box is after them
        QTest::addColumn<int>("back");         // what that box holds then
        QTest::addColumn<int>("front");
        const int Enter = Qt::Key_Enter, Return = Qt::Key_Return, Right = Qt::Key_Right, Down = Qt::Key_Down,
                  Delete = Qt::Key_Delete;
        QTest::newRow("keypad Enter places") << QList<int>{Enter, 1, 0} << 0 << 7 << 0;
        QTest::newRow("keypad arrows move")
            << QList<int>{Right, 1, 0, Down, 1, 0, Return, 0, 0} << grid::Columns + 1 << 7 << 0;
        QTest::newRow("a held arrow moves with each repeat")
            << QList<int>{Right, 0, 3, Return, 0, 0} << 4 << 7 << 0;
        QTest::newRow("a held Enter places once") << QList<int>{Return, 0, 4} << 0 << 7 << 0;
        QTest::newRow("a held keypad Enter places once") << QList<int>{Enter, 1, 4} << 0 << 7 << 0;
        QTest::newRow("a held Delete erases the front only")
            << QList<int>{Return, 0, 0, Return, 0, 0, Delete, 0, 5} << 0 << 7 << 0;
        QTest::newRow("keypad Delete erases") << QList<int>{Return, 0, 0, Delete, 1, 0} << 0 << 0 << 0;
    }
    void boxKeysAsKeyboardsSendThem() {
        QFETCH(QList<int>, keys);
        QFETCH(int, box);
        QFETCH(int, back);
        QFETCH(int, front);
        Fixture f;
        f.palette().PicSource_Click(7);
        QWidget* boxes = f.focus(Focus::Boxes);
        QVERIFY(boxes);
        for (qsizetype i = 0; i + 2 < keys.size(); i += 3) {
            const auto key = Qt::Key(keys[i]);
            const Qt::KeyboardModifiers modifiers = keys[i + 1] ? Qt::KeypadModifier : Qt::NoModifier;
            for (int n = 0; n <= keys[i + 2]; ++n) {
                const bool repeat = n > 0;  // a held key sends presses only, marked as repeats
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
                QApplication::sendEvent(boxes, &press);
            }
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QApplication::sendEvent(boxes, &release);
        }
        QCOMPARE(f.display().table().keyboardBox(), box);
        QCOMPARE(f.s().ModelGrid[std::size_t(box)][BackLayer], back);
        QCOMPARE(f.s().ModelGrid[std::size_t(box)][FrontLayer], front);
    }

    // Open File, Save File and Print leave the mouse's next release to be swallowed (it may be
    // left over from the box that closed); Enter on the boxes right after them places all the
    // same, and the mouse's next release is still swallowed.
    void enterPlacesAfterTheDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Open File cancelled") << "FileOpen";
        QTest::newRow("Save File done") << "FileSave";
        QTest::newRow("Print answered No") << "PrintAll";
    }
    void enterPlacesAfterTheDialogs() {
        QFETCH(QString, button);
        Fixture f;
        f.place(0, 9);
        f.s().ModelChanged = 0;  // Open asks nothing
        ModalAnswers answers([&](QWidget* box) {
            if (auto* dialog = qobject_cast<FileInfo*>(box)) {
                if (button == QLatin1String("FileSave")) {
                    dialog->TextBox->selectAll();
                    QTest::keyClicks(dialog->TextBox, QStringLiteral("kept.pic"));
                    QTest::keyClick(dialog->TextBox, Qt::Key_Return);
                } else {
                    dialog->DlgButton(1)->click();
                }
            } else {
                testing::clickButton(box, QStringLiteral("AllNo"));
            }
        });
        f.display().findChild<QPushButton*>(button)->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        if (button == QLatin1String("FileSave")) QCOMPARE(f.s().ModelFileName, QStringLiteral("kept.pic"));
        const int skip = f.s().SkipNextRelease;

        QWidget* boxes = f.focus(Focus::Boxes);
        QVERIFY(boxes);
        QTest::keyClick(boxes, Qt::Key_Right);
        QTest::keyClick(boxes, Qt::Key_Return);
        QCOMPARE(f.back(1), 9);
        QVERIFY(f.shows(1));
        QCOMPARE(f.s().SkipNextRelease, skip);
        QTest::mouseClick(f.display().clientArea(), Qt::LeftButton, {}, grid::boxPixelRect(2).center());
        QCOMPARE(f.back(2), skip ? 0 : 9);
    }

    // In the file dialog's name box Ctrl+Z is the box's own: it takes back the typing, and the
    // model keeps its parts.
    void theFileDialogsNameBoxKeepsItsOwnUndo() {
        Fixture f;
        f.place(5, 7);
        QString afterUndo;
        ModalAnswers answers([&](QWidget* w) {
            auto* dialog = static_cast<FileInfo*>(w);
            dialog->TextBox->setFocus();
            dialog->TextBox->clear();
            QTest::keyClicks(dialog->TextBox, QStringLiteral("boat.pic"));
            press(dialog->TextBox, CtrlZ);
            afterUndo = dialog->TextBox->text();
            dialog->DlgButton(1)->click();
        });
        f.display().FileSave->click();
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY2(afterUndo != QStringLiteral("boat.pic"), qPrintable(afterUndo));
        QCOMPARE(f.back(5), 7);
        QCOMPARE(f.s().ModelChanged, 1);
    }
};

QTEST_MAIN(TestWorkAreaKeys)
#include "tst_workareakeys.moc"
