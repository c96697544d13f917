#pragma once

#include <qnamespace.h>
#include <QString>

namespace gridcraft {

// Texts are kept with carriage return and line feed between lines; widgets show them with line feeds.
QString shownText(const QString& text);

// Whether a key press would enter a character into a text box: every key that produces a character,
// Backspace, Enter and control characters included. Keys that only move the caret or the view
// (arrows, Page Up and Down, Home, End), Tab (which moves the focus), Delete and Alt combinations
// (access keys) do not.
bool typesCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace gridcraft
