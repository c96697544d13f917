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

#include "palette/iconcodec.h"

using namespace gridcraft;

namespace {

constexpr int PartCount = 240;

QString partName(int n) {
    return QStringLiteral("parts/part%1.ico").arg(n, 3, 10, QLatin1Char('0'));
}

// Every file the drawing program writes, relative to the palette folder.
QStringList allNames() {
    QStringList names;
    for (int n = 1; n <= PartCount; ++n) names << partName(n);
    names << QStringLiteral("programicon.ico");
    return names;
}

QString committed(const QString& name) {
    return QStringLiteral(GRIDCRAFT_SOURCE_DIR "/palette/") + name;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<IconImage> decodeFile(const QString& path, QString* why = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why) *why = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    std::string error;
    auto image = decodeIcon(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())),
                            &error);
    if (!image && why) *why = QStringLiteral("%1: %2").arg(path, QString::fromStdString(error));
    return image;
}

// The 240 committed pictures, [0] unused; empty when one of them cannot be read.
std::vector<IconImage> committedParts() {
    std::vector<IconImage> parts(PartCount + 1);
    for (int n = 1; n <= PartCount; ++n) {
        const auto image = decodeFile(committed(partName(n)));
        if (!image) return {};
        parts[static_cast<std::size_t>(n)] = *image;
    }
    return parts;
}

bool opaque(Colour c) {
    return c != Colour::Clear;
}

QString listOf(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers) texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

}  // namespace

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
        QCOMPARE(QFileInfo(path).size(), qint64(IconFileSize));
        QString why;
        const auto image = decodeFile(path, &why);
        QVERIFY2(image, qPrintable(why));
        // A picture shows something: an all-clear one would look like the empty part 0.
        QVERIFY2(std::any_of(image->pixels.begin(), image->pixels.end(), opaque), "the picture is empty");
    }

    void exactlyTheListedPartsAreOpaque() {
        const auto parts = committedParts();
        QVERIFY(!parts.empty());
        const QList<int> listed = {11,  35,  51,  66,  70,  71,  73,  91,  112, 168, 169,
                                   170, 178, 179, 180, 189, 190, 199, 200, 209, 224, 227};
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
        for (int a = 1; a <= PartCount; ++a)
            for (int b = a + 1; b <= PartCount; ++b)
                if (parts[static_cast<std::size_t>(a)] == parts[static_cast<std::size_t>(b)])
                    same << QStringLiteral("%1=%2").arg(a).arg(b);
        const int pairs = static_cast<int>(same.size());
        if (same.size() > 20) same = same.first(20) << QStringLiteral("...");
        QVERIFY2(
            pairs == 0,
            qPrintable(QStringLiteral("%1 pairs of parts are alike: %2").arg(pairs).arg(same.join(' '))));
    }

    // Pieces of one shape, placed in neighbouring boxes, touch across the shared edge: some
    // opaque pixel on the edge of one has an opaque neighbour (straight or diagonal) on the
    // edge of the other. A piece drawn with a clear margin along the cut fails this.
    void piecesOfAShapeTouch_data() {
        QTest::addColumn<int>("first");   // the left or upper piece
        QTest::addColumn<int>("second");  // the right or lower piece
        QTest::addColumn<bool>("sideBySide");
        const std::vector<std::pair<int, int>> beside = {
            // page 1
            {1, 11},
            {11, 21},
            {2, 12},
            {12, 22},
            {3, 13},
            {4, 14},
            {5, 15},
            {6, 16},
            {7, 17},
            {8, 18},
            {9, 19},
            {10, 20},
            {30, 40},
            // page 2
            {41, 51},
            {51, 61},
            {43, 53},
            {53, 63},
            {44, 54},
            {54, 64},
            {45, 55},
            {55, 65},
            {56, 66},
            {66, 76},
            {47, 57},
            {48, 58},
            {49, 59},
            {50, 60},
            {67, 77},
            {79, 80},
            // page 3
            {81, 91},
            {91, 101},
            {82, 92},
            {83, 93},
            {84, 94},
            {85, 95},
            {104, 114},
            {105, 115},
            {96, 106},
            {88, 98},
            {99, 109},
            {100, 110},
            // page 6
            {211, 221},
            {221, 231},
            {225, 235},
            {226, 236},
            {217, 227},
            {227, 237},
            {218, 228},
            {219, 229},
            {220, 230},
        };
        const std::vector<std::pair<int, int>> above = {
            // page 1
            {3, 4},
            {13, 14},
            {6, 7},
            {16, 17},
            {9, 10},
            {19, 20},
            {24, 25},
            {31, 32},
            {32, 33},
            {34, 35},
            {36, 37},
            {38, 39},
            // page 2
            {44, 45},
            {54, 55},
            {64, 65},
            {47, 48},
            {57, 58},
            {49, 50},
            {59, 60},
            // page 3
            {111, 112},
            {112, 113},
            {82, 83},
            {92, 93},
            {84, 85},
            {94, 95},
            {104, 105},
            {114, 115},
            {89, 90},
            {99, 100},
            {109, 110},
            {102, 103},
            {107, 108},
            // page 6
            {201, 202},
            {203, 204},
            {204, 205},
            {213, 214},
            {232, 233},
            {233, 234},
            {217, 218},
            {227, 228},
            {219, 220},
            {229, 230},
        };
        for (const auto& [a, b] : beside) QTest::addRow("%d left of %d", a, b) << a << b << true;
        for (const auto& [a, b] : above) QTest::addRow("%d above %d", a, b) << a << b << false;
    }

    void piecesOfAShapeTouch() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, sideBySide);
        QString why;
        const auto a = decodeFile(committed(partName(first)), &why);
        const auto b = decodeFile(committed(partName(second)), &why);
        QVERIFY2(a && b, qPrintable(why));
        // Edge pixel i of each piece along the shared edge.
        auto edgeOfFirst = [&](int i) { return sideBySide ? a->at(31, i) : a->at(i, 31); };
        auto edgeOfSecond = [&](int i) { return sideBySide ? b->at(0, i) : b->at(i, 0); };
        bool touch = false;
        for (int i = 0; i < 32 && !touch; ++i)
            for (int j = std::max(0, i - 1); j <= std::min(31, i + 1) && !touch; ++j)
                touch = opaque(edgeOfFirst(i)) && opaque(edgeOfSecond(j));
        QVERIFY2(touch, "the two pieces do not meet at their shared edge");
    }

    void drawingProgramReproducesTheFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess partart;
        partart.start(QStringLiteral(PARTART_EXECUTABLE), {dir.path()});
        QVERIFY2(partart.waitForStarted(), qPrintable(partart.errorString()));
        QVERIFY2(partart.waitForFinished(120000), "the drawing program did not finish within two minutes");
        QCOMPARE(partart.exitStatus(), QProcess::NormalExit);
        QVERIFY2(partart.exitCode() == 0, partart.readAllStandardError().constData());

        QCOMPARE(QDir(dir.filePath("parts")).entryList(QDir::Files).size(), PartCount);
        QStringList differ;
        for (const QString& name : allNames()) {
            const QByteArray drawn = readAll(dir.filePath(name));
            if (drawn.isEmpty() || drawn != readAll(committed(name))) differ << name;
        }
        const int count = static_cast<int>(differ.size());
        if (differ.size() > 12) differ = differ.first(12) << QStringLiteral("...");
        QVERIFY2(count == 0, qPrintable(QStringLiteral("%1 files differ from the committed ones: %2")
                                            .arg(count)
                                            .arg(differ.join(' '))));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
