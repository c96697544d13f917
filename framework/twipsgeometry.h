#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace gridcraft {

// Windows placed and measured in twips, as the program's tables give them: a top-level window by
// its frame on the screen, a child window by its frame within the container's client area.
namespace twipsgeometry {

void move(QWidget& frame, QPoint topLeft);
void resize(QWidget& frame, QSize size);
// Left, top, width and height, as move and resize take them.
QRect geometry(const QWidget& frame);
// The top left of a top-level window's frame on the screen.
QPoint frameTopLeft(const QWidget& window);

}  // namespace twipsgeometry

}  // namespace gridcraft
