#pragma once

#include <QString>
#include <QStringList>

namespace gridcraft {

// The dialog's drive list. On this desktop the drives are the mounted volumes, "/" always
// among them.

// The roots of the volumes mounted on this computer, cleaned.
QStringList mountedVolumeRoots();

// The drive list's roots from the mounts' roots: "/" added, each root once, in order.
QStringList driveRoots(QStringList mounts);

// The entry of `roots` that holds the path most closely: the longest root that is the path or
// one of its ancestors ("/" holds every path); -1 when none does.
int driveOf(const QStringList& roots, const QString& path);

}  // namespace gridcraft
