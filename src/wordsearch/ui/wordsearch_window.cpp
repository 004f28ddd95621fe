/*
 * This window runs the Wordsearch tool. Words and clues are typed into rows of line edits and kept
 * in document_. A make drives WordsearchGenerator in short timed ticks from a single-shot timer,
 * with a Cancel panel on top. Before a make the document, the view and the command enabling are
 * saved in a snapshot, so a cancel can put them back. pendingSnapshot_ lets Options choose which
 * earlier state a later cancel returns to. When the generator finishes, FinishPuzzle asks for
 * hidden text, fills the free cells, removes repeated readings and shows the puzzle view, which
 * DrawPuzzle renders. Keep/TakeRunLongOptions copy the lasting options between document_ and the
 * shared AppState. Saving, drawing and printing read CurrentDocument.
 */
#include "wordsearch/ui/wordsearch_window.h"

#include "crossword/ui/grid_window.h"
#include "frame/frame_widgets.h"
#include "print/qt/painter_surfaces.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "wordsearch/sheets.h"
#include "wordsearch/ui/screen_drawing.h"
#include "wordsearch/ui/wordsq_options.h"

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
#include <utility>

namespace lexorin {

namespace {

// Row r edits slot r+1 of EntryWords and EntryClues; slot 0 is left unused throughout.
constexpr int Rows = WordsearchSlots;
constexpr int RowTwips = 360;
constexpr int ListTopTwips = 480;
constexpr int FrameHeight = 7455;
constexpr int PuzzleAreaWidth = 11040;
// The puzzle picture is centred in an area of this size. boxArea_ itself is made 600 twips taller.
constexpr int PuzzleAreaHeight = 7200;
// A tick of the making runs the generator's steps for about this long, so the progress repaints and
// Cancel is seen between ticks.
constexpr int TickMilliseconds = 8;

ToolTraits WordsearchTraits() {
    ToolTraits t;
    t.tool = ToolWordsearch;
    t.extension = ".lxw";
    t.saveFilterLabel = 166;
    t.openFilterLabel = 170;
    t.highlightOnHover = true;
    return t;
}

// What Undo gives back: the whole document (words, options, puzzle) and whether the puzzle belonged
// to the words.
struct WordsearchUndo {
    WordsearchDocument document;
    bool puzzleMade = false;
};


// Slot 0 is skipped. An array whose slots 1 onward are all empty counts as having no text.
bool AnyText(const std::array<std::string, WordsearchSlots + 1>& entries) {
    return std::any_of(entries.begin() + 1, entries.end(), [](const std::string& s) { return !s.empty(); });
}

} // namespace

void RegisterWordsearchWindow() {
    // The frame calls this factory whenever it needs the Wordsearch window for the hub.
    RegisterToolWindow(ToolWordsearch, [](ProgramHub& hub) { return new WordsearchWindow(hub); });
}

namespace {
// The program links this library whole, so the main menu finds the window without further wiring.
const bool registered = (RegisterWordsearchWindow(), true);
} // namespace

// shapes_ and random_ are set in the initializer list before the body builds the first generator.
// The generator is built again before each make and each fill change.
WordsearchWindow::WordsearchWindow(ProgramHub& hub)
    : ToolWindow(hub, WordsearchTraits()), shapes_(DefaultShapeFiles()), random_(RandomSource::ClockSeed()) {
    generator_ = std::make_unique<WordsearchGenerator>(document_, random_, shapes_);
    BuildList();
    BuildPanels();
    BuildMenuItems();

    // A single-shot timer with a 1 ms interval. MakeTick restarts it after each slice, so the
    // event loop repaints and takes clicks between slices.
    timerMakePuzzle_ = new QTimer(this);
    timerMakePuzzle_->setObjectName("TimerMakePuzzle");
    timerMakePuzzle_->setSingleShot(true);
    timerMakePuzzle_->setInterval(1);
    connect(timerMakePuzzle_, &QTimer::timeout, this, &WordsearchWindow::MakeTick);

    PrintOptions options = PrintOptionsForTool(ToolWordsearch);
    // Printing treats the puzzle as having its own clues when any clue slot holds text.
    options.hasOwnClues = [this] { return AnyText(document_.EntryClues); };
    printing_ = new SheetPrinting(hub, this, options, [this](PageSurface& page, bool answers, bool preview) {
        return DrawSheet(page, answers, preview);
    });
}

WordsearchWindow::~WordsearchWindow() {
    // Closing mid-make would otherwise leave the wait cursor that MakePuzzle pushed.
    if (making_)
        QApplication::restoreOverrideCursor();
}

void WordsearchWindow::BuildList() {
    QWidget* panel = Panel();
    WordRowsLayout layout;
    layout.rows = Rows;
    layout.rowTwips = RowTwips;
    layout.top = ListTopTwips;
    layout.left = 0;
    layout.width = 9000;
    layout.height = FrameHeight;
    layout.numberWidth = 400;
    layout.word = {480, 4680};
    layout.clue = {5400, 3480};
    layout.wordTitle = {480, 2640};
    layout.clueTitle = {5400, 3600};
    layout.maxWordLength = WordsearchMaxWordLength;
    layout.scrollMax = 10900;
    layout.pageTwips = 3960;
    layout.snapTwips = 150;
    layout.linesBelow = 10560;
    layout.homeEndWithAnyModifier = true;
    rows_ = std::make_unique<WordRows>(panel, this, layout);
    label1_ = rows_->WordTitle();
    label2_ = rows_->ClueTitle();
    RegisterWordBoxes(rows_->Words(), rows_->Clues(), EntryBox::WordsearchWord, EntryBox::WordsearchClue,
                      PasteColumn::WordsearchWords, PasteColumn::WordsearchClues);
    // Clue boxes are read back as index Rows + row in BoxBytes; word boxes use the row itself.
    for (int row = 0; row < Rows; ++row) {
        connect(FrenchBox(row), &QLineEdit::textChanged, this,
                [this, row] { WordEdited(row); });
        connect(EnglishBox(row), &QLineEdit::textChanged, this,
                [this, row] { ClueEdited(row); });
    }

    Palette()->move(Tw(9420), Tw(ListTopTwips));
}

void WordsearchWindow::BuildPanels() {
    QWidget* panel = Panel();
    boxArea_ = new QWidget(panel);
    boxArea_->setObjectName("BoxArea");
    boxArea_->setGeometry(Tw(180), Tw(ListTopTwips), Tw(PuzzleAreaWidth), Tw(PuzzleAreaHeight + 600));
    boxArea_->hide();
    box_ = new QLabel(boxArea_);
    box_->setObjectName("Box");

    cancelBox_ = MakeRaisedPanel(panel, "CancelBox");
    // Centred on an 11400-twip width: x = (11400 - 4200) / 2 = 3600.
    cancelBox_->setGeometry(Tw((11400 - 4200) / 2), Tw(2880), Tw(4200), Tw(1920));
    label3_ = MakePanelTitle(cancelBox_, "Label3");
    label4_ = new QLabel(cancelBox_);
    label4_->setObjectName("Label4");
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setGeometry(Tw(120), Tw(660), Tw(3960), Tw(300));
    command1_ = new QPushButton(cancelBox_);
    command1_->setObjectName("Command1");
    command1_->setGeometry(Tw(1500), Tw(1200), Tw(1215), Tw(420));
    // Cancel only asks the generator to stop. The next step it runs returns Cancelled, and
    // MakeTick restores the snapshot then.
    connect(command1_, &QPushButton::clicked, this, &WordsearchWindow::CancelMaking);

    // The panel over the bottom of the puzzle area: a heading, the words it names, OK.
    picture2_ = MakeRaisedPanel(panel, "Picture2");
    // y = 8940 - 2100 - 60 = 6780, so the panel's bottom edge sits at 8880 twips.
    picture2_->setGeometry(Tw((11400 - 6600) / 2), Tw(8940 - 2100 - 60), Tw(6600), Tw(2100));
    label6_ = new QLabel(picture2_);
    label6_->setObjectName("Label6");
    label6_->setAlignment(Qt::AlignCenter);
    label6_->setWordWrap(true);
    label6_->setFont(label3_->font()); // the same bold heading font
    label6_->setGeometry(Tw(120), Tw(120), Tw(6360), Tw(600));
    label7_ = MakeNamedWordsLabel(picture2_);
    command2_ = new QPushButton(picture2_);
    command2_->setObjectName("Command2");
    command2_->setGeometry(Tw((6600 - 1215) / 2), Tw(1560), Tw(1215), Tw(400));
    connect(command2_, &QPushButton::clicked, this, [this] {
        picture2_->hide();
        // The flag is cleared before FinishPuzzle runs, so a later report's OK, shown with the
        // flag off, does not finish the puzzle again.
        if (std::exchange(finishOnOk_, false))
            FinishPuzzle();
    });
}

void WordsearchWindow::BuildMenuItems() {
    QMenu* view = menuBar()->findChild<QMenu*>("mnuView");
    if (!view)
        return;
    // Shape maker follows Puzzle; Hidden Text follows Headings.
    const auto after = [view](QAction* anchor, QAction* item) {
        const auto actions = view->actions();
        const auto at = std::find(actions.begin(), actions.end(), anchor);
        // The item goes before the action that follows the anchor. If the anchor is missing or is
        // last, nullptr appends the item at the end of the menu.
        view->insertAction(at != actions.end() && at + 1 != actions.end() ? *(at + 1) : nullptr, item);
    };
    mnuShape_ = new QAction(this);
    mnuShape_->setObjectName("mnuShape");
    after(ActionFor(Command::PuzzleView), mnuShape_);
    connect(mnuShape_, &QAction::triggered, this, &WordsearchWindow::OpenShapeEditor);
    mnuText_ = new QAction(this);
    mnuText_->setObjectName("mnuText");
    mnuText_->setVisible(false);
    after(ActionFor(Command::Headings), mnuText_);
    connect(mnuText_, &QAction::triggered, this, &WordsearchWindow::EditHiddenText);
    // Opening any menu while a making runs cancels it.
    for (QAction* action : menuBar()->actions())
        if (QMenu* menu = action->menu())
            connect(menu, &QMenu::aboutToShow, this, [this] {
                if (making_)
                    CancelMaking();
            });
}

QString WordsearchWindow::Caption(int entry) const {
    return EntryCaption(State(), entry);
}

void WordsearchWindow::ApplyToolCaptions() {
    label1_->setText(Caption(143) + ":");
    label2_->setText(Caption(205) + ":");
    label1_->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(State().Catalogue, 154))));
    label2_->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(State().Catalogue, 204))));
    label3_->setText(Caption(145));
    command1_->setText(Caption(69));
    command2_->setText(Caption(68));
    // A single '&' would make Qt read a mnemonic; doubling it shows the character itself.
    mnuShape_->setText(Caption(242).replace('&', "&&"));
    mnuText_->setText(Caption(236).replace('&', "&&"));
    // During a make the ticks keep this label current, so it is only reset here when no make is
    // running.
    if (!making_)
        label4_->setText(Caption(147) + ": " + QString::number(generator_->FittedCount()));
}

GridWindow* WordsearchWindow::Grid() {
    // Built on first use and then kept for the rest of the window's life.
    if (!grid_) {
        grid_ = std::make_unique<GridWindow>(State(), Hub().platform, this);
        // The shape maker's page of the wordsearch instructions.
        grid_->openHelp = [this] {
            if (Hub().openHelpAt)
                Hub().openHelpAt(ToolWordsearch);
        };
    }
    return grid_.get();
}

WordsqOptions* WordsearchWindow::Options() {
    if (!options_) {
        options_ = std::make_unique<WordsqOptions>(State(), Hub().platform, this);
        options_->openHelp = [this] { OpenHelp(ToolWordsearch); };
    }
    return options_.get();
}

SheetPrinting& WordsearchWindow::Printing() {
    return *printing_;
}

// ---------------------------------------------------------------------------------------------
// The document

WordsearchDocument WordsearchWindow::CurrentDocument() const {
    // Fonts, headings and clue mode live in AppState and are laid over a copy of document_.
    // ClueMode is clamped, so a stored 5 becomes 2.
    const AppState& s = State();
    WordsearchDocument d = document_;
    d.PuzzleFont = s.PuzzleFont;
    d.HeadingFont = s.HeadingFont;
    d.InstructionsHeading = s.InstructionsHeading;
    d.AnswersHeading = s.AnswersHeading;
    d.ClueMode = std::clamp<int>(s.ClueMode, 0, 2);
    return d;
}

// Values are narrowed to 16 bits as AppState holds them.
void WordsearchWindow::KeepRunLongOptions() {
    AppState& s = State();
    s.WordsearchShape = static_cast<std::int16_t>(document_.WordsearchShape);
    s.OwnShapePath = document_.OwnShapePath;
    s.WordsearchBorder = document_.WordsearchBorder;
    s.WordsearchDistracters = document_.WordsearchDistracters;
    s.LetterCase = static_cast<std::int16_t>(document_.LetterCase);
    s.GridColumns = static_cast<std::int16_t>(document_.GridColumns);
    s.GridRows = static_cast<std::int16_t>(document_.GridRows);
    s.FillMode = static_cast<std::int16_t>(document_.FillMode);
    s.HiddenText = document_.HiddenText;
    s.WordCount = static_cast<std::int16_t>(document_.WordCount);
}

// Only shape, own-shape path, border and distracters come back from AppState; size, case, fill and
// hidden text stay as the document has them.
void WordsearchWindow::TakeRunLongOptions() {
    const AppState& s = State();
    document_.WordsearchShape = s.WordsearchShape;
    document_.OwnShapePath = s.OwnShapePath;
    document_.WordsearchBorder = s.WordsearchBorder;
    document_.WordsearchDistracters = s.WordsearchDistracters;
}

void WordsearchWindow::SetUpTool() {
    AppState& s = State();
    document_ = WordsearchDocument();
    // Take runs before Keep, so the state's shape options survive. Columns, rows, case and fill in
    // AppState are then overwritten with the fresh document's values.
    TakeRunLongOptions();
    document_.PuzzleFont = s.PuzzleFont;
    s.ClueMode = 1;
    puzzleMade_ = false;
    pendingSnapshot_.reset();
    KeepRunLongOptions();
    LoadBoxes();
    ShowPuzzleView(false);
    SetPuzzleCommands(false);
    UpdateHiddenTextItem();
    UpdateCopyList();
}

void WordsearchWindow::ReceiveContent(const CarriedContent& carried) {
    // Extra words beyond Rows are dropped, and each word is cut to WordsearchMaxWordLength bytes.
    for (std::size_t i = 0; i < carried.words.size() && i < Rows; ++i)
        document_.EntryWords[i + 1] = carried.words[i].substr(0, WordsearchMaxWordLength);
    for (std::size_t i = 0; i < carried.clues.size() && i < Rows; ++i)
        document_.EntryClues[i + 1] = carried.clues[i];
    LoadBoxes();
    UpdateClueMode();
    UpdateCopyList();
}

CarriedContent WordsearchWindow::TakeContent() {
    CarriedContent carried;
    carried.words.assign(document_.EntryWords.begin() + 1, document_.EntryWords.end());
    carried.clues.assign(document_.EntryClues.begin() + 1, document_.EntryClues.end());
    return carried;
}

void WordsearchWindow::ClearDocument() {
    AppState& s = State();
    // Leaving for another tool from the Tools menu while the steps run: the making just stops.
    if (making_) {
        timerMakePuzzle_->stop();
        making_ = false;
        makeSnapshot_.reset();
        cancelBox_->hide();
        QApplication::restoreOverrideCursor();
    }
    // Directions, case, size, fill, alphabet, distracters and border stay as they were.
    WordsearchDocument fresh;
    fresh.DirectionCode = document_.DirectionCode;
    fresh.LetterCase = document_.LetterCase;
    fresh.GridColumns = document_.GridColumns;
    fresh.GridRows = document_.GridRows;
    fresh.FillMode = document_.FillMode;
    fresh.Alphabet = document_.Alphabet;
    fresh.WordsearchDistracters = document_.WordsearchDistracters;
    fresh.WordsearchBorder = document_.WordsearchBorder;
    fresh.PuzzleFont = s.PuzzleFont;
    document_ = fresh;
    s.ClueMode = 1;
    puzzleMade_ = false;
    pendingSnapshot_.reset();
    KeepRunLongOptions();
    picture2_->hide();
    box_->clear();
    LoadBoxes();
    SetPuzzleCommands(false);
    UpdateHiddenTextItem();
    // Set off directly because the word and clue lists are now empty.
    SetCommandEnabled(Command::CopyList, false);
}

std::string WordsearchWindow::WriteDocumentBytes() const {
    WordsearchDocument d = CurrentDocument();
    // A puzzle that no longer belongs to the words is not saved with them.
    if (!puzzleMade_)
        d.WordCount = 0;
    return WriteWordsearchDocument(d);
}

ToolReadResult WordsearchWindow::ReadDocumentBytes(std::string_view bytes, std::string_view ext3) {
    AppState& s = State();
    ClearForOpen(document_);
    WordsearchReadOptions options;
    // Symbols are kept when the setting is on or the focus is at index Rows or above, the range
    // BoxBytes uses for clue boxes.
    options.keepSymbols = s.KeepAllCharacters || FocusedIndex() >= Rows;
    // Fonts are put into the document before the read and copied back after it, so whatever the
    // read leaves in them becomes the program's fonts.
    document_.PuzzleFont = s.PuzzleFont;
    document_.HeadingFont = s.HeadingFont;
    const WordsearchReadResult result = ReadWordsearchDocument(bytes, ext3, document_, options);
    s.PuzzleFont = document_.PuzzleFont;
    s.HeadingFont = document_.HeadingFont;
    s.InstructionsHeading = document_.InstructionsHeading;
    s.AnswersHeading = document_.AnswersHeading;
    s.ClueMode = static_cast<std::int16_t>(document_.ClueMode);
    if (document_.FillMode == -1)
        document_.HiddenText.clear();
    // Whether a puzzle exists comes from the file's contents, and that decides the puzzle commands
    // below.
    puzzleMade_ = document_.HasPuzzle();
    pendingSnapshot_.reset();
    KeepRunLongOptions();
    LoadBoxes();
    UpdateHiddenTextItem();
    UpdateCopyList();
    SetPuzzleCommands(puzzleMade_);
    rows_->ScrollTo(0);
    return {result.ok, result.messageIndex, puzzleMade_};
}

bool WordsearchWindow::EntryAreaEmpty() const {
    return !AnyText(document_.EntryWords);
}

void WordsearchWindow::LoadBoxes() {
    AppState& s = State();
    // While LoadingText is set, the boxes' textChanged handlers return at once. The earlier value
    // is restored afterwards, so a nested load keeps the flag on.
    const bool loading = s.LoadingText;
    s.LoadingText = true;
    const CodePage page = ActiveCodePage();
    for (int row = 0; row < Rows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        FrenchBox(row)->setText(QString::fromStdString(ToUtf8(document_.EntryWords[i + 1], page)));
        EnglishBox(row)->setText(QString::fromStdString(ToUtf8(document_.EntryClues[i + 1], page)));
    }
    s.LoadingText = loading;
}

// ---------------------------------------------------------------------------------------------
// Editing

void WordsearchWindow::WordEdited(int row) {
    if (State().LoadingText)
        return;
    document_.EntryWords[static_cast<std::size_t>(row + 1)] = BoxBytes(row);
    // A make that the options asked for would otherwise give back the words as they were.
    pendingSnapshot_.reset();
    // Any word change means the grid no longer matches the list, so the puzzle and its print and
    // export commands go.
    DropPuzzle();
    UpdateCopyList();
}

void WordsearchWindow::ClueEdited(int row) {
    if (State().LoadingText)
        return;
    const std::string clue = BoxBytes(Rows + row);
    document_.EntryClues[static_cast<std::size_t>(row + 1)] = clue;
    // The placed word's clue follows in place: the puzzle stays.
    if (puzzleMade_) {
        // EntryToSorted maps an entry slot to the placed word's sorted slot. A value of 0 or below
        // means the word was not placed, so no sorted clue is touched.
        const int sorted = document_.EntryToSorted[static_cast<std::size_t>(row + 1)];
        if (sorted > 0)
            document_.SortedClues[static_cast<std::size_t>(sorted)] = clue;
    }
    UpdateClueMode();
    UpdateCopyList();
}

void WordsearchWindow::UpdateClueMode() {
    // Clue mode is 2 when any clue has text and 1 otherwise.
    State().ClueMode = AnyText(document_.EntryClues) ? 2 : 1;
}

void WordsearchWindow::DropPuzzle() {
    puzzleMade_ = false;
    SetPuzzleCommands(false);
}

void WordsearchWindow::SetPuzzleCommands(bool on) {
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export})
        SetCommandEnabled(c, on);
    // Puzzle View can only be chosen while the words view is showing.
    SetCommandEnabled(Command::PuzzleView, on && !puzzleView_);
}

void WordsearchWindow::UpdateCopyList() {
    const bool any = AnyText(document_.EntryWords) || AnyText(document_.EntryClues);
    SetCommandEnabled(Command::CopyList, any && !puzzleView_);
}

void WordsearchWindow::UpdateHiddenTextItem() {
    // The Hidden Text item appears only for fill mode 0 with some hidden text already set.
    mnuText_->setVisible(document_.FillMode == 0 && !document_.HiddenText.empty());
}

// ---------------------------------------------------------------------------------------------
// Views, drawing, scrolling and keys

void WordsearchWindow::ShowList(bool shown) {
    rows_->SetShown(shown);
    // The puzzle area shows only when the list is hidden and the puzzle view is on.
    boxArea_->setVisible(!shown && puzzleView_);
}

void WordsearchWindow::ShowPuzzleView(bool puzzle) {
    AppState& s = State();
    // Asking for the puzzle view with no puzzle shows the words view instead.
    if (puzzle && !puzzleMade_)
        puzzle = false;
    puzzleView_ = puzzle;
    if (puzzle) {
        ShowList(false);
        Palette()->hide();
        for (Command c : {Command::PuzzleView, Command::CopyList, Command::Paste, Command::Copy, Command::Cut,
                          Command::Palette, Command::Undo})
            SetCommandEnabled(c, false);
        SetCommandEnabled(Command::EntryView, true);
        DrawPuzzle();
    } else {
        picture2_->hide();
        ShowList(true);
        LoadBoxes();
        // The character palette comes back only if the CharsBoxShown setting has it open.
        Palette()->setVisible(s.CharsBoxShown);
        SetCommandEnabled(Command::Palette, true);
        SetCommandEnabled(Command::EntryView, false);
        SetCommandEnabled(Command::Undo, false);
        SetCommandEnabled(Command::PuzzleView, puzzleMade_);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Paste is enabled only when the clipboard holds non-empty text.
        SetCommandEnabled(Command::Paste, data && data->hasText() && !data->text().isEmpty());
        UpdateCopyList();
        FrenchBox(0)->setFocus();
        FrenchBox(0)->end(false);
    }
}

bool WordsearchWindow::DrawPuzzle() {
    const WordsearchDocument d = CurrentDocument();
    // The shape mask cuts cells in a copy, so document_ keeps its full grid.
    WordsearchDocument masked = d;
    if (!ApplyShapeMask(masked, shapes_)) {
        ShapeFileMissing();
        return false;
    }
    const double ratio = devicePixelRatioF();
    ImageSurface surface(WordsearchScreenWidth(masked), WordsearchScreenHeight(masked), 96 * ratio);
    DrawWordsearchScreen(surface, masked, ActiveCodePage());
    surface.EndDoc();
    QPixmap picture = QPixmap::fromImage(surface.Image());
    // Tagging the picture with the device pixel ratio keeps the label's logical size independent
    // of how many device pixels were drawn.
    picture.setDevicePixelRatio(ratio);
    box_->setPixmap(picture);
    const QSize size = picture.deviceIndependentSize().toSize();
    box_->resize(size);
    // Centred in the puzzle area.
    box_->move(std::max(0, (Tw(PuzzleAreaWidth) - size.width()) / 2),
               std::max(0, (Tw(PuzzleAreaHeight) - size.height()) / 2));
    boxArea_->show();
    return true;
}

void WordsearchWindow::ShapeFileMissing() {
    // The shape's file has gone: the puzzle falls back to the rectangle and is made again.
    document_.WordsearchShape = ShapeRectangle;
    document_.OwnShapePath.clear();
    KeepRunLongOptions();
    Hub().platform.Beep();
    Hub().platform.ShowMessage(this, Caption(251));
    // A zero-delay shot runs the remake after the current call returns to the event loop, not
    // inside DrawPuzzle's caller.
    QTimer::singleShot(0, this, &WordsearchWindow::MakePuzzle);
}

bool WordsearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events the word rows consume stop here; all others go to the base window.
    if (rows_ && rows_->HandleEvent(watched, event))
        return true;
    return ToolWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Making

WordsearchWindow::MakeSnapshot WordsearchWindow::Snapshot() const {
    MakeSnapshot snapshot;
    snapshot.document = document_;
    snapshot.puzzleMade = puzzleMade_;
    snapshot.puzzleView = puzzleView_;
    snapshot.puzzleFont = State().PuzzleFont;
    // The snapshot also keeps every command's enabled state, so a cancel can return the menus
    // exactly as they were.
    snapshot.enabled = CommandEnabling();
    snapshot.textShown = mnuText_->isVisible();
    return snapshot;
}

void WordsearchWindow::MakePuzzle() {
    // A second make request while one is running is ignored.
    if (making_)
        return;
    ExportPanel()->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A snapshot that Options left waiting wins, so a cancel returns to the puzzle from before the
    // option change, not the state after it.
    makeSnapshot_ = pendingSnapshot_ ? std::move(*pendingSnapshot_) : Snapshot();
    pendingSnapshot_.reset();

    making_ = true;
    picture2_->hide();
    Palette()->hide();
    ActionFor(Command::Palette)->setChecked(false);
    puzzleView_ = false;
    ShowList(false);
    boxArea_->hide();
    box_->clear();
    // Only the window's own Exit and the toolbar stay available while the steps run.
    DisableCommandsForMaking();
    mnuShape_->setEnabled(false);
    mnuText_->setEnabled(false);

    // Each make gets a fresh generator over the current document_.
    generator_ = std::make_unique<WordsearchGenerator>(document_, random_, shapes_);
    generator_->StartMaking();
    // The first slice starts a word rather than running a batch.
    nextStep_ = WordsearchGenerator::Step::NextWord;
    label4_->setText(Caption(147) + ": 0");
    cancelBox_->raise();
    cancelBox_->show();
    command1_->setFocus();
    timerMakePuzzle_->start();
}

void WordsearchWindow::CancelMaking() {
    if (making_)
        generator_->RequestCancel();
}

void WordsearchWindow::MakeTick() {
    if (!making_)
        return;
    using Step = WordsearchGenerator::Step;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // After NextWord a new word is started. Any other returned step means the current word
        // still needs batches.
        const Step step = nextStep_ == Step::NextWord ? generator_->StartWord() : generator_->RunBatch();
        if (step == Step::Cancelled) {
            RestoreMakeSnapshot();
            emit MakingEnded(false);
            return;
        }
        if (step == Step::Finished) {
            MakingFinished();
            return;
        }
        nextStep_ = step;
        if (step == Step::NextWord)
            label4_->setText(Caption(147) + ": " + QString::number(generator_->FittedCount()));
        // If each step takes about 3 ms, a slice runs three steps and then yields until the timer
        // fires again.
        if (clock.elapsed() >= TickMilliseconds)
            break;
    }
    // The timer is restarted only when the slice ended by time; Cancelled and Finished returned
    // above.
    timerMakePuzzle_->start();
}

void WordsearchWindow::RestoreMakeSnapshot() {
    making_ = false;
    cancelBox_->hide();
    QApplication::restoreOverrideCursor();
    // makeSnapshot_ is always set by MakePuzzle before making_ turns on. It is moved out and
    // cleared before the document is restored from it.
    const MakeSnapshot snapshot = std::move(*makeSnapshot_);
    makeSnapshot_.reset();
    document_ = snapshot.document;
    puzzleMade_ = snapshot.puzzleMade;
    State().PuzzleFont = snapshot.puzzleFont;
    KeepRunLongOptions();
    // Puzzle View's enabled state stands for the words view having been shown. The puzzle view
    // comes back only if a puzzle existed and either it or an enabled Entry View was showing.
    ShowPuzzleView(puzzleMade_ && (snapshot.puzzleView || snapshot.enabled.at(Command::EntryView)));
    // The saved enabling is applied after ShowPuzzleView, so it overrides whatever that view
    // switch enabled or disabled.
    RestoreCommandEnabling(snapshot.enabled);
    mnuShape_->setEnabled(true);
    mnuText_->setEnabled(true);
    mnuText_->setVisible(snapshot.textShown);
}

void WordsearchWindow::MakingFinished() {
    AppState& s = State();
    making_ = false;
    cancelBox_->hide();
    QApplication::restoreOverrideCursor();
    label4_->setText(Caption(147) + ": " + QString::number(generator_->FittedCount()));
    makeSnapshot_.reset();
    mnuShape_->setEnabled(true);
    mnuText_->setEnabled(true);
    // Only these commands come back here; print, export, save and entry view are enabled by
    // FinishPuzzle, which may wait for the report's OK.
    SetCommandEnabled(Command::Exit, true);
    for (Command c : {Command::New, Command::Open, Command::MainMenu, Command::Options, Command::Headings,
                      Command::Language, Command::MakePuzzle})
        SetCommandEnabled(c, true);
    s.DocumentChanged = true;
    if (generator_->ShapeFellBack()) {
        // The shape's file could not be read: the puzzle was made in the rectangle.
        document_.WordsearchShape = ShapeRectangle;
        document_.OwnShapePath.clear();
        KeepRunLongOptions();
        Hub().platform.Beep();
        Hub().platform.ShowMessage(this, Caption(251));
    }
    if (generator_->Shortfall()) {
        // In Polish the real Polish text stands where the catalogue leaves a picture.
        const std::string text =
            ShortfallMessage(generator_->FittedCount(), document_.GridColumns, document_.GridRows,
                             [this](int entry) { return Caption(entry).trimmed().toStdString(); });
        // The placed words wait behind the panel; its OK fills the free cells.
        DrawPuzzle();
        // The true flag makes the report's OK call FinishPuzzle, so the free cells are filled only
        // after the teacher has seen the left-out words.
        ShowReport(QString::fromStdString(text), NamedWords(LeftOutWordsLabel, generator_->LeftOutWords()), true);
        emit MakingEnded(true);
        return;
    }
    FinishPuzzle();
    // MakingEnded(true) is emitted even when finishing still waits on the OK.
    emit MakingEnded(true);
}

bool WordsearchWindow::AskHiddenText() {
    AppState& s = State();
    // The text dialog works from AppState, so the free-cell count, case and current text are
    // copied there first.
    s.FreeCellCount = static_cast<std::int16_t>(document_.FreeCellCount);
    s.LetterCase = static_cast<std::int16_t>(document_.LetterCase);
    // The dialog starts from fill mode 0. A cancel, or a reply of -1, means no hidden text.
    s.FillMode = 0;
    s.HiddenText = document_.HiddenText;
    printing_->AskText(1);
    if (s.SaveCancelled || s.FillMode == -1) {
        // SaveCancelled is reset so the cancel does not carry over to the next dialog that reads
        // it.
        s.SaveCancelled = false;
        document_.FillMode = -1;
        document_.HiddenText.clear();
        return false;
    }
    document_.HiddenText = PrepareHiddenText(s.HiddenText, document_.FreeCellCount, document_.LetterCase);
    // If no usable text remains while free cells exist, the fill mode becomes -1 rather than
    // hiding an empty text.
    if (document_.HiddenText.empty() && document_.FreeCellCount > 0)
        document_.FillMode = -1;
    return true;
}

void WordsearchWindow::FinishPuzzle() {
    // The order matters: placing is finished, the hidden text is asked for, the free cells are
    // filled, and only then are repeated readings removed.
    generator_->FinishPuzzle();
    if (document_.FillMode == 0)
        AskHiddenText();
    generator_->ApplyFill();
    // No listed word may be readable twice: a pupil who finds BEE twice has two answers.
    generator_->RemoveRepeats();
    KeepRunLongOptions();
    UpdateHiddenTextItem();
    puzzleMade_ = true;
    ShowPuzzleView(true);
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export, Command::Save, Command::SaveAs,
                      Command::EntryView})
        SetCommandEnabled(c, true);
    // The report is shown over the puzzle view that was just opened.
    ReportRepeats();
}

void WordsearchWindow::ReportRepeats() {
    // A word that still reads twice (the hidden text spells it, or no layout in the make's budget
    // kept it apart) is named, so that the teacher knows the puzzle has two answers there.
    if (const auto repeated = generator_->RepeatedWords(); !repeated.empty())
        ShowReport(NamedWords(ReadTwiceLabel, repeated), {}, false);
}

QString WordsearchWindow::NamedWords(int label, std::vector<std::string> words) const {
    // The words arrive by value, so converting them to UTF-8 leaves the caller's list as it was.
    for (std::string& word : words)
        word = ToUtf8(word, ActiveCodePage());
    return QString::fromStdString(WordListText(Caption(label).trimmed().toStdString(), words));
}

void WordsearchWindow::ShowReport(const QString& heading, const QString& words, bool finishOnOk) {
    // command2_'s handler reads this flag when OK is pressed.
    finishOnOk_ = finishOnOk;
    label6_->setText(heading);
    label7_->setText(words);
    label7_->setVisible(!words.isEmpty());
    // A heading that names words itself takes the room of both labels.
    label6_->setGeometry(Tw(120), Tw(120), Tw(6360), Tw(words.isEmpty() ? 1320 : 600));
    picture2_->raise();
    picture2_->show();
    command2_->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Undo

std::any WordsearchWindow::CaptureUndo() const {
    // The whole document is copied, so Undo can bring back words, options and grid together.
    return WordsearchUndo{document_, puzzleMade_};
}

void WordsearchWindow::RestoreUndo(const std::any& snapshot) {
    const auto& undo = std::any_cast<const WordsearchUndo&>(snapshot);
    if (puzzleView_) {
        // After Options: the font (put back by the frame) and the case come back; the grid's letters
        // are re-cased for it. The other options keep their new values.
        if (undo.document.LetterCase != document_.LetterCase) {
            document_.LetterCase = undo.document.LetterCase;
            // Only the letter case is undone here. The grid's letters are converted to match it,
            // so the drawing below shows the old case.
            ConvertGridCase(document_, document_.LetterCase != 1);
            KeepRunLongOptions();
        }
        DrawPuzzle();
        return;
    }
    // The whole word list comes back, and with it the puzzle that belonged to it.
    document_ = undo.document;
    puzzleMade_ = undo.puzzleMade;
    KeepRunLongOptions();
    UpdateClueMode();
    LoadBoxes();
    SetPuzzleCommands(puzzleMade_);
    UpdateHiddenTextItem();
    UpdateCopyList();
}

// ---------------------------------------------------------------------------------------------
// Options, shape maker, hidden text, headings

void WordsearchWindow::ShowOptions() {
    AppState& s = State();
    ExportPanel()->hide();
    // Both flags are cleared, so after the dialog they show only this dialog's changes.
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    // The state before the dialog is kept both as the frame's undo and as a possible pending
    // snapshot for a remake. Undo stays off until the outcome is known.
    const MakeSnapshot before = Snapshot();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    KeepRunLongOptions();
    WordsqOptions* dialog = Options();
    dialog->Prepare(document_);
    Hub().platform.RunModal(*dialog);
    KeepRunLongOptions();
    if (!dialog->Accepted()) {
        // Choices that an OK left in force before the dialog was cancelled (the case) show.
        if (puzzleView_)
            DrawPuzzle();
        return;
    }
    const bool fillChanged = dialog->FillOptionsChanged();
    if (s.LayoutOptionsChanged || fillChanged || s.DisplayOptionsChanged)
        s.DocumentChanged = true;
    // Without a puzzle nothing has to be redrawn or remade; the layout flag is cleared so it does
    // not carry over.
    if (!puzzleMade_) {
        s.LayoutOptionsChanged = false;
        return;
    }
    if (s.LayoutOptionsChanged) {
        document_.HiddenText.clear();
        s.LayoutOptionsChanged = false;
        // The next make, at once or from the words view, is cancelled back to the puzzle before.
        pendingSnapshot_ = before;
        // In the words view the puzzle is only dropped, and the pending snapshot waits for the
        // next make.
        if (!puzzleView_) {
            DropPuzzle();
            UpdateHiddenTextItem();
        } else {
            MakePuzzle();
        }
        return;
    }
    if (fillChanged) {
        // A fresh generator over the changed fill options refills the free cells. The hidden text
        // is then cleared, or asked for again, before the fill is applied.
        generator_ = std::make_unique<WordsearchGenerator>(document_, random_, shapes_);
        generator_->RefillFreeCells();
        if (document_.FillMode == -1)
            document_.HiddenText.clear();
        else
            AskHiddenText();
        generator_->ApplyFill();
        generator_->RemoveRepeats(false); // only the fill changed: every word stays where it is
        ReportRepeats();
        KeepRunLongOptions();
        UpdateHiddenTextItem();
    }
    if (fillChanged || s.DisplayOptionsChanged) {
        if (puzzleView_)
            DrawPuzzle();
        // Undo of an option change is offered only in the puzzle view.
        SetCommandEnabled(Command::Undo, puzzleView_);
    }
}

void WordsearchWindow::OpenShapeEditor() {
    if (making_)
        return;
    AppState& s = State();
    ExportPanel()->hide();
    KeepRunLongOptions();
    s.LayoutOptionsChanged = false;
    GridWindow* grid = Grid();
    grid->OpenShapeEditor();
    Hub().platform.RunModal(*grid);
    TakeRunLongOptions();
    // The shape editor sets LayoutOptionsChanged only when the own shape in use was opened or
    // saved.
    if (!s.LayoutOptionsChanged)
        return;
    s.LayoutOptionsChanged = false;
    // The own shape in use was opened or saved: the puzzle is made again, even without words.
    MakePuzzle();
}

void WordsearchWindow::EditHiddenText() {
    AppState& s = State();
    // Hidden text can only be edited on a made puzzle and never during a make.
    if (making_ || !puzzleMade_)
        return;
    ExportPanel()->hide();
    s.FreeCellCount = static_cast<std::int16_t>(document_.FreeCellCount);
    s.LetterCase = static_cast<std::int16_t>(document_.LetterCase);
    s.FillMode = static_cast<std::int16_t>(document_.FillMode);
    s.HiddenText = document_.HiddenText;
    printing_->AskText(1);
    if (s.SaveCancelled) {
        s.SaveCancelled = false;
        return;
    }
    s.DocumentChanged = true;
    document_.HiddenText = PrepareHiddenText(s.HiddenText, document_.FreeCellCount, document_.LetterCase);
    // With no hidden text, every free cell (not in a word and not cut away at -1) is emptied to 0,
    // and the fill mode becomes -1.
    if (document_.HiddenText.empty()) {
        for (int i = 0; i < WordsearchCells; ++i)
            if (document_.CellWordMarks[static_cast<std::size_t>(i)] == 0 &&
                document_.LetterGrid[static_cast<std::size_t>(i)] != -1)
                document_.LetterGrid[static_cast<std::size_t>(i)] = 0;
        document_.FillMode = -1;
    } else {
        document_.FillMode = 0;
    }
    UpdateHiddenTextItem();
    // The free cells take the new fill at once, in either view.
    generator_ = std::make_unique<WordsearchGenerator>(document_, random_, shapes_);
    generator_->ApplyFill();
    generator_->RemoveRepeats(false);
    if (puzzleView_)
        DrawPuzzle();
    ReportRepeats();
    KeepRunLongOptions();
}

void WordsearchWindow::ShowHeadings() {
    ExportPanel()->hide();
    printing_->EditHeadings();
}

// ---------------------------------------------------------------------------------------------
// Printing and exports

bool WordsearchWindow::DrawSheet(PageSurface& page, bool answers, bool preview) {
    // Without a puzzle nothing is drawn, and the false result goes back to the printing code.
    if (!puzzleMade_)
        return false;
    const WordsearchDocument d = CurrentDocument();
    // Answers and preview together pick one of four drawing kinds.
    const WordsearchDrawing drawing = answers ? (preview ? WordsearchDrawing::AnswerPreview : WordsearchDrawing::AnswerSheet)
                                              : (preview ? WordsearchDrawing::WorksheetPreview : WordsearchDrawing::Worksheet);
    return DrawWordsearch(page, d, drawing, shapes_, ActiveCodePage(), &State().Catalogue);
}

void WordsearchWindow::Print() {
    // Printing turns Undo off, so an option change cannot be undone after a print.
    SetCommandEnabled(Command::Undo, false);
    printing_->Print();
}

void WordsearchWindow::PrintAnswers() {
    SetCommandEnabled(Command::Undo, false);
    printing_->PrintAnswers();
}

void WordsearchWindow::Preview() {
    ExportPanel()->hide();
    printing_->ShowPreview();
}

void WordsearchWindow::CopyExport(int entry) {
    if (!puzzleMade_)
        return;
    const WordsearchDocument d = CurrentDocument();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Entry 141 copies the clue text, entry 140 the solution picture, and any other entry the
    // puzzle picture.
    if (entry == 141) {
        const std::string text = WordsearchCluesText(d, CatalogueText(State().Catalogue, 143));
        // With no clue text, the clipboard is left as it was and the clip icon is hidden.
        if (text.empty()) {
            ClipIcon()->hide();
            return;
        }
        clipboard->clear();
        clipboard->setText(QString::fromStdString(ToUtf8(text, ActiveCodePage())));
        return;
    }
    const bool solution = entry == 140;
    ImageSurface picture(WordsearchPictureWidth(d), WordsearchPictureHeight(d));
    if (!DrawWordsearch(picture, d, solution ? WordsearchDrawing::SolutionPicture : WordsearchDrawing::PuzzlePicture,
                        shapes_, ActiveCodePage(), &State().Catalogue)) {
        // The shape's file has gone since the puzzle was made.
        picture.KillDoc();
        ClipIcon()->hide();
        Hub().platform.Beep();
        Hub().platform.ShowMessage(this, Caption(251));
        return;
    }
    picture.EndDoc();
    clipboard->clear();
    clipboard->setImage(picture.Image());
}

} // namespace lexorin
