#pragma once
// The three small windows that change what the settings file keeps: the language selector, the
// defaults dialog (default font, documents folder, and the code page of the documents) and the tip
// box shown at start until it is ticked away. Each is set up by Prepare() just before it is shown
// modally through the platform.

#include "frame/platform.h"
#include "shell/app_state.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace lexorin {

class LanguageSelect : public QDialog {
public:
    LanguageSelect(AppState& state, QWidget* parent = nullptr);
    void Prepare();
    /// A click on flag or name `index` (5 has no flag and does nothing).
    void ChooseLanguage(int index);
    /// Run after each choice: the window in use takes the new language.
    std::function<void()> languageChanged;
    /// Escape or the window's close: only once a language is set.
    void reject() override;

private:
    /// The arrow keys move the focus from flag to flag as they stand on the window.
    void MoveFlagFocus(int from, int key);

    AppState& state_;
    std::array<QFrame*, 8> surrounds_{};
    std::array<QWidget*, 8> flags_{}; ///< the focusable flags (none at index 5)
    QPushButton* ok_ = nullptr;
    QWidget* sink_ = nullptr;
};

class SetDefaults : public QDialog {
public:
    SetDefaults(AppState& state, Platform& platform, QWidget* parent = nullptr);
    void Prepare();

private:
    void ChooseFont();
    void ChooseColour();
    void ChoosePath();
    void Accept();

    AppState& state_;
    Platform& platform_;
    FontRecord working_;
    std::string chosenFolder_;
    std::string rememberedFolder_;
    QComboBox* codePage_ = nullptr;
    QLabel* charsetLabel_ = nullptr;
};

class TipBox : public QDialog {
public:
    TipBox(AppState& state, Platform& platform, QWidget* parent = nullptr);
    void Prepare();
    /// Where the link leads: the folder of the sample worksheets in the language (a file address
    /// for the file manager); empty when the program has no samples.
    static QString PageAddress(int languageIndex);
    /// Opened instead when there are no samples: the general instruction screen.
    std::function<void()> showInstructions;

private:
    void OpenLink();
    void CloseBox();

    AppState& state_;
    Platform& platform_;
    QLabel* text_ = nullptr;
    QLabel* cover_ = nullptr;
    QLabel* link_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPushButton* close_ = nullptr;
    QWidget* sink_ = nullptr;
};

} // namespace lexorin
