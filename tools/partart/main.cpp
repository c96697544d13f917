// Draws the 240 part pictures and the program's icon, and writes them as icon files:
//   partart <folder>              writes <folder>/parts/part001.ico .. part240.ico and
//                                 <folder>/programicon.ico (the program's palette/ folder)
//   partart --sheet <file.ppm>    writes the six pages side by side, as the palette shows them,
//                                 4 times enlarged, for a person to look at
//   partart --shapes <file.ppm>   writes every shape that spans several boxes assembled from its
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
#include <string>
#include <vector>

#include "palette/iconcodec.h"
#include "tools/partart/pages.h"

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

// One assembly: rows of part numbers as they are placed in neighbouring boxes, 0 = empty box.
using Group = std::vector<std::vector<int>>;

// The assemblies of the shapes sheet, in this order (left to right, then down the sheet); each
// is labelled below with its part numbers row by row:
//   page 1: dome 1 11 21; long lying strip 2 12 22; square frame 3 13 / 4 14; short lying strip
//           5 15; diamond frame 6 16 / 7 17; H frame 8 18; triangle on inverted triangle
//           (diamond plate) 9 19 / 10 20; short upright strip 24 / 25; narrow plates 30 40;
//           long upright strip 31 / 32 / 33; gable on the square plate 34 / 35; rectangular
//           plate 36 / 37; frame of strips 38 / 39
//   page 2: slab 41 51 61; railing 43 53 63; roof truss 44 54 64 / 45 55 65; tiled roof
//           56 66 76; pyramid plate 47 57 / 48 58; brick diamond 49 59 / 50 60; arch 67 77;
//           short red bar 79 80
//   page 3: lying tube frame 81 91 101; upright tube frame 111 / 112 / 113; diamond with upright
//           stripes 82 92 / 83 93; diamond with lying stripes 84 94 / 85 95; square tube frame
//           104 114 / 105 115; diamond tube frame 99 109 / 100 110; small diamonds 88 98 and
//           89 / 90; the cross with cap, tubes and flared end 0 102 0 / 97 103 97 / 0 107 0 /
//           0 108 0; elbow 107 0 / 87 97; tee 97 86 97 / 0 107 0; branches 107 107 / 96 106 /
//           107 107; coupling 97 117 97
//   page 6: brick block 201 / 202; rails 203 / 204 / 205; lying cable 211 221 231; upright
//           cable 232 / 233 / 234; upright coil 213 / 214; lying coil 222 223; double door
//           225 235; arch 226 236; water 217 227 237 / 218 228 0; lattice diamond 219 229 /
//           220 230; red bars 207 206; tube fittings 210 216
//   page 4: the hand in use: 1 + 2 = 3 (128 147 138 150 148) and "gridcraft" (142 135 123 151
//           141 135 121 132 155)
const std::vector<Group>& shapeGroups() {
    static const std::vector<Group> groups = {
        {{1, 11, 21}},
        {{2, 12, 22}},
        {{3, 13}, {4, 14}},
        {{5, 15}},
        {{6, 16}, {7, 17}},
        {{8, 18}},
        {{9, 19}, {10, 20}},
        {{24}, {25}},
        {{30, 40}},
        {{31}, {32}, {33}},
        {{34}, {35}},
        {{36}, {37}},
        {{38}, {39}},

        {{41, 51, 61}},
        {{43, 53, 63}},
        {{44, 54, 64}, {45, 55, 65}},
        {{56, 66, 76}},
        {{47, 57}, {48, 58}},
        {{49, 59}, {50, 60}},
        {{67, 77}},
        {{79, 80}},

        {{81, 91, 101}},
        {{111}, {112}, {113}},
        {{82, 92}, {83, 93}},
        {{84, 94}, {85, 95}},
        {{104, 114}, {105, 115}},
        {{99, 109}, {100, 110}},
        {{88, 98}},
        {{89}, {90}},
        {{0, 102, 0}, {97, 103, 97}, {0, 107, 0}, {0, 108, 0}},
        {{107, 0}, {87, 97}},
        {{97, 86, 97}, {0, 107, 0}},
        {{107, 107}, {96, 106}, {107, 107}},
        {{97, 117, 97}},

        {{201}, {202}},
        {{203}, {204}, {205}},
        {{211, 221, 231}},
        {{232}, {233}, {234}},
        {{213}, {214}},
        {{222, 223}},
        {{225, 235}},
        {{226, 236}},
        {{217, 227, 237}, {218, 228, 0}},
        {{219, 229}, {220, 230}},
        {{207, 206}},
        {{210, 216}},

        {{128, 147, 138, 150, 148}},
        {{142, 135, 123, 151, 141, 135, 121, 132, 155}},
    };
    return groups;
}

std::string labelOf(const Group& group) {
    std::string text;
    for (const auto& row : group) {
        if (!text.empty()) text += "  ";
        for (std::size_t i = 0; i < row.size(); ++i) text += (i ? " " : "") + std::to_string(row[i]);
    }
    return text;
}

bool writeShapes(const std::string& path) {
    constexpr int Margin = 8, Gap = 10, LabelGap = 3, LabelHeight = 5, MaxWidth = 400;
    constexpr std::uint32_t Background = 0x3C3C3C, Ground = 0x000000, Ink = 0xFFFFFF;
    const auto pages = drawAll();
    const auto& groups = shapeGroups();

    // Flow the groups into rows no wider than MaxWidth: first measure, then draw.
    struct Placed {
        int x, y;
    };
    std::vector<Placed> at;
    int x = Margin, y = Margin, rowHeight = 0, width = 0;
    for (const Group& g : groups) {
        const int cellsWide = static_cast<int>(std::max_element(g.begin(), g.end(), [](auto& a, auto& b) {
                                                   return a.size() < b.size();
                                               })->size());
        const int w = std::max(cellsWide * IconSide, label(nullptr, labelOf(g), 0, 0, 0));
        const int h = static_cast<int>(g.size()) * IconSide + LabelGap + LabelHeight;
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
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        for (std::size_t r = 0; r < g.size(); ++r)
            for (std::size_t c = 0; c < g[r].size(); ++c) {
                const int cx = at[i].x + static_cast<int>(c) * IconSide,
                          cy = at[i].y + static_cast<int>(r) * IconSide;
                sheet.fill(cx, cy, IconSide, IconSide, Ground);
                if (g[r][c] > 0) sheet.picture(pictureOf(pages, g[r][c]), cx, cy);
            }
        label(&sheet, labelOf(g), at[i].x, at[i].y + static_cast<int>(g.size()) * IconSide + LabelGap, Ink);
    }
    return sheet.write(path);
}

}  // namespace

int main(int argc, char** argv) {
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
