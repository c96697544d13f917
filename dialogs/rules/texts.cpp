/*
 * Builds the texts of the question, message, help and notice windows. A number from the shared
 * program state picks a question or message, while the help and notice texts are put together as
 * lists of lines and then joined. Translatable pieces are looked up under one context at each
 * call, so the translators must be installed before a text is asked for. Nothing is kept between
 * calls: a window already on screen keeps the text it was given.
 */
#include "dialogs/rules/texts.h"

#include "core/inert.h"

#include <QCoreApplication>

#include <array>

namespace gridcraft::texts {

namespace {

// Each QT_TRANSLATE_NOOP below repeats this as a literal, because lupdate collects the texts from
// the source. The two must stay equal: under another context the lookup finds nothing and the
// English text is shown.
constexpr char Context[] = "gridcraft::texts";

QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

// A text of these windows in the user's language.
QString shown(const char* text) { return QCoreApplication::translate(Context, text); }

// The terms under which the program is handed on, shown by the help window after the holder:
// those of its licence.
QStringList termsOfUse() {
    //: The help window's terms of use: three lines, each beginning with a space.
    return shown(QT_TRANSLATE_NOOP(
                     "gridcraft::texts",
                     " Gridcraft is free software under the GNU General Public License, version 3\n"
                     " or later: you may use, change and share it under that licence.\n"
                     " It comes with no warranty of any kind."))
               .split(u'\n')
           << QString();
}

}  // namespace

// The last line gets a line end too, and an empty entry becomes a blank line: "a", "", "b" gives
// three ended lines. An empty list gives an empty text.
QString joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QLatin1String(LineEnd);
    return text;
}

// AMsgbox calls this once with an empty reason while it is built and again from setReason. The
// whole text is made anew each time, so a later reason replaces the earlier one.
QString messageText(int messageNumber, const QString& chosenFile, const QString& reason) {
    QString text;
    switch (messageNumber) {
        case MessageCannotOpen:
            text = shown(QT_TRANSLATE_NOOP(
                "gridcraft::texts", "File not found or wrong format. Check Filename and/or Directory."));
            break;
        // The name is put in after the lookup, since the key must be the text with its %1. With a
        // single arg call, a "%1" inside the file name itself is left as it is.
        case MessageCannotSave:
            // The name as it is shown anywhere: a line end or an escape in it is shown, not obeyed.
            //: %1 is the file name the user chose.
            text = shown(QT_TRANSLATE_NOOP("gridcraft::texts",
                                           "%1 Bad Filename. Must be in the form MYFILE.PIC"))
                       .arg(inert(chosenFile));
            break;
        default:
            // An unknown number returns before the reason is looked at, so the reason is dropped
            // with it.
            return {};
    }
    // The line end comes only with a reason; a message without one ends at its own last word.
    if (!reason.isEmpty()) text += QLatin1String(LineEnd) + reason;
    return text;
}

// AllYesNo reads the question while it is built, before its answer overwrites the same YesNoCode.
// The answers, 6 and 0, are not question numbers, so an answer left over there gives an empty text
// instead of a wrong question.
QString questionText(int yesNoCode) {
    switch (yesNoCode) {
        case QuestionPrint:
            return shown(QT_TRANSLATE_NOOP("gridcraft::texts", " Continue with Printout."));
        case QuestionSaveBeforeExit:
            return shown(QT_TRANSLATE_NOOP("gridcraft::texts",
                                           "Changes made, do you wish save model before exiting."));
        case QuestionSaveBeforeErase:
            return shown(QT_TRANSLATE_NOOP("gridcraft::texts",
                                           "Changes made, do you wish save model before erasing."));
        case QuestionWhiteBackground:
            return shown(QT_TRANSLATE_NOOP("gridcraft::texts", "With white background."));
        case QuestionSaveBeforeOpen:
            return shown(QT_TRANSLATE_NOOP(
                "gridcraft::texts",
                "Changes made, do you wish save model before erasing by opening a new file."));
    }
    return {};
}

QString holderName() { return shown(QT_TRANSLATE_NOOP("gridcraft::texts", "The Gridcraft developers")); }

// Both callers take entries 0, 1 and 2 by index, each with its own indent, so the list must keep
// three entries in this order.
QStringList holderAddress() {
    // No postal address: the project is reached through names that lead nowhere by design.
    return {
        QStringLiteral("developers@gridcraft.invalid"),
        QStringLiteral("https://gridcraft.invalid/"),
        shown(QT_TRANSLATE_NOOP("gridcraft::texts", "(no postal address)")),
    };
}

// HelpAll::fitLines measures each entry as one unbroken line and sets the whole text in a size
// where the widest fits. One long line, translated or not, therefore makes all of the help text
// smaller.
QStringList helpLines() {
    // The instructions, a paragraph a unit for the translators: its lines joined by line feeds,
    // each line beginning with a space.
    static constexpr std::array<const char*, 12> paragraphs{
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " All command buttons are named for the function that they will perform\n"
                          " when clicked."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " To build a model, left click on the part required in the Shapes panel,\n"
                          " then left click on a box in the work area where you wish to place that\n"
                          " part."),
        QT_TRANSLATE_NOOP("gridcraft::texts", " To erase a part in the work area, right click on it."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " Two parts can be placed in the same box, the first part goes to the\n"
                          " back and the second part in front of it."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " Unless the second part is a solid and fills the box, the portion of the\n"
                          " back part which is not covered will show behind the one in front."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " To select Shape pages 1 through 6, click on the << or >> scroll button."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " To uncover the work area under the Shapes panel container, click and\n"
                          " hold down the mouse button on the title bar then drag it to a new positon\n"
                          " anywhere on the screen."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " Kid's Corner is included to teach children to recognize letters and numbers,\n"
                          " also create words from letters and perform simple math."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " Sample files included, click Open File button to select one to view."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " When building a large model, save it often so that if you are not satisfied\n"
                          " with the latest additions you can retrieve the previous best one from disk."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " Printing a model allows a choice of black or white background."),
        QT_TRANSLATE_NOOP("gridcraft::texts",
                          " Open File 'Panels.pic' to see all main shapes and where they are located.\n"
                          " These can be printed for easy reference."),
    };
    QStringList lines;
    // The array holds the English keys; the lookup happens here, at each call. A paragraph is
    // split after translation, so it may have more or fewer lines than in English. The first one
    // gives three entries: its two lines and a blank one.
    for (const char* paragraph : paragraphs) lines << shown(paragraph).split(u'\n') << QString();
    // Together with the blank line after the last paragraph, this sets the closing section off by
    // two.
    lines << QString();

    // The closing section: the rights holder, roughly centred under its heading.
    const QStringList address = holderAddress();
    // The indents stand outside the translated texts, so they stay the same in every language and
    // do not follow the length of the words.
    lines << spaces(35) + shown(QT_TRANSLATE_NOOP("gridcraft::texts", "Copyright")) << QString()
          << spaces(32) + QStringLiteral("Gridcraft Win3") << QString() << spaces(40) + holderName()
          << spaces(35) + address[0] << spaces(34) + address[1] << spaces(45) + address[2] << QString();
    lines << termsOfUse();
    return lines;
}

// Joins the same lines that fitLines measures, so the font is fitted to what is really shown.
QString helpText() { return joinLines(helpLines()); }

// The notice goes into a label of fixed size, 5235 by 4200 twips or 349 by 280 pixels, and Licence
// does not fit its font as HelpAll does. The English text makes 17 lines; added lines or longer
// translations have to find room in that box.
QStringList noticeLines() {
    const QStringList address = holderAddress();
    QStringList lines{
        QString(),
        spaces(22) + QStringLiteral("Gridcraft v3.0"),
        spaces(27) + shown(QT_TRANSLATE_NOOP("gridcraft::texts", "Copyright (C)")),
        QString(),
        spaces(28) + holderName(),
        QString(),
        spaces(25) + address[0],
        QString(),
        spaces(28) + address[1],
        QString(),
        spaces(29) + address[2],
        spaces(7) + QString(40, QLatin1Char('_')),
        QString(),
    };
    // The terms of the licence, in four short lines.
    //: The notice window's terms of use: four short lines, each beginning with two spaces.
    lines << shown(QT_TRANSLATE_NOOP("gridcraft::texts",
                                     "  Free software under the GNU General\n"
                                     "  Public License, version 3 or later:\n"
                                     "  use it, change it and share it.\n"
                                     "  It comes with no warranty of any kind."))
                 .split(u'\n');
    return lines;
}

QString noticeText() { return joinLines(noticeLines()); }

}  // namespace gridcraft::texts
