#pragma once
// The Text Maze's options dialog (`MazeOptions`): the grid size or "Smallest possible", the fill
// character, the case, the spread (Compact or Spaced, with boxed letters only when Spaced) and the
// puzzle font and colour. OK checks the size and applies the values in a fixed order, raising
// LayoutOptionsChanged or DisplayOptionsChanged for what changed; Cancel (and Escape) changes nothing.

#include "frame/platform.h"
#include "maze/maze_document.h"
#include "shell/app_state.h"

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

class MazeOptions : public QDialog {
    Q_OBJECT
public:
    MazeOptions(AppState& state, Platform& platform, QWidget* parent = nullptr);

    /// Prepares a showing on `doc` (the window's document, changed by OK) and starts the timer that
    /// loads the values into the controls.
    void Prepare(MazeDocument& doc);
    /// True once the values are loaded for this showing.
    bool Ready() const { return ready_; }
    /// Help opens the Text Maze's instruction screens.
    std::function<void()> openHelp;

    QLineEdit* AcrossBox() const { return text1_; }
    QLineEdit* DownBox() const { return text2_; }
    QLineEdit* FillBox() const { return text3_; }
    QCheckBox* SmallestBox() const { return check2_; }
    QCheckBox* BoxedBox() const { return check1_; }
    QRadioButton* CaseOption(int letterCase) const; ///< 0 as typed, 1 upper, 2 lower
    QRadioButton* CompactOption() const { return option4_; }
    QRadioButton* SpacedOption() const { return option5_; }
    QPushButton* FontButton() const { return comFont_; }
    QPushButton* ColourButton() const { return comColour_; }
    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }
    QPushButton* HelpButton() const { return commandHelp_; }

    /// OK: checks the size, applies the values and closes; a refused size keeps the dialog open.
    void Accept();
    void reject() override { hide(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyCaptions();
    void LoadValues();
    void SpreadClicked();
    void ChooseFont();
    void ChooseColour();

    AppState& state_;
    Platform& platform_;
    MazeDocument* doc_ = nullptr;
    FontRecord chosenFont_;
    bool fontChosen_ = false;
    std::int32_t chosenColour_ = -1;
    bool ready_ = false;

    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QPushButton* comFont_ = nullptr;
    QPushButton* comColour_ = nullptr;
    QPushButton* commandHelp_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QTimer* timerLoad_ = nullptr;
};

} // namespace lexorin
