/*
 * Prints a list of short items as rows of columns on a PageSurface. ColumnListStep picks the
 * column step: the usual one, or a wider one when the widest item plus a space would not fit in
 * it. PrintColumnList places each item at its column, breaking it over lines with BreakItem, and
 * starts a new row when the next column would pass the row end or, with a widened step, the right
 * edge. Positions are counted in average character widths of the current font, so both functions
 * must run in the font the list is printed in.
 */
#include "print/column_list.h"

#include "print/page_surface.h"
#include "text/codepage.h"

#include <algorithm>
#include <cmath>

namespace lexorin {

namespace {

// Columns count from 1, so column 1 sits at x 0; with an average width of 100 twips, column 10
// starts at 900.
double ColumnX(const PageSurface& page, int column) {
    return std::max(0, column - 1) * page.AverageCharWidth();
}

// Breaks `item` into lines no wider than `width`: at spaces where it can, inside a word that is wider
// than the whole line otherwise.
std::vector<std::string> BreakItem(const PageSurface& page, const std::string& item, double width) {
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](const std::string& text) { return page.TextWidth(text) <= width; };
    std::size_t start = 0;
    // The loop runs while start is at most the size, so the last word, whose end is the item's
    // end, is still handled; start then passes the size and the loop stops.
    while (start <= item.size()) {
        std::size_t end = item.find(' ', start);
        if (end == std::string::npos)
            end = item.size();
        std::string word = item.substr(start, end - start);
        start = end + 1;
        // Runs of spaces give empty words, which are skipped.
        if (word.empty())
            continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // A word wider than the line is cut where it reaches the edge.
        std::string piece;
        for (char32_t c : DecodeUtf8(word)) {
            std::string next = piece;
            AppendUtf8(next, c);
            if (!piece.empty() && !fits(next)) {
                lines.push_back(piece);
                piece.clear();
                AppendUtf8(piece, c);
            } else {
                piece = next;
            }
        }
        // The last cut piece stays open, so the following words can still join it.
        line = piece;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

double Widest(const PageSurface& page, const std::vector<std::string>& items) {
    double widest = 0;
    for (const std::string& item : items)
        widest = std::max(widest, page.TextWidth(item));
    return widest;
}

} // namespace

int ColumnListStep(PageSurface& page, const std::vector<std::string>& items, const ColumnListOptions& options) {
    const double average = page.AverageCharWidth();
    // A zero or NaN average width cannot be divided by, so the usual step is kept.
    if (!(average > 0))
        return options.step;
    const double widest = Widest(page, items);
    // At least a space between one item and the next.
    const double needed = widest + page.TextWidth(" ");
    if (needed <= options.step * average)
        return options.step;
    // Example: widest 1700 twips, space 50, average 100, step 16: 1750 exceeds 1600, and 17.5
    // rounds up to 18. The 1e-9 stops rounding noise just above a whole number from adding a
    // column.
    return static_cast<int>(std::ceil(needed / average - 1e-9));
}

void PrintColumnList(PageSurface& page, const std::vector<std::string>& items, const ColumnListOptions& options) {
    const int step = ColumnListStep(page, items, options);
    // Columns wider than the usual step take a new row where the widest item would pass the edge.
    const double widened = step != options.step ? Widest(page, items) : 0;
    const double lineHeight = page.TextHeight();
    int column = options.firstColumn;
    for (const std::string& item : items) {
        const double x = ColumnX(page, column);
        const auto lines = BreakItem(page, item, std::max(options.rightEdge - x, page.AverageCharWidth()));
        if (column == options.firstColumn)
            page.EnsureRoom(lineHeight * static_cast<double>(std::max<std::size_t>(lines.size(), 1)));
        const double top = page.CurrentY();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            page.SetPosition(x, top + lineHeight * static_cast<double>(i));
            page.Print(lines[i], false);
        }
        // Each item returns to the row's top, so the next column starts on the same y.
        page.SetPosition(x, top);
        column += step;
        const double next = ColumnX(page, column);
        if (next > options.rowEnd || (widened > 0 && next + widened > options.rightEdge)) {
            // The row moves down at least past the lines of the last item printed in it.
            const int down = std::max(options.linesPerRow, static_cast<int>(lines.size()) + 1);
            for (int i = 0; i < down; ++i)
                page.NewLine();
            column = options.firstColumn;
        }
    }
    // Leaves x where the next item would go.
    page.SetCurrentX(ColumnX(page, column));
}

} // namespace lexorin
