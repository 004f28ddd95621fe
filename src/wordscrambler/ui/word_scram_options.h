#pragma once
// The Word Scrambler's options dialog (`WordScramOptions`): the case of the scrambled words, numbered
// lines and their spacing, the extra word or phrase, and the puzzle font and colour. Nothing is
// applied before OK.

#include "frame/platform.h"
#include "shell/app_state.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace lexorin {

class WordScramOptions : public QDialog {
    Q_OBJECT
public:
    WordScramOptions(AppState& state, Platform& platform, QWidget* parent = nullptr);

    /// Prepares a showing: captions, and the controls from LetterCase, NumberLines, DoubleLineSpacing
    /// and ScramblerExtraWord.
    void Prepare();
    /// True when OK changed the case, the phrase option or the puzzle font.
    bool OptionsChanged() const { return changed_; }
    std::function<void()> openHelp;

    QRadioButton* CaseOption(int letterCase) const; ///< 0 as typed, 1 lower case, 2 upper case
    QCheckBox* NumberLinesBox() const { return check2_; }
    QRadioButton* SpacingOption(int i) const { return i == 0 ? option4_ : option5_; }
    QCheckBox* PhraseBox() const { return check1_; }
    QPushButton* FontButton() const { return comFont_; }
    QPushButton* ColourButton() const { return comColour_; }
    QPushButton* OkButton() const { return command1_; }
    QPushButton* CancelButton() const { return command2_; }
    /// Escape and the close box act as Cancel.
    void reject() override { Cancel(); }

private:
    void ChooseFont();
    void ChooseColour();
    void Accept();
    void Cancel();

    AppState& state_;
    Platform& platform_;
    FontRecord chosenFont_;
    bool fontChosen_ = false;
    std::int32_t chosenColour_ = -1;
    bool changed_ = false;

    QGroupBox* frame1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* comFont_ = nullptr;
    QPushButton* comColour_ = nullptr;
    QPushButton* commandHelp_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace lexorin
