#pragma once
// The Text Scrambler's document: the text, its scramble and the settings kept with it; the `.txs`
// file and the imports of the other text tools' files and of plain text; the direct text export.

#include "text/font_record.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "text/random_source.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lexorin {

struct TextScramblerDocument {
    std::string ScramblerText; ///< as typed, with its asterisks; CR LF line breaks
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    bool PuzzleMade = false; ///< ScrambledText belongs to the current text
    std::string InstructionsHeading;
    std::string AnswersHeading;
    std::int16_t ScrambleStyle = 2; ///< TextScrambleStyle
    std::int16_t LetterCase = 0;    ///< 0 as typed, 1 upper case, 2 lower case (display and worksheet only)
    std::string ScrambledText;
    bool NumberLines = false;
    bool DoubleLineSpacing = false;
    bool TextHasLineBreaks = false;

    bool operator==(const TextScramblerDocument&) const = default;
};

/// Text for the document from a text box, a paste or the command line: line breaks become CR LF and a
/// double quote, which the quoted fields of the file cannot hold, becomes an apostrophe.
std::string PrepareScramblerText(std::string_view text);

/// Sets the text; a change drops the scramble, as editing the text box does.
void SetScramblerText(TextScramblerDocument& doc, std::string_view text);

/// Runs the scramble of the document's text in its style. On success the scramble replaces the old one
/// and `PuzzleMade` is set; on a refusal the document is left as it was and the catalogue entry of the
/// message's first line is returned (0 on success).
int MakeScramble(TextScramblerDocument& doc, RandomSource& random, Clock& clock);

/// The bytes of the `.txs` file (fields 15 to 17 only with a scramble).
std::string WriteScramblerFile(const TextScramblerDocument& doc);

/// Reads a `.txs` file or imports another tool's file, chosen by `fileExtension`, the last three
/// characters of the file's name: "txm" and "txc" give their text, "txt" its fields joined, anything
/// else is read as a `.txs`. The text, the scramble and both headings are cleared first and the heading
/// colour set to black; after a failure the fields read so far stay.
FileError ReadScramblerDocument(std::string_view bytes, std::string_view fileExtension, TextScramblerDocument& doc);

/// The letter-case option applied to a text for the puzzle view, the worksheet and the export:
/// `letterCase` 1 upper, 2 lower, 0 unchanged. Letters are mapped by their pair in the code page,
/// Central European letters included; signs such as the multiplication and division signs stay as they are.
std::string ApplyLetterCase(std::string_view text, int letterCase, CodePage page);

/// The text the Export command puts on the clipboard: the instructions heading, the scramble (case
/// option applied), the solution heading (`solutionLabel` and ":" when the document has none) and the
/// text without its asterisks, numbered with NumberLines. Code-page bytes.
std::string ScramblerExportText(const TextScramblerDocument& doc, std::string_view solutionLabel, CodePage page);

/// True when the fields the save-changes check compares are equal: both headings, both fonts, the
/// scramble flag, the style, the text, the case and the two print settings.
bool SameSavedState(const TextScramblerDocument& a, const TextScramblerDocument& b);

/// The point size of the puzzle view: the puzzle font's size less a tenth of it, rounded down.
int PuzzleViewFontSize(int puzzleFontSize);


/// A refusal of MakeScramble in the catalogue's language: the entry `messageIndex` and the next one,
/// joined by a line feed (UTF-8).
std::string ScrambleRefusalMessage(const Catalogue& catalogue, int messageIndex);

/// `text` without its asterisks (the answer sheet, the export and the hand-over to the other text tools;
/// the Text Maze takes the first 400 characters of it).
std::string WithoutAsterisks(std::string_view text);

} // namespace lexorin
