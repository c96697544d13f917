// Draws the 240 part pictures and the program's icon, and writes them as icon files:
//   partart <folder>              writes <folder>/parts/part001.ico .. part240.ico and
//                                 <folder>/programicon.ico (the program's palette/ folder)
//   partart --sheet <file.ppm>    writes the six pages side by side, as the palette shows them,
//                                 4 times enlarged, for a person to look at
//   partart --shapes <file.ppm>   writes every line of shapes.txt assembled from its
//                                 pieces without grid lines, as in the work area, 4 times
//                                 enlarged and labelled with its part numbers
// Both sheets are drawn from the drawing functions, not from the files, so they show the
// pictures as they are drawn now.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette/rules/iconcodec.h"
#include "tools/partart/pages.h"
#include "tools/partart/shapes.h"

using namespace gridcraft;

namespace {

std::vector<art::Page> drawAll() {
    return {art::drawPage1(), art::drawPage2(), art::drawPage3(),
            art::drawPage4(), art::drawPage5(), art::drawPage6()};
}

const IconImage& pictureOf(const std::vector<art::Page>& pages, int n) {
    return pages[static_cast<std::size_t>((n - 1) / 40)][static_cast<std::size_t>(art::slot(n))];
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::cerr << "partart: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

// An RGB picture in sheet pixels, each shown as Zoom x Zoom pixels in the file.
class Sheet {
public:
    static constexpr int Zoom = 4;
    Sheet(int width, int height, std::uint32_t background)
        : w_(width),
          h_(height),
          rgb_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

    void put(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) rgb_[static_cast<std::size_t>(y * w_ + x)] = c;
    }
    void fill(int x, int y, int w, int h, std::uint32_t c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) put(x + i, y + j, c);
    }
    // The opaque pixels of a picture with its top-left corner at (x, y).
    void picture(const IconImage& icon, int x, int y) {
        for (int j = 0; j < IconSide; ++j)
            for (int i = 0; i < IconSide; ++i) {
                const Colour c = icon.at(i, j);
                if (c != Colour::Clear) put(x + i, y + j, StandardRgb[static_cast<std::size_t>(c)]);
            }
    }

    bool write(const std::string& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "P6\n" << w_ * Zoom << " " << h_ * Zoom << "\n255\n";
        std::vector<char> row(static_cast<std::size_t>(w_ * Zoom * 3));
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const std::uint32_t c = rgb_[static_cast<std::size_t>(y * w_ + x)];
                for (int k = 0; k < Zoom; ++k) {
                    char* px = &row[static_cast<std::size_t>((x * Zoom + k) * 3)];
                    px[0] = static_cast<char>(c >> 16);
                    px[1] = static_cast<char>((c >> 8) & 0xFF);
                    px[2] = static_cast<char>(c & 0xFF);
                }
            }
            for (int k = 0; k < Zoom; ++k) out.write(row.data(), static_cast<std::streamsize>(row.size()));
        }
        out.close();
        if (!out) std::cerr << "partart: cannot write " << path << "\n";
        return static_cast<bool>(out);
    }

private:
    int w_;
    int h_;
    std::vector<std::uint32_t> rgb_;
};

bool writeSheet(const std::string& path) {
    // Each page: 4 x 10 cells of 32 pixels between one-pixel white lines on black, pages
    // 8 pixels apart.
    constexpr int Cell = 33, Gap = 8;
    constexpr int PageW = 4 * Cell + 1, PageH = 10 * Cell + 1;
    Sheet sheet(6 * PageW + 5 * Gap, PageH, 0x202020);
    const auto pages = drawAll();
    for (int p = 0; p < 6; ++p) {
        const int ox = p * (PageW + Gap);
        for (int y = 0; y < PageH; ++y)
            for (int x = 0; x < PageW; ++x)
                sheet.put(ox + x, y, (x % Cell == 0 || y % Cell == 0) ? 0xFFFFFF : 0x000000);
        for (int n = 0; n < 40; ++n)
            sheet.picture(pages[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)],
                          ox + (n / 10) * Cell + 1, (n % 10) * Cell + 1);
    }
    return sheet.write(path);
}

// Digits three pixels wide and five high, for the labels of the shapes sheet.
constexpr std::array<const char*, 10> Digits = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111",
};

// Writes `text` (digits and spaces) with its top-left corner at (x, y); returns its width.
int label(Sheet* sheet, const std::string& text, int x, int y, std::uint32_t colour) {
    int w = 0;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9' && sheet)
            for (int k = 0; k < 15; ++k)
                if (Digits[static_cast<std::size_t>(ch - '0')][k] == '1')
                    sheet->put(x + w + k % 3, y + k / 3, colour);
        w += 4;
    }
    return w > 0 ? w - 1 : 0;
}

// A shape's part numbers row by row, as the label below it on the shapes sheet.
std::string labelOf(const art::Shape& shape) {
    std::string text;
    for (const auto& row : shape.rows) {
        if (!text.empty()) text += "  ";
        for (std::size_t i = 0; i < row.size(); ++i) text += (i ? " " : "") + std::to_string(row[i]);
    }
    return text;
}

bool writeShapes(const std::string& path) {
    constexpr int Margin = 8, Gap = 10, LabelGap = 3, LabelHeight = 5, MaxWidth = 400;
    constexpr std::uint32_t Background = 0x3C3C3C, Ground = 0x000000, Ink = 0xFFFFFF;
    const auto pages = drawAll();
    const auto& shapes = art::shapeTable();

    // Flow the shapes into rows no wider than MaxWidth: first measure, then draw.
    struct Placed {
        int x, y;
    };
    std::vector<Placed> at;
    int x = Margin, y = Margin, rowHeight = 0, width = 0;
    for (const art::Shape& g : shapes) {
        const int w = std::max(g.cellsWide() * IconSide, label(nullptr, labelOf(g), 0, 0, 0));
        const int h = g.cellsHigh() * IconSide + LabelGap + LabelHeight;
        if (x > Margin && x + w > MaxWidth) {
            x = Margin;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += w + Gap;
        rowHeight = std::max(rowHeight, h);
        width = std::max(width, x - Gap + Margin);
    }
    Sheet sheet(width, y + rowHeight + Margin, Background);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const art::Shape& g = shapes[i];
        for (int r = 0; r < g.cellsHigh(); ++r)
            for (int c = 0; c < g.cellsWide(); ++c) {
                const int cx = at[i].x + c * IconSide, cy = at[i].y + r * IconSide;
                sheet.fill(cx, cy, IconSide, IconSide, Ground);
                if (g.at(c, r) > 0) sheet.picture(pictureOf(pages, g.at(c, r)), cx, cy);
            }
        label(&sheet, labelOf(g), at[i].x, at[i].y + g.cellsHigh() * IconSide + LabelGap, Ink);
    }
    return sheet.write(path);
}

int run(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--sheet") return writeSheet(argv[2]) ? 0 : 1;
    if (argc == 3 && std::string(argv[1]) == "--shapes") return writeShapes(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::cerr
            << "usage: partart <palette folder> | partart --sheet <file.ppm> | partart --shapes <file.ppm>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code failed;
    std::filesystem::create_directories(folder + "/parts", failed);
    if (failed) {
        std::cerr << "partart: cannot make " << folder << "/parts: " << failed.message() << "\n";
        return 1;
    }
    const auto pages = drawAll();
    bool ok = true;
    for (int n = 1; n <= 240; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/parts/part%03d.ico", n);
        ok = writeFile(folder + name, encodeIcon(pictureOf(pages, n))) && ok;
    }
    ok = writeFile(folder + "/programicon.ico", encodeIcon(art::drawProgramIcon())) && ok;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A drawing that does not fit the table of shapes stops the program before it writes a file.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "partart: " << e.what() << "\n";
        return 1;
    }
}
