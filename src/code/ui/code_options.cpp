/*
 * Builds the Code Breaker's modal options dialog and moves its choices between the document, the
 * controls and AppState. Prepare copies the document's coding choices and resets the picks for
 * this showing. A single-shot timer then runs SetUp, which fills the controls while ready_ is
 * false so their change handlers stay quiet, and then draws the first sample. After that, each
 * change of mode, shift, letters or case redraws the sample through UpdateSample. Accept writes
 * case, line and font picks straight into AppState, raises LayoutOptionsChanged or
 * DisplayOptionsChanged, and stores the coding choices for Choices(); Cancel only hides the
 * dialog.
 */
#include "code/ui/code_options.h"

#include "code/code_engine.h"
#include "printui/print_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace lexorin {

namespace {

// Runs each of the four layout numbers through Tw, so every Place call below gives its geometry in
// these units.
QRect TwRect(int x, int y, int w, int h) {
    return {Tw(x), Tw(y), Tw(w), Tw(h)};
}

// Creates a Widget owned by parent, names it and sets its geometry, so each control takes one
// line. The object name matters: the Picture2 style sheet below selects on it.
template <typename Widget> Widget* Place(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(TwRect(x, y, w, h));
    return widget;
}

} // namespace

// Seeds the sample's random source from the clock; SeedRandom replaces it when repeatable samples
// are needed.
CodeOptions::CodeOptions(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), random_(RandomSource::ClockSeed()) {
    setObjectName("CodeOptions");
    setModal(true);
    setFixedSize(Tw(7080), Tw(5460));

    // Code how?
    frame4_ = Place<QGroupBox>(this, "Frame4", 240, 120, 3300, 1560);
    option5_ = Place<QRadioButton>(frame4_, "Option5", 180, 330, 2940, 330);
    option4_ = Place<QRadioButton>(frame4_, "Option4", 180, 690, 2940, 330);
    moveLetterText_ = Place<QLineEdit>(frame4_, "MoveLetterText", 480, 1080, 480, 360);
    // Two characters hold every legal shift from 0 to 25; MoveLettersEdited catches values from 26
    // to 99.
    moveLetterText_->setMaxLength(2);
    // A paste holds to the same rule as typing: digits only.
    moveLetterText_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), moveLetterText_));
    moveLetterText_->setAlignment(Qt::AlignCenter);
    // With no context menu and no drops, text reaches the box only by keys, which the event filter
    // screens, or by a paste, which the validator checks.
    moveLetterText_->setContextMenuPolicy(Qt::NoContextMenu);
    moveLetterText_->setAcceptDrops(false);
    moveLetterText_->installEventFilter(this);
    // "place(s) forward" beside the box, on two lines where the language needs them.
    label1_ = Place<QLabel>(frame4_, "Label1", 1050, 1035, 2160, 450);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The live sample.
    label2_ = Place<QLabel>(this, "Label2", 240, 1800, 3300, 480);
    label2_->setAlignment(Qt::AlignCenter);
    QFont sampleFont("Times New Roman", 16);
    sampleFont.setBold(true);
    label2_->setFont(sampleFont);
    label2_->setTextInteractionFlags(Qt::NoTextInteraction);
    // A second label on exactly the sample's rectangle; UpdateSample fills one or the other, so
    // only one holds text at a time.
    picture_ = Place<QLabel>(this, "Picture2", 240, 1800, 3300, 480);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFont(sampleFont);
    picture_->setStyleSheet("QLabel#Picture2 { color: rgb(0,0,128); }");
    picture_->hide();
    label3_ = Place<QLabel>(this, "Label3", 240, 2280, 3300, 300);
    label3_->setAlignment(Qt::AlignCenter);

    // Code what?
    frame3_ = Place<QGroupBox>(this, "Frame3", 240, 2700, 3300, 1860);
    option1_ = Place<QRadioButton>(frame3_, "Option1", 180, 330, 2940, 330);
    option2_ = Place<QRadioButton>(frame3_, "Option2", 180, 690, 2940, 330);
    option3_ = Place<QRadioButton>(frame3_, "Option3", 180, 1050, 2940, 330);
    check1_ = Place<QCheckBox>(frame3_, "Check1", 180, 1410, 2940, 330);

    // Case.
    frame1_ = Place<QGroupBox>(this, "Frame1", 3780, 120, 3060, 1560);
    option8_ = Place<QRadioButton>(frame1_, "Option8", 180, 330, 2700, 330);
    option7_ = Place<QRadioButton>(frame1_, "Option7", 180, 690, 2700, 330);
    option6_ = Place<QRadioButton>(frame1_, "Option6", 180, 1050, 2700, 330);

    // Print settings.
    frame2_ = Place<QGroupBox>(this, "Frame2", 3780, 1800, 3060, 1500);
    check2_ = Place<QCheckBox>(frame2_, "Check2", 180, 240, 2700, 330);
    option9_ = Place<QRadioButton>(frame2_, "Option9", 180, 660, 2700, 330);
    option10_ = Place<QRadioButton>(frame2_, "Option10", 180, 1020, 2700, 330);

    comFont_ = Place<QPushButton>(this, "ComFont", 3780, 3540, 1440, 420);
    comColour_ = Place<QPushButton>(this, "ComColour", 5400, 3540, 1440, 420);
    commandHelp_ = Place<QPushButton>(this, "CommandHelp", 3780, 4140, 3060, 420);
    cmdOk_ = Place<QPushButton>(this, "CmdOK", 2160, 4860, 1440, 420);
    cmdCancel_ = Place<QPushButton>(this, "CmdCancel", 3780, 4860, 1440, 420);
    // Enter in the options and the y box acts as OK.
    cmdOk_->setDefault(true);

    // The single-shot timer delays SetUp until after Prepare has returned and the dialog can be
    // shown; SetUpDone then tells the caller the controls are filled.
    timer_ = new QTimer(this);
    timer_->setObjectName("TimerSetUp");
    timer_->setSingleShot(true);
    timer_->setInterval(20);
    connect(timer_, &QTimer::timeout, this, &CodeOptions::SetUp);

    // Switching radio buttons emits toggled twice, once for the button turned off and once for the
    // one turned on. Testing on runs ModeChosen once per switch, and ready_ keeps SetUp's own
    // checks from running it early.
    connect(option4_, &QRadioButton::toggled, this, [this](bool on) {
        if (ready_ && on)
            ModeChosen();
    });
    connect(option5_, &QRadioButton::toggled, this, [this](bool on) {
        if (ready_ && on)
            ModeChosen();
    });
    connect(moveLetterText_, &QLineEdit::textChanged, this, &CodeOptions::MoveLettersEdited);
    // The which-letters and case options change only the sample, so they redraw it under the same
    // ready_ and on guards.
    for (QRadioButton* option : {option1_, option2_, option3_, option6_, option7_, option8_})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (ready_ && on)
                UpdateSample();
        });
    // The font dialog opens on the font already picked in this showing, else on the puzzle font. A
    // cancelled dialog returns nothing and keeps the earlier pick, and nothing reaches AppState
    // before Accept.
    connect(comFont_, &QPushButton::clicked, this, [this] {
        const auto chosen = platform_.ChooseFont(this, fontChosen_ ? chosenFont_ : state_.PuzzleFont);
        if (!chosen)
            return;
        chosenFont_ = *chosen;
        fontChosen_ = true;
    });
    // A colour of -1 means none picked yet; a negative result is taken as cancel and keeps the
    // earlier pick.
    connect(comColour_, &QPushButton::clicked, this, [this] {
        const std::int32_t colour =
            platform_.ChooseColour(this, chosenColour_ >= 0 ? chosenColour_ : state_.PuzzleFont.colour, false);
        if (colour >= 0)
            chosenColour_ = colour;
    });
    connect(commandHelp_, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
    connect(cmdOk_, &QPushButton::clicked, this, &CodeOptions::Accept);
    connect(cmdCancel_, &QPushButton::clicked, this, &CodeOptions::Cancel);
}

// Only CodeVowelsOnly and CodeConsonantsOnly have their own buttons; every other value maps to
// option3_.
QRadioButton* CodeOptions::WhatOption(int codeWhat) const {
    return codeWhat == CodeVowelsOnly ? option1_ : (codeWhat == CodeConsonantsOnly ? option2_ : option3_);
}

// Case 1 maps to option8_, 2 to option7_ and anything else to option6_; LetterCaseChosen reads
// them back the same way.
QRadioButton* CodeOptions::CaseOption(int letterCase) const {
    return letterCase == 1 ? option8_ : (letterCase == 2 ? option7_ : option6_);
}

// Clears each pick from the last showing, so an earlier font, colour or OK result cannot leak into
// this one. Captions are set again so a language change shows at once.
void CodeOptions::Prepare(const CodeChoices& choices) {
    choices_ = choices;
    ready_ = false;
    accepted_ = false;
    fontChosen_ = false;
    chosenColour_ = -1;
    ApplyCaptions();
    timer_->start();
}

void CodeOptions::ApplyCaptions() {
    auto caption = [this](int entry) { return EntryCaption(state_, entry); };
    setWindowTitle(caption(84));
    frame4_->setTitle(caption(87));
    option4_->setText(caption(91));
    label1_->setText(caption(92));
    option5_->setText(caption(93));
    label3_->setText("(" + caption(126).trimmed() + ")");
    frame3_->setTitle(caption(86));
    option1_->setText(caption(88));
    option2_->setText(caption(89));
    option3_->setText(caption(82));
    check1_->setText(caption(94));
    frame1_->setTitle(caption(75) + ":");
    option8_->setText(caption(79));
    option7_->setText(caption(80));
    option6_->setText(caption(85));
    check2_->setText(caption(113));
    option9_->setText(caption(117));
    option10_->setText(caption(118));
    comFont_->setText(caption(70));
    comColour_->setText(caption(83));
    commandHelp_->setText(caption(33));
    cmdOk_->setText(caption(68));
    cmdCancel_->setText(caption(69));
}

// Runs from the timer. ready_ is still false, so checking buttons draws no samples, and filling
// the box runs MoveLettersEdited without a redraw. A nonzero shift checks the move option; zero
// checks the random mix.
void CodeOptions::SetUp() {
    const bool move = choices_.shiftPlaces != 0;
    (move ? option4_ : option5_)->setChecked(true);
    moveLetterText_->setText(QString::number(choices_.shiftPlaces));
    WhatOption(choices_.codeWhat)->setChecked(true);
    check1_->setChecked(choices_.yIsVowel);
    CaseOption(state_.LetterCase)->setChecked(true);
    check2_->setChecked(state_.NumberLines);
    (state_.DoubleLineSpacing ? option10_ : option9_)->setChecked(true);
    ready_ = true;
    ModeChosen();
    // In move mode ModeChosen has already put focus in the shift box; otherwise focus goes to the
    // checked which-letters option.
    if (!move)
        WhatOption(choices_.codeWhat)->setFocus();
    emit SetUpDone();
}

// Move mode disables the which-letters options because a nonzero shift codes all letters, as
// Accept enforces. Selecting the box's text lets a typed digit replace the old shift.
void CodeOptions::ModeChosen() {
    const bool move = option4_->isChecked();
    moveLetterText_->setEnabled(move);
    for (QRadioButton* option : {option1_, option2_, option3_})
        option->setEnabled(!move);
    if (move) {
        moveLetterText_->setFocus();
        moveLetterText_->selectAll();
    }
    UpdateSample();
}

bool CodeOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == moveLetterText_ && event->type() == QEvent::KeyPress) {
        // The box takes digits and backspace; any other character beeps. Keys without a character
        // (arrows, Tab, Enter, Escape) go their usual way.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Ctrl combinations such as paste pass here; the validator then checks the pasted text.
        if (key->key() == Qt::Key_Backspace || text.isEmpty() || key->modifiers() & Qt::ControlModifier)
            return false;
        const QChar c = text.at(0);
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
        // isDigit also accepts digits from other scripts; the code-point test above '9' turns
        // those away and leaves only 0 to 9.
        if (!c.isDigit() || c.unicode() > '9') {
            platform_.Beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Two digits can still make 26 to 99. For 30, the box beeps and resets to 0, which emits
// textChanged again and reruns this method with a legal value before the outer call redraws.
void CodeOptions::MoveLettersEdited() {
    if (moveLetterText_->text().toInt() > 25) {
        platform_.Beep();
        moveLetterText_->setText("0");
        moveLetterText_->selectAll();
    }
    if (ready_)
        UpdateSample();
}

// An empty box fails toInt and counts as 0, as does any value outside 0 to 25, so callers always
// get a usable shift.
int CodeOptions::ShiftChosen() const {
    bool ok = false;
    const int n = moveLetterText_->text().toInt(&ok);
    return ok && n >= 0 && n <= 25 ? n : 0;
}

int CodeOptions::LetterCaseChosen() const {
    return option8_->isChecked() ? 1 : (option7_->isChecked() ? 2 : 0);
}

void CodeOptions::UpdateSample() {
    const bool move = option4_->isChecked();
    const int codeWhat = option1_->isChecked() ? CodeVowelsOnly : (option2_->isChecked() ? CodeConsonantsOnly : 0);
    const CodeSample sample =
        OptionsSample(state_.LanguageIndex, move, ShiftChosen(), codeWhat, LetterCaseChosen(), random_);
    const QString text = QString::fromStdString(sample.text);
    // In Polish a picture of the word stands in the sample's place, its label emptied.
    label2_->setText(sample.picture ? QString() : text);
    picture_->setText(sample.picture ? text : QString());
    picture_->setVisible(sample.picture);
}

void CodeOptions::Accept() {
    AppState& s = state_;
    // A changed case counts as a display change, not a layout one, since the code itself stays the
    // same.
    const int letterCase = LetterCaseChosen();
    if (letterCase != s.LetterCase) {
        s.LetterCase = static_cast<std::int16_t>(letterCase);
        s.DisplayOptionsChanged = true;
    }
    CodeChoices next = choices_;
    const bool move = option4_->isChecked();
    // In move mode the which-letters buttons are disabled, so the previous codeWhat is kept until
    // a nonzero shift overrides it. With move checked and a box of 0, the result is shift 0 and
    // codeWhat left as it was.
    if (!move)
        next.codeWhat = option1_->isChecked() ? CodeVowelsOnly : (option2_->isChecked() ? CodeConsonantsOnly : 0);
    // A shift of 0 places is no shift: the text is mixed at random.
    next.shiftPlaces = move ? ShiftChosen() : 0;
    if (next.shiftPlaces != 0)
        next.codeWhat = CodeAllLetters;
    next.yIsVowel = check1_->isChecked();
    // A change in what is coded or how far letters move needs a new code. y as a vowel matters
    // only when vowels or consonants are chosen, so with all letters its change is ignored.
    if (next.codeWhat != choices_.codeWhat || next.shiftPlaces != choices_.shiftPlaces ||
        (next.yIsVowel != choices_.yIsVowel && next.codeWhat != CodeAllLetters))
        s.LayoutOptionsChanged = true;
    choices_ = next;
    s.NumberLines = check2_->isChecked();
    s.DoubleLineSpacing = option10_->isChecked();

    FontRecord& font = s.PuzzleFont;
    const FontRecord before = font;
    // Only face, size, bold and italic come from the font dialog, and an empty name keeps the
    // current face. The colour comes from the separate colour pick.
    if (fontChosen_) {
        if (!chosenFont_.name.empty())
            font.name = chosenFont_.name;
        font.size = chosenFont_.size;
        font.bold = chosenFont_.bold;
        font.italic = chosenFont_.italic;
    }
    if (chosenColour_ >= 0)
        font.colour = chosenColour_;
    // Comparing with the saved copy flags a display change only when a field really differs, so
    // choosing the same font again changes nothing.
    if (font != before)
        s.DisplayOptionsChanged = true;
    accepted_ = true;
    hide();
}

// Reached from the Cancel button and, through the reject override, from Escape and the close box;
// AppState and choices_ stay untouched.
void CodeOptions::Cancel() {
    accepted_ = false;
    hide();
}

} // namespace lexorin
