#pragma once

#include "shell/app_state.h"
// A Platform for tests: every dialog answers from a queue filled by the test, and every question is
// recorded. A modal dialog of the program runs the next scripted action on the dialog itself (for
// example a click on one of its buttons) and returns; with no action queued it is closed unanswered.

#include "frame/platform.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace lexorin::test {

class ScriptedPlatform : public Platform {
public:
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<Answer> questionAnswers;
    std::deque<std::optional<FontRecord>> fontAnswers;
    std::deque<std::int32_t> colourAnswers;
    std::deque<QString> folderAnswers;
    std::deque<std::function<void(QDialog&)>> modalActions;
    /// Answers of the printer dialog: each sets up the printer (for example a PDF file) and returns
    /// true for OK; with none queued the dialog is cancelled.
    std::deque<std::function<bool(QPrinter&)>> printerAnswers;

    QStringList messages;     ///< texts of ShowMessage, in order
    QStringList questions;    ///< texts of AskQuestion
    QStringList dialogTitles; ///< titles of the file dialogs
    QStringList modalDialogs; ///< object names of the dialogs run modally
    QStringList folderTitles; ///< titles of the folder browser
    QStringList urls;
    std::vector<std::vector<FileFilter>> filters; ///< filter lists of the file dialogs
    int beeps = 0;
    int printerDialogs = 0; ///< how often the printer dialog was shown

    std::optional<QString> GetOpenFileName(QWidget* owner, const QString& title, const std::vector<FileFilter>& f,
                                           const QString& folder) override;
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& title, const std::vector<FileFilter>& f,
                                           const QString& folder) override;
    Answer AskQuestion(QWidget* owner, const QString& text) override;
    void ShowMessage(QWidget* owner, const QString& text) override;
    void Beep() override { ++beeps; }
    std::optional<FontRecord> ChooseFont(QWidget* owner, const FontRecord& start) override;
    std::int32_t ChooseColour(QWidget* owner, std::int32_t initial, bool fullOpen) override;
    QString BrowseForFolder(QWidget* owner, const QString& title) override;
    void OpenUrl(const QString& url) override { urls << url; }
    bool ChoosePrinter(QWidget* owner, QPrinter& printer) override;
    void RunModal(QDialog& dialog) override;
};

/// Closes every open tool window without the save-changes question (a test's clean-up).
void CloseAllToolWindows(AppState& state);

} // namespace lexorin::test
