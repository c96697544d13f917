#pragma once

#include <array>
#include <cstdint>

namespace gridcraft {

// The sixteen colours of a part picture, in the order of the icon's colour table.
enum class Colour : std::int8_t {
    Clear = -1,  // transparent pixel
    Black = 0,
    DarkRed,
    DarkGreen,
    DarkYellow,
    DarkBlue,
    DarkMagenta,
    DarkCyan,
    LightGrey,
    DarkGrey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
};

constexpr int IconSide = 32;

// One 32 x 32 part picture: colour per pixel, rows from the top, Colour::Clear where transparent.
struct IconImage {
    std::array<Colour, IconSide * IconSide> pixels{};

    IconImage() { pixels.fill(Colour::Clear); }
    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y * IconSide + x)]; }
    void set(int x, int y, Colour c) { pixels[static_cast<std::size_t>(y * IconSide + x)] = c; }
    bool operator==(const IconImage&) const = default;
};

// RGB of each colour, same order as Colour (0 = Black .. 15 = White).
constexpr std::array<std::uint32_t, 16> StandardRgb = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace gridcraft
