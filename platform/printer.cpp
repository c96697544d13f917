#include "platform/printer.h"

#include "core/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <dlfcn.h>

namespace gridcraft {

namespace {

// The name under which the print support offers its printing (printsupport.cpp).
constexpr char PrintEntry[] = "gridcraft_print_image";

// The print support: in the process already when the program was linked with it (as its tests
// are), else loaded from where it is installed beside the program, or from the program's own
// folder in the build. Once loaded it stays.
Printer::PrintFunction loadPrintSupport() {
    if (void* linked = dlsym(RTLD_DEFAULT, PrintEntry))
        return reinterpret_cast<Printer::PrintFunction>(linked);
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList said;
    for (const QString& path : {program.filePath(QStringLiteral(GRIDCRAFT_PRINT_SUPPORT_FROM_BINDIR)),
                                program.filePath(QStringLiteral(GRIDCRAFT_PRINT_SUPPORT_NAME))}) {
        QLibrary library(QDir::cleanPath(path));
        if (const auto print = reinterpret_cast<Printer::PrintFunction>(library.resolve(PrintEntry)))
            return print;
        said << library.errorString();
    }
    qCWarning(lcPrinting).noquote() << "cannot load the print support:" << said.join(QStringLiteral("; "));
    return nullptr;
}

}  // namespace

QString Printer::printImage(const QImage& image, QSizeF inches) {
    if (!print_) print_ = loadPrintSupport();
    if (!print_)
        return QCoreApplication::translate("Printer",
                                           "The model was not printed: the printer could not be started.");
    QString said;
    print_(image, inches, pdfFile_, make_, said);
    return said;
}

}  // namespace gridcraft
