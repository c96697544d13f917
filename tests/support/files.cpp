/*
 * Reads, writes and probes files for the tests, and undoes changes to the current directory and
 * the environment when a scope ends. The destructors do the undoing, so it also happens when a
 * test returns early.
 */
#include "tests/support/files.h"

#include "core/programstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace gridcraft::testing {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool entryExists(const QString& path) {
    // lstat looks at the link itself, where stat would fail on one whose target is gone.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QByteArray emptyModelText() {
    QByteArray text;
    for (int i = 0; i < BoxCount; ++i) text += "0,0,0\r\n";
    return text;
}

KeepCurrentDir::KeepCurrentDir() : dir_(QDir::currentPath()) {}

KeepCurrentDir::~KeepCurrentDir() { QDir::setCurrent(dir_); }

// Links in the temporary path are resolved here, so root matches what QDir::currentPath() reports
// after enter().
ScratchFolder::ScratchFolder() : root(QDir(tmp_.path()).canonicalPath()) {
    if (!tmp_.isValid())
        qFatal("ScratchFolder: no temporary folder could be made: %s", qPrintable(tmp_.errorString()));
}

void ScratchFolder::makeFiles(std::initializer_list<const char*> relativePaths) const {
    for (const char* name : relativePaths) {
        const QString file = path(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(file).path());
        // Opening for writing creates the file, or empties an existing one; the temporary QFile
        // closes it straight away.
        QFile(file).open(QIODevice::WriteOnly);
    }
}

void ScratchFolder::enter() const { QDir::setCurrent(root); }

ScopedEnvironment::ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values) {
    for (const auto& [name, value] : values) {
        // Whether the variable was set is kept separately, because qgetenv returns an empty value
        // for both an unset and an empty one.
        saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& s : saved_)
        if (s.set)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
}

}  // namespace gridcraft::testing
