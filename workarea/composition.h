#pragma once

#include "core/programstate.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

namespace gridcraft {

class Catalogue;

// How a model looks: every box shows its back picture, then its front picture over it. The work
// area draws its boxes with this, and the previews and exports of model files are made with it,
// so both show a model alike.

// The picture a layer of a box shows; a null or transparent image shows nothing.
using LayerPicture = std::function<const QImage&(int box, std::size_t layer)>;

// Draws the boxes that meet `area` (client-area pixels) at their places, back then front.
void paintBoxes(QPainter& painter, const QRect& area, const LayerPicture& pictureOf);

// Where the boxes lie in the work area's client area, in pixels: 19 x 13 boxes of 32 pixels.
QRect boxesPixelRect();

// The model's 19 x 13 boxes at one pixel per pixel (608 x 416) on the work area's black
// background, with no grid lines. A part number that names no part (0, the erase marker) shows
// nothing.
QImage composeModel(const std::vector<ModelRow>& grid, const Catalogue& catalogue);

}  // namespace gridcraft
