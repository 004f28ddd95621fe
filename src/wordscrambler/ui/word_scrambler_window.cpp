/*
 * Runs the Word Scrambler tool window: a scrolling list of word boxes, each beside a label with
 * its scrambled form, over the ScramblerDocument held in document_. Settings shared with the other
 * tools live in AppState while the window runs; CurrentDocument copies them into a copy of the
 * document for saving, printing and exports, and reading copies them back. Typing in a box goes
 * straight into document_ and clears that row's scrambled form, while LoadBoxes refills the boxes
 * with LoadingText set so that path stays idle. Commands that change the document take an undo
 * snapshot first, then redraw and call UpdateCommands.
 */
#include "wordscrambler/ui/word_scrambler_window.h"

#include "frame/frame_widgets.h"
#include "print/qt/painter_surfaces.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/charset.h"
#include "text/codepage.h"
#include "wordscrambler/scrambler.h"
#include "wordscrambler/scrambler_sheets.h"
#include "wordscrambler/ui/word_scram_options.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace lexorin {

namespace {

constexpr int Rows = ScramblerRowCount;
constexpr int RowTwips = 360;
constexpr int ListTopTwips = 480;
// Scroll values are in the same units as RowTwips, so the list can move until its last row meets
// the bottom of the frame.
constexpr int ScrollMax = 10900;
constexpr int FrameHeight = Rows * RowTwips - ScrollMax; // 7100: nineteen rows and a little
constexpr int WordLeft = 480;
constexpr int WordWidth = 3960;
constexpr int FormLeft = 4560;
constexpr int FormWidth = 4080;

ToolTraits WordScramblerTraits() {
    ToolTraits t;
    t.tool = ToolWordScrambler;
    t.extension = ".lxs";
    // The save and open filters both use the same catalogue entry.
    t.saveFilterLabel = 167;
    t.openFilterLabel = 167;
    t.hasPuzzleButtons = false;
    return t;
}

// What Undo gives back besides the puzzle font: the words, their scrambled forms and the phrase, and
// the options the dialog changes.
struct ScramUndo {
    // A full copy of the document, so restoring it brings back every word, scrambled form and
    // phrase slot at once.
    ScramblerDocument document;
    std::int16_t letterCase = 0;
    bool numberLines = false;
    bool doubleLineSpacing = false;
};

// The settings a document shares with AppState, which the dialogs and the other tools read; the two
// hold them under the same names.
template <typename From, typename To> void CopySettings(const From& from, To& to) {
    // Works in both directions because the document and AppState use the same member names:
    // AppState to a document for output, and a read document to AppState.
    to.PuzzleFont = from.PuzzleFont;
    to.HeadingFont = from.HeadingFont;
    to.InstructionsHeading = from.InstructionsHeading;
    to.AnswersHeading = from.AnswersHeading;
    to.LetterCase = from.LetterCase;
    to.NumberLines = from.NumberLines;
    to.DoubleLineSpacing = from.DoubleLineSpacing;
}

// The colour is packed with red in the low byte, then green, then blue: 0x0000FF gives
// rgb(255,0,0) and 0xFF0000 gives rgb(0,0,255).
QString FormStyle(std::int32_t colour) {
    return QString("QLabel { background: rgb(255,255,224); border: 1px solid rgb(128,128,128); padding-left: 3px;"
                   " color: rgb(%1,%2,%3); }")
        .arg(colour & 0xFF)
        .arg((colour >> 8) & 0xFF)
        .arg((colour >> 16) & 0xFF);
}

} // namespace

void RegisterWordScramblerWindow() {
    RegisterToolWindow(ToolWordScrambler, [](ProgramHub& hub) { return new WordScramblerWindow(hub); });
}

namespace {
// The program links this library whole, so the main menu finds the window without further wiring.
const bool registered = (RegisterWordScramblerWindow(), true);
} // namespace

WordScramblerWindow::WordScramblerWindow(ProgramHub& hub)
    : ToolWindow(hub, WordScramblerTraits()), random_(RandomSource::ClockSeed()) {
    BuildList();

    // Scramble Current Word comes before Scramble All Words (the frame's Make Puzzle) in the Edit menu;
    // the extra word or phrase follows the headings in the View menu.
    mnuPresent_ = new QAction(this);
    mnuPresent_->setObjectName("mnuPresent");
    mnuPresent_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuPresent_->setEnabled(false);
    connect(mnuPresent_, &QAction::triggered, this, &WordScramblerWindow::ScrambleCurrentWord);
    if (auto* edit = menuBar()->findChild<QMenu*>("mnuEdit"))
        edit->insertAction(ActionFor(Command::MakePuzzle), mnuPresent_);
    mnuText_ = new QAction(this);
    mnuText_->setObjectName("mnuText");
    mnuText_->setVisible(false);
    connect(mnuText_, &QAction::triggered, this, [this] {
        TakeUndoSnapshot();
        EditPhrase();
    });
    if (auto* view = menuBar()->findChild<QMenu*>("mnuView")) {
        const auto actions = view->actions();
        const auto at = std::find(actions.begin(), actions.end(), ActionFor(Command::Headings));
        // When Headings is the last action or is missing, a null anchor appends the phrase command
        // to the end of the View menu.
        view->insertAction(at != actions.end() && at + 1 != actions.end() ? *(at + 1) : nullptr, mnuText_);
    }
    // The list and its scrambled forms are always in view: there is no separate puzzle view to switch to.
    for (Command c : {Command::EntryView, Command::PuzzleView})
        ActionFor(c)->setVisible(false);
    for (int b : {11, 12})
        Button(b)->hide();

    // The printing helper calls back into DrawSheet for every page, preview and print alike.
    printing_ = new SheetPrinting(
        hub, this, PrintOptionsForTool(ToolWordScrambler),
        [this](PageSurface& page, bool answers, bool preview) { return DrawSheet(page, answers, preview); });
}

WordScramblerWindow::~WordScramblerWindow() = default;

void WordScramblerWindow::BuildList() {
    QWidget* panel = Panel();
    label1_ = new QLabel(panel);
    label1_->setObjectName("Label1");
    label1_->setGeometry(Tw(240 + WordLeft), Tw(150), Tw(WordWidth), Tw(300));
    label2_ = new QLabel(panel);
    label2_->setObjectName("Label2");
    label2_->setGeometry(Tw(240 + FormLeft), Tw(150), Tw(FormWidth), Tw(300));
    for (QLabel* label : {label1_, label2_}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }

    textFrame_ = new QWidget(panel);
    textFrame_->setObjectName("TextFrame");
    // The frame shows only FrameHeight of the list; picture2_ inside it is as tall as all rows and
    // is moved up by the scroll bar to scroll.
    textFrame_->setGeometry(Tw(240), Tw(ListTopTwips), Tw(8760), Tw(FrameHeight));
    picture2_ = new QWidget(textFrame_);
    picture2_->setObjectName("Picture2");
    picture2_->setGeometry(0, 0, Tw(8760), Tw(Rows * RowTwips));
    // The window filters picture2_'s events so a wheel turn over the empty parts of the list
    // scrolls it too.
    picture2_->installEventFilter(this);
    for (int row = 0; row < Rows; ++row) {
        // Each row is RowTwips tall with the 300-high controls 30 below its top, so row 2 sits
        // from 750 to 1050 within picture2_.
        const int top = row * RowTwips + 30;
        auto* number = new QLabel(QString::number(row + 1), picture2_);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setGeometry(0, Tw(top), Tw(360), Tw(300));
        number->setStyleSheet("QLabel { color: rgb(96,96,96); }");
        auto* word = new QLineEdit(picture2_);
        word->setObjectName(QString("Input1(%1)").arg(row));
        word->setGeometry(Tw(WordLeft), Tw(top), Tw(WordWidth), Tw(300));
        auto* form = new QLabel(picture2_);
        form->setObjectName(QString("Output1(%1)").arg(row));
        form->setGeometry(Tw(FormLeft), Tw(top), Tw(FormWidth), Tw(300));
        form->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        form->setTextFormat(Qt::PlainText);
        input1_.push_back(word);
        output1_.push_back(form);
    }
    // The boxes are connected after registration, and WordEdited finds each row through the
    // captured index rather than through the sender.
    RegisterWordBoxes(input1_, {}, EntryBox::ScramblerWord, EntryBox::ScramblerWord, PasteColumn::ScramblerWords,
                      PasteColumn::ScramblerWords);
    for (int row = 0; row < Rows; ++row)
        connect(input1_[static_cast<std::size_t>(row)], &QLineEdit::textChanged, this,
                [this, row] { WordEdited(row); });

    vScroll1_ = new QScrollBar(Qt::Vertical, panel);
    vScroll1_->setObjectName("VScroll1");
    vScroll1_->setGeometry(Tw(9060), Tw(ListTopTwips), Tw(255), Tw(FrameHeight));
    vScroll1_->setRange(0, ScrollMax);
    vScroll1_->setSingleStep(90);
    vScroll1_->setPageStep(1500);
    vScroll1_->setFocusPolicy(Qt::NoFocus);
    // The list moves up by the scroll value, so value 720 shows row 2 at the top of the frame.
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this](int value) { picture2_->move(0, -Tw(value)); });

    Palette()->move(Tw(9420), Tw(ListTopTwips));
}

void WordScramblerWindow::ApplyToolCaptions() {
    const AppState& s = State();
    label1_->setText(EntryCaption(s, 143) + ":");
    label2_->setText(EntryCaption(s, 203) + ":");
    label1_->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(s.Catalogue, 201))));
    label2_->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(s.Catalogue, 202))));
    // The frame's Make Puzzle is Scramble All Words here.
    ActionFor(Command::MakePuzzle)->setText(EntryCaption(s, 39).replace('&', "&&"));
    // Doubling each ampersand makes the caption show a literal one rather than a mnemonic
    // underline.
    mnuPresent_->setText(EntryCaption(s, 17).replace('&', "&&"));
    mnuText_->setText(EntryCaption(s, 253).replace('&', "&&"));
}

WordScramOptions* WordScramblerWindow::Options() {
    if (!options_) {
        // Built once on first use and reused; Prepare resets it before each showing.
        options_ = std::make_unique<WordScramOptions>(State(), Hub().platform, this);
        options_->openHelp = [this] { OpenHelp(ToolWordScrambler); };
    }
    return options_.get();
}

SheetPrinting& WordScramblerWindow::Printing() {
    return *printing_;
}

// ---------------------------------------------------------------------------------------------
// The document

ScramblerDocument WordScramblerWindow::CurrentDocument() const {
    // The shared settings are taken from AppState at call time, so output always reflects the
    // options currently in force.
    ScramblerDocument d = document_;
    CopySettings(State(), d);
    return d;
}

void WordScramblerWindow::SyncStateFromDocument() {
    AppState& s = State();
    s.ScramblerExtraWord = document_.ScramblerExtraWord;
    s.HiddenText = document_.HiddenText;
    // The phrase command is only shown while the document has a phrase to edit.
    mnuText_->setVisible(document_.HasPhrase());
}

void WordScramblerWindow::SetUpTool() {
    AppState& s = State();
    document_ = ScramblerDocument();
    s.LetterCase = CaseAsTyped;
    s.NumberLines = false;
    s.DoubleLineSpacing = false;
    s.ClueMode = 0;
    // Only the size of the puzzle font is reset; its name, style and colour carry over from
    // whatever AppState held.
    s.PuzzleFont.size = 11;
    LoadBoxes();
    SyncStateFromDocument();
    UpdateCommands();
}

void WordScramblerWindow::ReceiveContent(const CarriedContent& carried) {
    // Carried words fill rows from the top; with 3 words, rows 0 to 2 are replaced and the rest
    // keep their words, and words past the last row are dropped.
    for (std::size_t i = 0; i < carried.words.size() && i < std::size_t(Rows); ++i)
        document_.ScramblerWords[i] = carried.words[i];
    // Scrambled forms are left as they were, so rows given new words may still show forms of their
    // old ones until scrambled again.
    LoadBoxes();
    UpdateCommands();
}

CarriedContent WordScramblerWindow::TakeContent() {
    CarriedContent carried;
    carried.words.assign(document_.ScramblerWords.begin(), document_.ScramblerWords.end());
    return carried;
}

void WordScramblerWindow::ClearDocument() {
    // The case, the numbering, the spacing and the fonts stay; the words and the phrase go.
    document_ = ScramblerDocument();
    LoadBoxes();
    SyncStateFromDocument();
    UpdateCommands();
    mnuPresent_->setEnabled(false);
    SetCommandEnabled(Command::CopyList, false);
}

std::string WordScramblerWindow::WriteDocumentBytes() const {
    return WriteScramblerDocument(CurrentDocument());
}

ToolReadResult WordScramblerWindow::ReadDocumentBytes(std::string_view bytes, std::string_view ext3) {
    AppState& s = State();
    // The reader is given the current document with its shared settings, and its result replaces
    // document_ whole.
    ScramblerReadResult result = ReadScramblerDocument(bytes, ext3, CurrentDocument());
    document_ = std::move(result.document);
    if (result.wordsearch) {
        // A Wordsearch document's header settings go to the shared settings as they stand; its case
        // setting reads as the Word Scrambler's own (2 upper case, 1 lower case).
        const WordsearchSettings& w = *result.wordsearch;
        s.GridColumns = static_cast<std::int16_t>(w.GridColumns);
        s.WordCount = static_cast<std::int16_t>(w.WordCount);
        s.ClueMode = static_cast<std::int16_t>(w.ClueMode);
        document_.LetterCase = static_cast<std::int16_t>(w.LetterCase);
    }
    // The settings read go to AppState before the boxes are filled, so the redraw in LoadBoxes
    // already uses the loaded font and case.
    CopySettings(document_, s);
    LoadBoxes();
    SyncStateFromDocument();
    UpdateCommands();
    // The list stays in view with its scrambled forms: typing goes on in the first word box, not into
    // the focus sink the frame gives a finished puzzle.
    QTimer::singleShot(0, this, [this] {
        Input1(0)->setFocus();
        Input1(0)->end(false);
    });
    // A read that gives no message index falls back to entry 162.
    return {result.ok, result.messageIndex ? result.messageIndex : 162, document_.IsMade()};
}

void WordScramblerWindow::LoadBoxes() {
    AppState& s = State();
    const bool loading = s.LoadingText;
    // The earlier value is saved and put back rather than cleared, so a caller already loading
    // stays in that mode.
    s.LoadingText = true;
    const CodePage page = ActiveCodePage();
    for (int row = 0; row < Rows; ++row)
        input1_[static_cast<std::size_t>(row)]->setText(
            QString::fromStdString(ToUtf8(document_.ScramblerWords[static_cast<std::size_t>(row)], page)));
    s.LoadingText = loading;
    ShowAllScrambled();
}

// ---------------------------------------------------------------------------------------------
// Editing and scrambling

void WordScramblerWindow::WordEdited(int row) {
    if (State().LoadingText)
        return;
    const auto i = static_cast<std::size_t>(row);
    // The scrambled form no longer matches the changed word, so it is dropped both from the
    // document and from view.
    document_.ScramblerWords[i] = BoxBytes(row);
    document_.ScrambledWords[i].clear();
    output1_[i]->clear();
    UpdateCommands();
}

void WordScramblerWindow::ShowScrambled(int row) {
    const AppState& s = State();
    const auto i = static_cast<std::size_t>(row);
    QLabel* label = output1_[i];
    // The scrambled forms are shown a little smaller than they print.
    QFont font(QString::fromStdString(ToUtf8(s.PuzzleFont.name, ActiveCodePage())));
    // One fifth of the size is taken off using integer division: size 11 shows at 9 points, size 4
    // stays 4, and any result below 1 is raised to 1.
    const int size = s.PuzzleFont.size - s.PuzzleFont.size / 5;
    font.setPointSize(std::max(size, 1));
    font.setBold(s.PuzzleFont.bold);
    font.setItalic(s.PuzzleFont.italic);
    label->setFont(font);
    label->setStyleSheet(FormStyle(s.PuzzleFont.colour));
    label->setText(
        QString::fromStdString(ToUtf8(ShownForm(document_.ScrambledWords[i], s.LetterCase), ActiveCodePage())));
}

void WordScramblerWindow::ShowAllScrambled() {
    for (int row = 0; row < Rows; ++row)
        ShowScrambled(row);
}

void WordScramblerWindow::UpdateCommands() {
    UpdateEntryCommands();
    const bool any = document_.HasWords();
    mnuPresent_->setEnabled(any);
    SetCommandEnabled(Command::CopyList, any);
    const bool made = document_.IsMade();
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export})
        SetCommandEnabled(c, made);
    if (!made)
        ExportPanel()->hide();
}

void WordScramblerWindow::RefreshStalePhrase() {
    if (!document_.HasPhrase())
        return;
    const PhraseTable& table = document_.Phrase;
    // Slots are numbered from 1 and each one records a word row and a letter position counted from
    // 1 in that word.
    for (std::size_t n = 1; n <= PhraseSlotCount; ++n) {
        const int row = table.PhraseSlotWord[n];
        const int position = table.PhraseSlotLetter[n];
        if (row < 0 || row >= Rows || position < 1)
            continue;
        const std::string word = LowerForMatching(document_.ScramblerWords[static_cast<std::size_t>(row)]);
        // A slot still holds when its word is long enough and the letter at the recorded position,
        // after lowering, maps back to that slot; for slot 3 at position 2 of "Cat", 'a' must
        // belong to slot 3.
        const bool holds =
            position <= static_cast<int>(word.size()) &&
            table.SlotOfLetter(static_cast<unsigned char>(word[std::size_t(position) - 1])) == static_cast<int>(n);
        if (!holds) {
            // One stale slot is enough to reassign every slot, after which the remaining slots are
            // not checked.
            AssignPhraseSlots(document_, random_);
            return;
        }
    }
}

void WordScramblerWindow::ScrambleCurrentWord() {
    // A focused index outside the list, such as a negative one, falls to the nearest row.
    const int row = std::clamp(FocusedIndex(), 0, Rows - 1);
    TakeUndoSnapshot();
    ScrambleEntry(document_, row, random_, clock_);
    RefreshStalePhrase();
    ShowScrambled(row);
    State().DocumentChanged = true;
    UpdateCommands();
    SetFirstEditPending();
    Input1(row)->setFocus();
}

void WordScramblerWindow::ScrambleAll() {
    TakeUndoSnapshot();
    ScrambleAllWords(document_, random_, clock_);
    ShowAllScrambled();
    State().DocumentChanged = true;
    UpdateCommands();
    // With the extra phrase turned on, a full scramble goes straight on to ask for the phrase,
    // before stale slots are checked.
    if (document_.ScramblerExtraWord)
        EditPhrase();
    RefreshStalePhrase();
    SetFirstEditPending();
    Input1(0)->setFocus();
    Input1(0)->end(false);
}

void WordScramblerWindow::EditPhrase() {
    AppState& s = State();
    // The dialog shows the phrase in place, so that confirming it again keeps it.
    s.HiddenText = document_.HiddenText;
    s.SaveCancelled = false;
    printing_->AskText(2);
    // The dialog reports cancel through SaveCancelled, and the flag is cleared so it does not leak
    // into a later save; AppState's text is set back to the document's since the dialog may have
    // changed it.
    if (s.SaveCancelled) {
        s.SaveCancelled = false;
        s.HiddenText = document_.HiddenText;
        return;
    }
    s.DocumentChanged = true;
    // The phrase becomes the document's only after confirmation, and SetPhrase is given the
    // window's random source.
    SetPhrase(document_, s.HiddenText, random_);
    SyncStateFromDocument();
}

// ---------------------------------------------------------------------------------------------
// Undo, options, headings

std::any WordScramblerWindow::CaptureUndo() const {
    const AppState& s = State();
    return ScramUndo{document_, s.LetterCase, s.NumberLines, s.DoubleLineSpacing};
}

void WordScramblerWindow::RestoreUndo(const std::any& snapshot) {
    // Any snapshot that is not a ScramUndo makes this cast throw std::bad_any_cast.
    const auto& undo = std::any_cast<const ScramUndo&>(snapshot);
    AppState& s = State();
    document_ = undo.document;
    s.LetterCase = undo.letterCase;
    s.NumberLines = undo.numberLines;
    s.DoubleLineSpacing = undo.doubleLineSpacing;
    LoadBoxes();
    SyncStateFromDocument();
    UpdateCommands();
}

void WordScramblerWindow::ShowOptions() {
    AppState& s = State();
    ExportPanel()->hide();
    TakeUndoSnapshot();
    // Undo stays off while the dialog runs and comes back on when it closes, with the snapshot
    // taken just above.
    SetCommandEnabled(Command::Undo, false);
    WordScramOptions* dialog = Options();
    dialog->Prepare();
    Hub().platform.RunModal(*dialog);
    // Accept may have turned the phrase off and cleared AppState's text, so the document follows;
    // after Cancel, AppState is unchanged and this copy changes nothing.
    document_.ScramblerExtraWord = s.ScramblerExtraWord;
    if (!s.ScramblerExtraWord)
        document_.HiddenText.clear();
    SyncStateFromDocument();
    // Redrawn whatever the outcome, because the case and puzzle font shown in the labels come from
    // AppState.
    ShowAllScrambled();
    if (dialog->OptionsChanged()) {
        s.DocumentChanged = true;
        // A list that is ready to print asks for its phrase at once; otherwise Scramble All Words will.
        if (document_.ScramblerExtraWord && document_.HiddenText.empty() && document_.IsMade())
            EditPhrase();
    }
    SetCommandEnabled(Command::Undo, true);
}

void WordScramblerWindow::ShowHeadings() {
    ExportPanel()->hide();
    printing_->EditHeadings();
}

// ---------------------------------------------------------------------------------------------
// Keys and scrolling

void WordScramblerWindow::EnsureRowVisible(int row) {
    const int value = vScroll1_->value();
    // Scrolls up so a row above the view becomes the top row.
    if (row * RowTwips < value)
        vScroll1_->setValue(row * RowTwips);
    else if ((row + 1) * RowTwips > value + FrameHeight)
        // Whole rows: the top row is never left cut in half.
        vScroll1_->setValue(
            std::min(ScrollMax, ((row + 1) * RowTwips - FrameHeight + RowTwips - 1) / RowTwips * RowTwips));
}

bool WordScramblerWindow::eventFilter(QObject* watched, QEvent* event) {
    // The mouse wheel over the list moves it as the scroll bar does.
    const bool inList = watched == picture2_ || watched->parent() == picture2_;
    if (inList && event->type() == QEvent::Wheel) {
        QApplication::sendEvent(vScroll1_, event);
        // Returning true stops the wheel event from also reaching the watched widget.
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only boxes that carry an entryIndex property are handled here; others go straight to the
    // base filter.
    if (box && box->property("entryIndex").isValid()) {
        // Moving the focus with the keyboard to a row out of view scrolls it into view.
        if (event->type() == QEvent::FocusIn)
            EnsureRowVisible(box->property("entryIndex").toInt());
        // Ctrl+A is Scramble Current Word, not the box's Select All.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A))
            return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Printing and exports

bool WordScramblerWindow::DrawSheet(PageSurface& page, bool answers, bool preview) {
    const ScramblerDocument d = CurrentDocument();
    // Nothing is drawn until the list is made, and false reports that to the printing helper.
    if (!d.IsMade())
        return false;
    if (answers)
        DrawScramblerAnswers(page, d, ActiveCodePage());
    else
        DrawScramblerWorksheet(page, d, ActiveCodePage(),
                               preview ? ScramblerLayout::Preview : ScramblerLayout::Printed);
    return true;
}

void WordScramblerWindow::Print() {
    // Undo is switched off before printing and is not turned back on here.
    SetCommandEnabled(Command::Undo, false);
    printing_->Print();
}

void WordScramblerWindow::PrintAnswers() {
    SetCommandEnabled(Command::Undo, false);
    printing_->PrintAnswers();
}

void WordScramblerWindow::Preview() {
    ExportPanel()->hide();
    printing_->ShowPreview();
}

void WordScramblerWindow::CopyExport(int entry) {
    const ScramblerDocument d = CurrentDocument();
    if (!d.IsMade())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Entry 142 copies the puzzle; any other entry copies the solution text.
    if (entry == 142 && d.HasPhrase()) {
        // With a phrase the letter boxes make the puzzle: it goes as a picture.
        ImageSurface picture(ScramblerPictureWidth, ScramblerPictureHeight);
        DrawScramblerWorksheet(picture, d, ActiveCodePage(), ScramblerLayout::Picture);
        // The page is ended before its image is read, so the clipboard gets the finished drawing.
        picture.EndDoc();
        clipboard->setImage(picture.Image());
        return;
    }
    const std::string text = entry == 142 ? ScramblerPuzzleText(d) : ScramblerSolutionText(d);
    clipboard->setText(QString::fromStdString(ToUtf8(text, ActiveCodePage())));
}

} // namespace lexorin
