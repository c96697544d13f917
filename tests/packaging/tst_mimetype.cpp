// The MIME package: model files are application/x-gridcraft-model by name and by content, with
// their own icon, and other text is not taken for a model. The package is built into a database
// of its own, as update-mime-database builds the desktop's.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a model file's text of 247 lines: the given first record and 246 records of zeros, each
// closed by lineEnd, the last one too.
QByteArray modelText(const QByteArray& firstRecord, const QByteArray& lineEnd = "\r\n") {
    QByteArray text = firstRecord + lineEnd;
    for (int i = 1; i < 247; ++i) text += "0,0,0" + lineEnd;
    return text;
}

}  // namespace

// The tests share the database that initTestCase builds in data_. It also points this process's
// XDG variables there, which has to happen before a test asks QMimeDatabase. Child processes get
// their own copy of the environment, set up where they are started.
class TestMimeType : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(data_.isValid());
        const QString mime = data_.filePath(QStringLiteral("mime"));
        // update-mime-database reads the XML files in the "packages" folder below the one it is
        // given, and writes the database beside that folder.
        QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
        QVERIFY(QFile::copy(QStringLiteral(MIME_PACKAGE), mime + QStringLiteral("/packages/gridcraft.xml")));
        QProcess update;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   data_.path());  // else it notes that the folder is not searched
        update.setProcessEnvironment(env);
        update.start(QStringLiteral("update-mime-database"), {mime});
        // waitForFinished also returns false when the program could not be started, so this covers
        // a missing tool as well as one that hangs for a minute.
        QVERIFY2(update.waitForFinished(60000), "update-mime-database (shared-mime-info) did not run");
        QCOMPARE(update.exitCode(), 0);
        // A warning on standard error fails the run even when the exit code is 0.
        QCOMPARE(update.readAllStandardError(), QByteArray());
        // Only this database and Qt's own copy of the common types.
        qputenv("XDG_DATA_DIRS", data_.path().toLocal8Bit());
        // The folder "none" is not created, so the types a user has installed at home cannot
        // change the results.
        qputenv("XDG_DATA_HOME", data_.filePath(QStringLiteral("none")).toLocal8Bit());
    }

    // MatchExtension goes by the name alone, so House.pic need not exist.
    void byName() {
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(QStringLiteral("House.pic"), QMimeDatabase::MatchExtension);
        QCOMPARE(type.name(), QStringLiteral(MIME_TYPE));
        QCOMPARE(type.iconName(), QStringLiteral(MIME_ICON));
        QCOMPARE(type.comment(), QStringLiteral("Gridcraft model"));
    }

    void everySampleByContent() {
        QTemporaryDir tmp;
        const QString copy = tmp.filePath(QStringLiteral("model-without-extension"));
        for (const QString& name :
             QDir(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples")).entryList({"*.pic"})) {
            // QFile::copy does not overwrite, so the previous sample has to go first. In the first
            // round there is nothing to remove, and the result is ignored.
            QFile::remove(copy);
            QVERIFY(QFile::copy(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples/") + name, copy));
            QCOMPARE(QMimeDatabase().mimeTypeForFile(copy, QMimeDatabase::MatchContent).name(),
                     QStringLiteral(MIME_TYPE));
        }
    }

    // The first number may have one to four digits: 0, 12, 240 and 1000 are accepted, while the
    // five of 12345 put the first comma too far along. The line end counts too: a full set of 247
    // records is a model with CR LF and not with LF.
    void byContent_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("model");
        QTest::newRow("empty model") << modelText("0,0,0") << true;
        QTest::newRow("two-digit part") << modelText("12,0,0") << true;
        QTest::newRow("three-digit part") << modelText("240,35,0") << true;
        QTest::newRow("erase marker") << modelText("1000,0,0") << true;
        QTest::newRow("widest first line") << modelText("1000,1000,-32768") << true;
        QTest::newRow("LF lines of numbers") << QByteArray("1,2,3\n4,5,6\n") << false;
        QTest::newRow("a model's numbers in LF lines") << modelText("12,7,0", "\n") << false;
        QTest::newRow("a letter") << QByteArray("Dear friend,\r\nhello, there\r\n") << false;
        QTest::newRow("one number") << QByteArray("12\n") << false;
        QTest::newRow("a comma too far") << QByteArray("12345,0,0\r\n") << false;
    }
    void byContent() {
        QFETCH(QByteArray, text);
        QFETCH(bool, model);
        // Both sides are bools: for a row that is not a model, every other type name will do.
        QCOMPARE(QMimeDatabase().mimeTypeForData(text).name() == QStringLiteral(MIME_TYPE), model);

        // GLib's reading of the same database (GTK file managers, xdg-open), a file without an
        // extension, beside the desktop's common types.
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("no-extension"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(text), text.size());
        // QFile buffers what it writes, so the file is closed before another process reads it.
        out.close();
        QProcess gio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test's database comes first and the system's common types second. This replaces, for
        // gio only, the narrower search path that initTestCase set.
        env.insert(QStringLiteral("XDG_DATA_DIRS"), data_.path() + QStringLiteral(":/usr/share"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data_.filePath(QStringLiteral("none")));
        gio.setProcessEnvironment(env);
        gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                          QStringLiteral("standard::content-type"), file});
        QVERIFY2(gio.waitForFinished(60000), "gio (Debian package libglib2.0-bin) did not run");
        QCOMPARE(gio.exitCode(), 0);
        const QByteArray said = gio.readAllStandardOutput();
        // Checked before the comparison, since a row that expects no model would otherwise pass on
        // output that names no type at all.
        QVERIFY2(said.contains("standard::content-type: "), said.constData());
        // The line break in the searched text makes the match exact: a longer type name that
        // begins with MIME_TYPE does not count.
        QCOMPARE(said.contains("standard::content-type: " MIME_TYPE "\n"), model);
    }

private:
    // Removes the folder and the database in it when the test object is destroyed, so it has to
    // live as long as the whole run.
    QTemporaryDir data_;
};

QTEST_GUILESS_MAIN(TestMimeType)
#include "tst_mimetype.moc"
