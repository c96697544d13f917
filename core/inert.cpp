#include "core/inert.h"

#include "core/filename.h"

namespace gridcraft {

QString inert(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // A byte of a name that was not UTF-8 is shown as that byte (see core/filename.h).
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (isEscapedByte(c.unicode()))
            out += QStringLiteral("\\x%1").arg(escapedByte(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

}  // namespace gridcraft
