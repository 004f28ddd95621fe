#pragma once
// Helpers of the window tests: answers for the scripted platform's printer and modal dialogs, and
// typing through a window's own key handling.

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <QTest>

#include <functional>

namespace lexorin::test {

/// A printer dialog answer that prints to the PDF file `path`.
inline std::function<bool(QPrinter&)> PrintToPdf(const QString& path) {
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

/// A modal action for a dialog with a set-up timer: shows it, waits until it is set up, then runs `then`.
template <typename Dialog> std::function<void(QDialog&)> WhenReady(std::function<void(Dialog&)> then) {
    return [then](QDialog& d) {
        auto& dialog = dynamic_cast<Dialog&>(d);
        dialog.show();
        QTRY_VERIFY(dialog.Ready());
        then(dialog);
    };
}

/// Types `text` into `box` one key at a time (QTest refuses text outside Latin-1); a line feed is Enter.
inline void TypeKeys(QWidget* box, const QString& text) {
    box->setFocus();
    for (QChar c : text) {
        if (c == '\n')
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Return, QString("\r"), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace lexorin::test
