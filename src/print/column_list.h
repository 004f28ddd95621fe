#pragma once
// A list of words or clues on a sheet, in rows of columns: the words of a wordsearch or crossword
// worksheet, or their clues. Each column is as wide as the list's widest item; a list whose items
// all fit the usual step keeps it. An item wider than the line is broken over several lines at its
// spaces. A row that does not fit on the page goes to the next page.

#include <string>
#include <vector>

namespace lexorin {

class PageSurface;

struct ColumnListOptions {
    /// The text column of the first item of a row (counted in average character widths from 1).
    int firstColumn = 10;
    /// The usual step from one column to the next, in average character widths.
    int step = 16;
    /// A new row starts once the next column would begin past this x (twips).
    double rowEnd = 10000;
    /// Lines from one row to the next.
    int linesPerRow = 2;
    /// No item reaches past this x (twips): a longer one is broken over several lines.
    double rightEdge = 10800;
};

/// Prints `items` (UTF-8) in the current font from the current y, in rows of columns.
void PrintColumnList(PageSurface& page, const std::vector<std::string>& items, const ColumnListOptions& options);

/// The step (in average character widths) PrintColumnList uses for `items` in the current font.
int ColumnListStep(PageSurface& page, const std::vector<std::string>& items, const ColumnListOptions& options);

} // namespace lexorin
