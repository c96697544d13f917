/*
 * Decodes part pictures from the program's resources on demand and remembers each outcome, good or
 * bad, so a part is read at most once; the first fault stays in error_.
 */
#include "palette/rules/partpictures.h"

#include "palette/rules/iconcodec.h"

#include <QByteArray>
#include <QResource>

namespace gridcraft {

QString PartPictures::resourcePath(int n) {
    // The number is padded to three digits: part 7 is part007.ico.
    return QStringLiteral(":/palette/parts/part%1.ico").arg(n, 3, 10, QLatin1Char('0'));
}

const IconImage* PartPictures::icon(int n) const {
    if (n < 1 || n > PartCount) return nullptr;
    const auto i = static_cast<std::size_t>(n);
    if (!tried_[i]) {
        // Marked before decoding, whatever comes of it: a faulty part keeps its null slot, and
        // later calls return that without trying again.
        tried_[i] = true;
        // The pictures are stored as they are (the build does not compress them), so they are
        // read where they lie; a compressed one is unpacked first.
        const QResource resource(resourcePath(n));
        // fromRawData copies nothing, so the decoder reads the resource's own memory. A missing
        // resource gives no bytes, which the decoder refuses, leading to the fault branch below.
        const QByteArray bytes = !resource.isValid() ? QByteArray()
                                 : resource.compressionAlgorithm() == QResource::NoCompression
                                     ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                               static_cast<qsizetype>(resource.size()))
                                     : resource.uncompressedData();
        const IconResult decoded =
            decodeIcon(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())));
        if (decoded) {
            icons_[i] = std::make_unique<const IconImage>(*decoded);
        } else if (error_.isEmpty()) {
            error_ = resource.isValid() ? QStringLiteral("%1: %2").arg(
                                              resourcePath(n), QString::fromStdString(decoded.reason()))
                                        : QStringLiteral("cannot read %1").arg(resourcePath(n));
        }
    }
    return icons_[i].get();
}

}  // namespace gridcraft
