/*
 * Draws a crossword document onto page surfaces: the worksheet (heading, empty grid, hidden-word
 * row, circles and clue lists), the answer sheet with letters, puzzle and solution pictures sized
 * around the grid, and a smaller on-screen grid. It also builds the clue text as a plain string.
 * DrawGrid serves all four printed kinds, and the GridKind decides whether letters show and where
 * clue and position numbers go. Clue lists are first set into blocks of positioned text pieces by
 * SetClue, then printed page by page by ClueColumn, with the across and down lists running side by
 * side. All positions are in the page's units (twips), built on one cell size of 450 by 390.
 */
#include "crossword/sheets.h"

#include "print/column_list.h"
#include "print/flow_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lexorin {
namespace {

// Cell size on paper and in pictures. CrosswordGridLeft and the fill and circle offsets use 450
// and these proportions as literal numbers, so a change here must be matched there.
constexpr double CellWidth = 450;
constexpr double CellHeight = 390;
constexpr int Side = CrosswordSide;

// Keeps only the low 24 bits of a stored colour, so any high byte is dropped; for example
// 0x01FF0000 becomes 0xFF0000.
Rgb ColourOf(std::int32_t value) {
    return static_cast<Rgb>(value) & 0xFFFFFF;
}

// Turns a stored font record into a surface font, converting its name from the document's code
// page to UTF-8.
SurfaceFont FontOf(const FontRecord& font, CodePage page) {
    SurfaceFont f;
    f.name = ToUtf8(font.name, page);
    f.size = font.size;
    f.bold = font.bold;
    f.italic = font.italic;
    return f;
}

// A single code-page character can become several UTF-8 bytes.
std::string CharUtf8(char code, CodePage page) {
    return ToUtf8(std::string_view(&code, 1), page);
}

// The clue number of each letter cell at which a word starts, 0 elsewhere.
std::array<int, CrosswordCells> NumbersByCell(const CrosswordLayout& layout) {
    // NumberClues is indexed like the sorted words. Words with no number, or with a start outside
    // the grid, are skipped, and a later word that starts on the same cell overwrites an earlier
    // one's entry.
    std::array<int, CrosswordCells> byCell{};
    const auto numbers = NumberClues(layout);
    for (std::size_t s = 0; s < numbers.size(); ++s) {
        const int start = layout.WordStart[s];
        if (numbers[s] > 0 && start >= 0 && start < CrosswordCells)
            byCell[static_cast<std::size_t>(start)] = numbers[s];
    }
    return byCell;
}

// The clamp to 1..Side means a layout with zero or oversized counts still draws at least one row
// or column and never indexes past the 20 x 20 grid.
int Rows(const CrosswordLayout& layout) {
    return std::clamp(layout.GridRows, 1, Side);
}
int Columns(const CrosswordLayout& layout) {
    return std::clamp(layout.GridColumns, 1, Side);
}
bool HoldsLetter(const CrosswordLayout& layout, int cell) {
    return layout.LetterGrid[static_cast<std::size_t>(cell)] > 0;
}
// The stored value's low byte is the character in the document's code page; CharUtf8 converts it
// for printing.
char LetterAt(const CrosswordLayout& layout, int cell) {
    return static_cast<char>(static_cast<unsigned char>(layout.LetterGrid[static_cast<std::size_t>(cell)] & 0xFF));
}

enum class GridKind { Worksheet, Answers, PuzzlePicture, SolutionPicture };

struct GridPlace {
    double x0 = 0;
    double y0 = 0;
};

// The grid of every drawing: outline and background fill of empty cells (with the fill on), letter
// boxes, letters, clue numbers and hidden-word position numbers. Cells are visited in index order,
// 20 positions per row, so the last position of a 20-row grid is cell 399.
void DrawGrid(PageSurface& page, const CrosswordDocument& d, const CrosswordSheetContext& ctx, GridKind kind,
              GridPlace at) {
    const auto& layout = d.Layout;
    const int rows = Rows(layout);
    const int columns = Columns(layout);
    // Paper kinds and picture kinds use different fill sizes; answers and solution pictures also
    // print the letters.
    const bool paper = kind == GridKind::Worksheet || kind == GridKind::Answers;
    const bool letters = kind == GridKind::Answers || kind == GridKind::SolutionPicture;
    const bool ownClues = d.ClueMode == ClueModeOwnClues;
    const auto numbers = NumbersByCell(layout);
    const SurfaceFont base = page.Font();
    const Rgb puzzleColour = ColourOf(d.PuzzleFont.colour);
    const Rgb bg = ColourOf(d.CrosswordBackgroundColour);

    if (d.CrosswordBackgroundFill)
        page.Box(at.x0, at.y0, at.x0 + columns * CellWidth, at.y0 + rows * CellHeight, RgbBlack);

    // Each print restores the caller's font and black ink, so later boxes and numbers are not
    // drawn in a small or coloured font.
    auto printAt = [&](double x, double y, const std::string& utf8, Rgb colour, const SurfaceFont& font) {
        page.SetFont(font);
        page.SetForeColor(colour);
        page.SetPosition(x, y);
        page.Print(utf8, false);
        page.SetFont(base);
        page.SetForeColor(RgbBlack);
    };
    SurfaceFont small = base;
    small.size = 6;
    SurfaceFont seven = base;
    seven.size = 7;
    SurfaceFont pictureNumbers{"Times New Roman", 7, false, false};
    SurfaceFont solutionLetters{"Arial", 14, false, false};

    for (int r = 0; r < rows; ++r) {
        // Columns run to Side rather than to the layout's width, so a letter cell past GridColumns
        // is still boxed and printed; only the fill of empty cells stops at the grid's width.
        for (int c = 0; c < Side; ++c) {
            const int cell = r * Side + c;
            const double x = at.x0 + c * CellWidth;
            const double y = at.y0 + r * CellHeight;
            if (!HoldsLetter(layout, cell)) {
                if (!d.CrosswordBackgroundFill || c >= columns)
                    continue;
                double w = 0;
                double h = 0;
                // The fill is inset 15 from the cell corner, with the last column narrower and the
                // last row shorter. A middle paper cell fills x+15..x+465 by y+15..y+405. In a
                // one-row grid the first-row height wins (435 on paper).
                if (paper) {
                    w = c == columns - 1 ? 420 : 450;
                    h = r == 0 ? 435 : (r == rows - 1 ? 360 : 390);
                } else {
                    w = c == columns - 1 ? 420 : 435;
                    h = r == 0 ? 390 : (r == rows - 1 ? 360 : 375);
                }
                page.FilledBox(x + 15, y + 15, x + 15 + w, y + 15 + h, bg);
                continue;
            }
            page.Box(x, y, x + CellWidth, y + CellHeight, RgbBlack);
            if (letters) {
                const auto letter = CharUtf8(LetterAt(layout, cell), ctx.codePage);
                // The answer sheet prints letters in the page's font as the caller set it;
                // pictures use fixed Arial 14.
                printAt(x + 140, y + 40, letter, RgbBlack, kind == GridKind::Answers ? base : solutionLetters);
            }
            const int number = numbers[static_cast<std::size_t>(cell)];
            if (number > 0) {
                const auto text = std::to_string(number);
                // The worksheet shows clue numbers only with own clues, in the heading colour. The
                // answer sheet always shows them at size 6 on the cell's left edge. Pictures show
                // them only with own clues.
                switch (kind) {
                case GridKind::Worksheet:
                    if (ownClues)
                        printAt(x + 20, y + 20, text, ColourOf(d.HeadingFont.colour), base);
                    break;
                case GridKind::Answers:
                    printAt(x, y + 20, text, RgbBlack, small);
                    break;
                case GridKind::PuzzlePicture:
                case GridKind::SolutionPicture:
                    if (ownClues)
                        printAt(x + 15, y + 15, text, RgbBlack, pictureNumbers);
                    break;
                }
            }
            // A cell's hidden-word position is drawn only when numbering is on and
            // SelectedPosition gives a number above zero. The answer sheet puts it smaller in the
            // top-right corner.
            const int position = d.NumberSelectedBoxes ? d.SelectedPosition(cell) : 0;
            if (position > 0) {
                const auto text = std::to_string(position);
                if (kind == GridKind::Worksheet)
                    printAt(x + 330, y + 20, text, puzzleColour, base);
                else if (kind == GridKind::Answers)
                    printAt(x + 300, y, text, puzzleColour, seven);
                else
                    printAt(x + 330, y + 20, text, puzzleColour, base);
            }
        }
    }
}

// The row of hidden-word boxes, from `left` at `top`; with letters on the answer sheet and solution.
void DrawHiddenWordRow(PageSurface& page, const CrosswordDocument& d, const CrosswordSheetContext& ctx, double left,
                       double top, GridKind kind) {
    // The count is clamped to 0..CrosswordMaxSelected. Box p shows the letter of cell
    // SelectedOrder[p], and an out-of-range or empty cell leaves the box blank.
    const int count = std::clamp(d.SelectedBoxCount, 0, CrosswordMaxSelected);
    const SurfaceFont base = page.Font();
    const Rgb puzzleColour = ColourOf(d.PuzzleFont.colour);
    for (int p = 0; p < count; ++p) {
        const double x = left + p * CellWidth;
        page.Box(x, top, x + CellWidth, top + CellHeight, RgbBlack);
        const bool letters = kind == GridKind::Answers || kind == GridKind::SolutionPicture;
        if (letters) {
            const int cell = d.SelectedOrder[static_cast<std::size_t>(p)];
            if (cell >= 0 && cell < CrosswordCells && HoldsLetter(d.Layout, cell)) {
                // The size is forced to 14 in both cases, so the answer sheet keeps its own font
                // face but not its size.
                SurfaceFont f = kind == GridKind::Answers ? base : SurfaceFont{"Arial", 14, false, false};
                f.size = 14;
                page.SetFont(f);
                page.SetPosition(x + 140, top + 40);
                page.Print(CharUtf8(LetterAt(d.Layout, cell), ctx.codePage), false);
                page.SetFont(base);
            }
        }
        // The box's number is 1-based. Next to a letter it shrinks to size 7 in the top-right
        // corner; otherwise it goes at the top-left in the page's font.
        if (d.NumberSelectedBoxes) {
            SurfaceFont f = base;
            if (letters)
                f.size = 7;
            page.SetFont(f);
            page.SetForeColor(puzzleColour);
            if (letters)
                page.SetPosition(x + 300, top);
            else
                page.SetPosition(x + 20, top + 20);
            page.Print(std::to_string(p + 1), false);
            page.SetFont(base);
            page.SetForeColor(RgbBlack);
        }
    }
}

// Circles of radius 300 around the selected cells, in the puzzle font's colour.
void DrawCircles(PageSurface& page, const CrosswordDocument& d, GridPlace at, int width) {
    page.SetDrawWidth(width);
    const Rgb colour = ColourOf(d.PuzzleFont.colour);
    // All 400 cells are checked, not only those inside GridRows and GridColumns. Each circle is
    // placed at (225, 210) from its cell's corner with radius 300, and the pen width comes from
    // the caller.
    for (int cell = 0; cell < CrosswordCells; ++cell) {
        if (!d.CellSelected[static_cast<std::size_t>(cell)])
            continue;
        const double x = at.x0 + (cell % Side) * CellWidth;
        const double y = at.y0 + (cell / Side) * CellHeight;
        page.Circle(x + 225, y + 210, 300, colour);
    }
}

// A clue of the list as it is set: lines of pieces, each printed at its x.
struct ClueLinePiece {
    double x = 0;
    std::string text; // UTF-8
};
using ClueLine = std::vector<ClueLinePiece>;
using ClueBlock = std::vector<ClueLine>;

// Pads numbers below 10 to the width of two digits: 7 gives "   7" and 12 gives " 12".
std::string PaddedNumber(int n) {
    return std::string(n < 10 ? "  " : "") + " " + std::to_string(n);
}

// Sets a numbered clue: the number at `numberX`, the clue from x `margin`. Beyond `hyphenAt`, while
// more characters follow, a space ends the line and a letter with two more non-space letters behind
// it is split with a hyphen; beyond `spaceAt` a space ends the line.
ClueBlock SetClue(const PageSurface& page, CodePage codePage, int number, std::string_view clue, double numberX,
                  double margin, double hyphenAt, double spaceAt) {
    // Widths come from page.TextWidth in the page's current font, so the caller must set the clue
    // font before setting clues. x is tested before each character is printed, so a line can run
    // one character past the limit.
    ClueBlock block(1);
    block.back().push_back({numberX, PaddedNumber(number)});
    double x = margin;
    auto print = [&](const std::string& text) {
        block.back().push_back({x, text});
        x += page.TextWidth(text);
    };
    auto lineBreak = [&] {
        block.emplace_back();
        x = margin;
    };
    const std::size_t n = clue.size();
    for (std::size_t s = 0; s < n; ++s) {
        const char c = clue[s];
        // Past hyphenAt, a space is dropped and ends the line. A letter followed by two non-space
        // characters gets a hyphen and starts the next line. A letter with a space one or two
        // places ahead stays on the line, so at most one letter is ever split off. The last
        // character never triggers a break here.
        if (s + 1 < n && x > hyphenAt) {
            if (c == ' ') {
                lineBreak();
                continue;
            }
            if (s + 2 < n && clue[s + 1] != ' ' && clue[s + 2] != ' ') {
                print("-");
                lineBreak();
            }
        } else if (c == ' ' && x > spaceAt) {
            lineBreak();
            continue;
        }
        print(CharUtf8(c, codePage));
    }
    return block;
}

// One list of clues in its column, printed down the pages from `y`. A clue is kept whole on one page;
// only a clue taller than a whole page is continued on the next.
struct ClueColumn {
    std::vector<ClueBlock> clues;
    std::size_t next = 0;
    std::size_t line = 0; // the next line of clue `next`
    double y = 0;

    bool Done() const { return next >= clues.size(); }
    // Prints what fits on this page; `atTop` when the page holds nothing above this column.
    void PrintPage(PageSurface& page, bool atTop) {
        const double lineHeight = page.TextHeight();
        // The 0.5 allows for rounding at the bottom edge.
        const double bottom = page.PageBottom() + 0.5;
        bool printed = false;
        while (!Done()) {
            const ClueBlock& clue = clues[next];
            // Only the clue's remaining lines count, so a clue continued from the last page is
            // measured from `line` on.
            const double height = lineHeight * static_cast<double>(clue.size() - line);
            // A clue that does not fit whole waits for the next page, unless the column is at the
            // top of an empty page. Then it is printed line by line and breaks where the page
            // ends, with `line` keeping the place.
            if (y + height > bottom && !(atTop && !printed))
                return;
            for (; line < clue.size(); ++line) {
                // The first line of a call is always printed when at the top, so every later page
                // makes progress and the caller's loop ends.
                if (printed && y + lineHeight > bottom)
                    return;
                for (const ClueLinePiece& piece : clue[line]) {
                    page.SetPosition(piece.x, y);
                    page.Print(piece.text, false);
                }
                y += lineHeight;
                printed = true;
            }
            line = 0;
            ++next;
        }
    }
};

bool DrawClueLists(PageSurface& page, const CrosswordDocument& d, const CrosswordSheetContext& ctx, double y1) {
    const auto& layout = d.Layout;
    // The puzzle font is set before the columns are built, because SetClue measures text in the
    // current font.
    SurfaceFont font = FontOf(d.PuzzleFont, ctx.codePage);
    page.SetFont(font);
    page.SetForeColor(ColourOf(d.PuzzleFont.colour));
    const Catalogue& cat = *ctx.catalogue;
    const double lineHeight = page.TextHeight();

    if (d.ClueMode == ClueModeOwnClues) {
        const auto numbers = NumberClues(layout);
        auto column = [&](int direction, double numberX, double clueX, double hyphenAt, double spaceAt) {
            ClueColumn out;
            // Scanning numbers 1 upward over all sorted words lists each direction's clues in
            // number order.
            for (int n = 1; n <= CrosswordEntries; ++n)
                for (std::size_t s = 0; s < numbers.size(); ++s)
                    if (numbers[s] == n && layout.WordDirection[s] == direction)
                        out.clues.push_back(SetClue(page, ctx.codePage, n, layout.SortedClues[s], numberX, clueX,
                                                    hyphenAt, spaceAt));
            return out;
        };
        // The across list puts numbers at 675 and clues at 1228, wrapping by 4600 and 5600. The
        // down list starts at 5900 and 6450 and wraps by 10200 and 10600.
        ClueColumn across = column(0, 675, 1228, 5600, 4600);
        ClueColumn down = column(1, 5900, 6450, 10600, 10200);
        // The two titles stay with the first clue under them.
        page.SetPosition(0, y1);
        // There must be room for the down title's 250 offset plus two lines. When EnsureRoom
        // reports true, the titles start at the page's new current position.
        if (page.EnsureRoom(250 + lineHeight * 2))
            y1 = page.CurrentY();
        page.SetPosition(0, y1);
        // The across title is tabbed in at the left, and the down title sits at 6000 and 250
        // lower. Each list starts under its own title.
        page.TabTo(10);
        page.Print(CatalogueText(cat, 179), true);
        across.y = page.CurrentY();
        page.SetPosition(6000, y1 + 250);
        page.Print(CatalogueText(cat, 180), true);
        down.y = page.CurrentY();
        // Both lists go down side by side; what does not fit continues at the top of the next page.
        bool firstPage = true;
        for (;;) {
            // On the first page the titles stand above the lists, so atTop is false. Later pages
            // start both lists at ContinuedTop with atTop true, which lets an over-tall clue
            // split.
            across.PrintPage(page, !firstPage);
            down.PrintPage(page, !firstPage);
            if (across.Done() && down.Done())
                break;
            page.NewPage();
            across.y = down.y = PageSurface::ContinuedTop;
            firstPage = false;
        }
        // Leaves the cursor under the longer of the two columns.
        page.SetPosition(0, std::max(across.y, down.y));
        return true;
    }
    // Word mode prints the placed entries' words in entry order, 1000 below y1, as a column list.
    // Any other mode prints nothing, and the function returns true in every case.
    if (d.ClueMode == ClueModeWords) {
        std::vector<std::string> words;
        for (std::size_t e = 0; e < CrosswordEntries; ++e)
            if (layout.EntryPlaced[e] && !d.EntryWords[e].empty())
                words.push_back(ToUtf8(d.EntryWords[e], ctx.codePage));
        page.SetPosition(0, y1 + 1000);
        ColumnListOptions columns;
        columns.step = 20;
        PrintColumnList(page, words, columns);
    }
    return true;
}

void SetHeadingFont(PageSurface& page, const CrosswordDocument& d, const CrosswordSheetContext& ctx,
                    double previewSize) {
    // The preview uses Arial at the size given, while print uses the heading font. Both take the
    // heading font's colour.
    if (ctx.preview)
        page.SetFont(SurfaceFont{"Arial", previewSize, false, false});
    else
        page.SetFont(FontOf(d.HeadingFont, ctx.codePage));
    page.SetForeColor(ColourOf(d.HeadingFont.colour));
}

} // namespace

int CrosswordGridLeft(int columns) {
    // Centres the grid on a width of 11640, using the literal 450 cell width. For example, 20
    // columns start at (11640 - 9000) / 2 = 1320 and 10 columns at 3570.
    return (11640 - columns * 450) / 2;
}

bool DrawCrosswordWorksheet(PageSurface& page, const CrosswordDocument& d, const CrosswordSheetContext& ctx) {
    const auto& layout = d.Layout;
    page.NewLine();
    SetHeadingFont(page, d, ctx, 14);
    page.SetPosition(800, 900);
    FlowText(page, ToUtf8(d.InstructionsHeading, ctx.codePage), HeadingFlow());
    page.NewLine();
    // A heading too long for the grid to follow on the page leaves the grid to the next page.
    page.EnsureRoom(350 + Rows(layout) * CellHeight);

    // The grid starts 350 below the heading, rounded to a whole unit. The EnsureRoom call above
    // asked for exactly that gap plus the grid's height.
    const GridPlace at{static_cast<double>(CrosswordGridLeft(Columns(layout))), std::round(page.CurrentY() + 350)};
    page.SetDrawWidth(ctx.preview ? 3 : 4);
    SurfaceFont gridFont = FontOf(d.PuzzleFont, ctx.codePage);
    // The page font set here, the puzzle font at size 6, is the base font in which DrawGrid prints
    // worksheet clue and position numbers.
    gridFont.size = 6;
    page.SetFont(gridFont);
    page.SetForeColor(RgbBlack);
    DrawGrid(page, d, ctx, GridKind::Worksheet, at);

    // Below the grid, whatever drawing came last.
    page.SetPosition(0, at.y0 + Rows(layout) * CellHeight + 240);
    page.SetForeColor(RgbBlack);
    // The circles belong on the grid's page, also when the hidden-word row moves to the next one.
    const bool rowMoves = d.SelectedBoxCount > 0 && !page.Fits(page.TextHeight() + CellHeight);
    if (rowMoves)
        DrawCircles(page, d, at, 2);
    if (d.SelectedBoxCount > 0) {
        page.NewLine();
        page.EnsureRoom(CellHeight);
        const double top = page.CurrentY();
        const int count = std::clamp(d.SelectedBoxCount, 0, CrosswordMaxSelected);
        DrawHiddenWordRow(page, d, ctx, (page.Width() - count * CellWidth) / 2, top, GridKind::Worksheet);
        page.SetPosition(0, top + CellHeight);
    }
    // The clue lists start 150 below the hidden-word row, or below the grid when there is no row.
    const double y1 = page.CurrentY() + 150;
    if (!rowMoves)
        DrawCircles(page, d, at, 2);
    return DrawClueLists(page, d, ctx, y1);
}

void DrawCrosswordAnswerSheet(PageSurface& page, const CrosswordDocument& d, const CrosswordSheetContext& ctx) {
    const auto& layout = d.Layout;
    page.NewLine();
    SetHeadingFont(page, d, ctx, 12);
    page.SetPosition(800, 1000);
    page.Print(ToUtf8(d.AnswersHeading, ctx.codePage), true);

    page.SetDrawWidth(ctx.preview ? 3 : 4);
    // This bold Arial 12 becomes the base font of the answer grid, so letters print in it and clue
    // numbers use it at size 6.
    page.SetFont(SurfaceFont{"Arial", 12, true, false});
    page.SetForeColor(RgbBlack);
    // The answer sheet uses fixed places: the heading at (800, 1000), the grid at 2500 and the
    // hidden-word row 600 under the grid. No page-room checks are made, and the circles are drawn
    // last on the same page.
    const GridPlace at{static_cast<double>(CrosswordGridLeft(Columns(layout))), 2500};
    DrawGrid(page, d, ctx, GridKind::Answers, at);

    page.SetPosition(0, at.y0 + Rows(layout) * CellHeight + 600);
    if (d.SelectedBoxCount > 0) {
        page.NewLine();
        const double top = page.CurrentY();
        const int count = std::clamp(d.SelectedBoxCount, 0, CrosswordMaxSelected);
        DrawHiddenWordRow(page, d, ctx, (page.Width() - count * CellWidth) / 2, top, GridKind::Answers);
    }
    DrawCircles(page, d, at, 2);
}

std::string DefaultAnswersHeading(const Catalogue& catalogue, std::string_view documentName) {
    // When a document name is given, it is appended after " - ".
    std::string heading = CatalogueText(catalogue, 163);
    if (!documentName.empty())
        heading += " - " + std::string(documentName);
    return heading;
}

std::string ClueListFailureText(const Catalogue& catalogue) {
    return CatalogueText(catalogue, 152) + "\n" + CatalogueText(catalogue, 153);
}

namespace {

// A circle (radius 300 around a cell's centre) reaches 75 twips beyond the cell's top and 60 beyond
// its sides; with its pen it needs this much room around the grid to stay whole in a picture.
constexpr double CircleRoom = 90;

double PictureMargin(const CrosswordDocument& d) {
    // The margin is added only when some cell is circled; otherwise the picture fits the grid
    // tightly.
    const bool circles = std::any_of(d.CellSelected.begin(), d.CellSelected.end(), [](auto on) { return bool(on); });
    return circles ? CircleRoom : 0;
}

} // namespace

CrosswordPictureSize CrosswordPictureSizeOf(const CrosswordDocument& d, bool solution) {
    const double margin = PictureMargin(d);
    CrosswordPictureSize size;
    // For example, 15 columns and 15 rows with circles give 6750 + 30 + 180 = 6960 wide and 5850 +
    // 30 + 180 = 6060 high. A hidden-word row adds 600 for the solution or 660 for the puzzle.
    size.width = Columns(d.Layout) * CellWidth + 30 + 2 * margin;
    size.height = Rows(d.Layout) * CellHeight + 30 + 2 * margin;
    if (d.SelectedBoxCount > 0)
        size.height += solution ? 600 : 660;
    return size;
}

namespace {

void DrawPicture(PageSurface& picture, const CrosswordDocument& d, const CrosswordSheetContext& ctx, bool solution) {
    const auto size = CrosswordPictureSizeOf(d, solution);
    const double margin = PictureMargin(d);
    // The offset of 15 plus the margin keeps the grid's outline and any circles inside the
    // picture.
    const GridPlace at{15 + margin, 15 + margin};
    picture.SetFont(SurfaceFont{"Times New Roman", 7, false, false});
    picture.SetDrawWidth(1);
    picture.SetForeColor(RgbBlack);
    const GridKind kind = solution ? GridKind::SolutionPicture : GridKind::PuzzlePicture;
    DrawGrid(picture, d, ctx, kind, at);
    if (d.SelectedBoxCount > 0) {
        // The row sits 480 twips below the top of the grid's last row, inside the picture's extra height.
        const double top = at.y0 + (Rows(d.Layout) - 1) * CellHeight + 480;
        const int count = std::clamp(d.SelectedBoxCount, 0, CrosswordMaxSelected);
        DrawHiddenWordRow(picture, d, ctx, (size.width - count * CellWidth) / 2, top, kind);
    }
    DrawCircles(picture, d, at, 1);
}

} // namespace

void DrawCrosswordPuzzlePicture(PageSurface& picture, const CrosswordDocument& d, const CrosswordSheetContext& ctx) {
    DrawPicture(picture, d, ctx, false);
}

void DrawCrosswordSolutionPicture(PageSurface& picture, const CrosswordDocument& d, const CrosswordSheetContext& ctx) {
    DrawPicture(picture, d, ctx, true);
}

CrosswordPictureSize CrosswordScreenSizeOf(const CrosswordDocument& d) {
    // The screen uses smaller cells of 345 by 300 and only a 15 border, with no room for circles
    // or a hidden-word row.
    return {Columns(d.Layout) * 345.0 + 15, Rows(d.Layout) * 300.0 + 15};
}

void DrawCrosswordScreen(PageSurface& screen, const CrosswordDocument& d, CodePage codePage) {
    const auto& layout = d.Layout;
    const int rows = Rows(layout);
    const int columns = Columns(layout);
    screen.SetFont(SurfaceFont{"Arial", 14, false, false});
    screen.SetForeColor(RgbBlack);
    screen.SetDrawWidth(1);
    // Unlike DrawGrid, the loops below stop at the layout's columns, and the whole grid gets one
    // outline first.
    screen.Box(0, 0, columns * 345.0, rows * 300.0, RgbBlack);
    const Rgb bg = ColourOf(d.CrosswordBackgroundColour);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int cell = r * Side + c;
            const double x = c * 345.0;
            const double y = r * 300.0;
            if (!HoldsLetter(layout, cell)) {
                if (!d.CrosswordBackgroundFill)
                    continue;
                // The last column's fill is narrower unless it is also the first, so a one-column
                // grid keeps the full 330 width.
                const double w = (c == columns - 1 && c != 0) ? 315 : 330;
                const double h = r == 0 ? 300 : (r == rows - 1 ? 270 : 285);
                screen.FilledBox(x + 15, y + 15, x + 15 + w, y + 15 + h, bg);
                continue;
            }
            const std::string letter = CharUtf8(LetterAt(layout, cell), codePage);
            // Letters are centred over a width of 300, not the 345 cell width, and each cell's box
            // is drawn after its letter.
            screen.SetPosition(x + (300 - screen.TextWidth(letter)) / 2, y);
            screen.Print(letter, false);
            screen.Box(x, y, x + 345, y + 300, RgbBlack);
        }
    }
}

std::optional<std::string> CrosswordCluesText(const CrosswordDocument& d, const Catalogue& catalogue,
                                              CodePage codePage) {
    const auto& layout = d.Layout;
    // Catalogue texts are converted from UTF-8 to the code page, so the whole result stays in the
    // document's code page, like the words and clues it adds.
    auto text = [&](int index) { return FromUtf8(CatalogueText(catalogue, index), codePage); };
    if (d.ClueMode == ClueModeWords) {
        // Word mode gives the placed words in entry order, each followed by seven spaces. Modes
        // other than words and own clues yield no text.
        std::string out = text(143) + ":\n\n";
        for (std::size_t e = 0; e < CrosswordEntries; ++e)
            if (layout.EntryPlaced[e] && !d.EntryWords[e].empty())
                out += d.EntryWords[e] + "       ";
        return out;
    }
    if (d.ClueMode != ClueModeOwnClues)
        return std::nullopt;
    const auto numbers = NumberClues(layout);
    auto list = [&](int direction) {
        std::string out;
        for (int n = 1; n <= CrosswordEntries; ++n)
            for (std::size_t s = 0; s < numbers.size(); ++s)
                if (numbers[s] == n && layout.WordDirection[s] == direction)
                    out += std::string(n < 10 ? "  " : "") + std::to_string(n) + "  " + layout.SortedClues[s] + "\n";
        return out;
    };
    return text(179) + "\n\n" + list(0) + "\n" + text(180) + "\n\n" + list(1);
}

} // namespace lexorin
