#pragma once

class QWidget;

namespace gridcraft {

// Windows that the user may move but not close, minimize or maximize from their title bar.
// Qt cannot ask an X window manager for a title bar without any buttons (asking for none gets
// all of them), so on X we tell the window manager ourselves, each time the window is shown and
// before it is mapped. Elsewhere this does nothing beyond what the window's flags already ask.
// (The window's type and WM_TRANSIENT_FOR come from its flags and parent: a Qt::Dialog or
// Qt::Tool window with the container as parent.) Some window managers offer the buttons all
// the same; the program recovers from whatever they do (Program::showModal, readyToShow).
void offerNoTitleBarButtons(QWidget* window);

}  // namespace gridcraft
