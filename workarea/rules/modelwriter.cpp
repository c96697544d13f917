#include "workarea/rules/modelwriter.h"

#include "core/inert.h"
#include "workarea/rules/modelnames.h"
#include "workarea/rules/modelreasons.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace gridcraft::modelfile {

QByteArray formatModel(const std::vector<ModelRow>& grid, int boxes) {
    QByteArray text;
    text.reserve(boxes * 8);
    for (int box = 0; box < boxes && box < static_cast<int>(grid.size()); ++box) {
        const ModelRow& row = grid[static_cast<std::size_t>(box)];
        text += QByteArray::number(row[BackLayer]);
        text += ',';
        text += QByteArray::number(row[FrontLayer]);
        text += ',';
        text += QByteArray::number(row[Reserved]);
        text += "\r\n";
    }
    return text;
}

WriteResult writeModelFile(const QString& path, const std::vector<ModelRow>& grid, int boxes) {
    if (boxes < 0 || static_cast<int>(grid.size()) < boxes)
        return Failure{QStringLiteral("The model is not whole."),
                       QStringLiteral("the model has %1 boxes, not %2").arg(grid.size()).arg(boxes)};
    const QByteArray text = formatModel(grid, boxes);
    // The system's error number is taken at once after the step that failed, before anything
    // else can change it.
    auto fail = [&](const QString& what, const QString& said, int error) {
        QString detail = QStringLiteral("%1 %2: %3").arg(what, inert(path), said);
        if (error != 0) detail += QStringLiteral(" (%1)").arg(systemError(error));
        return WriteResult(Failure{writeReason(path, error, text.size()), detail});
    };

    const QString name = QFileInfo(path).fileName();
    const int longest = longestName(folderOf(path));
    if (QFile::encodeName(name).size() > longest)
        return Failure{QStringLiteral("The name is too long: use at most %1 letters.").arg(longest),
                       QStringLiteral("cannot write %1: the name has %2 bytes, at most %3 leave room for the "
                                      "temporary file")
                           .arg(inert(path))
                           .arg(QFile::encodeName(name).size())
                           .arg(longest)};

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int openError = errno;
        return fail(QStringLiteral("cannot create"), file.errorString(), openError);
    }
    // A short write must not reach commit(): commit() would put the shortened file in place of
    // the old one. Every step is checked, and any failure throws the new file away.
    errno = 0;
    const qint64 written = file.write(text);
    const bool flushed = written == text.size() && file.flush();
    const int writeError = errno;
    if (!flushed || file.error() != QFileDevice::NoError) {
        const QString said = written != text.size() && file.error() == QFileDevice::NoError
                                 ? QStringLiteral("only %1 of %2 bytes written").arg(written).arg(text.size())
                                 : file.errorString();
        file.cancelWriting();
        file.commit();  // discards the new file
        return fail(QStringLiteral("cannot write"), said, writeError);
    }
    errno = 0;
    if (!file.commit()) {
        const int commitError = errno;
        return fail(QStringLiteral("cannot put in place"), file.errorString(), commitError);
    }
    return {};
}

}  // namespace gridcraft::modelfile
