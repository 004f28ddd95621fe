#pragma once
// The single-byte letter model shared by every tool: which codes are letters and symbols, the
// upper- and lower-case mappings, and the typing and pasting filters of the entry boxes.
// Codes are bytes of the document's code page (see codepage.h); the sets cover the Western letters
// and the Central European letters of Windows-1250 between 138 and 191.

#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// The letter set and the symbol set as lists of codes, in rising order.
const std::vector<int>& LetterCodes();
const std::vector<int>& SymbolCodes();

/// Letters: 65-90, 97-122, 192-255 and the Central European letters 138, 140-143, 154, 156-159,
/// 163-165, 170, 175, 179, 185, 186, 188, 190, 191.
bool IsLetter(int code);
/// Symbols: 32, 33, 35-64, 91-96, 123-126 and 161.
bool IsSymbol(int code);

/// One code mapped by the case table (codes outside it are returned unchanged).
unsigned char UpperCode(unsigned char code);
unsigned char LowerCode(unsigned char code);
/// Map every character of `caseWork` in place. The directions are not exact inverses at the
/// edges: 222 is not lowered while 254 is raised to 222, and 255 is raised to 223.
void ToUpperCase(std::string& caseWork);
void ToLowerCase(std::string& caseWork);
std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);

/// Keeps the letters, and the symbols while `keepAllCharacters` is on, in order.
std::string FilterLetters(std::string_view text, bool keepAllCharacters);

/// The entry boxes that filter what is typed into them.
enum class EntryBox { CrosswordWord, CrosswordClue, WordsearchWord, WordsearchClue, ScramblerWord, TextBox };

/// What a box does with a typed character code.
enum class KeyAction {
    Keep,        ///< the character goes into the box
    Drop,        ///< swallowed
    DropAndBeep, ///< swallowed with a beep (the double quote in the text boxes)
    NextBox,     ///< Enter: swallowed, the focus moves on (see NextBoxAfterEnter)
};

/// The typing filter of a box. Editing codes 3, 8, 22 and 24 always pass; the double quote never does.
KeyAction FilterTypedKey(EntryBox box, int code, bool keepAllCharacters);

/// Where Enter sends the focus from box `index` of a word-list tool, counting word boxes 0 to R-1 and
/// clue boxes R to 2R-1 (R = 40 in the Crossword Maker, 50 in the others); -1 when the focus stays.
int NextBoxAfterEnter(EntryBox box, int index);

/// The columns that take a list paste.
enum class PasteColumn { CrosswordWords, CrosswordClues, WordsearchWords, WordsearchClues, ScramblerWords };

/// The line limit of a column (0 for none).
int PasteLineLimit(PasteColumn column);
/// One pasted line through the filter of its column, cut to the column's line limit.
std::string FilterPasteLine(PasteColumn column, std::string_view line, bool keepAllCharacters);
/// The lines a list paste puts into consecutive boxes: the text is cut at each line feed (carriage
/// returns and double quotes are dropped), and a paste goes on after a line feed only while text follows.
std::vector<std::string> ListPasteLines(std::string_view text, PasteColumn column, bool keepAllCharacters);

/// The word-list text that Copy List puts on the clipboard: each non-empty row followed by a line
/// feed, except after the last row of the list.
std::string CopyListText(const std::vector<std::string>& rows);

} // namespace lexorin
