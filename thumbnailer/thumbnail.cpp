/*
 * Turns a model file into a preview picture and a picture into PNG bytes, all in memory. A model
 * is read, composed at full size from the part pictures, then returned as it is, enlarged or
 * reduced to the size worked out for the asked side. Encoding is a separate step on any such
 * picture, with libpng's output collected in a byte array. Failures come back as results with a
 * translated reason, libpng's own by way of a jump inside the encoder.
 */
#include "thumbnailer/thumbnail.h"

#include "core/inert.h"
#include "palette/rules/partpictures.h"
#include "workarea/rules/modelfile.h"

#include <QCoreApplication>

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace gridcraft {

namespace {

QString readProblem(modelfile::ReadError error) {
    using modelfile::ReadError;
    switch (error) {
        // No default case, so a compiler can warn when a new error has no text here; None falls
        // through to the empty string.
        case ReadError::None:
            break;
        case ReadError::CannotOpen:
            return QCoreApplication::translate("Thumbnailer", "cannot be read");
        case ReadError::NotAFile:
            return QCoreApplication::translate("Thumbnailer", "is not a file");
        case ReadError::TooFewFields:
            return QCoreApplication::translate("Thumbnailer",
                                               "is not a Gridcraft model: it ends before its last box");
        case ReadError::BadField:
        case ReadError::OutOfRange:
        case ReadError::TooLong:
            return QCoreApplication::translate("Thumbnailer", "is not a Gridcraft model");
        case ReadError::BadPart:
            return QCoreApplication::translate("Thumbnailer",
                                               "is not a Gridcraft model: it names a part there is none of");
    }
    return {};
}

}  // namespace

QSize thumbnailSize(QSize picture, int side) {
    if (side <= 0 || picture.isEmpty()) return picture;
    const int longest = std::max(picture.width(), picture.height());
    // The division drops the remainder: 608 x 416 with side 1300 gives factor 2, so 1216 x 832,
    // not a stretched 1300.
    if (side >= longest) return picture * (side / longest);
    // For 608 x 416, side 256 gives 256 x 175; side 1 would give 1 x 0, which expandedTo raises to
    // 1 x 1.
    return picture.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

Result<RgbPicture> modelThumbnail(const QString& path, int side) {
    const modelfile::ReadResult read = modelfile::readModelFile(path);
    if (!read.ok())
        return Failure{//: %1 is the model file, %2 what is wrong with it, %3 the details.
                       QCoreApplication::translate("Thumbnailer", "%1 %2 (%3)")
                           .arg(inert(path), readProblem(read.kind()), read.detail()),
                       read.detail()};
    // Only the pictures of the parts the model uses are read.
    const PartPictures parts;
    RgbPicture picture = composeModel(read.value(), parts);
    // Asked only after composing, since that is when the part pictures are read.
    if (!parts.error().isEmpty()) {
        const QString damaged =
            QCoreApplication::translate("Thumbnailer", "the part pictures are damaged: %1")
                .arg(parts.error());
        return Failure{damaged, damaged};
    }
    const QSize size = thumbnailSize(QSize(picture.width, picture.height), side);
    // An empty picture keeps its size and so leaves here, before its width could divide by zero
    // below.
    if (size == QSize(picture.width, picture.height)) return picture;
    // Whole multiples stay crisp; smaller previews are smoothed so thin parts do not vanish.
    if (size.width() % picture.width == 0) return enlarged(picture, size.width() / picture.width);
    return reduced(picture, size.width(), size.height());
}

namespace {

void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// Without a flush function libpng would use its own, which takes the byte array's pointer for a
// FILE.
void noFlush(png_structp) {}

// libpng reports an error by a jump out of the encoder; ours go back to the caller instead.
[[noreturn]] void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void noWarnings(png_structp, png_const_charp) {}

}  // namespace

Result<QByteArray> encodePng(const RgbPicture& picture) {
    const QString said =
        QCoreApplication::translate("Thumbnailer", "cannot make a PNG picture of %1 x %2 pixels")
            .arg(picture.width)
            .arg(picture.height);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, noWarnings);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Volatile because it is changed after setjmp and read after a possible jump back.
    volatile bool done = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &bytes, appendToBytes, noFlush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                     static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < picture.height; ++y) png_write_row(png, picture.pixel(0, y));
        png_write_end(png, nullptr);
        done = true;
    }
    // Reached on success and failure alike; libpng accepts null pointers here, so a failed
    // creation needs no separate path.
    png_destroy_write_struct(&png, &info);
    if (!done || picture.width <= 0 || picture.height <= 0) return Failure{said, said};
    return bytes;
}

}  // namespace gridcraft
