/*
 * Implements the modal dialogs around printing: GetPrint (instructions heading and print options),
 * PageSetup, Headings (both headings), GetTitle (answer heading) and GetText (hidden text). Each
 * derives from HeadingDialogBase. Its single-shot timer, started by StartTimer, runs the dialog's
 * SetUp, then sets ready_ and emits SetUpDone. Configure, where present, picks which option groups
 * show and sets ScratchFlag or EntryMode. Accept writes the edited values back into AppState and
 * hides the dialog. Text moves between the documents' code-page bytes and QString through
 * HeadingToQString and TextFromQString, and double quotes are kept out of headings.
 */
#include "printui/print_dialogs.h"

#include "text/catalogue.h"
#include "text/charset.h"
#include "text/codepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace lexorin {

namespace {

// Values of AppState::LetterCase. Any other value leaves letters in the case they came in.
constexpr int LetterCaseLower = 1;
constexpr int LetterCaseUpper = 2;

QColor ColourOf(std::int32_t value) {
    // Red is in the low byte, then green, then blue: 0x0000FF is red and 0xFF0000 blue. The top
    // byte is ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Tw(x), Tw(y), Tw(width), Tw(height));
}

/// The Code Breaker's and Text Scrambler's rule: "Number lines" only for a text with line breaks.
void SetLineOptions(QCheckBox* check, QRadioButton* single, QRadioButton* twice, const AppState& s, bool needBreaks) {
    // With needBreaks false the box is always offered. With true it needs a text with line breaks.
    // A box not offered shows unchecked whatever NumberLines says.
    const bool offered = !needBreaks || s.TextHasLineBreaks;
    check->setEnabled(offered);
    check->setChecked(offered && s.NumberLines);
    (s.DoubleLineSpacing ? twice : single)->setChecked(true);
}

void SetClueOptions(QRadioButton* const (&options)[3], const AppState& s, bool ownClues) {
    options[1]->setEnabled(ownClues);
    const int mode = s.ClueMode;
    // Mode 2 without any own clue falls back to "No clues": a disabled option cannot stay chosen.
    QRadioButton* chosen = mode == 1 ? options[0] : (mode == 2 && ownClues) ? options[1] : options[2];
    chosen->setChecked(true);
}

std::int16_t ChosenClueMode(QRadioButton* const (&options)[3]) {
    // This reverses SetClueOptions's mapping: options[0] gives 1, options[1] gives 2, anything
    // else 0.
    if (options[0]->isChecked())
        return 1;
    if (options[1]->isChecked())
        return 2;
    return 0;
}

template <typename Control> Control* MakeCaptioned(QWidget* parent, const char* name, int entry) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    // "entry" is the catalogue entry of the caption; ApplyEntryCaptions later sets the text of
    // every button that carries it.
    control->setProperty("entry", entry);
    return control;
}

// The "Number lines" check box over the single and double line-space options, in a group of their
// own ("LineGroup") at x, y in twips.
QWidget* AddLineGroup(QWidget* parent, int x, int y, QCheckBox*& check1, QRadioButton*& option4,
                      QRadioButton*& option5) {
    auto* lines = new QWidget(parent);
    lines->setObjectName("LineGroup");
    Place(lines, x, y, 3255, 1020);
    check1 = MakeCaptioned<QCheckBox>(lines, "Check1", 113);
    // Child geometry is relative to the group, with rows 330 twips apart.
    check1->setGeometry(0, 0, Tw(3255), Tw(300));
    option4 = MakeCaptioned<QRadioButton>(lines, "Option4", 117);
    option4->setGeometry(0, Tw(330), Tw(3255), Tw(300));
    option5 = MakeCaptioned<QRadioButton>(lines, "Option5", 118);
    option5->setGeometry(0, Tw(660), Tw(3255), Tw(300));
    return lines;
}

} // namespace

PrintOptions PrintOptionsForTool(int tool) {
    PrintOptions o;
    o.tool = tool;
    // Tools not listed keep PrintOptions' defaults.
    switch (tool) {
    case ToolCrossword:
    case ToolWordsearch:
        o.printClueOptions = true;
        o.setupClueOptions = true;
        break;
    case ToolWordScrambler:
        o.setupLineOptions = true;
        o.answerNumberLines = true;
        break;
    case ToolMaze:
        o.pageSetup = false;
        o.restoreFontOnCancel = true;
        break;
    case ToolCode:
        o.printLineOptions = true;
        o.setupLineOptions = true;
        o.linesNeedBreaks = true;
        break;
    case ToolTextScrambler:
        o.setupLineOptions = true;
        o.linesNeedBreaks = true;
        break;
    default:
        break;
    }
    // Every tool proposes the document name. GetPrint uses it only when no instructions heading is
    // stored.
    o.proposedHeading = [](const AppState& s) { return s.DocumentName; };
    return o;
}

QString EntryCaption(const AppState& state, int entry) {
    const std::string_view text = InterfaceText(state.Catalogue, state.LanguageIndex, entry);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString HeadingToQString(const std::string& bytes) {
    // Stored text is in the active code page. TextFromQString takes the reverse path.
    QString text = QString::fromStdString(ToUtf8(bytes, ActiveCodePage()));
    text.replace("\r\n", "\n");
    return text;
}

std::string TextFromQString(const QString& text) {
    return NormalizeLineBreaks(FromUtf8(text.toStdString(), ActiveCodePage()));
}

std::string HeadingFromQString(const QString& text) {
    // Documents keep headings between double quotes, with no escape: a quote would cut the field.
    std::string bytes = TextFromQString(text);
    // Also drops quotes that came in by paste, which RefuseQuotes's key filter never sees.
    std::erase(bytes, '"');
    return bytes;
}

// ---------------------------------------------------------------------------------------------

HeadingDialogBase::HeadingDialogBase(AppState& state, Platform& platform, const char* name, int timerMs,
                                     QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setStyleSheet(QString("QDialog#%1 { background: rgb(212,208,200); }").arg(name));
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
    timer_->setInterval(timerMs);
    // SetUp runs before ready_ is set, so a listener to SetUpDone finds the dialog filled.
    connect(timer_, &QTimer::timeout, this, [this] {
        SetUp();
        ready_ = true;
        emit SetUpDone();
    });
}

void HeadingDialogBase::RefuseQuotes(QWidget* box) {
    box->installEventFilter(this);
}

bool HeadingDialogBase::eventFilter(QObject* watched, QEvent* event) {
    // Only a key press whose text is a double quote is swallowed. Pasted quotes pass here and are
    // removed by HeadingFromQString on Accept.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == "\"") {
        platform_.Beep(); // a heading cannot hold a double quote
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HeadingDialogBase::StartTimer() {
    ready_ = false;
    // accepted_ is cleared for each showing, so an earlier Accept is not read as this one's.
    accepted_ = false;
    timer_->start();
}

void HeadingDialogBase::hideEvent(QHideEvent* event) {
    // A dialog closed before its timer fired is not set up behind the user's back.
    timer_->stop();
    QDialog::hideEvent(event);
}

void HeadingDialogBase::ApplyEntryCaptions() {
    // Covers check boxes, radio buttons and push buttons alike. Labels get their text in each
    // SetUp.
    for (auto* b : findChildren<QAbstractButton*>())
        if (b->property("entry").isValid())
            b->setText(EntryCaption(state_, b->property("entry").toInt()));
}

QPushButton* HeadingDialogBase::AddButton(const char* name, int entry, int x, int y, int w, int h) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setProperty("entry", entry);
    Place(button, x, y, w, h);
    return button;
}

void HeadingDialogBase::ApplyBoxFont(QWidget* box, const FontRecord& font, int size) {
    QFont f(QString::fromStdString(ToUtf8(font.name, ActiveCodePage())));
    // A point size under 1 is not valid for QFont, so the mapped size is clamped to at least 1.
    f.setPointSize(std::max(1, HeadingDisplaySize(size)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    box->setFont(f);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ColourOf(font.colour));
    box->setPalette(palette);
}

void HeadingDialogBase::ChooseHeadingFont(std::initializer_list<QWidget*> boxes) {
    // A failing or cancelled chooser leaves the boxes' font unchanged.
    const auto chosen = platform_.ChooseFont(this, boxFont_);
    if (!chosen)
        return;
    boxFont_.name = chosen->name;
    boxFont_.bold = chosen->bold;
    boxFont_.italic = chosen->italic;
    boxFont_.size = chosen->size;
    for (QWidget* box : boxes)
        ApplyBoxFont(box, boxFont_, boxFont_.size);
}

void HeadingDialogBase::ChooseHeadingColour(std::initializer_list<QWidget*> boxes) {
    // The chooser starts from the puzzle font's colour, not boxFont_'s. -1 means nothing was
    // chosen, and the boxes stay as they were.
    const std::int32_t colour = platform_.ChooseColour(this, state_.PuzzleFont.colour, true);
    if (colour == -1)
        return;
    boxFont_.colour = colour;
    for (QWidget* box : boxes)
        ApplyBoxFont(box, boxFont_, boxFont_.size);
}

// ---------------------------------------------------------------------------------------------
// GetPrint

GetPrint::GetPrint(AppState& state, Platform& platform, QWidget* parent)
    : HeadingDialogBase(state, platform, "GetPrint", 20, parent) {
    setFixedSize(Tw(7995), Tw(3585));
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    Place(label1_, 90, 60, 7815, 255);
    instText_ = new QPlainTextEdit(this);
    instText_->setObjectName("InstText");
    Place(instText_, 60, 330, 7815, 1815);
    RefuseQuotes(instText_);
    // A heading holds no tabs: Tab moves on to the next control.
    instText_->setTabChangesFocus(true);
    auto* font = AddButton("ComFont", 70, 60, 2280, 1215, 375);
    auto* colour = AddButton("ComColour", 83, 1395, 2280, 1215, 375);
    auto* ok = AddButton("Command1", 68, 6540, 2280, 1335, 375);
    auto* cancel = AddButton("Command2", 69, 6540, 2790, 1335, 375);
    // With OK as the default button, Return accepts from the option controls. In the text box,
    // Return still makes a line break.
    ok->setDefault(true);
    const char* clueNames[] = {"Option1", "Option2", "Option3"};
    for (int i = 0; i < 3; ++i) {
        clueOptions_[i] = new QRadioButton(this);
        clueOptions_[i]->setObjectName(clueNames[i]);
        clueOptions_[i]->setProperty("entry", 114 + i);
        Place(clueOptions_[i], 2880, 2250 + 330 * i, 3480, 300);
    }
    // The line options sit where the clue options are; a tool shows one group at most.
    check1_ = MakeCaptioned<QCheckBox>(this, "Check1", 113);
    Place(check1_, 2880, 2250, 3480, 300);
    auto* spacing = new QWidget(this); // its own group, apart from the clue options
    Place(spacing, 2880, 2580, 3480, 660);
    option4_ = MakeCaptioned<QRadioButton>(spacing, "Option4", 117);
    option4_->setGeometry(0, 0, Tw(3480), Tw(300));
    option5_ = MakeCaptioned<QRadioButton>(spacing, "Option5", 118);
    option5_->setGeometry(0, Tw(330), Tw(3480), Tw(300));
    // All hidden until Configure shows the group the tool wants.
    for (QWidget* w :
         std::initializer_list<QWidget*>{clueOptions_[0], clueOptions_[1], clueOptions_[2], check1_, spacing})
        w->hide();
    connect(font, &QPushButton::clicked, this, [this] { ChooseHeadingFont({instText_}); });
    connect(colour, &QPushButton::clicked, this, [this] { ChooseHeadingColour({instText_}); });
    connect(ok, &QPushButton::clicked, this, &GetPrint::Accept);
    connect(cancel, &QPushButton::clicked, this, &GetPrint::Cancel);
}

void GetPrint::Configure(const PrintOptions& options) {
    // ScratchFlag starts at 0 for each showing; only Cancel sets it to -1.
    state_.ScratchFlag = 0;
    clueShown_ = options.printClueOptions;
    linesShown_ = options.printLineOptions;
    for (QRadioButton* o : clueOptions_)
        o->setVisible(clueShown_);
    if (clueShown_)
        SetClueOptions(clueOptions_, state_, options.hasOwnClues && options.hasOwnClues());
    check1_->setVisible(linesShown_);
    option4_->parentWidget()->setVisible(linesShown_);
    if (linesShown_)
        SetLineOptions(check1_, option4_, option5_, state_, options.linesNeedBreaks);
    instText_->clear();
    // The proposal goes in only when no heading is stored. SetUp later fills in a stored heading
    // instead.
    if (state_.InstructionsHeading.empty() && options.proposedHeading)
        instText_->setPlainText(HeadingToQString(options.proposedHeading(state_)));
}

void GetPrint::SetUp() {
    setWindowTitle(EntryCaption(state_, 111));
    label1_->setText(EntryCaption(state_, 112));
    ApplyEntryCaptions();
    boxFont_ = state_.HeadingFont;
    ApplyBoxFont(instText_, boxFont_, boxFont_.size);
    if (!state_.InstructionsHeading.empty())
        instText_->setPlainText(HeadingToQString(state_.InstructionsHeading));
    // With focus on OK, Return accepts at once.
    findChild<QPushButton*>("Command1")->setFocus();
}

void GetPrint::Accept() {
    accepted_ = true;
    state_.InstructionsHeading = HeadingFromQString(instText_->toPlainText());
    state_.HeadingFont = boxFont_;
    if (clueShown_)
        state_.ClueMode = ChosenClueMode(clueOptions_);
    if (linesShown_) {
        // A disabled "Number lines" box counts as unchecked even if it shows a tick.
        state_.NumberLines = check1_->isEnabled() && check1_->isChecked();
        state_.DoubleLineSpacing = option5_->isChecked();
    }
    // The box is emptied on both paths, so the next showing starts from Configure and SetUp.
    instText_->clear();
    hide();
}

void GetPrint::Cancel() {
    state_.ScratchFlag = -1;
    instText_->clear();
    hide();
}

// ---------------------------------------------------------------------------------------------
// PageSetup

PageSetup::PageSetup(AppState& state, Platform& platform, QWidget* parent)
    : HeadingDialogBase(state, platform, "PageSetup", 20, parent) {
    setFixedSize(Tw(3615), Tw(2280));
    auto* clues = new QWidget(this);
    clues->setObjectName("ClueGroup");
    // The clue group and the line group share one place. PrintOptionsForTool sets at most one of
    // setupClueOptions and setupLineOptions per tool, so SetUp shows one at most.
    Place(clues, 240, 180, 3255, 1020);
    const char* clueNames[] = {"Option1", "Option2", "Option3"};
    for (int i = 0; i < 3; ++i) {
        clueOptions_[i] = new QRadioButton(clues);
        clueOptions_[i]->setObjectName(clueNames[i]);
        clueOptions_[i]->setProperty("entry", 114 + i);
        clueOptions_[i]->setGeometry(0, Tw(330 * i), Tw(3255), Tw(300));
    }
    AddLineGroup(this, 240, 180, check1_, option4_, option5_);
    auto* ok = AddButton("Command1", 68, 240, 1440, 1455, 420);
    auto* cancel = AddButton("Command2", 69, 1920, 1440, 1455, 420);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PageSetup::Accept);
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void PageSetup::SetUp() {
    setWindowTitle(EntryCaption(state_, 222));
    ApplyEntryCaptions();
    findChild<QWidget*>("ClueGroup")->setVisible(options_.setupClueOptions);
    findChild<QWidget*>("LineGroup")->setVisible(options_.setupLineOptions);
    if (options_.setupClueOptions)
        SetClueOptions(clueOptions_, state_, options_.hasOwnClues && options_.hasOwnClues());
    if (options_.setupLineOptions)
        SetLineOptions(check1_, option4_, option5_, state_, options_.linesNeedBreaks);
    findChild<QPushButton*>("Command1")->setFocus();
}

// Only the options are written here. No heading or font is touched, and Cancel leaves state as it
// was.
void PageSetup::Accept() {
    accepted_ = true;
    if (options_.setupClueOptions)
        state_.ClueMode = ChosenClueMode(clueOptions_);
    if (options_.setupLineOptions) {
        state_.NumberLines = check1_->isEnabled() && check1_->isChecked();
        state_.DoubleLineSpacing = option5_->isChecked();
    }
    hide();
}

// ---------------------------------------------------------------------------------------------
// Headings

Headings::Headings(AppState& state, Platform& platform, QWidget* parent)
    : HeadingDialogBase(state, platform, "Headings", 100, parent) {
    setFixedSize(Tw(8070), Tw(4320));
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    Place(label1_, 90, 60, 7815, 255);
    instText_ = new QPlainTextEdit(this);
    instText_->setObjectName("InstText");
    Place(instText_, 60, 330, 7815, 1815);
    RefuseQuotes(instText_);
    // A heading holds no tabs: Tab moves on to the next control.
    instText_->setTabChangesFocus(true);
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    Place(label2_, 90, 2280, 7815, 255);
    answerText_ = new QLineEdit(this);
    answerText_->setObjectName("AnswerText");
    // The answer heading is limited to 90 characters, as in GetTitle.
    answerText_->setMaxLength(90);
    Place(answerText_, 60, 2550, 7815, 375);
    RefuseQuotes(answerText_);
    auto* font = AddButton("ComFont", 70, 60, 3330, 1215, 420);
    auto* colour = AddButton("ComColour", 83, 1395, 3330, 1215, 420);
    auto* ok = AddButton("Command1", 68, 5190, 3330, 1335, 420);
    auto* cancel = AddButton("Command2", 69, 6540, 3330, 1335, 420);
    connect(font, &QPushButton::clicked, this, [this] { ChooseHeadingFont({instText_, answerText_}); });
    connect(colour, &QPushButton::clicked, this, [this] { ChooseHeadingColour({instText_, answerText_}); });
    connect(ok, &QPushButton::clicked, this, &Headings::Accept);
    connect(cancel, &QPushButton::clicked, this, &Headings::Cancel);
    // Return in the one-line answer box accepts. In the instructions box it makes a line break.
    connect(answerText_, &QLineEdit::returnPressed, this, &Headings::Accept);
}

void Headings::SetUp() {
    setWindowTitle(EntryCaption(state_, 121));
    label1_->setText(EntryCaption(state_, 122));
    // Polish takes the interface caption plus a colon. Other languages build the label from
    // catalogue text 120 through ColonLabel.
    label2_->setText(state_.LanguageIndex == LanguagePolish
                         ? EntryCaption(state_, 120) + ":"
                         : QString::fromStdString(ColonLabel(CatalogueText(state_.Catalogue, 120))));
    // Headings has only push buttons, so this gives the same result as ApplyEntryCaptions.
    for (auto* b : findChildren<QPushButton*>())
        if (b->property("entry").isValid())
            b->setText(EntryCaption(state_, b->property("entry").toInt()));
    boxFont_ = state_.HeadingFont;
    ApplyBoxFont(instText_, boxFont_, boxFont_.size);
    ApplyBoxFont(answerText_, boxFont_, boxFont_.size);
    instText_->setPlainText(HeadingToQString(state_.InstructionsHeading));
    answerText_->setText(HeadingToQString(state_.AnswersHeading));
    // An empty instructions heading gets the focus so typing can start. Otherwise OK has it.
    if (state_.InstructionsHeading.empty())
        instText_->setFocus();
    else
        findChild<QPushButton*>("Command1")->setFocus();
}

void Headings::Accept() {
    accepted_ = true;
    state_.InstructionsHeading = HeadingFromQString(instText_->toPlainText());
    state_.AnswersHeading = HeadingFromQString(answerText_->text());
    state_.HeadingFont = boxFont_;
    instText_->clear();
    answerText_->clear();
    hide();
}

// Cancel changes no state and sets no flag.
void Headings::Cancel() {
    instText_->clear();
    answerText_->clear();
    hide();
}

// ---------------------------------------------------------------------------------------------
// GetTitle

GetTitle::GetTitle(AppState& state, Platform& platform, QWidget* parent)
    : HeadingDialogBase(state, platform, "GetTitle", 20, parent) {
    setFixedSize(Tw(7650), Tw(2310));
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    Place(label1_, 90, 60, 7470, 255);
    answerText_ = new QLineEdit(this);
    answerText_->setObjectName("AnswerText");
    answerText_->setMaxLength(90);
    Place(answerText_, 60, 330, 7470, 375);
    RefuseQuotes(answerText_);
    auto* font = AddButton("ComFont", 70, 60, 900, 1215, 420);
    auto* colour = AddButton("ComColour", 83, 1395, 900, 1215, 420);
    auto* ok = AddButton("Command1", 68, 6195, 900, 1335, 420);
    auto* cancel = AddButton("Command2", 69, 6195, 1440, 1335, 420);
    // The group starts hidden. Configure shows it for the tools that want it.
    AddLineGroup(this, 2820, 870, check1_, option4_, option5_)->hide();
    connect(font, &QPushButton::clicked, this, [this] { ChooseHeadingFont({answerText_}); });
    connect(colour, &QPushButton::clicked, this, [this] { ChooseHeadingColour({answerText_}); });
    connect(ok, &QPushButton::clicked, this, &GetTitle::Accept);
    connect(cancel, &QPushButton::clicked, this, &GetTitle::Cancel);
    connect(answerText_, &QLineEdit::returnPressed, this, &GetTitle::Accept);
}

void GetTitle::Configure(const PrintOptions& options) {
    state_.ScratchFlag = 0;
    answerText_->clear();
    if (state_.AnswersHeading.empty()) {
        // The proposal is catalogue text 163, followed by " - " and the document name when there
        // is one.
        QString proposed = QString::fromStdString(CatalogueText(state_.Catalogue, 163));
        if (!state_.DocumentName.empty())
            proposed += " - " + HeadingToQString(state_.DocumentName);
        answerText_->setText(proposed);
    }
    // "Number lines" shows for printLineOptions or answerNumberLines. The spacing options show
    // only for printLineOptions.
    linesShown_ = options.printLineOptions || options.answerNumberLines;
    spacingShown_ = options.printLineOptions;
    findChild<QWidget*>("LineGroup")->setVisible(linesShown_);
    option4_->setVisible(spacingShown_);
    option5_->setVisible(spacingShown_);
    if (linesShown_)
        SetLineOptions(check1_, option4_, option5_, state_, options.linesNeedBreaks);
}

void GetTitle::SetUp() {
    setWindowTitle(EntryCaption(state_, 119));
    label1_->setText(state_.LanguageIndex == LanguagePolish
                         ? EntryCaption(state_, 120) + ":"
                         : QString::fromStdString(ColonLabel(CatalogueText(state_.Catalogue, 120))));
    ApplyEntryCaptions();
    boxFont_ = state_.HeadingFont;
    ApplyBoxFont(answerText_, boxFont_, boxFont_.size);
    if (!state_.AnswersHeading.empty())
        answerText_->setText(HeadingToQString(state_.AnswersHeading));
    findChild<QPushButton*>("Command1")->setFocus();
}

void GetTitle::Accept() {
    accepted_ = true;
    state_.AnswersHeading = HeadingFromQString(answerText_->text());
    state_.HeadingFont = boxFont_;
    if (linesShown_)
        state_.NumberLines = check1_->isEnabled() && check1_->isChecked();
    if (spacingShown_)
        state_.DoubleLineSpacing = option5_->isChecked();
    // Both paths reset this and hide the group, so the next Configure decides afresh.
    linesShown_ = false;
    findChild<QWidget*>("LineGroup")->hide();
    answerText_->clear();
    hide();
}

void GetTitle::Cancel() {
    state_.ScratchFlag = -1;
    linesShown_ = false;
    findChild<QWidget*>("LineGroup")->hide();
    answerText_->clear();
    hide();
}

// ---------------------------------------------------------------------------------------------
// GetText

GetText::GetText(AppState& state, Platform& platform, QWidget* parent)
    : HeadingDialogBase(state, platform, "GetText", 20, parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no caption buttons
    setFixedSize(Tw(6375), Tw(3540));
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    Place(label1_, 120, 60, 6135, 255);
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setTabChangesFocus(true);
    Place(text1_, 120, 360, 6135, 1695);
    // Key presses go to the box, while mouse presses arrive at its viewport; both need the filter.
    text1_->installEventFilter(this);
    text1_->viewport()->installEventFilter(this);
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    Place(label2_, 120, 2250, 3375, 285);
    label3_ = new QLabel(this);
    label3_->setObjectName("Label3");
    label3_->setFrameShape(QFrame::Box);
    label3_->setAlignment(Qt::AlignCenter);
    QFont countFont = label3_->font();
    countFont.setPointSizeF(13.5);
    countFont.setBold(true);
    label3_->setFont(countFont);
    auto* ok = AddButton("Command1", 68, 1560, 2880, 1335, 435);
    auto* cancel = AddButton("Command2", 69, 3480, 2880, 1335, 435);
    connect(ok, &QPushButton::clicked, this, &GetText::Accept);
    connect(cancel, &QPushButton::clicked, this, &GetText::Cancel);
    connect(text1_, &QPlainTextEdit::textChanged, this, [this] {
        // A paste may bring more than the box takes, and in a hidden text characters that typing
        // refuses (spaces, digits, line breaks) or letters in the other case: keep what typing would.
        const QString text = text1_->toPlainText();
        QString kept = text;
        // EntryMode 1 is the hidden-text mode. Only letters survive, in the case HiddenTextCode
        // forces.
        if (state_.EntryMode == 1) {
            std::string letters;
            for (char c : TextFromQString(text))
                if (const auto code = HiddenTextCode(static_cast<unsigned char>(c)))
                    letters += static_cast<char>(*code);
            kept = HeadingToQString(letters);
        }
        const int limit = Limit();
        if (limit >= 0 && kept.size() > limit)
            kept = kept.left(limit);
        // setPlainText fires textChanged again, but that pass finds nothing left to change, so it
        // does not loop.
        if (kept != text) {
            text1_->setPlainText(kept);
            text1_->moveCursor(QTextCursor::End);
        }
        UpdateCount();
    });
}

void GetText::Configure(int mode) {
    state_.EntryMode = static_cast<std::int16_t>(mode);
}

int GetText::Limit() const {
    // Hidden text may fill every free cell; a negative count gives 0, so nothing can be typed.
    // Other modes allow 60 characters.
    return state_.EntryMode == 1 ? std::max<int>(0, state_.FreeCellCount) : 60;
}

void GetText::UpdateCount() {
    // Shows the cells left: 20 free cells with 14 characters typed shows 6. It can go negative
    // outside hidden mode, where label3_ is hidden.
    label3_->setText(QString::number(state_.FreeCellCount - text1_->toPlainText().size()));
}

std::optional<unsigned char> GetText::HiddenTextCode(unsigned char code) const {
    // Non-letters give nothing and are dropped by both callers.
    if (!IsLetter(code))
        return std::nullopt;
    if (state_.LetterCase == LetterCaseUpper)
        return UpperCode(code);
    if (state_.LetterCase == LetterCaseLower)
        return LowerCode(code);
    return code;
}

void GetText::SetUp() {
    const bool hidden = state_.EntryMode == 1;
    label1_->setText(EntryCaption(state_, 248));
    label2_->setText(EntryCaption(state_, 247));
    for (auto* b : findChildren<QPushButton*>())
        if (b->property("entry").isValid())
            b->setText(EntryCaption(state_, b->property("entry").toInt()));
    label2_->setVisible(hidden);
    label3_->setVisible(hidden);
    // The count box sits 225 twips past the end of label2's text: its pixel width times 15 twips a
    // pixel. Polish uses a fixed 3720. Example: a 100-pixel text puts it at 120 + 1500 + 225 =
    // 1845.
    const int countLeft = state_.LanguageIndex == LanguagePolish
                              ? 3720
                              : 120 + label2_->fontMetrics().horizontalAdvance(label2_->text()) * 15 + 225;
    Place(label3_, countLeft, 2160, 735, 435);
    if (hidden) {
        // The stored text in the wordsearch's case, cut to the number of free cells.
        std::string text;
        for (char c : state_.HiddenText) {
            // The stored text is cut to FreeCellCount and put in the forced case, and the result
            // is written back to state_ before it is shown.
            if (static_cast<int>(text.size()) >= state_.FreeCellCount)
                break;
            const unsigned char code = static_cast<unsigned char>(c);
            text += static_cast<char>(state_.LetterCase == LetterCaseUpper   ? UpperCode(code)
                                      : state_.LetterCase == LetterCaseLower ? LowerCode(code)
                                                                             : code);
        }
        state_.HiddenText = text;
    }
    text1_->setPlainText(HeadingToQString(state_.HiddenText));
    text1_->moveCursor(QTextCursor::End);
    UpdateCount();
    text1_->setFocus();
}

bool GetText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text1_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Every mouse press in the box copies the whole text to the clipboard. Returning false
        // lets the press still place the cursor.
        QApplication::clipboard()->setText(text1_->toPlainText());
        return false;
    }
    if (watched != text1_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool hidden = state_.EntryMode == 1;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // In hidden mode Return accepts only once every free cell is filled, and is otherwise
        // swallowed. In other modes Return always accepts, so typing never makes a line break.
        if (!hidden || text1_->toPlainText().size() == state_.FreeCellCount)
            Accept();
        return true;
    }
    // Keys with no text (arrows), Backspace, Delete and Ctrl shortcuts reach the box unfiltered. A
    // paste is trimmed afterwards by the textChanged handler.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->text().isEmpty() ||
        key->modifiers() & Qt::ControlModifier)
        return false; // editing and moving keys pass
    const QString typed = key->text();
    if (!hidden) {
        // Typing over a selection replaces it, so it cannot pass the limit.
        if (text1_->textCursor().hasSelection())
            return false;
        // True swallows the key once the box holds Limit() characters.
        return text1_->toPlainText().size() >= Limit(); // full: swallowed
    }
    const std::string bytes = FromUtf8(typed.toStdString(), ActiveCodePage());
    // A character that is not exactly one byte in the active code page is refused.
    if (bytes.size() != 1)
        return true; // no code in the active code page
    const auto code = HiddenTextCode(static_cast<unsigned char>(bytes[0]));
    if (!code)
        return true;
    if (text1_->toPlainText().size() >= Limit() && !text1_->textCursor().hasSelection())
        return true;
    // The filter inserts the letter in the forced case and returns true, so the raw key never
    // reaches the box: with upper case forced, typing 'a' shows 'A'.
    text1_->insertPlainText(HeadingToQString(std::string(1, static_cast<char>(*code))));
    return true;
}

void GetText::Accept() {
    accepted_ = true;
    std::string text = TextFromQString(text1_->toPlainText());
    // An empty hidden text sets FillMode to -1. A short one is padded with 'x', or 'X' in upper
    // case, to fill every free cell. Example: 20 cells and "HELLO" in upper case gives "HELLO" and
    // 15 'X'.
    if (text.empty()) {
        if (state_.EntryMode == 1)
            state_.FillMode = -1;
    } else if (state_.EntryMode == 1 && static_cast<int>(text.size()) < state_.FreeCellCount) {
        text.append(state_.FreeCellCount - text.size(), state_.LetterCase == LetterCaseUpper ? 'X' : 'x');
    }
    state_.HiddenText = text;
    // SaveCancelled is false after Accept and true after Cancel.
    state_.SaveCancelled = false;
    hide();
}

void GetText::Cancel() {
    state_.SaveCancelled = true;
    hide();
}

} // namespace lexorin
