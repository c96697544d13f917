#pragma once

#include <QColor>

namespace gridcraft {

// Colours are written &H00BBGGRR&, as the windows' tables give them; this is where they become
// Qt's.
inline QColor bgrColour(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The design colours the windows use.
inline constexpr unsigned Black = 0x00000000;
inline constexpr unsigned White = 0x00FFFFFF;
inline constexpr unsigned LightGrey = 0x00C0C0C0;
inline constexpr unsigned Cyan = 0x00FFFF00;
inline constexpr unsigned DarkGreen = 0x00008000;

}  // namespace gridcraft
