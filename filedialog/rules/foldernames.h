#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>

namespace gridcraft {

// What the lists show of a folder: its files that match the wildcard pattern (regardless of
// case) and its subdirectories, each sorted regardless of case; hidden names left out. Empty
// when the folder cannot be read.
struct FolderNames {
    QStringList files;
    QStringList dirs;
};
FolderNames readFolderNames(const QString& dir, const QString& pattern);

// The order of the lists: regardless of case, and where two names differ only in case, the
// upper-case one first, so the order never depends on how the folder happens to hold them.
bool nameBefore(const QString& a, const QString& b);

// Whether the directory can be listed; when not, the reason is the system's words.
Result<void> checkDirectory(const QString& dir);

}  // namespace gridcraft
