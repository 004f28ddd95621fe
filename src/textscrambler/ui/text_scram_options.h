#pragma once
// The Text Scrambler's options dialog (`TextScramOptions`): the scramble style, the letter case, line
// numbers and spacing, and the puzzle font and its colour. Nothing changes until OK; OK raises
// LayoutOptionsChanged for a new style and DisplayOptionsChanged for a new case or font.

#include "frame/platform.h"
#include "shell/app_state.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lexorin {

class TextScramOptions : public QDialog {
    Q_OBJECT
public:
    /// `scrambleStyle` is the window's style (1 letters, 2 words, 3 lines); OK writes it back.
    TextScramOptions(AppState& state, Platform& platform, std::int16_t& scrambleStyle, QWidget* parent = nullptr);

    /// Starts the set-up timer: captions and the current values are filled in once it fires.
    void StartTimer();
    /// True once the set-up ran for this showing.
    bool Ready() const { return ready_; }
    bool Accepted() const { return accepted_; }
    std::function<void()> openHelp;

    QRadioButton* StyleOption(int style) const { return styles_[style - 1]; } ///< Option4 to Option6
    QRadioButton* CaseOption(int letterCase) const { return cases_[letterCase]; } ///< 0 Option3, 1 Option1, 2 Option2
    QCheckBox* NumberLinesBox() const { return check2_; }
    QRadioButton* SpacingOption(bool doubleSpacing) const { return doubleSpacing ? option8_ : option7_; }
    QPushButton* FontButton() const { return comFont_; }
    QPushButton* ColourButton() const { return comColour_; }
    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }
    /// Escape and the close box act as Cancel.
    void reject() override { Cancel(); }

private:
    void SetUp();
    void ChooseFont();
    void ChooseColour();
    void Accept();
    void Cancel();

    AppState& state_;
    Platform& platform_;
    std::int16_t& scrambleStyle_;
    std::optional<FontRecord> chosenFont_;
    std::int32_t chosenColour_ = -1;
    bool ready_ = false;
    bool accepted_ = false;

    QTimer* timer_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QRadioButton* styles_[3] = {};
    QRadioButton* cases_[3] = {};
    QCheckBox* check2_ = nullptr;
    QRadioButton* option7_ = nullptr;
    QRadioButton* option8_ = nullptr;
    QPushButton* comFont_ = nullptr;
    QPushButton* comColour_ = nullptr;
    QPushButton* commandHelp_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace lexorin
