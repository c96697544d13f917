// Draws the 240 part pictures and the program's icon, and writes them as icon files:
//   partart <folder>             writes <folder>/parts/part001.ico .. part240.ico and
//                                <folder>/programicon.ico (the program's palette/ folder)
//   partart --sheet <file.ppm>   writes the six pages side by side, as the palette shows them,
//                                4 times enlarged, for a person to look at
#include "palette/iconcodec.h"
#include "tools/partart/pages.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace gridcraft;

namespace {

std::vector<art::Page> drawAll() {
    return {art::drawPage1(), art::drawPage2(), art::drawPage3(),
            art::drawPage4(), art::drawPage5(), art::drawPage6()};
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::cerr << "partart: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

bool writeSheet(const std::string& path) {
    // Each page: 4 x 10 cells of 34 pixels (a one-pixel white line, 32 pixels of picture,
    // shared lines), pages 8 pixels apart, everything 4 times enlarged.
    constexpr int Zoom = 4, Cell = 33, Gap = 8;
    constexpr int PageW = 4 * Cell + 1, PageH = 10 * Cell + 1;
    constexpr int W = (6 * PageW + 5 * Gap) * Zoom, H = PageH * Zoom;
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(W) * H, 0x202020);
    const auto pages = drawAll();
    auto put = [&](int x, int y, std::uint32_t c) {
        for (int j = 0; j < Zoom; ++j)
            for (int i = 0; i < Zoom; ++i) rgb[static_cast<std::size_t>((y * Zoom + j) * W + x * Zoom + i)] = c;
    };
    for (int p = 0; p < 6; ++p) {
        const int ox = p * (PageW + Gap);
        for (int y = 0; y < PageH; ++y)
            for (int x = 0; x < PageW; ++x)
                put(ox + x, y, (x % Cell == 0 || y % Cell == 0) ? 0xFFFFFF : 0x000000);
        for (int n = 0; n < 40; ++n) {
            const int c = n / 10, r = n % 10;
            const IconImage& icon = pages[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)];
            for (int y = 0; y < IconSide; ++y)
                for (int x = 0; x < IconSide; ++x) {
                    const Colour col = icon.at(x, y);
                    if (col != Colour::Clear)
                        put(ox + c * Cell + 1 + x, r * Cell + 1 + y, StandardRgb[static_cast<std::size_t>(col)]);
                }
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P6\n" << W << " " << H << "\n255\n";
    for (std::uint32_t c : rgb) {
        const char px[3] = {static_cast<char>(c >> 16), static_cast<char>((c >> 8) & 0xFF), static_cast<char>(c & 0xFF)};
        out.write(px, 3);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--sheet") return writeSheet(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::cerr << "usage: partart <palette folder> | partart --sheet <file.ppm>\n";
        return 2;
    }
    const std::string folder = argv[1];
    const auto pages = drawAll();
    bool ok = true;
    for (int n = 1; n <= 240; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/parts/part%03d.ico", n);
        ok = writeFile(folder + name, encodeIcon(pages[static_cast<std::size_t>((n - 1) / 40)][static_cast<std::size_t>(art::slot(n))])) && ok;
    }
    ok = writeFile(folder + "/programicon.ico", encodeIcon(art::drawProgramIcon())) && ok;
    return ok ? 0 : 1;
}
