#pragma once

#include "palette/rules/iconimage.h"

#include <array>
#include <string_view>
#include <vector>

namespace gridcraft::art {

class Canvas;
struct Shape;

// The 40 pictures of one palette page, indexed by (part number - 1) % 40,
// i.e. [10 * column + row].
using Page = std::array<IconImage, 40>;

Page drawPage1();  // Mechanical Parts, parts 1..40
Page drawPage2();  // Building Materials, parts 41..80
Page drawPage3();  // Tube Fittings, parts 81..120
Page drawPage4();  // Kid's Corner, parts 121..160
Page drawPage5();  // Kid's Fun Shapes, parts 161..200
Page drawPage6();  // Misc., parts 201..240
IconImage drawProgramIcon();

// Index into a Page of part n (1..240).
constexpr int slot(int partNumber) { return (partNumber - 1) % 40; }

// The shapes of tools/partart/shapes.txt, built into the program. Throws std::runtime_error
// when the table cannot be read.
const std::vector<Shape>& shapeTable();

// Part `part` of the page is `picture`, or the whole of a one-box canvas.
void put(Page& page, int part, const IconImage& picture);
void put(Page& page, int part, const Canvas& canvas);
// A shape drawn whole on one canvas of its size in boxes: each box of the canvas becomes the part
// the table gives for it. Throws std::runtime_error for a name the table lacks or a canvas of
// another size, so a drawing and the table cannot drift apart unnoticed.
void put(Page& page, std::string_view shape, const Canvas& canvas);

}  // namespace gridcraft::art
