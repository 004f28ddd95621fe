#pragma once
// The Wordsearch document: the word list with its clues, the options that shape the puzzle and, once
// a puzzle has been made, the whole puzzle with the fonts and headings of its worksheet.
//
// Arrays that the program numbers from 1 (word slots, sorted positions, first and last cells) keep
// that numbering here: element 0 is unused, so `SortedWords[w]` is sorted word w and a cell mark of w
// names the same word.

#include "text/codepage.h"
#include "text/fields.h"
#include "text/font_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexorin {

inline constexpr int WordsearchSlots = 50;   ///< word boxes in the window
inline constexpr int WordsearchMaxSide = 20; ///< the largest grid is 20 x 20
inline constexpr int WordsearchMinSide = 6;
inline constexpr int WordsearchCells = 400;
inline constexpr int WordsearchMaxWordLength = 20;
inline constexpr std::int32_t AllDirections = 11111111;

struct WordsearchDocument {
    // ---- the word list (slots 1 to 50) ----
    std::array<std::string, WordsearchSlots + 1> EntryWords{};
    std::array<std::string, WordsearchSlots + 1> EntryClues{};

    // ---- options ----
    std::int32_t DirectionCode = AllDirections;
    int LetterCase = 2; ///< 1 lower case; anything else upper case
    int GridColumns = 20;
    int GridRows = 20;
    int WordsearchShape = 0; ///< 0 rectangle, 1 octagon, 2 hexagon, 3 circle, 4 diamond, 6 own shape
    std::string OwnShapePath;
    bool WordsearchBorder = true;
    int FillMode = -1;                  ///< -1 random letters, 0 the hidden text
    int Alphabet = 0;                   ///< 0 to 8, the alphabet of the random letters (not stored in the file)
    bool WordsearchDistracters = false; ///< not stored in the file
    std::string HiddenText;
    int ClueMode = 1; ///< 0 no clues printed, 1 the hidden words, 2 the own clues

    // ---- the made puzzle ----
    int WordCount = 0; ///< non-empty words when the puzzle was made; 0 when no puzzle exists
    std::array<std::string, 2 * WordsearchSlots + 1> SortedWords{}; ///< 1-50 words, 51-100 distracter fragments
    std::array<std::string, WordsearchSlots + 1> SortedClues{};
    std::array<int, WordsearchSlots + 1> EntryToSorted{}; ///< by slot: the word's sorted position
    std::array<bool, WordsearchSlots + 1> WordPlaced{};   ///< by sorted position
    std::array<int, WordsearchCells> LetterGrid{};        ///< 0 empty, -1 cut away, else a character code
    std::array<int, WordsearchCells> CellWordMarks{};     ///< 0, or the sorted position (+10 on a first letter)
    std::array<int, 61> WordFirstCell{}; ///< 1-50 by sorted position; 51-58 the shape's outline corners
    std::array<int, 61> WordLastCell{};
    int FreeCellCount = 0;

    // ---- worksheet ----
    std::string InstructionsHeading;
    std::string AnswersHeading;
    FontRecord PuzzleFont;
    FontRecord HeadingFont;

    // ---- older files ----
    std::array<std::string, 5> LegacyInstructionLines{};
    int LegacyGridSize = 20;

    bool HasPuzzle() const { return WordCount > 0; }
    int CellCount() const { return GridColumns * GridRows; }
};

/// The bytes of a document in the current format. A document without a made puzzle (WordCount 0)
/// ends after the word records.
std::string WriteWordsearchDocument(const WordsearchDocument& doc);

/// What reading a file gave: `ok` false with the catalogue entry of the message shown (156, 157,
/// 158 or 162); the document then holds what was read.
struct WordsearchReadResult {
    bool ok = true;
    int messageIndex = 0;
    std::string detail; ///< where the file is damaged: "line 12, grid rows: 3 is outside 6 to 20"
};

/// How the imports treat characters beyond the letters (the text-list import keeps the symbols
/// while the user keeps all characters or last typed in a clue box).
struct WordsearchReadOptions {
    bool keepSymbols = false;
};

/// Reads `bytes` into `doc`, which the caller has cleared as Open does (ClearForOpen). `extension`
/// is the last three characters of the file name: "lxs", "lxx" and "txt" import another tool's file
/// or a word list; anything else is read as a Wordsearch document of any format.
WordsearchReadResult ReadWordsearchDocument(std::string_view bytes, std::string_view extension, WordsearchDocument& doc,
                                            const WordsearchReadOptions& options = {});

/// What Open clears before it reads a file.
void ClearForOpen(WordsearchDocument& doc);

} // namespace lexorin
