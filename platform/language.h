#pragma once

#include <QString>

namespace gridcraft {

// The program's windows in the language (empty: English): its translations and Qt's, and the
// direction its texts read in. Arabic reads right to left: its labels and texts begin at the
// right, while every window and control stays where it is. Said by the language itself,
// whether or not Qt's own translation for it is installed. False when the program's translation
// cannot be loaded (the texts stay English).
bool speakLanguage(const QString& language, const QString& folder = {});

}  // namespace gridcraft
