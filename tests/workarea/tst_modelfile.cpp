// Model files: reading the 741 fields with every check, writing the 247 records safely, and the
// sample models that come with the program.
#include "workarea/rules/modelfile.h"

#include "core/filename.h"
#include "core/inert.h"
#include "core/process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include "tests/support/filerights.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"

#include <QTest>

#include <csignal>
#include <optional>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gridcraft;
using gridcraft::testing::FileSizeLimit;
using modelfile::ReadError;
using testing::contents;
using testing::writeBytes;

// Checks that model files survive reading and writing exactly and that whatever is not a model is
// refused with the right cause. Small helpers build a grid or its text, and the table tests damage
// or pad that text and state which ReadError, or which model, must come out. Each read table goes
// both through parseModel on bytes in memory and through readModelFile on a scratch file. The
// write tests then look at the folder itself, so that a leftover or damaged file shows. The
// metatype must be declared before the tables use ReadError as a column.
Q_DECLARE_METATYPE(ReadError)

namespace {

// Rows are in box order, and each holds back part, front part and reserved value, the order in
// which formatModel writes them.
std::vector<ModelRow> emptyGrid() { return std::vector<ModelRow>(BoxCount, ModelRow{0, 0, 0}); }

// A model that uses every kind of value a file can hold: parts front and back, the erase marker,
// reserved values at both ends of their range.
std::vector<ModelRow> mixedGrid() {
    // The split cases in readTable_data lean on this grid's text: they need a first record that
    // differs from the others and a last one that starts with "200,". Change box 0 or box 246 only
    // together with them.
    std::vector<ModelRow> g = emptyGrid();
    g[0] = {12, 7, 0};
    // 240 is the highest ordinary part number the tables accept, as 241 is refused, and -32768 is
    // the lowest value a 16-bit field can hold.
    g[1] = {240, 1, -32768};
    g[18] = {1000, 0, 32767};
    g[100] = {0, 121, 5};
    g[245] = {1000, 1000, -1};
    // The last field has two digits on purpose: if a reader drops the final byte it gets 9 instead
    // of 99, which is still a valid number and only shows up when the models are compared.
    g[246] = {200, 168, 99};
    return g;
}

// Flattens the grid into its 741 fields in file order, so that box b starts at index 3 * b: box 1
// of mixedGrid gives "240", "1", "-32768" at 3 to 5. Tests can then join them with other
// separators or cut the list at any field.
QList<QByteArray> fieldsOf(const std::vector<ModelRow>& grid) {
    QList<QByteArray> fields;
    for (const ModelRow& row : grid)
        for (std::int16_t v : row) fields << QByteArray::number(v);
    return fields;
}

// A count below BoxCount gives a file that stops early: 246 records hold 738 fields, three short
// of a model. Each record is 7 bytes long.
QByteArray records(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += "0,0,0\r\n";
    return text;
}

// The standard text with the record of box `box` replaced.
QByteArray withRecord(int box, const QByteArray& record) {
    // Splitting at the line feed leaves the CR on each line and one empty string after the last,
    // so the new record needs its own CR while the join puts back every line feed. A record may
    // itself contain a line end: "0,0,0\r\n" for box 20 yields an empty line after it.
    QList<QByteArray> lines = records(BoxCount).split('\n');
    lines[box] = record + '\r';
    return lines.join('\n');
}

}  // namespace

// Qt Test calls initTestCase first, then runs each test once per row of the table that the slot of
// the same name with _data fills. Files live in a QTemporaryDir local to the test, so no row sees
// what another one wrote.
class TestModelFile : public QObject {
    Q_OBJECT

private slots:
    // As main() does: a file-size limit then fails a write instead of ending the suite.
    void initTestCase() { prepareProcess(); }

    void emptyModelIsTheStandardText() {
        const QByteArray text = modelfile::formatModel(emptyGrid());
        // 247 records of 7 bytes: five characters, CR and LF.
        QCOMPARE(text.size(), 1729);
        QCOMPARE(text, records(BoxCount));
    }

    void recordsAreBackFrontReservedWithCrLf() {
        const QByteArray text = modelfile::formatModel(mixedGrid());
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), BoxCount + 1);  // the last line end is followed by nothing
        QVERIFY(lines.last().isEmpty());
        // Splitting at the line feed alone keeps the CR in the compared text, so a record that
        // ended in a bare LF would fail here.
        QCOMPARE(lines[0], QByteArray("12,7,0\r"));
        QCOMPARE(lines[1], QByteArray("240,1,-32768\r"));
        QCOMPARE(lines[18], QByteArray("1000,0,32767\r"));
        QCOMPARE(lines[246], QByteArray("200,168,99\r"));
    }

    // Every file in the table is read from memory and from disk; both must agree.
    void readTable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<ReadError>("error");
        QTest::addColumn<QByteArray>("expected");  // the model read, as the standard text

        // The unchanged text is both input and expected output for the plain cases; the expected
        // column is in the standard form whatever the input looked like.
        const QByteArray empty = records(BoxCount);
        const QByteArray mixed = modelfile::formatModel(mixedGrid());
        const QList<QByteArray> fields = fieldsOf(mixedGrid());
        auto good = [](const char* name, const QByteArray& text, const QByteArray& expected) {
            QTest::newRow(name) << text << ReadError::None << expected;
        };
        // The expected column stays empty because readTable looks at it only when no error is due.
        auto bad = [](const char* name, const QByteArray& text, ReadError error) {
            QTest::newRow(name) << text << error << QByteArray();
        };

        good("empty model", empty, empty);
        good("back, front and reserved values", mixed, mixed);
        // Commas and line ends separate fields alike, so a model needs 741 fields but not 247
        // lines.
        good("all 741 values on one line", fields.join(','), mixed);
        good("one value per line", fields.join("\r\n") + "\r\n", mixed);
        good("LF-only line ends", QByteArray(mixed).replace("\r\n", "\n"), mixed);
        // A lone CR, a lone LF and the pair each count as one separator. Were the pair taken as
        // two, every standard file would have an empty field after each record.
        good("CR-only line ends", QByteArray(mixed).replace("\r\n", "\r"), mixed);
        good("no line end after the last record", mixed.chopped(2), mixed);
        good("blanks before fields", QByteArray(mixed).replace(",", ", \t "), mixed);
        good("blanks after digits", QByteArray(mixed).replace(",", "  ,").replace("\r\n", " \r\n"), mixed);
        // The CR LF after 99 closes the 741st field, so nothing behind it is looked at, not even
        // control bytes or empty fields. Text directly behind the digits is another matter:
        // "99abc" is one field and must be refused.
        good("text after the 741st field", mixed + "these lines are not read\r\n\x01\x02,,,", mixed);
        good("a 248th record", mixed + "5,5,5\r\n", mixed);
        // Input and expected text differ here: 012, 007 and -0 are read as numbers and written
        // back as 12, 7 and 0.
        good("leading zeros and minus zero", withRecord(0, "012,007,-0"), withRecord(0, "12,7,0"));
        good("1000 in both layers", withRecord(3, "1000,1000,0"), withRecord(3, "1000,1000,0"));

        bad("no text at all", "", ReadError::TooFewFields);
        bad("246 records", records(246), ReadError::TooFewFields);
        bad("740 fields", fields.mid(0, 740).join(','), ReadError::TooFewFields);
        // The line end closes the second field like a comma would, so the fields of the next
        // records move up by one and the file ends at 740. The fault shows as a missing field at
        // the end, not at box 10.
        bad("a record of two fields", withRecord(10, "0,0"), ReadError::TooFewFields);
        bad("reserved value 32768", withRecord(5, "0,0,32768"), ReadError::OutOfRange);
        bad("reserved value -32769", withRecord(5, "0,0,-32769"), ReadError::OutOfRange);
        // Too large for 32 bits as well as for 16, so a conversion that wrapped round instead of
        // failing would be caught.
        bad("a huge number", withRecord(5, "0,0,99999999999"), ReadError::OutOfRange);
        bad("back part 241", withRecord(7, "241,0,0"), ReadError::BadPart);
        // -1 fits in 16 bits, so it passes the range check and fails as a part number. The same -1
        // is valid as a reserved value, as box 245 of mixedGrid shows.
        bad("front part -1", withRecord(7, "0,-1,0"), ReadError::BadPart);
        // Between 240 and 1000 there is a gap: 999 and 1001 are refused although 1000 is accepted
        // in both layers.
        bad("front part 999", withRecord(7, "0,999,0"), ReadError::BadPart);
        bad("back part 1001", withRecord(246, "1001,0,0"), ReadError::BadPart);
        bad("an empty field", withRecord(20, "0,,0"), ReadError::BadField);
        // The extra line end has nothing before it and so makes an empty field, just as two commas
        // in a row do.
        bad("an empty line between records", withRecord(20, "0,0,0\r\n"), ReadError::BadField);
        bad("a field of blanks", withRecord(20, "0,   ,0"), ReadError::BadField);
        bad("letters after digits", withRecord(0, "12a,0,0"), ReadError::BadField);
        bad("a plus sign", withRecord(0, "+5,0,0"), ReadError::BadField);
        bad("a blank inside a number", withRecord(0, "1 2,0,0"), ReadError::BadField);
        bad("a minus sign alone", withRecord(0, "-,0,0"), ReadError::BadField);
        bad("a decimal point", withRecord(0, "1.5,0,0"), ReadError::BadField);
        bad("text stuck to the 741st field", mixed.chopped(2) + "abc\r\n", ReadError::BadField);
        // The three bytes of the mark stick to the first digit and make the first field something
        // other than a number.
        bad("a byte-order mark", "\xEF\xBB\xBF" + empty, ReadError::BadField);
        // The length is given because the data starts with a NUL, at which a plain C string would
        // end.
        bad("binary junk", QByteArray("\x00\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, '\x7f'),
            ReadError::BadField);
        // The value would be 0, a valid part, so it is the length of the field that is refused and
        // not its number.
        bad("a field too long to be a number", QByteArray(100000, '0'), ReadError::TooLong);
        bad("a field of a million digits", QByteArray(1000000, '7'), ReadError::TooLong);
        // Blanks before a field are skipped, so no field ever grows too long here; only the limit
        // on all bytes read can end this.
        bad("more blanks than any model holds", QByteArray(modelfile::MaxReadBytes + 10, ' '),
            ReadError::TooLong);
        // The byte budget: a model whose last digit is the last byte allowed is read, one more
        // blank in front and that digit is one byte too far.
        const QByteArray last = mixed.chopped(2);
        // mixedGrid's text without its last line end is 1756 bytes, and the blanks in front bring
        // it to exactly MaxReadBytes. The last field is closed by the end of the file alone, at
        // the very point where the budget runs out.
        good("a model ending at the last byte allowed",
             QByteArray(modelfile::MaxReadBytes - last.size(), ' ') + last, mixed);
        // The file is read 4096 bytes at a time: what one read leaves unfinished the next ends.
        constexpr int ReadSize = 4096;
        const QByteArray firstRecord = mixed.left(mixed.indexOf('\n') + 1);
        // The first record, "12,7,0" with its line end, is 8 bytes. After 4089 blanks its CR is
        // byte 4095, the last of the first read, and its LF is byte 4096, the first of the second.
        // Taken as two line ends they would make an empty field. The case meets the seam only
        // while ReadSize equals the size the reader uses.
        good("a CR LF split between two reads", QByteArray(ReadSize - firstRecord.size() + 1, ' ') + mixed,
             mixed);
        // Cuts before the last record, so that blanks can go between it and the rest: the text up
        // to there is 1746 bytes. Searching from the end matters only as long as no later field
        // ends in 200.
        const QByteArray allButLast = mixed.left(mixed.lastIndexOf("200,"));
        // 2348 blanks put the last record at byte 4094, so the first read ends with "20" and the
        // second starts with "0". A reader that closed the field at the seam would see two
        // numbers.
        good("a number split between two reads",
             allButLast + QByteArray(ReadSize - 2 - allButLast.size(), ' ') + mixed.mid(allButLast.size()),
             mixed);
        // 2341 blanks make the file 4097 bytes long, so the second read brings a single 9, the end
        // of 99.
        good("the last digit alone in the second read", QByteArray(ReadSize + 1 - last.size(), ' ') + last,
             mixed);
        // Ten of the sevens fall into the first read and thirty into the second, so the length has
        // to be counted across the seam.
        bad("a field too long to be a number across two reads",
            QByteArray(ReadSize - 10, ' ') + QByteArray(40, '7') + mixed, ReadError::TooLong);
        bad("a model ending one byte past it",
            QByteArray(modelfile::MaxReadBytes - last.size() + 1, ' ') + last, ReadError::TooLong);
    }

    void readTable() {
        QFETCH(QByteArray, text);
        QFETCH(ReadError, error);
        QFETCH(QByteArray, expected);

        const modelfile::ReadResult fromMemory = modelfile::parseModel(text);
        // The folder is new for each row and goes away with it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("model.pic"));
        QVERIFY(writeBytes(path, text));
        const modelfile::ReadResult fromDisk = modelfile::readModelFile(path);

        for (const modelfile::ReadResult* r : {&fromMemory, &fromDisk}) {
            QVERIFY2(r->kind() == error, qPrintable(r->detail()));
            if (error == ReadError::None) {
                QCOMPARE(int(r->value().size()), BoxCount);
                // Comparing the formatted text checks all 741 values at once and lets the table
                // hold plain bytes instead of grids.
                QCOMPARE(modelfile::formatModel(r->value()), expected);
            } else {
                QVERIFY(!r->ok());  // a failed read hands back no model
                QVERIFY(!r->detail().isEmpty());
            }
        }
    }

    void whatIsNotAModelFileIsRefusedBeforeReading_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ReadError>("error");
        QTest::newRow("missing") << "missing" << ReadError::CannotOpen;
        QTest::newRow("directory") << "directory" << ReadError::NotAFile;
        QTest::newRow("pipe without a writer") << "fifo" << ReadError::NotAFile;
        QTest::newRow("link to a device") << "device" << ReadError::NotAFile;
        QTest::newRow("empty name") << "none" << ReadError::CannotOpen;
        // The system would open the model named before the NUL.
        QTest::newRow("a NUL after a model's name") << "nul" << ReadError::CannotOpen;
    }

    void whatIsNotAModelFileIsRefusedBeforeReading() {
        QFETCH(QString, kind);
        QFETCH(ReadError, error);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("x.pic"));
        if (kind == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
        // Opening a pipe for reading normally waits until someone opens it for writing. Nobody
        // does here, so a reader that opened it in the ordinary way would hang the suite.
        if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // /dev/zero never ends, and the link makes the path look like an ordinary name, so the
        // check has to look at what the link leads to.
        if (kind == QLatin1String("device")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == QLatin1String("none")) path.clear();
        if (kind == QLatin1String("nul")) {
            // A complete model lies under the name before the NUL, so the refusal can only come
            // from the name and not from a missing file.
            QVERIFY(writeBytes(path, records(BoxCount)));
            path += QChar(0) + QStringLiteral(".old");
        }
        const modelfile::ReadResult r = modelfile::readModelFile(path);
        QVERIFY2(r.kind() == error, qPrintable(r.detail()));
        QVERIFY(!r.ok());  // a failed read hands back no model
    }

    // Why a file cannot be read, by its cause, in the words the user sees below MessageCannotOpen; a
    // fault in the contents says what is wrong with them.
    void whyAFileCannotBeRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");    // under the scratch folder
        QTest::addColumn<QString>("reason");  // %P the file, %F the folder it names
        QTest::newRow("a missing file") << ""
                                        << "x.pic"
                                        << "There is no file %P.";
        QTest::newRow("a missing folder") << ""
                                          << "gone/x.pic"
                                          << "The folder %F is not there.";
        QTest::newRow("a file where the folder should be") << "plain"
                                                           << "plain/x.pic"
                                                           << "The folder %F is not there.";
        QTest::newRow("not allowed to read it") << "unreadable"
                                                << "x.pic"
                                                << "The program is not allowed to read %P.";
        QTest::newRow("a folder") << "directory"
                                  << "x.pic"
                                  << "%P is a folder, not a file.";
        QTest::newRow("a pipe") << "fifo"
                                << "x.pic"
                                << "%P is not an ordinary file.";
        // 304 characters, beyond the 255 bytes that common Linux file systems allow for one name.
        QTest::newRow("a name too long for the system") << "" << QString(300, u'n') + ".pic"
                                                        << "The name is too long.";
        QTest::newRow("246 records: the contents are at fault")
            << "short"
            << "x.pic"
            << "The file ends too soon: a part of the model is missing.";
    }
    void whyAFileCannotBeRead() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (kind == QLatin1String("plain"))
            QVERIFY(writeBytes(dir.filePath(QStringLiteral("plain")), "a file"));
        if (kind == QLatin1String("unreadable") || kind == QLatin1String("short"))
            QVERIFY(writeBytes(path, records(kind == QLatin1String("short") ? 246 : BoxCount)));
        // Only the right to write is left, so the file exists and holds a full model but may not
        // be read.
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (kind == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
        if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The lambda keeps obey alive for this one read only, so the checks and the removal of the
        // folder run with the usual rights again.
        const modelfile::ReadResult r = [&] {
            const testing::ObeyPermissions obey;  // root would read it anyway
            return modelfile::readModelFile(path);
        }();
        QVERIFY(!r.ok());
        // %F is the folder part of the path, so for "gone/x.pic" the sentence must name the
        // missing folder and not the scratch folder above it.
        QCOMPARE(r.reason(), QString(reason)
                                 .replace(QStringLiteral("%P"), path)
                                 .replace(QStringLiteral("%F"), QFileInfo(path).absolutePath()));
    }

    // A file's bytes quoted in a detail, and a hostile name in a detail or a reason, reach the
    // log, the thumbnailer's output and the message box as \xNN: no escape sequence for a
    // terminal, no NUL or line end that cuts the line.
    void hostileBytesStayInert_data() {
        QTest::addColumn<QByteArray>("field");  // the first field of the file, or empty
        QTest::addColumn<QByteArray>("name");   // the name of the file, in a folder of its own
        QTest::addColumn<QString>("shown");     // what the detail quotes
        QTest::newRow("a terminal's escape sequence")
            << QByteArray("\x1b]0;owned\x07\x1b[2J") << QByteArray("m.pic") << "\\x1b]0;owned\\x07\\x1b[2J";
        // The octal escape takes exactly three digits, so this is 1, NUL, 2; the length 3 keeps
        // the bytes from the NUL on.
        QTest::newRow("a NUL between digits") << QByteArray("1\0002", 3) << QByteArray("m.pic") << "1\\x002";
        // The literal is in two pieces because a hex escape takes every hex digit that follows:
        // written as one, \x9b would swallow the 31.
        QTest::newRow("DEL and an eight-bit escape") << QByteArray(
                                                            "7\x7f\x9b"
                                                            "31m")
                                                     << QByteArray("m.pic") << "7\\x7f\\x9b31m";
        QTest::newRow("a form feed and a backspace")
            << QByteArray("\x0c\x08") << QByteArray("m.pic") << "\\x0c\\x08";
        QTest::newRow("a name with an escape sequence, missing")
            << QByteArray() << QByteArray("\x1b[31mred\n.pic") << "\\x1b[31mred\\x0a.pic";
    }
    void hostileBytesStayInert() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QFile::decodeName(name));
        // The field takes the place of the first 0 of the first record, so everything after it is
        // a valid model. With no field nothing is written, and the read fails because the file is
        // missing.
        if (!field.isEmpty()) QVERIFY(writeBytes(path, field + records(BoxCount).mid(1)));
        const modelfile::ReadResult r = modelfile::readModelFile(path);
        QVERIFY(!r.ok());
        QVERIFY2(r.detail().contains(shown), qPrintable(r.detail()));
        // The category covers the codes below 32, DEL and the range 0x80 to 0x9f, so line ends and
        // eight-bit escapes fail as well.
        for (const QString& text : {r.detail(), r.reason()})
            for (QChar c : text) QVERIFY2(c.category() != QChar::Other_Control, qPrintable(text));
        // Only a missing file must show its name in the reason. For a fault in the contents the
        // quoted bytes are asked of the detail alone.
        if (field.isEmpty()) QVERIFY2(r.reason().contains(shown), qPrintable(r.reason()));
        if (!field.isEmpty())
            QVERIFY(modelfile::parseModel(field + records(BoxCount).mid(1)).detail().contains(shown));
    }

    // A name that is not UTF-8 (a model opened under it) is saved under that very name, as a
    // new file and over the old one, which keeps its rights.
    void savesUnderANameThatIsNotUtf8() {
        QTemporaryDir dir;
        // The raw bytes serve the system calls and the decoded path serves the program's own
        // functions. The two meet only if writing turns the path back into these very bytes.
        const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xe9 \xff.pic";
        const QString path = decodeName(bytes);
        // Declared after dir, so it runs before the folder is removed, and also when a check ends
        // the test early.
        const auto removeIt = qScopeGuard([&] { ::unlink(bytes.constData()); });  // Qt cannot name it
        // The second model differs from the first in every box, so if the second save did nothing,
        // the old contents could not pass for the new ones.
        for (const std::vector<ModelRow>& model :
             {mixedGrid(), std::vector<ModelRow>(BoxCount, ModelRow{5, 6, 7})}) {
            const modelfile::WriteResult written = modelfile::writeModelFile(path, model, BoxCount);
            QVERIFY2(written.ok(), qPrintable(written.detail()));
            const modelfile::ReadResult back = modelfile::readModelFile(path);
            QVERIFY2(back.ok(), qPrintable(back.detail()));
            QCOMPARE(back.value(), model);
            QCOMPARE(::chmod(bytes.constData(), 0640), 0);
        }
        struct stat st {};
        QCOMPARE(::stat(bytes.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        // Nothing else written: Qt's own listing would not show the name at all.
        QStringList names;
        if (DIR* d = ::opendir(QFile::encodeName(dir.path()).constData())) {
            while (const dirent* entry = ::readdir(d))
                if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                    names << inert(decodeName(entry->d_name));
            ::closedir(d);
        }
        // The two bytes that are not UTF-8 come out as \xe9 and \xff and the blank stays. A
        // temporary file left behind would be a second entry.
        QCOMPARE(names, QStringList{QStringLiteral("caf\\xe9 \\xff.pic")});
    }

    // A hostile name in what a failed write says, for the user and for the log.
    void aHostileNameInAWriteFailure() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone\x1b[2J\n/x\x07.pic"));
        const modelfile::WriteResult written = modelfile::writeModelFile(path, mixedGrid(), BoxCount);
        QVERIFY(!written.ok());
        // The reason has to quote the folder that is missing, the detail the whole path down to
        // the file name.
        QVERIFY2(written.reason().contains(QStringLiteral("gone\\x1b[2J\\x0a")),
                 qPrintable(written.reason()));
        QVERIFY2(written.detail().contains(QStringLiteral("gone\\x1b[2J\\x0a/x\\x07.pic")),
                 qPrintable(written.detail()));
        for (const QString& text : {written.reason(), written.detail()})
            for (QChar c : text) QVERIFY2(c.category() != QChar::Other_Control, qPrintable(text));
    }

    // Huge files are sparse here, so they cost no disk; reading them whole would take far longer
    // than the bound.
    void hugeFilesAreReadOnlyAsFarAsNeeded_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<ReadError>("error");
        QTest::newRow("a model, then 64 GiB of zero bytes") << records(BoxCount) << ReadError::None;
        QTest::newRow("64 GiB of zero bytes") << QByteArray() << ReadError::TooLong;
        // 100 records give 300 good fields; the zero bytes then run on as one field without end,
        // which is stopped for its length.
        QTest::newRow("half a model, then zero bytes") << records(100) << ReadError::TooLong;
    }

    void hugeFilesAreReadOnlyAsFarAsNeeded() {
        QFETCH(QByteArray, start);
        QFETCH(ReadError, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.pic"));
        QVERIFY(writeBytes(path, start));
        {
            // The file is made longer without writing to it. The cast comes before the shift
            // because 64 << 30 does not fit in an int.
            QFile f(path);
            QVERIFY(f.resize(qint64(64) << 30));
        }
        QElapsedTimer timer;
        timer.start();
        const modelfile::ReadResult r = modelfile::readModelFile(path);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
        QVERIFY2(r.kind() == error, qPrintable(r.detail()));
    }

    void writeThenReadGivesTheSameModel() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("round.pic"));
        const modelfile::WriteResult written = modelfile::writeModelFile(path, mixedGrid(), BoxCount);
        QVERIFY2(written.ok(), qPrintable(written.detail()));
        QCOMPARE(contents(path), modelfile::formatModel(mixedGrid()));
        const modelfile::ReadResult r = modelfile::readModelFile(path);
        QVERIFY2(r.ok(), qPrintable(r.detail()));
        // The reserved values count too: they must come back unchanged, from -32768 to 32767.
        QCOMPARE(r.value(), mixedGrid());

        // Saving again under the same name replaces the file without a question.
        QVERIFY(modelfile::writeModelFile(path, emptyGrid()).ok());
        QCOMPARE(contents(path), records(BoxCount));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("round.pic")});
    }

    void writesThatFailLeaveTheOldFileWhole_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the disk takes only 1000 bytes") << "limit";
        QTest::newRow("the disk takes nothing") << "nothing";
        QTest::newRow("the target is a directory") << "directory";
        QTest::newRow("the parent is a regular file") << "parent";
        QTest::newRow("the model is short of boxes") << "short";
    }

    void writesThatFailLeaveTheOldFileWhole() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString target = dir.filePath(QStringLiteral("old.pic"));
        const QByteArray old = modelfile::formatModel(mixedGrid());
        QVERIFY(writeBytes(target, old));
        std::vector<ModelRow> grid = emptyGrid();

        if (kind == QLatin1String("directory")) {
            target = dir.filePath(QStringLiteral("folder.pic"));
            QVERIFY(QDir().mkdir(target));
            // Something inside the folder shows whether a failed save emptied or replaced it.
            QVERIFY(writeBytes(target + QStringLiteral("/inside"), "kept"));
        }
        // old.pic is a regular file, so nothing can be created below it.
        if (kind == QLatin1String("parent")) target = dir.filePath(QStringLiteral("old.pic/new.pic"));
        if (kind == QLatin1String("short")) grid.resize(200);

        modelfile::WriteResult written;
        {
            // The new text is 1729 bytes, so a limit of 1000 stops the write partway and a limit
            // of 0 stops it at the first byte. The other kinds run without a limit, since they
            // fail for reasons of their own.
            const rlim_t limit = kind == QLatin1String("limit")     ? 1000
                                 : kind == QLatin1String("nothing") ? 0
                                                                    : RLIM_INFINITY;
            // Set only for the two limited kinds, and gone at the end of this block, before the
            // checks that follow.
            std::optional<FileSizeLimit> guard;
            if (limit != RLIM_INFINITY) guard.emplace(limit);
            written = modelfile::writeModelFile(target, grid, BoxCount);
        }
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());
        // Checked for every kind, also where old.pic is not the target itself.
        QCOMPARE(contents(dir.filePath(QStringLiteral("old.pic"))), old);
        if (kind == QLatin1String("directory")) {
            QVERIFY(QFileInfo(target).isDir());
            QCOMPARE(contents(target + QStringLiteral("/inside")), QByteArray("kept"));
        }
        // No half-written file is left behind.
        QStringList expected{QStringLiteral("old.pic")};
        // Put in front because the listing is sorted by name, and folder.pic comes before old.pic.
        if (kind == QLatin1String("directory")) expected.prepend(QStringLiteral("folder.pic"));
        // Hidden entries are listed too, so a temporary file whose name starts with a dot would
        // show.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            expected);
    }

    void plainFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("house.pic") << "house.pic" << true;
        QTest::newRow("upper case") << "HOUSE.PIC" << true;
        QTest::newRow("blank and colon") << "my house:1.pic" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("the pattern") << "*.pic" << false;
        QTest::newRow("question mark") << "h?.pic" << false;
        QTest::newRow("a directory part") << "models/x.pic" << false;
        QTest::newRow("a whole path") << "/tmp/x.pic" << false;
        QTest::newRow("only the extension: a hidden file") << ".pic" << false;
        QTest::newRow("a hidden name") << ".house.pic" << false;
        QTest::newRow("a dot inside") << "my.house.pic" << true;
    }

    void plainFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(modelfile::isPlainFileName(name), plain);
        // nameFault must agree with isPlainFileName on each name: no fault for a plain one, some
        // text for any other.
        QCOMPARE(modelfile::nameFault(name).isEmpty(), plain);
    }

    // The temporary file is named after the model file, a little longer: the longest name that
    // leaves it room is saved, and saved over, and a longer one is refused before anything is
    // written, with a reason in place of the system's "Unknown error".
    void theLongestNameLeavesRoomForTheTemporaryFile() {
        QTemporaryDir dir;
        // 255 bytes is the usual limit for one name on Linux. The letters used here take one byte
        // each, and the 4 taken off below is the length of ".pic".
        const int longest = 255 - modelfile::TemporarySuffixLength;
        const QString fits = dir.filePath(QString(longest - 4, u'n') + QStringLiteral(".pic"));
        for (const std::vector<ModelRow>& grid : {mixedGrid(), emptyGrid()}) {
            const modelfile::WriteResult w = modelfile::writeModelFile(fits, grid);
            QVERIFY2(w.ok(), qPrintable(w.detail()));
            QCOMPARE(contents(fits), modelfile::formatModel(grid));
        }
        // longest + 1 is a name the system itself would still take, 255 is the last such name and
        // 256 is beyond it. All three must give the same reason with the same number in it.
        for (int length : {longest + 1, 255, 256}) {
            const QString tooLong = dir.filePath(QString(length - 4, u'n') + QStringLiteral(".pic"));
            const modelfile::WriteResult w = modelfile::writeModelFile(tooLong, emptyGrid());
            QVERIFY(!w.ok());
            QCOMPARE(w.reason(),
                     QStringLiteral("The name is too long: use at most %1 letters.").arg(longest));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QFileInfo(fits).fileName()});
    }

    // The sample models are model files in the exact format, written as the program writes them.
    void samplesAreInTheExactFormat() {
        const QDir samples(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/samples"));
        const QStringList names = samples.entryList({QStringLiteral("*.pic")}, QDir::Files);
        // A wrong folder gives an empty list, and the loop below would then pass without checking
        // anything.
        QVERIFY2(names.contains(QStringLiteral("Panels.pic")), qPrintable(names.join(' ')));
        QVERIFY2(names.size() >= 5, qPrintable(names.join(' ')));
        for (const QString& name : names) {
            const QByteArray bytes = contents(samples.filePath(name));
            // Equal counts mean that every line feed has its CR and that there are exactly 247
            // lines; the check on the ending rules out text after the last one.
            QCOMPARE(bytes.count("\r\n"), BoxCount);
            QCOMPARE(bytes.count('\n'), BoxCount);
            QVERIFY(bytes.endsWith("\r\n"));
            const modelfile::ReadResult r = modelfile::readModelFile(samples.filePath(name));
            QVERIFY2(r.ok(), qPrintable(name + QStringLiteral(": ") + r.detail()));
            // Reading accepts blanks, leading zeros and text after the model; writing the model
            // again and comparing bytes shows that a sample has none of these.
            QCOMPARE(modelfile::formatModel(r.value()), bytes);
            int parts = 0;
            for (const ModelRow& row : r.value()) {
                // Counts each layer that is not 0, so a box with a part in both adds 2 and one
                // with only a front part adds 1.
                parts += (row[BackLayer] != 0) + (row[FrontLayer] != 0);
                // Reading would accept an erase marker or a reserved value, so samples are held to
                // a stricter rule than other model files.
                QVERIFY2(row[BackLayer] != EraseMarker && row[FrontLayer] != EraseMarker, qPrintable(name));
                QCOMPARE(row[Reserved], std::int16_t(0));
            }
            QVERIFY2(parts >= 20, qPrintable(QStringLiteral("%1 holds only %2 parts").arg(name).arg(parts)));
        }
    }
};

// Makes a main without a GUI, so the suite runs where there is no display. The class is defined in
// a source file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestModelFile)
#include "tst_modelfile.moc"
