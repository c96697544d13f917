// The small modal windows as the work area and the main menu use them: the message box, the
// yes/no box, the help window and the notice window.
#include "core/twips.h"
#include "dialogs/allyesno.h"
#include "dialogs/amsgbox.h"
#include "dialogs/helpall.h"
#include "dialogs/licence.h"
#include "dialogs/rules/texts.h"
#include "framework/program.h"
#include "shell/mdicontainer.h"
#include "shell/windows.h"
#include "tests/support/modal.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace gridcraft;
using testing::ModalAnswers;

namespace {

// The answers in YesNoCode, as every caller of the box reads them: the numbers themselves, so
// that a change of the program's constants cannot pass unseen.
constexpr int SaidYes = 6;
// A box closed without an answer gives neither number: YesNoCode then still holds the number of
// the question, as the close rows of yesNoAnswers expect.
constexpr int SaidNo = 0;

// What a user does to a window that waits for an answer.
enum class Act { ClickYes, ClickNo, Enter, Space, AltY, AltN, AltX, AltO, WindowManagerClose, ClickExit };

// Buttons are found by object name, so renaming a control breaks these acts. Enter and the space
// bar go to whichever widget has the focus, while the Alt keys go to the window, because a
// mnemonic has to work wherever the focus is.
void perform(QWidget* window, Act act) {
    switch (act) {
        case Act::ClickYes:
            testing::clickButton(window, QStringLiteral("AllYes"));
            break;
        case Act::ClickNo:
            testing::clickButton(window, QStringLiteral("AllNo"));
            break;
        case Act::ClickExit:
            testing::clickButton(window, QStringLiteral("AMsgExit"));
            break;
        case Act::Enter:
            // No button is named here on purpose: the key reaches the right one only if the window
            // gave it the focus on opening, so a row with Enter or the space bar tests the initial
            // focus as well.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case Act::Space:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            break;
        case Act::AltY:
            QTest::keyClick(window, Qt::Key_Y, Qt::AltModifier);
            break;
        case Act::AltN:
            QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
            break;
        case Act::AltX:
            QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
            break;
        case Act::AltO:
            QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
            break;
        // What the window manager's close does: a close request to the window itself.
        case Act::WindowManagerClose:
            // This goes through the QWindow rather than QWidget::close(), as a request from the
            // window system does. A widget has a window handle only once its native window exists,
            // so this act needs a window that has been shown.
            window->windowHandle()->close();
            break;
    }
}

// Opens the window modally and acts on it once it is up; returns whether it came up and went.
// `look` runs first, while the window waits.
bool openAndAct(Program& program, WindowId id, const std::function<void(QWidget*)>& look, Act act) {
    // Stays false if the callback never runs, so a window that does not appear counts as a
    // failure.
    bool cameUp = false;
    // Shared rather than a plain local, because the timer below can fire after this function has
    // returned if the window object outlives its closing. The timer's lambda holds its own copy of
    // the pointer and so keeps the flag alive.
    auto stuck = std::make_shared<bool>(false);
    // The answers have to be in place before showModal, which does not return until the window has
    // gone; the callback runs inside that call.
    ModalAnswers answers([&, stuck](QWidget* window) {
        cameUp = window->objectName() == windowName(id);
        if (look) look(window);
        perform(window, act);
        // A window that the act did not close is closed after a while, so the test goes on.
        QTimer::singleShot(3000, window, [&program, id, stuck, window] {
            // The window closed in time if the program no longer has it under this id, and then
            // there is nothing to report.
            if (program.find(id) != window) return;
            *stuck = true;
            // Ends the modal wait, so a window that ignores the act gives a failed test rather
            // than one that hangs.
            program.close(id);
        });
    });
    // By the time this returns, `look` and the act have run, so the locals the caller captured by
    // reference are filled in.
    program.showModal(id);
    if (!answers.done()) qWarning("%s", qPrintable(answers.error()));
    if (*stuck) qWarning("the window did not close");
    // Closing by the timer also leaves the window closed, which is why the stuck flag is asked for
    // besides isOpen.
    return answers.done() && cameUp && !*stuck && !program.isOpen(id);
}

// The frame includes the title bar and borders. QWidget::move() places the frame too, so positions
// read here can be compared with positions given to move().
QPoint frameTopLeft(QWidget* w) { return w->frameGeometry().topLeft(); }

}  // namespace

// Each test builds its own Program, so the state, the windows and the beep count start afresh. A
// test that opens a window sets the state first, since showModal blocks until the window closes.
// Lambdas copy what they see into locals that are checked afterwards: a QVERIFY inside a lambda
// leaves only the lambda, not the test, and the controls may be gone once the window is closed.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // --- message box ---

    void messageBoxShowsTheMessageByNumber_data() {
        // The rows hold inputs only; the expected text comes from texts::messageText with the same
        // two values. They cover an empty file name, a name with a space in it and a whole path.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("chosenFile");
        QTest::newRow("13") << int(MessageCannotOpen) << QString();
        QTest::newRow("14 with a name") << int(MessageCannotSave) << QStringLiteral("MODEL 1.PIC");
        QTest::newRow("14 with a whole path")
            << int(MessageCannotSave) << QStringLiteral("/tmp/some where/deep/name.txt");
    }
    void messageBoxShowsTheMessageByNumber() {
        QFETCH(int, number);
        QFETCH(QString, chosenFile);
        Program program{programWindows()};
        // Number and file name must be in the state before the box opens, as the text is made from
        // them for that opening.
        program.state().MessageNumber = number;
        program.state().ChosenFile = chosenFile;
        QString shown, title;
        QWidget* focus = nullptr;
        Qt::WindowFlags flags;
        const bool ok = openAndAct(
            program, WindowId::AMsgbox,
            [&](QWidget* w) {
                auto* box = static_cast<AMsgbox*>(w);
                shown = box->TextMsg->toPlainText();
                title = box->windowTitle();
                // Used as a flag only: non-null means that E&xit had the focus. The pointer must
                // not be followed after openAndAct, when the box may no longer exist.
                focus = QApplication::focusWidget() == box->AMsgExit ? box->AMsgExit : nullptr;
                flags = box->windowFlags();
            },
            Act::ClickExit);
        QVERIFY(ok);
        QCOMPARE(shown, texts::messageText(number, chosenFile));
        QCOMPARE(title, QStringLiteral("Help"));
        QVERIFY2(focus, "E&xit should hold the focus");
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        // MinMaxButtonsHint is two bits, minimize and maximize. The negated test passes only if
        // neither is set.
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(program.state().MessageNumber, number);  // the box only reads it
    }

    // The reason a caller passes along shows under the message, all of it within the box.
    void messageBoxShowsTheReasonUnderTheMessage_data() {
        // Each reason is over 50 characters long while the box is 2640 twips, that is 176 pixels,
        // wide. The text therefore has to wrap, which is what puts its last lines at risk of
        // falling outside the box.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reason");
        QTest::newRow("13, no permission")
            << int(MessageCannotOpen)
            << QStringLiteral("The program is not allowed to read /home/user/Documents/Gridcraft/house.pic.");
        QTest::newRow("14, read-only folder")
            << int(MessageCannotSave)
            << QStringLiteral("The folder /home/user/Documents/Gridcraft is not writable.");
        QTest::newRow("14, file-size limit") << int(MessageCannotSave)
                                             << QStringLiteral(
                                                    "This computer lets the program write files of only 1024 "
                                                    "bytes, and the model needs 1729.");
    }
    void messageBoxShowsTheReasonUnderTheMessage() {
        QFETCH(int, number);
        QFETCH(QString, reason);
        Program program{programWindows()};
        program.state().MessageNumber = number;
        program.state().ChosenFile = QStringLiteral("house.pic");
        // The reason is not part of the program state: it is given to the box itself, and before
        // the box is shown.
        program.get<AMsgbox>().setReason(reason);
        QString shown;
        // Starts at a value the scroll bar cannot report here, so the check against 0 fails if the
        // lambda never ran.
        int hidden = -1;
        QVERIFY(openAndAct(
            program, WindowId::AMsgbox,
            [&](QWidget* w) {
                auto* box = static_cast<AMsgbox*>(w);
                shown = box->TextMsg->toPlainText();
                // The maximum is 0 when the whole text fits into the view; anything above that
                // means there is text to scroll to.
                hidden = box->TextMsg->verticalScrollBar()->maximum();
            },
            Act::ClickExit));
        // The reason starts on a new line of its own, after the complete message.
        QCOMPARE(shown, texts::messageText(number, QStringLiteral("house.pic")) + u'\n' + reason);
        QCOMPARE(hidden, 0);  // no line is out of sight
    }

    void eachOpeningShowsItsOwnMessage() {
        Program program{programWindows()};
        program.state().ChosenFile = QStringLiteral("A.PIC");
        // All three openings share one Program. Going back to the first number at the end shows
        // that the text is made anew each time: a box that kept its first text fails on the second
        // round, and one that updated only once fails on the third.
        for (int number : {MessageCannotOpen, MessageCannotSave, MessageCannotOpen}) {
            program.state().MessageNumber = number;
            QString shown;
            QVERIFY(openAndAct(
                program, WindowId::AMsgbox,
                [&](QWidget* w) { shown = static_cast<AMsgbox*>(w)->TextMsg->toPlainText(); },
                Act::ClickExit));
            QCOMPARE(shown, texts::messageText(number, QStringLiteral("A.PIC")));
        }
    }

    // Enter and the space bar work through the focus on E&xit, Alt+X through its mnemonic, and the
    // last row without any button.
    void messageBoxClosesByKeys_data() {
        QTest::addColumn<int>("act");
        QTest::newRow("Alt+X") << int(Act::AltX);
        QTest::newRow("Enter on E&xit") << int(Act::Enter);
        QTest::newRow("space bar on E&xit") << int(Act::Space);
        QTest::newRow("window manager close") << int(Act::WindowManagerClose);
    }
    void messageBoxClosesByKeys() {
        QFETCH(int, act);
        Program program{programWindows()};
        program.state().MessageNumber = MessageCannotOpen;
        // The empty function is allowed: openAndAct calls `look` only if there is one.
        QVERIFY(openAndAct(program, WindowId::AMsgbox, {}, Act(act)));
    }

    // Escape closes a standard Qt dialog, so a change of base class or key handling could bring
    // that back unnoticed. The button column names the control that ends the window after the
    // check, since Escape must not.
    void escapeDoesNothing_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("message box") << int(WindowId::AMsgbox) << QStringLiteral("AMsgExit");
        QTest::newRow("yes/no box") << int(WindowId::AllYesNo) << QStringLiteral("AllNo");
        QTest::newRow("help") << int(WindowId::HelpAll) << QStringLiteral("ExitHelp");
        QTest::newRow("notice") << int(WindowId::Licence) << QStringLiteral("ExitCopyright");
    }
    void escapeDoesNothing() {
        QFETCH(int, window);
        QFETCH(QString, button);
        Program program{programWindows()};
        // Only the yes/no box needs this, to have a question to ask; it is set for every row to
        // keep the test body the same.
        program.state().YesNoCode = QuestionSaveBeforeExit;
        bool stillUp = false;
        ModalAnswers answers([&](QWidget* w) {
            // Escape goes to the focused control first and then to the window itself, so that a
            // handler in either place would be noticed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(w, Qt::Key_Escape);
            // Checks both that the window is visible and that the program still lists this very
            // object, so neither hiding it nor dropping it would pass.
            stillUp = w->isVisible() && program.find(WindowId(window)) == w;
            testing::clickButton(w, button);
        });
        program.showModal(WindowId(window));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(stillUp);
        QCOMPARE(program.platform().beepCount(), 0);  // Escape on a button is no typing
    }

    void typingIntoTheMessageBeeps() {
        Program program{programWindows()};
        program.state().MessageNumber = MessageCannotOpen;
        // ChosenFile is left as the Program sets it up, and the text for that has to equal the
        // text for an empty name.
        const QString message = texts::messageText(MessageCannotOpen, {});
        QString after;
        int beeps = -1;
        int caretMoves = -1;
        ModalAnswers answers([&](QWidget* w) {
            auto* box = static_cast<AMsgbox*>(w);
            box->TextMsg->setFocus();
            QTest::keyClicks(box->TextMsg, QStringLiteral("ab 1"));
            QTest::keyClick(box->TextMsg, Qt::Key_Backspace);
            QTest::keyClick(box->TextMsg, Qt::Key_Return);
            // The test puts nothing on the clipboard: the beep is expected for the attempt to
            // paste, not for any pasted text.
            QTest::keyClick(box->TextMsg, Qt::Key_V, Qt::ControlModifier);
            // Read before the caret keys are sent. The total is compared again after the box has
            // closed, so the two checks of 7 together show that Right and End added nothing.
            beeps = program.platform().beepCount();
            const int before = box->TextMsg->textCursor().position();
            QTest::keyClick(box->TextMsg, Qt::Key_Right);
            QTest::keyClick(box->TextMsg, Qt::Key_End);
            // Positive only if the caret moved forward, which shows that the read-only text still
            // accepts navigation.
            caretMoves = box->TextMsg->textCursor().position() - before;
            after = box->TextMsg->toPlainText();
            testing::clickButton(box, QStringLiteral("AMsgExit"));
        });
        program.showModal(WindowId::AMsgbox);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(beeps, 7);                           // a, b, space, 1, Backspace, Enter, Ctrl+V
        QCOMPARE(program.platform().beepCount(), 7);  // the caret keys do not beep
        QVERIFY(caretMoves > 0);
        QCOMPARE(after, message);
    }

    // --- yes/no box ---

    void yesNoAnswers_data() {
        // The answer column is what YesNoCode must hold after the box has closed: 6 for Yes, 0 for
        // No, or the unchanged question number.
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("act");
        QTest::addColumn<int>("answer");
        // Five questions with three ways out give 15 rows; the four keyboard rows after the loop
        // make it 19.
        for (int q : {QuestionPrint, QuestionSaveBeforeExit, QuestionSaveBeforeErase, QuestionWhiteBackground,
                      QuestionSaveBeforeOpen}) {
            QTest::addRow("%d Yes button", q) << q << int(Act::ClickYes) << SaidYes;
            QTest::addRow("%d No button", q) << q << int(Act::ClickNo) << SaidNo;
            // Expecting q itself means that the close writes nothing. Callers can tell a closed
            // box from an answered one only as long as no question has the number 6 or 0.
            QTest::addRow("%d system menu close", q) << q << int(Act::WindowManagerClose) << q;
        }
        // "At once" means that no Tab comes first: Enter goes to the focused button, which has to
        // be Yes.
        QTest::newRow("Enter at once answers Yes")
            << int(QuestionSaveBeforeExit) << int(Act::Enter) << SaidYes;
        QTest::newRow("space bar at once answers Yes")
            << int(QuestionSaveBeforeErase) << int(Act::Space) << SaidYes;
        QTest::newRow("Alt+N") << int(QuestionSaveBeforeOpen) << int(Act::AltN) << SaidNo;
        QTest::newRow("Alt+Y") << int(QuestionPrint) << int(Act::AltY) << SaidYes;
    }
    void yesNoAnswers() {
        QFETCH(int, question);
        QFETCH(int, act);
        QFETCH(int, answer);
        Program program{programWindows()};
        // YesNoCode carries values both ways: the question goes in here, and the answer replaces
        // it when a button is pressed. The label is therefore read while the box is up and the
        // code after it has closed.
        program.state().YesNoCode = question;
        QString asked;
        bool yesHasFocus = false;
        QVERIFY(openAndAct(
            program, WindowId::AllYesNo,
            [&](QWidget* w) {
                auto* box = static_cast<AllYesNo*>(w);
                asked = box->Label1->text();
                yesHasFocus = QApplication::focusWidget() == box->AllYes;
            },
            Act(act)));
        QCOMPARE(asked, texts::questionText(question));
        QVERIFY(yesHasFocus);
        QCOMPARE(program.state().YesNoCode, answer);
    }

    void yesNoAfterTabToNo() {
        Program program{programWindows()};
        program.state().YesNoCode = QuestionWhiteBackground;
        QVERIFY(openAndAct(
            program, WindowId::AllYesNo,
            [](QWidget* w) {
                // Moves the focus on from Yes. The Enter that openAndAct sends next goes to
                // whichever widget then has the focus, so it must answer No.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // If this fails it leaves only the lambda; openAndAct still sends Enter, and the
                // test is recorded as failed all the same.
                QCOMPARE(QApplication::focusWidget(), static_cast<AllYesNo*>(w)->AllNo);
            },
            Act::Enter));
        QCOMPARE(program.state().YesNoCode, SaidNo);
    }

    void yesNoKeepsItsSystemMenu() {
        Program program{programWindows()};
        program.state().YesNoCode = QuestionPrint;
        Qt::WindowFlags flags;
        QString title;
        QVERIFY(openAndAct(
            program, WindowId::AllYesNo,
            [&](QWidget* w) {
                flags = w->windowFlags();
                title = w->windowTitle();
            },
            Act::ClickNo));
        QCOMPARE(title, QStringLiteral("Help"));
        // Unlike the message box, this one has a system menu and a close button, so closing it
        // unanswered is an ordinary way out that callers have to expect.
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The two buttons are asked for separately, because a test against MinMaxButtonsHint would
        // be true with only one of them set.
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    }

    // Two questions in a row, as printing asks them: each opening asks its own question.
    void twoQuestionsInARow() {
        Program program{programWindows()};
        program.state().YesNoCode = QuestionPrint;
        QStringList asked;
        // One step for each showModal call below, taken in order: the first box is answered with
        // Yes, the second is closed unanswered.
        ModalAnswers answers(std::vector<ModalAnswers::Step>{
            {[&](QWidget* w) {
                asked << static_cast<AllYesNo*>(w)->Label1->text();
                testing::clickButton(w, QStringLiteral("AllYes"));
            }},
            {[&](QWidget* w) {
                asked << static_cast<AllYesNo*>(w)->Label1->text();
                perform(w, Act::WindowManagerClose);
            }},
        });
        program.showModal(WindowId::AllYesNo);
        QCOMPARE(program.state().YesNoCode, SaidYes);
        // The question has to be set again for every opening: the first answer has overwritten the
        // code with 6.
        program.state().YesNoCode = QuestionWhiteBackground;
        program.showModal(WindowId::AllYesNo);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QCOMPARE(asked, QStringList({texts::questionText(QuestionPrint),
                                     texts::questionText(QuestionWhiteBackground)}));
        // The second box was closed without an answer, so its question number is still there
        // rather than the earlier 6.
        QCOMPARE(program.state().YesNoCode, QuestionWhiteBackground);
    }

    // --- help window ---

    void helpShowsItsTextFromTheFirstLine() {
        // Both openings use this one Program, so a scroll position or caret kept from the first
        // would show up in the second.
        Program program{programWindows()};
        QString shown;
        int firstScroll = -1, firstCaret = -1, secondScroll = -1, secondCaret = -1;
        bool exitHasFocus = false;
        Qt::WindowFlags flags;
        QVERIFY(openAndAct(
            program, WindowId::HelpAll,
            [&](QWidget* w) {
                auto* help = static_cast<HelpAll*>(w);
                shown = help->HelpText->toPlainText();
                exitHasFocus = QApplication::focusWidget() == help->ExitHelp;
                flags = help->windowFlags();
                // Scroll down and leave the caret at the end.
                help->HelpText->setFocus();
                // The keys go straight to the text, which takes the focus away from the exit
                // button. Two pages down move both the scroll bar and the caret off 0, so that
                // there is something for the second opening to reset.
                QTest::keyClick(help->HelpText, Qt::Key_PageDown);
                QTest::keyClick(help->HelpText, Qt::Key_PageDown);
                firstScroll = help->HelpText->verticalScrollBar()->value();
                firstCaret = help->HelpText->textCursor().position();
            },
            Act::AltX));
        QCOMPARE(shown, shownText(texts::helpText()));
        QVERIFY(exitHasFocus);
        QVERIFY(firstScroll > 0);
        QVERIFY(firstCaret > 0);
        // Page Down only moves the caret, so it must not count as typing.
        QCOMPARE(program.platform().beepCount(), 0);
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));

        // Enter goes to the focused widget, so this opening also shows that the focus is back on
        // the exit button. Had it stayed in the text, Enter would not close the window and the
        // timer in openAndAct would report it as stuck.
        QVERIFY(openAndAct(
            program, WindowId::HelpAll,
            [&](QWidget* w) {
                auto* help = static_cast<HelpAll*>(w);
                secondScroll = help->HelpText->verticalScrollBar()->value();
                secondCaret = help->HelpText->textCursor().position();
            },
            Act::Enter));
        QCOMPARE(secondScroll, 0);
        QCOMPARE(secondCaret, 0);
    }

    void typingIntoTheHelpBeeps() {
        Program program{programWindows()};
        QString after;
        int caretAfterDown = -1;
        ModalAnswers answers([&](QWidget* w) {
            auto* help = static_cast<HelpAll*>(w);
            help->HelpText->setFocus();
            QTest::keyClick(help->HelpText, Qt::Key_Q);
            QTest::keyClick(help->HelpText, Qt::Key_Return);
            QTest::keyClick(help->HelpText, Qt::Key_Backspace);
            QTest::keyClick(help->HelpText, Qt::Key_Down);
            // The caret starts at position 0, on the first line, so one Down has to bring it above
            // 0. Reading it after the three refused keys also shows that these do not block
            // navigation.
            caretAfterDown = help->HelpText->textCursor().position();
            after = help->HelpText->toPlainText();
            testing::clickButton(help, QStringLiteral("ExitHelp"));
        });
        program.showModal(WindowId::HelpAll);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        // Q, Enter and Backspace beep once each; Down does not.
        QCOMPARE(program.platform().beepCount(), 3);
        QVERIFY(caretAfterDown > 0);
        QCOMPARE(after, shownText(texts::helpText()));
    }

    // --- notice window ---

    void noticeShowsItsTextAndClosesByOk_data() {
        QTest::addColumn<int>("act");
        QTest::newRow("Enter") << int(Act::Enter);
        QTest::newRow("space bar") << int(Act::Space);
        QTest::newRow("Alt+O") << int(Act::AltO);
        QTest::newRow("window manager close") << int(Act::WindowManagerClose);
    }
    void noticeShowsItsTextAndClosesByOk() {
        QFETCH(int, act);
        Program program{programWindows()};
        QString shown;
        bool okHasFocus = false;
        Qt::WindowFlags flags;
        // Only the number of entries is used after the window has closed; the pointers themselves
        // may be stale by then.
        QList<QWidget*> focusable;
        QVERIFY(openAndAct(
            program, WindowId::Licence,
            [&](QWidget* w) {
                auto* notice = static_cast<Licence*>(w);
                shown = notice->Label1->text();
                okHasFocus = QApplication::focusWidget() == notice->ExitCopyright;
                flags = notice->windowFlags();
                // findChildren searches the whole tree, so a focusable widget nested inside
                // another would be counted too. With only one in the window, Tab has nowhere else
                // to go and the OK button keeps the focus.
                for (QWidget* child : notice->findChildren<QWidget*>())
                    if (child->focusPolicy() != Qt::NoFocus) focusable << child;
            },
            Act(act)));
        QCOMPARE(shown, shownText(texts::noticeText()));
        QVERIFY(okHasFocus);
        QCOMPARE(focusable.size(), 1);
        // Stricter than the message box, which keeps its title bar: here there is to be no title
        // either.
        QVERIFY(!(flags & Qt::WindowTitleHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    }

    // --- placement, all four windows ---

    void placement_data() {
        // The offsets are written out as numbers rather than taken from the placement table, so a
        // slip in the table cannot agree with itself.
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("layoutHeight");
        QTest::addColumn<QPoint>("offset");  // twips from the container's top-left corner
        const struct {
            WindowId id;
            const char* name;
            QPoint large, small;
        } windows[] = {
            {WindowId::AMsgbox, "message box", {4650, 3000}, {3600, 2000}},
            {WindowId::AllYesNo, "yes/no box", {4500, 3000}, {3500, 2000}},
            {WindowId::HelpAll, "help", {2400, 1600}, {1300, 600}},
            {WindowId::Licence, "notice", {3200, 2500}, {2100, 1450}},
        };
        // Four rows for each window, 16 in all. Heights 0 and exactly 8500 both expect the small
        // layout's place; of the four heights only LargeLayout lies above the threshold.
        for (const auto& w : windows) {
            QTest::addRow("%s before the first resize", w.name) << int(w.id) << 0 << w.small;
            QTest::addRow("%s small", w.name) << int(w.id) << SmallLayout << w.small;
            QTest::addRow("%s at exactly 8500", w.name) << int(w.id) << 8500 << w.small;
            QTest::addRow("%s large", w.name) << int(w.id) << LargeLayout << w.large;
        }
    }
    void placement() {
        QFETCH(int, window);
        QFETCH(int, layoutHeight);
        QFETCH(QPoint, offset);
        Program program{programWindows()};
        // The container exists only once the program has started, and the places of these windows
        // are counted from it.
        program.start();
        MDIContainer* container = program.existing<MDIContainer>();
        // The size of the frame around a window is reliable only when the window is on screen, and
        // the expected position is built from that frame.
        QVERIFY(QTest::qWaitForWindowExposed(container));
        // px(900) is 60 and px(1200) is 80. Away from its starting place, the container shows
        // whether a window really follows it.
        container->move(px(900), px(1200));
        // Set after the container is up, because the container's own resize step also sets the
        // layout height and would replace the value of the row.
        program.state().LayoutHeight = layoutHeight;
        program.state().MessageNumber = MessageCannotOpen;
        program.state().YesNoCode = QuestionPrint;
        // The container's corner is already in pixels; only the offset is converted. For the
        // message box in the large layout, 4650 and 3000 twips become 310 and 200, so with the
        // container at (60, 80) the box is expected at (370, 280).
        const QPoint expected = frameTopLeft(container) + QPoint(px(offset.x()), px(offset.y()));

        QPoint first, back;
        bool transient = false;
        ModalAnswers answers([&](QWidget* w) {
            first = frameTopLeft(w);
            // Owned by the container and yet a window of its own, not a widget embedded in it.
            transient = w->parentWidget() == container && w->isWindow();
            // Moved away, then active again: back at its place.
            w->move(5, 5);
            // The events are sent by hand, so the result does not depend on how the window system
            // handles activation. sendEvent delivers at once and does not take ownership, so
            // events on the stack will do, and the position can be read straight away.
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(w, &deactivate);
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(w, &activate);
            back = frameTopLeft(w);
            // Closed through the program because the exit button has a different name in each of
            // the four windows.
            program.close(WindowId(window));
        });
        program.showModal(WindowId(window));
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        QVERIFY(transient);
        QCOMPARE(first, expected);
        QCOMPARE(back, expected);
    }

    void sizesAreFixed_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QSize>("size");  // twips
        // At 15 twips to the pixel this is 176 by 148.
        QTest::newRow("message box") << int(WindowId::AMsgbox) << QSize(2640, 2220);
        QTest::newRow("yes/no box") << int(WindowId::AllYesNo) << QSize(2670, 1395);
        QTest::newRow("help") << int(WindowId::HelpAll) << QSize(7140, 5970);
        QTest::newRow("notice") << int(WindowId::Licence) << QSize(5430, 4755);
    }
    void sizesAreFixed() {
        QFETCH(int, window);
        QFETCH(QSize, size);
        Program program{programWindows()};
        // Nothing is shown here; the sizes have to be right from construction on. Only direct
        // children are compared with the window's rectangle further down, because geometry() is
        // relative to the parent, and deeper children would be measured in other coordinates.
        ProgramWindow* w = program.window(WindowId(window));
        const QSize expected = pxSize(size.width(), size.height());
        QCOMPARE(w->size(), expected);
        // With minimum and maximum equal to the size, neither the user nor a layout can resize the
        // window.
        QCOMPARE(w->minimumSize(), expected);
        QCOMPARE(w->maximumSize(), expected);
        // Every control lies within the window.
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 192, 192));
    }

    // Closing a small window hands the input back to the container it belongs to.
    void theContainerIsActiveAgainAfterwards() {
        Program program{programWindows()};
        program.start();
        // The container must really be active before the box opens; otherwise its being active at
        // the end would not show that anything was handed back.
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        program.state().YesNoCode = QuestionSaveBeforeExit;
        ModalAnswers answers([](QWidget* w) {
            QTRY_VERIFY(w->isActiveWindow());
            testing::clickButton(w, QStringLiteral("AllNo"));
        });
        program.showModal(WindowId::AllYesNo);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        // Activation comes back through the window system some time after showModal returns, so it
        // is waited for rather than read once.
        QTRY_VERIFY(program.container()->isActiveWindow());
    }

    // A box opened while another of the program's windows has the keyboard hands it back to that
    // window, not to the container.
    void theWindowThatHadTheKeyboardHasItAgain() {
        Program program{programWindows()};
        program.start();
        QVERIFY(QTest::qWaitForWindowActive(program.container()));
        program.state().YesNoCode = QuestionSaveBeforeExit;
        bool helpHadIt = false, helpHasItAgain = false;
        // The help window opens the box; once the box is answered the help window is the modal
        // window again, and the third answer finds it there.
        ModalAnswers answers({{[&](QWidget* help) {
                                  // Activation arrives late, so the step waits for it; without
                                  // this the box could open before the help window ever had the
                                  // keyboard.
                                  helpHadIt =
                                      QTest::qWaitFor([&] { return QApplication::activeWindow() == help; });
                                  // This call is nested in the first step and blocks until the
                                  // second step has answered the box. Only then does the first
                                  // step end.
                                  program.showModal(WindowId::AllYesNo);
                              }},
                              {[](QWidget* box) { testing::clickButton(box, QStringLiteral("AllNo")); }},
                              {[&](QWidget* help) {
                                  helpHasItAgain =
                                      QTest::qWaitFor([&] { return QApplication::activeWindow() == help; });
                                  // Ends the outer showModal. The first step leaves the help
                                  // window open, so it has to be closed here.
                                  program.close(WindowId::HelpAll);
                              }}});
        program.showModal(WindowId::HelpAll);
        QVERIFY2(answers.done(), qPrintable(answers.error()));
        // The order is the proof of the nesting: help appears both before and after the box, so it
        // was the modal window again once the box had gone.
        QCOMPARE(answers.windows(),
                 (QStringList{"gridcraft::HelpAll", "gridcraft::AllYesNo", "gridcraft::HelpAll"}));
        QVERIFY(helpHadIt);
        QVERIFY(helpHasItAgain);
        QTRY_VERIFY(program.container()->isActiveWindow());
    }
};

// These tests need a QApplication for widgets, focus and window activation, so the guiless main
// that suits the placement rules will not do here.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
