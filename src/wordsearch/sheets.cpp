/*
 * Draws the worksheet, answer sheet, previews and clipboard pictures of a wordsearch onto a
 * PageSurface, and builds the Copy Clues text. DrawWordsearch copies the document, applies its
 * shape, takes a Layout of pitches and offsets for the drawing kind, then places heading and grid.
 * A Drawing walks the grid once in Grid, printing letters and recording outline corners and
 * solution ends; Border and SolutionLines only join those recorded points, so Grid must come
 * first. WorksheetList prints the placed words or clues below a worksheet's grid.
 */
#include "wordsearch/sheets.h"

#include "print/column_list.h"
#include "print/flow_text.h"
#include "text/catalogue.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace lexorin {

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// The layout of one drawing (positions in twips).
struct Layout {
    bool printed = false; // a printer job rather than a preview or a picture
    bool preview = false;
    bool answers = false; // solution lines
    bool picture = false; // Copy Puzzle / Copy Solution
    // pitchX and pitchY step from one cell to the next; a letter is centred in a box cellBox wide
    // starting at the cell's left edge.
    double pitchX = 440, pitchY = 400, cellBox = 160;
    Point corner;   // offset of an outline corner point in its cell
    Point solution; // offset of a solution line point in its cell
    int drawWidth = 4;
};

// Printed sheets and previews share the 440 x 400 pitch; only the pictures use 450 x 390 with a
// letter box as wide as the cell. Worksheet layouts leave solution at zero as they draw no lines.
Layout LayoutOf(WordsearchDrawing drawing) {
    Layout l;
    switch (drawing) {
    case WordsearchDrawing::Worksheet:
        l.printed = true;
        l.corner = {120, 180};
        break;
    case WordsearchDrawing::AnswerSheet:
        l.printed = l.answers = true;
        l.corner = {120, 120};
        l.solution = {90, 180};
        break;
    case WordsearchDrawing::WorksheetPreview:
        l.preview = true;
        l.corner = {120, 120};
        l.drawWidth = 3;
        break;
    case WordsearchDrawing::AnswerPreview:
        l.preview = l.answers = true;
        l.corner = {120, 120};
        l.solution = {180, 150};
        l.drawWidth = 3;
        break;
    case WordsearchDrawing::PuzzlePicture:
    case WordsearchDrawing::SolutionPicture:
        l.picture = true;
        l.answers = drawing == WordsearchDrawing::SolutionPicture;
        l.pitchX = 450;
        l.pitchY = 390;
        l.cellBox = 450;
        l.corner = {180, 180};
        l.solution = {240, 150};
        l.drawWidth = 1;
        break;
    }
    return l;
}

// Copies the document font; callers add one point for headings and lists in previews.
SurfaceFont ToSurfaceFont(const WordsearchFont& font, double extraPoints = 0) {
    SurfaceFont f;
    f.name = font.name;
    f.size = font.size + extraPoints;
    f.bold = font.bold;
    f.italic = font.italic;
    return f;
}

Rgb ToRgb(std::int32_t colour) {
    // A negative colour means black; otherwise the top byte is dropped, so 0x01FF0000 gives
    // 0xFF0000.
    return colour < 0 ? RgbBlack : static_cast<Rgb>(colour) & 0xFFFFFF;
}

// Holds references to the surface, document and layout for one drawing; Border and SolutionLines
// only join points that Grid recorded.
class Drawing {
public:
    Drawing(PageSurface& s, const WordsearchDocument& doc, const Layout& layout, CodePage page)
        : s_(s), doc_(doc), l_(layout), page_(page) {}

    /// Prints the letters with the grid's left edge at x0 and its first row at y0; notes the
    /// outline corner points and, for answers, the solution line points.
    void Grid(double x0, double y0) {
        x0_ = x0;
        y0_ = y0;
        const int W = doc_.GridColumns;
        const int corners = ShapeCornerCount(doc_.WordsearchShape);
        for (int cell = 0; cell < doc_.CellCount(); ++cell) {
            // Cells run row by row: with W = 12 and the printed pitch, cell 25 is column 1, row 2,
            // at x0 + 440, y0 + 800.
            const double x = x0 + l_.pitchX * (cell % W);
            const double y = y0 + l_.pitchY * (cell / W);
            const int code = doc_.LetterGrid[static_cast<std::size_t>(cell)];
            // Cut-away cells hold -1 and print nothing, but are still checked for corners and
            // solution ends.
            if (code > 0) {
                const std::string letter = ToUtf8(std::string(1, static_cast<char>(code)), page_);
                s_.SetPosition(x + (l_.cellBox - LetterWidth(code, letter)) / 2, y);
                s_.Print(letter, false);
            }
            // A corner cell never met here leaves its point empty, which makes Polygon draw
            // nothing.
            for (int j = 0; j < corners; ++j) {
                if (doc_.WordFirstCell[51 + static_cast<std::size_t>(j)] == cell)
                    outline_[static_cast<std::size_t>(j)] = {x + l_.corner.x, y + l_.corner.y};
            }
            if (l_.answers && doc_.CellWordMarks[static_cast<std::size_t>(cell)] > 0)
                NoteSolution(cell, x, y);
        }
    }

    void SolutionLines() {
        // A line needs both ends seen by Grid; slot 0 is never used.
        for (int k = 1; k <= WordsearchSlots; ++k) {
            const auto& a = start_[static_cast<std::size_t>(k)];
            const auto& b = end_[static_cast<std::size_t>(k)];
            if (a && b)
                s_.Line(a->x, a->y, b->x, b->y, RgbBlack);
        }
    }

    void Border(WordsearchDrawing drawing) {
        if (!doc_.WordsearchBorder)
            return;
        const int W = doc_.GridColumns;
        const int H = doc_.GridRows;
        const bool answersSheet =
            drawing == WordsearchDrawing::AnswerSheet || drawing == WordsearchDrawing::AnswerPreview;
        switch (doc_.WordsearchShape) {
        case ShapeRectangle:
            if (l_.picture) {
                // Picture box: 15 twips in, 30 wider and 60 taller than the 450 x 390 cells.
                s_.Box(15, 15, 15 + 450.0 * W + 30, 15 + 390.0 * H + 60, RgbBlack);
            } else {
                // Answer sheets put the grid at y 2800, so their top is fixed 160 above it, the
                // same gap as y0 - 160; with W = 20 and x0 = 1600 the box spans x 1420 to 10300.
                const double top = answersSheet ? 2640 : y0_ - 160;
                s_.Box(x0_ - 180, top, x0_ - 180 + 440.0 * W + 80, top + 400.0 * H + 140, RgbBlack);
            }
            break;
        case ShapeOctagon:
        case ShapeDiamond:
            Polygon(0, 0, 0);
            break;
        case ShapeHexagon:
            if (l_.picture)
                Polygon(180, -120, 60);
            else if (l_.printed)
                Polygon(180, -180, 60);
            else
                Polygon(120, -180, 60);
            break;
        case ShapeCircle:
            if (l_.picture) {
                // Picture circle: centre (225 W, 205 H), radius 205 W; W = H = 12 gives (2700,
                // 2460), radius 2460.
                s_.Circle(225.0 * W, 205.0 * H, 205.0 * W, RgbBlack);
            } else {
                const double cx = l_.printed ? x0_ + 220.0 * W - 150 : x0_ + 210.0 * W;
                // The answer sheet's centre height follows its fixed grid top of 2800; the
                // worksheet's follows y0, 30 twips higher on paper.
                const double cy = answersSheet ? 200.0 * H + 2800 : y0_ + 200.0 * H - (l_.printed ? 30 : 0);
                s_.Circle(cx, cy, 200.0 * W, RgbBlack);
            }
            break;
        default:
            break; // an own shape has no border
        }
    }

private:
    double LetterWidth(int code, const std::string& letter) {
        // Cached per code with -1 as unmeasured, so each letter is measured once per Drawing; the
        // printing font is put back for the Print that follows.
        auto& width = widths_[static_cast<std::size_t>(code)];
        if (width < 0) {
            // Measured in the window's font, as the letters are centred on screen.
            const SurfaceFont printing = s_.Font();
            s_.SetFont(WordsearchWindowFont());
            width = s_.TextWidth(letter);
            s_.SetFont(printing);
        }
        return width;
    }

    void NoteSolution(int cell, double x, double y) {
        const Point p{x + l_.solution.x, y + l_.solution.y};
        for (int k = 1; k <= WordsearchSlots; ++k) {
            // A word left out, and a one-letter word, have no line: their unset last cell (0)
            // would otherwise draw a line to the grid's first cell.
            if (!doc_.WordPlaced[static_cast<std::size_t>(k)] ||
                doc_.SortedWords[static_cast<std::size_t>(k)].size() < 2)
                continue;
            // The else keeps one slot's start and end apart; a cell can still start one word and
            // end another, since every slot is checked.
            if (cell == doc_.WordFirstCell[static_cast<std::size_t>(k)])
                start_[static_cast<std::size_t>(k)] = p;
            else if (cell == doc_.WordLastCell[static_cast<std::size_t>(k)])
                end_[static_cast<std::size_t>(k)] = p;
        }
    }

    // Joins the outline corners in order and closes the outline. Hexagon corners 2-4 move right by
    // `rightNudge`, corners 1, 5, 6 by `leftNudge`, corners 3-6 down by `downNudge`.
    void Polygon(double rightNudge, double leftNudge, double downNudge) {
        // Polygon is called only for the octagon, hexagon and diamond, so n is 8, 6 or 4 and the
        // modulo below never divides by zero.
        const int n = ShapeCornerCount(doc_.WordsearchShape);
        std::array<Point, 8> p{};
        for (int j = 0; j < n; ++j) {
            if (!outline_[static_cast<std::size_t>(j)])
                return; // corners outside the grid: no outline
            p[static_cast<std::size_t>(j)] = *outline_[static_cast<std::size_t>(j)];
            if (doc_.WordsearchShape == ShapeHexagon) {
                const int corner = j + 1;
                p[static_cast<std::size_t>(j)].x += (corner >= 2 && corner <= 4) ? rightNudge : leftNudge;
                if (corner >= 3)
                    p[static_cast<std::size_t>(j)].y += downNudge;
            }
        }
        for (int j = 0; j < n; ++j) {
            const Point& a = p[static_cast<std::size_t>(j)];
            const Point& b = p[static_cast<std::size_t>((j + 1) % n)];
            s_.Line(a.x, a.y, b.x, b.y, RgbBlack);
        }
    }

    PageSurface& s_;
    const WordsearchDocument& doc_;
    const Layout& l_;
    CodePage page_;
    double x0_ = 0, y0_ = 0;
    std::array<std::optional<Point>, 8> outline_{};
    std::array<std::optional<Point>, WordsearchSlots + 1> start_{};
    std::array<std::optional<Point>, WordsearchSlots + 1> end_{};
    std::array<double, 256> widths_ = [] {
        std::array<double, 256> w{};
        w.fill(-1);
        return w;
    }();
};

void WorksheetList(PageSurface& s, const WordsearchDocument& doc, double y0, bool preview, CodePage page,
                   const Catalogue* catalogue) {
    if (doc.ClueMode == 0)
        return;
    SurfaceFont font = ToSurfaceFont(doc.HeadingFont, preview ? 1 : 0);
    s.SetFont(font);
    s.SetForeColor(RgbBlack);
    // y0 plus 400 a row is the grid's bottom at the printed pitch; the list starts 500 below it.
    s.SetPosition(0, y0 + 400.0 * doc.GridRows + 500);
    // The title stays with the first row of the list.
    s.EnsureRoom(s.TextHeight() * 2 + 500);
    s.TabTo(10);
    const int title = doc.ClueMode == 1 ? 143 : 144;
    s.Print((catalogue ? CatalogueText(*catalogue, title) : std::string(EnglishText(title))) + ":");
    s.SetCurrentY(s.CurrentY() + 500);
    std::vector<std::string> items;
    // Only placed words are listed, in sorted slot order; slots past WordCount are ignored.
    for (int k = 1; k <= std::min(doc.WordCount, WordsearchSlots); ++k) {
        if (!doc.WordPlaced[static_cast<std::size_t>(k)])
            continue;
        const std::string& item = doc.ClueMode == 1 ? doc.SortedWords[static_cast<std::size_t>(k)]
                                                    : doc.SortedClues[static_cast<std::size_t>(k)];
        items.push_back(ToUtf8(item, page));
    }
    ColumnListOptions columns;
    columns.step = preview ? 15 : 16;
    PrintColumnList(s, items, columns);
}

} // namespace

SurfaceFont WordsearchWindowFont() {
    SurfaceFont font;
    font.name = "MS Sans Serif";
    font.size = 9.75;
    return font;
}

double WordsearchPictureWidth(const WordsearchDocument& doc) {
    // 450 twips a column plus 90: 12 columns give 5490.
    return 450.0 * doc.GridColumns + 90;
}
double WordsearchPictureHeight(const WordsearchDocument& doc) {
    // 390 twips a row plus 420, covering the grid drawn from y 240 and the box's extra height.
    return 390.0 * doc.GridRows + 420;
}

bool DrawWordsearch(PageSurface& surface, const WordsearchDocument& original, WordsearchDrawing drawing,
                    const ShapeFiles& shapes, CodePage page, const Catalogue* catalogue) {
    // The mask goes onto a copy, so the caller's cells and corner slots stay as they were.
    WordsearchDocument doc = original;
    if (!ApplyShapeMask(doc, shapes))
        return false;
    const Layout layout = LayoutOf(drawing);
    Drawing draw(surface, doc, layout, page);
    const int W = doc.GridColumns;
    // Centres the printed grid on a 12000-twip width: 20 columns give x0 = 1600, 10 give 3800.
    const double x0 = (12000 - 440.0 * W) / 2;

    if (layout.picture) {
        surface.SetFont(ToSurfaceFont(doc.PuzzleFont));
        surface.SetForeColor(RgbBlack);
        surface.SetDrawWidth(1);
        draw.Grid(0, 240);
        if (layout.answers)
            draw.SolutionLines();
        draw.Border(drawing);
        return true;
    }

    const double extra = layout.preview ? 1 : 0;
    surface.SetFont(ToSurfaceFont(doc.HeadingFont, extra));
    surface.SetForeColor(ToRgb(doc.HeadingFont.colour));
    if (!layout.answers) {
        if (layout.printed)
            surface.NewLine();
        surface.SetPosition(800, 800);
        FlowText(surface, ToUtf8(doc.InstructionsHeading, page), HeadingFlow());
        surface.NewLine();
        surface.NewLine();
        surface.NewLine();
        // A heading too long for the grid to follow on the page leaves the grid to the next page.
        surface.EnsureRoom(400.0 * doc.GridRows + 140);
        const double y0 = std::round(surface.CurrentY());
        surface.SetDrawWidth(layout.drawWidth);
        surface.SetFont(ToSurfaceFont(doc.PuzzleFont));
        surface.SetForeColor(ToRgb(doc.PuzzleFont.colour));
        draw.Grid(x0, y0);
        surface.SetForeColor(RgbBlack);
        draw.Border(drawing);
        // The list is placed from y0 and the grid height, not from the current position.
        WorksheetList(surface, doc, y0, layout.preview, page, catalogue);
        return true;
    }

    if (layout.printed) {
        surface.NewLine();
        // The printed answer heading sits at y 900; the grid is fixed at 2800, which Border's
        // answer-sheet box and circle assume.
        surface.SetCurrentY(900);
        surface.TabTo(10);
    } else {
        surface.SetPosition(800, 800);
    }
    surface.Print(ToUtf8(doc.AnswersHeading, page));
    surface.SetDrawWidth(layout.drawWidth);
    surface.SetFont(ToSurfaceFont(doc.PuzzleFont));
    surface.SetForeColor(RgbBlack);
    draw.Grid(x0, 2800);
    draw.Border(drawing);
    draw.SolutionLines();
    return true;
}

std::string WordsearchCluesText(const WordsearchDocument& doc, std::string_view wordsTitle) {
    if (doc.ClueMode == 0)
        return {};
    std::string text(wordsTitle);
    text += ":\n\n";
    std::size_t lineLength = 0;
    for (int k = 1; k <= std::min(doc.WordCount, WordsearchSlots); ++k) {
        if (!doc.WordPlaced[static_cast<std::size_t>(k)])
            continue;
        const std::string& item = doc.ClueMode == 1 ? doc.SortedWords[static_cast<std::size_t>(k)]
                                                    : doc.SortedClues[static_cast<std::size_t>(k)];
        text += item + "      ";
        lineLength += item.size() + 6;
        // The break follows the item that passes 80, so a line may run longer: six 8-letter items
        // (14 each) reach 84, then break.
        if (lineLength > 80) {
            text += "\n\n";
            lineLength = 0;
        }
    }
    return text;
}

} // namespace lexorin
