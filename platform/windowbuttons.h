#pragma once

class QWidget;

namespace gridcraft {

// Windows that the user may move but not close, minimize or maximize from their title bar.
// Qt cannot ask an X window manager for a title bar without any buttons (asking for none gets
// all of them), so on X we tell the window manager ourselves, each time the window is shown.
// Elsewhere this does nothing beyond what the window's flags already ask.
void offerNoTitleBarButtons(QWidget* window);

}  // namespace gridcraft
