#pragma once

#include <QAccessible>

class QWidget;

namespace gridcraft {

// What assistive technology is told about the program's windows beyond what Qt tells it.

// The role a window is announced with: a dialog for the question and message boxes, the file
// dialog, the help and notice windows; a frame for the container and the palette. Set before
// the window is first shown.
void setAccessibleRole(QWidget* window, QAccessible::Role role);

// The container's child windows (the main menu, the work area) are frames of their own for a
// screen reader, and active and focused while they are the container's active child and the
// container is the active window; called when either changes, with the frame that holds the
// child window.
void notifyChildActivation(QWidget* childFrame);

}  // namespace gridcraft
