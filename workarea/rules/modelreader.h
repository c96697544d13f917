#pragma once

#include "core/programstate.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace gridcraft::modelfile {

// Reading a model file (see modelfile.h for what one holds). Reading goes field by field, not
// line by line: a comma or a line end (CR LF, a bare LF or a bare CR) ends a field, blanks
// (spaces and tabs) before and after a field's digits are skipped, the end of the file ends the
// last field, and whatever follows the last field needed is not read. A field must be an
// optional minus sign and digits, within -32768..32767: an empty field, or one holding any other
// character, is a format error like the others.
constexpr int FieldsPerBox = 3;
// A field longer than this cannot be a 16-bit number; reading stops at once.
constexpr int MaxFieldLength = 32;
// No model file needs more than this to reach its last field; reading stops there.
constexpr qint64 MaxReadBytes = 1024 * 1024;

enum class ReadError {
    None,
    CannotOpen,    // missing, unreadable
    NotAFile,      // a directory, a device, a pipe or a socket
    TooFewFields,  // the file ends before the last field
    BadField,      // empty, or not an optional minus sign and digits
    OutOfRange,    // outside -32768..32767
    BadPart,       // a back or front value that is not 0, 1000 or 1..240
    TooLong,       // a field too long to be a number, or far more text than any model holds
};

// The model read, or what went wrong: its kind, the detail (what and where, for the log and
// tests) and the reason, in plain words for the user: why the system would not let the file be
// read (missing, not allowed, not a file), or what is wrong with its contents.
using ReadResult = Result<std::vector<ModelRow>, ReadError>;

// Reads the model of `boxes` boxes from text held in memory.
ReadResult parseModel(QByteArrayView text, int boxes = BoxCount);

// Reads the model file at `path`. Only regular files are read (a pipe, a device or a directory
// with a model's name is refused before anything is read from it), and never more than the
// model needs, so a huge or hostile file is refused at once.
ReadResult readModelFile(const QString& path, int boxes = BoxCount);

}  // namespace gridcraft::modelfile
