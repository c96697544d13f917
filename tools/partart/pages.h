#pragma once

#include "palette/iconimage.h"

#include <array>

namespace gridcraft::art {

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

}  // namespace gridcraft::art
