/*
 * Builds the printer dialog's answer, which points the QPrinter at a PDF file and accepts the
 * dialog.
 */
#include "dialog_script.h"

#include <QPrinter>

namespace lexorin::test {

std::function<bool(QPrinter&)> PrintToPdf(const QString& path) {
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

} // namespace lexorin::test
