/*
 * Converts stored line ends for display and tells key presses that type from those that do not.
 */
#include "widgets/rules/typing.h"

namespace gridcraft {

QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

bool typesCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (modifiers & Qt::AltModifier) return false;
    // Decided before the text test below, since Tab and Delete can carry text of their own.
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return false;
    }
    return !text.isEmpty();
}

}  // namespace gridcraft
