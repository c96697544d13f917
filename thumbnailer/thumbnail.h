#pragma once

#include "core/result.h"
#include "workarea/modelpicture.h"

#include <QByteArray>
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
Result<RgbPicture> modelThumbnail(const QString& path, int side);

// The picture as the bytes of a PNG file, made in memory, so that nothing is written anywhere
// until the whole picture is there.
Result<QByteArray> encodePng(const RgbPicture& picture);

}  // namespace gridcraft
