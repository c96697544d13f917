// Where the thumbnailer writes, with the rules alone: the output's folder is opened once, and a
// folder whose name is given to a link after that (as someone else on the machine could do while
// a preview is made) is never followed: the picture goes into the folder first opened, a failed
// write takes away only the file it made there, and the files behind the link are left alone.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/process.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"
#include "thumbnailer/output.h"

using namespace gridcraft;
using namespace gridcraft::testing;

namespace {

const QByteArray Picture = QByteArrayLiteral("\x89PNG\r\n\x1a\n a picture of a model");

}  // namespace

class TestThumbnailerOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }  // as main() does: a file-size limit fails a write

    void folderSwappedForALink_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("a new name") << false << false;
        QTest::newRow("the file manager's own file") << true << false;
        QTest::newRow("a new name, the write failing") << false << true;
    }

    void folderSwappedForALink() {
        QFETCH(bool, existing);
        QFETCH(bool, writeFails);
        ScratchFolder scratch;
        scratch.makeFiles({"out/.keep"});
        if (existing) QVERIFY(writeBytes(scratch.path("out/t.png"), QByteArray()));
        QVERIFY(writeBytes(scratch.path("elsewhere/t.png"), "someone else's file"));

        auto place = openOutput(scratch.path("out/t.png"));
        QVERIFY2(place.ok(), qPrintable(place.detail()));
        // The swap, with the folder already open.
        QVERIFY(QDir(scratch.root).rename(QStringLiteral("out"), QStringLiteral("moved")));
        QVERIFY(QFile::link(scratch.path("elsewhere"), scratch.path("out")));

        OutputResult written = [&] {
            if (!writeFails) return writeInPlace(Picture, *place, scratch.path("model.pic"));
            FileSizeLimit limit(4);
            return writeInPlace(Picture, *place, scratch.path("model.pic"));
        }();
        QCOMPARE(contents(scratch.path("elsewhere/t.png")), QByteArray("someone else's file"));
        QVERIFY(!entryExists(scratch.path("elsewhere/.keep")));
        if (writeFails) {
            QVERIFY(!written.ok());
            QCOMPARE(written.kind(), OutputError::CannotWrite);
            QVERIFY(!entryExists(scratch.path("moved/t.png")));  // the file it made, and no other
        } else {
            QVERIFY2(written.ok(), qPrintable(written.detail()));
            QCOMPARE(contents(scratch.path("moved/t.png")), Picture);
        }
    }

    // The output's folder named through a link is refused before anything is made.
    void aFolderNamedThroughALink() {
        ScratchFolder scratch;
        scratch.makeFiles({"elsewhere/.keep"});
        QVERIFY(QFile::link(scratch.path("elsewhere"), scratch.path("out")));
        const OutputResult written =
            writeInPlace(Picture, scratch.path("out/t.png"), scratch.path("model.pic"));
        QCOMPARE(written.kind(), OutputError::Refused);
        QVERIFY2(written.reason().contains(QStringLiteral("its folder is named through a symbolic link")),
                 qPrintable(written.reason()));
        QVERIFY(!entryExists(scratch.path("elsewhere/t.png")));
    }
};

QTEST_APPLESS_MAIN(TestThumbnailerOutput)
#include "tst_thumbnaileroutput.moc"
