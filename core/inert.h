#pragma once

#include <QString>
#include <QStringView>

namespace gridcraft {

// Text from outside the program (a file's bytes, read as Latin-1 so that each byte is one
// character, or a file's name) made fit to quote in a log line, on standard error or in a
// message: every control character, NUL and DEL and the eight-bit controls included, is written
// as \xNN, so that no escape sequence reaches a terminal and no NUL or line end cuts the line.
// A byte of a file name that was not UTF-8 (core/filename.h) is written as \xNN too. Everything
// else is kept as it is.
QString inert(QStringView text);

}  // namespace gridcraft
