#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace gridcraft {

// Every position and size in the program is written in twips, as in the windows' tables.
// This is the one place where twips become logical pixels: 15 twips to a pixel, to the nearest.
constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips >= 0 ? (2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel)
                      : -((-2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel));
}

constexpr int twips(int pixels) { return pixels * TwipsPerPixel; }

inline QPoint pxPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize pxSize(int width, int height) { return {px(width), px(height)}; }
inline QRect pxRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace gridcraft
