/*
 * Hosts the Text Maze in the frame's tool window. It has a text view where the maze text is typed,
 * a puzzle view that shows the drawn maze, and two overlay panels, one for build progress and one
 * for messages. The window owns the current MazeDocument in doc_ and mirrors the options it shares
 * with other tools through SyncDocumentToState and SyncStateFromDocument. A build runs StartBuild,
 * then BuildTick slices driven by a one-shot timer, then either FinishBuild or a restore of the
 * BuildSnapshot taken before the build. A cancelled or refused build therefore leaves the
 * document, font, view and command states as they were. Printing, preview and clipboard exports
 * all draw from CurrentDocument.
 */
#include "maze/ui/maze_window.h"

#include "frame/frame_widgets.h"
#include "maze/tool_entry.h"
#include "maze/ui/maze_options.h"
#include "print/qt/painter_surfaces.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace lexorin {

namespace {

// The work area the maze is centred in, and where the text box lies (twips).
constexpr int WorkLeft = 180;
constexpr int WorkTop = 240;
constexpr int WorkWidth = 11040;
constexpr int WorkHeight = 7200;
// A tick of a random walk runs attempts for about this long, so the progress repaints and Cancel is seen.
constexpr int TickMilliseconds = 8;

// Every command of the frame, in the order of its enumeration.
std::vector<Command> AllCommands() {
    // The loop covers the values from 0 through Command::Toolbar. The build and options snapshots
    // record and restore exactly this set.
    std::vector<Command> all;
    for (int c = 0; c <= static_cast<int>(Command::Toolbar); ++c)
        all.push_back(static_cast<Command>(c));
    return all;
}

// The save and open filters use the same caption entry. highlightOnHover is on and wordList is
// off.
ToolTraits MazeTraits() {
    ToolTraits t;
    t.tool = ToolMaze;
    t.extension = ".txm";
    t.saveFilterLabel = 90;
    t.openFilterLabel = 90;
    t.wordList = false;
    t.highlightOnHover = true;
    return t;
}

// What Undo gives back: the text, the options and the maze that belonged to them.
struct MazeUndo {
    // The whole document is stored, so one restore brings back the text, the options and the
    // PuzzleMade state together.
    MazeDocument doc;
};

// Panels start hidden. The style sheet selects by object name, so only the panel itself gets the
// grey and its child labels, which are QFrames too, do not.
QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QString("QFrame#%1 { background: rgb(212,208,200); }").arg(name));
    panel->setGeometry(Tw(x), Tw(y), Tw(width), Tw(height));
    panel->hide();
    return panel;
}

// Word wrap lets a long caption in any language fit the panel's fixed width.
QLabel* PanelLabel(QWidget* parent, const char* name, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

void RegisterMazeWindow() {
    // Only a factory is registered. The hub creates the window when the tool is opened.
    RegisterToolWindow(ToolMaze, [](ProgramHub& hub) { return new MazeWindow(hub); });
}

namespace {
// The program links this library whole, so the main menu finds the window without further wiring.
const bool registered = (RegisterMazeWindow(), true);
} // namespace

// The builder is given the routes folder known when the window is built, and the random source is
// seeded from the clock, so runs differ from session to session.
MazeWindow::MazeWindow(ProgramHub& hub)
    : ToolWindow(hub, MazeTraits()), builder_(RoutesFolder()), random_(RandomSource::ClockSeed()) {
    BuildControls();

    timerMakePuzzle_ = new QTimer(this);
    timerMakePuzzle_->setObjectName("TimerMakePuzzle");
    timerMakePuzzle_->setSingleShot(true);
    timerMakePuzzle_->setInterval(1);
    connect(timerMakePuzzle_, &QTimer::timeout, this, &MazeWindow::BuildTick);

    PrintOptions options = PrintOptionsForTool(ToolMaze);
    // An empty worksheet heading is offered the instructions of the maze's spread.
    options.proposedHeading = [this](const AppState& s) {
        // In Polish the catalogue leaves the instructions to pictures: their real text goes in.
        Catalogue texts = s.Catalogue;
        // The changes go into a copy, so AppState's own catalogue keeps its entries.
        for (int entry : {189, 190, 191})
            texts[std::size_t(entry)] = EntryCaption(s, entry).toStdString();
        // The instructions follow MazeSpaced as it stands at the moment the heading is offered.
        return DefaultMazeInstructions(texts, s.DocumentName, doc_.MazeSpaced, ActiveCodePage());
    };
    // Every print, preview and answer sheet is drawn through DrawSheet, which returns false when
    // there is no maze.
    printing_ = new SheetPrinting(hub, this, options, [this](PageSurface& page, bool answers, bool preview) {
        return DrawSheet(page, answers, preview);
    });
}

MazeWindow::~MazeWindow() = default;

// A folder set in AppState wins. An empty one falls back to the module-wide routes folder.
std::string MazeWindow::RoutesFolder() const {
    const std::string& folder = State().RoutesFolder;
    return folder.empty() ? MazeRoutesFolder() : folder;
}

QString MazeWindow::Caption(int entry) const {
    return EntryCaption(State(), entry);
}

void MazeWindow::BuildControls() {
    QWidget* panel = Panel();
    label1_ = new QLabel(panel);
    label1_->setObjectName("Label1");
    label1_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label1_->setGeometry(Tw(240), Tw(WorkTop + 30), Tw(1560), Tw(300));
    QFont bold = label1_->font();
    bold.setBold(true);
    label1_->setFont(bold);
    RegisterTextLabel(label1_);

    text1_ = new QPlainTextEdit(panel);
    text1_->setObjectName("Text1");
    text1_->setGeometry(Tw(1920), Tw(WorkTop), Tw(7065), Tw(6825));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont verdana("Verdana");
    verdana.setPointSize(12);
    text1_->setFont(verdana);
    label1_->setBuddy(text1_);
    RegisterTextBox(text1_);
    // textChanged also fires when the text is set by code, so TextEdited sees every change,
    // including loads.
    connect(text1_, &QPlainTextEdit::textChanged, this, &MazeWindow::TextEdited);

    Palette()->move(Tw(9240), Tw(WorkTop));

    // The puzzle area spans the whole work area, and DrawMaze centres puzzleBox_ within it.
    puzzleArea_ = new QWidget(panel);
    puzzleArea_->setObjectName("PuzzleArea");
    puzzleArea_->setGeometry(Tw(WorkLeft), Tw(WorkTop), Tw(WorkWidth), Tw(WorkHeight));
    puzzleArea_->hide();
    puzzleBox_ = new QLabel(puzzleArea_);
    puzzleBox_->setObjectName("PuzzleBox");
    puzzleBox_->hide();

    progress_ = MakePanel(panel, "CancelBox", 4080, 2520, 2775, 1695);
    progressTitle_ = PanelLabel(progress_, "Label3", true);
    attempts_ = PanelLabel(progress_, "Label4", false);
    cancel_ = new QPushButton(progress_);
    cancel_->setObjectName("Command1");
    cancel_->setAutoDefault(true); // Enter presses the focused button
    auto* progressLayout = new QVBoxLayout(progress_);
    progressLayout->addWidget(progressTitle_);
    progressLayout->addWidget(attempts_);
    progressLayout->addWidget(cancel_, 0, Qt::AlignHCenter);
    // Cancel only asks the builder to stop. The build ends at the next Step that reports
    // Cancelled.
    connect(cancel_, &QPushButton::clicked, this, &MazeWindow::CancelBuild);

    message_ = MakePanel(panel, "MessagePanel", 3480, 2640, 5295, 1575);
    messageLine1_ = PanelLabel(message_, "Label5", true);
    messageLine2_ = PanelLabel(message_, "Label6", false);
    messageOk_ = new QPushButton(message_);
    messageOk_->setObjectName("Command2");
    messageOk_->setMinimumWidth(Tw(1215));
    messageOk_->setAutoDefault(true);
    auto* messageLayout = new QVBoxLayout(message_);
    messageLayout->addWidget(messageLine1_);
    messageLayout->addWidget(messageLine2_);
    messageLayout->addWidget(messageOk_, 0, Qt::AlignHCenter);
    connect(messageOk_, &QPushButton::clicked, message_, &QWidget::hide);
}

// The dialog is created on the first call and reused for every later showing. Help opens this
// tool's instructions.
MazeOptions* MazeWindow::Options() {
    if (!options_) {
        options_ = std::make_unique<MazeOptions>(State(), Hub().platform, this);
        options_->openHelp = [this] { OpenHelp(ToolMaze); };
    }
    return options_.get();
}

SheetPrinting& MazeWindow::Printing() {
    return *printing_;
}

// The letters are recomputed from the text on each call. KeepAllCharacters decides which
// characters count.
std::string MazeWindow::Letters() const {
    return ExtractMazeLetters(doc_.MazeText, State().KeepAllCharacters, ActiveCodePage());
}

// ---------------------------------------------------------------------------------------------
// The document

MazeDocument MazeWindow::CurrentDocument() const {
    // This is a copy: the fonts, headings and spacing come from AppState, where the options dialog
    // and the frame change them, and not from doc_.
    const AppState& s = State();
    MazeDocument d = doc_;
    d.PuzzleFont = s.PuzzleFont;
    d.HeadingFont = s.HeadingFont;
    d.AnswersHeading = s.AnswersHeading;
    d.InstructionsHeading = s.InstructionsHeading;
    d.DoubleLineSpacing = s.DoubleLineSpacing;
    return d;
}

// The options that AppState shares with the other tools follow the window's document.
void MazeWindow::SyncDocumentToState() {
    // Only these four options are shared, narrowed to the 16-bit fields that AppState holds.
    AppState& s = State();
    s.GridColumns = static_cast<std::int16_t>(doc_.GridColumns);
    s.GridRows = static_cast<std::int16_t>(doc_.GridRows);
    s.SmallestPossible = doc_.SmallestPossible;
    s.LetterCase = static_cast<std::int16_t>(doc_.LetterCase);
}

// Used after a file read: the file's fonts and headings go to AppState, and then the shared
// options follow.
void MazeWindow::SyncStateFromDocument() {
    AppState& s = State();
    s.PuzzleFont = doc_.PuzzleFont;
    s.HeadingFont = doc_.HeadingFont;
    s.AnswersHeading = doc_.AnswersHeading;
    s.InstructionsHeading = doc_.InstructionsHeading;
    s.DoubleLineSpacing = doc_.DoubleLineSpacing;
    SyncDocumentToState();
}

void MazeWindow::SetUpTool() {
    AppState& s = State();
    // A fresh document keeps only Smallest possible from AppState, and double spacing is switched
    // off for it.
    doc_ = MazeDocument();
    doc_.SmallestPossible = s.SmallestPossible; // kept from start-up (or the last maze window)
    s.DoubleLineSpacing = false;
    SyncDocumentToState();
    text1_->clear();
    ShowTextView();
}

void MazeWindow::ReceiveContent(const CarriedContent& carried) {
    // Filling the text box fires TextEdited, which copies the bytes into doc_.MazeText.
    SetTextBoxBytes(carried.text);
}

CarriedContent MazeWindow::TakeContent() {
    CarriedContent out;
    out.text = doc_.MazeText;
    return out;
}

void MazeWindow::ClearDocument() {
    AppState& s = State();
    // A window left while it builds stops the build: the document it would fill is gone.
    timerMakePuzzle_->stop();
    building_ = false;
    buildSnapshot_.reset();
    progress_->hide();
    // Smallest possible survives the clearing, just as it survives SetUpTool.
    const bool smallest = doc_.SmallestPossible;
    doc_ = MazeDocument();
    doc_.SmallestPossible = smallest;
    s.DoubleLineSpacing = false;
    SyncDocumentToState();
    text1_->clear();
    puzzleBox_->clear();
    puzzleBox_->hide();
    message_->hide();
}

void MazeWindow::NewDocumentDefaults() {
    // A new document starts from the user's size, not the smallest grid.
    doc_.SmallestPossible = false;
    SyncDocumentToState();
}

std::string MazeWindow::WriteDocumentBytes() const {
    return WriteMazeDocument(CurrentDocument());
}

ToolReadResult MazeWindow::ReadDocumentBytes(std::string_view bytes, std::string_view ext3) {
    // The read fills a copy of the current document and then replaces doc_ whole.
    MazeDocument d = CurrentDocument();
    const FileError error = ReadMazeDocument(bytes, ext3, d);
    // A maze whose cells were not all read is no maze: its text and options stay.
    if (error)
        d.PuzzleMade = false;
    doc_ = d;
    SyncStateFromDocument();
    SetTextBoxBytes(doc_.MazeText);
    // doc_.PuzzleMade is read after the text box has been filled, so it reflects how TextEdited
    // handled that change. The message index is 0 when there is no error.
    return {!error, error ? ReadErrorMessageIndex(error) : 0, doc_.PuzzleMade};
}

bool MazeWindow::EntryAreaEmpty() const {
    return text1_->toPlainText().isEmpty();
}

void MazeWindow::TextEdited() {
    // The bytes are stored even while text is loading. Only edits made outside a load drop the
    // maze.
    doc_.MazeText = TextBoxBytes();
    if (State().LoadingText)
        return;
    // The maze belongs to the text it was made from.
    if (doc_.PuzzleMade) {
        doc_.PuzzleMade = false;
        SetPuzzleCommands(false);
    }
}

// PuzzleView stays off while the puzzle view is already showing.
void MazeWindow::SetPuzzleCommands(bool on) {
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export})
        SetCommandEnabled(c, on);
    SetCommandEnabled(Command::PuzzleView, on && !puzzleView_);
}

// ---------------------------------------------------------------------------------------------
// Views

void MazeWindow::ShowPuzzleView(bool puzzle) {
    if (!puzzle) {
        ShowTextView();
        return;
    }
    puzzleView_ = true;
    label1_->hide();
    text1_->hide();
    Palette()->hide();
    puzzleArea_->show();
    if (doc_.PuzzleMade)
        DrawMaze();
    else
        puzzleBox_->hide();
    // The editing commands belong to the hidden text box. Focus moves to the sink so keys do not
    // reach that text box.
    for (Command c : {Command::PuzzleView, Command::Paste, Command::Copy, Command::Cut, Command::Palette, Command::Undo})
        SetCommandEnabled(c, false);
    SetCommandEnabled(Command::EntryView, true);
    FocusSink()->setFocus();
}

// The text view re-enables the palette and Undo's first-edit tracking. Paste is enabled only when
// the clipboard holds non-empty text.
void MazeWindow::ShowTextView() {
    AppState& s = State();
    puzzleView_ = false;
    ExportPanel()->hide();
    puzzleArea_->hide();
    label1_->show();
    text1_->show();
    SetCommandEnabled(Command::Undo, false);
    SetFirstEditPending();
    SetCommandEnabled(Command::Palette, true);
    Palette()->setVisible(s.CharsBoxShown);
    SetCommandEnabled(Command::EntryView, false);
    SetCommandEnabled(Command::PuzzleView, doc_.PuzzleMade);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    SetCommandEnabled(Command::Paste, data && data->hasText() && !data->text().isEmpty());
    text1_->setFocus();
    text1_->moveCursor(QTextCursor::End);
}

void MazeWindow::DrawMaze() {
    const MazeDocument d = CurrentDocument();
    const MazeSheetContext context = SheetContext(false);
    // Drawn at the screen's own resolution, so the letters stay sharp on a high-density screen.
    const double ratio = std::max(1.0, devicePixelRatioF());
    ImageSurface surface(MazeScreenWidth(d), MazeScreenHeight(d), 96 * ratio);
    lexorin::DrawMaze(surface, d, context);
    surface.EndDoc();
    QPixmap picture = QPixmap::fromImage(surface.Image());
    picture.setDevicePixelRatio(ratio);
    puzzleBox_->setPixmap(picture);
    const QSize size = picture.deviceIndependentSize().toSize();
    puzzleBox_->resize(size);
    // When the picture is larger than the area, the offset clamps to 0, so the top-left corner
    // stays visible.
    puzzleBox_->move(std::max(0, (puzzleArea_->width() - size.width()) / 2),
                     std::max(0, (puzzleArea_->height() - size.height()) / 2));
    puzzleBox_->show();
}

// An empty second line is hidden. raise keeps the panel above the puzzle area, and the focus on OK
// lets Enter close it.
void MazeWindow::ShowMessagePanel(const QString& first, const QString& second) {
    messageLine1_->setText(first);
    messageLine2_->setText(second);
    messageLine2_->setVisible(!second.isEmpty());
    message_->raise();
    message_->show();
    messageOk_->setFocus();
}

QPoint MazeWindow::ExportPanelPlace() const {
    return {Tw(4200), Tw(3480)};
}

void MazeWindow::keyPressEvent(QKeyEvent* event) {
    // Escape acts as the Cancel of the progress panel and the OK of the message panel.
    if (event->key() == Qt::Key_Escape) {
        // A running build is checked first, so Escape cancels it even if a message panel is also
        // showing.
        if (building_) {
            CancelBuild();
            return;
        }
        if (message_->isVisible()) {
            message_->hide();
            return;
        }
    }
    ToolWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Building

void MazeWindow::MakePuzzle() {
    if (building_)
        return;
    ExportPanel()->hide();
    StartBuild(nullptr);
}

// A non-null before comes from ShowOptions and holds the state from before the dialog. Without it,
// the state at this moment is recorded. The builder always works from doc_ as it is now.
bool MazeWindow::StartBuild(const BuildSnapshot* before) {
    AppState& s = State();
    message_->hide();
    BuildSnapshot snapshot;
    if (before) {
        snapshot = *before;
    } else {
        snapshot.doc = doc_;
        snapshot.puzzleFont = s.PuzzleFont;
        snapshot.puzzleView = puzzleView_;
        for (Command c : AllCommands())
            snapshot.enabled[c] = CommandEnabled(c);
    }

    const MazeStart start = builder_.StartMazeBuild(doc_, Letters(), random_);
    if (start != MazeStart::Started) {
        // A refused remake after an options change puts the options of the maze on screen back.
        if (before)
            RestoreSnapshot(snapshot);
        // Lack of space gets the two-line panel. Every other refusal gets a message box with the
        // entry that MazeStartMessage chooses.
        if (start == MazeStart::NotEnoughSpace)
            ShowMessagePanel(Caption(186), Caption(187));
        else
            Hub().platform.ShowMessage(this, Caption(MazeStartMessage(start)));
        return false;
    }

    // The snapshot is kept until FinishBuild or a cancelled or failed tick, which restore commands
    // from it.
    buildSnapshot_ = std::move(snapshot);
    building_ = true;
    // The puzzle view at once; the progress panel covers it while the build runs.
    ShowPuzzleView(true);
    puzzleBox_->hide();
    // Only Exit and Toolbar stay as they were while the build runs.
    for (Command c : AllCommands())
        if (c != Command::Exit && c != Command::Toolbar)
            SetCommandEnabled(c, false);
    UpdateAttempts();
    progress_->raise();
    progress_->show();
    cancel_->setFocus();
    timerMakePuzzle_->start();
    return true;
}

void MazeWindow::CancelBuild() {
    if (building_)
        builder_.RequestCancel();
}

// The catalogue label is formatted with the builder's current count of attempts.
void MazeWindow::UpdateAttempts() {
    const std::string label = CatalogueText(State().Catalogue, 146);
    attempts_->setText(QString::fromStdString(MazeAttemptsLabel(label, builder_.AttemptCount())));
}

// Each tick runs steps until the time slice has passed or a step asks to be counted, then restarts
// the timer. This lets the event loop repaint the count and deliver a Cancel click between slices.
void MazeWindow::BuildTick() {
    if (!building_)
        return;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const MazeStep step = builder_.Step(random_);
        if (step == MazeStep::Finished) {
            FinishBuild();
            emit BuildEnded(true);
            return;
        }
        if (step == MazeStep::Cancelled || step == MazeStep::GaveUp) {
            UpdateAttempts();
            // Whether a maze existed is read before the restore, because it chooses the entries of
            // the give-up message.
            const bool existed = buildSnapshot_->doc.PuzzleMade;
            building_ = false;
            progress_->hide();
            RestoreSnapshot(*buildSnapshot_);
            buildSnapshot_.reset();
            if (step == MazeStep::GaveUp) {
                QStringList second;
                for (int entry : MazeGiveUpSecondLine(existed, doc_.MazeSpaced))
                    second << Caption(entry);
                // The entries of the second line are joined with two spaces.
                ShowMessagePanel(Caption(192), second.join("  "));
            }
            emit BuildEnded(false);
            return;
        }
        // A prepared route counts one step a tick; a random walk tries attempts for the slice.
        if (step == MazeStep::KeepCounting || clock.elapsed() >= TickMilliseconds)
            break;
    }
    UpdateAttempts();
    timerMakePuzzle_->start();
}

// The puzzle view comes back only if the restored document has a maze and that view was showing
// before. Otherwise the text view is shown.
void MazeWindow::RestoreSnapshot(const BuildSnapshot& snapshot) {
    doc_ = snapshot.doc;
    State().PuzzleFont = snapshot.puzzleFont;
    SyncDocumentToState();
    ShowPuzzleView(doc_.PuzzleMade && snapshot.puzzleView);
    for (const auto& [command, enabled] : snapshot.enabled)
        SetCommandEnabled(command, enabled);
}

// The command states are restored first, then the new maze is committed into doc_, then the puzzle
// and save commands are switched on over the restored states. The change flags are cleared because
// the maze now matches the options.
void MazeWindow::FinishBuild() {
    AppState& s = State();
    building_ = false;
    progress_->hide();
    UpdateAttempts();
    for (const auto& [command, enabled] : buildSnapshot_->enabled)
        SetCommandEnabled(command, enabled);
    buildSnapshot_.reset();
    builder_.CommitTo(doc_);
    SyncDocumentToState();
    s.DocumentChanged = true;
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    ShowPuzzleView(true);
    SetPuzzleCommands(true);
    for (Command c : {Command::Save, Command::SaveAs, Command::MakePuzzle})
        SetCommandEnabled(c, true);
}

// ---------------------------------------------------------------------------------------------
// Undo, options, headings

std::any MazeWindow::CaptureUndo() const {
    return MazeUndo{doc_};
}

// In the puzzle view, only the drawing is refreshed. In the text view, the box is refilled with
// LoadingText set, so TextEdited keeps PuzzleMade.
void MazeWindow::RestoreUndo(const std::any& snapshot) {
    const auto& undo = std::any_cast<const MazeUndo&>(snapshot);
    doc_ = undo.doc;
    SyncDocumentToState();
    if (puzzleView_) {
        // After Options: the previous look of the maze (the frame has put the font back).
        if (doc_.PuzzleMade)
            DrawMaze();
        return;
    }
    AppState& s = State();
    s.LoadingText = true;
    SetTextBoxBytes(doc_.MazeText);
    s.LoadingText = false;
    // This keeps the snapshot's bytes rather than the bytes read back from the text box.
    doc_.MazeText = undo.doc.MazeText;
    SetPuzzleCommands(doc_.PuzzleMade);
}

// The flags are cleared so that only this showing's changes count. The undo snapshot and the
// BuildSnapshot both hold the state from before the dialog.
void MazeWindow::ShowOptions() {
    if (building_)
        return;
    AppState& s = State();
    ExportPanel()->hide();
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    BuildSnapshot before;
    before.doc = doc_;
    before.puzzleFont = s.PuzzleFont;
    before.puzzleView = puzzleView_;
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    for (Command c : AllCommands())
        before.enabled[c] = CommandEnabled(c);

    MazeOptions* dialog = Options();
    dialog->Prepare(doc_);
    Hub().platform.RunModal(*dialog);
    // The dialog writes doc_ directly, so the shared options are copied to AppState afterwards.
    SyncDocumentToState();
    if (!doc_.PuzzleMade)
        return;
    // A layout change in the puzzle view rebuilds the maze at once. In the text view it unmakes
    // the maze. A change to the display alone only redraws, and it is the one case that leaves
    // Undo on.
    if (s.LayoutOptionsChanged) {
        if (puzzleView_) {
            // A new maze at once; should it not start, the maze on screen keeps its own options.
            StartBuild(&before);
        } else {
            doc_.PuzzleMade = false;
            SetPuzzleCommands(false);
        }
    } else if (s.DisplayOptionsChanged) {
        if (puzzleView_)
            DrawMaze();
        SetCommandEnabled(Command::Undo, true);
    }
}

void MazeWindow::ShowHeadings() {
    ExportPanel()->hide();
    printing_->EditHeadings();
}

void MazeWindow::ApplyToolCaptions() {
    label1_->setText(Caption(182).trimmed() + ":");
    // In Polish a picture tooltip (the frame's) stands in for the label's text tooltip.
    const bool polish = State().LanguageIndex == LanguagePolish;
    label1_->setToolTip(polish ? QString()
                               : QString::fromStdString(ToolTipText(CatalogueText(State().Catalogue, 183))));
    progressTitle_->setText(Caption(145));
    cancel_->setText(Caption(69));
    messageOk_->setText(Caption(68));
    // The attempts label is rebuilt so that it follows the new language.
    UpdateAttempts();
}

// ---------------------------------------------------------------------------------------------
// Printing and exports

MazeSheetContext MazeWindow::SheetContext(bool preview) const {
    MazeSheetContext context;
    context.codePage = ActiveCodePage();
    // The letter count is taken from the current text.
    context.letterCount = static_cast<int>(Letters().size());
    context.preview = preview;
    return context;
}

bool MazeWindow::DrawSheet(PageSurface& page, bool answers, bool preview) {
    if (!doc_.PuzzleMade)
        return false;
    const AppState& s = State();
    const MazeDocument d = CurrentDocument();
    const MazeSheetContext context = SheetContext(preview);
    if (answers)
        DrawMazeAnswers(page, d, s.AnswersHeading, context, s.DoubleLineSpacing);
    else
        DrawMazeWorksheet(page, d, s.InstructionsHeading, context);
    return true;
}

void MazeWindow::Print() {
    if (building_)
        return;
    // Undo is switched off once printing starts.
    SetCommandEnabled(Command::Undo, false);
    printing_->Print();
}

void MazeWindow::PrintAnswers() {
    if (building_)
        return;
    SetCommandEnabled(Command::Undo, false);
    printing_->PrintAnswers();
}

void MazeWindow::Preview() {
    if (building_)
        return;
    ExportPanel()->hide();
    printing_->ShowPreview();
}

void MazeWindow::CopyExport(int entry) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Entry 139 copies the maze text itself, with carriage returns dropped so that lines end in a
    // line feed alone. Every other entry needs a maze and copies a picture, and entry 140 sets
    // DrawMazePicture's flag.
    if (entry == 139) {
        std::string text = ToUtf8(doc_.MazeText, ActiveCodePage());
        std::erase(text, '\r');
        clipboard->clear();
        clipboard->setText(QString::fromStdString(text));
        return;
    }
    if (!doc_.PuzzleMade)
        return;
    const MazeDocument d = CurrentDocument();
    const MazeSheetContext context = SheetContext(false);
    ImageSurface picture(MazePictureWidth(d), MazePictureHeight(d));
    DrawMazePicture(picture, d, entry == 140, context);
    picture.EndDoc();
    clipboard->clear();
    clipboard->setImage(picture.Image());
}

} // namespace lexorin
