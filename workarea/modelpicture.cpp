/*
 * Builds a picture of a model in plain RGB bytes and scales it up or down. composeModel paints the
 * background and then the icons of each box; enlarged repeats pixels, while reduced averages them
 * with weights that spans prepares for each axis and sumAlong applies along a row. Each function
 * returns a new picture and leaves its input unchanged.
 */
#include "workarea/modelpicture.h"

#include "core/colours.h"
#include "palette/partpictures.h"
#include "workarea/gridgeometry.h"

namespace gridcraft {

RgbPicture composeModel(const std::vector<ModelRow>& grid, const PartPictures& parts) {
    const QRect boxes = grid::boxesPixelRect();
    RgbPicture picture(boxes.width(), boxes.height());
    // The background, from its design value &H00BBGGRR&.
    const std::uint8_t background[3] = {static_cast<std::uint8_t>(Black & 0xFF),
                                        static_cast<std::uint8_t>((Black >> 8) & 0xFF),
                                        static_cast<std::uint8_t>((Black >> 16) & 0xFF)};
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3)
        for (std::size_t c = 0; c < 3; ++c) picture.rgb[i + c] = background[c];

    // A grid with fewer rows than BoxCount leaves the remaining boxes as background.
    for (int b = 0; b < BoxCount && static_cast<std::size_t>(b) < grid.size(); ++b) {
        // Box positions are in the client area, so the corner of the boxes is subtracted to make
        // box 0 start at pixel 0, 0.
        const QPoint at = grid::boxPixelRect(b).topLeft() - boxes.topLeft();
        // The back layer must come first: clear pixels of the front icon are skipped and let it
        // show through.
        for (const std::size_t layer : {BackLayer, FrontLayer}) {
            const IconImage* icon = parts.icon(grid[static_cast<std::size_t>(b)][layer]);
            if (!icon) continue;
            for (int y = 0; y < IconSide; ++y) {
                std::uint8_t* out = picture.pixel(at.x(), at.y() + y);
                for (int x = 0; x < IconSide; ++x, out += 3) {
                    const Colour c = icon->at(x, y);
                    if (c == Colour::Clear) continue;
                    const std::uint32_t rgb = StandardRgb[static_cast<std::size_t>(c)];
                    // StandardRgb holds red in the high byte, the reverse of the background value
                    // above, hence the opposite shifts.
                    out[0] = static_cast<std::uint8_t>(rgb >> 16);
                    out[1] = static_cast<std::uint8_t>(rgb >> 8);
                    out[2] = static_cast<std::uint8_t>(rgb);
                }
            }
        }
    }
    return picture;
}

RgbPicture enlarged(const RgbPicture& picture, int factor) {
    RgbPicture large(picture.width * factor, picture.height * factor);
    for (int y = 0; y < large.height; ++y) {
        std::uint8_t* out = large.pixel(0, y);
        for (int x = 0; x < picture.width; ++x) {
            // Integer division repeats the source row: with factor 3, target rows 0 to 2 all read
            // row 0.
            const std::uint8_t* in = picture.pixel(x, y / factor);
            for (int k = 0; k < factor; ++k, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
    return large;
}

namespace {

// Along one axis, for each target pixel: the first source pixel it covers, the weight of that
// first pixel, and the weight of each whole pixel after it, in 14-bit fixed point (a whole
// target pixel weighs 1 << 14).
struct Span {
    int first;
    int firstWeight;
    int step;
};

// Needs 1 <= target <= source. For source 3 and target 2, step is 10923. Target pixel 0 starts at
// source pixel 0 with weight 10923, leaving 5461 for pixel 1; target pixel 1 starts halfway into
// pixel 1 with weight 5461, leaving 10923 for pixel 2.
std::vector<Span> spans(int source, int target) {
    std::vector<Span> result(static_cast<std::size_t>(target));
    const std::int64_t increment = (static_cast<std::int64_t>(source) << 16) / target;
    // Rounded up, so that whole pixels do not fall short of 1 << 14 and draw in a sliver of one
    // more pixel.
    const int step = static_cast<int>(((static_cast<std::int64_t>(target) << 14) + source - 1) / source);
    std::int64_t position = 0;
    for (Span& span : result) {
        span.first = static_cast<int>(position >> 16);
        span.firstWeight = static_cast<int>(((0x10000 - (position & 0xFFFF)) * step) >> 16);
        span.step = step;
        position += increment;
    }
    return result;
}

// The weighted sum of the pixels a span covers along a row, channel by channel.
void sumAlong(const std::uint8_t* row, int last, const Span& span, std::uint32_t sum[3]) {
    int x = span.first;
    const std::uint8_t* p = row + 3 * x;
    for (int c = 0; c < 3; ++c) sum[c] = p[c] * static_cast<std::uint32_t>(span.firstWeight);
    // What is left of the full weight. The last pixel takes the exact remainder, so the weights
    // add up to 1 << 14 and an area of one colour keeps its value.
    int left = (1 << 14) - span.firstWeight;
    for (; left > span.step; left -= span.step) {
        if (x < last) ++x;
        p = row + 3 * x;
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * static_cast<std::uint32_t>(span.step);
    }
    // When source and target are equal the remainder is 0, yet a next pixel is still read;
    // stopping at last keeps that read inside the row.
    if (x < last) ++x;
    p = row + 3 * x;
    for (int c = 0; c < 3; ++c) sum[c] += p[c] * static_cast<std::uint32_t>(left);
}

}  // namespace

RgbPicture reduced(const RgbPicture& picture, int width, int height) {
    RgbPicture small(width, height);
    const std::vector<Span> across = spans(picture.width, width);
    const std::vector<Span> down = spans(picture.height, height);
    const int lastX = picture.width - 1, lastY = picture.height - 1;
    for (int ty = 0; ty < height; ++ty) {
        const Span& dy = down[static_cast<std::size_t>(ty)];
        std::uint8_t* out = small.pixel(0, ty);
        for (int tx = 0; tx < width; ++tx, out += 3) {
            const Span& dx = across[static_cast<std::size_t>(tx)];
            // Each row's sum, with 4 bits dropped, weighted as the span down says.
            int y = dy.first;
            std::uint32_t row[3];  // at most 255 << 14
            sumAlong(picture.pixel(0, y), lastX, dx, row);
            std::uint32_t total[3];  // at most 255 << 24
            // Without the dropped 4 bits the total could reach 255 << 28 and overflow 32 bits. A
            // white area gives 255 << 14 per row, 255 << 10 after the shift, and 255 << 24 once
            // the weights down are applied, which the final shift turns back into 255.
            for (int c = 0; c < 3; ++c) total[c] = (row[c] >> 4) * static_cast<std::uint32_t>(dy.firstWeight);
            int left = (1 << 14) - dy.firstWeight;
            for (; left > dy.step; left -= dy.step) {
                if (y < lastY) ++y;
                sumAlong(picture.pixel(0, y), lastX, dx, row);
                for (int c = 0; c < 3; ++c) total[c] += (row[c] >> 4) * static_cast<std::uint32_t>(dy.step);
            }
            if (y < lastY) ++y;
            sumAlong(picture.pixel(0, y), lastX, dx, row);
            for (int c = 0; c < 3; ++c) total[c] += (row[c] >> 4) * static_cast<std::uint32_t>(left);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(total[c] >> 24);
        }
    }
    return small;
}

}  // namespace gridcraft
