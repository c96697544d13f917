// The printer: one page, the picture at its size in inches at the top left of the printable area.
#include "platform/printer.h"
#include "tests/support/refusingprinter.h"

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

// The PDF's one page rendered at the given dots per inch, or a null image.
QImage renderedPage(const QString& pdf, int dotsPerInch, const QTemporaryDir& dir) {
    QProcess render;
    render.start("pdftoppm",
                 {"-r", QString::number(dotsPerInch), "-png", "-singlefile", pdf, dir.filePath("page")});
    if (!render.waitForFinished()) return {};
    return QImage(dir.filePath("page.png"));
}

// The rectangle of the page that is not white paper.
QRect inkOf(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!near(page.pixel(x, y), qRgb(255, 255, 255))) ink |= QRect(x, y, 1, 1);
    return ink;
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
        QVERIFY(
            QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

        // Rendered at 50 dots per inch the picture is 200 by 100 dots.
        const QImage page = renderedPage(pdf, 50, dir);
        QVERIFY(!page.isNull());
        const QRect ink = inkOf(page);
        QVERIFY(qAbs(ink.width() - 200) <= 2);
        QVERIFY(qAbs(ink.height() - 100) <= 2);
        // Near the top left corner of the page: inside the printable area's margins.
        QVERIFY(ink.left() < 50 && ink.top() < 50);
        QVERIFY(near(page.pixel(ink.left() + 50, ink.top() + 50), qRgb(255, 0, 0)));
        QVERIFY(near(page.pixel(ink.left() + 150, ink.top() + 50), qRgb(0, 0, 255)));
    }

    // The picture starts at the top left corner of the printable area, not of the paper: on a
    // page with margins of half an inch on the left and three quarters at the top, 36 and 54
    // points in (a point is a dot at 72 dots per inch).
    void thePictureStartsAtThePrintableAreasCorner() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath("margins.pdf");
        Printer printer;
        printer.setPrinterMaker([&] {
            auto page = std::make_unique<QPrinter>(QPrinter::HighResolution);
            page->setOutputFormat(QPrinter::PdfFormat);
            page->setOutputFileName(pdf);
            page->setPageMargins(QMarginsF(36, 54, 36, 36), QPageLayout::Point);
            return page;
        });
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        QCOMPARE(printer.printImage(image, QSizeF(1.0, 1.0)), QString());

        const QImage page = renderedPage(pdf, 72, dir);
        QVERIFY(!page.isNull());
        const QRect ink = inkOf(page);
        const QString where = QStringLiteral("the picture covers %1,%2 %3x%4")
                                  .arg(ink.left())
                                  .arg(ink.top())
                                  .arg(ink.width())
                                  .arg(ink.height());
        QVERIFY2(qAbs(ink.left() - 36) <= 2 && qAbs(ink.top() - 54) <= 2, qPrintable(where));
        QVERIFY2(qAbs(ink.width() - 72) <= 2 && qAbs(ink.height() - 72) <= 2, qPrintable(where));
    }

    // The picture travels losslessly: no JPEG in the file, and the image in it is the picture
    // pixel for pixel, one-pixel dark-green grid lines on black included.
    void thePictureIsPrintedLosslessly() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath("grid.pdf");
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int x = 0; x < image.width(); x += 32)
            for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, qRgb(0, 128, 0));
        for (int y = 0; y < image.height(); y += 32)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(0, 128, 0));
        image.setPixel(77, 77, qRgb(255, 0, 0));

        Printer printer;
        printer.setPdfFile(pdf);
        QCOMPARE(printer.printImage(image, QSizeF(1.6, 1.2)), QString());

        QProcess list;
        list.start("pdfimages", {"-list", pdf});
        QVERIFY(list.waitForFinished());
        const QString images = QString::fromLatin1(list.readAllStandardOutput());
        QVERIFY2(images.count(QRegularExpression("\\n\\s*1\\s+0\\s+image\\s+160\\s+120\\s")) == 1,
                 qPrintable(images));
        QVERIFY2(!images.contains("jpeg"), qPrintable(images));

        QProcess extract;
        extract.start("pdfimages", {"-png", pdf, dir.filePath("img")});
        QVERIFY(extract.waitForFinished());
        const QImage back(dir.filePath("img-000.png"));
        QCOMPARE(back.size(), image.size());
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);

        // As the page is drawn: at 400 dots per inch a pixel is 4 by 4 dots, of which the edges
        // may blend with the next pixel on the page's grid but the inside may not.
        const QImage page = renderedPage(pdf, 400, dir);
        QVERIFY(!page.isNull());
        int green = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) green += (page.pixel(x, y) & 0xFFFFFF) == 0x008000;
        const int linePixels = 5 * 120 + 4 * 160 - 5 * 4;
        QVERIFY2(green >= linePixels * 16 / 2, qPrintable(QString::number(green)));  // exactly (0,128,0)
    }

    // A print system that takes the page and then refuses it is reported, like no printer.
    void aRefusedPageIsReported_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("printed");
        QTest::newRow("accepted") << int(testing::RefusingPrinter::Fault::None) << true;
        QTest::newRow("the page cannot be ended") << int(testing::RefusingPrinter::Fault::EndFails) << false;
        QTest::newRow("an error once the page is sent")
            << int(testing::RefusingPrinter::Fault::Error) << false;
        QTest::newRow("the job aborted") << int(testing::RefusingPrinter::Fault::Aborted) << false;
    }
    void aRefusedPageIsReported() {
        QFETCH(int, fault);
        QFETCH(bool, printed);
        testing::RefusingPrinter::Record record;
        Printer printer;
        printer.setPrinterMaker([&] {
            return std::make_unique<testing::RefusingPrinter>(testing::RefusingPrinter::Fault(fault), record);
        });
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString said = printer.printImage(image, QSizeF(1, 1));
        QCOMPARE(record.pictures, 1);
        QVERIFY(record.lossless);
        if (printed)
            QCOMPARE(said, QString());
        else
            QCOMPARE(said, QStringLiteral("The model was not printed: the printer refused the page."));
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
