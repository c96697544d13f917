#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace gridcraft {

// Prints pictures on the desktop's default printer, or into a PDF file when one is set.
class Printer {
public:
    // Prints the image on one new page, `inches` in size, at the top left of the printable
    // area, and ends the page. Returns an empty text when done, else a sentence for the user.
    QString printImage(const QImage& image, QSizeF inches);

    // Sends every page to this PDF file instead of the default printer ("" = the printer).
    void setPdfFile(const QString& path) { pdfFile_ = path; }
    QString pdfFile() const { return pdfFile_; }

private:
    QString pdfFile_;
};

}  // namespace gridcraft
