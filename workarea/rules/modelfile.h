#pragma once

#include "core/programstate.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace gridcraft::modelfile {

// A model file is plain text: one record per box, boxes 0..LastBox in order, each record the
// back part, the front part and the reserved value as decimal integers, joined by commas and
// ended by CR LF. An empty 247-box model is 1729 bytes.
//
// Reading goes field by field, not line by line: a comma or a line end (CR LF, a bare LF or a
// bare CR) ends a field, blanks (spaces and tabs) before and after a field's digits are skipped,
// the end of the file ends the last field, and whatever follows the last field needed is not
// read. A field must be an optional minus sign and digits, within -32768..32767: an empty
// field, or one holding any other character, is a format error like the others.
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
// tests) and, when the contents are not at fault (missing, not allowed, not a file), why the
// system would not let the file be read, in plain words for the user; else no reason.
using ReadResult = Result<std::vector<ModelRow>, ReadError>;

// Done, or what went wrong, with the system's own words in the detail and why in plain words
// for the user in the reason ("There is no space left on the disk.").
using WriteResult = Result<void>;

// Reads the model of `boxes` boxes from text held in memory.
ReadResult parseModel(QByteArrayView text, int boxes = BoxCount);

// Reads the model file at `path`. Only regular files are read (a pipe, a device or a directory
// with a model's name is refused before anything is read from it), and never more than the
// model needs, so a huge or hostile file is refused at once.
ReadResult readModelFile(const QString& path, int boxes = BoxCount);

// The text of the records of boxes 0..boxes-1 ("12,7,0\r\n" each).
QByteArray formatModel(const std::vector<ModelRow>& grid, int boxes = BoxCount);

// Writes the model through a temporary file beside it that replaces the old one only once every
// byte is written: a failed write leaves the old file whole. Every failure says why, twice: for
// the log and for the user. A name too long to leave room for the temporary file's name fails
// before anything is written.
WriteResult writeModelFile(const QString& path, const std::vector<ModelRow>& grid, int boxes = BoxCount);

// The temporary file is named after the model file with this many characters added.
constexpr int TemporarySuffixLength = 7;

// Why a model cannot be saved under this name, in plain words for the user; empty when it can.
// A name must stand for one file in a directory: not empty, free of "/" and of the wildcards
// "*" and "?" (names such as "*.pic" or "models/x.pic" are not saved), and not beginning with a
// dot, which would make a hidden file that the file list never shows (".pic", "." and "..").
QString nameFault(const QString& name);
// A name nameFault() finds nothing wrong with.
bool isPlainFileName(const QString& name);

}  // namespace gridcraft::modelfile
