#include "dialogs/rules/texts.h"

#include "core/inert.h"

namespace gridcraft::texts {

namespace {

QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

// The terms under which the program is handed on, shown by the help window after the holder.
QStringList termsOfUse() {
    return {
        QStringLiteral(" Gridcraft may be used, copied and given away freely, as long as it"),
        QStringLiteral(" is passed on whole and unchanged, with its sample model files."),
        QStringLiteral(" It comes as it is, with no warranty of any kind."),
        QString(),
    };
}

}  // namespace

QString joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QLatin1String(LineEnd);
    return text;
}

QString messageText(int messageNumber, const QString& chosenFile, const QString& reason) {
    QString text;
    switch (messageNumber) {
        case MessageCannotOpen:
            text = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
            break;
        case MessageCannotSave:
            // The name as it is shown anywhere: a line end or an escape in it is shown, not obeyed.
            text = inert(chosenFile) + QStringLiteral(" Bad Filename. Must be in the form MYFILE.PIC");
            break;
        default:
            return {};
    }
    if (!reason.isEmpty()) text += QLatin1String(LineEnd) + reason;
    return text;
}

QString questionText(int yesNoCode) {
    switch (yesNoCode) {
        case QuestionPrint: return QStringLiteral(" Continue with Printout.");
        case QuestionSaveBeforeExit: return QStringLiteral("Changes made, do you wish save model before exiting.");
        case QuestionSaveBeforeErase: return QStringLiteral("Changes made, do you wish save model before erasing.");
        case QuestionWhiteBackground: return QStringLiteral("With white background.");
        case QuestionSaveBeforeOpen:
            return QStringLiteral("Changes made, do you wish save model before erasing by opening a new file.");
    }
    return {};
}

QString holderName() { return QStringLiteral("The Gridcraft developers"); }

QStringList holderAddress() {
    // No postal address: the project is reached through names that lead nowhere by design.
    return {
        QStringLiteral("developers@gridcraft.invalid"),
        QStringLiteral("https://gridcraft.invalid/"),
        QStringLiteral("(no postal address)"),
    };
}

QStringList helpLines() {
    QStringList lines{
        QStringLiteral(" All command buttons are named for the function that they will perform"),
        QStringLiteral(" when clicked."),
        QString(),
        QStringLiteral(" To build a model, left click on the part required in the Shapes panel,"),
        QStringLiteral(" then left click on a box in the work area where you wish to place that"),
        QStringLiteral(" part."),
        QString(),
        QStringLiteral(" To erase a part in the work area, right click on it."),
        QString(),
        QStringLiteral(" Two parts can be placed in the same box, the first part goes to the"),
        QStringLiteral(" back and the second part in front of it."),
        QString(),
        QStringLiteral(" Unless the second part is a solid and fills the box, the portion of the"),
        QStringLiteral(" back part which is not covered will show behind the one in front."),
        QString(),
        QStringLiteral(" To select Shape pages 1 through 6, click on the << or >> scroll button."),
        QString(),
        QStringLiteral(" To uncover the work area under the Shapes panel container, click and"),
        QStringLiteral(" hold down the mouse button on the title bar then drag it to a new positon"),
        QStringLiteral(" anywhere on the screen."),
        QString(),
        QStringLiteral(" Kid's Corner is included to teach children to recognize letters and numbers,"),
        QStringLiteral(" also create words from letters and perform simple math."),
        QString(),
        QStringLiteral(" Sample files included, click Open File button to select one to view."),
        QString(),
        QStringLiteral(" When building a large model, save it often so that if you are not satisfied"),
        QStringLiteral(" with the latest additions you can retrieve the previous best one from disk."),
        QString(),
        QStringLiteral(" Printing a model allows a choice of black or white background."),
        QString(),
        QStringLiteral(" Open File 'Panels.pic' to see all main shapes and where they are located."),
        QStringLiteral(" These can be printed for easy reference."),
        QString(),
        QString(),
    };

    // The closing section: the rights holder, roughly centred under its heading.
    const QStringList address = holderAddress();
    lines << spaces(35) + QStringLiteral("Copyright") << QString()
          << spaces(32) + QStringLiteral("Gridcraft Win3") << QString()
          << spaces(40) + holderName() << spaces(35) + address[0] << spaces(34) + address[1]
          << spaces(45) + address[2] << QString();
    lines << termsOfUse();
    return lines;
}

QString helpText() { return joinLines(helpLines()); }

QStringList noticeLines() {
    const QStringList address = holderAddress();
    return {
        QString(),
        spaces(22) + QStringLiteral("Gridcraft v3.0"),
        spaces(27) + QStringLiteral("Copyright (C)"),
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
        QStringLiteral("  Free to use, to copy and to give away."),
        QString(),
        QStringLiteral("  Pass it on whole and unchanged."),
        QStringLiteral("  It comes with no warranty of any kind."),
    };
}

QString noticeText() { return joinLines(noticeLines()); }

}  // namespace gridcraft::texts
