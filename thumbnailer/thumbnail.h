#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace gridcraft {

// The size of a preview that fits in a square of `side` pixels: the whole picture at one pixel
// per pixel for side 0, a whole multiple of it when the square holds one, else the picture
// made smaller with its proportions kept.
QSize thumbnailSize(QSize picture, int side);

// The preview of the model file at `path`: the model as the work area shows it without grid
// lines, fitted to `side` (see thumbnailSize). nullopt and a reason for people when the file is
// not a model that can be read.
std::optional<QImage> modelThumbnail(const QString& path, int side, QString* error);

// Writes the image as a PNG file through a temporary file: either the whole file is there or
// nothing is (an old file of the name stays whole).
bool writePng(const QImage& image, const QString& path, QString* error);

}  // namespace gridcraft
