#pragma once
// The crossword document: up to 40 words with their clues, the finished layout when there is one,
// and the presentation settings that go with it (fonts, headings, clue mode, background fill and the
// letters picked for a hidden word). Plain values: a copy is an undo snapshot, and two documents
// compare with ==.
//
// Text is code-page bytes (text/codepage.h). Cells are numbered row x 20 + column in the 20 x 20 grid.

#include "text/font_record.h"

#include <array>
#include <cstdint>
#include <string>

namespace lexorin {

inline constexpr int CrosswordEntries = 40;
inline constexpr int CrosswordSide = 20;
inline constexpr int CrosswordCells = CrosswordSide * CrosswordSide;
/// Words longer than this are kept in the list but never laid.
inline constexpr int CrosswordMaxWordLength = 20;
/// A hidden word has at most this many letters.
inline constexpr int CrosswordMaxSelected = 20;

/// How the worksheet lists the clues.
enum CrosswordClueMode : int { ClueModeNone = 0, ClueModeWords = 1, ClueModeOwnClues = 2 };

/// A laid-out crossword, as the generator leaves it and the file stores it. Arrays named "by entry" are
/// indexed by the row of the word list; the others by sorted index (the order in which words are laid).
struct CrosswordLayout {
    int FittedCount = 0;                               ///< words laid; 0 means there is no layout
    std::array<int, CrosswordEntries> EntryToSorted{}; ///< by entry: the entry's sorted index
    std::array<std::string, CrosswordEntries> SortedClues{};
    std::array<int, CrosswordEntries> WordStart{};         ///< cell of the first letter, -1 when not laid
    std::array<int, CrosswordEntries> WordDirection{};     ///< 0 across, 1 down
    std::array<bool, CrosswordEntries> EntryPlaced{};      ///< by entry: the word is in the grid
    std::array<std::int16_t, CrosswordCells> LetterGrid{}; ///< 0 empty, else the upper-cased letter's code
    int GridColumns = CrosswordSide;                       ///< width of the compacted layout in cells
    int GridRows = CrosswordSide;

    CrosswordLayout() { WordStart.fill(-1); }
    bool operator==(const CrosswordLayout&) const = default;
};

/// Whether a word takes part in making: 1 to 20 characters and no NUL byte (which would write an
/// empty cell).
bool IsLayableWord(const std::string& word);

/// Crops a layout towards the top-left corner: at most 9 empty rows are removed at the top and at
/// most 9 empty columns at the left (word starts move with their cells; a grid without a letter is not
/// moved); GridRows and GridColumns then count up to the last row and column that hold a letter.
void CompactLayout(CrosswordLayout& layout);

/// The clue number of each sorted index: the cells are visited in reading order and each letter cell
/// at which a word starts takes the next number, shared by the words that start there; 0 when not laid.
std::array<int, CrosswordEntries> NumberClues(const CrosswordLayout& layout);

struct CrosswordDocument {
    std::array<std::string, CrosswordEntries> EntryWords{}; ///< as typed; empty for an empty row
    std::array<std::string, CrosswordEntries> EntryClues{};
    CrosswordLayout Layout;
    int ClueMode = ClueModeWords;

    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    std::string InstructionsHeading; ///< may hold CR LF pairs
    std::string AnswersHeading;

    bool CrosswordBackgroundFill = false;
    std::int32_t CrosswordBackgroundColour = 0;

    /// The letters picked for a hidden word: a flag per cell, their count, the cells in the order of the
    /// hidden word (positions 1 to 20 at indexes 0 to 19) and whether the sheets number them.
    std::array<bool, CrosswordCells> CellSelected{};
    int SelectedBoxCount = 0;
    std::array<int, CrosswordMaxSelected> SelectedOrder{};
    bool NumberSelectedBoxes = true;

    bool HasLayout() const { return Layout.FittedCount != 0; }
    /// The number of non-empty words (the generator's WordCount).
    int WordCount() const;
    /// True when the entry's word took part in the last making (1 to 20 characters), so that its
    /// EntryToSorted names its own sorted slot.
    bool EntryWasSorted(int entry) const;

    /// A typed change of a word: it becomes the entry's word and the layout is discarded (FittedCount 0;
    /// the rest of the layout stays, so an undo can bring the puzzle back).
    void SetWord(int entry, std::string word);
    /// A typed change of a clue: the layout stays and the laid word's clue follows; the clue mode becomes
    /// own clues when any clue is non-empty and the word list when none is.
    void SetClue(int entry, std::string clue);
    /// Takes a freshly made layout. The letters picked for the old layout no longer mean anything, so
    /// the hidden-word selection is cleared.
    void SetLayout(const CrosswordLayout& layout);
    void ClearSelection();
    /// A click on a cell in the letter selection: marks or unmarks a letter cell. False (nothing changes)
    /// for an empty cell, and for a 21st mark, which the window refuses with "Maximum 20!".
    bool ToggleSelected(int cell);
    /// The position (1 to SelectedBoxCount) of a cell in the hidden word, 0 when it has none.
    int SelectedPosition(int cell) const;
    /// The clue mode the word list asks for: own clues when any clue is non-empty, else the word list.
    int ClueModeFromClues() const;

    bool operator==(const CrosswordDocument&) const = default;
};

/// What the save-changes question compares: taken after opening and saving.
struct CrosswordSavedState {
    std::string InstructionsHeading;
    std::string AnswersHeading;
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    int FittedCount = 0;
    int ClueMode = 0;
    std::array<std::string, CrosswordEntries> EntryWords{};
    std::array<std::string, CrosswordEntries> EntryClues{};
    int SelectedBoxCount = 0;
    std::array<bool, CrosswordCells> CellSelected{};
    bool NumberSelectedBoxes = true;
    std::array<int, CrosswordMaxSelected> SelectedOrder{};

    bool operator==(const CrosswordSavedState&) const = default;
};

CrosswordSavedState TakeSavedState(const CrosswordDocument& document);
/// True when the document differs from the snapshot in anything but the numbering flag and the order of
/// the hidden word (Select letters checks those two itself).
bool ChangedSinceSaved(const CrosswordSavedState& saved, const CrosswordDocument& document);
/// True when the hidden-word settings (flags, count, order, numbering) differ: Select letters marks the
/// document changed then.
bool SelectionDiffers(const CrosswordDocument& before, const CrosswordDocument& after);

} // namespace lexorin
