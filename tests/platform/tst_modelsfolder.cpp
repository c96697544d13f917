// The user's models folder: where it is, made on first start, given the samples it lacks and
// never a user's file replaced, and a folder that cannot be made or written.
#include "platform/rules/modelsfolder.h"
#include "tests/support/filerights.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <cstdint>

#include <dlfcn.h>
#include <sys/stat.h>

using namespace gridcraft;
using testing::contents;
using testing::writeBytes;

namespace {

// A scratch home with a samples folder of three models and nothing else.
struct Scratch {
    QTemporaryDir dir;
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString samples() const { return dir.filePath(QStringLiteral("samples")); }
    QString models() const { return QDir(home()).filePath(QStringLiteral("Documents/Gridcraft")); }
    QStringList sampleNames() const { return {"Garden.pic", "House.pic", "Panels.pic"}; }
    Scratch() {
        QDir().mkpath(home());
        for (const QString& name : sampleNames())
            writeBytes(QDir(samples()).filePath(name), "sample " + name.toLatin1());
        writeBytes(QDir(samples()).filePath(QStringLiteral("README")), "not a model");
    }
};

// HOME and XDG_CONFIG_HOME (where the desktop names the documents folder) inside a scratch home.
testing::ScopedEnvironment scratchHome(const QString& home) {
    return {{"HOME", home.toLocal8Bit()},
            {"XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toLocal8Bit()}};
}

int compiledExpressions = 0;

}  // namespace

// Every regular expression Qt compiles passes through here on its way to the expression
// library, and is counted.
extern "C" void* pcre2_compile_16(const std::uint16_t* pattern, std::size_t length, std::uint32_t options,
                                  int* error, std::size_t* errorOffset, void* context) {
    using Compile = void* (*)(const std::uint16_t*, std::size_t, std::uint32_t, int*, std::size_t*, void*);
    static const auto compile = reinterpret_cast<Compile>(dlsym(RTLD_NEXT, "pcre2_compile_16"));
    ++compiledExpressions;
    return compile(pattern, length, options, error, errorOffset, context);
}

class TestModelsFolder : public QObject {
    Q_OBJECT

private slots:
    // The documents folder the desktop names (xdg-user-dirs), else Documents in the home folder.
    void location_data() {
        QTest::addColumn<QByteArray>("userDirs");  // the user-dirs.dirs file; empty for none
        QTest::addColumn<QString>("expected");     // below the home folder
        QTest::newRow("no user-dirs") << QByteArray() << "Documents/Gridcraft";
        QTest::newRow("named documents folder")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n") << "Papers/Gridcraft";
        QTest::newRow("documents are the home folder")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/\"\n") << "Gridcraft";
    }
    void location() {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        if (!userDirs.isEmpty())
            QVERIFY(writeBytes(home.filePath(QStringLiteral(".config/user-dirs.dirs")), userDirs));
        QDir(home.path()).mkpath(QStringLiteral("Papers"));
        const testing::ScopedEnvironment env = scratchHome(home.path());
        QCOMPARE(QDir::cleanPath(modelsFolderLocation()), QDir::cleanPath(home.filePath(expected)));
    }

    // The samples are the readable files ending in .pic in any case, found at every start
    // without a regular expression (whose library takes memory of its own once it compiles one).
    void theSamplesAreFoundWithoutARegularExpression() {
        QRegularExpression counted(QStringLiteral("[a-z]+\\.pic"));
        QVERIFY(counted.match(QStringLiteral("house.pic")).hasMatch());
        QVERIFY2(compiledExpressions > 0, "the expressions Qt compiles are not counted");
        Scratch s;
        QVERIFY(writeBytes(QDir(s.samples()).filePath(QStringLiteral("Boat.PIC")), "sample"));
        QVERIFY(writeBytes(QDir(s.samples()).filePath(QStringLiteral(".Hidden.pic")), "hidden"));
        QVERIFY(QDir(s.samples()).mkpath(QStringLiteral("Folder.pic")));
        const int before = compiledExpressions;
        const ModelsFolder folder = prepareModelsFolder(s.models(), s.samples());
        QCOMPARE(compiledExpressions, before);
        QCOMPARE(folder.copied, QStringList{"Boat.PIC"} + s.sampleNames());
    }

    void madeOnFirstStartWithTheSamples() {
        Scratch s;
        const ModelsFolder first = prepareModelsFolder(s.models(), s.samples());
        QCOMPARE(first.path, s.models());
        QVERIFY2(first.problem.isEmpty(), qPrintable(first.problem));
        QVERIFY(QFileInfo(s.models()).isDir());
        QCOMPARE(first.copied, s.sampleNames());
        QCOMPARE(QDir(s.models()).entryList(QDir::Files), s.sampleNames());  // models only
        for (const QString& name : s.sampleNames())
            QCOMPARE(contents(QDir(s.models()).filePath(name)), contents(QDir(s.samples()).filePath(name)));

        // The next start finds them all there and copies nothing; one the user deleted comes back.
        QVERIFY(prepareModelsFolder(s.models(), s.samples()).copied.isEmpty());
        QVERIFY(QFile::remove(QDir(s.models()).filePath(QStringLiteral("House.pic"))));
        QCOMPARE(prepareModelsFolder(s.models(), s.samples()).copied, QStringList{"House.pic"});
    }

    // Whatever the user has under a sample's name stays as it is.
    void aUsersFileIsNeverReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("own model") << "file";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to nowhere") << "dangling link";
    }
    void aUsersFileIsNeverReplaced() {
        QFETCH(QString, kind);
        Scratch s;
        const QString own = QDir(s.models()).filePath(QStringLiteral("Panels.pic"));
        QVERIFY(QDir().mkpath(s.models()));
        if (kind == "file") QVERIFY(writeBytes(own, "my own panels"));
        if (kind == "empty") QVERIFY(writeBytes(own, ""));
        if (kind == "folder") QVERIFY(QDir().mkpath(own));
        if (kind == "dangling link") QVERIFY(QFile::link(s.dir.filePath(QStringLiteral("gone.pic")), own));

        const ModelsFolder folder = prepareModelsFolder(s.models(), s.samples());
        QCOMPARE(folder.copied, (QStringList{"Garden.pic", "House.pic"}));
        // Left alone on purpose, so nothing went wrong.
        QVERIFY2(folder.problem.isEmpty(), qPrintable(folder.problem));
        if (kind == "file") QCOMPARE(contents(own), QByteArray("my own panels"));
        if (kind == "empty") QCOMPARE(QFileInfo(own).size(), 0);
        if (kind == "folder") QVERIFY(QFileInfo(own).isDir());
        if (kind == "dangling link") {
            QVERIFY(QFileInfo(own).isSymLink());
            QVERIFY(!QFileInfo::exists(s.dir.filePath(QStringLiteral("gone.pic"))));
        }
    }

    // The copies are the user's to change and to read, whatever the installed samples allowed:
    // read and write for the user, read for the others, never executable.
    void copiesAreTheUsers_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("read-only sample") << 0444;
        QTest::newRow("executable sample") << 0755;
        QTest::newRow("sample for its owner alone") << 0600;
    }
    void copiesAreTheUsers() {
        QFETCH(int, mode);
        Scratch s;
        const QString sample = QDir(s.samples()).filePath(QStringLiteral("House.pic"));
        QCOMPARE(::chmod(QFile::encodeName(sample).constData(), static_cast<mode_t>(mode)), 0);
        QCOMPARE(prepareModelsFolder(s.models(), s.samples()).copied, s.sampleNames());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(QDir(s.models()).filePath(QStringLiteral("House.pic"))).constData(),
                        &st),
                 0);
        QCOMPARE(st.st_mode & 07777, 0644u);
    }

    // A folder that cannot be made: the program still gets a folder, the samples' if there is one.
    void aFolderThatCannotBeMade_data() {
        QTest::addColumn<QString>("blocker");  // a plain file where a folder must be
        QTest::addColumn<bool>("samplesThere");
        QTest::newRow("documents is a file") << "Documents" << true;
        QTest::newRow("Gridcraft is a file") << "Documents/Gridcraft" << true;
        QTest::newRow("no samples either") << "Documents" << false;
    }
    void aFolderThatCannotBeMade() {
        QFETCH(QString, blocker);
        QFETCH(bool, samplesThere);
        Scratch s;
        QVERIFY(writeBytes(QDir(s.home()).filePath(blocker), "in the way"));
        const QString samples = samplesThere ? s.samples() : s.dir.filePath(QStringLiteral("none"));
        const testing::ScopedEnvironment env = scratchHome(s.home());
        const ModelsFolder folder = prepareModelsFolder(s.models(), samples);
        QCOMPARE(folder.path, samplesThere ? samples : s.home());
        QVERIFY(folder.problem.contains(s.models()));
        QVERIFY(folder.copied.isEmpty());
        QCOMPARE(contents(QDir(s.home()).filePath(blocker)), QByteArray("in the way"));
    }

    // A folder name with a line end and an escape in it (from the environment) is quoted inert.
    void aFolderNameIsQuotedInert() {
        Scratch s;
        QVERIFY(writeBytes(QDir(s.home()).filePath(QStringLiteral("in the way")), "a file"));
        const QString location = QDir(s.home()).filePath(QStringLiteral("in the way/Models\n\x1b[2J"));
        const ModelsFolder folder = prepareModelsFolder(location, s.samples());
        QVERIFY2(folder.problem.contains(QStringLiteral("Models\\x0a\\x1b[2J")), qPrintable(folder.problem));
        for (const QChar c : folder.problem)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(folder.problem));
    }

    // With no home folder and no samples, the program's folder is the folder it was started in,
    // never the root, and nothing is made anywhere.
    void noHomeAndNoSamplesIsTheCurrentFolder() {
        Scratch s;
        const QString started = s.dir.filePath(QStringLiteral("started"));
        QVERIFY(QDir().mkpath(started));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started));
        const ModelsFolder folder = [&] {
            const testing::ScopedEnvironment env{{"HOME", QByteArray()}, {"XDG_CONFIG_HOME", QByteArray()}};
            return prepareUsersModelsFolder(s.dir.filePath(QStringLiteral("none")));
        }();
        QDir::setCurrent(before);
        QCOMPARE(folder.path, started);
        QVERIFY(!folder.usersOwn);
        QVERIFY(folder.problem.contains(QStringLiteral("HOME is not set.")));
        QCOMPARE(QDir(started).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A folder that is there but cannot be written is still the program's folder; the samples
    // that could not go in are reported. (Root writes anywhere, so root's rights are set aside.)
    void aFolderThatCannotBeWritten() {
        Scratch s;
        QVERIFY(QDir().mkpath(s.models()));
        QVERIFY(QFile::setPermissions(s.models(), QFile::ReadOwner | QFile::ExeOwner));
        const ModelsFolder folder = [&] {
            const testing::ObeyPermissions obey;
            return prepareModelsFolder(s.models(), s.samples());
        }();
        QFile::setPermissions(s.models(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(folder.path, s.models());
        QVERIFY(folder.copied.isEmpty());
        QVERIFY(!folder.problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestModelsFolder)
#include "tst_modelsfolder.moc"
