#pragma once
// The crossword's options dialog (`CrossOptions`): the puzzle font (held until OK), its colour and the
// background fill of the empty cells with its colour (both applied at once, put back by Cancel).

#include "frame/platform.h"
#include "shell/app_state.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lexorin {

class CrossOptions : public QDialog {
    Q_OBJECT
public:
    CrossOptions(AppState& state, Platform& platform, QWidget* parent = nullptr);

    /// Prepares a showing: captions, the fill box from AppState, the values Cancel puts back.
    void Prepare();
    /// True when OK or one of the at-once settings changed something since Prepare.
    bool OptionsChanged() const { return changed_; }
    /// Called after an at-once change (the window redraws the crossword).
    std::function<void()> applied;
    std::function<void()> openHelp;

    QPushButton* FontButton() const { return comFont_; }
    QPushButton* ColourButton() const { return comColour_; }
    QCheckBox* FillBox() const { return check1_; }
    QPushButton* BackColourButton() const { return comBackColour_; }
    QPushButton* OkButton() const { return comOk_; }
    QPushButton* CancelButton() const { return comCancel_; }
    /// Escape and the window's close act as Cancel: what was applied at once is put back.
    void reject() override { Cancel(); }

private:
    void ChooseFont();
    void ChooseColour();
    void ToggleFill();
    void ChooseBackColour();
    void Accept();
    void Cancel();
    void Applied();

    AppState& state_;
    Platform& platform_;
    FontRecord chosenFont_;
    bool fontChosen_ = false;
    std::int32_t colourAtOpening_ = 0;
    std::int32_t backColourAtOpening_ = 0;
    bool fillAtOpening_ = false;
    bool changed_ = false;

    QPushButton* comFont_ = nullptr;
    QPushButton* comColour_ = nullptr;
    QLabel* label2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* comBackColour_ = nullptr;
    QPushButton* comOk_ = nullptr;
    QPushButton* comCancel_ = nullptr;
    QPushButton* comHelp_ = nullptr;
};

} // namespace lexorin
