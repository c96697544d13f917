/*
 * Checks a proposed model name and works out how long one may be; the first rule a name breaks
 * supplies the text, and an empty text means the name passes.
 */
#include "workarea/rules/modelnames.h"

#include "core/filename.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

namespace gridcraft::modelfile {

int longestName(const QString& folder) {
    const long most = ::pathconf(encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf() gives -1 when the folder cannot be asked or sets no limit; 255 then stands in,
    // which leaves 255 - 7 = 248 for the name.
    return static_cast<int>(most > 0 ? most : 255) - TemporarySuffixLength;
}

QString nameFault(const QString& name) {
    if (name.isEmpty()) return QCoreApplication::translate("ModelFile", "Type a name for the model.");
    if (name.contains(u'/')) return QCoreApplication::translate("ModelFile", "A name cannot hold \"/\".");
    if (name.contains(u'*') || name.contains(u'?'))
        return QCoreApplication::translate("ModelFile", "A name cannot hold \"*\" or \"?\".");
    if (name.contains(QChar(0)))
        return QCoreApplication::translate("ModelFile", "A name cannot hold that character.");
    if (name.startsWith(u'.'))
        return QCoreApplication::translate("ModelFile",
                                           "A name cannot begin with a dot: the file would be hidden.");
    return {};
}

bool isPlainFileName(const QString& name) { return nameFault(name).isEmpty(); }

}  // namespace gridcraft::modelfile
