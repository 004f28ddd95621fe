/*
 * Draws the maze onto a PageSurface in four layouts: the puzzle view picture, the worksheet, the
 * answer sheet (printed or previewed) and the clipboard pictures. It also builds the default
 * headings. Each drawing walks cells 1 to the clamped cell count and asks MazeCellCharacter what
 * each cell shows and whether it is a letter. It prints the character through PrintCell and boxes
 * letters when BoxedLetters is set. A layout-specific corner lambda maps a 1-based cell to twips,
 * and DrawPath derives cell centres from it to draw the solution line from SolutionPath.
 */
#include "maze/maze_sheets.h"

#include "maze/maze_builder.h"
#include "print/flow_text.h"

#include <vector>

namespace lexorin {

namespace {

// Printed sheets and pictures: cells 450 twips wide.
constexpr double CellWidth = 450;

// Copies the name, size, bold and italic settings but not the colour, which callers set through
// SetForeColor. The sizeBoost raises the point size; previews use it to draw headings one point
// larger.
SurfaceFont FontOf(const FontRecord& font, double sizeBoost = 0) {
    SurfaceFont out;
    out.name = font.name;
    out.size = font.size + sizeBoost;
    out.bold = font.bold;
    out.italic = font.italic;
    return out;
}

// Font names are code-page bytes in the documents; a surface takes UTF-8.
SurfaceFont FontOf(const FontRecord& font, CodePage page, double sizeBoost = 0) {
    SurfaceFont out = FontOf(font, sizeBoost);
    out.name = ToUtf8(font.name, page);
    return out;
}

// Converts a single code-page byte on its own, since a cell holds one character.
std::string CellText(unsigned char c, CodePage page) { return ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1), page); }

// Columns and Rows never return less than 1, so the modulo and division in the corner lambdas
// cannot divide by zero. Cells clamps to 0..400 so the loops stay inside MazeGrid.
int Columns(const MazeDocument& doc) { return doc.GridColumns < 1 ? 1 : doc.GridColumns; }
int Rows(const MazeDocument& doc) { return doc.GridRows < 1 ? 1 : doc.GridRows; }
int Cells(const MazeDocument& doc) {
    const int cells = doc.CellCount();
    return cells < 0 ? 0 : (cells > MazeMaxCells ? MazeMaxCells : cells);
}

// Prints the character of a cell: centred in `slot` twips from x when `centred`, else at x.
void PrintCell(PageSurface& page, const MazeCell& cell, double x, double y, double slot, bool centred, CodePage code) {
    // A space draws nothing, so empty cells leave no glyph.
    if (cell.character == ' ') return;
    const std::string text = CellText(cell.character, code);
    // Centring example: with a slot of 380 and a glyph 200 wide, the text starts at x + 90.
    const double left = centred ? x + (slot - page.TextWidth(text)) / 2 : x;
    page.SetPosition(left, y);
    page.Print(text, false);
}

// The solution line through the cells' centres; `centre` gives the centre of a 1-based cell.
template <typename Centre> void DrawPath(PageSurface& page, const std::vector<int>& path, Centre centre) {
    // Starts at 1 to join each entry with the one before it, so a path of 0 or 1 cells draws no
    // line.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto [x1, y1] = centre(path[i - 1]);
        const auto [x2, y2] = centre(path[i]);
        page.Line(x1, y1, x2, y2, RgbBlack);
    }
}

} // namespace

double MazeScreenWidth(const MazeDocument& doc) { return Columns(doc) * 340.0 + 135; }
double MazeScreenHeight(const MazeDocument& doc) { return Rows(doc) * 300.0 + 85; }

void DrawMaze(PageSurface& page, const MazeDocument& doc, const MazeSheetContext& context) {
    const int w = Columns(doc);
    page.SetFont(FontOf(doc.PuzzleFont, context.codePage));
    page.SetForeColor(static_cast<Rgb>(doc.PuzzleFont.colour));
    page.SetDrawWidth(1);
    // Cells lie 340 twips apart across and 300 down, below a 50-twip top margin. In a 20-wide
    // grid, cell 22 is column 1, row 1, with its corner at (340, 350).
    const auto corner = [w](int cell) {
        return std::pair<double, double>{340.0 * ((cell - 1) % w), 50 + 300.0 * ((cell - 1) / w)};
    };
    for (int cell = 1; cell <= Cells(doc); ++cell) {
        const auto [x, y] = corner(cell);
        const MazeCell shown = MazeCellCharacter(doc, cell);
        PrintCell(page, shown, x, y, 380, true, context.codePage);
        if (doc.BoxedLetters && shown.isLetter) page.Box(x + 40, y - 15, x + 380, y + 285);
    }
    // The line is drawn only in Compact style and only when the route's first entry is known.
    if (!doc.MazeSpaced && doc.MazeRoute[1] != 0) {
        DrawPath(page, SolutionPath(doc, context.letterCount), [&](int cell) {
            const auto [x, y] = corner(cell);
            return std::pair<double, double>{x + 180, y + 155};
        });
    }
}

void DrawMazeWorksheet(PageSurface& page, const MazeDocument& doc, std::string_view heading,
                       const MazeSheetContext& context) {
    const CodePage code = context.codePage;
    // Preview headings are one point larger and start 800 twips down instead of 900.
    page.SetFont(FontOf(doc.HeadingFont, code, context.preview ? 1 : 0));
    page.SetForeColor(static_cast<Rgb>(doc.HeadingFont.colour));
    page.SetPosition(800, context.preview ? 800 : 900);
    FlowText(page, ToUtf8(heading, code), HeadingFlow());
    page.NewLine();
    page.NewLine();

    const int w = Columns(doc);
    const int h = Rows(doc);
    page.SetFont(FontOf(doc.PuzzleFont, code));
    page.SetDrawWidth(4);
    // Centres the grid in integer arithmetic: the page width less 450 per column, halved. For 20
    // columns when printed, that is (12000 - 9000) / 2 = 1500.
    const double x0 = static_cast<double>(((context.preview ? 11700 : 12000) - w * 450) / 2);
    // A heading too long for the maze to follow on the page leaves the maze to the next page.
    page.EnsureRoom(h * 380.0 + 60);
    // Read after EnsureRoom, so the grid's top follows wherever the heading left the page.
    const double y0 = page.CurrentY();
    // Without a fill the maze stands without a frame: the empty cells show where it ends anyway.
    if (doc.FillCharacter != 32) page.Box(x0, y0, x0 + w * CellWidth, y0 + h * 380.0 + 60, RgbBlack);
    page.SetForeColor(static_cast<Rgb>(doc.PuzzleFont.colour));
    // The glyph sits 80 twips into its 380-twip row in the preview and 40 when printed.
    const double textDown = context.preview ? 80 : 40;
    for (int cell = 1; cell <= Cells(doc); ++cell) {
        const double x = x0 + CellWidth * ((cell - 1) % w);
        const double y = y0 + 380.0 * ((cell - 1) / w);
        const MazeCell shown = MazeCellCharacter(doc, cell);
        // Boxes cover the whole 450 x 380 cell and are drawn before the glyph.
        if (doc.BoxedLetters && shown.isLetter) page.Box(x, y, x + CellWidth, y + 380);
        // Glyphs are not centred on the worksheet; each starts 140 twips into its cell.
        PrintCell(page, shown, x + 140, y + textDown, 0, false, code);
    }
}

void DrawMazeAnswers(PageSurface& page, const MazeDocument& doc, std::string_view heading,
                     const MazeSheetContext& context, bool doubleLineSpacing) {
    const CodePage code = context.codePage;
    const bool preview = context.preview;
    page.SetFont(FontOf(doc.HeadingFont, code, preview ? 1 : 0));
    page.SetForeColor(static_cast<Rgb>(doc.HeadingFont.colour));
    // The answers heading is printed as one line and not flowed like the worksheet heading.
    page.SetPosition(675, preview ? 800 : 900);
    page.Print(ToUtf8(heading, code));

    const int w = Columns(doc);
    const int h = Rows(doc);
    page.SetFont(FontOf(doc.PuzzleFont, code));
    page.SetForeColor(RgbBlack);
    // Printed rows are 390 twips with the grid centred in 11640; preview rows are 380 centred in
    // 11700. The corner lambda and the path centres both use these values, so the line stays on
    // the letters.
    const double rowHeight = preview ? 380 : 390;
    const double x0 = static_cast<double>(((preview ? 11700 : 11640) - w * 450) / 2);
    const double top = 2000;
    const auto corner = [&](int cell) {
        return std::pair<double, double>{x0 + CellWidth * ((cell - 1) % w), top + rowHeight * ((cell - 1) / w)};
    };
    page.SetDrawWidth(1);
    for (int cell = 1; cell <= Cells(doc); ++cell) {
        const auto [x, y] = corner(cell);
        const MazeCell shown = MazeCellCharacter(doc, cell);
        if (preview) PrintCell(page, shown, x + 140, y + 80, 0, false, code);
        else PrintCell(page, shown, x, y + 15, CellWidth, true, code);
        if (doc.BoxedLetters && shown.isLetter) page.Box(x + 15, y, x + 465, y + rowHeight);
    }
    // The frame is drawn only when letters are not boxed. The preview uses a thicker pen and
    // restores width 1 for the path; the print frames 30 twips outside the grid on each side.
    if (!doc.BoxedLetters) {
        if (preview) {
            page.SetDrawWidth(3);
            page.Box(x0, top, x0 + w * CellWidth, top + h * rowHeight + 60);
            page.SetDrawWidth(1);
        } else {
            page.Box(x0 - 30, 1920, x0 + w * CellWidth + 30, 2030 + h * rowHeight);
        }
    }
    // The route solves the maze, boxed letters or not: without it a boxed answer sheet would be the
    // worksheet again.
    DrawPath(page, SolutionPath(doc, context.letterCount), [&](int cell) {
        // Centres lie half a cell across and half a row down, so cell 1's centre is (x0 + 225,
        // 2000 + rowHeight / 2).
        const auto [x, y] = corner(cell);
        return std::pair<double, double>{x + CellWidth / 2, y + rowHeight / 2};
    });
    if (preview) {
        // The preview also shows the text itself under the maze.
        page.SetPosition(675, top + h * rowHeight + 60);
        page.NewLine();
        page.NewLine();
        page.SetCurrentX(675);
        FlowText(page, ToUtf8(doc.MazeText, code), MazeAnswerFlow(doubleLineSpacing));
    }
}

double MazePictureWidth(const MazeDocument& doc) { return Columns(doc) * CellWidth + 90; }
double MazePictureHeight(const MazeDocument& doc) { return Rows(doc) * 390.0 + 120; }

void DrawMazePicture(PageSurface& page, const MazeDocument& doc, bool solution, const MazeSheetContext& context) {
    const int w = Columns(doc);
    const int h = Rows(doc);
    page.SetFont(FontOf(doc.PuzzleFont, context.codePage));
    page.SetForeColor(RgbBlack);
    page.SetDrawWidth(1);
    // Picture rows are 390 twips, so cell 21 of a 20-wide grid has its corner at (0, 440).
    const auto corner = [w](int cell) {
        return std::pair<double, double>{CellWidth * ((cell - 1) % w), 50 + 390.0 * ((cell - 1) / w)};
    };
    for (int cell = 1; cell <= Cells(doc); ++cell) {
        const auto [x, y] = corner(cell);
        const MazeCell shown = MazeCellCharacter(doc, cell);
        PrintCell(page, shown, x, y + 15, CellWidth, true, context.codePage);
        if (doc.BoxedLetters && shown.isLetter) page.Box(x + 15, y, x + 465, y + 390);
    }
    // Boxed pictures end here, with no frame and no solution line, even for Copy Solution.
    if (doc.BoxedLetters) return;
    page.Box(15, 15, w * CellWidth + 60, h * 390.0 + 90);
    if (solution) {
        DrawPath(page, SolutionPath(doc, context.letterCount), [&](int cell) {
            const auto [x, y] = corner(cell);
            return std::pair<double, double>{x + CellWidth / 2, y + 195};
        });
    }
}

std::string DefaultMazeInstructions(const Catalogue& catalogue, std::string_view documentName, bool spaced,
                                    CodePage page) {
    std::string heading;
    // The document name gets a line of its own only when one is given.
    if (!documentName.empty()) heading = std::string(documentName) + "\r\n";
    if (spaced) {
        heading += CatalogueText(catalogue, 189);
    } else {
        heading += CatalogueText(catalogue, 190);
        heading += "\r\n";
        heading += CatalogueText(catalogue, 191);
    }
    // Catalogue text is UTF-8, so the joined heading is converted back to the document's code
    // page.
    return FromUtf8(heading, page);
}

std::string DefaultMazeAnswersHeading(const Catalogue& catalogue, std::string_view documentName, CodePage page) {
    std::string heading = CatalogueText(catalogue, 163);
    // For example, the name "Trip" gives entry 163 followed by " - Trip".
    if (!documentName.empty()) heading += " - " + std::string(documentName);
    return FromUtf8(heading, page);
}

} // namespace lexorin
