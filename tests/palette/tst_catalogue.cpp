// The part catalogue: the numbering of parts on the pages, the pictures embedded in the program,
// and how a front picture lets the back picture show through when both are drawn in one box.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "palette/catalogue.h"
#include "palette/iconcodec.h"

using namespace gridcraft;

namespace {

QString committedFile(int n) {
    return QStringLiteral(GRIDCRAFT_SOURCE_DIR "/palette/parts/part%1.ico").arg(n, 3, 10, QLatin1Char('0'));
}

bool writeIcon(const QString& path, const IconImage& image) {
    const auto bytes = encodeIcon(image);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

bool fullyTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

// A box of the work area: its black background, then the back layer, then the front layer.
QImage compose(const QImage& back, const QImage& front) {
    QImage box(IconSide, IconSide, QImage::Format_RGB32);
    box.fill(Qt::black);
    QPainter painter(&box);
    painter.drawImage(0, 0, back);
    painter.drawImage(0, 0, front);
    return box;
}

// The same box with nothing in the front layer.
QImage backAlone(const QImage& back) {
    QImage box(IconSide, IconSide, QImage::Format_RGB32);
    box.fill(Qt::black);
    QPainter(&box).drawImage(0, 0, back);
    return box;
}

// Every pixel of the box is the front's where the front is opaque, else the back's where that
// is opaque, else the background. Returns the first pixel that breaks this, or an empty string.
QString compositionFault(const QImage& back, const QImage& front, const QImage& box) {
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x) {
            const QRgb f = front.pixel(x, y), b = back.pixel(x, y);
            const QRgb expected = qAlpha(f) ? f : qAlpha(b) ? b : qRgb(0, 0, 0);
            if (box.pixel(x, y) != (expected | 0xFF000000u))
                return QStringLiteral("pixel %1, %2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(box.pixel(x, y), 8, 16)
                    .arg(expected, 8, 16);
        }
    return {};
}

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Every part has a name of its own for a screen reader: its number and what it shows.
    void everyPartHasItsOwnName() {
        QSet<QString> descriptions;
        for (int n = 1; n <= Catalogue::PartCount; ++n) {
            const QString d = Catalogue::description(n);
            QVERIFY2(!d.trimmed().isEmpty(), qPrintable(QString::number(n)));
            descriptions.insert(d);
            QCOMPARE(Catalogue::partName(n), QStringLiteral("Part %1: %2").arg(n).arg(d));
        }
        QCOMPARE(descriptions.size(), Catalogue::PartCount);
        for (int n : {0, -1, 241, 1000}) {
            QCOMPARE(Catalogue::description(n), QString());
            QCOMPARE(Catalogue::partName(n), QString());
        }
        // The numbering runs down the columns: the letters say so.
        QCOMPARE(Catalogue::description(121), QStringLiteral("letter a"));
        QCOMPARE(Catalogue::description(131), QStringLiteral("letter b"));
        QCOMPARE(Catalogue::description(122), QStringLiteral("letter e"));
    }

    void numbering_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("1, first of all") << 1 << 1 << 0 << 0;
        QTest::newRow("10, foot of the first column") << 10 << 1 << 0 << 9;
        QTest::newRow("11, top of the second column") << 11 << 1 << 1 << 0;
        QTest::newRow("40, last of page 1") << 40 << 1 << 3 << 9;
        QTest::newRow("41, first of page 2") << 41 << 2 << 0 << 0;
        QTest::newRow("80, last of page 2") << 80 << 2 << 3 << 9;
        QTest::newRow("81, first of page 3") << 81 << 3 << 0 << 0;
        QTest::newRow("121, letter a") << 121 << 4 << 0 << 0;
        QTest::newRow("122, letter e below a") << 122 << 4 << 0 << 1;
        QTest::newRow("131, letter b beside a") << 131 << 4 << 1 << 0;
        QTest::newRow("151, letter d") << 151 << 4 << 3 << 0;
        QTest::newRow("160, division sign") << 160 << 4 << 3 << 9;
        QTest::newRow("161, first of page 5") << 161 << 5 << 0 << 0;
        QTest::newRow("200, last of page 5") << 200 << 5 << 3 << 9;
        QTest::newRow("201, first of page 6") << 201 << 6 << 0 << 0;
        QTest::newRow("231, top of the last column") << 231 << 6 << 3 << 0;
        QTest::newRow("240, last of all") << 240 << 6 << 3 << 9;
    }

    void numbering() {
        QFETCH(int, part);
        QFETCH(int, page);
        QFETCH(int, column);
        QFETCH(int, row);
        QCOMPARE(Catalogue::pageOf(part), page);
        QCOMPARE(Catalogue::columnOf(part), column);
        QCOMPARE(Catalogue::rowOf(part), row);
        QCOMPARE(Catalogue::partAt(page, column, row), part);
    }

    void everyCellHasItsOwnNumber() {
        QSet<int> seen;
        for (int page = 1; page <= Catalogue::PageCount; ++page)
            for (int column = 0; column < Catalogue::Columns; ++column)
                for (int row = 0; row < Catalogue::Rows; ++row) {
                    const int n = Catalogue::partAt(page, column, row);
                    QVERIFY(n >= 40 * (page - 1) + 1 && n <= 40 * page);
                    QVERIFY(!seen.contains(n));
                    seen.insert(n);
                    QCOMPARE(Catalogue::pageOf(n), page);
                    QCOMPARE(Catalogue::columnOf(n), column);
                    QCOMPARE(Catalogue::rowOf(n), row);
                }
        QCOMPARE(seen.size(), Catalogue::PartCount);
    }

    void emptyPictures_data() {
        QTest::addColumn<int>("part");
        QTest::newRow("0, the empty picture") << 0;
        QTest::newRow("1000, the erase marker") << 1000;
        QTest::newRow("241, past the last part") << 241;
        QTest::newRow("-1") << -1;
    }

    void emptyPictures() {
        QFETCH(int, part);
        const Catalogue catalogue;
        const QImage& picture = catalogue.picture(part);
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY(picture.hasAlphaChannel());
        QVERIFY(fullyTransparent(picture));
    }

    // Every picture comes out of the program's resources, read through the codec, as the
    // committed file of its own number, in the sixteen colours and with all-or-nothing alpha.
    void loadsEveryPicture() {
        const Catalogue catalogue;
        QVERIFY2(catalogue.error().isEmpty(), qPrintable(catalogue.error()));
        QSet<QRgb> standard;
        for (std::uint32_t rgb : StandardRgb) standard.insert(0xFF000000u | rgb);
        for (int n = 1; n <= Catalogue::PartCount; ++n) {
            const QImage& picture = catalogue.picture(n);
            QCOMPARE(picture.size(), QSize(32, 32));
            QVERIFY(picture.hasAlphaChannel());
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb p = picture.pixel(x, y);
                    QVERIFY2(p == 0 || standard.contains(p),
                             qPrintable(QStringLiteral("part %1, pixel %2, %3 is %4")
                                            .arg(n)
                                            .arg(x)
                                            .arg(y)
                                            .arg(p, 8, 16)));
                }
            const auto fromFile = Catalogue::readIcon(committedFile(n));
            QVERIFY2(fromFile, qPrintable(fromFile.reason()));
            QVERIFY2(*fromFile == picture,
                     qPrintable(QStringLiteral("part %1 is not its file's picture").arg(n)));
        }
    }

    void readIconReportsFaults() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("missing.ico"));
        const auto notThere = Catalogue::readIcon(missing);
        QVERIFY(!notThere);
        QString why = notThere.reason();
        QVERIFY2(why.contains(missing), qPrintable(why));

        IconImage image;
        image.set(3, 5, Colour::Green);
        const QString good = dir.filePath(QStringLiteral("good.ico"));
        QVERIFY(writeIcon(good, image));
        const auto read = Catalogue::readIcon(good);
        QVERIFY(read);
        QCOMPARE(read->pixel(3, 5), qRgb(0, 255, 0));
        QCOMPARE(qAlpha(read->pixel(4, 5)), 0);

        // The same file one byte longer: read only as far as an icon can go, and refused.
        QFile longer(good);
        QVERIFY(longer.open(QIODevice::Append));
        longer.write("x", 1);
        longer.close();
        const auto tooLong = Catalogue::readIcon(good);
        QVERIFY(!tooLong);
        why = tooLong.reason();
        QVERIFY2(why.contains(good) && why.contains(QStringLiteral("766 bytes")), qPrintable(why));
    }

    // Two hand-made pictures, so that every case occurs: front over back, back alone, neither.
    void frontShowsBackThroughItsClearPixels() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        IconImage back, front;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (x < 24) back.set(x, y, Colour::Red);
                if ((x / 4 + y / 4) % 2 == 0) front.set(x, y, y < 16 ? Colour::Blue : Colour::Black);
            }
        QVERIFY(writeIcon(dir.filePath("back.ico"), back));
        QVERIFY(writeIcon(dir.filePath("front.ico"), front));
        const auto backPicture = Catalogue::readIcon(dir.filePath("back.ico"));
        const auto frontPicture = Catalogue::readIcon(dir.filePath("front.ico"));
        QVERIFY(backPicture && frontPicture);
        const QImage box = compose(*backPicture, *frontPicture);
        QCOMPARE(box.pixel(0, 0), qRgb(0, 0, 255));   // front
        QCOMPARE(box.pixel(4, 0), qRgb(255, 0, 0));   // back through the front
        QCOMPARE(box.pixel(28, 0), qRgb(0, 0, 0));    // background through both
        QCOMPARE(box.pixel(28, 4), qRgb(0, 0, 255));  // front over background
        QCOMPARE(box.pixel(0, 16), qRgb(0, 0, 0));    // the front's black is opaque over red
        QCOMPARE(compositionFault(*backPicture, *frontPicture, box), QString());
    }

    // The same rule for the catalogue's own pictures, whatever they look like.
    void cataloguePicturesCompose_data() {
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("front");
        QTest::newRow("nothing over a plate") << 35 << 0;
        QTest::newRow("dome over nothing") << 1 << 0;
        QTest::newRow("letter a over a yellow tile") << 200 << 121;
        QTest::newRow("blue tile over the dome") << 11 << 168;
        QTest::newRow("strip over a window") << 73 << 12;
        QTest::newRow("wolf over the water") << 227 << 161;
        QTest::newRow("question mark over a lever") << 238 << 240;
    }

    void cataloguePicturesCompose() {
        QFETCH(int, back);
        QFETCH(int, front);
        const Catalogue catalogue;
        const QImage box = compose(catalogue.picture(back), catalogue.picture(front));
        QCOMPARE(compositionFault(catalogue.picture(back), catalogue.picture(front), box), QString());
        if (front == 0) QCOMPARE(box, backAlone(catalogue.picture(back)));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
