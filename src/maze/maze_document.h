#pragma once
// The Text Maze document: the text, the options, the fonts and headings, and the finished maze, with
// the `.txm` reader and writer and the imports of the other text tools' files.
//
// Cells and route entries are numbered from 1 as the file stores them: cell c lies in row
// (c - 1) / GridColumns and column (c - 1) % GridColumns, counted from 0; index 0 of the arrays is unused.

#include "text/font_record.h"
#include "text/fields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexorin {

inline constexpr int MazeMaxSide = 20;
inline constexpr int MazeMaxCells = 400;
/// Texts handed over from another tool or imported are cut to this many characters.
inline constexpr std::size_t MazeMaxTextLength = 400;

struct MazeDocument {
    std::string MazeText; ///< code-page bytes, CR LF line breaks
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    bool PuzzleMade = false;
    std::string AnswersHeading;
    std::string InstructionsHeading;
    int GridColumns = 20;
    int GridRows = 20;
    bool SmallestPossible = true;
    int FillCharacter = 32; ///< shown in empty cells; 32 means no fill
    int LetterCase = 0;     ///< 0 as typed, 1 upper case, 2 lower case
    bool MazeSpaced = false;
    bool BoxedLetters = false; ///< only ever on with MazeSpaced
    bool DoubleLineSpacing = false;
    /// Character code of each cell (0 when empty), cells 1 to GridColumns x GridRows.
    std::array<std::int16_t, MazeMaxCells + 1> MazeGrid{};
    /// The cell of each letter of the text in order, or 0 where no route is known.
    std::array<std::int16_t, MazeMaxCells + 1> MazeRoute{};

    int CellCount() const { return GridColumns * GridRows; }
};

/// The state before a file is read into the document: no maze, 20 x 20, no fill, as typed, Compact,
/// not boxed, no text or headings, a black heading font. Fonts and Smallest possible stay.
void ClearMazeForRead(MazeDocument& doc);

/// The bytes of a `.txm` file (fields 19 to 21 only when a maze is made). A double quote inside a
/// text would end its quoted field early, so it is written as an apostrophe.
std::string WriteMazeDocument(const MazeDocument& doc);

/// Reads a file into `doc` after ClearMazeForRead, by the last three characters of its name: "txm"
/// (or any other) the maze's own format, "txs" and "txc" only the text of a Text Scrambler or Code
/// Breaker file (asterisks removed, cut to 400 characters), "txt" the fields of a plain text joined
/// with a space after each and cut to 400 characters. On failure the fields read so far stay and the
/// error says why; a value outside what the format allows (a grid over 20 x 20, a route entry outside
/// the grid) fails as malformed and is not stored.
FileError ReadMazeDocument(std::string_view bytes, std::string_view fileExtension, MazeDocument& doc);

/// A text handed over by the Code Breaker (cut to 400 characters) or the Text Scrambler (asterisks
/// removed, then cut to 400 characters).
std::string MazeTextFromOtherTool(std::string_view text, bool fromTextScrambler);

/// The options dialog's check of a grid the user typed: 0 when it is allowed, else the catalogue
/// entry of the refusal, 194 "Box too small!" or 195 "Box too big!".
int CheckMazeBoxSize(int across, int down);

} // namespace lexorin
