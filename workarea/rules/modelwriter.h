#pragma once

#include "core/openfolder.h"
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
// byte is written and on the disk, then writes the folder to the disk too, so that the file is
// still there, whole, after a power cut: a failed write leaves the old file whole. Every failure
// says why, twice: for the log and for the user. A name too long to leave room for the temporary
// file's name fails before anything is written.
WriteResult writeModelFile(const QString& path, const std::vector<ModelRow>& grid, int boxes = BoxCount);

// The same safe way for a file the program writes into a folder of its own choosing (a kept
// model, the live copy of an unsaved one), where someone else may change the folder's name
// meanwhile: everything is done relative to the open folder, never by path again. The bytes go
// into a new temporary file of the folder, are synced to the disk, and the file then gets the
// name `name` in one step; the folder is synced last. With `replace` a file under the name is
// replaced; without, the write fails with EEXIST in its kind and the file there stays. On any
// failure the temporary file is removed. The kind holds the system's error number.
using FolderWriteResult = Result<void, SystemError>;
enum class Existing { Replace, Keep };
FolderWriteResult writeInFolder(const OpenFolder& folder, const QString& name, const QByteArray& text,
                                Existing existing, mode_t mode = 0666);

}  // namespace gridcraft::modelfile
