/*
 * Runs the Text Scrambler's window. An editable text box and a read-only puzzle box occupy the
 * same place, and ShowPuzzleView swaps between them. document_ holds the text, style and scramble,
 * while fonts, headings, case and line options live in the shared app state. CurrentDocument
 * merges the two for saving, printing and export, and SyncStateFromDocument splits a read file
 * back out. Editing the text marks the scramble unmade, and after the options dialog the scramble
 * is remade, marked unmade or redrawn as the change flags say.
 */
#include "textscrambler/ui/text_scrambler_window.h"

#include "frame/frame_widgets.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "textscrambler/engine.h"
#include "textscrambler/sheets.h"
#include "textscrambler/ui/text_scram_options.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>

#include <algorithm>

namespace lexorin {

namespace {

// The text box and the puzzle box lie on top of each other in the work area.
constexpr int BoxLeft = 1920;
constexpr int BoxTop = 240;
constexpr int BoxWidth = 7065;
constexpr int BoxHeight = 6825;

// The same catalogue entry labels both the save filter and the open filter.
ToolTraits TextScramblerTraits() {
    ToolTraits t;
    t.tool = ToolTextScrambler;
    t.extension = ".txs";
    t.saveFilterLabel = 212;
    t.openFilterLabel = 212;
    t.wordList = false;
    t.highlightOnHover = true;
    t.shrinkHiddenToolbar = true;
    t.hasExportPanel = false;
    return t;
}

// What Undo gives back (the frame keeps the document name and the puzzle font).
struct ScramblerSnapshot {
    // The text and style are kept with the scramble, so an Undo after Options restores a style
    // together with the scramble made from it.
    std::string scramblerText;
    std::int16_t scrambleStyle = ScrambleWords;
    std::int16_t letterCase = 0;
    std::string scrambledText;
    bool puzzleMade = false;
};

// The vertical scroll bar always shows and lines wrap at the box width, so the text never scrolls
// sideways. Tab moves focus instead of inserting a tab.
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(Tw(BoxLeft), Tw(BoxTop), Tw(BoxWidth), Tw(BoxHeight));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setTabChangesFocus(true);
    return box;
}

// Converts the stored bytes from the active code page to UTF-8 and removes every carriage return,
// so CR LF text shows as single line breaks.
QString BoxText(const std::string& bytes) {
    std::string utf8 = ToUtf8(bytes, ActiveCodePage());
    std::erase(utf8, '\r');
    return QString::fromStdString(utf8);
}

} // namespace

void RegisterTextScramblerWindow() {
    RegisterToolWindow(ToolTextScrambler, [](ProgramHub& hub) { return new TextScramblerWindow(hub); });
}

namespace {
// The program links this library whole, so the main menu finds the window without further wiring.
const bool registered = (RegisterTextScramblerWindow(), true);
} // namespace

// Lays out the label, the two boxes and the palette beside them. SheetPrinting gets a drawing
// callback, so every print, answer print and preview goes through DrawSheet.
TextScramblerWindow::TextScramblerWindow(ProgramHub& hub)
    : ToolWindow(hub, TextScramblerTraits()), random_(RandomSource::ClockSeed()) {
    setObjectName("TextScrambler");
    QWidget* panel = Panel();
    label1_ = new QLabel(panel);
    label1_->setObjectName("Label1");
    label1_->setGeometry(Tw(BoxLeft), 0, Tw(BoxWidth), Tw(BoxTop));
    QFont bold = label1_->font();
    bold.setBold(true);
    label1_->setFont(bold);

    text1_ = MakeTextBox(panel, "Text1");
    QFont verdana("Verdana");
    verdana.setPointSize(12);
    text1_->setFont(verdana);
    label1_->setBuddy(text1_);
    puzzleBox_ = MakeTextBox(panel, "PuzzleBox");
    // The puzzle box takes no focus and offers no context menu. ShowPuzzleView sends focus to the
    // focus sink instead.
    puzzleBox_->setReadOnly(true);
    puzzleBox_->setFocusPolicy(Qt::NoFocus);
    puzzleBox_->setContextMenuPolicy(Qt::NoContextMenu);
    puzzleBox_->hide();

    RegisterTextBox(text1_);
    RegisterTextLabel(label1_);
    connect(text1_, &QPlainTextEdit::textChanged, this, &TextScramblerWindow::TextEdited);
    // The palette sits 240 to the right of the boxes, level with their top.
    Palette()->move(Tw(BoxLeft + BoxWidth + 240), Tw(BoxTop));

    printing_ = new SheetPrinting(hub, this, PrintOptionsForTool(ToolTextScrambler),
                                  [this](PageSurface& page, bool answers, bool preview) {
                                      return DrawSheet(page, answers, preview);
                                  });
}

TextScramblerWindow::~TextScramblerWindow() = default;

void TextScramblerWindow::ApplyToolCaptions() {
    label1_->setText(EntryCaption(State(), 182) + ":");
    label1_->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(State().Catalogue, 196))));
}

TextScramOptions* TextScramblerWindow::Options() {
    if (!options_) {
        // Created on first use and then kept. The dialog holds a reference to
        // document_.ScrambleStyle, so OK writes the style straight into this window's document.
        options_ = std::make_unique<TextScramOptions>(State(), Hub().platform, document_.ScrambleStyle, this);
        options_->openHelp = [this] { OpenHelp(ToolTextScrambler); };
    }
    return options_.get();
}

// ---------------------------------------------------------------------------------------------
// The document

TextScramblerDocument TextScramblerWindow::CurrentDocument() const {
    // document_ supplies the text, style, scramble and PuzzleMade. Every other field is
    // overwritten from the app state, which is the source for fonts, headings, case and the line
    // options.
    const AppState& s = State();
    TextScramblerDocument d = document_;
    d.PuzzleFont = s.PuzzleFont;
    d.HeadingFont = s.HeadingFont;
    d.InstructionsHeading = s.InstructionsHeading;
    d.AnswersHeading = s.AnswersHeading;
    d.LetterCase = s.LetterCase;
    d.NumberLines = s.NumberLines;
    d.DoubleLineSpacing = s.DoubleLineSpacing;
    d.TextHasLineBreaks = s.TextHasLineBreaks;
    return d;
}

void TextScramblerWindow::SyncStateFromDocument(const TextScramblerDocument& d) {
    AppState& s = State();
    s.PuzzleFont = d.PuzzleFont;
    s.HeadingFont = d.HeadingFont;
    s.InstructionsHeading = d.InstructionsHeading;
    s.AnswersHeading = d.AnswersHeading;
    s.LetterCase = d.LetterCase;
    s.NumberLines = d.NumberLines;
    s.DoubleLineSpacing = d.DoubleLineSpacing;
    s.TextHasLineBreaks = d.TextHasLineBreaks;
}

void TextScramblerWindow::SetUpTool() {
    AppState& s = State();
    // Resets to a blank document with case 0 and both line options off, then shows the entry view
    // with the puzzle commands disabled.
    document_ = TextScramblerDocument();
    s.LetterCase = 0;
    s.NumberLines = false;
    s.DoubleLineSpacing = false;
    s.TextHasLineBreaks = false;
    LoadTextBox();
    ShowPuzzleView(false);
    SetPuzzleCommands(false);
}

void TextScramblerWindow::ReceiveContent(const CarriedContent& carried) {
    // Carried text passes through PrepareScramblerText before it is stored. The load below does
    // not clear PuzzleMade.
    document_.ScramblerText = PrepareScramblerText(carried.text);
    LoadTextBox();
}

CarriedContent TextScramblerWindow::TakeContent() {
    CarriedContent carried;
    carried.text = document_.ScramblerText;
    return carried;
}

void TextScramblerWindow::ClearDocument() {
    // New keeps the style and the case.
    document_.ScramblerText.clear();
    document_.ScrambledText.clear();
    document_.PuzzleMade = false;
    // Cleared together with the text. MakePuzzle sets it again from the next scramble.
    State().TextHasLineBreaks = false;
    puzzleBox_->clear();
    LoadTextBox();
    SetPuzzleCommands(false);
}

std::string TextScramblerWindow::WriteDocumentBytes() const {
    return WriteScramblerFile(CurrentDocument());
}

ToolReadResult TextScramblerWindow::ReadDocumentBytes(std::string_view bytes, std::string_view ext3) {
    // Starts from the current document, so any field the reader leaves alone keeps its present
    // value. The result is adopted even when reading fails. The returned values are ok, the
    // message index (0 on success) and whether a scramble was loaded.
    TextScramblerDocument d = CurrentDocument();
    const FileError error = ReadScramblerDocument(bytes, ext3, d);
    document_ = d;
    SyncStateFromDocument(d);
    LoadTextBox();
    SetPuzzleCommands(document_.PuzzleMade);
    return {!error, error ? ReadErrorMessageIndex(error) : 0, document_.PuzzleMade};
}

std::string TextScramblerWindow::SavedFingerprint() const {
    // The frame adds both headings and both fonts.
    const AppState& s = State();
    // The 0x1f byte separates the free text from the fields after it. Text "cat", made, style 2,
    // case 0, numbered lines and single spacing give "cat\x1fmade\x1f20n-".
    return document_.ScramblerText + '\x1f' + (document_.PuzzleMade ? "made" : "-") + '\x1f' +
           std::to_string(document_.ScrambleStyle) + std::to_string(s.LetterCase) + (s.NumberLines ? "n" : "-") +
           (s.DoubleLineSpacing ? "d" : "-");
}

bool TextScramblerWindow::EntryAreaEmpty() const {
    return text1_->document()->isEmpty();
}

void TextScramblerWindow::LoadTextBox() {
    AppState& s = State();
    // The earlier value is saved and restored rather than simply cleared. A load nested inside
    // another load therefore does not end the outer one early.
    const bool loading = s.LoadingText;
    s.LoadingText = true;
    SetTextBoxBytes(document_.ScramblerText);
    s.LoadingText = loading;
}

void TextScramblerWindow::TextEdited() {
    if (State().LoadingText)
        return;
    document_.ScramblerText = TextBoxBytes();
    document_.PuzzleMade = false;
    SetPuzzleCommands(false);
}

void TextScramblerWindow::SetPuzzleCommands(bool on) {
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export})
        SetCommandEnabled(c, on);
    // Puzzle view is offered only when the puzzle commands are on and puzzle view is not already
    // showing.
    SetCommandEnabled(Command::PuzzleView, on && !puzzleView_);
}

// ---------------------------------------------------------------------------------------------
// Views

void TextScramblerWindow::ShowPuzzleView(bool puzzle) {
    AppState& s = State();
    // Puzzle view is refused when no scramble exists, so ShowPuzzleView(true) on an unmade
    // document falls through to the entry view.
    puzzleView_ = puzzle && document_.PuzzleMade;
    if (puzzleView_) {
        label1_->hide();
        text1_->hide();
        Palette()->hide();
        DrawPuzzle();
        puzzleBox_->show();
        // While the scramble shows, the palette and the editing commands are off and only
        // EntryView leads back.
        for (Command c : {Command::Palette, Command::PuzzleView, Command::Paste, Command::Copy, Command::Cut,
                          Command::Undo})
            SetCommandEnabled(c, false);
        SetCommandEnabled(Command::EntryView, true);
        FocusSink()->setFocus();
        return;
    }
    puzzleBox_->hide();
    label1_->show();
    text1_->show();
    SetCommandEnabled(Command::Undo, false);
    SetFirstEditPending();
    SetCommandEnabled(Command::Palette, true);
    Palette()->setVisible(s.CharsBoxShown);
    SetCommandEnabled(Command::PuzzleView, document_.PuzzleMade);
    SetCommandEnabled(Command::EntryView, false);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Paste is enabled only when the clipboard holds non-empty text.
    SetCommandEnabled(Command::Paste, data && data->hasText() && !data->text().isEmpty());
    text1_->setFocus();
    // The cursor is put at the end of the text, ready for typing.
    text1_->moveCursor(QTextCursor::End);
}

void TextScramblerWindow::DrawPuzzle() {
    const AppState& s = State();
    const FontRecord& f = s.PuzzleFont;
    QFont font(QString::fromStdString(ToUtf8(f.name, ActiveCodePage())));
    // PuzzleViewFontSize sets the size used on screen, and the size never goes below 1 point.
    font.setPointSize(std::max(1, PuzzleViewFontSize(f.size)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    puzzleBox_->setFont(font);
    const int c = f.colour;
    QPalette palette = puzzleBox_->palette();
    // The stored colour keeps red in the low byte, green in the next byte and blue above that, so
    // 0x0000FF shows as pure red.
    palette.setColor(QPalette::Text, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    puzzleBox_->setPalette(palette);
    // Shows the scramble with the current case applied, as the worksheet prints it, but without
    // the heading.
    puzzleBox_->setPlainText(BoxText(ApplyLetterCase(document_.ScrambledText, s.LetterCase, ActiveCodePage())));
}

// ---------------------------------------------------------------------------------------------
// Making

void TextScramblerWindow::MakePuzzle() {
    AppState& s = State();
    label1_->hide();
    text1_->hide();
    Palette()->hide();
    TextScramblerDocument d = CurrentDocument();
    // Scrambles a merged copy, so the engine sees the current case and line options. Only the
    // scrambled text and the line-break flag are copied back.
    const int refusal = lexorin::MakeScramble(d, random_, clock_);
    if (refusal != 0) {
        // The text box comes back for the teacher to cut the text with asterisks. A scramble of an
        // earlier style is not kept beside the new style.
        Hub().platform.ShowMessage(this, EntryCaption(s, refusal) + "\n" + EntryCaption(s, refusal + 1));
        document_.PuzzleMade = false;
        puzzleView_ = false;
        SetPuzzleCommands(false);
        ShowPuzzleView(false);
        emit ScrambleEnded(false);
        return;
    }
    document_.ScrambledText = d.ScrambledText;
    document_.PuzzleMade = true;
    s.TextHasLineBreaks = d.TextHasLineBreaks;
    s.DocumentChanged = true;
    // Both option flags are cleared, because this fresh scramble already reflects the current
    // options.
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    // Save and Save As are enabled as well, since the new scramble is an unsaved change.
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export, Command::Save, Command::SaveAs})
        SetCommandEnabled(c, true);
    ShowPuzzleView(true);
    emit ScrambleEnded(true);
}

// ---------------------------------------------------------------------------------------------
// Undo

std::any TextScramblerWindow::CaptureUndo() const {
    ScramblerSnapshot snapshot;
    snapshot.scramblerText = document_.ScramblerText;
    snapshot.scrambleStyle = document_.ScrambleStyle;
    snapshot.letterCase = State().LetterCase;
    snapshot.scrambledText = document_.ScrambledText;
    snapshot.puzzleMade = document_.PuzzleMade;
    return snapshot;
}

void TextScramblerWindow::RestoreUndo(const std::any& snapshot) {
    // Throws std::bad_any_cast if the snapshot holds any other type.
    const auto& undo = std::any_cast<const ScramblerSnapshot&>(snapshot);
    document_.ScramblerText = undo.scramblerText;
    document_.ScrambleStyle = undo.scrambleStyle;
    document_.ScrambledText = undo.scrambledText;
    document_.PuzzleMade = undo.puzzleMade;
    State().LetterCase = undo.letterCase;
    if (puzzleView_) {
        // After Options: the scramble and its look come back (the frame has put the font back).
        if (document_.PuzzleMade)
            DrawPuzzle();
        else
            ShowPuzzleView(false);
        return;
    }
    // In entry view the text box is reloaded without marking the scramble unmade, and the puzzle
    // commands follow the restored PuzzleMade.
    LoadTextBox();
    SetPuzzleCommands(document_.PuzzleMade);
}

// ---------------------------------------------------------------------------------------------
// Options and headings

void TextScramblerWindow::ShowOptions() {
    AppState& s = State();
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    // The snapshot is taken before the dialog can change anything, so Undo can bring back the
    // earlier style, case and scramble. Undo stays off while the dialog runs.
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    TextScramOptions* dialog = Options();
    dialog->StartTimer();
    Hub().platform.RunModal(*dialog);
    // With no scramble there is nothing to remake or redraw, and Undo stays disabled.
    if (!document_.PuzzleMade)
        return;
    // A new style in entry view only marks the scramble unmade. A new style in puzzle view remakes
    // it at once. A display-only change in puzzle view redraws it.
    if (s.LayoutOptionsChanged && !puzzleView_) {
        document_.PuzzleMade = false;
        SetPuzzleCommands(false);
    } else if (s.LayoutOptionsChanged) {
        MakePuzzle();
    } else if (s.DisplayOptionsChanged && puzzleView_) {
        DrawPuzzle();
    }
    SetCommandEnabled(Command::Undo, true);
}

void TextScramblerWindow::ShowHeadings() {
    printing_->EditHeadings();
}

// ---------------------------------------------------------------------------------------------
// Printing and export

bool TextScramblerWindow::DrawSheet(PageSurface& page, bool answers, bool preview) {
    // Draws nothing and returns false until a scramble exists.
    if (!document_.PuzzleMade)
        return false;
    // The merged document carries the state's headings, fonts and line options onto the sheet.
    const TextScramblerDocument d = CurrentDocument();
    const auto target = preview ? ScramblerSheetTarget::Preview : ScramblerSheetTarget::Printer;
    if (answers)
        DrawScramblerAnswerSheet(page, d, ActiveCodePage(), target);
    else
        DrawScramblerWorksheet(page, d, ActiveCodePage(), target);
    return true;
}

void TextScramblerWindow::Print() {
    // Printing the worksheet turns Undo off, while printing the answers leaves it as it is.
    SetCommandEnabled(Command::Undo, false);
    printing_->Print();
}

void TextScramblerWindow::PrintAnswers() {
    printing_->PrintAnswers();
}

void TextScramblerWindow::Preview() {
    printing_->ShowPreview();
}

void TextScramblerWindow::CopyExport(int) {
    if (!document_.PuzzleMade)
        return;
    // The export text goes through BoxText, so carriage returns are dropped, and it replaces
    // whatever the clipboard held. The int argument is not used.
    const std::string label = CatalogueText(State().Catalogue, 176);
    const std::string text = ScramblerExportText(CurrentDocument(), label, ActiveCodePage());
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(BoxText(text));
}

} // namespace lexorin
