/*
 * Builds an escaped copy of the text: two hex digits are enough, since control characters end at
 * U+009F.
 */
#include "core/inert.h"

namespace gridcraft {

QString inert(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

}  // namespace gridcraft
