#pragma once

#include "palette/iconimage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gridcraft {

// The one icon layout the program uses: a 766-byte file holding a single 32 x 32 image with
// 4 bits per pixel, the sixteen standard colours in their standard order, and a 1-bit mask.
constexpr std::size_t IconFileSize = 766;

std::vector<std::uint8_t> encodeIcon(const IconImage& image);

// Reads exactly that layout. Anything else (another size, depth, colour table, image count,
// offset, or a truncated or padded file) gives std::nullopt and, when `error` is given,
// a sentence saying what is wrong.
std::optional<IconImage> decodeIcon(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace gridcraft
