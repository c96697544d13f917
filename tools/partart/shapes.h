#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridcraft::art {

// A shape that spans several boxes, as tools/partart/shapes.txt lists it: the part numbers of
// its boxes row by row, 0 where a box stays empty.
struct Shape {
    // True for a shape whose neighbouring pieces meet across their shared edge; false for an
    // assembly of separate parts, shown together only to show how they are used.
    bool meets = true;
    std::string name;
    std::vector<std::vector<int>> rows;

    int cellsWide() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int cellsHigh() const { return static_cast<int>(rows.size()); }
    int at(int column, int row) const {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
};

// The shapes read from the text of a shapes file, in its order; on failure no shapes and an
// error naming the line.
struct ShapesRead {
    std::vector<Shape> shapes;
    std::string error;
};

ShapesRead readShapes(std::string_view text);

}  // namespace gridcraft::art
