/*
 * Draws the solved puzzle on a page surface in twips. Each cell's letter is centred in a 340-twip
 * box, with cells stepping 330 across and 300 down. Letters of listed words take the puzzle font
 * colour and every other letter the fill colour. While walking the cells it records the centre of
 * each placed word's first and last cell, and the cells named as outline corners. It then draws
 * one line per word and, if the border is on, the shape outline through those corners. The two
 * size functions give the picture size this drawing lays out.
 */
#include "wordsearch/ui/screen_drawing.h"

#include "wordsearch/shapes.h"

#include <array>
#include <cmath>
#include <optional>

namespace lexorin {

namespace {

constexpr Rgb kFillColour = MakeRgb(0, 128, 128); // dark cyan
// The picture width counts CellWidth per column while cells step by PitchX. For 10 columns the
// width is 3490 twips, and the last letter box ends at 120 + 9·330 + 340 = 3430.
constexpr double CellWidth = 340;
constexpr double PitchX = 330;
constexpr double PitchY = 300;

struct Point {
    double x;
    double y;
};

// Any negative colour gives black. Otherwise only the low 24 bits are kept, so extra high bits
// never reach the surface.
Rgb ColourOf(std::int32_t colour) {
    return colour < 0 ? RgbBlack : static_cast<Rgb>(colour) & 0xFFFFFF;
}

} // namespace

double WordsearchScreenWidth(const WordsearchDocument& doc) {
    return doc.GridColumns * CellWidth + 90;
}

double WordsearchScreenHeight(const WordsearchDocument& doc) {
    return doc.GridRows * PitchY + 90;
}

void DrawWordsearchScreen(PageSurface& s, const WordsearchDocument& doc, CodePage page) {
    const int W = doc.GridColumns;
    const int H = doc.GridRows;
    s.FilledBox(0, 0, s.Width(), s.Height(), RgbWhite);
    s.SetFont({doc.PuzzleFont.name, static_cast<double>(doc.PuzzleFont.size), doc.PuzzleFont.bold,
               doc.PuzzleFont.italic});
    // Lines one screen pixel wide, whatever the picture's resolution.
    s.SetDrawWidth(std::max(1, static_cast<int>(std::lround(15 / s.PixelTwips()))));

    // Octagon, hexagon and diamond outlines are built from this many corner points, at most 8,
    // which is the size of `outline`.
    const int corners = ShapeCornerCount(doc.WordsearchShape);
    std::array<std::optional<Point>, 8> outline{};
    // Indexed by word slot from 1 to WordsearchSlots; index 0 is never written.
    std::array<std::optional<Point>, WordsearchSlots + 1> first{};
    std::array<std::optional<Point>, WordsearchSlots + 1> last{};
    for (int cell = 0; cell < W * H; ++cell) {
        // Cell numbers run row by row. With W = 10, cell 23 is column 3, row 2, so x = 120 + 990 =
        // 1110 and y = 30 + 600 = 630.
        const double x = 120 + PitchX * (cell % W);
        const double y = 30 + PitchY * (cell / W);
        const auto i = static_cast<std::size_t>(cell);
        const int code = doc.LetterGrid[i];
        // Cells with code 0 or below, including the cut-away cells at -1, print nothing but can
        // still be word ends or corners.
        if (code > 0) {
            // The grid holds one code-page byte per cell; it is converted to UTF-8 before
            // measuring and printing.
            const std::string letter = ToUtf8(std::string(1, static_cast<char>(code)), page);
            s.SetForeColor(doc.CellWordMarks[i] > 0 ? ColourOf(doc.PuzzleFont.colour) : kFillColour);
            s.SetPosition(x + (CellWidth - s.TextWidth(letter)) / 2, y);
            s.Print(letter, false);
        }
        if (doc.CellWordMarks[i] > 0) {
            for (int k = 1; k <= WordsearchSlots; ++k) {
                const auto kk = static_cast<std::size_t>(k);
                // A word's end is the cell centre (x+180, y+150). It is recorded only for placed
                // slots whose first or last cell is this cell, and only on cells marked as part of
                // a word.
                if (doc.WordFirstCell[kk] == cell && doc.WordPlaced[kk])
                    first[kk] = Point{x + 180, y + 150};
                else if (doc.WordLastCell[kk] == cell && doc.WordPlaced[kk])
                    last[kk] = Point{x + 180, y + 150};
            }
        }
        // Outline corners are read from WordFirstCell starting at index 51, one entry per corner.
        // They sit 30 twips higher than word ends.
        for (int j = 0; j < corners; ++j)
            if (doc.WordFirstCell[51 + static_cast<std::size_t>(j)] == cell)
                outline[static_cast<std::size_t>(j)] = Point{x + 180, y + 120};
    }

    for (int k = 1; k <= WordsearchSlots; ++k) {
        const auto& a = first[static_cast<std::size_t>(k)];
        const auto& b = last[static_cast<std::size_t>(k)];
        // A word gets its line only when both ends were found.
        if (a && b)
            s.Line(a->x, a->y, b->x, b->y, RgbBlack);
    }

    if (!doc.WordsearchBorder)
        return;
    switch (doc.WordsearchShape) {
    case ShapeRectangle:
        s.Box(0, 0, s.Width() - 15, s.Height() - 15, RgbBlack);
        break;
    case ShapeOctagon:
    case ShapeHexagon:
    case ShapeDiamond: {
        std::array<Point, 8> p{};
        for (int j = 0; j < corners; ++j) {
            const auto& point = outline[static_cast<std::size_t>(j)];
            // If any corner was not found, no outline is drawn at all.
            if (!point)
                return;
            p[static_cast<std::size_t>(j)] = *point;
            if (doc.WordsearchShape == ShapeHexagon) {
                // Corners 2 to 4 move right, the others left; corners 3 to 6 move down.
                const int k = j + 1;
                // Corner j = 0 (k = 1) moves 120 left and stays at its height. Corner j = 2 (k =
                // 3) moves 120 right and 60 down.
                p[static_cast<std::size_t>(j)].x += (k >= 2 && k <= 4) ? 120 : -120;
                if (k >= 3)
                    p[static_cast<std::size_t>(j)].y += 60;
            }
        }
        for (int j = 0; j < corners; ++j) {
            const Point& a = p[static_cast<std::size_t>(j)];
            // Joining corner j to (j+1) % corners closes the polygon, with the last corner joined
            // back to the first.
            const Point& b = p[static_cast<std::size_t>((j + 1) % corners)];
            s.Line(a.x, a.y, b.x, b.y, RgbBlack);
        }
        break;
    }
    case ShapeCircle:
        // With W = H = 10 the centre is (1760, 1530) and the radius is 1500 twips. The radius
        // follows the column count only.
        s.Circle(170.0 * W + 60, 150.0 * H + 30, 150.0 * W, RgbBlack);
        break;
    default:
        break;
    }
}

} // namespace lexorin
