#include "thumbnailer/thumbnail.h"

#include "core/inert.h"
#include "palette/catalogue.h"
#include "workarea/composition.h"
#include "workarea/modelfile.h"

#include <QBuffer>

namespace gridcraft {

namespace {

QString readProblem(modelfile::ReadError error) {
    using modelfile::ReadError;
    switch (error) {
        case ReadError::None: break;
        case ReadError::CannotOpen: return QStringLiteral("cannot be read");
        case ReadError::NotAFile: return QStringLiteral("is not a file");
        case ReadError::TooFewFields: return QStringLiteral("is not a Gridcraft model: it ends before its last box");
        case ReadError::BadField:
        case ReadError::OutOfRange:
        case ReadError::TooLong: return QStringLiteral("is not a Gridcraft model");
        case ReadError::BadPart: return QStringLiteral("is not a Gridcraft model: it names a part there is none of");
    }
    return {};
}

}  // namespace

QSize thumbnailSize(QSize picture, int side) {
    if (side <= 0 || picture.isEmpty()) return picture;
    const int longest = std::max(picture.width(), picture.height());
    if (side >= longest) return picture * (side / longest);
    return picture.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

Result<QImage> modelThumbnail(const QString& path, int side) {
    const modelfile::ReadResult read = modelfile::readModelFile(path);
    if (!read.ok())
        return Failure{QStringLiteral("%1 %2 (%3)").arg(inert(path), readProblem(read.kind()), read.detail()),
                       read.detail()};
    const Catalogue catalogue;
    if (!catalogue.error().isEmpty()) {
        const QString damaged = QStringLiteral("the part pictures are damaged: %1").arg(catalogue.error());
        return Failure{damaged, damaged};
    }
    const QImage picture = composeModel(read.value(), catalogue);
    const QSize size = thumbnailSize(picture.size(), side);
    if (size == picture.size()) return picture;
    // Whole multiples stay crisp; smaller previews are smoothed so thin parts do not vanish.
    const bool whole = size.width() % picture.width() == 0 && size.height() % picture.height() == 0;
    return picture.scaled(size, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation);
}

Result<QByteArray> encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        const QString said = QStringLiteral("cannot make a PNG picture of %1 x %2 pixels")
                                 .arg(image.width()).arg(image.height());
        return Failure{said, said};
    }
    return bytes;
}

}  // namespace gridcraft
