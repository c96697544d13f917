#pragma once

#include "core/basicresult.h"
#include "palette/rules/iconimage.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gridcraft {

// The one icon layout the program uses: a 766-byte file holding a single 32 x 32 image with
// 4 bits per pixel, the sixteen standard colours in their standard order, and a 1-bit mask.
constexpr std::size_t IconFileSize = 766;

std::vector<std::uint8_t> encodeIcon(const IconImage& image);

// The picture read, or a sentence saying what is wrong with the file (as reason and detail both).
// The codec stays free of Qt for the drawing program, so its texts are std::string.
using IconResult = BasicResult<IconImage, std::string>;

// Reads exactly that layout. Anything else (another size, depth, colour table, image count,
// offset, or a truncated or padded file) is refused, saying what is wrong.
IconResult decodeIcon(std::span<const std::uint8_t> bytes);

}  // namespace gridcraft
