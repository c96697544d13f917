#pragma once

#include <QString>

namespace gridcraft::modelfile {

// The names a model may be saved under.
//
// The temporary file is named after the model file with this many characters added.
constexpr int TemporarySuffixLength = 7;

// The longest name a model file in the folder can have: the temporary file beside it needs room.
int longestName(const QString& folder);

// Why a model cannot be saved under this name, in plain words for the user; empty when it can.
// A name must stand for one file in a directory: not empty, free of "/" and of the wildcards
// "*" and "?" (names such as "*.pic" or "models/x.pic" are not saved), and not beginning with a
// dot, which would make a hidden file that the file list never shows (".pic", "." and "..").
QString nameFault(const QString& name);
// A name nameFault() finds nothing wrong with.
bool isPlainFileName(const QString& name);

}  // namespace gridcraft::modelfile
