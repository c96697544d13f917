#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

namespace gridcraft {

// Why the picture did not reach the output.
enum class OutputError {
    None,
    Refused,      // not a file the thumbnailer may replace: touched not at all
    CannotWrite,  // the system would not let it be written
};

// Writes `bytes` into the file at `output`, in place: the file a file manager hands over keeps
// its identity (it holds that file open and reads the picture from it afterwards; a new file
// renamed over the name would leave it reading its old, empty one). A new name gets a new file.
//
// Only a regular file is written, and never a model: an output that is a symbolic link
// (followed by nothing), a folder, a pipe, a device or a socket, the input itself (by any name
// or link), a file named *.pic, or a file whose content is a model is refused before a byte is
// written. Once a file has been opened, the checks are made on that very file, so nothing can
// be swapped in between.
Result<void, OutputError> writeInPlace(const QByteArray& bytes, const QString& output, const QString& input);

}  // namespace gridcraft
