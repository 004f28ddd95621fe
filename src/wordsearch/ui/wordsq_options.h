#pragma once
// The Wordsearch Maker's options dialog (`WordsqOptions`): directions, case, fill (random letters of
// an alphabet, with or without distracters, or a hidden text), size, shape and border, and the puzzle
// font and colour. OK checks the choices, writes them into the document and AppState, and tells the
// window through three flags whether the puzzle must be made again (LayoutOptionsChanged), its free
// cells filled again (FillOptionsChanged) or only drawn again (DisplayOptionsChanged).

#include "frame/platform.h"
#include "shell/app_state.h"
#include "wordsearch/document.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lexorin {

class WordsqOptions : public QDialog {
    Q_OBJECT
public:
    WordsqOptions(AppState& state, Platform& platform, QWidget* parent = nullptr);

    /// Prepares a showing over `doc` (the window's document, changed in place by OK).
    void Prepare(WordsearchDocument& doc);
    /// True when the dialog was closed by OK.
    bool Accepted() const { return accepted_; }
    bool FillOptionsChanged() const { return fillChanged_; }
    std::function<void()> openHelp;

    QCheckBox* DirectionBox(int k) const { return directions_[static_cast<std::size_t>(k)]; }
    QRadioButton* UpperCase() const { return option1_; }
    QRadioButton* LowerCase() const { return option2_; }
    QRadioButton* RandomFill() const { return option5_; }
    QRadioButton* SpecifiedFill() const { return option6_; }
    QComboBox* AlphabetList() const { return getAlpha_; }
    QCheckBox* Distracters() const { return check1_; }
    QLineEdit* Across() const { return text1_; }
    QLineEdit* Down() const { return text2_; }
    QRadioButton* ShapeOption(int shape) const { return shapes_[static_cast<std::size_t>(shape == 6 ? 5 : shape)]; }
    QPushButton* OwnShapeButton() const { return label4_; }
    QCheckBox* Border() const { return check2_; }
    QPushButton* FontButton() const { return comFont_; }
    QPushButton* ColourButton() const { return comColour_; }
    QPushButton* OkButton() const { return command1_; }
    QPushButton* CancelButton() const { return command2_; }

    void reject() override { Cancel(); }

private:
    void ApplyCaptions();
    void ChooseShape(int shape);
    void ChooseOwnShapeFile();
    void SizeTyped(QLineEdit* from, QLineEdit* to);
    void SizeLeft(QLineEdit* box);
    void FillChosen(bool random);
    void ChooseFont();
    void ChooseColour();
    void Accept();
    void Cancel();
    QString Text(int entry) const;

    AppState& state_;
    Platform& platform_;
    WordsearchDocument* doc_ = nullptr;
    bool accepted_ = false;
    bool fillChanged_ = false;
    int workingShape_ = 0;
    int columnsAtOpening_ = 20;
    int rowsAtOpening_ = 20;
    int shapeAtOpening_ = 0;
    std::string pathAtOpening_;
    FontRecord workingFont_;
    std::int32_t workingColour_ = -1;

    QGroupBox* frame2_ = nullptr;
    std::array<QCheckBox*, 8> directions_{};
    QGroupBox* frame1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QRadioButton* option6_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* getAlpha_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    std::array<QRadioButton*, 6> shapes_{}; ///< shapes 0 to 4 and the own shape
    QPushButton* label4_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QPushButton* comFont_ = nullptr;
    QPushButton* comColour_ = nullptr;
    QPushButton* commandHelp_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace lexorin
