/*
 * Paints the work area in layers into one kept image. Each change ends in compose, with the whole
 * image for a new drawing or background and one box's rectangle for updateBox. Box pictures are
 * fetched through pictureOf_ at each pass, so the caller must change them before calling
 * updateBox.
 */
#include "workarea/composition.h"

#include "palette/catalogue.h"
#include "workarea/gridgeometry.h"
#include "workarea/modelpicture.h"

#include <QPainter>

#include <utility>

namespace gridcraft {

void paintBoxes(QPainter& painter, const QRect& area, const LayerPicture& pictureOf) {
    for (int b = 0; b < BoxCount; ++b) {
        const QRect box = grid::boxPixelRect(b);
        if (!box.intersects(area)) continue;
        for (const std::size_t layer : {BackLayer, FrontLayer}) {
            const QImage& picture = pictureOf(b, layer);
            if (!picture.isNull()) painter.drawImage(box.topLeft(), picture);
        }
    }
}

ComposedPicture::ComposedPicture(LayerPicture pictureOf, const QColor& background)
    : pictureOf_(std::move(pictureOf)), background_(background) {}

void ComposedPicture::setDrawing(const QImage& drawing) {
    drawing_ = drawing;
    if (image_.size() != drawing_.size()) image_ = QImage(drawing_.size(), QImage::Format_RGB32);
    compose(image_.rect());
}

void ComposedPicture::setBackground(const QColor& colour) {
    background_ = colour;
    compose(image_.rect());
}

void ComposedPicture::updateBox(int box) { compose(grid::boxPixelRect(box)); }

void ComposedPicture::compose(const QRect& area) {
    // Before the first setDrawing there is no image to paint on; a new background is just
    // remembered.
    if (image_.isNull()) return;
    QPainter painter(&image_);
    // paintBoxes draws whole pictures, so the clip keeps a box that only partly meets the area
    // from painting outside it.
    painter.setClipRect(area);
    painter.fillRect(area, background_);
    painter.drawImage(area.topLeft(), drawing_, area);
    paintBoxes(painter, area, pictureOf_);
}

QImage composeModel(const std::vector<ModelRow>& grid, const Catalogue& catalogue) {
    const RgbPicture picture = composeModel(grid, catalogue.parts());
    // The QImage only borrows the bytes of the local picture; the conversion makes a copy that
    // outlives it.
    return QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace gridcraft
