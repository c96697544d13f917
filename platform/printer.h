#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace gridcraft {

// Prints pictures on the desktop's default printer, or into a PDF file when one is set. Qt's
// print support is loaded the first time something is printed (printsupport.cpp), not at the
// start of the program.
class Printer {
public:
    // Prints the image on one new page, `inches` in size, at the top left of the printable
    // area, and ends the page. The picture goes to the printer pixel for pixel (no lossy
    // compression on the way). Returns an empty text when done, else a sentence for the user:
    // no printer, a printer that cannot be started, or one that refuses the page once it is sent.
    QString printImage(const QImage& image, QSizeF inches);

    // Sends every page to this PDF file instead of the default printer ("" = the printer).
    void setPdfFile(const QString& path) { pdfFile_ = path; }
    QString pdfFile() const { return pdfFile_; }

    // Sends every page to the printers this makes, one a page, instead (tests stand in a
    // printer that fails in the ways a real one does); an empty maker goes back to the above.
    using PrinterMaker = std::function<std::unique_ptr<QPrinter>()>;
    void setPrinterMaker(PrinterMaker make) { make_ = std::move(make); }

    // What the print support offers: printImage with the settings above; `said` as it returns.
    using PrintFunction = void (*)(const QImage& image, QSizeF inches, const QString& pdfFile,
                                   const PrinterMaker& make, QString& said);

private:
    QString pdfFile_;
    PrinterMaker make_;
    PrintFunction print_ = nullptr;
};

}  // namespace gridcraft
