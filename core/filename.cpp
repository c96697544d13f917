#include "core/filename.h"

namespace gridcraft {

namespace {

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table 3-7: no overlong forms,
// no surrogates, nothing past U+10FFFF), or 0 when the bytes there are not one.
int sequenceLength(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const unsigned lead = byte(at);
    const auto follows = [&](qsizetype i, unsigned low = 0x80, unsigned high = 0xbf) {
        const unsigned b = byte(i);
        return i < bytes.size() && b >= low && b <= high;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return follows(at + 1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        const unsigned low = lead == 0xe0 ? 0xa0 : 0x80;
        const unsigned high = lead == 0xed ? 0x9f : 0xbf;
        return follows(at + 1, low, high) && follows(at + 2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const unsigned low = lead == 0xf0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xf4 ? 0x8f : 0xbf;
        return follows(at + 1, low, high) && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

QString decodeName(QByteArrayView bytes) {
    // The runs of valid UTF-8 between the bytes that are not are decoded whole, as Qt decodes
    // them: a folder of many thousand names is read name by name, most of them valid throughout.
    QString name;
    qsizetype at = 0, run = 0;
    while (at < bytes.size()) {
        if (const int length = sequenceLength(bytes, at); length > 0) {
            at += length;
            continue;
        }
        if (run == 0) name.reserve(bytes.size());
        name += QString::fromUtf8(bytes.sliced(run, at - run));
        name += QChar(char16_t(0xdc00 + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    if (run == 0) return QString::fromUtf8(bytes);
    name += QString::fromUtf8(bytes.sliced(run));
    return name;
}

QByteArray encodeName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t c = name[at].unicode();
        if (isEscapedByte(c)) {
            bytes += static_cast<char>(escapedByte(c));
        } else if (QChar::isHighSurrogate(c) && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
            bytes += QStringView(name).sliced(at, 2).toUtf8();
            ++at;
        } else if (QChar::isSurrogate(c)) {
            bytes += "\xef\xbf\xbd";  // half a pair stands for no character: U+FFFD, as Qt writes it
        } else {
            bytes += QStringView(name).sliced(at, 1).toUtf8();
        }
    }
    return bytes;
}

QString localFileName(const QUrl& url) {
    if (!url.isValid() || url.scheme().compare(QStringLiteral("file"), Qt::CaseInsensitive) != 0) return {};
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0) return {};
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A NUL would cut the name short, and a name not from the root is no file's.
    if (!path.startsWith('/') || path.contains('\0')) return {};
    return decodeName(path);
}

}  // namespace gridcraft
