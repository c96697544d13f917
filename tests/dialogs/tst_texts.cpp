// The texts of the small windows: messages and questions by number, the help text line by line,
// the notice with its runs of spaces, and which key presses count as typing.
#include "core/colours.h"
#include "dialogs/rules/texts.h"
#include "widgets/rules/typing.h"

#include <QTest>

using namespace gridcraft;

namespace {

// Splits a text into its lines, checking that every line, the last one included, ends with
// carriage return and line feed and that neither character stands anywhere else.
QStringList linesOf(const QString& text, QString* fault) {
    // The verdict goes out through the pointer: a text that keeps the rules leaves the caller's
    // string empty, and that is what the tests ask for. A later finding overwrites an earlier one,
    // so the last fault found is the one shown.
    if (!text.endsWith(QLatin1String("\r\n"))) *fault = QStringLiteral("the last line has no line end");
    // Splitting at the pair makes one piece more than there are line ends: "a\r\n\r\nb\r\n" gives
    // "a", "", "b" and "". Two pairs in a row thus count as an empty line, which the line numbers
    // in the tests rely on.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // There is a piece to remove even for an empty text. Where the last line end is missing, this
    // drops the unfinished line itself, but the fault has been set by then.
    lines.removeLast();  // what follows the last line end
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1Char('\r')) || lines[i].contains(QLatin1Char('\n')))
            *fault = QStringLiteral("a lone line break in line %1").arg(i + 1);
    return lines;
}

// Counts blanks up to the first other character; a tab ends the count. A line of nothing but
// spaces gives its whole length, so the result alone does not show that any text follows.
int leadingSpaces(const QString& line) {
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' ')) ++n;
    return n;
}

// Accepts the range from space (0x20) to tilde (0x7E), so tabs, line ends, DEL and accented
// letters fail. An empty text passes: whether a line may be empty has to be checked separately.
bool isPrintableAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

}  // namespace

// The class holds no state, so its tests do not depend on their order. Qt Test pairs a test with
// its table by name, x with x_data, and QFETCH finds a column by the name and type given to
// addColumn; a rename has to be made on both sides.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    // Only 13 and 14 have a text in this table. The rows for 12 and 15 are their direct neighbours
    // and, like 0, must give an empty string rather than a nearby message.
    void messages_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<QString>("expected");
        // The space in front belongs to the message and parts it from the file name. It stays even
        // when there is no name, so that text begins with a space.
        const QString rest = QStringLiteral(" Bad Filename. Must be in the form MYFILE.PIC");
        // Message 13 has no place for a name: the one handed in must not turn up in the result.
        QTest::newRow("13 open failed")
            << 13 << QStringLiteral("ignored.pic")
            << QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
        QTest::newRow("14 plain name")
            << 14 << QStringLiteral("HOUSE.PIC") << QStringLiteral("HOUSE.PIC") + rest;
        QTest::newRow("14 whole path") << 14 << QStringLiteral("/home/kim/My Models/castle.pic")
                                       << QStringLiteral("/home/kim/My Models/castle.pic") + rest;
        // The name is shown as given, with no trimming: " a b " keeps its last space and the
        // message adds its own, so two spaces stand before "Bad".
        QTest::newRow("14 bad name with spaces")
            << 14 << QStringLiteral(" a b ") << QStringLiteral(" a b ") + rest;
        QTest::newRow("14 no name") << 14 << QString() << rest;
        // Control characters are spelled out as a backslash, an x and two hex digits: the line
        // feed becomes \x0a and the escape \x1b, while the "[2J" behind it is printable and stays.
        // Left raw, the line feed would break the message in two.
        QTest::newRow("14 a line end and an escape")
            << 14 << QStringLiteral("a\nb\x1b[2J.pic") << QStringLiteral("a\\x0ab\\x1b[2J.pic") + rest;
        QTest::newRow("0 selects nothing") << 0 << QStringLiteral("x.pic") << QString();
        QTest::newRow("12 selects nothing") << 12 << QStringLiteral("x.pic") << QString();
        QTest::newRow("15 selects nothing") << 15 << QStringLiteral("x.pic") << QString();
    }
    void messages() {
        QFETCH(int, number);
        QFETCH(QString, chosenFile);
        QFETCH(QString, expected);
        // Asked twice, because leaving out the reason and handing over a null one must come to the
        // same: no line end and no empty second line after the message.
        QCOMPARE(texts::messageText(number, chosenFile), expected);
        QCOMPARE(texts::messageText(number, chosenFile, QString()), expected);
    }

    // The reason stands on a line of its own under the message, which keeps its first line.
    void messagesWithAReason_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        // The line end stands between message and reason only; nothing follows the reason. This
        // differs from the help and notice texts, where the last line is ended too.
        QTest::newRow("13") << 13
                            << QStringLiteral(
                                   "File not found or wrong format. Check Filename and/or Directory.\r\n"
                                   "There is no space left on the disk.");
        QTest::newRow("14") << 14
                            << QStringLiteral(
                                   "A.PIC Bad Filename. Must be in the form MYFILE.PIC\r\n"
                                   "There is no space left on the disk.");
        // Without a message the reason is dropped as well, so an empty result still means that
        // there is nothing to show.
        QTest::newRow("no message, no reason") << 12 << QString();
    }
    void messagesWithAReason() {
        QFETCH(int, number);
        // QTEST fetches the column named in its second argument and compares, so "expected" needs
        // no QFETCH here.
        QTEST(texts::messageText(number, QStringLiteral("A.PIC"),
                                 QStringLiteral("There is no space left on the disk.")),
              "expected");
    }

    // Questions and answers share one range of numbers: 0 and 6 are answers, 2 and 8 are neither.
    // For these four the text must be empty, so that an answer is not taken for a question to put.
    void questions_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        // The leading space is part of the text, and the comparison is exact.
        QTest::newRow("1 print") << 1 << QStringLiteral(" Continue with Printout.");
        QTest::newRow("3 exit") << 3
                                << QStringLiteral("Changes made, do you wish save model before exiting.");
        QTest::newRow("4 clear") << 4
                                 << QStringLiteral("Changes made, do you wish save model before erasing.");
        QTest::newRow("5 background") << 5 << QStringLiteral("With white background.");
        QTest::newRow("7 open")
            << 7
            << QStringLiteral("Changes made, do you wish save model before erasing by opening a new file.");
        QTest::newRow("0 is the answer No") << 0 << QString();
        QTest::newRow("2 is no question") << 2 << QString();
        QTest::newRow("6 is the answer Yes") << 6 << QString();
        QTest::newRow("8 is no question") << 8 << QString();
    }
    void questions() {
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(texts::questionText(number), expected);
    }

    void helpInstructions_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        const char* const table[35] = {
            " All command buttons are named for the function that they will perform",
            " when clicked.",
            "",
            " To build a model, left click on the part required in the Shapes panel,",
            " then left click on a box in the work area where you wish to place that",
            " part.",
            "",
            " To erase a part in the work area, right click on it.",
            "",
            " Two parts can be placed in the same box, the first part goes to the",
            " back and the second part in front of it.",
            "",
            " Unless the second part is a solid and fills the box, the portion of the",
            " back part which is not covered will show behind the one in front.",
            "",
            " To select Shape pages 1 through 6, click on the << or >> scroll button.",
            "",
            " To uncover the work area under the Shapes panel container, click and",
            " hold down the mouse button on the title bar then drag it to a new positon",
            " anywhere on the screen.",
            "",
            " Kid's Corner is included to teach children to recognize letters and numbers,",
            " also create words from letters and perform simple math.",
            "",
            " Sample files included, click Open File button to select one to view.",
            "",
            " When building a large model, save it often so that if you are not satisfied",
            " with the latest additions you can retrieve the previous best one from disk.",
            "",
            " Printing a model allows a choice of black or white background.",
            "",
            " Open File 'Panels.pic' to see all main shapes and where they are located.",
            " These can be printed for easy reference.",
            "",
            "",
        };
        // Lines are numbered from 1, in the row's name as well as in the column, so the test takes
        // 1 off again before it indexes. Empty lines have rows too: a dropped one shifts the lines
        // behind it and their rows fail.
        for (int i = 0; i < 35; ++i)
            QTest::addRow("line %d", i + 1) << i + 1 << QString::fromLatin1(table[i]);
    }
    void helpInstructions() {
        QFETCH(int, line);
        QFETCH(QString, expected);
        QString fault;
        const QStringList lines = linesOf(texts::helpText(), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Guards the index below: a help text cut short fails here instead of being read past its
        // end. More than 35 lines are expected, as the closing section follows.
        QVERIFY(lines.size() >= 35);
        QCOMPARE(lines[line - 1], expected);
    }

    // After the instructions: heading, title and the holder's four lines, each behind its run of
    // spaces, then the terms of use.
    void helpClosingSection() {
        QString fault;
        const QStringList lines = linesOf(texts::helpText(), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The line list and the joined text must agree, since the width check of the help window
        // measures the lines from helpLines().
        QCOMPARE(texts::helpLines(), lines);
        // 44 is the highest line number in the table below, so this covers its indexing.
        QVERIFY(lines.size() >= 44);

        struct Expect {
            int line;
            int spaces;  // -1: the line is empty
        };
        const Expect section[] = {{36, 35}, {37, -1}, {38, 32}, {39, -1}, {40, 40},
                                  {41, 35}, {42, 34}, {43, 45}, {44, -1}};
        for (const Expect& e : section) {
            const QString& line = lines[e.line - 1];
            if (e.spaces < 0) {
                QVERIFY2(line.isEmpty(), qPrintable(QStringLiteral("line %1 should be empty").arg(e.line)));
                continue;
            }
            QCOMPARE(leadingSpaces(line), e.spaces);
            // Needed beside the count: a line of 35 spaces and nothing else would give the right
            // number too.
            QVERIFY2(line.size() > e.spaces,
                     qPrintable(QStringLiteral("line %1 has only spaces").arg(e.line)));
        }
        QCOMPARE(lines[37], QString(32, QLatin1Char(' ')) + QStringLiteral("Gridcraft Win3"));

        // The holder's lines are the same in the help and the notice window.
        const QStringList address = texts::holderAddress();
        QCOMPARE(address.size(), 3);
        QCOMPARE(lines[39].trimmed(), texts::holderName());
        for (int i = 0; i < 3; ++i) QCOMPARE(lines[40 + i].trimmed(), address[i]);

        // The terms of use follow: those of the licence the program is under.
        QCOMPARE(
            lines.mid(44),
            QStringList({
                QStringLiteral(" Gridcraft is free software under the GNU General Public License, version 3"),
                QStringLiteral(" or later: you may use, change and share it under that licence."),
                QStringLiteral(" It comes with no warranty of any kind."),
                QString(),
            }));
        // Covers the whole help, the holder's lines included: those were compared after trimming,
        // which would also have hidden a tab.
        for (const QString& line : lines) QVERIFY2(isPrintableAscii(line), qPrintable(line));
    }

    // There are three kinds of row: -1 asks for an empty line, a given text is compared together
    // with its spaces, and an empty text beside a count of 0 asks just for something visible.
    void noticeSpacing_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("spaces");    // -1: the line is empty
        QTest::addColumn<QString>("text");  // what follows the spaces; empty: ours to word
        QTest::newRow("1") << 1 << -1 << QString();
        QTest::newRow("2 title") << 2 << 22 << QStringLiteral("Gridcraft v3.0");
        QTest::newRow("3 rights statement") << 3 << 0 << QString();
        QTest::newRow("4") << 4 << -1 << QString();
        QTest::newRow("5 holder") << 5 << 28 << texts::holderName();
        QTest::newRow("6") << 6 << -1 << QString();
        // value() gives an empty string when the address is shorter, where [] would read outside
        // the list while the table is still being built.
        QTest::newRow("7 first address line") << 7 << 25 << texts::holderAddress().value(0);
        QTest::newRow("8") << 8 << -1 << QString();
        QTest::newRow("9 second address line") << 9 << 28 << texts::holderAddress().value(1);
        QTest::newRow("10") << 10 << -1 << QString();
        QTest::newRow("11 third address line") << 11 << 29 << texts::holderAddress().value(2);
        QTest::newRow("12 rule") << 12 << 7 << QString(40, QLatin1Char('_'));
        QTest::newRow("13") << 13 << -1 << QString();
        // The terms of the licence the program is under: free software, GPL 3 or later, no warranty.
        QTest::newRow("14 terms") << 14 << 2 << QStringLiteral("Free software under the GNU General");
        QTest::newRow("15 terms") << 15 << 2 << QStringLiteral("Public License, version 3 or later:");
        QTest::newRow("16 terms") << 16 << 2 << QStringLiteral("use it, change it and share it.");
        QTest::newRow("17 terms") << 17 << 2 << QStringLiteral("It comes with no warranty of any kind.");
    }
    void noticeSpacing() {
        QFETCH(int, line);
        QFETCH(int, spaces);
        QFETCH(QString, text);
        QString fault;
        const QStringList lines = linesOf(texts::noticeText(), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // An exact count, matching the 17 rows of the table: a line added to the notice fails here
        // until it has a row of its own.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(texts::noticeLines(), lines);
        const QString& shown = lines[line - 1];
        QVERIFY(isPrintableAscii(shown));
        if (spaces < 0) {
            QCOMPARE(shown, QString());
        } else if (text.isEmpty()) {
            // Row 3 comes here. Neither its wording nor its indent is fixed; a line of spaces
            // alone still fails.
            QVERIFY2(!shown.trimmed().isEmpty(), "a line of our own wording is missing");
        } else {
            // Checks the table itself: a text with a space of its own would blur the count, as 2
            // spaces and " x" make a line with three.
            QVERIFY(!text.startsWith(QLatin1Char(' ')));
            QCOMPARE(shown, QString(spaces, QLatin1Char(' ')) + text);
        }
    }

    // The text of a key press does not decide alone. Tab and Delete carry a character and still do
    // not count, while Backspace and Enter count without one. Alt rules out the "x" it comes with,
    // but Control with C stays typing.
    void typing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("types");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << true;
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << true;
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << true;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7" << true;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << true;
        QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << 0 << "" << true;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << true;
        QTest::newRow("enter without text") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << true;
        QTest::newRow("control character") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << true;
        QTest::newRow("accented letter") << int(Qt::Key_Eacute) << 0 << QStringLiteral("\u00e9") << true;
        QTest::newRow("arrow") << int(Qt::Key_Down) << 0 << "" << false;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << "" << false;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << "" << false;
        QTest::newRow("end with control") << int(Qt::Key_End) << int(Qt::ControlModifier) << "" << false;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << false;
        QTest::newRow("tab moves the focus") << int(Qt::Key_Tab) << 0 << "\t" << false;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "\x7f" << false;
        QTest::newRow("access key") << int(Qt::Key_X) << int(Qt::AltModifier) << "x" << false;
    }
    void typing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, types);
        QCOMPARE(typesCharacter(key, Qt::KeyboardModifiers(modifiers), text), types);
    }

    // The low byte is red and the high one blue: 0x00336699 gives red 0x99, green 0x66 and blue
    // 0x33. Three different bytes are needed to show a swapped order; grey and black would pass in
    // either.
    void colours() {
        QCOMPARE(bgrColour(LightGrey), QColor(192, 192, 192));
        QCOMPARE(bgrColour(Cyan), QColor(0, 255, 255));
        QCOMPARE(bgrColour(Black), QColor(0, 0, 0));
        QCOMPARE(bgrColour(0x00336699), QColor(0x99, 0x66, 0x33));
    }
};

// Starts a QCoreApplication only, so the tests run without a display, and nothing added here may
// need a widget, a font or a screen.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
