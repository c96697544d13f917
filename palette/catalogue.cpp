#include "palette/catalogue.h"

#include "palette/iconcodec.h"

#include <QFile>

namespace gridcraft {

namespace {

QImage toImage(const IconImage& icon) {
    QImage image(IconSide, IconSide, QImage::Format_ARGB32);
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x) {
            const Colour c = icon.at(x, y);
            image.setPixel(x, y, c == Colour::Clear ? 0u : (0xFF000000u | StandardRgb[static_cast<std::size_t>(c)]));
        }
    return image;
}

QImage emptyPicture() {
    QImage image(IconSide, IconSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

std::optional<QImage> Catalogue::readIcon(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    // One byte more than an icon may have, so a longer file is seen as such.
    const QByteArray bytes = file.read(static_cast<qint64>(IconFileSize) + 1);
    std::string why;
    const auto icon = decodeIcon(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        &why);
    if (!icon) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, QString::fromStdString(why));
        return std::nullopt;
    }
    return toImage(*icon);
}

Catalogue::Catalogue() {
    pictures_[0] = emptyPicture();
    for (int n = 1; n <= PartCount; ++n) {
        QString why;
        const auto image = readIcon(QStringLiteral(":/palette/parts/part%1.ico").arg(n, 3, 10, QLatin1Char('0')), &why);
        if (image) {
            pictures_[static_cast<std::size_t>(n)] = *image;
        } else {
            pictures_[static_cast<std::size_t>(n)] = pictures_[0];
            if (error_.isEmpty()) error_ = why;
        }
    }
}

const QImage& Catalogue::picture(int n) const {
    if (n < 0 || n > PartCount) return pictures_[0];
    return pictures_[static_cast<std::size_t>(n)];
}

}  // namespace gridcraft
