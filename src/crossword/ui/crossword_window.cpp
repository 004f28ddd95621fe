/*
 * Runs the crossword window. The list view has one row of word and clue boxes per entry; the
 * puzzle view shows the made crossword. document_ holds the words, clues, layout and hidden-word
 * selection; fonts, headings, clue mode and background fill live in AppState, and CurrentDocument
 * merges the two for drawing, saving and undo. Making runs in short single-shot timer ticks,
 * behind a progress box with Cancel. BeginMaking snapshots the window first: Cancel restores the
 * snapshot, while a finished run goes through EndMaking and ShowResult. Printing and clipboard
 * exports draw through the sheets functions.
 */
#include "crossword/ui/crossword_window.h"

#include "crossword/file_format.h"
#include "crossword/sheets.h"
#include "crossword/ui/cross_options.h"
#include "crossword/ui/grid_window.h"
#include "frame/frame_widgets.h"
#include "print/qt/painter_surfaces.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace lexorin {

namespace {

// One row of boxes per crossword entry.
constexpr int Rows = CrosswordEntries;
constexpr int RowTwips = 360;
constexpr int ListTopTwips = 480;
// The scroll range follows from these: Rows × 360 minus 7320.
constexpr int FrameHeight = 7320; // twenty rows and a little
constexpr int PuzzleAreaWidth = 11400;
constexpr int PuzzleAreaHeight = 7500;
// A tick of the making runs attempts for about this long, so the progress repaints and Cancel is seen.
constexpr int TickMilliseconds = 8;

// The save and open filter labels are catalogue entries.
ToolTraits CrosswordTraits() {
    ToolTraits t;
    t.tool = ToolCrossword;
    t.extension = ".lxx";
    t.saveFilterLabel = 165;
    t.openFilterLabel = 169;
    return t;
}

// What Undo gives back: the document (words, clues, layout, hidden word), whether the puzzle belonged
// to the words, and the background fill that Options may have changed.
struct CrossUndo {
    CrosswordDocument document;
    // Restores whether the puzzle commands were on, together with the document.
    bool puzzleExists = false;
    bool fill = false;
    std::int32_t fillColour = 0;
};


} // namespace

// Adds the window's factory to the tool registry.
void RegisterCrosswordWindow() {
    RegisterToolWindow(ToolCrossword, [](ProgramHub& hub) { return new CrosswordWindow(hub); });
}

namespace {
// The program links this library whole, so the main menu finds the window without further wiring.
const bool registered = (RegisterCrosswordWindow(), true);
} // namespace

// random_ is seeded from the clock once, so every Make Puzzle and Keep trying in this window draws
// from the same sequence.
CrosswordWindow::CrosswordWindow(ProgramHub& hub)
    : ToolWindow(hub, CrosswordTraits()), random_(RandomSource::ClockSeed()) {
    BuildList();
    BuildPanels();

    // Select letters is one of the Crossword's own Edit items: after Copy List, before Export.
    if (auto* edit = menuBar()->findChild<QMenu*>("mnuEdit")) {
        mnuSelect_ = new QAction(this);
        mnuSelect_->setObjectName("mnuSelect");
        mnuSelect_->setEnabled(false);
        // insertAction places the new item just above the Export action.
        edit->insertAction(ActionFor(Command::Export), mnuSelect_);
        connect(mnuSelect_, &QAction::triggered, this, &CrosswordWindow::SelectLetters);
    }
    // Opening any menu while a making runs cancels it.
    for (QAction* action : menuBar()->actions())
        if (QMenu* menu = action->menu())
            connect(menu, &QMenu::aboutToShow, this, [this] {
                // Only asks for the stop; the next tick undoes the making.
                if (making_)
                    CancelMaking();
            });

    timerMakePuzzle_ = new QTimer(this);
    timerMakePuzzle_->setObjectName("TimerMakePuzzle");
    // Each tick starts the timer again itself. That keeps exactly one tick pending, and clicks and
    // repaints are handled between ticks.
    timerMakePuzzle_->setSingleShot(true);
    timerMakePuzzle_->setInterval(1);
    connect(timerMakePuzzle_, &QTimer::timeout, this, &CrosswordWindow::MakeTick);

    PrintOptions options = PrintOptionsForTool(ToolCrossword);
    // Reads document_ each time the print dialog asks, so the answer follows the clues as they are
    // now.
    options.hasOwnClues = [this] {
        return std::any_of(document_.EntryClues.begin(), document_.EntryClues.end(),
                           [](const std::string& c) { return !c.empty(); });
    };
    // Every sheet the printing code draws, preview included, goes through DrawSheet below.
    printing_ = new SheetPrinting(hub, this, options, [this](PageSurface& page, bool answers, bool preview) {
        return DrawSheet(page, answers, preview);
    });
}

CrosswordWindow::~CrosswordWindow() {
    // BeginMaking set a wait cursor. This balances it if the window goes away mid-making.
    if (making_)
        QApplication::restoreOverrideCursor();
}

void CrosswordWindow::BuildList() {
    QWidget* panel = Panel();
    WordRowsLayout layout;
    layout.rows = Rows;
    layout.rowTwips = RowTwips;
    layout.top = ListTopTwips;
    layout.left = 240;
    layout.width = 8760;
    layout.height = FrameHeight;
    layout.numberWidth = 360;
    layout.word = {480, 2640};
    layout.clue = {3120, 5520};
    layout.wordTitle = {360, 2640};
    layout.clueTitle = {3360, 5280};
    layout.maxWordLength = CrosswordMaxWordLength;
    layout.scrollMax = Rows * RowTwips - FrameHeight; // 7080
    layout.pageTwips = 3600;                          // Page Up and Page Down move ten rows
    // The full scroll range lies below the first row.
    layout.linesBelow = layout.scrollMax;
    rows_ = std::make_unique<WordRows>(panel, this, layout);
    label1_ = rows_->WordTitle();
    label2_ = rows_->ClueTitle();
    RegisterWordBoxes(rows_->Words(), rows_->Clues(), EntryBox::CrosswordWord, EntryBox::CrosswordClue,
                      PasteColumn::CrosswordWords, PasteColumn::CrosswordClues);
    // These edits are ignored while LoadBoxes fills the boxes, because it sets LoadingText.
    for (int row = 0; row < Rows; ++row) {
        connect(FrenchBox(row), &QLineEdit::textChanged, this,
                [this, row] { WordEdited(row); });
        connect(EnglishBox(row), &QLineEdit::textChanged, this,
                [this, row] { ClueEdited(row); });
    }

    // The palette stands to the right of the list, level with its first row.
    Palette()->move(Tw(9420), Tw(ListTopTwips));
}

void CrosswordWindow::BuildPanels() {
    QWidget* panel = Panel();
    boxArea_ = new QWidget(panel);
    boxArea_->setObjectName("BoxArea");
    // Hidden until the puzzle view shows the crossword in it.
    boxArea_->setGeometry(0, Tw(ListTopTwips), Tw(PuzzleAreaWidth), Tw(PuzzleAreaHeight));
    boxArea_->hide();
    box_ = new QLabel(boxArea_);
    box_->setObjectName("Box");

    cancelBox_ = MakeRaisedPanel(panel, "CancelBox");
    // Centred in the 11400-wide area: (11400 − 4200) / 2 = 3600.
    cancelBox_->setGeometry(Tw((PuzzleAreaWidth - 4200) / 2), Tw(2880), Tw(4200), Tw(2280));
    label3_ = MakePanelTitle(cancelBox_, "Label3");
    label4_ = new QLabel(cancelBox_);
    label4_->setObjectName("Label4");
    label4_->setGeometry(Tw(600), Tw(660), Tw(3360), Tw(300));
    label5_ = new QLabel(cancelBox_);
    label5_->setObjectName("Label5");
    label5_->setGeometry(Tw(600), Tw(1020), Tw(3360), Tw(300));
    command1_ = new QPushButton(cancelBox_);
    command1_->setObjectName("Command1");
    command1_->setGeometry(Tw(1500), Tw(1560), Tw(1215), Tw(420));
    connect(command1_, &QPushButton::clicked, this, &CrosswordWindow::CancelMaking);

    picture2_ = MakeRaisedPanel(panel, "Picture2");
    // Under the crossword: a 20-row layout, centred in the puzzle area, ends above it. With words
    // left out it grows upwards by the lines that name them.
    picture2_->setGeometry(Tw((PuzzleAreaWidth - 6600) / 2), Tw(8940 - 1380 - 60), Tw(6600), Tw(1380));
    label6_ = new QLabel(picture2_);
    label6_->setObjectName("Label6");
    label6_->setAlignment(Qt::AlignCenter);
    label6_->setWordWrap(true);
    label6_->setFont(label3_->font()); // the same bold heading font
    label6_->setGeometry(Tw(120), Tw(120), Tw(6360), Tw(600));
    label7_ = MakeNamedWordsLabel(picture2_);
    command2_ = new QPushButton(picture2_);
    command2_->setObjectName("Command2");
    // Centred alone: (6600 − 1215) / 2 = 2692. ShowResult moves it when Keep trying is offered.
    command2_->setGeometry(Tw((6600 - 1215) / 2), Tw(840), Tw(1215), Tw(400));
    // OK only closes the panel; the puzzle stays as it is.
    connect(command2_, &QPushButton::clicked, picture2_, &QWidget::hide);
    command3_ = new QPushButton(picture2_);
    command3_->setObjectName("Command3");
    command3_->hide();
    connect(command3_, &QPushButton::clicked, this, &CrosswordWindow::KeepTrying);
}

// Polish wraps the count between two catalogue pieces. Every other language takes the generator's
// sentence.
QString CrosswordWindow::SorryText() const {
    const AppState& s = State();
    if (s.LanguageIndex == LanguagePolish)
        return Caption(150).trimmed() + " " + QString::number(sorryFitted_) + " " + Caption(151).trimmed();
    return QString::fromStdString(CrosswordGenerator::SorryText(s.Catalogue, sorryFitted_));
}

QString CrosswordWindow::Caption(int entry) const {
    return EntryCaption(State(), entry);
}

// Called when the language changes, to bring every tool caption up to date.
void CrosswordWindow::ApplyToolCaptions() {
    label1_->setText(Caption(143) + ":");
    label2_->setText(Caption(144) + ":");
    label1_->setToolTip(" " + CaptionText(154) + " ");
    label2_->setToolTip(" " + CaptionText(155) + " ");
    label3_->setText(Caption(145));
    command1_->setText(Caption(69));
    command2_->setText(Caption(68));
    command3_->setText(Caption(KeepTryingCaption));
    if (mnuSelect_)
        mnuSelect_->setText(Caption(240).replace('&', "&&"));
    // A sorry message is on record once sorryFitted_ is 0 or more, so it is translated again.
    if (sorryFitted_ >= 0)
        label6_->setText(SorryText());
    // During a making, the ticks write these labels, so they are left alone here.
    if (!making_) {
        label4_->setText(QString::fromStdString(generator_.AttemptsText(State().Catalogue)));
        label5_->setText(QString::fromStdString(generator_.WordsFittedText(State().Catalogue)));
    }
}

// Created on first use of Select letters, then kept for later ones.
GridWindow* CrosswordWindow::Grid() {
    if (!grid_) {
        grid_ = std::make_unique<GridWindow>(State(), Hub().platform, this);
        // The Select letters page of the crossword's instructions.
        grid_->openHelp = [this] {
            if (Hub().openHelpAt)
                Hub().openHelpAt(ToolCrossword);
        };
    }
    return grid_.get();
}

CrossOptions* CrosswordWindow::Options() {
    if (!options_) {
        options_ = std::make_unique<CrossOptions>(State(), Hub().platform, this);
        // Only the puzzle view shows the options' effect, so the list view skips the redraw.
        options_->applied = [this] {
            if (puzzleView_)
                DrawCrossword();
        };
        options_->openHelp = [this] { OpenHelp(ToolCrossword); };
    }
    return options_.get();
}

SheetPrinting& CrosswordWindow::Printing() {
    return *printing_;
}

// ---------------------------------------------------------------------------------------------
// The document

CrosswordDocument CrosswordWindow::CurrentDocument() const {
    // Copies document_ and fills in the settings AppState holds. The clue mode is held to
    // None..OwnClues. Saving, undo, drawing and exports all use this copy, never document_ on its
    // own.
    const AppState& s = State();
    CrosswordDocument d = document_;
    d.PuzzleFont = s.PuzzleFont;
    d.HeadingFont = s.HeadingFont;
    d.InstructionsHeading = s.InstructionsHeading;
    d.AnswersHeading = s.AnswersHeading;
    d.ClueMode = std::clamp<int>(s.ClueMode, ClueModeNone, ClueModeOwnClues);
    d.CrosswordBackgroundFill = s.CrosswordBackgroundFill;
    d.CrosswordBackgroundColour = s.CrosswordBackgroundColour;
    return d;
}

// The reverse of CurrentDocument: after a file is read, AppState takes on the file's settings.
void CrosswordWindow::SyncStateFromDocument() {
    AppState& s = State();
    s.PuzzleFont = document_.PuzzleFont;
    s.HeadingFont = document_.HeadingFont;
    s.InstructionsHeading = document_.InstructionsHeading;
    s.AnswersHeading = document_.AnswersHeading;
    s.ClueMode = static_cast<std::int16_t>(document_.ClueMode);
    s.CrosswordBackgroundFill = document_.CrosswordBackgroundFill;
    s.CrosswordBackgroundColour = document_.CrosswordBackgroundColour;
    s.SelectedBoxCount = static_cast<std::int16_t>(document_.SelectedBoxCount);
    s.NumberSelectedBoxes = document_.NumberSelectedBoxes;
}

void CrosswordWindow::SetUpTool() {
    AppState& s = State();
    document_ = CrosswordDocument();
    // A new document starts with word clues, unlike ClearDocument, which starts with no clue list.
    // The numbering preference carries over.
    document_.ClueMode = ClueModeWords;
    document_.NumberSelectedBoxes = s.NumberSelectedBoxes;
    s.ClueMode = ClueModeWords;
    s.SelectedBoxCount = 0;
    puzzleExists_ = false;
    LoadBoxes();
    ShowPuzzleView(false);
    SetPuzzleCommands(false);
    UpdateCopyList();
}

void CrosswordWindow::ReceiveContent(const CarriedContent& carried) {
    // Only as many entries as both sides hold are taken. Words are cut to CrosswordMaxWordLength,
    // and rows beyond the carried lists keep what they had.
    for (std::size_t i = 0; i < carried.words.size() && i < CrosswordEntries; ++i)
        document_.EntryWords[i] = carried.words[i].substr(0, CrosswordMaxWordLength);
    for (std::size_t i = 0; i < carried.clues.size() && i < CrosswordEntries; ++i)
        document_.EntryClues[i] = carried.clues[i];
    document_.ClueMode = document_.ClueModeFromClues();
    State().ClueMode = static_cast<std::int16_t>(document_.ClueMode);
    LoadBoxes();
    UpdateCopyList();
}

// Hands over every entry, empty ones included, so positions survive the move to another tool.
CarriedContent CrosswordWindow::TakeContent() {
    CarriedContent carried;
    carried.words.assign(document_.EntryWords.begin(), document_.EntryWords.end());
    carried.clues.assign(document_.EntryClues.begin(), document_.EntryClues.end());
    return carried;
}

void CrosswordWindow::ClearDocument() {
    AppState& s = State();
    // Leaving for another tool from the Tools menu while the attempts run: the making just stops.
    if (making_) {
        timerMakePuzzle_->stop();
        making_ = false;
        searching_ = false;
        makeSnapshot_.reset();
        cancelBox_->hide();
        QApplication::restoreOverrideCursor();
    }
    // Only the numbering preference outlives the clear.
    const bool numbered = document_.NumberSelectedBoxes;
    document_ = CrosswordDocument();
    document_.ClueMode = ClueModeNone;
    document_.NumberSelectedBoxes = numbered;
    s.ClueMode = ClueModeNone;
    s.SelectedBoxCount = 0;
    puzzleExists_ = false;
    picture2_->hide();
    box_->clear();
    LoadBoxes();
    SetPuzzleCommands(false);
    SetCommandEnabled(Command::CopyList, false);
}

std::string CrosswordWindow::WriteDocumentBytes() const {
    return WriteCrossword(CurrentDocument());
}

ToolReadResult CrosswordWindow::ReadDocumentBytes(std::string_view bytes, std::string_view ext3) {
    const AppState& s = State();
    CrosswordReadContext context;
    context.PuzzleFont = s.PuzzleFont;
    context.HeadingFont = s.HeadingFont;
    context.KeepAllCharacters = s.KeepAllCharacters;
    // Focus indexes below Rows are word boxes and the rest are clue boxes, as ClueEdited's
    // BoxBytes(Rows + row) shows.
    context.FocusInClueBox = FocusedIndex() >= Rows;
    CrosswordReadResult result = ReadCrossword(bytes, ext3, context);
    document_ = std::move(result.Document);
    SyncStateFromDocument();
    // The commands follow whether the file held a made puzzle.
    puzzleExists_ = result.HasPuzzle();
    LoadBoxes();
    UpdateCopyList();
    SetPuzzleCommands(puzzleExists_);
    return {result.Ok, 162, result.HasPuzzle()};
}

bool CrosswordWindow::EntryAreaEmpty() const {
    return document_.WordCount() == 0;
}

void CrosswordWindow::LoadBoxes() {
    AppState& s = State();
    // The old flag is saved and put back, so a call made during another load leaves it set.
    const bool loading = s.LoadingText;
    s.LoadingText = true;
    const CodePage page = ActiveCodePage();
    for (int row = 0; row < Rows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        // The boxes take UTF-8, while the document holds code-page bytes.
        FrenchBox(row)->setText(QString::fromStdString(ToUtf8(document_.EntryWords[i], page)));
        EnglishBox(row)->setText(QString::fromStdString(ToUtf8(document_.EntryClues[i], page)));
    }
    s.LoadingText = loading;
}

// ---------------------------------------------------------------------------------------------
// Editing

void CrosswordWindow::WordEdited(int row) {
    if (State().LoadingText)
        return;
    // A changed word no longer matches the layout, so the puzzle commands go off.
    document_.SetWord(row, BoxBytes(row));
    DiscardPuzzle();
    UpdateCopyList();
}

void CrosswordWindow::ClueEdited(int row) {
    if (State().LoadingText)
        return;
    // The laid word's clue follows in place: the puzzle stays.
    document_.SetClue(row, BoxBytes(Rows + row));
    // SetClue may move the clue mode, for example to own clues when the first clue is typed.
    // AppState follows it.
    State().ClueMode = static_cast<std::int16_t>(document_.ClueMode);
    UpdateCopyList();
}

void CrosswordWindow::DiscardPuzzle() {
    // The layout stays in document_; only the flag and the commands change.
    puzzleExists_ = false;
    SetPuzzleCommands(false);
}

void CrosswordWindow::SetPuzzleCommands(bool on) {
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export})
        SetCommandEnabled(c, on);
    // Puzzle view is offered only while the list is on show.
    SetCommandEnabled(Command::PuzzleView, on && !puzzleView_);
    if (mnuSelect_)
        mnuSelect_->setEnabled(on);
}

void CrosswordWindow::UpdateCopyList() {
    const auto filled = [](const std::string& s) { return !s.empty(); };
    const bool any = std::any_of(document_.EntryWords.begin(), document_.EntryWords.end(), filled) ||
                     std::any_of(document_.EntryClues.begin(), document_.EntryClues.end(), filled);
    // Copy List needs at least one word or clue, and the list view.
    SetCommandEnabled(Command::CopyList, any && !puzzleView_);
}

// ---------------------------------------------------------------------------------------------
// Views, scrolling and keys

bool CrosswordWindow::PuzzleViewShown() const {
    return puzzleView_;
}

void CrosswordWindow::ShowList(bool shown) {
    rows_->SetShown(shown);
    // The crossword area is visible only when the list is hidden and the puzzle view is chosen.
    boxArea_->setVisible(!shown && puzzleView_);
}

void CrosswordWindow::ShowPuzzleView(bool puzzle) {
    AppState& s = State();
    if (puzzle && !puzzleExists_)
        puzzle = false;
    puzzleView_ = puzzle;
    if (puzzle) {
        ShowList(false);
        Palette()->hide();
        DrawCrossword();
        for (Command c : {Command::PuzzleView, Command::CopyList, Command::Paste, Command::Copy, Command::Cut,
                          Command::Palette, Command::Undo})
            SetCommandEnabled(c, false);
        SetCommandEnabled(Command::EntryView, true);
    } else {
        picture2_->hide();
        ShowList(true);
        LoadBoxes();
        Palette()->setVisible(s.CharsBoxShown);
        SetCommandEnabled(Command::Palette, true);
        SetCommandEnabled(Command::EntryView, false);
        SetCommandEnabled(Command::Undo, false);
        SetCommandEnabled(Command::PuzzleView, puzzleExists_);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Paste is offered only when the clipboard holds non-empty text.
        SetCommandEnabled(Command::Paste, data && data->hasText() && !data->text().isEmpty());
        UpdateCopyList();
        FrenchBox(0)->setFocus();
    }
    if (mnuSelect_)
        mnuSelect_->setEnabled(puzzleExists_);
}

void CrosswordWindow::DrawCrossword() {
    const CrosswordDocument d = CurrentDocument();
    const CrosswordPictureSize size = CrosswordScreenSizeOf(d);
    // The image is exactly the screen size of this document, so the label shows it at full size.
    ImageSurface surface(size.width, size.height);
    DrawCrosswordScreen(surface, d, ActiveCodePage());
    surface.EndDoc();
    const QPixmap picture = QPixmap::fromImage(surface.Image());
    box_->setPixmap(picture);
    box_->resize(picture.size());
    // Centred in the puzzle area.
    box_->move(std::max(0, (boxArea_->width() - picture.width()) / 2),
               std::max(0, (boxArea_->height() - picture.height()) / 2));
    boxArea_->show();
}

bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event) {
    // The word rows get keys and scrolling first; whatever they decline goes to the frame.
    if (rows_ && rows_->HandleEvent(watched, event))
        return true;
    return ToolWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Making

void CrosswordWindow::BeginMaking() {
    AppState& s = State();
    ExportPanel()->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // Cancel puts back everything listed here: the document, the puzzle flags, the puzzle font and
    // the enabling of every command.
    MakeSnapshot snapshot;
    snapshot.puzzleExists = puzzleExists_;
    snapshot.puzzleViewShown = puzzleView_;
    snapshot.document = document_;
    snapshot.puzzleFont = s.PuzzleFont;
    snapshot.enabled = CommandEnabling();
    snapshot.selectEnabled = mnuSelect_ && mnuSelect_->isEnabled();
    makeSnapshot_ = std::move(snapshot);

    making_ = true;
    picture2_->hide();
    Palette()->hide();
    // Set directly rather than through ShowPuzzleView, so nothing is redrawn or enabled while the
    // attempts run.
    puzzleView_ = false;
    ShowList(false);
    boxArea_->hide();
    box_->clear();
    // Only the window's own Exit and the toolbar stay available while the attempts run.
    DisableCommandsForMaking();
    if (mnuSelect_)
        mnuSelect_->setEnabled(false);
}

void CrosswordWindow::MakePuzzle() {
    // A second Make Puzzle during a run is ignored.
    if (making_)
        return;
    BeginMaking();
    AppState& s = State();
    generator_.StartMaking(document_, random_);
    label4_->setText(QString::fromStdString(generator_.AttemptsText(s.Catalogue)));
    label5_->setText(QString::fromStdString(generator_.WordsFittedText(s.Catalogue)));
    cancelBox_->raise();
    cancelBox_->show();
    command1_->setFocus();
    timerMakePuzzle_->start();
}

void CrosswordWindow::KeepTrying() {
    // Keep trying needs a made layout to improve on.
    if (making_ || !puzzleExists_)
        return;
    // Read before BeginMaking, to show the count the search has to beat.
    const int fitted = document_.Layout.FittedCount;
    BeginMaking();
    searching_ = true;
    searchCancelled_ = false;
    // The search starts from the layout on show.
    search_.Start(document_.EntryWords, document_.EntryClues, document_.Layout, random_);
    // The progress panel counts the search's moves as attempts and shows the best count so far.
    AppState& s = State();
    label4_->setText(QString::fromStdString(CatalogueText(s.Catalogue, 146) + ": 0"));
    label5_->setText(QString::fromStdString(CatalogueText(s.Catalogue, 147) + ": " + std::to_string(fitted)));
    cancelBox_->raise();
    cancelBox_->show();
    command1_->setFocus();
    timerMakePuzzle_->start();
}

void CrosswordWindow::CancelMaking() {
    if (!making_)
        return;
    // Sets both requests; the next tick acts on whichever making runs, so a cancel takes effect
    // within one tick.
    generator_.RequestCancel();
    searchCancelled_ = true;
}

void CrosswordWindow::SearchTick() {
    AppState& s = State();
    if (searchCancelled_) {
        searching_ = false;
        // The search's own layout is dropped; the snapshot brings back the document as it was.
        RestoreMakeSnapshot();
        emit MakingEnded(false);
        return;
    }
    // Runs the search for about TickMilliseconds; true when the search is over.
    const bool over = search_.Step(TickMilliseconds);
    label4_->setText(QString::fromStdString(CatalogueText(s.Catalogue, 146) + ": " + std::to_string(search_.Moves())));
    label5_->setText(
        QString::fromStdString(CatalogueText(s.Catalogue, 147) + ": " + std::to_string(search_.BestFittedCount())));
    if (!over) {
        timerMakePuzzle_->start();
        return;
    }
    const MakeSnapshot snapshot = EndMaking();
    // The layout on show stays unless the search laid more words.
    const CrosswordLayout& before = snapshot.document.Layout;
    // For example, with 30 words laid before, a best of 32 shows the search's layout, while a best
    // of 30 keeps the old one.
    ShowResult(search_.BestFittedCount() > before.FittedCount ? search_.Result() : before, search_.WordCount());
    emit MakingEnded(true);
}

void CrosswordWindow::MakeTick() {
    // A tick that fires after a cancel or a clear finds making_ false and does nothing.
    if (!making_)
        return;
    if (searching_) {
        SearchTick();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // At least one attempt runs per tick; the clock is checked only after each one.
    for (;;) {
        const AttemptResult result = generator_.RunAttempt();
        if (result == AttemptResult::Cancelled) {
            RestoreMakeSnapshot();
            emit MakingEnded(false);
            return;
        }
        if (result == AttemptResult::Finished) {
            FinishMaking();
            emit MakingEnded(true);
            return;
        }
        if (clock.elapsed() >= TickMilliseconds)
            break;
    }
    label4_->setText(QString::fromStdString(generator_.AttemptsText(State().Catalogue)));
    label5_->setText(QString::fromStdString(generator_.WordsFittedText(State().Catalogue)));
    // Still running: the next tick is queued, and the updated counts are painted before it.
    timerMakePuzzle_->start();
}

void CrosswordWindow::RestoreMakeSnapshot() {
    making_ = false;
    cancelBox_->hide();
    QApplication::restoreOverrideCursor();
    // The snapshot is moved out before the reset, so the optional must hold one: only a making in
    // progress calls this.
    const MakeSnapshot snapshot = std::move(*makeSnapshot_);
    makeSnapshot_.reset();
    document_ = snapshot.document;
    puzzleExists_ = snapshot.puzzleExists;
    State().PuzzleFont = snapshot.puzzleFont;
    // ShowPuzzleView enables commands of its own, so the saved enabling is put back after it to
    // have the last word.
    ShowPuzzleView(puzzleExists_ && snapshot.puzzleViewShown);
    RestoreCommandEnabling(snapshot.enabled);
    if (mnuSelect_)
        mnuSelect_->setEnabled(snapshot.selectEnabled);
}

void CrosswordWindow::FinishMaking() {
    AppState& s = State();
    label4_->setText(QString::fromStdString(generator_.AttemptsText(s.Catalogue)));
    label5_->setText(QString::fromStdString(generator_.WordsFittedText(s.Catalogue)));
    // Ends first, so the enabling ShowResult adds sits on top of what was restored.
    EndMaking();
    ShowResult(generator_.Result(), generator_.WordCount());
}

CrosswordWindow::MakeSnapshot CrosswordWindow::EndMaking() {
    making_ = false;
    // The wait cursor is not undone here. The callers' ShowResult does that at its end.
    searching_ = false;
    cancelBox_->hide();
    MakeSnapshot snapshot = std::move(*makeSnapshot_);
    makeSnapshot_.reset();
    RestoreCommandEnabling(snapshot.enabled);
    return snapshot;
}

void CrosswordWindow::ShowResult(const CrosswordLayout& layout, int wordCount) {
    AppState& s = State();
    const int fitted = layout.FittedCount;
    // Even a partial layout becomes the puzzle. A new layout clears the hidden-word count and
    // marks the document as changed.
    if (fitted > 0) {
        document_.SetLayout(layout);
        s.SelectedBoxCount = 0;
        puzzleExists_ = true;
        s.DocumentChanged = true;
        ShowPuzzleView(true);
        for (Command c : {Command::Print, Command::PrintAnswers, Command::Export, Command::Save, Command::SaveAs,
                          Command::EntryView})
            SetCommandEnabled(c, true);
        if (mnuSelect_)
            mnuSelect_->setEnabled(true);
    } else {
        // Not one word could be laid (every word is longer than the grid): the list comes back.
        ShowPuzzleView(false);
    }
    if (fitted < wordCount) {
        sorryFitted_ = fitted;
        label6_->setText(SorryText());
        // The words left out, named; and, where a layout exists, the offer to keep trying.
        std::vector<std::string> left = LeftOutWords(document_.EntryWords, layout);
        for (std::string& word : left)
            word = ToUtf8(word, ActiveCodePage());
        label7_->setText(QString::fromStdString(WordListText(CatalogueText(s.Catalogue, LeftOutWordsLabel), left)));
        label7_->show();
        const bool offer = fitted > 0;
        constexpr int Width = 6600, Height = 2100, Button = 1215, Gap = 240;
        // The panel grows to 2100 high, ending at the same place: 8940 − 2100 − 60 = 6780 from the
        // top.
        picture2_->setGeometry(Tw((PuzzleAreaWidth - Width) / 2), Tw(8940 - Height - 60), Tw(Width), Tw(Height));
        const int keepWidth = std::max(Button, command3_->sizeHint().width() * 15); // pixels to twips
        // With Keep trying 1215 wide, the two buttons start at (6600 − 1215 − 240 − 1215) / 2 =
        // 1965 and 1965 + 1215 + 240 = 3420. Without the offer, OK sits alone at 2692.
        const int row = offer ? (Width - Button - Gap - keepWidth) / 2 : (Width - Button) / 2;
        command2_->setGeometry(Tw(row), Tw(1560), Tw(Button), Tw(400));
        command3_->setGeometry(Tw(row + Button + Gap), Tw(1560), Tw(keepWidth), Tw(400));
        command3_->setVisible(offer);
        picture2_->raise();
        picture2_->show();
        command2_->setFocus();
    }
    // Balances the wait cursor set in BeginMaking, whichever branch ran.
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// Undo

std::any CrosswordWindow::CaptureUndo() const {
    // The fill is held apart from the document so that Undo after Options can bring it back.
    CrossUndo undo;
    undo.document = CurrentDocument();
    undo.puzzleExists = puzzleExists_;
    undo.fill = State().CrosswordBackgroundFill;
    undo.fillColour = State().CrosswordBackgroundColour;
    return undo;
}

void CrosswordWindow::RestoreUndo(const std::any& snapshot) {
    // The snapshot must come from CaptureUndo; any other content makes any_cast throw
    // std::bad_any_cast.
    const auto& undo = std::any_cast<const CrossUndo&>(snapshot);
    AppState& s = State();
    s.CrosswordBackgroundFill = undo.fill;
    s.CrosswordBackgroundColour = undo.fillColour;
    // In the puzzle view, Undo reverses Options, so only the look changes and the word list stays.
    if (puzzleView_) {
        // After Options: the look of the crossword comes back (the frame has put the font back).
        DrawCrossword();
        return;
    }
    // The whole word list comes back, and with it the puzzle that belonged to it. The hidden word is
    // not part of the typing being undone: one picked since (Select letters works in the word view)
    // stays, and a word edit never touched it.
    const CrosswordDocument current = document_;
    document_ = undo.document;
    document_.CellSelected = current.CellSelected;
    document_.SelectedBoxCount = current.SelectedBoxCount;
    document_.SelectedOrder = current.SelectedOrder;
    document_.NumberSelectedBoxes = current.NumberSelectedBoxes;
    // AppState takes the restored document's clue mode, so print and save agree with it.
    s.ClueMode = static_cast<std::int16_t>(document_.ClueMode);
    puzzleExists_ = undo.puzzleExists;
    LoadBoxes();
    SetPuzzleCommands(puzzleExists_);
    UpdateCopyList();
}

// ---------------------------------------------------------------------------------------------
// Select letters, options, headings

void CrosswordWindow::SelectLetters() {
    // Open only with a puzzle and no making running.
    if (!puzzleExists_ || making_)
        return;
    ExportPanel()->hide();
    GridWindow* grid = Grid();
    LetterSelection selection;
    // The grid window works on copies; document_ changes only when the dialog is accepted.
    selection.letters = document_.Layout.LetterGrid;
    selection.selected = document_.CellSelected;
    selection.count = document_.SelectedBoxCount;
    selection.order = document_.SelectedOrder;
    selection.numbered = document_.NumberSelectedBoxes;
    grid->OpenLetterSelection(selection);
    Hub().platform.RunModal(*grid);
    if (!grid->Accepted())
        return;
    const CrosswordDocument before = document_;
    const LetterSelection& result = grid->Result();
    document_.CellSelected = result.selected;
    document_.SelectedBoxCount = result.count;
    document_.SelectedOrder = result.order;
    document_.NumberSelectedBoxes = result.numbered;
    State().SelectedBoxCount = static_cast<std::int16_t>(result.count);
    State().NumberSelectedBoxes = result.numbered;
    // Accepting an unchanged selection does not mark the document as changed.
    if (SelectionDiffers(before, document_))
        State().DocumentChanged = true;
}

void CrosswordWindow::ShowOptions() {
    ExportPanel()->hide();
    // Taken before the dialog, so that Undo restores the fill and colour it held before Options.
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    CrossOptions* dialog = Options();
    dialog->Prepare();
    Hub().platform.RunModal(*dialog);
    if (!dialog->OptionsChanged())
        return;
    State().DocumentChanged = true;
    if (puzzleView_) {
        DrawCrossword();
        // Undo is offered only where the change can be seen: in the puzzle view.
        SetCommandEnabled(Command::Undo, true);
    }
}

void CrosswordWindow::ShowHeadings() {
    ExportPanel()->hide();
    printing_->EditHeadings();
}

// ---------------------------------------------------------------------------------------------
// Printing and exports

bool CrosswordWindow::DrawSheet(PageSurface& page, bool answers, bool preview) {
    // Without a layout, no sheet is drawn and no message is given.
    if (!document_.HasLayout())
        return false;
    const CrosswordDocument d = CurrentDocument();
    const CrosswordSheetContext context{&State().Catalogue, ActiveCodePage(), preview};
    if (answers) {
        DrawCrosswordAnswerSheet(page, d, context);
        return true;
    }
    if (DrawCrosswordWorksheet(page, d, context))
        return true;
    // Only the worksheet can fail, when the clue lists do not fit. The printing code shows the
    // message.
    printing_->SheetFailed(QString::fromStdString(ClueListFailureText(State().Catalogue)));
    return false;
}

void CrosswordWindow::Print() {
    // Undo is switched off before printing.
    SetCommandEnabled(Command::Undo, false);
    printing_->Print();
}

void CrosswordWindow::PrintAnswers() {
    printing_->PrintAnswers();
}

void CrosswordWindow::Preview() {
    ExportPanel()->hide();
    printing_->ShowPreview();
}

QPoint CrosswordWindow::ExportPanelPlace() const {
    // With no crossword on show, the frame's usual place stands.
    const QPoint frameplace = ToolWindow::ExportPanelPlace();
    if (!boxArea_->isVisible())
        return frameplace;
    // Where the crossword is not: beside it, under it or over it, whichever has room first.
    const QSize size = ExportPanel()->size();
    const QRect panel = Panel()->rect();
    const QRect grid(boxArea_->mapTo(Panel(), box_->pos()), box_->size());
    const int gap = Tw(120);
    const int centred = (panel.width() - size.width()) / 2;
    // Tried in this order: the frame's place, then right of the grid, left of it, under it, over
    // it, and right of it aligned to its bottom.
    const QPoint places[] = {
        frameplace,
        {grid.right() + gap, grid.top()},
        {grid.left() - gap - size.width(), grid.top()},
        {centred, grid.bottom() + gap},
        {centred, grid.top() - gap - size.height()},
        {grid.right() + gap, grid.bottom() - size.height()},
    };
    QPoint best = frameplace;
    long long leastCovered = -1;
    for (const QPoint& place : places) {
        const QRect box(place, size);
        // Places that would leave the panel are skipped. When none fits, the frame's place is
        // used.
        if (!panel.contains(box))
            continue;
        const QRect covered = box.intersected(grid);
        const long long area = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = place;
        }
        // The first place that covers nothing wins. Otherwise the place covering the least area of
        // the grid is kept.
        if (area == 0)
            break;
    }
    return best;
}

void CrosswordWindow::CopyExport(int entry) {
    const CrosswordDocument d = CurrentDocument();
    if (!d.HasLayout())
        return;
    const CrosswordSheetContext context{&State().Catalogue, ActiveCodePage(), false};
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Entry 141 takes the clue text, 140 the solution picture, and any other entry the puzzle
    // picture.
    if (entry == 141) {
        const auto text = CrosswordCluesText(d, State().Catalogue, ActiveCodePage());
        // With no clue list, the clipboard keeps what it had and the clip icon is hidden.
        if (!text) {
            ClipIcon()->hide();
            return;
        }
        clipboard->clear();
        // The clue text is built in the code page and converted to UTF-8 for the clipboard.
        clipboard->setText(QString::fromStdString(ToUtf8(*text, ActiveCodePage())));
        return;
    }
    const bool solution = entry == 140;
    const CrosswordPictureSize size = CrosswordPictureSizeOf(d, solution);
    ImageSurface picture(size.width, size.height);
    if (solution)
        DrawCrosswordSolutionPicture(picture, d, context);
    else
        DrawCrosswordPuzzlePicture(picture, d, context);
    // The document is ended before the image is read, as in DrawCrossword.
    picture.EndDoc();
    clipboard->clear();
    clipboard->setImage(picture.Image());
}

} // namespace lexorin
