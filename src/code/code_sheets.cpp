/*
 * Draws the Code Breaker's printed sheets and copied pictures, and builds the Copy Text export.
 * Each sheet writes its heading, flows its text, then fills 26 KeyCell entries and hands them to
 * DrawKeyTable, which draws every code letter over its answer box. The worksheet and clue box fill
 * the answer boxes through WorksheetAnswer, so only given and uncoded letters show, while the
 * answer sheet and solution box show every KeyCaption. KeyTableTop places the table below the
 * flowed text by reading and moving the page cursor, so it must run after the text is drawn.
 * ExportBody and WithoutAsterisks prepare the two halves of the text export.
 */
#include "code/code_sheets.h"

#include "code/code_engine.h"
#include "print/flow_text.h"

#include <algorithm>
#include <array>

namespace lexorin {
namespace {

// The key table: code letters A to M over their answer boxes, an empty row, N to Z over theirs.
struct KeyTableLayout {
    // The defaults lay out the key table on full sheets; the clue and solution boxes override
    // left, top, column width and both text offsets, but keep the box height and text drop.
    double left = 800;
    double top = 0;
    double columnWidth = 750;
    double boxHeight = 600;
    double letterDx = 260;
    double answerDx = 260;
    double textDy = 150;
};

// One column of the key table; codeFont is per cell so the answer sheet can draw coded and uncoded
// letters in different fonts.
struct KeyCell {
    std::string codeLetter; ///< code-page bytes
    std::string codeFont;   ///< UTF-8 font name of the code letter
    std::string answer;     ///< code-page bytes; empty for a box left to the pupil
};

// Vertical offsets of the A-M and N-Z code rows; with answers 600 below and boxes 600 high, A-M
// spans 0 to 1200, 1200 to 1800 stays empty, and N-Z spans 1800 to 3000.
constexpr std::array<double, 2> CodeRows{0, 1800};
constexpr double AnswerRowOffset = 600;

void DrawKeyTable(PageSurface& page, const KeyTableLayout& layout, const std::array<KeyCell, 26>& cells,
                  std::string_view answerFont, CodePage codePage) {
    page.SetForeColor(RgbBlack);
    // Index i maps to column i % 13 and row i / 13: i = 13 (N) is column 0 of the second row, i =
    // 25 (Z) is column 12, so on a sheet x = 800 + 750 * 12 = 9800.
    for (std::size_t i = 0; i < 26; ++i) {
        const double x = layout.left + layout.columnWidth * static_cast<double>(i % 13);
        const double codeY = layout.top + CodeRows[i / 13];
        const double answerY = codeY + AnswerRowOffset;
        page.Box(x, codeY, x + layout.columnWidth, codeY + layout.boxHeight);
        page.Box(x, answerY, x + layout.columnWidth, answerY + layout.boxHeight);
        // Only the font name changes per cell; size, bold and colour stay as KeyTableFont set them
        // before the call.
        page.SetFontName(cells[i].codeFont);
        page.SetPosition(x + layout.letterDx, codeY + layout.textDy);
        page.Print(ToUtf8(cells[i].codeLetter, codePage), false);
        // An empty answer leaves the box blank for the pupil to fill, and the answer font is not
        // switched.
        if (!cells[i].answer.empty()) {
            page.SetFontName(answerFont);
            page.SetPosition(x + layout.answerDx, answerY + layout.textDy);
            page.Print(ToUtf8(cells[i].answer, codePage), false);
        }
    }
}

// Floors a font size: a puzzle font of size 10 draws the key table at 14, while the default floor
// of 1 only guards a zero size.
double FontSize(const FontRecord& font, double atLeast = 1) { return std::max<double>(font.size, atLeast); }

// sizeAdd is 1 for preview headings and 0 elsewhere.
SurfaceFont Surface(const FontRecord& font, CodePage codePage, double sizeAdd = 0) {
    SurfaceFont f;
    f.name = ToUtf8(font.name, codePage);
    f.size = FontSize(font) + sizeAdd;
    f.bold = font.bold;
    f.italic = font.italic;
    return f;
}

// The answer under a code letter on the worksheet: given letters show their plain letter, letters
// that are not coded a hyphen, the others nothing.
std::string WorksheetAnswer(const CodeDocument& doc, int codeLetter) {
    // KeyCaption gives "-" only for a letter that is neither coded nor given, so this keeps that
    // hyphen and the plain letter of a given one; a coded letter not given yields an empty box.
    const std::string caption = KeyCaption(doc, codeLetter);
    if (caption == "-" || doc.Given[static_cast<std::size_t>(codeLetter - 1)]) return caption;
    return {};
}

// Key table text is always bold, upright and black, whatever the document's puzzle font style and
// colour.
void KeyTableFont(PageSurface& page, std::string_view name, double size) {
    SurfaceFont f;
    f.name = std::string(name);
    f.size = size;
    f.bold = true;
    f.italic = false;
    page.SetFont(f);
    page.SetForeColor(RgbBlack);
}

// Paints a white background from the origin before the picture's contents are drawn over it.
void FillPicture(PageSurface& page, double width, double height) { page.FilledBox(0, 0, width, height, RgbWhite); }

// Lines are numbered only in a text of several lines: a break at the very end of the text (a file
// ending in a line break) starts no line of its own.
bool NumberedSheet(const CodeDocument& doc, const CodeSheetSettings& settings) {
    if (!settings.numberLines || !doc.TextHasLineBreaks)
        return false;
    // Example: "a\nb" has its last letter at 2 and first break at 1, so it is numbered; "a\n" has
    // its last letter at 0 and first break at 1, so it is not; a text of breaks only gives npos
    // and is not numbered.
    const std::size_t end = doc.CodedText.find_last_not_of("\r\n");
    return end != std::string::npos && doc.CodedText.find_first_of("\r\n") < end;
}

// The key table moves whole to the next page when it does not fit under the text.
constexpr double KeyTableGap = 1000;
// 3000 is the bottom of the N-Z answer boxes measured from the table's top.
constexpr double KeyTableHeight = 1800 + AnswerRowOffset + 600;

// The returned top is read after EnsureRoom, so it is the cursor's position on whichever page the
// table ends up.
double KeyTableTop(PageSurface& page) {
    page.SetCurrentY(page.CurrentY() + KeyTableGap);
    page.EnsureRoom(KeyTableHeight);
    return page.CurrentY();
}

// One text of Copy Text: line feeds dropped and each line break written as CR LF, an empty line
// after it with double spacing, and with numbering a paragraph number before every line that follows
// and is not empty, padded to the width of the first line's " 1     ".
std::string ExportBody(std::string_view text, bool numberLines, bool doubleSpacing) {
    std::string out;
    int number = 1;
    if (numberLines) out += " 1     ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Carriage returns are skipped and each line feed becomes CR LF, so both CR LF and bare LF
        // input come out as one CR LF.
        if (c == '\r') continue;
        if (c != '\n') {
            out += c;
            continue;
        }
        out += "\r\n";
        if (doubleSpacing) out += "\r\n";
        // A line that follows and is empty gets no number and does not advance the count, so
        // numbers count the lines with text; numbers below 10 get a leading space so " 2     " and
        // "10     " both take seven characters.
        if (numberLines && i + 1 < text.size() && text[i + 1] != '\r' && text[i + 1] != '\n') {
            ++number;
            if (number < 10) out += ' ';
            out += std::to_string(number);
            out += "     ";
        }
    }
    return out;
}

std::string WithoutAsterisks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '*') out += c;
    return out;
}

} // namespace

void DrawCodeWorksheet(PageSurface& page, const CodeDocument& doc, CodePage codePage,
                       const CodeSheetSettings& settings) {
    // In a preview the white fill comes first so the heading and text are drawn over it.
    if (settings.preview) FillPicture(page, CodePreviewWidth, CodePreviewHeight);
    page.SetFont(Surface(doc.HeadingFont, codePage, settings.preview ? 1 : 0));
    page.SetForeColor(static_cast<Rgb>(doc.HeadingFont.colour));
    page.SetPosition(800, settings.preview ? 800 : 900);
    FlowText(page, ToUtf8(settings.heading, codePage), HeadingFlow());
    // Three new lines leave a gap under the heading, and the coded text then starts back at the
    // left margin of 800.
    for (int i = 0; i < 3; ++i) page.NewLine();
    page.SetCurrentX(800);

    page.SetFont(Surface(doc.PuzzleFont, codePage));
    page.SetForeColor(static_cast<Rgb>(doc.PuzzleFont.colour));
    // The case option is applied to the coded text only at drawing time; CodedText itself keeps
    // the case it was coded in.
    const std::string coded = PrintCase(doc.CodedText, doc.LetterCase);
    FlowText(page, ToUtf8(coded, codePage),
             WithPageBreaks(CodeBreakerFlow(SheetKind::Worksheet, NumberedSheet(doc, settings),
                                       settings.doubleLineSpacing, doc.ShiftPlaces != 0)));

    KeyTableLayout layout;
    layout.top = KeyTableTop(page);
    const std::string puzzleFont = ToUtf8(doc.PuzzleFont.name, codePage);
    // The key table's letters are at least 14 points even when the puzzle font is smaller.
    KeyTableFont(page, puzzleFont, FontSize(doc.PuzzleFont, 14));
    std::array<KeyCell, 26> cells;
    for (int p = 1; p <= 26; ++p) {
        auto& cell = cells[static_cast<std::size_t>(p - 1)];
        cell.codeLetter = CodeLetterCaption(p, doc.LetterCase);
        cell.codeFont = puzzleFont;
        cell.answer = WorksheetAnswer(doc, p);
    }
    DrawKeyTable(page, layout, cells, puzzleFont, codePage);
}

void DrawCodeAnswers(PageSurface& page, const CodeDocument& doc, CodePage codePage,
                     const CodeSheetSettings& settings) {
    // The answer sheet prints its heading on one line without flowing it, and starts the plain
    // text at the fixed height 2000 in black rather than the puzzle font's colour.
    if (settings.preview) FillPicture(page, CodePreviewWidth, CodePreviewHeight);
    page.SetFont(Surface(doc.HeadingFont, codePage, settings.preview ? 1 : 0));
    page.SetForeColor(static_cast<Rgb>(doc.HeadingFont.colour));
    page.SetPosition(800, settings.preview ? 800 : 900);
    page.Print(ToUtf8(settings.heading, codePage), false);

    SurfaceFont textFont = Surface(doc.PuzzleFont, codePage);
    page.SetFont(textFont);
    page.SetForeColor(RgbBlack);
    page.SetPosition(800, 2000);
    FlowText(page, ToUtf8(doc.CodeText, codePage),
             WithPageBreaks(CodeBreakerFlow(SheetKind::Answers, NumberedSheet(doc, settings), settings.doubleLineSpacing,
                                       doc.ShiftPlaces != 0)));

    KeyTableLayout layout;
    layout.top = KeyTableTop(page);
    const std::string puzzleFont = ToUtf8(doc.PuzzleFont.name, codePage);
    const std::string headingFont = ToUtf8(doc.HeadingFont.name, codePage);
    KeyTableFont(page, puzzleFont, FontSize(doc.PuzzleFont, 14));
    std::array<KeyCell, 26> cells;
    for (int p = 1; p <= 26; ++p) {
        auto& cell = cells[static_cast<std::size_t>(p - 1)];
        cell.codeLetter = CodeLetterCaption(p, doc.LetterCase);
        // Letters outside the coded class are drawn in the heading font, setting them apart from
        // the coded letters in the puzzle font.
        cell.codeFont = InCodedClass(p, doc.CodeWhat, doc.YIsVowel) ? puzzleFont : headingFont;
        cell.answer = KeyCaption(doc, p);
    }
    DrawKeyTable(page, layout, cells, headingFont, codePage);
}

// The coded half carries the case option; the plain half keeps the text's own case but loses its
// asterisks.
std::string CodeExportText(const CodeDocument& doc, std::string_view solutionLabel) {
    std::string out = ExportBody(PrintCase(doc.CodedText, doc.LetterCase), doc.NumberLines, doc.DoubleLineSpacing);
    // Three CR LF pairs leave two empty lines before the label, and two more pairs one empty line
    // after it.
    out += "\r\n\r\n\r\n";
    out += solutionLabel;
    out += "\r\n\r\n";
    out += ExportBody(WithoutAsterisks(doc.CodeText), doc.NumberLines, doc.DoubleLineSpacing);
    return out;
}

void DrawClueBox(PageSurface& page, const CodeDocument& doc) {
    // The table starts 15 in from the corner: 15 + 13 * 660 = 8595 fits the width 8700, and 15 +
    // 3000 fits the height 3030.
    FillPicture(page, ClueBoxWidth, ClueBoxHeight);
    KeyTableLayout layout;
    layout.left = 15;
    layout.top = 15;
    layout.columnWidth = 660;
    layout.letterDx = 150;
    layout.answerDx = 230;
    KeyTableFont(page, "Arial", FontSize(doc.PuzzleFont, 12));
    std::array<KeyCell, 26> cells;
    for (int p = 1; p <= 26; ++p) {
        auto& cell = cells[static_cast<std::size_t>(p - 1)];
        cell.codeLetter = CodeLetterCaption(p, doc.LetterCase);
        cell.codeFont = "Arial";
        cell.answer = WorksheetAnswer(doc, p);
    }
    // Every caption here is a letter or "-" and the font name is fixed, so the Western code page
    // converts them whatever the document's page is.
    DrawKeyTable(page, layout, cells, "Arial", CodePage::Western1252);
}

void DrawSolutionBox(PageSurface& page, const CodeDocument& doc, CodePage codePage) {
    FillPicture(page, SolutionWidth, SolutionHeight);
    KeyTableLayout layout;
    layout.left = 15;
    layout.top = 15;
    layout.columnWidth = 660;
    layout.letterDx = 150;
    layout.answerDx = 230;
    KeyTableFont(page, "Arial", FontSize(doc.PuzzleFont, 14));
    const std::string headingFont = ToUtf8(doc.HeadingFont.name, codePage);
    std::array<KeyCell, 26> cells;
    for (int p = 1; p <= 26; ++p) {
        auto& cell = cells[static_cast<std::size_t>(p - 1)];
        // Case 0 keeps the solution's code letters in upper case whatever LetterCase the document
        // has.
        cell.codeLetter = CodeLetterCaption(p, 0);
        cell.codeFont = InCodedClass(p, doc.CodeWhat, doc.YIsVowel) ? std::string("Arial") : headingFont;
        cell.answer = KeyCaption(doc, p);
    }
    DrawKeyTable(page, layout, cells, "Arial", codePage);
}

} // namespace lexorin
