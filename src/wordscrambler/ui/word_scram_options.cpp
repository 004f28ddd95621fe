/*
 * Builds the Word Scrambler options dialog from fixed-position controls and moves values between
 * it and the shared AppState. Prepare must run before each showing: it sets the captions, loads
 * the controls from AppState and forgets any font, colour or change left from the last showing.
 * The font and colour buttons only record picks in chosenFont_ and chosenColour_. Accept writes
 * the controls and those picks into AppState and sets changed_, while Cancel, Escape and the close
 * box write nothing. Both hide the dialog, and the caller reads OptionsChanged afterwards.
 */
#include "wordscrambler/ui/word_scram_options.h"

#include "printui/print_dialogs.h"
#include "wordscrambler/scrambler_document.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace lexorin {

namespace {

// Creates a child control of the given type under parent, names it so it can be found by object
// name, and places it with each coordinate passed through Tw; the parent owns and deletes it.
template <typename Control> Control* Placed(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(Tw(x), Tw(y), Tw(w), Tw(h));
    return control;
}

} // namespace

WordScramOptions::WordScramOptions(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("WordScramOptions");
    setModal(true);
    setFixedSize(Tw(5400), Tw(3540));
    setStyleSheet("QDialog#WordScramOptions { background: rgb(192,192,192); }");

    frame1_ = Placed<QGroupBox>(this, "Frame1", 240, 120, 2400, 1560);
    option1_ = Placed<QRadioButton>(frame1_, "Option1", 180, 360, 2100, 330);
    option2_ = Placed<QRadioButton>(frame1_, "Option2", 180, 720, 2100, 330);
    option3_ = Placed<QRadioButton>(frame1_, "Option3", 180, 1080, 2100, 330);
    frame2_ = Placed<QGroupBox>(this, "Frame2", 2760, 120, 2400, 1560);
    check2_ = Placed<QCheckBox>(frame2_, "Check2", 180, 360, 2100, 330);
    option4_ = Placed<QRadioButton>(frame2_, "Option4", 180, 720, 2100, 330);
    option5_ = Placed<QRadioButton>(frame2_, "Option5", 180, 1080, 2100, 330);
    check1_ = Placed<QCheckBox>(this, "Check1", 360, 1800, 4800, 330);

    comFont_ = Placed<QPushButton>(this, "ComFont", 240, 2340, 1560, 420);
    comColour_ = Placed<QPushButton>(this, "ComColour", 1920, 2340, 1560, 420);
    commandHelp_ = Placed<QPushButton>(this, "CommandHelp", 3600, 2340, 1560, 420);
    command1_ = Placed<QPushButton>(this, "Command1", 1920, 2940, 1560, 420);
    command2_ = Placed<QPushButton>(this, "Command2", 3600, 2940, 1560, 420);
    // Enter anywhere in the dialog presses OK.
    command1_->setDefault(true);
    command1_->setAutoDefault(true);
    // Any other button left auto-default would take over Enter while it has the focus, so only OK
    // keeps it.
    for (QPushButton* b : {comFont_, comColour_, commandHelp_, command2_})
        b->setAutoDefault(false);

    connect(comFont_, &QPushButton::clicked, this, &WordScramOptions::ChooseFont);
    connect(comColour_, &QPushButton::clicked, this, &WordScramOptions::ChooseColour);
    connect(command1_, &QPushButton::clicked, this, &WordScramOptions::Accept);
    connect(command2_, &QPushButton::clicked, this, &WordScramOptions::Cancel);
    connect(commandHelp_, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
}

QRadioButton* WordScramOptions::CaseOption(int letterCase) const {
    // Any value other than CaseUpper or CaseLower, including one out of range, selects the third
    // button.
    return letterCase == CaseUpper ? option1_ : letterCase == CaseLower ? option2_ : option3_;
}

void WordScramOptions::Prepare() {
    setWindowTitle(EntryCaption(state_, 84));
    frame1_->setTitle(EntryCaption(state_, 75) + ":");
    const struct {
        QAbstractButton* control;
        int entry;
    } captions[] = {{option1_, 79},   {option2_, 80},     {option3_, 85},  {check2_, 113},
                    {option4_, 117},  {option5_, 118},    {check1_, 253},  {comFont_, 70},
                    {comColour_, 83}, {commandHelp_, 33}, {command1_, 68}, {command2_, 69}};
    for (const auto& c : captions)
        c.control->setText(EntryCaption(state_, c.entry));
    CaseOption(state_.LetterCase)->setChecked(true);
    check2_->setChecked(state_.NumberLines);
    (state_.DoubleLineSpacing ? option5_ : option4_)->setChecked(true);
    check1_->setChecked(state_.ScramblerExtraWord);
    // The picks of a previous showing are dropped here, so a font or colour chosen and then
    // cancelled does not come back on the next OK.
    fontChosen_ = false;
    chosenColour_ = -1;
    changed_ = false;
    command1_->setFocus();
}

void WordScramOptions::ChooseFont() {
    // A second press in the same showing starts from the font already picked rather than the saved
    // one.
    const auto chosen = platform_.ChooseFont(this, fontChosen_ ? chosenFont_ : state_.PuzzleFont);
    // An empty result means the font dialog was cancelled, and any earlier pick stays.
    if (!chosen)
        return;
    chosenFont_ = *chosen;
    fontChosen_ = true;
}

void WordScramOptions::ChooseColour() {
    const std::int32_t start = chosenColour_ >= 0 ? chosenColour_ : state_.PuzzleFont.colour;
    const std::int32_t colour = platform_.ChooseColour(this, start, false);
    // A negative colour means no colour was chosen, which leaves chosenColour_ at its earlier pick
    // or at -1.
    if (colour >= 0)
        chosenColour_ = colour;
}

void WordScramOptions::Accept() {
    AppState& s = state_;
    const bool phrase = check1_->isChecked();
    const std::int16_t letterCase = option1_->isChecked() ? CaseUpper : option2_->isChecked() ? CaseLower : CaseAsTyped;
    const FontRecord fontBefore = s.PuzzleFont;
    // Compared before the writes below, since these overwrite the values being compared; the line
    // and spacing options do not count as a change.
    changed_ = phrase != s.ScramblerExtraWord || letterCase != s.LetterCase;
    s.ScramblerExtraWord = phrase;
    if (!phrase)
        s.HiddenText.clear();
    s.LetterCase = letterCase;
    s.NumberLines = check2_->isChecked();
    s.DoubleLineSpacing = option5_->isChecked();
    if (fontChosen_) {
        // An empty name or a size of zero or less leaves that part of the current font, while bold
        // and italic are always taken from the pick.
        if (!chosenFont_.name.empty())
            s.PuzzleFont.name = chosenFont_.name;
        if (chosenFont_.size > 0)
            s.PuzzleFont.size = chosenFont_.size;
        s.PuzzleFont.bold = chosenFont_.bold;
        s.PuzzleFont.italic = chosenFont_.italic;
    }
    if (chosenColour_ >= 0)
        s.PuzzleFont.colour = chosenColour_;
    // Compares the whole font record, so a colour pick alone also counts as a change.
    changed_ = changed_ || !(s.PuzzleFont == fontBefore);
    hide();
}

void WordScramOptions::Cancel() {
    // AppState is left as it was, and the caller sees no change.
    changed_ = false;
    hide();
}

} // namespace lexorin
