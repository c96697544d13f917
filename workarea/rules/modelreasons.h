#pragma once

#include "core/systemerror.h"

#include <QString>

namespace gridcraft::modelfile {

// Why a model file could not be read or written, in plain words for the user, from the system's
// error number and the state of the file and its folder; and the system's own words, for the log.

// The system's own words for the error number (core/systemerror.h).
using gridcraft::systemError;

// The folder that holds the file, as the user would read it.
QString folderOf(const QString& path);

// Why a file could not be opened or read. Names are quoted with their control characters made
// harmless.
QString readReason(const QString& name, int error);

// Why a model file of `size` bytes could not be written, from the system's error number where
// it gave one and from the state of the folder and the file where it did not.
QString writeReason(const QString& path, int error, qint64 size);

}  // namespace gridcraft::modelfile
