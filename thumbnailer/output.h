#pragma once

#include <QByteArray>
#include <QString>

#include "core/openfolder.h"
#include "core/result.h"

namespace gridcraft {

// Why the picture did not reach the output.
enum class OutputError {
    None,
    Refused,      // not a file the thumbnailer may replace: touched not at all
    CannotWrite,  // the system would not let it be written
};

using OutputResult = Result<void, OutputError>;

// Where the output goes: its folder, opened once, and its name in that folder. Whatever is then
// done to the output (made, checked, written, removed again after a failure) is done through
// that folder's descriptor, never by path again, so a folder whose name is given to a link (or
// to another folder) while the picture is made is never followed.
struct OutputPlace {
    OpenFolder folder;
    QString name;
    QString shown;  // the output as it was named, made inert, for messages
};

// Opens the output's folder. A name that is no file's (empty, ending in "/"), a model file's
// name (*.pic), or a folder named through a symbolic link as its last part is refused.
Result<OutputPlace, OutputError> openOutput(const QString& output);

// Writes `bytes` into the output, in place: the file a file manager hands over keeps its
// identity (it holds that file open and reads the picture from it afterwards; a new file
// renamed over the name would leave it reading its old, empty one). A new name gets a new file.
//
// Only a regular file is written, and never a model: an output that is a symbolic link
// (followed by nothing), a folder, a pipe, a device or a socket, the input itself (by any name
// or link), a file with other names, a file whose content is a model, or one whose content
// cannot be read (so that it cannot be told from a model) is refused before a byte is written.
// Once a file has been opened, the checks are made on that very file, so nothing can be
// swapped in between.
OutputResult writeInPlace(const QByteArray& bytes, const OutputPlace& place, const QString& input);

// Both steps, for the output named `output`.
OutputResult writeInPlace(const QByteArray& bytes, const QString& output, const QString& input);

}  // namespace gridcraft
