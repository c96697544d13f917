#pragma once

#include "core/programstate.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace gridcraft::modelfile {

// Writing a model file (see modelfile.h for what one holds).
//
// Done, or what went wrong, with the system's own words in the detail and why in plain words
// for the user in the reason ("There is no space left on the disk.").
using WriteResult = Result<void>;

// The text of the records of boxes 0..boxes-1 ("12,7,0\r\n" each).
QByteArray formatModel(const std::vector<ModelRow>& grid, int boxes = BoxCount);

// Writes the model through a temporary file beside it that replaces the old one only once every
// byte is written: a failed write leaves the old file whole. Every failure says why, twice: for
// the log and for the user. A name too long to leave room for the temporary file's name fails
// before anything is written.
WriteResult writeModelFile(const QString& path, const std::vector<ModelRow>& grid, int boxes = BoxCount);

}  // namespace gridcraft::modelfile
