/*
 * Implements the Code Breaker tool window. The user types text, MakePuzzle codes it into document_
 * with a fresh random key, and the window swaps the editable text box for a locked puzzle box and
 * a 26-column key box; clicking a real letter there marks it as given. document_ holds the text,
 * the code and the coding options, while fonts, headings, case and line options live in AppState;
 * CurrentDocument merges the two for saving, fingerprints, drawing and printing. Print, export and
 * puzzle view stay disabled until PuzzleMade is true.
 */
#include "code/ui/code_window.h"

#include "code/code_engine.h"
#include "code/code_sheets.h"
#include "code/ui/code_options.h"
#include "frame/frame_widgets.h"
#include "print/qt/painter_surfaces.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace lexorin {

namespace {

// The text box and the locked puzzle box lie on top of each other; the key box lies below them.
constexpr int TextLeft = 1920;
// The key box starts 15 below the text box's bottom: 240 + 6825 = 7065, plus 15 gives 7080. Cells
// are 345 wide but step 330, so neighbours overlap by 15 and share one border.
constexpr int TextTop = 240;
constexpr int TextHeight = 6825;
constexpr int KeyTop = 7080;
constexpr int KeyCellWidth = 345;
constexpr int KeyCellHeight = 300;
constexpr int KeyCellStep = 330;

// The shared tool frame uses these traits: .txc files, one filter caption for both open and save,
// and no word list.
ToolTraits CodeTraits() {
    ToolTraits t;
    t.tool = ToolCode;
    t.extension = ".txc";
    t.saveFilterLabel = 211;
    t.openFilterLabel = 211;
    t.wordList = false;
    return t;
}

// What Undo gives back: the text, the code with its picks and the coding options, and the case.
struct CodeUndo {
    CodeDocument document;
    std::int16_t letterCase = 0;
};

// The stored colour keeps red in the low byte, then green, then blue, so 0x0000FF gives #ff0000.
QString ColourName(std::int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF).name();
}

// A caption beside the boxes keeps to its place: a long one (German) is set a little smaller.
void FitCaption(QLabel* label, const QString& text) {
    QFont font = label->font();
    font.setPointSizeF(9);
    // Starts at 9 points and shrinks by half a point while the text is wider than the label,
    // stopping at 6 even if it still overflows.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > label->width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    label->setText(text);
}

// A column's cell starts at 30 + 330 * column, so column 25 spans 8280 to 8625, inside the
// 8655-wide key box.
QLabel* KeyLabel(QWidget* parent, const QString& name, int column, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(Tw(30 + KeyCellStep * column), Tw(top), Tw(KeyCellWidth), Tw(KeyCellHeight));
    return label;
}

} // namespace

void RegisterCodeWindow() {
    RegisterToolWindow(ToolCode, [](ProgramHub& hub) { return new CodeWindow(hub); });
}

namespace {
// The program links this library whole, so the main menu finds the window without further wiring.
const bool registered = (RegisterCodeWindow(), true);
} // namespace

// The views are built before printing is set up; the printing object calls DrawSheet back to draw
// each sheet.
CodeWindow::CodeWindow(ProgramHub& hub) : ToolWindow(hub, CodeTraits()), random_(RandomSource::ClockSeed()) {
    setObjectName("Code");
    BuildViews();
    PrintOptions options = PrintOptionsForTool(ToolCode);
    printing_ = new SheetPrinting(hub, this, options, [this](PageSurface& page, bool answers, bool preview) {
        return DrawSheet(page, answers, preview);
    });
}

CodeWindow::~CodeWindow() = default;

void CodeWindow::BuildViews() {
    QWidget* panel = Panel();
    QFont bold = panel->font();
    bold.setBold(true);

    label1_ = new QLabel(panel);
    label1_->setObjectName("Label1");
    label1_->setFont(bold);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1_->setGeometry(Tw(120), Tw(TextTop), Tw(TextLeft - 240), Tw(300));
    RegisterTextLabel(label1_);

    text1_ = new QPlainTextEdit(panel);
    text1_->setObjectName("Text1");
    text1_->setGeometry(Tw(TextLeft), Tw(TextTop), Tw(7050), Tw(TextHeight));
    text1_->setFont(QFont("Verdana", 12));
    text1_->setTabChangesFocus(true);
    RegisterTextBox(text1_);
    connect(text1_, &QPlainTextEdit::textChanged, this, &CodeWindow::TextEdited);

    // Sits on text1_'s place and stays hidden until puzzle view. No focus, no text interaction and
    // no menu keep the coded text locked, while the scroll bar still lets long text be read.
    puzzleBox_ = new QPlainTextEdit(panel);
    puzzleBox_->setObjectName("PuzzleBox");
    puzzleBox_->setGeometry(Tw(TextLeft), Tw(TextTop), Tw(7065), Tw(TextHeight));
    puzzleBox_->setReadOnly(true);
    puzzleBox_->setTextInteractionFlags(Qt::NoTextInteraction);
    puzzleBox_->setFocusPolicy(Qt::NoFocus);
    puzzleBox_->setContextMenuPolicy(Qt::NoContextMenu);
    puzzleBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    puzzleBox_->hide();

    label2_ = new QLabel(panel);
    label2_->setObjectName("Label2");
    label2_->setFont(bold);
    // A long caption (German) takes a second line above its row rather than leaving the window.
    label2_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    label2_->setWordWrap(true);
    // The bottom edge lands at KeyTop + 15 + 300, the bottom of the code-letter row, and the 660
    // height lets a wrapped caption grow upward. label3_ at KeyTop + 330 lines up with the
    // real-letter row.
    label2_->setGeometry(Tw(60), Tw(KeyTop + 15 + KeyCellHeight - 660), Tw(TextLeft - 180), Tw(660));
    label3_ = new QLabel(panel);
    label3_->setObjectName("Label3");
    label3_->setFont(bold);
    label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label3_->setGeometry(Tw(120), Tw(KeyTop + 330), Tw(TextLeft - 240), Tw(KeyCellHeight));

    cluesBox_ = new QFrame(panel);
    cluesBox_->setObjectName("CluesBox");
    cluesBox_->setGeometry(Tw(TextLeft), Tw(KeyTop), Tw(8655), Tw(690));
    // Each of the 26 columns holds a code letter on top and its real letter below. Both cells
    // carry keyIndex, which eventFilter reads to turn a click into a column.
    for (int i = 0; i < 26; ++i) {
        auto* code = KeyLabel(cluesBox_, QString("CodeLetterBox(%1)").arg(i), i, 15);
        auto* real = KeyLabel(cluesBox_, QString("RealLetter(%1)").arg(i), i, 330);
        QFont arial("Arial", 12);
        arial.setBold(true);
        real->setFont(arial);
        for (QLabel* box : {code, real}) {
            box->setProperty("keyIndex", i);
            box->setCursor(Qt::PointingHandCursor);
            box->installEventFilter(this);
        }
        codeLetterBox_[static_cast<std::size_t>(i)] = code;
        realLetter_[static_cast<std::size_t>(i)] = real;
    }
    // From the keyboard: Tab reaches the key box, the arrows move along it and Space picks a letter.
    cluesBox_->setFocusPolicy(Qt::TabFocus);
    cluesBox_->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(label2_), static_cast<QWidget*>(label3_), static_cast<QWidget*>(cluesBox_)})
        w->hide();

    // The palette sits to the right of the text box, 150 past its right edge.
    Palette()->move(Tw(TextLeft + 7050 + 150), Tw(TextTop));
}

QString CodeWindow::Caption(int entry) const {
    return EntryCaption(State(), entry);
}

void CodeWindow::ApplyToolCaptions() {
    const auto& catalogue = State().Catalogue;
    auto tip = [&](int entry) { return QString::fromStdString(ToolTipText(CatalogueText(catalogue, entry))); };
    const bool polish = State().LanguageIndex == LanguagePolish;
    FitCaption(label1_, Caption(182).trimmed() + ":");
    // In Polish a picture tooltip stands in for the text label's tooltip.
    label1_->setToolTip(polish ? QString() : tip(178));
    label2_->setText(Caption(181).trimmed() + ":");
    label2_->setToolTip(tip(181));
    FitCaption(label3_, Caption(176).trimmed() + ":");
    label3_->setToolTip(polish ? QString() : tip(177));
    for (QLabel* real : realLetter_)
        real->setToolTip(tip(174));
}

// The dialog is created on first use and then kept, so it lives as long as the window.
CodeOptions* CodeWindow::Options() {
    if (!options_) {
        options_ = std::make_unique<CodeOptions>(State(), Hub().platform, this);
        options_->openHelp = [this] { OpenHelp(ToolCode); };
    }
    return options_.get();
}

SheetPrinting& CodeWindow::Printing() {
    return *printing_;
}

// ---------------------------------------------------------------------------------------------
// The document

CodeDocument CodeWindow::CurrentDocument() const {
    const AppState& s = State();
    CodeDocument d = document_;
    d.PuzzleFont = s.PuzzleFont;
    d.HeadingFont = s.HeadingFont;
    d.InstructionsHeading = s.InstructionsHeading;
    d.AnswersHeading = s.AnswersHeading;
    d.LetterCase = std::clamp<int>(s.LetterCase, 0, 2);
    d.NumberLines = s.NumberLines;
    d.DoubleLineSpacing = s.DoubleLineSpacing;
    return d;
}

// A fresh tool starts with a blank document, single-spaced and unnumbered lines, entry view, and
// every puzzle command off.
void CodeWindow::SetUpTool() {
    AppState& s = State();
    document_ = CodeDocument();
    s.NumberLines = false;
    s.DoubleLineSpacing = false;
    s.TextHasLineBreaks = false;
    LoadText();
    ShowPuzzleView(false);
    SetPuzzleCommands(false);
}

// Carried text replaces only CodeText, after its line breaks are normalized; LoadText marks the
// load so TextEdited ignores it.
void CodeWindow::ReceiveContent(const CarriedContent& carried) {
    document_.CodeText = NormalizeLineBreaks(carried.text);
    LoadText();
}

CarriedContent CodeWindow::TakeContent() {
    CarriedContent carried;
    carried.text = document_.CodeText;
    return carried;
}

void CodeWindow::ClearDocument() {
    // The coding options stay; the text and its code go.
    document_.CodeText.clear();
    document_.CodedText.clear();
    document_.Key.fill(0);
    document_.Given.fill(false);
    document_.PuzzleMade = false;
    document_.TextHasLineBreaks = false;
    State().TextHasLineBreaks = false;
    LoadText();
    puzzleBox_->clear();
    SetPuzzleCommands(false);
}

std::string CodeWindow::WriteDocumentBytes() const {
    return WriteCodeFile(CurrentDocument());
}

std::string CodeWindow::SavedFingerprint() const {
    // What the save-changes question compares: a new key for the same text and options is no change.
    const CodeDocument d = CurrentDocument();
    // Fields are joined with the 0x1F separator so neighbouring values cannot run together. The
    // key, the coded text and the fonts are left out, and each given letter adds one 0 or 1. For a
    // made puzzle of "Hi", the string starts with "Hi", a separator and "1", then the option
    // numbers.
    std::string f = d.CodeText + '\x1f' + (d.PuzzleMade ? "1" : "0");
    for (int value : {d.CodeWhat, d.ShiftPlaces, d.LetterCase, int(d.YIsVowel), int(d.NumberLines),
                      int(d.DoubleLineSpacing)})
        f += '\x1f' + std::to_string(value);
    f += '\x1f';
    for (bool given : d.Given)
        f += given ? '1' : '0';
    return f;
}

// The current document goes to the reader as its base. Whatever comes back replaces document_ and
// is copied into AppState, even after a read error. The result holds the success flag, a message
// index only on failure, and a flag set only for a file in the tool's own format with a made
// puzzle.
ToolReadResult CodeWindow::ReadDocumentBytes(std::string_view bytes, std::string_view ext3) {
    AppState& s = State();
    CodeDocument base = CurrentDocument();
    CodeReadResult result = ReadCodeDocument(bytes, ext3, base);
    const CodeDocument& d = result.document;
    document_ = d;
    s.PuzzleFont = d.PuzzleFont;
    s.HeadingFont = d.HeadingFont;
    s.InstructionsHeading = d.InstructionsHeading;
    s.AnswersHeading = d.AnswersHeading;
    s.LetterCase = static_cast<std::int16_t>(d.LetterCase);
    s.NumberLines = d.NumberLines;
    s.DoubleLineSpacing = d.DoubleLineSpacing;
    s.TextHasLineBreaks = d.TextHasLineBreaks;
    LoadText();
    SetPuzzleCommands(document_.PuzzleMade);
    const bool ok = result.error.code == 0;
    return {ok, ok ? 0 : ReadErrorMessageIndex(result.error), result.ownFormat && document_.PuzzleMade};
}

bool CodeWindow::EntryAreaEmpty() const {
    return text1_->document()->isEmpty();
}

// Raises LoadingText around the fill so TextEdited does not treat it as a user edit. The earlier
// value is then put back, so a nested load keeps the outer flag.
void CodeWindow::LoadText() {
    AppState& s = State();
    const bool loading = s.LoadingText;
    s.LoadingText = true;
    SetTextBoxBytes(document_.CodeText);
    s.LoadingText = loading;
}

// Any typed change makes the code stale: the puzzle is marked unmade, and print, export and puzzle
// view turn off.
void CodeWindow::TextEdited() {
    if (State().LoadingText)
        return;
    document_.CodeText = TextBoxBytes();
    document_.PuzzleMade = false;
    SetPuzzleCommands(false);
}

void CodeWindow::SetPuzzleCommands(bool on) {
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export})
        SetCommandEnabled(c, on);
    // The puzzle-view command stays off while that view is already showing.
    SetCommandEnabled(Command::PuzzleView, on && !puzzleView_);
}

// ---------------------------------------------------------------------------------------------
// Views and the key box

void CodeWindow::ShowPuzzleView(bool puzzle) {
    AppState& s = State();
    if (puzzle && !document_.PuzzleMade)
        puzzle = false;
    puzzleView_ = puzzle;
    label1_->setVisible(!puzzle);
    text1_->setVisible(!puzzle);
    for (QWidget* w : {static_cast<QWidget*>(puzzleBox_), static_cast<QWidget*>(label2_),
                       static_cast<QWidget*>(label3_), static_cast<QWidget*>(cluesBox_)})
        w->setVisible(puzzle);
    if (puzzle) {
        Palette()->hide();
        for (Command c : {Command::Undo, Command::Palette, Command::PuzzleView, Command::Paste, Command::Copy,
                          Command::Cut})
            SetCommandEnabled(c, false);
        SetCommandEnabled(Command::EntryView, true);
        DrawPuzzle();
        // The locked text never shows a caret.
        FocusSink()->setFocus();
        return;
    }
    SetCommandEnabled(Command::Undo, false);
    SetCommandEnabled(Command::EntryView, false);
    SetCommandEnabled(Command::Palette, true);
    SetCommandEnabled(Command::PuzzleView, document_.PuzzleMade);
    Palette()->setVisible(s.CharsBoxShown);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    SetCommandEnabled(Command::Paste, data && data->hasText() && !data->text().isEmpty());
    SetFirstEditPending();
    // Focus and the caret move only while the window is visible.
    if (isVisible()) {
        text1_->setFocus();
        text1_->moveCursor(QTextCursor::End);
    }
}

void CodeWindow::DrawPuzzle() {
    const AppState& s = State();
    const CodePage page = ActiveCodePage();
    const FontRecord& font = s.PuzzleFont;
    // A size below 1 is raised to 1 so QFont always gets a positive point size.
    QFont qfont(QString::fromStdString(ToUtf8(font.name, page)), std::max<int>(1, font.size));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    puzzleBox_->setFont(qfont);
    QPalette colours = puzzleBox_->palette();
    colours.setColor(QPalette::Text, QColor(ColourName(font.colour)));
    puzzleBox_->setPalette(colours);
    std::string utf8 = ToUtf8(ScreenCase(document_.CodedText, s.LetterCase), page);
    std::erase(utf8, '\r');
    // setPlainText resets the scroll position, so the old value is saved and put back; a redraw
    // after an option change keeps the reader's place.
    const int scroll = puzzleBox_->verticalScrollBar()->value();
    puzzleBox_->setPlainText(QString::fromStdString(utf8));
    puzzleBox_->verticalScrollBar()->setValue(scroll);
    DrawKeyBox();
}

// Redraws all 26 columns from the merged document, with p running 1 to 26 and the arrays indexed
// by p - 1. Given letters are filled with the system highlight colour and white text. The cursor's
// cell gets a dotted border only while the key box has focus, which is why focus changes redraw.
void CodeWindow::DrawKeyBox() {
    const AppState& s = State();
    const CodePage page = ActiveCodePage();
    const CodeDocument d = CurrentDocument();
    const QString puzzleName = QString::fromStdString(ToUtf8(s.PuzzleFont.name, page));
    const QString headingName = QString::fromStdString(ToUtf8(s.HeadingFont.name, page));
    const QString colour = ColourName(s.PuzzleFont.colour);
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    for (int p = 1; p <= 26; ++p) {
        QLabel* code = codeLetterBox_[static_cast<std::size_t>(p - 1)];
        // Letters the code leaves alone stand in the heading font.
        const bool coded = InCodedClass(p, d.CodeWhat, d.YIsVowel);
        QFont font(coded ? puzzleName : headingName, 12);
        font.setBold(s.PuzzleFont.bold);
        code->setFont(font);
        code->setText(QString::fromStdString(CodeLetterCaption(p, d.LetterCase)));
        code->setStyleSheet(QString("QLabel { background: white; color: %1; border: 1px solid black; }").arg(colour));

        QLabel* real = realLetter_[static_cast<std::size_t>(p - 1)];
        real->setText(QString::fromStdString(KeyCaption(d, p)));
        const bool given = d.Given[static_cast<std::size_t>(p - 1)];
        const bool current = cluesBox_->hasFocus() && p - 1 == keyCursor_;
        real->setStyleSheet(QString("QLabel { background: %1; color: %2; border: %3; }")
                                .arg(given ? highlight : QString("white"), given ? QString("white") : colour,
                                     current ? QString("2px dotted black") : QString("1px solid black")));
    }
}

void CodeWindow::KeyBoxClicked(int index, bool doubleClick) {
    if (!puzzleView_ || !document_.PuzzleMade)
        return;
    // The column index is 0-based and letters are 1-based, hence index + 1 below. Only a single
    // click takes the undo snapshot, because the press before a double-click has already taken it.
    if (!doubleClick && FirstEditPending()) {
        TakeUndoSnapshot();
        ClearFirstEditPending();
    }
    // The second press of a double-click has already put the clicked letter back: the double-click
    // flips it again with every other letter shown, so the whole selection inverts.
    ToggleGiven(document_, index + 1);
    if (doubleClick)
        ToggleOtherShownLetters(document_, index + 1);
    SetCommandEnabled(Command::Undo, true);
    DrawKeyBox();
}

bool CodeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cluesBox_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            DrawKeyBox();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Left at column 0 or Right at column 25 gives a value outside 0 to 25 and is not
            // consumed; other keys, Tab included, go their usual way.
            const int moved = key == Qt::Key_Left ? keyCursor_ - 1
                              : key == Qt::Key_Right ? keyCursor_ + 1
                              : key == Qt::Key_Home  ? 0
                              : key == Qt::Key_End   ? 25
                                                     : -1;
            if (moved >= 0 && moved <= 25) {
                keyCursor_ = moved;
                DrawKeyBox();
                return true;
            }
            if (key == Qt::Key_Space) {
                KeyBoxClicked(keyCursor_, false);
                return true;
            }
        }
        return false;
    }
    const QVariant key = watched->property("keyIndex");
    // Any press on a key cell is consumed, but only the left button acts.
    if (key.isValid() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // A double-click arrives as a press (the click) followed by a double-click event.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            KeyBoxClicked(key.toInt(), event->type() == QEvent::MouseButtonDblClick);
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Making, options and undo

void CodeWindow::MakePuzzle() {
    AppState& s = State();
    ExportPanel()->hide();
    if (!puzzleView_)
        document_.CodeText = TextBoxBytes();
    if (document_.CodeText.empty())
        return;
    MakeCode(document_, ActiveCodePage(), random_);
    s.TextHasLineBreaks = document_.TextHasLineBreaks;
    s.DocumentChanged = true;
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    ShowPuzzleView(true);
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export, Command::Save, Command::SaveAs,
                      Command::EntryView})
        SetCommandEnabled(c, true);
    SetFirstEditPending();
}

// The snapshot is taken before the dialog runs so Undo can return to the old options. The flags
// are cleared so only this showing's Accept can set them, and Cancel leaves the document
// untouched.
void CodeWindow::ShowOptions() {
    AppState& s = State();
    ExportPanel()->hide();
    s.LayoutOptionsChanged = false;
    s.DisplayOptionsChanged = false;
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    CodeOptions* dialog = Options();
    dialog->Prepare({document_.CodeWhat, document_.ShiftPlaces, document_.YIsVowel});
    Hub().platform.RunModal(*dialog);
    if (!dialog->Accepted())
        return;
    const CodeChoices& chosen = dialog->Choices();
    document_.CodeWhat = chosen.codeWhat;
    document_.ShiftPlaces = chosen.shiftPlaces;
    document_.YIsVowel = chosen.yIsVowel;
    // Without a made puzzle, the new choices simply wait for the next MakePuzzle.
    if (!document_.PuzzleMade)
        return;
    // A layout change makes the old key wrong: puzzle view makes a new one at once, and entry view
    // drops the puzzle. A display-only change keeps the key and picks and only redraws.
    if (s.LayoutOptionsChanged) {
        if (puzzleView_) {
            MakePuzzle(); // a new key; the picks go
        } else {
            document_.PuzzleMade = false;
            SetPuzzleCommands(false);
        }
    } else if (s.DisplayOptionsChanged) {
        if (puzzleView_)
            DrawPuzzle();
        SetCommandEnabled(Command::Undo, true);
    }
}

std::any CodeWindow::CaptureUndo() const {
    return CodeUndo{document_, State().LetterCase};
}

// In puzzle view, with a snapshot that holds a made puzzle, a redraw is enough. Otherwise the text
// is reloaded and the window returns to entry view.
void CodeWindow::RestoreUndo(const std::any& snapshot) {
    const auto& undo = std::any_cast<const CodeUndo&>(snapshot);
    AppState& s = State();
    document_ = undo.document;
    s.LetterCase = undo.letterCase;
    s.TextHasLineBreaks = document_.TextHasLineBreaks;
    SetFirstEditPending();
    if (puzzleView_ && document_.PuzzleMade) {
        DrawPuzzle();
        return;
    }
    s.LoadingText = true;
    LoadText();
    if (puzzleView_)
        ShowPuzzleView(false);
    SetPuzzleCommands(document_.PuzzleMade);
}

void CodeWindow::ShowHeadings() {
    ExportPanel()->hide();
    printing_->EditHeadings();
}

// ---------------------------------------------------------------------------------------------
// Printing and exports

bool CodeWindow::DrawSheet(PageSurface& page, bool answers, bool preview) {
    // Nothing is drawn without a made puzzle; otherwise the answers flag chooses both the heading
    // and which sheet is drawn.
    if (!document_.PuzzleMade)
        return false;
    const AppState& s = State();
    const CodeDocument d = CurrentDocument();
    CodeSheetSettings settings;
    settings.heading = answers ? s.AnswersHeading : s.InstructionsHeading;
    settings.numberLines = s.NumberLines;
    settings.doubleLineSpacing = s.DoubleLineSpacing;
    settings.preview = preview;
    if (answers)
        DrawCodeAnswers(page, d, ActiveCodePage(), settings);
    else
        DrawCodeWorksheet(page, d, ActiveCodePage(), settings);
    return true;
}

void CodeWindow::Print() {
    SetCommandEnabled(Command::Undo, false);
    printing_->Print();
}

void CodeWindow::PrintAnswers() {
    printing_->PrintAnswers();
}

void CodeWindow::Preview() {
    ExportPanel()->hide();
    printing_->ShowPreview();
}

QPoint CodeWindow::ExportPanelPlace() const {
    return {Tw(2880), Tw(2640)};
}

void CodeWindow::CopyExport(int entry) {
    if (!document_.PuzzleMade)
        return;
    const CodeDocument d = CurrentDocument();
    const CodePage page = ActiveCodePage();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Entry 139 copies the coded text and key as plain text. The caption is turned into code-page
    // bytes so CodeExportText works in one encoding, and the result returns as UTF-8 without
    // carriage returns. Entry 140 copies the solution box as an image, and any other entry copies
    // the clue box, each at its own fixed size.
    if (entry == 139) {
        const std::string label = FromUtf8((Caption(176).trimmed() + ":").toStdString(), page);
        std::string utf8 = ToUtf8(CodeExportText(d, label), page);
        std::erase(utf8, '\r');
        clipboard->clear();
        clipboard->setText(QString::fromStdString(utf8));
        return;
    }
    const bool solution = entry == 140;
    ImageSurface picture(solution ? SolutionWidth : ClueBoxWidth, solution ? SolutionHeight : ClueBoxHeight);
    if (solution)
        DrawSolutionBox(picture, d, page);
    else
        DrawClueBox(picture, d);
    picture.EndDoc();
    clipboard->clear();
    clipboard->setImage(picture.Image());
}

} // namespace lexorin
