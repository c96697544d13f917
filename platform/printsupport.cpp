// The program's print support, in a library of its own that the program loads the first time
// something is printed (see printer.cpp): Qt's print support, and the desktop's print system
// behind it, would cost every start memory and time that only Print needs.
#include "platform/printer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace gridcraft {

namespace {

QString printImage(const QImage& image, QSizeF inches, const QString& pdfFile,
                   const Printer::PrinterMaker& make) {
    std::unique_ptr<QPrinter> printer;
    if (make) {
        printer = make();
    } else if (pdfFile.isEmpty()) {
        // Without a printer Qt quietly turns a printer into a PDF writer with no file, and
        // painting on it fails; so ask first.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QCoreApplication::translate(
                "Printer", "The model was not printed: there is no printer set up on this computer.");
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    printer->setDocName(QStringLiteral("Gridcraft model"));
    printer->setFullPage(false);  // painter origin = top left of the printable area

    QPainter painter;
    if (!painter.begin(printer.get()))
        return QCoreApplication::translate("Printer",
                                           "The model was not printed: the printer could not be started.");
    const QRectF target(0, 0, inches.width() * printer->resolution(),
                        inches.height() * printer->resolution());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // parts stay crisp
    // Without this the picture may travel as JPEG, which smears one-pixel grid lines and the
    // edges of the parts into other colours.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, image);
    const bool ended = painter.end();
    // The page has been handed on; a print system that refuses it says so in the printer's state.
    const QPrinter::PrinterState state = printer->printerState();
    if (!ended || state == QPrinter::Error || state == QPrinter::Aborted)
        return QCoreApplication::translate("Printer",
                                           "The model was not printed: the printer refused the page.");
    return {};
}

}  // namespace

}  // namespace gridcraft

// What printer.cpp looks for by this name: prints as Printer::printImage says, on the printers
// `make` makes when it is set, else into the PDF file when one is named, else on the default
// printer; `said` is left empty when done, else it is the sentence for the user.
extern "C" Q_DECL_EXPORT void gridcraft_print_image(const QImage& image, QSizeF inches,
                                                    const QString& pdfFile,
                                                    const gridcraft::Printer::PrinterMaker& make,
                                                    QString& said) {
    said = gridcraft::printImage(image, inches, pdfFile, make);
}
