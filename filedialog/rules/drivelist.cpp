/*
 * Turns the mounted volumes into a sorted list of root paths and finds the one a given path lies
 * under.
 */
#include "filedialog/rules/drivelist.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace gridcraft {

QStringList mountedVolumeRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
    return roots;
}

QStringList driveRoots(QStringList mounts) {
    mounts << QStringLiteral("/");
    mounts.removeDuplicates();
    std::sort(mounts.begin(), mounts.end());
    return mounts;
}

int driveOf(const QStringList& roots, const QString& path) {
    int best = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString& root = roots[i];
        // The added slash keeps "/mnt/a" from holding "/mnt/ab"; "/" is tested apart, since "//"
        // begins no cleaned path.
        const bool holds = root == QLatin1String("/") || path == root || path.startsWith(root + u'/');
        if (holds && (best < 0 || root.size() > roots[best].size())) best = i;
    }
    return best;
}

}  // namespace gridcraft
