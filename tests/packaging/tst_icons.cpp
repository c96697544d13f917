// The desktop's icons are the program icon's own pixels: grown by whole factors (halved below
// 32), centred in their square, and in the SVG as squares of the same colours.
#include "palette/rules/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace gridcraft;

namespace {

const QString Icons = QStringLiteral(ICONS_DIR);

// One arg(size) fills both %2 markers, so size 48 with context "apps" gives
// ICONS_DIR/48x48/apps/APP_ID.png.
QString pngPath(int size, const char* context, const char* name) {
    return QStringLiteral("%1/%2x%2/%3/%4.png")
        .arg(Icons)
        .arg(size)
        .arg(QLatin1String(context), QLatin1String(name));
}

// A pixel with alpha 0 may still carry colour bits that nobody sees. Those are reduced to 0 so
// that two clear pixels compare equal; a pixel with some alpha keeps its exact value.
QRgb canonical(QRgb c) { return qAlpha(c) == 0 ? 0u : c; }

}  // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    // Loads the picture that the pixel tests compare against. If the icon cannot be read, QtTest
    // runs none of the test functions, so they may use icon_ unchecked.
    void initTestCase() {
        const auto icon =
            Catalogue::readIcon(QStringLiteral(GRIDCRAFT_SOURCE_DIR "/palette/programicon.ico"));
        QVERIFY(icon);
        icon_ = icon->convertToFormat(QImage::Format_ARGB32);
    }

    void programIconAtEverySize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("factor");  // 0 = halved
        QTest::newRow("16") << 16 << 0;
        QTest::newRow("22") << 22 << 0;
        QTest::newRow("24") << 24 << 0;
        QTest::newRow("32") << 32 << 1;
        QTest::newRow("48") << 48 << 1;
        QTest::newRow("64") << 64 << 2;
        QTest::newRow("128") << 128 << 4;
        QTest::newRow("256") << 256 << 8;
    }
    void programIconAtEverySize() {
        QFETCH(int, size);
        QFETCH(int, factor);
        const QImage png = QImage(pngPath(size, "apps", APP_ID)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(png.size(), QSize(size, size));
        // The side of the drawn picture inside its square. Size 22 has factor 0: side 16, margin
        // 3. Size 48 has factor 1: side 32, margin 8. Size 256 has factor 8: side 256, no margin.
        const int side = factor == 0 ? 16 : 32 * factor;
        const int margin = (size - side) / 2;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb got = canonical(png.pixel(x, y));
                // Position inside the drawn picture, negative in the left and upper margin. The
                // margin is sorted out before the division below, which would otherwise round -1 /
                // 4 to 0 and take a margin pixel for the picture's first.
                const int ix = x - margin, iy = y - margin;
                if (ix < 0 || iy < 0 || ix >= side || iy >= side) {
                    QVERIFY2(got == 0, qPrintable(QStringLiteral("margin pixel %1,%2 drawn").arg(x).arg(y)));
                } else if (factor > 0) {
                    QCOMPARE(got, canonical(icon_.pixel(ix / factor, iy / factor)));
                } else {
                    // A halved pixel has the colour of one of the four it stands for.
                    bool found = false;
                    // j walks a block of 2 by 2: j % 2 is the column, j / 2 the row. Pixel 3,5 of
                    // the halved picture is looked up at 6,10, 7,10, 6,11 and 7,11 of the icon.
                    for (int j = 0; j < 4; ++j)
                        found |= got == canonical(icon_.pixel(2 * ix + j % 2, 2 * iy + j / 2));
                    QVERIFY2(found, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
    }

    void scalableIconIsThePixels() {
        QFile file(Icons + QStringLiteral("/scalable/apps/" APP_ID ".svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        // With this view box one SVG unit is one icon pixel, so the numbers in the squares serve
        // below as pixel positions without scaling.
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 32 32\"")));
        QImage drawn(32, 32, QImage::Format_ARGB32);
        drawn.fill(0);
        // A square is a run of pixels in one row. The pattern is strict about attribute order,
        // height 1 and lower-case colour digits; a square written otherwise is not drawn here.
        static const QRegularExpression rect(QStringLiteral(
            "<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"1\" fill=\"#([0-9a-f]{6})\"/>"));
        for (const QRegularExpressionMatch& m : rect.globalMatch(svg)) {
            const int y = m.captured(2).toInt();
            for (int x = m.captured(1).toInt(), n = 0; n < m.captured(3).toInt(); ++n, ++x) {
                // Painted pixels get full alpha below, so anything but 0 means that an earlier run
                // covered this one. x="4" width="3" paints columns 4, 5 and 6.
                QVERIFY2(canonical(drawn.pixel(x, y)) == 0, "two squares on one pixel");
                drawn.setPixel(x, y, 0xFF000000u | m.captured(4).toUInt(nullptr, 16));
            }
        }
        // Pixels that no square painted are still 0, so this finds missing squares as well as
        // wrong colours.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) QCOMPARE(canonical(drawn.pixel(x, y)), canonical(icon_.pixel(x, y)));
    }

    // The model file's icon is held to its size and to being unlike the program icon; its pixels
    // are not compared with a source picture. A missing PNG loads as a null image and fails on the
    // size.
    void modelFileIconAtEverySize() {
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage png(pngPath(size, "mimetypes", MIME_ICON));
            QCOMPARE(png.size(), QSize(size, size));
            QVERIFY(png != QImage(pngPath(size, "apps", APP_ID)));
        }
        QVERIFY(QFile::exists(Icons + QStringLiteral("/scalable/mimetypes/" MIME_ICON ".svg")));
    }

private:
    QImage icon_;
};

QTEST_GUILESS_MAIN(TestIcons)
#include "tst_icons.moc"
