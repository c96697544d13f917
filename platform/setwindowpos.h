#pragma once

#include <cstdint>

class QWidget;

namespace gridcraft {

// Our own small version of the desktop call that changes a window's size, position and place in
// the stacking order. The window handle is the window itself; the other six are 16-bit values.
using HWND = QWidget*;

constexpr std::int16_t HWND_TOPMOST = -1;
constexpr std::int16_t HWND_NOTOPMOST = -2;
constexpr std::int16_t SWP_NOSIZE = 0x1;
constexpr std::int16_t SWP_NOMOVE = 0x2;
constexpr std::int16_t SWP_NOACTIVATE = 0x10;
constexpr std::int16_t SWP_SHOWWINDOW = 0x40;
constexpr std::int16_t SWP_HIDEWINDOW = 0x80;

// With SWP_SHOWWINDOW the window is shown and its position and size are left alone, whatever
// X, Y, cx and cy say. HWND_TOPMOST keeps it above all ordinary windows; SWP_NOACTIVATE shows
// it without taking the activation. Returns non-zero on success (zero for a null window).
std::int16_t SetWindowPos(HWND hWnd, std::int16_t hWndInsertAfter, std::int16_t X, std::int16_t Y,
                          std::int16_t cx, std::int16_t cy, std::int16_t wFlags);

}  // namespace gridcraft
