#pragma once
// Scripted answers for the dialogs of the window tests: a dialog of the program run modally through
// the ScriptedPlatform, acted on once its set-up timer has run, and a printer dialog that chooses a
// PDF file.

#include <QDialog>
#include <QString>
#include <QTest>

#include <functional>

class QPrinter;

namespace lexorin::test {

/// The printer dialog's answer that prints to the PDF file `path`.
std::function<bool(QPrinter&)> PrintToPdf(const QString& path);

/// A modal action that shows the dialog, waits until its set-up ran (`Ready()`) and hands it to `then`.
template <typename Dialog> std::function<void(QDialog&)> WhenReady(std::function<void(Dialog&)> then) {
    return [then](QDialog& d) {
        auto& dialog = dynamic_cast<Dialog&>(d);
        dialog.show();
        if (!QTest::qWaitFor([&] { return dialog.Ready(); }, 5000))
            QTest::qFail("the dialog's set-up did not run", __FILE__, __LINE__);
        else
            then(dialog);
    };
}

} // namespace lexorin::test
