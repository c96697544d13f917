#pragma once

#include "core/result.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace gridcraft {

// The size of a preview that fits in a square of `side` pixels: the whole picture at one pixel
// per pixel for side 0, a whole multiple of it when the square holds one, else the picture
// made smaller with its proportions kept.
QSize thumbnailSize(QSize picture, int side);

// The preview of the model file at `path`: the model as the work area shows it without grid
// lines, fitted to `side` (see thumbnailSize). When the file is not a model that can be read, the
// reason says so for people.
Result<QImage> modelThumbnail(const QString& path, int side);

// Writes the image as a PNG file through a temporary file: either the whole file is there or
// nothing is (an old file of the name stays whole).
Result<void> writePng(const QImage& image, const QString& path);

}  // namespace gridcraft
