// The committed part pictures and the program's icon, read as files, without the catalogue:
// each a valid icon, exactly the listed parts opaque, all different, the pieces of shapes that
// span several boxes touching across the box edges, and the drawing program writing the very
// same files again.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>

#include "palette/rules/iconcodec.h"
#include "tools/partart/shapes.h"

using namespace gridcraft;

namespace {

// Parts are numbered from 1 to this number, both included; 0 stands for an empty box.
constexpr int PartCount = 240;

// The number is padded with zeros to three digits: part 7 is parts/part007.ico.
QString partName(int n) { return QStringLiteral("parts/part%1.ico").arg(n, 3, 10, QLatin1Char('0')); }

// Every file the drawing program writes, relative to the palette folder.
QStringList allNames() {
    QStringList names;
    for (int n = 1; n <= PartCount; ++n) names << partName(n);
    names << QStringLiteral("programicon.ico");
    return names;
}

QString committed(const QString& name) { return QStringLiteral(GRIDCRAFT_SOURCE_DIR "/palette/") + name; }

// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell a failure apart has to check for emptiness.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads and decodes one icon. On failure the result is empty and why, if given, receives the
// reason with the path; on success why is left as it was.
std::optional<IconImage> decodeFile(const QString& path, QString* why = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why) *why = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // The decoder takes unsigned bytes while QByteArray holds char, hence the cast. The span only
    // points into bytes and copies nothing.
    IconResult image = decodeIcon(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                            static_cast<std::size_t>(bytes.size())));
    if (!image) {
        if (why) *why = QStringLiteral("%1: %2").arg(path, QString::fromStdString(image.reason()));
        return std::nullopt;
    }
    return std::move(image).value();
}

// The 240 committed pictures, [0] unused; empty when one of them cannot be read.
std::vector<IconImage> committedParts() {
    // One entry more than there are parts, so that the part number is the index.
    std::vector<IconImage> parts(PartCount + 1);
    for (int n = 1; n <= PartCount; ++n) {
        const auto image = decodeFile(committed(partName(n)));
        // One bad file discards the whole set. The callers check for an empty vector before they
        // index it.
        if (!image) return {};
        parts[static_cast<std::size_t>(n)] = *image;
    }
    return parts;
}

bool opaque(Colour c) { return c != Colour::Clear; }

QString listOf(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers) texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

}  // namespace

// The tests work from files on disk and keep no state between them. Those that look at pixels go
// through decodeFile, directly or by way of committedParts, while the last one compares raw bytes.
// The table of shapes is used twice: its real content supplies the pairs for piecesOfAShapeTouch,
// and short texts try its reader.
class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void everyFileIsAValidIcon_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : allNames()) QTest::newRow(qPrintable(name)) << name;
    }

    void everyFileIsAValidIcon() {
        QFETCH(QString, name);
        const QString path = committed(name);
        // QFileInfo gives size 0 for a file that does not exist, so a missing picture fails here,
        // before any decoding.
        QCOMPARE(QFileInfo(path).size(), qint64(IconFileSize));
        QString why;
        const auto image = decodeFile(path, &why);
        QVERIFY2(image, qPrintable(why));
        // A picture shows something: an all-clear one would look like the empty part 0.
        QVERIFY2(std::any_of(image->pixels.begin(), image->pixels.end(), opaque), "the picture is empty");
    }

    // Checks both directions: no unlisted part may be opaque throughout, and no listed part may
    // have a clear pixel. The two lists gather every offender before the test fails, so one run
    // names them all.
    void exactlyTheListedPartsAreOpaque() {
        const auto parts = committedParts();
        QVERIFY(!parts.empty());
        const QList<int> listed = {11,  35,  51,  66,  70,  71,  73,  91,  112, 168, 169,
                                   170, 178, 179, 180, 189, 190, 199, 200, 209, 224, 227};
        // Guards the list itself: a number lost or added in an edit fails here and not as a
        // puzzling result about a picture.
        QCOMPARE(listed.size(), 22);
        QList<int> opaqueButNotListed, listedButNotOpaque;
        for (int n = 1; n <= PartCount; ++n) {
            const auto& pixels = parts[static_cast<std::size_t>(n)].pixels;
            const bool full = std::all_of(pixels.begin(), pixels.end(), opaque);
            if (full && !listed.contains(n)) opaqueButNotListed << n;
            if (!full && listed.contains(n)) listedButNotOpaque << n;
        }
        QVERIFY2(opaqueButNotListed.isEmpty(),
                 qPrintable(QStringLiteral("fully opaque but should have clear pixels: ") +
                            listOf(opaqueButNotListed)));
        QVERIFY2(listedButNotOpaque.isEmpty(),
                 qPrintable(QStringLiteral("should be fully opaque: ") + listOf(listedButNotOpaque)));
    }

    void allPartsDiffer() {
        const auto parts = committedParts();
        QVERIFY(!parts.empty());
        QStringList same;
        // b starts after a, so each pair is compared once and no part with itself: 240 * 239 / 2 =
        // 28680 comparisons.
        for (int a = 1; a <= PartCount; ++a)
            for (int b = a + 1; b <= PartCount; ++b)
                if (parts[static_cast<std::size_t>(a)] == parts[static_cast<std::size_t>(b)])
                    same << QStringLiteral("%1=%2").arg(a).arg(b);
        // Counted before the list is cut to 20 entries, so the message gives the full number.
        const int pairs = static_cast<int>(same.size());
        if (same.size() > 20) same = same.first(20) << QStringLiteral("...");
        QVERIFY2(
            pairs == 0,
            qPrintable(QStringLiteral("%1 pairs of parts are alike: %2").arg(pairs).arg(same.join(' '))));
    }

    // Pieces of one shape of the drawing program's table, placed in neighbouring boxes, touch
    // across the shared edge: some opaque pixel on the edge of one has an opaque neighbour
    // (straight or diagonal) on the edge of the other. A piece drawn with a clear margin along
    // the cut fails this. Assemblies of separate parts need not touch.
    void piecesOfAShapeTouch_data() {
        QTest::addColumn<int>("first");   // the left or upper piece
        QTest::addColumn<int>("second");  // the right or lower piece
        QTest::addColumn<bool>("sideBySide");
        const QByteArray text = readAll(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/tools/partart/shapes.txt"));
        // The string_view points into text, which is therefore a named variable that lives through
        // the reading.
        const art::ShapesRead table =
            art::readShapes(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QVERIFY2(table.error.empty(), table.error.c_str());
        int rows = 0;
        for (const art::Shape& shape : table.shapes) {
            // Shapes read from "assembly" lines have meets false and give no rows.
            if (!shape.meets) continue;
            // Each box looks only to its right and downwards, so every shared edge gives one row.
            // For the rows 1 2 / 3 0 that is "1 left of 2" and "1 above 3"; the pairs with the
            // empty box 0 are left out. The bound is tested before at() is called for the
            // neighbour.
            for (int r = 0; r < shape.cellsHigh(); ++r)
                for (int c = 0; c < shape.cellsWide(); ++c) {
                    const int part = shape.at(c, r);
                    if (part == 0) continue;
                    if (c + 1 < shape.cellsWide() && shape.at(c + 1, r) != 0) {
                        QTest::addRow("%d left of %d", part, shape.at(c + 1, r))
                            << part << shape.at(c + 1, r) << true;
                        ++rows;
                    }
                    if (r + 1 < shape.cellsHigh() && shape.at(c, r + 1) != 0) {
                        QTest::addRow("%d above %d", part, shape.at(c, r + 1))
                            << part << shape.at(c, r + 1) << false;
                        ++rows;
                    }
                }
        }
        // The rows are counted so that a table without neighbours is a failure, not a test with
        // nothing to do.
        QVERIFY2(rows > 0, "the table of shapes has no neighbouring pieces");
    }

    void piecesOfAShapeTouch() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, sideBySide);
        QString why;
        const auto a = decodeFile(committed(partName(first)), &why);
        // Both pieces write to the same why. If both fail, the message is about the second.
        const auto b = decodeFile(committed(partName(second)), &why);
        QVERIFY2(a && b, qPrintable(why));
        // Edge pixel i of each piece along the shared edge.
        auto edgeOfFirst = [&](int i) { return sideBySide ? a->at(31, i) : a->at(i, 31); };
        // Side by side, column 31 of the left piece meets column 0 of the right one; one above the
        // other, row 31 of the upper piece meets row 0 of the lower one.
        auto edgeOfSecond = [&](int i) { return sideBySide ? b->at(0, i) : b->at(i, 0); };
        bool touch = false;
        // For each pixel i of the first edge, j runs over i - 1, i and i + 1 of the second, cut
        // off at the ends: i = 5 tries 4 to 6, i = 0 tries 0 and 1, i = 31 tries 30 and 31. The
        // first contact ends both loops.
        for (int i = 0; i < 32 && !touch; ++i)
            for (int j = std::max(0, i - 1); j <= std::min(31, i + 1) && !touch; ++j)
                touch = opaque(edgeOfFirst(i)) && opaque(edgeOfSecond(j));
        QVERIFY2(touch, "the two pieces do not meet at their shared edge");
    }

    // The table is read line by line; a line that is not a shape stops the reading with its
    // line number, so the drawing program writes nothing from a broken table.
    void shapeTableRejectsBadLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown kind")
            << QByteArray("shapes a: 1 2") << "line 1: the line starts with \"shapes\"";
        QTest::newRow("no colon") << QByteArray("shape a 1 2") << "line 1: the line has no name ended by";
        QTest::newRow("no name") << QByteArray("shape : 1 2") << "line 1: the shape has no name";
        QTest::newRow("not a number") << QByteArray("shape a: 1 2x") << "line 1: \"2x\" is not a part number";
        // 240 is still accepted here; the complaint is about 241, the first number past the end.
        QTest::newRow("past the last part") << QByteArray("shape a: 240 241") << "line 1: \"241\" is not";
        QTest::newRow("negative") << QByteArray("shape a: -1 2") << "line 1: \"-1\" is not";
        QTest::newRow("empty row") << QByteArray("shape a: 1 2 /") << "line 1: a row has no parts";
        QTest::newRow("ragged rows") << QByteArray("shape a: 1 2 / 3") << "line 1: the rows of \"a\" differ";
        QTest::newRow("one box") << QByteArray("shape a: 1") << "line 1: \"a\" has fewer than two parts";
        // Four boxes but one part: it is the numbers other than 0 that are counted, not the boxes.
        QTest::newRow("one part") << QByteArray("shape a: 0 5 / 0 0")
                                  << "line 1: \"a\" has fewer than two parts";
        QTest::newRow("named twice") << QByteArray("# x\nshape a: 1 2\nshape a: 3 4")
                                     << "line 3: \"a\" is named twice";
        QTest::newRow("nothing") << QByteArray("# only a comment\n\n") << "no shapes";
    }

    void shapeTableRejectsBadLines() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const auto read =
            art::readShapes(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        // Holds for "named twice" as well, where the first shape was good: an error leaves no
        // shapes behind, not even those read before it.
        QVERIFY(read.shapes.empty());
        // Only the beginning is compared, so the expected texts may stop before the message does.
        QVERIFY2(QString::fromStdString(read.error).startsWith(error), read.error.c_str());
    }

    // One text holds what the reader has to put up with: CR LF and LF line ends, comments and
    // blank lines, and spare spaces around words. A name runs up to the colon and may contain
    // spaces or a plus sign.
    void shapeTableReadsKindsNamesAndRows() {
        const auto read =
            art::readShapes("# a comment\r\n\r\n  shape  a b : 1 2 / 3 0 \r\nassembly 1 + 2: 128 147\n");
        QVERIFY2(read.error.empty(), read.error.c_str());
        QCOMPARE(read.shapes.size(), std::size_t(2));
        QCOMPARE(read.shapes[0].name, std::string("a b"));
        QVERIFY(read.shapes[0].meets);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(read.shapes[0].rows, (std::vector<std::vector<int>>{{1, 2}, {3, 0}}));
        QCOMPARE(read.shapes[1].name, std::string("1 + 2"));
        QVERIFY(!read.shapes[1].meets);
        QCOMPARE(read.shapes[1].rows, (std::vector<std::vector<int>>{{128, 147}}));
    }

    void drawingProgramReproducesTheFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess partart;
        // The program gets the scratch folder as its argument and its output is read from there,
        // laid out like the palette folder.
        partart.start(QStringLiteral(PARTART_EXECUTABLE), {dir.path()});
        QVERIFY2(partart.waitForStarted(), qPrintable(partart.errorString()));
        QVERIFY2(partart.waitForFinished(120000), "the drawing program did not finish within two minutes");
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(partart.exitStatus(), QProcess::NormalExit);
        QVERIFY2(partart.exitCode() == 0, partart.readAllStandardError().constData());

        // Finds surplus files in "parts", which the loop below would not notice because it asks
        // only for known names. The program icon lies outside that folder and is not counted.
        QCOMPARE(QDir(dir.filePath("parts")).entryList(QDir::Files).size(), PartCount);
        QStringList differ;
        for (const QString& name : allNames()) {
            const QByteArray drawn = readAll(dir.filePath(name));
            // An empty result counts as a difference. Without that test a file missing on both
            // sides would compare equal, since readAll returns an empty array for each.
            if (drawn.isEmpty() || drawn != readAll(committed(name))) differ << name;
        }
        const int count = static_cast<int>(differ.size());
        if (differ.size() > 12) differ = differ.first(12) << QStringLiteral("...");
        QVERIFY2(count == 0, qPrintable(QStringLiteral("%1 files differ from the committed ones: %2")
                                            .arg(count)
                                            .arg(differ.join(' '))));
    }
};

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
