#include "workarea/composition.h"

#include "core/colours.h"
#include "palette/catalogue.h"
#include "workarea/gridgeometry.h"

#include <QPainter>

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

QRect boxesPixelRect() { return grid::boxPixelRect(0).united(grid::boxPixelRect(BoxCount - 1)); }

QImage composeModel(const std::vector<ModelRow>& grid, const Catalogue& catalogue) {
    const QRect boxes = boxesPixelRect();
    QImage image(boxes.size(), QImage::Format_RGB32);
    image.fill(bgrColour(Black));
    QPainter painter(&image);
    painter.translate(-boxes.topLeft());
    paintBoxes(painter, boxes, [&](int box, std::size_t layer) -> const QImage& {
        const auto b = static_cast<std::size_t>(box);
        return catalogue.picture(b < grid.size() ? grid[b][layer] : 0);
    });
    return image;
}

}  // namespace gridcraft
