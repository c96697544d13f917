// The printer: one page, the picture at its size in inches at the top left of the printable area.
#include "platform/printer.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace gridcraft;

namespace {
// PDF rendering may move a channel by a step or two.
bool near(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
}
}  // namespace

class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    void printsOnePageAtTheGivenSize() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath("page.pdf");

        // Red left half, blue right half, 200 x 100 pixels, to be printed 4 by 2 inches.
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, 100, 100, Qt::red);

        Printer printer;
        printer.setPdfFile(pdf);
        QCOMPARE(printer.printImage(image, QSizeF(4.0, 2.0)), QString());

        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

        // Rendered at 50 dots per inch the picture is 200 by 100 dots.
        QProcess render;
        render.start("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, dir.filePath("page")});
        QVERIFY(render.waitForFinished());
        const QImage page(dir.filePath("page.png"));
        QVERIFY(!page.isNull());
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (!near(page.pixel(x, y), qRgb(255, 255, 255))) ink |= QRect(x, y, 1, 1);
        QVERIFY(qAbs(ink.width() - 200) <= 2);
        QVERIFY(qAbs(ink.height() - 100) <= 2);
        // Near the top left corner of the page: inside the printable area's margins.
        QVERIFY(ink.left() < 50 && ink.top() < 50);
        QVERIFY(near(page.pixel(ink.left() + 50, ink.top() + 50), qRgb(255, 0, 0)));
        QVERIFY(near(page.pixel(ink.left() + 150, ink.top() + 50), qRgb(0, 0, 255)));
    }

    void anUnwritableFileIsReportedNotCounted() {
        Printer printer;
        printer.setPdfFile("/proc/no/such/folder/page.pdf");
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::black);
        QVERIFY(!printer.printImage(image, QSizeF(1, 1)).isEmpty());
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
