/*
 * Builds and runs the Text Maze options dialog. The constructor lays out four groups of controls
 * and wires them. Prepare points the dialog at a document and starts a one-shot timer whose
 * LoadValues copies that document into the controls, and Accept writes the controls back. Accept
 * does nothing until LoadValues has set ready_, so an OK or Enter that comes before the controls
 * are filled cannot write blank fields into the document. A font or colour picked here stays in
 * chosenFont_ or chosenColour_ and reaches AppState only through Accept, so Cancel leaves both as
 * they were.
 */
#include "maze/ui/maze_options.h"

#include "printui/print_dialogs.h"
#include "text/codepage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace lexorin {

namespace {

// Only a key press of Return or the keypad's Enter counts. Any other event type returns before the
// cast, so the static_cast never sees a non-key event.
bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Every control is created here, once. Captions come from ApplyCaptions and values come only from
// LoadValues after Prepare, so a newly built dialog shows no document values.
MazeOptions::MazeOptions(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("MazeOptions");
    setModal(true);
    // Only the title bar and a close button are requested: there are no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    // A one-character field gets the narrower width (420) and any other gets 540. Each field sends
    // its focus and key events through eventFilter.
    auto field = [this](const char* name, int length) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setMaxLength(length);
        f->setFixedWidth(Tw(length == 1 ? 420 : 540));
        f->setAlignment(Qt::AlignCenter);
        f->installEventFilter(this);
        return f;
    };
    auto group = [this](const char* name) {
        auto* g = new QGroupBox(this);
        g->setObjectName(name);
        return g;
    };
    // Each radio button belongs to the group box passed in, so Qt's automatic exclusivity works
    // within each group. Case and spread are therefore two separate choices.
    auto radio = [this](const char* name, QWidget* parent) {
        auto* r = new QRadioButton(parent);
        r->setObjectName(name);
        r->installEventFilter(this);
        return r;
    };
    // With auto-default off, a focused button does not take over Enter. Enter stays with OK, which
    // is made the default below, and with eventFilter.
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setMinimumWidth(Tw(1215));
        b->setAutoDefault(false);
        return b;
    };

    // Size of the square.
    frame1_ = group("Frame1");
    label5_ = label("Label5");
    label2_ = label("Label2");
    label3_ = label("Label3");
    text1_ = field("Text1", 2);
    text2_ = field("Text2", 2);
    // Only digits: the size is a whole number of cells.
    for (QLineEdit* f : {text1_, text2_})
        f->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), f));
    check2_ = new QCheckBox(this);
    check2_->setObjectName("Check2");
    check2_->installEventFilter(this);
    auto* size = new QGridLayout(frame1_);
    size->addWidget(label5_, 0, 0, 1, 2);
    size->addWidget(label2_, 1, 0);
    size->addWidget(text1_, 1, 1);
    size->addWidget(label3_, 2, 0);
    size->addWidget(text2_, 2, 1);
    size->addWidget(check2_, 3, 0, 1, 2);
    size->setColumnStretch(0, 1);
    // LoadValues also sets the enabled state of the size fields directly, because setChecked emits
    // toggled only when the state actually changes.
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
        text1_->setEnabled(!on);
        text2_->setEnabled(!on);
    });

    // The fill of the unused cells.
    frame2_ = group("Frame2");
    label1_ = label("Label1");
    label4_ = label("Label4");
    text3_ = field("Text3", 1);
    auto* fill = new QGridLayout(frame2_);
    fill->addWidget(label1_, 0, 0);
    fill->addWidget(text3_, 0, 1);
    fill->addWidget(label4_, 1, 0, 1, 2);
    fill->setColumnStretch(0, 1);
    fill->setRowStretch(2, 1);

    // Case.
    frame3_ = group("Frame3");
    option1_ = radio("Option1", frame3_);
    option2_ = radio("Option2", frame3_);
    option3_ = radio("Option3", frame3_);
    auto* letterCase = new QVBoxLayout(frame3_);
    for (QRadioButton* r : {option1_, option2_, option3_})
        letterCase->addWidget(r);

    // Spread and boxes.
    frame4_ = group("Frame4");
    option4_ = radio("Option4", frame4_);
    option5_ = radio("Option5", frame4_);
    check1_ = new QCheckBox(frame4_);
    check1_->setObjectName("Check1");
    check1_->installEventFilter(this);
    auto* spread = new QVBoxLayout(frame4_);
    for (QWidget* w : {static_cast<QWidget*>(option4_), static_cast<QWidget*>(option5_), static_cast<QWidget*>(check1_)})
        spread->addWidget(w);
    // clicked fires only for a user's click and not for setChecked in LoadValues, which is why
    // LoadValues sets check1_'s enabled state itself.
    connect(option4_, &QRadioButton::clicked, this, &MazeOptions::SpreadClicked);
    connect(option5_, &QRadioButton::clicked, this, &MazeOptions::SpreadClicked);

    comFont_ = button("ComFont");
    comColour_ = button("ComColour");
    commandHelp_ = button("CommandHelp");
    cmdOk_ = button("CmdOK");
    cmdCancel_ = button("CmdCancel");
    cmdOk_->setDefault(true);
    connect(comFont_, &QPushButton::clicked, this, &MazeOptions::ChooseFont);
    connect(comColour_, &QPushButton::clicked, this, &MazeOptions::ChooseColour);
    // openHelp may be empty when the owner has not set it, so it is tested before the call.
    connect(commandHelp_, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
    connect(cmdOk_, &QPushButton::clicked, this, &MazeOptions::Accept);
    // reject only hides the dialog, so Cancel and Escape leave both the document and AppState
    // untouched.
    connect(cmdCancel_, &QPushButton::clicked, this, &MazeOptions::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(frame1_, 0, 0);
    grid->addWidget(frame2_, 0, 1);
    grid->addWidget(frame3_, 1, 0);
    grid->addWidget(frame4_, 1, 1);
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(comFont_);
    fonts->addWidget(comColour_);
    fonts->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandHelp_);
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(fonts);
    outer->addSpacing(Tw(120));
    outer->addLayout(buttons);
    // A fixed dialog: its size follows its captions in each language, and the user cannot change it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(text1_, text2_);
    setTabOrder(text2_, check2_);
    setTabOrder(check2_, text3_);

    // The timer runs LoadValues from the event loop once control has returned there after Prepare.
    // Until then ready_ stays false.
    timerLoad_ = new QTimer(this);
    timerLoad_->setObjectName("TimerLoad");
    timerLoad_->setSingleShot(true);
    timerLoad_->setInterval(1);
    connect(timerLoad_, &QTimer::timeout, this, &MazeOptions::LoadValues);
    ApplyCaptions();
}

// Any value other than 1 or 2 selects the third button. For example, a letterCase of 0 or 7 both
// give option3_.
QRadioButton* MazeOptions::CaseOption(int letterCase) const {
    return letterCase == 1 ? option1_ : (letterCase == 2 ? option2_ : option3_);
}

// colon trims the catalogue text and then appends a colon, so " Across " becomes "Across:". This
// runs on each Prepare, so the captions follow a language change made since the last showing.
void MazeOptions::ApplyCaptions() {
    auto text = [this](int entry) { return EntryCaption(state_, entry); };
    auto colon = [&](int entry) { return text(entry).trimmed() + ":"; };
    setWindowTitle(text(84));
    frame1_->setTitle(colon(95));
    label5_->setText(text(104));
    label2_->setText(colon(101));
    label3_->setText(colon(102));
    check2_->setText(text(214));
    frame2_->setTitle(text(96));
    label1_->setText(colon(100));
    label4_->setText(text(103));
    frame3_->setTitle(colon(75));
    option1_->setText(text(79));
    option2_->setText(text(80));
    option3_->setText(text(85));
    frame4_->setTitle(colon(97));
    option4_->setText(text(98));
    option5_->setText(text(99));
    check1_->setText(text(105));
    comFont_->setText(text(70));
    comColour_->setText(text(83));
    commandHelp_->setText(text(33));
    cmdOk_->setText(text(68));
    cmdCancel_->setText(text(69));
}

// The per-showing state is reset here, so a font or colour picked in a cancelled showing is not
// carried into the next one. A chosenColour_ of -1 means no colour was picked.
void MazeOptions::Prepare(MazeDocument& doc) {
    doc_ = &doc;
    ready_ = false;
    fontChosen_ = false;
    chosenColour_ = -1;
    ApplyCaptions();
    timerLoad_->start();
}

void MazeOptions::LoadValues() {
    // Without a document, ready_ stays false, and Accept then ignores OK.
    if (!doc_)
        return;
    const MazeDocument& d = *doc_;
    text1_->setText(QString::number(d.GridColumns));
    text2_->setText(QString::number(d.GridRows));
    check2_->setChecked(d.SmallestPossible);
    text1_->setEnabled(!d.SmallestPossible);
    text2_->setEnabled(!d.SmallestPossible);
    const char fillCode = static_cast<char>(d.FillCharacter);
    // A space (32) is shown as an empty field, and Accept turns an empty field back into 32, so
    // the value comes back unchanged. Any other code is one code-page byte, converted for display.
    text3_->setText(d.FillCharacter == 32 ? QString()
                                          : QString::fromStdString(ToUtf8(std::string(1, fillCode), ActiveCodePage())));
    CaseOption(d.LetterCase == 1 || d.LetterCase == 2 ? d.LetterCase : 0)->setChecked(true);
    (d.MazeSpaced ? option5_ : option4_)->setChecked(true);
    // Boxes are shown only with Spaced. A document with BoxedLetters set but MazeSpaced clear
    // shows the box unchecked and greyed.
    check1_->setChecked(d.MazeSpaced && d.BoxedLetters);
    check1_->setEnabled(d.MazeSpaced);
    cmdOk_->setFocus();
    ready_ = true;
}

void MazeOptions::SpreadClicked() {
    // Boxes go only with Spaced: choosing Compact clears them.
    if (option4_->isChecked())
        check1_->setChecked(false);
    check1_->setEnabled(option5_->isChecked());
}

void MazeOptions::ChooseFont() {
    const FontRecord start = fontChosen_ ? chosenFont_ : state_.PuzzleFont;
    if (const auto chosen = platform_.ChooseFont(this, start)) {
        chosenFont_ = *chosen;
        fontChosen_ = true;
    }
}

void MazeOptions::ChooseColour() {
    const std::int32_t start = chosenColour_ >= 0 ? chosenColour_ : state_.PuzzleFont.colour;
    const std::int32_t colour = platform_.ChooseColour(this, start, false);
    if (colour >= 0)
        chosenColour_ = colour;
}

// Step 1 can refuse the size and return before any field has been written, so a refused OK leaves
// the document whole and the dialog open.
void MazeOptions::Accept() {
    if (!doc_ || !ready_)
        return;
    MazeDocument& d = *doc_;
    bool& layout = state_.LayoutOptionsChanged;
    bool& display = state_.DisplayOptionsChanged;

    // 1. The size, or Smallest possible.
    const bool smallest = check2_->isChecked();
    // With Smallest possible on, the typed size is neither checked nor stored, and the document
    // keeps its previous columns and rows.
    if (!smallest) {
        for (QLineEdit* f : {text1_, text2_})
            if (f->text().trimmed().isEmpty()) {
                platform_.Beep();
                f->setFocus();
                return;
            }
        // The validator allows digits only, so toInt reads "07" as 7. A nonzero result from
        // CheckMazeBoxSize is the catalogue entry of the refusal message.
        const int across = text1_->text().toInt();
        const int down = text2_->text().toInt();
        if (const int refusal = CheckMazeBoxSize(across, down)) {
            platform_.ShowMessage(this, EntryCaption(state_, refusal));
            return;
        }
        if (across != d.GridColumns || down != d.GridRows)
            layout = true;
        d.GridColumns = across;
        d.GridRows = down;
    }
    if (smallest != d.SmallestPossible)
        layout = true;
    d.SmallestPossible = smallest;

    // 2. The fill: the field's character, or a space when it is blank.
    int fill = 32;
    // Only the first character is used. The byte is read as unsigned, so for example 0xE9 gives
    // 233 and not a negative number.
    const std::string fillBytes = FromUtf8(text3_->text().left(1).toStdString(), ActiveCodePage());
    if (!fillBytes.empty())
        fill = static_cast<unsigned char>(fillBytes[0]);
    if (fill != d.FillCharacter)
        display = true;
    d.FillCharacter = fill;

    // 3. Case, spread and boxes.
    const int letterCase = option1_->isChecked() ? 1 : (option2_->isChecked() ? 2 : 0);
    if (letterCase != d.LetterCase)
        display = true;
    d.LetterCase = letterCase;
    const bool spaced = option5_->isChecked();
    if (spaced != d.MazeSpaced)
        layout = true;
    d.MazeSpaced = spaced;
    // Boxes are stored only with Spaced, even when check1_ is still ticked.
    const bool boxed = spaced && check1_->isChecked();
    if (boxed != d.BoxedLetters)
        display = true;
    d.BoxedLetters = boxed;

    // 4. The puzzle font and its colour.
    FontRecord& font = state_.PuzzleFont;
    // An empty name in the pick keeps the current face, while size, bold and italic are always
    // taken. The display flag rises only when the whole record differs from before.
    if (fontChosen_) {
        const FontRecord before = font;
        if (!chosenFont_.name.empty())
            font.name = chosenFont_.name;
        font.size = chosenFont_.size;
        font.bold = chosenFont_.bold;
        font.italic = chosenFont_.italic;
        if (!(font == before))
            display = true;
    }
    // The colour is applied only when one was picked in this showing and it differs from the
    // font's colour.
    if (chosenColour_ >= 0 && chosenColour_ != font.colour) {
        font.colour = chosenColour_;
        display = true;
    }
    // Hiding ends the modal run, after which the caller reads the change flags.
    hide();
}

bool MazeOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* f = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, f, &QLineEdit::selectAll); // after the click that gave the focus
    // Returning true consumes the key, so the default OK button does not also fire and run Accept
    // a second time. Enter on a check box or radio button also accepts.
    if (IsEnter(event)) {
        // Enter in the Across field moves on to Down; everywhere else it is OK.
        if (watched == text1_)
            text2_->setFocus();
        else
            Accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lexorin
