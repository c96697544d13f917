#include "platform/printer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace gridcraft {

QString Printer::printImage(const QImage& image, QSizeF inches) {
    std::unique_ptr<QPrinter> printer;
    if (make_) {
        printer = make_();
    } else if (pdfFile_.isEmpty()) {
        // Without a printer Qt quietly turns a printer into a PDF writer with no file, and
        // painting on it fails; so ask first.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QCoreApplication::translate("Printer", "The model was not printed: there is no printer set up on this computer.");
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile_);
    }
    printer->setDocName(QStringLiteral("Gridcraft model"));
    printer->setFullPage(false);  // painter origin = top left of the printable area

    QPainter painter;
    if (!painter.begin(printer.get()))
        return QCoreApplication::translate("Printer", "The model was not printed: the printer could not be started.");
    const QRectF target(0, 0, inches.width() * printer->resolution(), inches.height() * printer->resolution());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // parts stay crisp
    // Without this the picture may travel as JPEG, which smears one-pixel grid lines and the
    // edges of the parts into other colours.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, image);
    const bool ended = painter.end();
    // The page has been handed on; a print system that refuses it says so in the printer's state.
    const QPrinter::PrinterState state = printer->printerState();
    if (!ended || state == QPrinter::Error || state == QPrinter::Aborted)
        return QCoreApplication::translate("Printer", "The model was not printed: the printer refused the page.");
    return {};
}

}  // namespace gridcraft
