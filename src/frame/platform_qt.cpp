#include "frame/platform.h"

#include "frame/font_chooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <cmath>

namespace lexorin {

namespace {

QString FilterList(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const auto& f : filters) {
        // The label already names the pattern; Qt takes the pattern from the parentheses.
        parts << (f.label.contains('(') ? f.label : f.label + " (" + f.pattern + ")");
    }
    return parts.join(";;");
}

} // namespace

std::int32_t ColourValue(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

std::optional<QString> QtPlatform::GetOpenFileName(QWidget* owner, const QString& title,
                                                   const std::vector<FileFilter>& filters, const QString& folder) {
    const QString path = QFileDialog::getOpenFileName(owner, title, folder, FilterList(filters));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::GetSaveFileName(QWidget* owner, const QString& title,
                                                   const std::vector<FileFilter>& filters, const QString& folder) {
    // The program asks its own overwrite question after applying the extension rule.
    const QString path = QFileDialog::getSaveFileName(owner, title, folder, FilterList(filters), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

Answer QtPlatform::AskQuestion(QWidget* owner, const QString& text) {
    const auto button =
        QMessageBox::warning(owner, "Lexorin", text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

void QtPlatform::ShowMessage(QWidget* owner, const QString& text) {
    QMessageBox::information(owner, "Lexorin", text);
}

void QtPlatform::Beep() {
    QApplication::beep();
}

std::optional<FontRecord> QtPlatform::ChooseFont(QWidget* owner, const FontRecord& start) {
    QFontDialog dialog(owner);
    // Qt's own dialog: the one whose family box can show a name the system lacks.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    StartFontDialog(dialog, start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontDialogChoice(dialog, start);
}

std::int32_t QtPlatform::ChooseColour(QWidget* owner, std::int32_t initial, bool fullOpen) {
    const QColor start(initial & 0xff, (initial >> 8) & 0xff, (initial >> 16) & 0xff);
    // Qt's chooser always shows its full form, which is what every caller asks for.
    (void)fullOpen;
    const QColor chosen = QColorDialog::getColor(start, owner);
    if (!chosen.isValid())
        return -1;
    return ColourValue(chosen.red(), chosen.green(), chosen.blue());
}

QString QtPlatform::BrowseForFolder(QWidget* owner, const QString& title) {
    return QFileDialog::getExistingDirectory(owner, title, title);
}

void QtPlatform::OpenUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

bool QtPlatform::ChoosePrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    // The dialog writes the choice into the printer itself; a printer chosen again under the same
    // name keeps the printer object and its settings.
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::RunModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace lexorin
