#pragma once

// What the suites share about files: a scratch folder, the current directory kept, the helpers
// that read and write whole files, and the program's caption. Qt Core alone, so that the tests
// of the rules can use it too.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <QList>

#include <initializer_list>
#include <utility>

namespace gridcraft::testing {

// The caption the main menu gives the program; the container shows it, followed by the model
// file's name in brackets once one is open.
inline const QString ProgramTitle = QStringLiteral("Gridcraft Win3 ");

// The bytes of a file, or a marker that no test's file holds when it cannot be read, so that a
// comparison with the expected bytes fails and says why.
QByteArray contents(const QString& path);

// Writes the bytes as the whole file, making the folders on its way; whether all were written.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Whether anything at all has that name (a link to nothing included), without following a link.
bool entryExists(const QString& path);

// The text of a model file of empty boxes, as the program writes one.
QByteArray emptyModelText();

// Sets environment variables for the rest of its scope (an empty value unsets one) and puts
// every one back as it was at the end.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<Saved> saved_;
};

// Puts the current directory back, as it was when this was made, at the end of its scope: the
// program changes it, and the next test must not start where this one left off.
class KeepCurrentDir {
public:
    KeepCurrentDir();
    ~KeepCurrentDir();
    KeepCurrentDir(const KeepCurrentDir&) = delete;
    KeepCurrentDir& operator=(const KeepCurrentDir&) = delete;

private:
    QString dir_;
};

// A folder of the test's own, removed with all it holds at the end. Its path is the canonical
// one, as the program shows a folder once it has entered it. The current directory is put
// back at the end, before the folder goes.
class ScratchFolder {
    QTemporaryDir tmp_;  // made before the members that name it
    KeepCurrentDir keep_;

public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const QString root;

    QString path(const QString& relative) const { return root + u'/' + relative; }
    // Makes empty files at the paths (relative to the root), and the folders on their way.
    void makeFiles(std::initializer_list<const char*> relativePaths) const;
    // Makes the folder the current directory, as the work area makes the program's folder.
    void enter() const;
};

}  // namespace gridcraft::testing
