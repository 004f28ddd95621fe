/*
 * Builds the crossword options dialog and carries out its buttons. The colour and the background
 * fill are written into AppState at once, and the applied callback lets the window redraw. Prepare
 * records the values those settings had when the dialog opened; Cancel puts them back. The chosen
 * font is held in chosenFont_ and reaches AppState only through OK. Prepare must run before each
 * showing, because it resets the held font and the changed flag.
 */
#include "crossword/ui/cross_options.h"

#include "printui/print_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace lexorin {

CrossOptions::CrossOptions(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("CrossOptions");
    setModal(true);
    setFixedSize(Tw(4560), Tw(2940));
    setStyleSheet("QDialog#CrossOptions { background: rgb(192,192,192); }");
    // Every button is 420 high; the lambda only sets the object name and the geometry.
    auto button = [this](const char* name, int x, int y, int w) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(Tw(x), Tw(y), Tw(w), Tw(420));
        return b;
    };
    comFont_ = button("ComFont", 240, 240, 1935);
    comColour_ = button("ComColour", 2385, 240, 1935);
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setGeometry(Tw(240), Tw(720), Tw(4080), Tw(300));
    check1_ = new QCheckBox(this);
    check1_->setObjectName("Check1");
    check1_->setGeometry(Tw(240), Tw(1260), Tw(1935), Tw(420));
    comBackColour_ = button("ComBackColour", 2385, 1260, 1935);
    comOk_ = button("ComOK", 240, 2100, 1215);
    comCancel_ = button("ComCancel", 1680, 2100, 1215);
    comHelp_ = button("ComHelp", 3105, 2100, 1215);
    connect(comFont_, &QPushButton::clicked, this, &CrossOptions::ChooseFont);
    connect(comColour_, &QPushButton::clicked, this, &CrossOptions::ChooseColour);
    connect(check1_, &QCheckBox::clicked, this, &CrossOptions::ToggleFill);
    connect(comBackColour_, &QPushButton::clicked, this, &CrossOptions::ChooseBackColour);
    connect(comOk_, &QPushButton::clicked, this, &CrossOptions::Accept);
    connect(comCancel_, &QPushButton::clicked, this, &CrossOptions::Cancel);
    // The dialog does not depend on a help handler: without one, Help does nothing.
    connect(comHelp_, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
}

void CrossOptions::Prepare() {
    setWindowTitle(EntryCaption(state_, 84));
    comFont_->setText(EntryCaption(state_, 70));
    comColour_->setText(EntryCaption(state_, 83));
    label2_->setText(EntryCaption(state_, 71));
    check1_->setText(EntryCaption(state_, 249));
    comBackColour_->setText(EntryCaption(state_, 250));
    comOk_->setText(EntryCaption(state_, 68));
    comCancel_->setText(EntryCaption(state_, 69));
    comHelp_->setText(EntryCaption(state_, 33));
    check1_->setChecked(state_.CrosswordBackgroundFill);
    // In Polish the button works without the box ticked: it then moves the focus to the box.
    comBackColour_->setEnabled(state_.CrosswordBackgroundFill || state_.LanguageIndex == LanguagePolish);
    // These are the values Cancel puts back. The font is not among them, because it is never
    // changed before OK.
    colourAtOpening_ = state_.PuzzleFont.colour;
    backColourAtOpening_ = state_.CrosswordBackgroundColour;
    fillAtOpening_ = state_.CrosswordBackgroundFill;
    fontChosen_ = false;
    changed_ = false;
}

// Marks the dialog as changed and lets the window redraw the crossword at once.
void CrossOptions::Applied() {
    changed_ = true;
    if (applied)
        applied();
}

void CrossOptions::ChooseFont() {
    // A second visit to the font dialog starts from the font chosen on the first, not from the one
    // in use.
    FontRecord start = fontChosen_ ? chosenFont_ : state_.PuzzleFont;
    const auto chosen = platform_.ChooseFont(this, start);
    if (!chosen)
        return;
    chosenFont_ = *chosen;
    fontChosen_ = true;
    changed_ = true;
}

void CrossOptions::ChooseColour() {
    const std::int32_t colour = platform_.ChooseColour(this, state_.PuzzleFont.colour, false);
    // A negative result, or the colour already in use, leaves the state and the changed flag
    // alone.
    if (colour < 0 || colour == state_.PuzzleFont.colour)
        return;
    state_.PuzzleFont.colour = colour;
    Applied();
}

void CrossOptions::ToggleFill() {
    state_.CrosswordBackgroundFill = check1_->isChecked();
    comBackColour_->setEnabled(state_.CrosswordBackgroundFill || state_.LanguageIndex == LanguagePolish);
    Applied();
}

void CrossOptions::ChooseBackColour() {
    // This branch is reachable only where the button stays enabled with the box unticked, which is
    // the Polish case from Prepare.
    if (!check1_->isChecked()) {
        check1_->setFocus();
        return;
    }
    const std::int32_t colour = platform_.ChooseColour(this, state_.CrosswordBackgroundColour, false);
    if (colour < 0 || colour == state_.CrosswordBackgroundColour)
        return;
    state_.CrosswordBackgroundColour = colour;
    Applied();
}

void CrossOptions::Accept() {
    // The colour is not taken from the chosen font: it stays whatever ChooseColour set. An empty
    // font name keeps the old name.
    if (fontChosen_) {
        FontRecord& font = state_.PuzzleFont;
        if (!chosenFont_.name.empty())
            font.name = chosenFont_.name;
        font.size = chosenFont_.size;
        font.bold = chosenFont_.bold;
        font.italic = chosenFont_.italic;
    }
    hide();
}

void CrossOptions::Cancel() {
    // Puts back what the at-once settings changed, then calls applied so the crossword is redrawn
    // with the old look. changed_ is cleared so the window does not mark the document as changed.
    state_.PuzzleFont.colour = colourAtOpening_;
    state_.CrosswordBackgroundColour = backColourAtOpening_;
    state_.CrosswordBackgroundFill = fillAtOpening_;
    changed_ = false;
    if (applied)
        applied();
    hide();
}

} // namespace lexorin
