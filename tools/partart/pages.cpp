/*
 * Stores finished drawings in a page by part number. A one-box drawing goes straight to its part,
 * while a larger one is looked up by name in the shape table and cut into boxes, one for each part
 * listed there. Both routes end in the first put, and a size that disagrees with the table throws
 * before any box is stored.
 */
#include "tools/partart/pages.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/partart/canvas.h"
#include "tools/partart/shapes.h"

namespace gridcraft::art {

namespace {

// The text of tools/partart/shapes.txt, copied in when the build is configured, so that the
// pictures do not depend on where the program is run from.
constexpr std::string_view ShapesText =
#include "partart_shapes.inc"
    ;

std::string sizeOf(int cellsWide, int cellsHigh) {
    return std::to_string(cellsWide) + " x " + std::to_string(cellsHigh);
}

}  // namespace

const std::vector<Shape>& shapeTable() {
    // Parsed on the first call and kept until the program ends, so the returned reference stays
    // valid; if parsing throws, the next call tries again.
    static const std::vector<Shape> shapes = [] {
        ShapesRead read = readShapes(ShapesText);
        if (!read.error.empty()) throw std::runtime_error("shapes.txt, " + read.error);
        return std::move(read.shapes);
    }();
    return shapes;
}

// A second picture for the same part silently replaces the first.
void put(Page& page, int part, const IconImage& picture) {
    page[static_cast<std::size_t>(slot(part))] = picture;
}

void put(Page& page, int part, const Canvas& canvas) {
    if (canvas.width() != IconSide || canvas.height() != IconSide)
        throw std::runtime_error("part " + std::to_string(part) + " is drawn on a canvas of " +
                                 sizeOf(canvas.width() / IconSide, canvas.height() / IconSide) +
                                 " boxes, not one");
    put(page, part, canvas.cell(0, 0));
}

void put(Page& page, std::string_view name, const Canvas& canvas) {
    const auto& shapes = shapeTable();
    const auto shape =
        std::find_if(shapes.begin(), shapes.end(), [&](const Shape& s) { return s.name == name; });
    if (shape == shapes.end())
        throw std::runtime_error("shapes.txt has no shape \"" + std::string(name) + "\"");
    const int wide = canvas.width() / IconSide, high = canvas.height() / IconSide;
    if (wide != shape->cellsWide() || high != shape->cellsHigh())
        throw std::runtime_error("\"" + shape->name + "\" is drawn on " + sizeOf(wide, high) +
                                 " boxes, but shapes.txt gives it " +
                                 sizeOf(shape->cellsWide(), shape->cellsHigh()));
    // A zero in the shape marks a box without a part, and whatever was drawn there is dropped.
    for (int row = 0; row < high; ++row)
        for (int column = 0; column < wide; ++column)
            if (shape->at(column, row) != 0) put(page, shape->at(column, row), canvas.cell(column, row));
}

}  // namespace gridcraft::art
