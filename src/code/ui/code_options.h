#pragma once
// The Code Breaker's options dialog (`CodeOptions`): how the text is coded (a random mix or the
// alphabet moved by 1 to 25 places), which letters are coded, whether y counts as a vowel, the case
// of the display and the print, the print's line options and the puzzle font. A live sample shows a
// word coded with the current choices. Nothing changes before OK; Cancel, Escape and the close box
// leave everything as it was.

#include "frame/platform.h"
#include "shell/app_state.h"
#include "text/random_source.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lexorin {

/// The coding choices the dialog shows and changes (the rest lives in AppState).
struct CodeChoices {
    int codeWhat = 0;    ///< 0 all letters, 1 vowels only, 2 consonants only
    int shiftPlaces = 0; ///< 0 random mix, 1-25 move letters
    bool yIsVowel = true;
    bool operator==(const CodeChoices&) const = default;
};

class CodeOptions : public QDialog {
    Q_OBJECT
public:
    CodeOptions(AppState& state, Platform& platform, QWidget* parent = nullptr);

    /// Prepares a showing with the document's choices; the controls are filled by the dialog's
    /// one-shot timer once it is on screen.
    void Prepare(const CodeChoices& choices);
    /// True once the timer has filled the controls for this showing.
    bool Ready() const { return ready_; }
    /// True when this showing ended with OK.
    bool Accepted() const { return accepted_; }
    /// The choices after OK (unchanged after Cancel).
    const CodeChoices& Choices() const { return choices_; }
    std::function<void()> openHelp;
    /// Seeds the sample's random key (tests).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }

    QRadioButton* MoveLettersOption() const { return option4_; }
    QRadioButton* RandomMixOption() const { return option5_; }
    QLineEdit* MoveLetterText() const { return moveLetterText_; }
    QLabel* SampleLabel() const { return label2_; }
    /// The picture that stands in for the sample in Polish.
    QLabel* SamplePicture() const { return picture_; }
    QRadioButton* WhatOption(int codeWhat) const; ///< 0 all letters, 1 vowels, 2 consonants
    QCheckBox* YIsVowelBox() const { return check1_; }
    QRadioButton* CaseOption(int letterCase) const; ///< 0 as typed, 1 upper, 2 lower
    QCheckBox* NumberLinesBox() const { return check2_; }
    QRadioButton* SpacingOption(int i) const { return i == 0 ? option9_ : option10_; }
    QPushButton* FontButton() const { return comFont_; }
    QPushButton* ColourButton() const { return comColour_; }
    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }

    void reject() override { Cancel(); }

signals:
    void SetUpDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUp();
    void ApplyCaptions();
    void ModeChosen();
    void MoveLettersEdited();
    void UpdateSample();
    int LetterCaseChosen() const;
    int ShiftChosen() const;
    void Accept();
    void Cancel();

    AppState& state_;
    Platform& platform_;
    RandomSource random_;
    CodeChoices choices_;
    FontRecord chosenFont_;
    bool fontChosen_ = false;
    std::int32_t chosenColour_ = -1;
    bool ready_ = false;
    bool accepted_ = false;

    QTimer* timer_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QLineEdit* moveLetterText_ = nullptr;
    QLabel* label1_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* label3_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* option6_ = nullptr;
    QRadioButton* option7_ = nullptr;
    QRadioButton* option8_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QRadioButton* option9_ = nullptr;
    QRadioButton* option10_ = nullptr;
    QPushButton* comFont_ = nullptr;
    QPushButton* comColour_ = nullptr;
    QPushButton* commandHelp_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace lexorin
