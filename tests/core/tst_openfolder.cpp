// A folder opened once, with the rules alone: every file made, renamed or removed in it stays in
// that folder when its name is given to a link meanwhile; and file names taken as the bytes the
// system gives, whatever they are.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

#include "core/filename.h"
#include "core/inert.h"
#include "core/openfolder.h"
#include "tests/support/files.h"

using namespace gridcraft;
using namespace gridcraft::testing;

// Each test that touches the disk builds its own ScratchFolder, so no test depends on files
// another left behind. The slots ending in _data supply the rows for the test of the same name,
// and expected errors are errno values compared with kind().number.
class TestOpenFolder : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatIsNoFolder_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("error");
        // The link leads to a real folder, so following it would succeed. ELOOP also keeps this
        // case apart from the plain file's ENOTDIR.
        QTest::newRow("a link to a folder") << "link" << ELOOP;
        QTest::newRow("a file") << "file" << ENOTDIR;
        QTest::newRow("nothing") << "missing" << ENOENT;
    }

    void refusesWhatIsNoFolder() {
        QFETCH(QString, entry);
        QFETCH(int, error);
        ScratchFolder scratch;
        scratch.makeFiles({"file", "folder/inside"});
        QVERIFY(QFile::link(scratch.path("folder"), scratch.path("link")));
        const auto folder = OpenFolder::open(scratch.path(entry));
        QVERIFY(!folder.ok());
        QCOMPARE(folder.kind().number, error);
        // The message has to carry the full path asked for, not only the error's text.
        QVERIFY2(folder.detail().contains(scratch.path(entry)), qPrintable(folder.detail()));
    }

    // The folder is opened, then its name given to a link to another folder, as someone else on
    // the machine could do between two steps: every step still acts on the folder first opened.
    void stepsStayInTheFolderOpened() {
        ScratchFolder scratch;
        // The file old.png is in both folders, so removing it would succeed in either one. Only
        // the checks at the end tell which copy went.
        scratch.makeFiles({"out/old.png", "elsewhere/old.png", "elsewhere/victim"});
        QVERIFY(writeBytes(scratch.path("elsewhere/victim"), "keep me"));
        auto folder = OpenFolder::open(scratch.path("out"));
        QVERIFY2(folder.ok(), qPrintable(folder.detail()));
        // After these two steps "moved" is the folder that was opened and "out" leads to
        // "elsewhere". A step that looked the path up again would therefore land in "elsewhere".
        QVERIFY(QDir(scratch.root).rename(QStringLiteral("out"), QStringLiteral("moved")));
        QVERIFY(QFile::link(scratch.path("elsewhere"), scratch.path("out")));

        const OpenFolder& out = *folder;
        auto made = out.openFile(QStringLiteral("new.tmp"), O_WRONLY | O_CREAT | O_EXCL);
        QVERIFY2(made.ok(), qPrintable(made.detail()));
        QCOMPARE(::write(made->get(), "picture", 7), ssize_t(7));
        // At this point "victim" exists only in "elsewhere". A rename that went through the link
        // would replace its "keep me" with "picture".
        QVERIFY(out.rename(QStringLiteral("new.tmp"), QStringLiteral("victim")).ok());
        QVERIFY(out.remove(QStringLiteral("old.png")).ok());
        QVERIFY(out.sync().ok());

        // The results are checked from both sides: the first three checks show that the write, the
        // rename and the removal happened in the opened folder, the next three that "elsewhere"
        // was left as it was.
        QCOMPARE(contents(scratch.path("moved/victim")), QByteArray("picture"));
        QVERIFY(!entryExists(scratch.path("moved/old.png")));
        QVERIFY(!entryExists(scratch.path("moved/new.tmp")));
        QCOMPARE(contents(scratch.path("elsewhere/victim")), QByteArray("keep me"));
        QVERIFY(entryExists(scratch.path("elsewhere/old.png")));
        QVERIFY(!entryExists(scratch.path("elsewhere/new.tmp")));
    }

    // A name is an entry of the folder: nothing reaches another folder through it.
    void entryNamesOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a path down") << "sub/file";
        QTest::newRow("a path up") << "../file";
        QTest::newRow("the parent") << "..";
        QTest::newRow("the folder itself") << ".";
        QTest::newRow("empty") << "";
        // The name is joined from parts because a NUL inside a plain literal would end it early.
        // The system calls have the same limit: passed on as a C string, this name would quietly
        // become "file".
        QTest::newRow("a NUL") << QStringLiteral("file") + QChar(0) + QStringLiteral("x");
    }

    void entryNamesOnly() {
        QFETCH(QString, name);
        ScratchFolder scratch;
        // The files that "sub/file" and "../file" lead to really exist, so a call that let such a
        // name through would reach them instead of failing with ENOENT.
        scratch.makeFiles({"out/sub/file", "file", "out/keep"});
        auto folder = OpenFolder::open(scratch.path("out"));
        QVERIFY(folder.ok());
        QCOMPARE(folder->openFile(name, O_WRONLY | O_CREAT | O_TRUNC).kind().number, EINVAL);
        QCOMPARE(folder->status(name).kind().number, EINVAL);
        QCOMPARE(folder->remove(name).kind().number, EINVAL);
        // The first name is a valid, existing entry, so the refusal can only come from the second.
        // A rename has to check both its names.
        QCOMPARE(folder->rename(QStringLiteral("keep"), name).kind().number, EINVAL);
        // Here the bad name is the source and the target is taken. EINVAL rather than EEXIST shows
        // that the names are judged before the target's existence matters.
        QCOMPARE(folder->renameExclusive(name, QStringLiteral("keep")).kind().number, EINVAL);
        QVERIFY(entryExists(scratch.path("out/sub/file")));
        QVERIFY(entryExists(scratch.path("file")));
        QVERIFY(entryExists(scratch.path("out/keep")));
    }

    // A link among the folder's entries is looked at, never followed.
    void linksInTheFolderAreNotFollowed() {
        ScratchFolder scratch;
        QVERIFY(writeBytes(scratch.path("victim"), "keep me"));
        scratch.makeFiles({"out/x"});
        QVERIFY(QFile::link(scratch.path("victim"), scratch.path("out/link.png")));
        auto folder = OpenFolder::open(scratch.path("out"));
        QVERIFY(folder.ok());
        // O_TRUNC makes a followed link visible: the victim would be emptied, and the last check
        // of this test would find "keep me" gone.
        QCOMPARE(folder->openFile(QStringLiteral("link.png"), O_WRONLY | O_TRUNC).kind().number, ELOOP);
        const auto status = folder->status(QStringLiteral("link.png"));
        QVERIFY(status.ok());
        // The status describes the link itself, as lstat() does. A status of what it leads to
        // would show a regular file here.
        QVERIFY(S_ISLNK(status->st_mode));
        QCOMPARE(folder->status(QStringLiteral("none")).kind().number, ENOENT);
        QVERIFY(folder->remove(QStringLiteral("link.png")).ok());  // the link goes, not what it names
        QCOMPARE(contents(scratch.path("victim")), QByteArray("keep me"));
    }

    void renameExclusiveNeverReplaces() {
        ScratchFolder scratch;
        QVERIFY(writeBytes(scratch.path("out/new"), "new"));
        QVERIFY(writeBytes(scratch.path("out/taken"), "old"));
        auto folder = OpenFolder::open(scratch.path("out"));
        QVERIFY(folder.ok());
        // A refused rename must leave the source in place too: the next exclusive rename uses
        // "new" again.
        QCOMPARE(folder->renameExclusive(QStringLiteral("new"), QStringLiteral("taken")).kind().number,
                 EEXIST);
        QCOMPARE(contents(scratch.path("out/taken")), QByteArray("old"));
        QVERIFY(folder->renameExclusive(QStringLiteral("new"), QStringLiteral("free")).ok());
        QCOMPARE(contents(scratch.path("out/free")), QByteArray("new"));
        QVERIFY(!entryExists(scratch.path("out/new")));
        // Plain rename() is the one that replaces. The bytes "new" have gone from "new" to "free"
        // and now take the place of "old" in "taken".
        QVERIFY(folder->rename(QStringLiteral("free"), QStringLiteral("taken")).ok());
        QCOMPARE(contents(scratch.path("out/taken")), QByteArray("new"));
    }

    void placeOfAPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // A name without a slash gets "." as its folder, so that the folder part can be opened
        // like any other.
        QTest::newRow("a bare name") << "out.png"
                                     << "."
                                     << "out.png";
        // The root keeps its slash. Cutting the path before its last slash would leave no folder
        // at all.
        QTest::newRow("in the root") << "/out.png"
                                     << "/"
                                     << "out.png";
        QTest::newRow("a path") << "/tmp/a/out.png"
                                << "/tmp/a"
                                << "out.png";
        QTest::newRow("relative") << "a/out.png"
                                  << "a"
                                  << "out.png";
        QTest::newRow("a folder") << "/tmp/a/"
                                  << "/tmp/a"
                                  << "";
        // The last part ".." is no entry name, so it is not given as one, and the folder stays "a"
        // rather than being resolved to a's parent.
        QTest::newRow("the parent") << "a/.."
                                    << "a"
                                    << "";
        QTest::newRow("the current folder") << "."
                                            << "."
                                            << "";
    }

    void placeOfAPath() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const OpenFolder::Place place = OpenFolder::placeOf(path);
        QCOMPARE(place.folder, folder);
        QCOMPARE(place.name, name);
    }

    // Every byte of a name comes back as it was; an ordinary name reads as Qt reads it.
    void namesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("House.pic") << "House.pic";
        QTest::newRow("UTF-8") << QByteArray("Ma\xc3\xafs \xe2\x82\xac \xf0\x9f\x8f\xa0.pic")
                               << QString::fromUtf8("Ma\xc3\xafs \xe2\x82\xac \xf0\x9f\x8f\xa0.pic");
        // The byte FF occurs nowhere in valid UTF-8. The shown form spells it out as a backslash,
        // an x and two hex digits.
        QTest::newRow("a stray byte") << QByteArray("a\xff.pic") << "a\\xff.pic";
        // In UTF-8, E9 opens a sequence of three bytes, but a full stop follows, so the byte
        // stands alone and is spelled out.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.pic") << "caf\\xe9.pic";
        // C0 AF is a two-byte spelling of "/" that UTF-8 forbids. Decoding it to a slash would
        // turn one name into a path. The literal is split because "b" would otherwise be read as a
        // further digit of the hex escape.
        QTest::newRow("an overlong slash") << QByteArray(
                                                  "a\xc0\xaf"
                                                  "b")
                                           << "a\\xc0\\xafb";
        // These bytes would decode to U+D800, half of a UTF-16 pair, which UTF-8 may not encode.
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xed\\xa0\\x80";
        // F4 90 80 80 works out as U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "\\xf4\\x90\\x80\\x80";
        // E2 announces three bytes and only two are there, so both are kept as stray bytes instead
        // of being dropped or merged into one replacement character.
        QTest::newRow("cut short at the end") << QByteArray("a\xe2\x82") << "a\\xe2\\x82";
        QTest::newRow("cut short before ASCII") << QByteArray("\xe2\x82z") << "\\xe2\\x82z";
        // The decoder has to pick up again after a stray byte: C3 AF and E2 82 AC still read as
        // characters although FF stands between them.
        QTest::newRow("valid runs between stray bytes")
            << QByteArray("\xc3\xaf\xff\xe2\x82\xac\xfe\xfe.pic")
            << QString::fromUtf8("\xc3\xaf\\xff\xe2\x82\xac\\xfe\\xfe.pic");
        // A line end and an escape are valid UTF-8, so decoding keeps them as they are. It is
        // inert() that spells them out, so that the shown name cannot break a line or steer a
        // terminal.
        QTest::newRow("controls") << QByteArray("a\nb\x1b[31m") << "a\\x0ab\\x1b[31m";
    }

    void namesKeepTheirBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = decodeName(bytes);
        QCOMPARE(encodeName(name), bytes);
        QCOMPARE(inert(name), shown);
        // fromUtf8() puts U+FFFD in place of invalid bytes, so the round trip gives the same bytes
        // only for valid UTF-8. Just those names have to agree with Qt's own decoding; the caf\xe9
        // row, for example, is left out.
        if (QString::fromUtf8(bytes).toUtf8() == bytes) QCOMPARE(name, QFile::decodeName(bytes));
    }

    // The file a dropped URL names: on this machine only, by the bytes the URL carries.
    void localFilesOfUrls_data() {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("bytes");  // of the name; empty for none
        QTest::newRow("a plain file") << QByteArray("file:///tmp/House.pic") << QByteArray("/tmp/House.pic");
        QTest::newRow("localhost") << QByteArray("file://localhost/tmp/House.pic")
                                   << QByteArray("/tmp/House.pic");
        QTest::newRow("LOCALHOST") << QByteArray("file://LOCALHOST/tmp/a.pic") << QByteArray("/tmp/a.pic");
        // %FF and %E9 must come out as the single bytes FF and E9, not as the UTF-8 encoding of
        // the characters with those numbers.
        QTest::newRow("a byte that is not UTF-8")
            << QByteArray("file:///tmp/a%FF%E9.pic") << QByteArray("/tmp/a\xff\xe9.pic");
        QTest::newRow("UTF-8") << QByteArray("file:///tmp/caf%C3%A9.pic")
                               << QByteArray("/tmp/caf\xc3\xa9.pic");
        QTest::newRow("a line end and an escape")
            << QByteArray("file:///tmp/a%0A%1B.pic") << QByteArray("/tmp/a\n\x1b.pic");
        QTest::newRow("a space") << QByteArray("file:///tmp/My%20Tubes.pic")
                                 << QByteArray("/tmp/My Tubes.pic");
        QTest::newRow("another machine") << QByteArray("file://otherhost/tmp/House.pic") << QByteArray();
        // The host alone is not enough: localhost under a scheme other than file names no local
        // file.
        QTest::newRow("another scheme") << QByteArray("sftp://localhost/tmp/House.pic") << QByteArray();
        // Decoded, %00 would end the C string early and the name would reach /tmp/a, a different
        // file, so the URL gives no name.
        QTest::newRow("a NUL") << QByteArray("file:///tmp/a%00b.pic") << QByteArray();
    }

    void localFilesOfUrls() {
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, bytes);
        const QString name = localFileName(QUrl::fromEncoded(url));
        QCOMPARE(name.isEmpty(), bytes.isEmpty());
        QCOMPARE(encodeName(name), bytes);
    }

    // A name that is not UTF-8 opens the file of that name, and nothing else.
    void aNameThatIsNotUtf8Opens() {
        ScratchFolder scratch;
        const QByteArray bytes = QFile::encodeName(scratch.root) +
                                 "/a\xff"
                                 "b";
        // The file is made with the system call because the path must reach the disk as exactly
        // these bytes. O_EXCL makes sure that it is this call that creates it.
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const QString name = decodeName(bytes);
        // The path is decoded, split, and encoded again inside OpenFolder, so the stray byte has
        // to survive all three steps for the status below to find the file.
        auto folder = OpenFolder::open(OpenFolder::placeOf(name).folder);
        QVERIFY(folder.ok());
        QVERIFY(folder->status(OpenFolder::placeOf(name).name).ok());
        QVERIFY(!QFile::exists(QFile::decodeName(bytes)));  // what Qt's own decoding would find
        QCOMPARE(::unlink(bytes.constData()), 0);  // which Qt could not remove with the scratch folder
    }
};

// No application object is made, so decoding and folder steps have to work without one, as in
// runProgram(), which decodes its arguments before any application exists.
QTEST_APPLESS_MAIN(TestOpenFolder)
#include "tst_openfolder.moc"
