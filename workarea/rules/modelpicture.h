#pragma once

#include "core/programstate.h"

#include <cstdint>
#include <vector>

namespace gridcraft {

class PartPictures;

// A picture as rows of 8-bit red, green and blue, from the top: what previews and exports of
// model files are made of, without the window system's image classes, so that the thumbnailer
// loads no more than Qt Core.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes

    RgbPicture() = default;
    RgbPicture(int w, int h)
        : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) {}
    std::uint8_t* pixel(int x, int y) { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
    const std::uint8_t* pixel(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
    bool operator==(const RgbPicture&) const = default;
};

// The model's 19 x 13 boxes at one pixel per pixel (608 x 416) on the work area's black
// background, with no grid lines: each box its back picture, then its front picture over it, as
// the work area shows them. A part number that names no part (0, the erase marker) shows
// nothing; only the pictures of the parts the model uses are read.
RgbPicture composeModel(const std::vector<ModelRow>& grid, const PartPictures& parts);

// The picture at a whole multiple of its size, each pixel grown into a square.
RgbPicture enlarged(const RgbPicture& picture, int factor);
// The picture made smaller (width and height both at most the picture's, at least 1): each
// pixel the average of the part of the picture it covers, weighted by how much of each pixel it
// covers, in the fixed-point steps of Qt's smooth scaling, so that previews look as they always
// have.
RgbPicture reduced(const RgbPicture& picture, int width, int height);

}  // namespace gridcraft
