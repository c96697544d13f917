#pragma once

class QWidget;

namespace gridcraft {

// Shows the window, gives it the activation and waits in an event loop of its own until it is
// closed, destroyed, or hidden by the program. Minimised meanwhile (alone or with the window it
// belongs to) it is still waited for: the hide that comes with minimising, from the window
// system, is no end.
void waitWhileShown(QWidget& window);

}  // namespace gridcraft
