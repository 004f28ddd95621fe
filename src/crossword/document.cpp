/*
 * Implements the crossword document's operations: cropping a laid grid towards the top-left,
 * numbering the clues in reading order, and the typed edits of words, clues and the hidden-word
 * selection. The edits keep the parts in step: SetWord drops the layout by zeroing FittedCount
 * only, SetClue copies the clue into the laid word's sorted slot, and SetLayout clears a selection
 * made for the old grid. TakeSavedState and ChangedSinceSaved feed the save-changes question,
 * leaving the numbering flag and the hidden word's order to SelectionDiffers.
 */
#include "crossword/document.h"

#include <algorithm>

namespace lexorin {
namespace {

bool RowEmpty(const CrosswordLayout& layout, int row) {
    for (int c = 0; c < CrosswordSide; ++c)
        if (layout.LetterGrid[static_cast<std::size_t>(row * CrosswordSide + c)] > 0)
            return false;
    return true;
}

bool ColumnEmpty(const CrosswordLayout& layout, int column) {
    for (int r = 0; r < CrosswordSide; ++r)
        if (layout.LetterGrid[static_cast<std::size_t>(r * CrosswordSide + column)] > 0)
            return false;
    return true;
}

// Moves every cell by `offset` (20 for one row up, 1 for one column left) towards the top-left and
// empties the cells left behind; word starts in moved cells move with them.
void ShiftGrid(CrosswordLayout& layout, int offset) {
    auto& grid = layout.LetterGrid;
    const bool rows = offset == CrosswordSide;
    // Cells are visited in increasing order and each reads from a later cell (cell + offset), so
    // the whole shift works in place without a second buffer.
    for (int cell = 0; cell < CrosswordCells; ++cell) {
        const int row = cell / CrosswordSide;
        const int column = cell % CrosswordSide;
        // The last row (or column) has no cell below (or beside) it to copy from, so it becomes
        // empty.
        const bool sourceInside = rows ? row < CrosswordSide - 1 : column < CrosswordSide - 1;
        grid[static_cast<std::size_t>(cell)] = sourceInside ? grid[static_cast<std::size_t>(cell + offset)] : 0;
    }
    for (int& start : layout.WordStart) {
        if (start < 0)
            continue;
        // A start in the top row (or left column) is left where it is rather than moved outside
        // the grid.
        const bool moved = rows ? start / CrosswordSide > 0 : start % CrosswordSide > 0;
        if (moved)
            start -= offset;
    }
}

} // namespace

void CompactLayout(CrosswordLayout& layout) {
    // A grid without a letter (only a damaged file has one) has nothing to crop: shifting it would move
    // the word starts on every opening, so the file saved from it would open differently each time.
    const bool hasLetters = std::any_of(layout.LetterGrid.begin(), layout.LetterGrid.end(),
                                        [](auto cell) { return cell > 0; });
    int top = 0;
    // Each empty top row found costs one ShiftGrid; for example, letters first found in row 3 give
    // top = 3 and three one-row shifts, but never more than nine.
    while (hasLetters && top < 9 && RowEmpty(layout, top))
        ++top;
    for (int i = 0; i < top; ++i)
        ShiftGrid(layout, CrosswordSide);
    int left = 0;
    while (hasLetters && left < 9 && ColumnEmpty(layout, left))
        ++left;
    for (int i = 0; i < left; ++i)
        ShiftGrid(layout, 1);

    // These counts run even for an empty grid: with no letter at all, bottom and right stop at 19,
    // so GridRows and GridColumns are 1, never 0.
    int bottom = 0;
    while (bottom < CrosswordSide - 1 && RowEmpty(layout, CrosswordSide - 1 - bottom))
        ++bottom;
    int right = 0;
    while (right < CrosswordSide - 1 && ColumnEmpty(layout, CrosswordSide - 1 - right))
        ++right;
    // For example, a last letter in row 11 leaves rows 12 to 19 empty, bottom = 8 and GridRows =
    // 12.
    layout.GridRows = CrosswordSide - bottom;
    layout.GridColumns = CrosswordSide - right;
}

std::array<int, CrosswordEntries> NumberClues(const CrosswordLayout& layout) {
    std::array<int, CrosswordEntries> numbers{};
    // Starting cells in reading order, then a number per distinct starting cell that holds a letter.
    std::array<int, CrosswordCells> numberAt{};
    // First pass: -1 marks each cell where some word starts; starts of -1 (not laid) or outside
    // the grid are skipped.
    for (int s = 0; s < CrosswordEntries; ++s) {
        const int start = layout.WordStart[static_cast<std::size_t>(s)];
        if (start >= 0 && start < CrosswordCells)
            numberAt[static_cast<std::size_t>(start)] = -1;
    }
    int next = 0;
    for (int cell = 0; cell < CrosswordCells; ++cell) {
        auto& n = numberAt[static_cast<std::size_t>(cell)];
        // Second pass in reading order: a marked cell holding a letter takes the next number, and
        // every other cell is reset to 0. Two words starting at cell 0, one across and one down,
        // both get 1.
        n = (n == -1 && layout.LetterGrid[static_cast<std::size_t>(cell)] > 0) ? ++next : 0;
    }
    for (int s = 0; s < CrosswordEntries; ++s) {
        const int start = layout.WordStart[static_cast<std::size_t>(s)];
        numbers[static_cast<std::size_t>(s)] =
            (start >= 0 && start < CrosswordCells) ? numberAt[static_cast<std::size_t>(start)] : 0;
    }
    return numbers;
}

int CrosswordDocument::WordCount() const {
    return static_cast<int>(
        std::count_if(EntryWords.begin(), EntryWords.end(), [](const auto& w) { return !w.empty(); }));
}

bool CrosswordDocument::EntryWasSorted(int entry) const {
    if (entry < 0 || entry >= CrosswordEntries)
        return false;
    return IsLayableWord(EntryWords[static_cast<std::size_t>(entry)]);
}

bool IsLayableWord(const std::string& word) {
    return !word.empty() && word.size() <= static_cast<std::size_t>(CrosswordMaxWordLength) &&
           word.find('\0') == std::string::npos;
}

void CrosswordDocument::SetWord(int entry, std::string word) {
    if (entry < 0 || entry >= CrosswordEntries)
        return;
    EntryWords[static_cast<std::size_t>(entry)] = std::move(word);
    Layout.FittedCount = 0;
}

void CrosswordDocument::SetClue(int entry, std::string clue) {
    if (entry < 0 || entry >= CrosswordEntries)
        return;
    // Only a word that was sorted owns a sorted slot; an empty row's EntryToSorted is left over from
    // an earlier making and would point at another word's clue.
    if (HasLayout() && EntryWasSorted(entry)) {
        const int sorted = Layout.EntryToSorted[static_cast<std::size_t>(entry)];
        if (sorted >= 0 && sorted < CrosswordEntries)
            Layout.SortedClues[static_cast<std::size_t>(sorted)] = clue;
    }
    EntryClues[static_cast<std::size_t>(entry)] = std::move(clue);
    // The clue mode is recomputed on every clue edit, so clearing the last clue switches back to
    // the word list.
    ClueMode = ClueModeFromClues();
}

void CrosswordDocument::SetLayout(const CrosswordLayout& layout) {
    Layout = layout;
    ClearSelection();
}

void CrosswordDocument::ClearSelection() {
    CellSelected.fill(false);
    SelectedBoxCount = 0;
    SelectedOrder.fill(0);
}

bool CrosswordDocument::ToggleSelected(int cell) {
    if (cell < 0 || cell >= CrosswordCells || Layout.LetterGrid[static_cast<std::size_t>(cell)] <= 0)
        return false;
    auto& flag = CellSelected[static_cast<std::size_t>(cell)];
    // Only a new mark is limited to 20; unmarking always works. SelectedOrder is left alone here
    // and is kept by the caller.
    if (!flag && SelectedBoxCount >= CrosswordMaxSelected)
        return false;
    flag = !flag;
    SelectedBoxCount += flag ? 1 : -1;
    return true;
}

int CrosswordDocument::SelectedPosition(int cell) const {
    // The clamp keeps a damaged count from reading past the 20 entries of SelectedOrder; a cell
    // listed twice reports its first position.
    const int count = std::clamp(SelectedBoxCount, 0, CrosswordMaxSelected);
    for (int p = 0; p < count; ++p)
        if (SelectedOrder[static_cast<std::size_t>(p)] == cell)
            return p + 1;
    return 0;
}

int CrosswordDocument::ClueModeFromClues() const {
    const bool anyClue = std::any_of(EntryClues.begin(), EntryClues.end(), [](const auto& c) { return !c.empty(); });
    return anyClue ? ClueModeOwnClues : ClueModeWords;
}

// Only what the save question compares is copied: of the layout just FittedCount, and not the
// background fill or colour.
CrosswordSavedState TakeSavedState(const CrosswordDocument& d) {
    CrosswordSavedState s;
    s.InstructionsHeading = d.InstructionsHeading;
    s.AnswersHeading = d.AnswersHeading;
    s.PuzzleFont = d.PuzzleFont;
    s.HeadingFont = d.HeadingFont;
    s.FittedCount = d.Layout.FittedCount;
    s.ClueMode = d.ClueMode;
    s.EntryWords = d.EntryWords;
    s.EntryClues = d.EntryClues;
    s.SelectedBoxCount = d.SelectedBoxCount;
    s.CellSelected = d.CellSelected;
    s.NumberSelectedBoxes = d.NumberSelectedBoxes;
    s.SelectedOrder = d.SelectedOrder;
    return s;
}

bool ChangedSinceSaved(const CrosswordSavedState& saved, const CrosswordDocument& document) {
    CrosswordSavedState now = TakeSavedState(document);
    // The two fields are overwritten with the saved values, so they can never make the comparison
    // differ.
    now.NumberSelectedBoxes = saved.NumberSelectedBoxes;
    now.SelectedOrder = saved.SelectedOrder;
    return !(now == saved);
}

bool SelectionDiffers(const CrosswordDocument& before, const CrosswordDocument& after) {
    return before.CellSelected != after.CellSelected || before.SelectedBoxCount != after.SelectedBoxCount ||
           before.NumberSelectedBoxes != after.NumberSelectedBoxes || before.SelectedOrder != after.SelectedOrder;
}

} // namespace lexorin
