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

// How the work area looks: every box shows its back picture, then its front picture over it,
// over the lines drawn so far and the background. The picture of a model alone is made by
// composeModel in workarea/rules/modelpicture.h, which a test holds to the work area's own.

// The picture a layer of a box shows; a null or transparent image shows nothing.
using LayerPicture = std::function<const QImage&(int box, std::size_t layer)>;

// Draws the boxes that meet `area` (client-area pixels) at their places, back then front.
void paintBoxes(QPainter& painter, const QRect& area, const LayerPicture& pictureOf);

// The picture of the work area's client area as it stands, kept whole so that a repaint is one
// copy of it: the background, the lines drawn so far, then each box's back and front picture.
// It changes only when what it shows changes: a box (updateBox is the one way in for every
// change of a box, whoever makes it), the lines, the background.
class ComposedPicture {
public:
    explicit ComposedPicture(LayerPicture pictureOf, const QColor& background);

    // The lines drawn so far, transparent elsewhere; the picture takes its size. Recomposes all.
    void setDrawing(const QImage& drawing);
    // Recomposes all on the new background.
    void setBackground(const QColor& colour);
    // A layer of the box shows another picture: the box is composed again, and only the box.
    void updateBox(int box);

    // Opaque, the size of the drawing.
    const QImage& image() const { return image_; }
    QColor background() const { return background_; }

private:
    void compose(const QRect& area);

    LayerPicture pictureOf_;
    QColor background_;
    QImage drawing_;
    QImage image_;
};

// The model's picture (see workarea/rules/modelpicture.h) as an opaque image.
QImage composeModel(const std::vector<ModelRow>& grid, const Catalogue& catalogue);

}  // namespace gridcraft
