#pragma once

#include <QString>

class QWidget;

namespace gridcraft {

// Says a few words to assistive technology where the user is, without moving the focus: the
// result of a command that shows nothing at the focus (a model saved, a page turned). A screen
// reader hears it as a notification of the window: an object of that role, never drawn and
// never in the way of the mouse or the keyboard, is shown with the words as its name.
void announce(QWidget* window, const QString& words);

// Tells assistive technology that the widget that has the focus now shows something else (a
// button's new caption): it is told of as newly focused, under a new identity, so that a screen
// reader, which drops a name change of the object it is on, speaks it again.
void announceFocusAgain(QWidget* widget);

}  // namespace gridcraft
