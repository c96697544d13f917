#pragma once

#include "framework/programwindow.h"

namespace gridcraft {

// What the program's small modal windows (yes/no box, message box, help and notice windows)
// have in common: transient for the container, a fixed size in twips on a light grey ground,
// placed by the placement table whenever they are shown or activated. However they close (their
// own button or the window manager), they are destroyed and rebuilt at the next opening.
class SmallWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The window flags are the window's own: which of caption, system menu and the
    // minimize and maximize buttons it has.
    SmallWindow(Program& program, WindowId id, Qt::WindowFlags flags, int widthTwips, int heightTwips);

protected:
    // Closes the window through the program: it is destroyed and rebuilt at the next opening.
    void closeSelf();

    void showEvent(QShowEvent* event) override;
};

// The window flags of the small windows: a dialog with the given decorations only.
namespace smallwindowflags {
// Caption, no system menu, no minimize and no maximize button.
inline constexpr Qt::WindowFlags CaptionOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// Caption with the standard system menu and its buttons.
inline constexpr Qt::WindowFlags WithSystemMenu = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                                  Qt::WindowCloseButtonHint;
// No title bar at all: only the border.
inline constexpr Qt::WindowFlags BorderOnly = Qt::Dialog | Qt::CustomizeWindowHint;
}  // namespace smallwindowflags

}  // namespace gridcraft
