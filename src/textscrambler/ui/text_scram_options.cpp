/*
 * Builds the Text Scrambler options dialog in code and moves values between its widgets and the
 * shared app state. The caller runs StartTimer before showing the dialog; the single-shot timer
 * then runs SetUp, which fills in captions and ticks buttons from the window's style and the app
 * state. Font and colour picks wait in chosenFont_ and chosenColour_ until Accept writes every
 * value back and raises the change flags. Cancel, Escape and the close box only hide the dialog.
 * Accepted and Ready let the caller tell how a showing ended.
 */
#include "textscrambler/ui/text_scram_options.h"

#include "printui/print_dialogs.h"
#include "textscrambler/engine.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace lexorin {

namespace {

constexpr int FrameWidth = 3000;
constexpr int FrameHeight = 1500;
constexpr int OptionHeight = 330;

QGroupBox* MakeFrame(QWidget* parent, const char* name, int x, int y) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(Tw(x), Tw(y), Tw(FrameWidth), Tw(FrameHeight));
    return frame;
}

// Rows are 360 apart starting at 300, so row 0 sits at 300 and row 2 at 1020 inside its frame.
template <typename Button> Button* MakeChoice(QGroupBox* frame, const char* name, int row) {
    auto* choice = new Button(frame);
    choice->setObjectName(name);
    choice->setGeometry(Tw(180), Tw(300 + row * 360), Tw(FrameWidth - 300), Tw(OptionHeight));
    return choice;
}

} // namespace

TextScramOptions::TextScramOptions(AppState& state, Platform& platform, std::int16_t& scrambleStyle, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), scrambleStyle_(scrambleStyle) {
    setObjectName("TextScramOptions");
    setModal(true);
    setFixedSize(Tw(6600), Tw(4140));
    setStyleSheet("QDialog#TextScramOptions { background: rgb(192,192,192); }");

    frame1_ = MakeFrame(this, "Frame1", 240, 120);
    frame3_ = MakeFrame(this, "Frame3", 3360, 120);
    frame2_ = MakeFrame(this, "Frame2", 240, 1800);
    styles_[0] = MakeChoice<QRadioButton>(frame1_, "Option4", 0);
    styles_[1] = MakeChoice<QRadioButton>(frame1_, "Option5", 1);
    styles_[2] = MakeChoice<QRadioButton>(frame1_, "Option6", 2);
    // The case buttons are stored by case number, not by position. The top button is case 1, the
    // second is case 2, and the third is case 0.
    cases_[1] = MakeChoice<QRadioButton>(frame3_, "Option1", 0);
    cases_[2] = MakeChoice<QRadioButton>(frame3_, "Option2", 1);
    cases_[0] = MakeChoice<QRadioButton>(frame3_, "Option3", 2);
    check2_ = MakeChoice<QCheckBox>(frame2_, "Check2", 0);
    option7_ = MakeChoice<QRadioButton>(frame2_, "Option7", 1);
    option8_ = MakeChoice<QRadioButton>(frame2_, "Option8", 2);

    auto button = [this](const char* name, int x, int y, int w) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(Tw(x), Tw(y), Tw(w), Tw(420));
        return b;
    };
    comFont_ = button("ComFont", 3360, 1920, 1440);
    comColour_ = button("ComColour", 4920, 1920, 1440);
    commandHelp_ = button("CommandHelp", 3360, 2520, 3000);
    cmdOk_ = button("CmdOK", 3360, 3480, 1440);
    cmdCancel_ = button("CmdCancel", 4920, 3480, 1440);
    // Enter in the option buttons acts as OK.
    cmdOk_->setDefault(true);
    // Tab order follows the screen from top to bottom. That puts the case buttons in their
    // displayed order 1, 2, 0.
    QWidget* order[] = {styles_[0], styles_[1], styles_[2], cases_[1], cases_[2], cases_[0], check2_,
                              option7_,   option8_,   comFont_,  comColour_, commandHelp_, cmdOk_, cmdCancel_};
    // Each pass chains one widget to the next, so the 14 widgets give 13 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(comFont_, &QPushButton::clicked, this, &TextScramOptions::ChooseFont);
    connect(comColour_, &QPushButton::clicked, this, &TextScramOptions::ChooseColour);
    connect(cmdOk_, &QPushButton::clicked, this, &TextScramOptions::Accept);
    connect(cmdCancel_, &QPushButton::clicked, this, &TextScramOptions::Cancel);
    connect(commandHelp_, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
    // SetUp runs 20 ms after each StartTimer, once per showing.
    timer_->setInterval(20);
    connect(timer_, &QTimer::timeout, this, &TextScramOptions::SetUp);
}

// Clears the picks of any earlier showing, so a font or colour chosen before a Cancel does not
// carry into this one. Ready stays false until SetUp has run.
void TextScramOptions::StartTimer() {
    ready_ = false;
    accepted_ = false;
    chosenFont_.reset();
    chosenColour_ = -1;
    timer_->start();
}

void TextScramOptions::SetUp() {
    const auto caption = [this](int entry) { return EntryCaption(state_, entry); };
    setWindowTitle(caption(84));
    frame1_->setTitle(caption(106) + ":");
    frame3_->setTitle(caption(75) + ":");
    styles_[0]->setText(caption(107));
    styles_[1]->setText(caption(108));
    styles_[2]->setText(caption(109));
    cases_[1]->setText(caption(79));
    cases_[2]->setText(caption(80));
    cases_[0]->setText(caption(85));
    check2_->setText(caption(113));
    option7_->setText(caption(117));
    option8_->setText(caption(118));
    comFont_->setText(caption(70));
    comColour_->setText(caption(83));
    commandHelp_->setText(caption(33));
    cmdOk_->setText(caption(68));
    cmdCancel_->setText(caption(69));

    // Clamped so that an out-of-range stored style still ticks a button: 0 ticks letters and 7
    // ticks lines. The style minus one indexes styles_.
    const int style = std::clamp<int>(scrambleStyle_, ScrambleLetters, ScrambleLines);
    styles_[style - 1]->setChecked(true);
    // Clamped in the same way: a case of 5 ticks the case 2 button, and -1 ticks the case 0
    // button.
    cases_[std::clamp<int>(state_.LetterCase, 0, 2)]->setChecked(true);
    check2_->setChecked(state_.NumberLines);
    SpacingOption(state_.DoubleLineSpacing)->setChecked(true);
    styles_[style - 1]->setFocus();
    ready_ = true;
}

void TextScramOptions::ChooseFont() {
    // The picker starts from an earlier pick in this showing, or else from the current puzzle
    // font. An empty result keeps the earlier pick.
    const auto chosen = platform_.ChooseFont(this, chosenFont_.value_or(state_.PuzzleFont));
    if (chosen)
        chosenFont_ = chosen;
}

void TextScramOptions::ChooseColour() {
    // -1 means no pick has been made yet, so the picker starts from the puzzle font's colour. A
    // negative result from the picker leaves the earlier pick.
    const std::int32_t start = chosenColour_ >= 0 ? chosenColour_ : state_.PuzzleFont.colour;
    const std::int32_t colour = platform_.ChooseColour(this, start, false);
    if (colour >= 0)
        chosenColour_ = colour;
}

void TextScramOptions::Accept() {
    AppState& s = state_;
    std::int16_t letterCase = 0;
    // The last checked button wins. If none were checked, the case would read as 0.
    for (std::int16_t c = 0; c < 3; ++c)
        if (cases_[c]->isChecked())
            letterCase = c;
    if (letterCase != s.LetterCase) {
        s.LetterCase = letterCase;
        s.DisplayOptionsChanged = true;
    }
    s.NumberLines = check2_->isChecked();
    s.DoubleLineSpacing = option8_->isChecked();
    // Only a style that differs from the window's style is written back, through the reference
    // into the window's document. A style written back raises LayoutOptionsChanged.
    for (std::int16_t style = ScrambleLetters; style <= ScrambleLines; ++style)
        if (styles_[style - 1]->isChecked() && style != scrambleStyle_) {
            scrambleStyle_ = style;
            s.LayoutOptionsChanged = true;
        }
    FontRecord font = s.PuzzleFont;
    if (chosenFont_) {
        // An empty picked name keeps the old font name. Size, bold and italic are always taken as
        // picked.
        if (!chosenFont_->name.empty())
            font.name = chosenFont_->name;
        font.size = chosenFont_->size;
        font.bold = chosenFont_->bold;
        font.italic = chosenFont_->italic;
    }
    if (chosenColour_ >= 0)
        font.colour = chosenColour_;
    // The whole record is compared, so picking the same font and colour again raises no change
    // flag.
    if (!(font == s.PuzzleFont)) {
        s.PuzzleFont = font;
        s.DisplayOptionsChanged = true;
    }
    accepted_ = true;
    // Hides rather than destroys the dialog, so the same dialog and its widgets serve the next
    // showing.
    hide();
}

void TextScramOptions::Cancel() {
    accepted_ = false;
    hide();
}

} // namespace lexorin
