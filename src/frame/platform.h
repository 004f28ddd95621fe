#pragma once
// Everything the system provides behind a modal window goes through Platform: file dialogs, the
// overwrite question, message boxes and the beep, the font, colour and folder choosers, opening a
// web address, and running the program's own modal dialogs. The program uses QtPlatform; tests
// install a scripted platform that answers from a queue and records what was asked.

#include "shell/app_state.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;

namespace lexorin {

/// One entry of a file dialog's filter list: "Crossword Files (*.lxx)" with the pattern "*.lxx".
struct FileFilter {
    QString label;
    QString pattern;
};

enum class Answer { Yes, No, Cancel };

class Platform {
public:
    virtual ~Platform() = default;

    /// The open and save dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> GetOpenFileName(QWidget* owner, const QString& title,
                                                   const std::vector<FileFilter>& filters, const QString& folder) = 0;
    virtual std::optional<QString> GetSaveFileName(QWidget* owner, const QString& title,
                                                   const std::vector<FileFilter>& filters, const QString& folder) = 0;
    /// A Yes/No/Cancel question with the warning icon and the title "Lexorin".
    virtual Answer AskQuestion(QWidget* owner, const QString& text) = 0;
    /// A message with an OK button and the title "Lexorin".
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
    virtual void Beep() = 0;
    /// The font chooser starting from `start`: name, size, bold and italic of the choice.
    virtual std::optional<FontRecord> ChooseFont(QWidget* owner, const FontRecord& start) = 0;
    /// The colour chooser: red + 256 x green + 65536 x blue, or -1 when cancelled.
    virtual std::int32_t ChooseColour(QWidget* owner, std::int32_t initial, bool fullOpen) = 0;
    /// The folder browser titled by `title`: the chosen folder, or an empty text when cancelled.
    virtual QString BrowseForFolder(QWidget* owner, const QString& title) = 0;
    virtual void OpenUrl(const QString& url) = 0;
    /// The system print dialog on `printer`: the user's choice of printer (or PDF file), copies,
    /// orientation, paper size, duplex, colour mode and paper source is applied to it. True on OK;
    /// false when cancelled or when the dialog could not be shown.
    virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer) = 0;
    /// Shows one of the program's own dialogs modally and returns when it is closed or hidden.
    virtual void RunModal(QDialog& dialog) = 0;
};

/// The platform of the running program: native-looking Qt dialogs.
class QtPlatform : public Platform {
public:
    std::optional<QString> GetOpenFileName(QWidget* owner, const QString& title, const std::vector<FileFilter>& filters,
                                           const QString& folder) override;
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& title, const std::vector<FileFilter>& filters,
                                           const QString& folder) override;
    Answer AskQuestion(QWidget* owner, const QString& text) override;
    void ShowMessage(QWidget* owner, const QString& text) override;
    void Beep() override;
    std::optional<FontRecord> ChooseFont(QWidget* owner, const FontRecord& start) override;
    std::int32_t ChooseColour(QWidget* owner, std::int32_t initial, bool fullOpen) override;
    QString BrowseForFolder(QWidget* owner, const QString& title) override;
    void OpenUrl(const QString& url) override;
    bool ChoosePrinter(QWidget* owner, QPrinter& printer) override;
    void RunModal(QDialog& dialog) override;
};

/// Twips (1440 to the inch) to device-independent pixels: 15 twips to a pixel at 96 dpi; Qt scales
/// the pixels on high-dpi screens.
constexpr int Tw(int twips) {
    return (twips + 7) / 15;
}

/// Colour values of the documents (red + 256 x green + 65536 x blue) and QColor.
std::int32_t ColourValue(int red, int green, int blue);

} // namespace lexorin
