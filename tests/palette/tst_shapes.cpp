// The palette: its window, the six pages and their turning, the help text, and choosing a part
// by clicking its picture.
#include "framework/program.h"
#include "palette/rules/catalogue.h"
#include "palette/shapes.h"
#include "shell/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace gridcraft;

namespace {

// The first get creates the window and shows it. State that the creation should meet must
// therefore be set before this call, as window() does. The reference must not be used after the
// program closes the window or ends.
Shapes& openPalette(Program& program) {
    Shapes& shapes = program.get<Shapes>();
    return shapes;
}

// Index of the one page on view, from 0; -1 if there is none and -2 if several show at once, so
// that either fault fails a comparison with a page. isVisible is false for a child of a hidden
// window, so the palette itself must be showing.
int visiblePage(Shapes& shapes) {
    int shown = -1;
    for (int p = 0; p < Shapes::PageCount; ++p)
        if (shapes.IconFrame(p)->isVisible()) {
            if (shown >= 0) return -2;  // more than one
            shown = p;
        }
    return shown;
}

// Catalogue counts pages from 1 and IconFrame from 0, hence the - 1. The part's page should be on
// view first; see turnTo.
void clickPicture(Shapes& shapes, int n, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(shapes.IconFrame(Catalogue::pageOf(n) - 1), button, {},
                      Shapes::picSourceRect(n).center());
}

// Goes forward only, with pages counted from 0: a page before the current one leaves everything as
// it is. The page must not be above 5, because on the last page the button beeps without moving on
// and the loop would not end.
void turnTo(Shapes& shapes, int page) {
    while (shapes.program().state().CurrentPage < page) shapes.NextFrame->click();
}

// Written out here and not taken from Shapes, so that the test compares two separate texts.
// Adjacent literals without a comma form one paragraph; a stray comma would make a new one.
const QStringList Paragraphs{
    "Left click on any part in 'Shapes', then left click the box in the main work area where you wish to "
    "place the part.",
    "To erase a part in a work area box, right click on it.",
    "Two parts can be put in the same box, the first one goes to the back and the second one in front.",
    "Click << or >> button to select pages 1 - 6.",
    "Click on 'Shapes' title bar and drag it to a new position.",
    "Without a mouse: F6 goes from the work area to 'Shapes' and back; the arrow keys move in either, Enter "
    "picks "
    "a part or places it, Delete erases.",
};

// Drops the alpha byte, so pixels of a grabbed image can be compared with plain 0xRRGGBB values.
QRgb rgb(const QImage& image, QPoint at) { return image.pixel(at) & 0xFFFFFFu; }

}  // namespace

// Almost every test makes its own Program, so state, page and beep count start anew and the order
// of the tests does not matter.
class TestShapes : public QObject {
    Q_OBJECT

private slots:
    // Page and part are given unusual values before the window exists; the end of the test shows
    // that creation resets the page and leaves the part alone.
    void window() {
        Program program{programWindows()};
        program.state().CurrentPage = 3;
        program.state().CurrentPart = 33;
        Shapes& shapes = openPalette(program);
        // A window of its own with no parent, so it is not tied to the work area's window.
        QVERIFY(shapes.isWindow());
        QVERIFY(!shapes.parentWidget());
        QVERIFY(shapes.isVisible());
        QCOMPARE(shapes.windowTitle(), QStringLiteral("Shapes"));
        // A title to drag by, but no system menu and no buttons in the title bar: the palette is
        // not meant to be closed or shrunk by the user.
        const Qt::WindowFlags flags = shapes.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Showing the palette must not take the keyboard away from the window in use.
        QVERIFY(shapes.testAttribute(Qt::WA_ShowWithoutActivating));
        // Left 7300, Top 500 twips by the frame; Width 2160, Height 6060 twips, frame included
        // where a window manager says what frame it draws (on X; tested there): here none
        // does, and the client area is the one the design's own frame leaves.
        QCOMPARE(shapes.frameGeometry().topLeft(), QPoint(487, 33));
        // At 15 twips a pixel the outer size is 144 x 404; the frame takes 2 from the width and 21
        // from the height. The position is rounded: 7300 / 15 = 486.67 gives 487.
        QCOMPARE(shapes.size(), QSize(142, 383));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(shapes.minimumSize(), shapes.maximumSize());
        QCOMPARE(shapes.palette().color(QPalette::Window), QColor(0, 0, 0));
        // Every creation starts on page 1; the chosen part is the program's, not the palette's.
        QCOMPARE(program.state().CurrentPage, 0);
        QCOMPARE(visiblePage(shapes), 0);
        QVERIFY(!shapes.HelpText->isVisible());
        QCOMPARE(shapes.Help1->text(), QStringLiteral("&Help"));
        QCOMPARE(program.state().CurrentPart, 33);
    }

    // The runs of spaces belong to the captions and are compared exactly; they differ from page to
    // page.
    void pageFrames_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 0 << "Mechanical Parts    1";
        QTest::newRow("2") << 1 << "Building Materials   2";
        QTest::newRow("3") << 2 << "Tube Fittings          3";
        QTest::newRow("4") << 3 << "Kid's Corner           4";
        QTest::newRow("5") << 4 << "Kid's Fun Shapes    5";
        QTest::newRow("6") << 5 << "Misc.                    6";
    }
    // Runs on a fresh palette for each page, so just the first frame may be visible whichever one
    // is examined. The frame's size is 2100 / 15 = 140 by 5380 / 15 = 358.67, rounded to 359.
    void pageFrames() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        QCOMPARE(Shapes::pageCaption(page), caption);
        QWidget* frame = shapes.IconFrame(page);
        QVERIFY(frame);
        // Named without the run of spaces, which is for the eye alone.
        QCOMPARE(frame->accessibleName(), caption.simplified());
        // 0, 20, 2100, 5380 twips, all six in the same place.
        QCOMPARE(frame->geometry(), QRect(0, 1, 140, 359));
        QCOMPARE(frame->isVisible(), page == 0);
    }

    // The character after & is the access key, so the outer buttons answer to Alt with < and >.
    // Neighbouring buttons share one column of pixels: PrevFrame covers 0 to 36 and Help1 starts
    // at 36.
    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("PrevFrame") << "PrevFrame"
                                   << "&< <" << QRect(0, 361, 37, 20);
        QTest::newRow("Help1") << "Help1"
                               << "&Help" << QRect(36, 361, 71, 20);
        QTest::newRow("NextFrame") << "NextFrame"
                                   << "&> >" << QRect(106, 361, 37, 20);
    }
    void buttons() {
        QFETCH(QString, name);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        // Found by object name, so the name must be set on the button and not just used for the
        // member.
        auto* button = shapes.findChild<QPushButton*>(name);
        QVERIFY(button);
        // QTEST compares with the column of that name in the current row, which saves a QFETCH.
        QTEST(button->text(), "caption");
        QTEST(button->geometry(), "place");
    }

    // The page frame on view takes the focus in its place: the first two pages before the
    // buttons, the other four after the help text; each cycle passes the one frame on view.
    void tabOrder_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 0;
        QTest::newRow("page 2") << 1;
        QTest::newRow("page 3") << 2;
        QTest::newRow("page 6") << 5;
    }
    // Starts at PrevFrame and goes once round. Seen from there the page frame comes between the
    // help text and PrevFrame whichever page is shown, so one expected list serves for all rows.
    void tabOrder() {
        QFETCH(int, page);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        turnTo(shapes, page);
        shapes.activateWindow();
        // Qt gives keyboard focus only inside the active window, so the test has to wait until the
        // activation has come through.
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        shapes.Help1->click();  // the help text takes part in the order only while shown
        shapes.PrevFrame->setFocus();
        QList<QWidget*> order{QApplication::focusWidget()};
        // Five Tabs after the starting widget give six entries; the last must be PrevFrame again,
        // which shows that the cycle closes and that no hidden page frame takes part.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        const QList<QWidget*> expected{shapes.PrevFrame, shapes.NextFrame,       shapes.Help1,
                                       shapes.HelpText,  shapes.IconFrame(page), shapes.PrevFrame};
        QCOMPARE(order, expected);
        // Backwards from PrevFrame comes the page frame, so both directions agree.
        QTest::keyClick(shapes.PrevFrame, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), shapes.IconFrame(page));
    }

    // Picking with the keys: the focus comes to the page by Tab, the arrows move the highlight
    // (stopping at the edges), and Enter or Space chooses the part as a click on it does.
    void keyboardPicking_data() {
        // The highlight starts at the page's first cell; left and right move by 10 parts, up and
        // down by 1. So "ddre" goes 1, 2, 3, 13, and "rrdlus" goes 1, 11, 21, 22, 12, 11. On page
        // 4, five rights stop at column 3 and the downs at row 9: 121 + 30 + 9 = 160.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("keys");  // l r u d, then e (Enter) or s (Space)
        QTest::addColumn<int>("part");
        QTest::newRow("page 1, first cell") << 0 << "e" << 1;
        QTest::newRow("page 1, down and right") << 0 << "ddre" << 13;
        QTest::newRow("page 1, against the top left") << 0 << "luls" << 1;
        QTest::newRow("page 1, back again") << 0 << "rrdlus" << 11;
        QTest::newRow("page 4, far corner") << 3 << "rrrrrddddddddddddds" << 160;
        QTest::newRow("page 4, a letter") << 3 << "rde" << 132;
        QTest::newRow("page 6, right edge") << 5 << "rrrrde" << 232;
    }
    // Runs the same choice in two programs, one with the mouse and one with the keys, and compares
    // the state they leave.
    void keyboardPicking() {
        QFETCH(int, page);
        QFETCH(QString, keys);
        QFETCH(int, part);

        // The same part clicked, for the state a click leaves.
        Program clicked{programWindows()};
        // Values other than the defaults, so that a choice which clears or changes them can be
        // told from one which leaves them alone.
        clicked.state().SkipNextRelease = 1;
        clicked.state().SavedPart = 7;
        Shapes& byMouse = openPalette(clicked);
        turnTo(byMouse, page);
        clickPicture(byMouse, part);

        // Must start from the same values as the clicked program, or the comparison at the end
        // means nothing.
        Program program{programWindows()};
        program.state().SkipNextRelease = 1;
        program.state().SavedPart = 7;
        Shapes& shapes = openPalette(program);
        turnTo(shapes, page);
        shapes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        // Help1 is a fixed starting point from which Tab has to reach the page; the focus then
        // arrives from the keyboard, which is what brings up the highlight.
        shapes.Help1->setFocus();
        while (QApplication::focusWidget() != shapes.IconFrame(page)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Back at Help1 means a full round without meeting the page; failing here keeps the
            // loop from running for ever.
            QVERIFY(QApplication::focusWidget() != shapes.Help1);
        }
        QVERIFY(shapes.highlightShown());
        // Page index 3 starts at 40 * 3 + 1 = 121.
        QCOMPARE(shapes.highlightedPart(), 40 * page + 1);
        for (const QChar k : keys) {
            static const QHash<QChar, Qt::Key> key{{u'l', Qt::Key_Left},   {u'r', Qt::Key_Right},
                                                   {u'u', Qt::Key_Up},     {u'd', Qt::Key_Down},
                                                   {u'e', Qt::Key_Return}, {u's', Qt::Key_Space}};
            QTest::keyClick(shapes.IconFrame(page), key.value(k));
            // The check is left out after the choosing key, the last in each row. Up to then the
            // chosen part must still be the initial 0.
            if (k != u'e' && k != u's') QCOMPARE(program.state().CurrentPart, 0);  // moving chooses nothing
        }
        // Choosing leaves the highlight where it is.
        QCOMPARE(shapes.highlightedPart(), part);
        // Each value is tested by itself where it is known and then against the mouse run, so a
        // fault common to both ways still shows.
        const ProgramState& a = program.state();
        const ProgramState& b = clicked.state();
        QCOMPARE(a.CurrentPart, part);
        QCOMPARE(a.CurrentPart, b.CurrentPart);
        QCOMPARE(a.SkipNextRelease, 0);
        QCOMPARE(a.SkipNextRelease, b.SkipNextRelease);
        QCOMPARE(a.SavedPart, b.SavedPart);
        QCOMPARE(a.CurrentPage, b.CurrentPage);
        QCOMPARE(shapes.program().state().CurrentPage, page);
    }

    // The highlight shows only while the page has the focus from the keyboard: before, after,
    // and when a click gives the page the focus, the page shows no highlight.
    void theHighlightShowsOnlyWithTheKeyboardFocus() {
        // Grabs of the page before, during and after are compared as whole images, so any leftover
        // trace of the highlight fails the test.
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        shapes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        QWidget* page = shapes.IconFrame(0);
        // The page has the focus here but no highlight yet: having the focus is not enough.
        QCOMPARE(QApplication::focusWidget(), page);  // the first in the order, by the window's activation
        QVERIFY(!shapes.highlightShown());
        // The reference picture; it must be taken before any key is pressed.
        const QImage plain = page->grab().toImage();

        page->setFocus(Qt::TabFocusReason);
        // One column to the right of part 1.
        QTest::keyClick(page, Qt::Key_Right);  // part 11
        const QImage highlighted = page->grab().toImage();
        const QRect cell = Shapes::picSourceRect(11);
        const QRgb yellow = 0xFFFF00;
        QCOMPARE(rgb(highlighted, cell.topLeft()), yellow);
        // QRect::bottomRight is the last pixel inside the cell, so one further is the line on the
        // far side. The highlight thus runs over the cell's own lines and those of its right and
        // lower neighbours.
        QCOMPARE(rgb(highlighted, cell.bottomRight() + QPoint(1, 1)), yellow);
        // A filled highlight would change the middle of the cell; an outline does not.
        QCOMPARE(rgb(highlighted, cell.center()), rgb(plain, cell.center()));  // the picture stays in view
        QVERIFY(highlighted != plain);

        // Moving the focus away must restore the page exactly.
        shapes.PrevFrame->setFocus(Qt::TabFocusReason);
        QVERIFY(!shapes.highlightShown());
        QCOMPARE(page->grab().toImage(), plain);

        // The click moves the hidden highlight to part 23 as well, which the next key brings to
        // light.
        clickPicture(shapes, 23);
        QCOMPARE(QApplication::focusWidget(), page);
        QVERIFY(!shapes.highlightShown());
        QCOMPARE(page->grab().toImage(), plain);
        // The keys go on from the picture clicked.
        QTest::keyClick(page, Qt::Key_Down);
        // 23 + 1 = 24: the key starts from the clicked part and not from part 11, where the
        // highlight was last seen.
        QVERIFY(shapes.highlightShown());
        QCOMPARE(shapes.highlightedPart(), 24);
    }

    // What a screen reader finds on a page: 40 cells, named by part number and description,
    // where the pictures are, the highlighted one with the focus.
    void accessibleNames_data() {
        // Cells count from 0 down the columns, like the parts: cell 1 of page index 3 is part 40 *
        // 3 + 1 + 1 = 122.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << 0 << "Part 1: dome, left piece";
        QTest::newRow("down the column") << 0 << 1 << "Part 2: long lying strip, left end";
        QTest::newRow("last of page 1") << 0 << 39 << "Part 40: narrow upright plate at the left edge";
        QTest::newRow("a letter") << 3 << 1 << "Part 122: letter e";
        QTest::newRow("a tile") << 4 << 7 << "Part 168: blue tile";
        QTest::newRow("last") << 5 << 39 << "Part 240: red question mark";
    }
    void accessibleNames() {
        QFETCH(int, page);
        QFETCH(int, cell);
        QFETCH(QString, name);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        turnTo(shapes, page);
        QWidget* frame = shapes.IconFrame(page);
        // Qt owns this interface and keeps it while the frame lives; the test must not delete it.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(iface);
        QCOMPARE(iface->childCount(), 40);
        QAccessibleInterface* child = iface->child(cell);
        QVERIFY(child && child->isValid());
        QCOMPARE(child->text(QAccessible::Name), name);
        // Parent and index must lead back from the cell to the page, since a screen reader walks
        // the tree in both directions.
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->indexOfChild(child), cell);
        const int n = 40 * page + cell + 1;
        // Accessible rectangles are in screen coordinates, so the cell's corner is mapped from the
        // frame to the screen while its size stays.
        const QRect onScreen(frame->mapToGlobal(Shapes::picSourceRect(n).topLeft()),
                             Shapes::picSourceRect(n).size());
        QCOMPARE(child->rect(), onScreen);
        // Compares pointers: asking by position must give the same object for a cell as asking by
        // index.
        QCOMPARE(iface->childAt(onScreen.center().x(), onScreen.center().y()), child);
        // Up to here no key has brought the focus to the page.
        QVERIFY(!child->state().focused);

        shapes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        frame->setFocus(Qt::TabFocusReason);
        // Walks from the first cell to part n: for part 40, three steps right and nine down.
        for (int i = 0; i < Catalogue::columnOf(n); ++i) QTest::keyClick(frame, Qt::Key_Right);
        for (int i = 0; i < Catalogue::rowOf(n); ++i) QTest::keyClick(frame, Qt::Key_Down);
        // The page names the focused cell and the cell reports itself focused; both must follow
        // the highlight.
        QCOMPARE(iface->focusChild(), child);
        QVERIFY(child->state().focused);
    }

    // The beep count adds up over the whole test: one for going back from the first page, one more
    // for going on from the last, none for the turns between.
    void pageTurning() {
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        Platform& platform = program.platform();
        shapes.PrevFrame->click();
        QCOMPARE(platform.beepCount(), 1);
        QCOMPARE(program.state().CurrentPage, 0);
        QCOMPARE(visiblePage(shapes), 0);
        for (int page = 1; page <= 5; ++page) {
            shapes.NextFrame->click();
            QCOMPARE(program.state().CurrentPage, page);
            QCOMPARE(visiblePage(shapes), page);
        }
        // Still the one beep from the start: five real turns were silent.
        QCOMPARE(platform.beepCount(), 1);
        shapes.NextFrame->click();  // no wrapping round
        QCOMPARE(platform.beepCount(), 2);
        QCOMPARE(program.state().CurrentPage, 5);
        QCOMPARE(visiblePage(shapes), 5);
        for (int page = 4; page >= 0; --page) {
            shapes.PrevFrame->click();
            QCOMPARE(visiblePage(shapes), page);
        }
        QCOMPARE(program.state().CurrentPage, 0);
        QCOMPARE(platform.beepCount(), 2);
    }

    // An access key clicks its button (after the button has shown itself pressed for a moment).
    void accessKeys() {
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        shapes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shapes));
        QTest::keyClick(&shapes, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(shapes.HelpText->isVisible());
        QTest::keyClick(&shapes, Qt::Key_Greater, Qt::AltModifier);
        QTRY_COMPARE(program.state().CurrentPage, 1);
        QTest::keyClick(&shapes, Qt::Key_Less, Qt::AltModifier);
        QTRY_COMPARE(program.state().CurrentPage, 0);
        // C is an access key only while the help is open and the button reads "&Close Help", so
        // this step depends on the Alt+H before it.
        QTest::keyClick(&shapes, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!shapes.HelpText->isVisible());
    }

    // Checks the look of the help while it is closed, then opens it, turns a page beneath it and
    // closes it again.
    void helpText() {
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        QPlainTextEdit* help = shapes.HelpText;
        QCOMPARE(help->geometry(), QRect(3, 48, 135, 309));
        QCOMPARE(help->palette().color(QPalette::Base), QColor(0, 255, 255));
        // Without scroll bars the user could not reach text outside the box, so the whole text has
        // to fit.
        QCOMPARE(help->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The six paragraphs, one empty line between them and nothing after the last.
        QCOMPARE(Shapes::helpParagraphs(), Paragraphs.join("\r\n\r\n"));

        shapes.Help1->click();
        QCOMPARE(shapes.Help1->text(), QStringLiteral("&Close Help"));
        QVERIFY(help->isVisible());
        // The text edit gives back its line breaks as a single \n, whatever pairs of characters
        // were put in.
        QCOMPARE(help->toPlainText(), Paragraphs.join("\n\n"));
        // The whole text is in view: there is nothing to scroll to.
        QTRY_COMPARE(help->verticalScrollBar()->maximum(), 0);
        // It lies over the page frames.
        const QPoint middle = help->geometry().center();
        // childAt returns the innermost widget, which may be the text edit's own viewport; a child
        // of the help therefore counts as the help.
        QWidget* top = shapes.childAt(middle);
        QVERIFY(top == help || help->isAncestorOf(top));

        // Turning the page keeps the help over the new page.
        shapes.NextFrame->click();
        QCOMPARE(visiblePage(shapes), 1);
        QVERIFY(help->isVisible());
        QCOMPARE(shapes.Help1->text(), QStringLiteral("&Close Help"));

        // The second click undoes the first but leaves the page where it was turned to.
        shapes.Help1->click();
        QCOMPARE(shapes.Help1->text(), QStringLiteral("&Help"));
        QVERIFY(!help->isVisible());
        QCOMPARE(visiblePage(shapes), 1);
    }

    // The first row of pictures stays in view above the help text and can be clicked; the rows
    // under it cannot.
    void helpCoversAllButTheFirstRow() {
        // The help begins at y = 48 of the window. The frame lies at y = 1, so the middle of the
        // first row is at 33, above it, and that of the second row at 67, under it.
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        shapes.Help1->click();
        QWidget* frame = shapes.IconFrame(0);
        const QPoint firstRow = frame->mapTo(&shapes, Shapes::picSourceRect(21).center());
        QCOMPARE(shapes.childAt(firstRow), frame);
        // QTest sends the click straight to the frame, even where another widget covers it. It is
        // childAt that proves what a real mouse would hit, and so the second row is tested with
        // that alone.
        clickPicture(shapes, 21);
        QCOMPARE(program.state().CurrentPart, 21);
        const QPoint secondRow = frame->mapTo(&shapes, Shapes::picSourceRect(22).center());
        QVERIFY(shapes.childAt(secondRow) != frame);
    }

    // The text is the character that comes with the key; keys that only move the caret bring none.
    void typingIntoTheHelpText_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("beeps");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
        QTest::newRow("capital") << int(Qt::Key_Z) << "Z" << true;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << true;
        QTest::newRow("caret right") << int(Qt::Key_Right) << "" << false;
        QTest::newRow("caret down") << int(Qt::Key_Down) << "" << false;
        QTest::newRow("End") << int(Qt::Key_End) << "" << false;
        QTest::newRow("Delete types nothing and deletes nothing") << int(Qt::Key_Delete) << "" << false;
    }
    // The text refuses typing with a beep but still lets the caret move.
    void typingIntoTheHelpText() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, beeps);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        shapes.Help1->click();
        QPlainTextEdit* help = shapes.HelpText;
        const QString before = help->toPlainText();
        // A known start, so that three steps to the right end at position 3.
        help->moveCursor(QTextCursor::Start);
        for (int i = 0; i < 3; ++i) {
            // The event is built by hand because the test must set the exact character sent with
            // the key. A fresh one is made for each press, since handling marks an event as
            // accepted or ignored.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(help, &press);
        }
        QCOMPARE(program.platform().beepCount(), beeps ? 3 : 0);  // one beep per key
        QCOMPARE(help->toPlainText(), before);
        if (key == Qt::Key_Right) QCOMPARE(help->textCursor().position(), 3);
        // How far a line down goes depends on where the text wraps, so it is enough that the caret
        // has moved.
        if (key == Qt::Key_Down) QVERIFY(help->textCursor().position() > 0);
    }

    // The help text answers keys as the help window's text does: a key that types nothing there
    // passes silently, even when the desktop sends a character with it, and an Alt key that no
    // button takes goes on to the window unrefused.
    void keysTheHelpTextLetsPass_data() {
        // Unlike the rows of typingIntoTheHelpText, all of these carry a character and must still
        // be silent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Delete with its character") << int(Qt::Key_Delete) << 0 << "\x7f";
        QTest::newRow("Alt with a letter no button has") << int(Qt::Key_Q) << int(Qt::AltModifier) << "q";
        QTest::newRow("Alt with a digit") << int(Qt::Key_7) << int(Qt::AltModifier) << "7";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t";
    }
    // An unchanged page and a help text still on view show that the key set off no button either.
    void keysTheHelpTextLetsPass() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        shapes.Help1->click();
        QPlainTextEdit* help = shapes.HelpText;
        const QString before = help->toPlainText();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(help, &press);
        QCOMPARE(program.platform().beepCount(), 0);
        QCOMPARE(help->toPlainText(), before);
        QVERIFY(shapes.HelpText->isVisible());
        QCOMPARE(program.state().CurrentPage, 0);
    }

    // Pages count from 1 here, as in Catalogue. The part is 40 * (page - 1) + 10 * column + row +
    // 1: page 4, column 1, row 0 gives 120 + 10 + 0 + 1 = 131.
    void choosingAPart_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("part");
        QTest::newRow("first cell of page 1") << 1 << 0 << 0 << 1;
        QTest::newRow("second row, first column") << 1 << 0 << 1 << 2;
        QTest::newRow("first row, second column") << 1 << 1 << 0 << 11;
        QTest::newRow("last cell of page 1") << 1 << 3 << 9 << 40;
        QTest::newRow("first cell of page 2") << 2 << 0 << 0 << 41;
        QTest::newRow("letter b") << 4 << 1 << 0 << 131;
        QTest::newRow("letter e") << 4 << 0 << 1 << 122;
        QTest::newRow("last cell of page 6") << 6 << 3 << 9 << 240;
    }
    void choosingAPart() {
        QFETCH(int, page);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, part);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        // Set so that the choice has something to clear.
        program.state().SkipNextRelease = 1;
        turnTo(shapes, page - 1);
        // The cell's top-left pixel lies under the white lines and still belongs to the picture.
        const QRect cell = Shapes::picSourceRect(part);
        // 32 pixels of picture and one on each side. Column 3, row 9 starts at (104, 322) and ends
        // at (137, 355), just before the outer lines at 138 and 356.
        QCOMPARE(cell.size(), QSize(34, 34));
        QCOMPARE(cell.topLeft(), QPoint(2 + 34 * column, 16 + 34 * row));
        QCOMPARE(Shapes::partAtPixel(page - 1, cell.topLeft()), part);
        // Both corners belong to the part, so neighbouring cells meet without a gap.
        QCOMPARE(Shapes::partAtPixel(page - 1, cell.bottomRight()), part);
        // Clicks the corner instead of the middle, where an error of one pixel in the hit test
        // would show.
        QTest::mouseClick(shapes.IconFrame(page - 1), Qt::LeftButton, {}, cell.topLeft());
        QCOMPARE(program.state().CurrentPart, part);
        QCOMPARE(program.state().SkipNextRelease, 0);
        // Nothing else happens: the page stays, no beep.
        QCOMPARE(program.state().CurrentPage, page - 1);
        QCOMPARE(program.platform().beepCount(), 0);
    }

    // Each place is just outside the grid: it begins at x = 2 and y = 16 and ends at x = 137 and y
    // = 355.
    void clicksThatChooseNothing_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("button");
        const QPoint part1 = Shapes::picSourceRect(1).center();
        QTest::newRow("right click on a picture") << part1 << part1 << int(Qt::RightButton);
        QTest::newRow("middle click on a picture") << part1 << part1 << int(Qt::MiddleButton);
        QTest::newRow("pressed on one picture, released on another")
            << part1 << Shapes::picSourceRect(2).center() << int(Qt::LeftButton);
        QTest::newRow("caption band") << QPoint(60, 8) << QPoint(60, 8) << int(Qt::LeftButton);
        // Where the hidden empty picture (part 0) lies, left of the first column.
        QTest::newRow("place of part 0") << QPoint(1, 30) << QPoint(1, 30) << int(Qt::LeftButton);
        QTest::newRow("right of the last column")
            << QPoint(138, 30) << QPoint(138, 30) << int(Qt::LeftButton);
        QTest::newRow("below the last row") << QPoint(60, 357) << QPoint(60, 357) << int(Qt::LeftButton);
    }
    // Press and release are sent separately so that they can fall on different cells. Part and
    // flag both have to keep the values set here.
    void clicksThatChooseNothing() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, button);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        program.state().CurrentPart = 77;
        program.state().SkipNextRelease = 1;
        QWidget* frame = shapes.IconFrame(0);
        QTest::mousePress(frame, Qt::MouseButton(button), {}, press);
        QTest::mouseRelease(frame, Qt::MouseButton(button), {}, release);
        QCOMPARE(program.state().CurrentPart, 77);
        QCOMPARE(program.state().SkipNextRelease, 1);
    }

    // Choosing sets the part to the one clicked: a second click on it does not unselect it.
    void theChoiceStaysUntilTheNextClick() {
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        clickPicture(shapes, 5);
        program.state().SkipNextRelease = 0;
        clickPicture(shapes, 5);  // the same again: still 5, the flag 0 again
        QCOMPARE(program.state().CurrentPart, 5);
        QCOMPARE(program.state().SkipNextRelease, 0);
        // Parts 81 to 120 are on page index 2, so the page must be turned before 95 can be
        // clicked.
        turnTo(shapes, 2);
        clickPicture(shapes, 95);
        QCOMPARE(program.state().CurrentPart, 95);
        // Part 0 is no part to choose.
        shapes.PicSource_Click(0);
        QCOMPARE(program.state().CurrentPart, 95);
    }

    void picturesAreTheCatalogues() {
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        const Catalogue catalogue;
        // Starts at 0, so the empty picture is compared along with all the parts.
        for (int n = 0; n <= Catalogue::PartCount; ++n) QCOMPARE(shapes.picture(n), catalogue.picture(n));
        QCOMPARE(shapes.picture(0).size(), QSize(32, 32));
        // Zero in all four channels: transparent, and with no colour left beneath.
        QCOMPARE(shapes.picture(0).pixel(16, 16), 0u);
    }

    // The page as drawn: white lines on the cell edges, each picture at its natural size one
    // pixel inside its cell, black where it is transparent, and the caption in cyan.
    void pageAsDrawn_data() {
        QTest::addColumn<int>("page");
        for (int p = 0; p < Shapes::PageCount; ++p) QTest::newRow(qPrintable(QString::number(p + 1))) << p;
    }
    // Reads single pixels of the drawn page, first the lines, then the pictures between them, then
    // the caption.
    void pageAsDrawn() {
        QFETCH(int, page);
        Program program{programWindows()};
        Shapes& shapes = openPalette(program);
        // The other pages are hidden; this brings the one to be grabbed on view.
        turnTo(shapes, page);
        const QImage image = shapes.IconFrame(page)->grab().toImage();
        QCOMPARE(image.size(), QSize(140, 359));
        const QRgb white = 0xFFFFFF, black = 0, cyan = 0x00FFFF;

        // Eleven lines bound ten rows, from y = 16 to 16 + 340 = 356. They reach from x = 2 to 138
        // and stop before the frame's last column.
        for (int k = 0; k <= 10; ++k) {
            const int y = 16 + 34 * k;
            QCOMPARE(rgb(image, {2, y}), white);
            QCOMPARE(rgb(image, {138, y}), white);
            QCOMPARE(rgb(image, {139, y}), black);
        }
        // Five lines bound four columns: x = 2, 36, 70, 104 and 138. They run one pixel past the
        // lowest line across, to 357.
        for (int k = 0; k <= 4; ++k) {
            const int x = 2 + 34 * k;
            QCOMPARE(rgb(image, {x, 357}), white);
            QCOMPARE(rgb(image, {x, 358}), black);
            // The outer two from the top of the frame, the inner three from the first line across.
            QCOMPARE(rgb(image, {x, 0}), k == 0 || k == 4 ? white : black);
            QCOMPARE(rgb(image, {x, 15}), k == 0 || k == 4 ? white : black);
        }

        // Faults are counted instead of compared one at a time: a page has 40 * 1024 pixels, and
        // the single warning names the first that is wrong.
        int faults = 0;
        for (int i = 0; i < 40; ++i) {
            const int n = 40 * page + i + 1;
            const QImage& picture = shapes.picture(n);
            // Part 1 has its cell at (2, 16) and so its picture at (3, 17); the pixel left over
            // belongs to the white lines.
            const QPoint origin = Shapes::picSourceRect(n).topLeft() + QPoint(1, 1);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb p = picture.pixel(x, y);
                    // The page's black background must show through where the picture is clear,
                    // whatever colour that pixel holds.
                    const QRgb want = qAlpha(p) ? (p & 0xFFFFFF) : black;
                    if (rgb(image, origin + QPoint(x, y)) != want && faults++ == 0)
                        qWarning("part %d pixel %d,%d differs", n, x, y);
                }
        }
        QCOMPARE(faults, 0);

        // One cyan pixel in the band above the grid is enough, because the shapes of the letters
        // depend on the fonts installed. The search leaves out the outer lines at x = 2 and 138.
        bool captionDrawn = false;
        for (int y = 0; y < 16 && !captionDrawn; ++y)
            for (int x = 3; x < 138; ++x)
                if (rgb(image, {x, y}) == cyan) captionDrawn = true;
        QVERIFY(captionDrawn);
    }

    // The window has no close button, so closing goes through the program, which must then no
    // longer count it as open.
    void closedByTheProgram() {
        Program program{programWindows()};
        openPalette(program);
        QVERIFY(program.close(WindowId::Shapes));
        QVERIFY(!program.isOpen(WindowId::Shapes));
    }
};

// Widgets need a QApplication and a platform to show on, unlike the codec's tests.
QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
