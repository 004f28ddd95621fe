/*
 * Builds four 256-entry tables at compile time (letter, symbol, upper and lower case) and answers
 * every character question by indexing them. The typing and paste filters combine these sets with
 * rules for each box or column. Int arguments are range-checked before indexing, while unsigned
 * char arguments need no check. The ascending code lists are built once from the same tables, so
 * the lists and the predicates always agree.
 */
#include "text/charset.h"

#include <array>

namespace lexorin {
namespace {

// `t{}` value-initialises every slot to false, so only the listed codes become letters.
constexpr std::array<bool, 256> MakeLetterTable() {
    std::array<bool, 256> t{};
    for (int c = 65; c <= 90; ++c) t[c] = true;
    for (int c = 97; c <= 122; ++c) t[c] = true;
    for (int c = 192; c <= 255; ++c) t[c] = true;
    for (int c : {138, 140, 141, 142, 143, 154, 156, 157, 158, 159, 163, 164, 165, 170, 175, 179, 185, 186, 188, 190, 191})
        t[c] = true;
    return t;
}

constexpr std::array<bool, 256> MakeSymbolTable() {
    std::array<bool, 256> t{};
    // 161 is the only symbol above 126, and 34 is left out of the set. The letter and symbol sets
    // do not overlap.
    t[32] = t[33] = t[161] = true;
    for (int c = 35; c <= 64; ++c) t[c] = true;
    for (int c = 91; c <= 96; ++c) t[c] = true;
    for (int c = 123; c <= 126; ++c) t[c] = true;
    return t;
}

// Each slot starts as its own code, so unlisted codes map to themselves. 97-122 and 224-255 drop
// by 32 (97 becomes 65), and the listed codes drop by 16 (154 becomes 138). 185 and 190 are
// exceptions that map to 165 and 188.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 97; c <= 122; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 224; c <= 255; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c : {154, 155, 156, 157, 158, 159, 179, 186, 191}) t[c] = static_cast<unsigned char>(c - 16);
    t[185] = 165;
    t[190] = 188;
    return t;
}

constexpr std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 65; c <= 90; ++c) t[c] = static_cast<unsigned char>(c + 32);
    // Only 192-221 are lowered, so 222 and 223 map to themselves.
    for (int c = 192; c <= 221; ++c) t[c] = static_cast<unsigned char>(c + 32);
    for (int c : {138, 139, 140, 141, 142, 143, 163, 170, 175}) t[c] = static_cast<unsigned char>(c + 16);
    t[165] = 185;
    t[188] = 190;
    return t;
}

constexpr auto kLetters = MakeLetterTable();
constexpr auto kSymbols = MakeSymbolTable();
constexpr auto kUpper = MakeUpperTable();
constexpr auto kLower = MakeLowerTable();

// Guards negative or large ints before they index a 256-entry table.
bool InRange(int code) { return code >= 0 && code < 256; }

bool IsEditingCode(int code) { return code == 3 || code == 8 || code == 22 || code == 24; }

// Symbols that the crossword and wordsearch word boxes take while KeepAllCharacters is on.
bool IsWordBoxSymbol(int code) { return code != 161 && InRange(code) && kSymbols[code]; }

// Symbols that the Word Scrambler's word box takes only while KeepAllCharacters is on
// (space, apostrophe, hyphen and full stop always pass there).
bool IsScramblerExtraSymbol(int code) {
    // The ranges skip 34 and the always-allowed 39, 45 and 46. 32 and 161 are also absent here
    // because ScramblerWord accepts them before this test.
    return code == 33 || (code >= 35 && code <= 38) || (code >= 40 && code <= 44) || (code >= 47 && code <= 64) ||
           (code >= 91 && code <= 96) || (code >= 123 && code <= 126);
}

bool IsScramblerAlwaysSymbol(int code) { return code == 32 || code == 39 || code == 45 || code == 46; }

} // namespace

// Codes come out in rising order because the loop walks 0 to 255.
static std::vector<int> CodesOf(const std::array<bool, 256>& table) {
    std::vector<int> codes;
    for (int c = 0; c < 256; ++c)
        if (table[c]) codes.push_back(c);
    return codes;
}

const std::vector<int>& LetterCodes() {
    // Built on first call by a thread-safe static initialiser and then shared.
    static const std::vector<int> codes = CodesOf(kLetters);
    return codes;
}

const std::vector<int>& SymbolCodes() {
    static const std::vector<int> codes = CodesOf(kSymbols);
    return codes;
}

bool IsLetter(int code) { return InRange(code) && kLetters[code]; }

bool IsSymbol(int code) { return InRange(code) && kSymbols[code]; }

// An unsigned char always lies within 0-255, so no range check is needed.
unsigned char UpperCode(unsigned char code) { return kUpper[code]; }

unsigned char LowerCode(unsigned char code) { return kLower[code]; }

void ToUpperCase(std::string& caseWork) {
    // The cast through unsigned char matters because plain char may be signed, and bytes above 127
    // would otherwise index negatively.
    for (char& c : caseWork) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

void ToLowerCase(std::string& caseWork) {
    for (char& c : caseWork) c = static_cast<char>(kLower[static_cast<unsigned char>(c)]);
}

std::string UpperCased(std::string_view text) {
    std::string s(text);
    ToUpperCase(s);
    return s;
}

std::string LowerCased(std::string_view text) {
    std::string s(text);
    ToLowerCase(s);
    return s;
}

// The output holds a subset of the input bytes, so the reservation is an upper bound.
std::string FilterLetters(std::string_view text, bool keepAllCharacters) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        if (IsLetter(code) || (keepAllCharacters && IsSymbol(code))) out += ch;
    }
    return out;
}

KeyAction FilterTypedKey(EntryBox box, int code, bool keepAllCharacters) {
    // The quote is tested before the box switch, so no box keeps it. Enter comes next: the text
    // box keeps it as a character, and every word-list box turns it into NextBox.
    if (code == 34) return box == EntryBox::TextBox ? KeyAction::DropAndBeep : KeyAction::Drop;
    if (code == 13) return box == EntryBox::TextBox ? KeyAction::Keep : KeyAction::NextBox;
    switch (box) {
    case EntryBox::CrosswordClue:
    case EntryBox::WordsearchClue:
    case EntryBox::TextBox:
        // Clue and text boxes keep every remaining code.
        return KeyAction::Keep;
    case EntryBox::CrosswordWord:
    case EntryBox::WordsearchWord:
        // 162 always passes in these word boxes. 161 never does, even with keepAllCharacters,
        // because IsWordBoxSymbol excludes it.
        if (IsEditingCode(code) || IsLetter(code) || code == 162) return KeyAction::Keep;
        return keepAllCharacters && IsWordBoxSymbol(code) ? KeyAction::Keep : KeyAction::Drop;
    case EntryBox::ScramblerWord:
        if (IsEditingCode(code) || IsLetter(code) || code == 161 || IsScramblerAlwaysSymbol(code))
            return KeyAction::Keep;
        return keepAllCharacters && IsScramblerExtraSymbol(code) ? KeyAction::Keep : KeyAction::Drop;
    }
    // Reached only for a value outside the enumerators.
    return KeyAction::Drop;
}

int NextBoxAfterEnter(EntryBox box, int index) {
    switch (box) {
    case EntryBox::CrosswordWord: // to the clue of the same row
        // Word 7 goes to clue 47. From clue 45 the focus goes to word 6, and clue 79 (the last
        // row) returns -1.
        return index >= 0 && index < 40 ? index + 40 : -1;
    case EntryBox::CrosswordClue: // to the next row's word, up to word box 39
        return index >= 40 && index < 79 ? index - 40 + 1 : -1;
    case EntryBox::WordsearchWord:
    case EntryBox::ScramblerWord:
        // Box 49 is the last row, so it returns -1.
        return index >= 0 && index < 49 ? index + 1 : -1;
    case EntryBox::WordsearchClue:
        return index >= 50 && index < 99 ? index + 1 : -1;
    case EntryBox::TextBox:
        return -1;
    }
    return -1;
}

int PasteLineLimit(PasteColumn column) {
    switch (column) {
    case PasteColumn::CrosswordWords:
    case PasteColumn::WordsearchWords:
    case PasteColumn::WordsearchClues:
        return 20;
    case PasteColumn::CrosswordClues:
        return 0;
    case PasteColumn::ScramblerWords:
        return 30;
    }
    return 0;
}

static bool KeepsPasted(PasteColumn column, int code, bool keepAll) {
    // CR and the double quote are dropped in every column, including clue columns that otherwise
    // keep everything.
    if (code == 13 || code == 34) return false;
    switch (column) {
    case PasteColumn::CrosswordWords:
    case PasteColumn::WordsearchWords:
        return IsLetter(code) || (keepAll && IsSymbol(code));
    case PasteColumn::CrosswordClues:
        return true;
    case PasteColumn::WordsearchClues:
        // Letters always; symbols only with Ctrl+D; any other code but CR and the quote.
        return IsSymbol(code) ? keepAll : true;
    case PasteColumn::ScramblerWords:
        return IsLetter(code) || IsScramblerAlwaysSymbol(code) || (keepAll && IsScramblerExtraSymbol(code));
    }
    return false;
}

std::string FilterPasteLine(PasteColumn column, std::string_view line, bool keepAllCharacters) {
    std::string out;
    // PasteLineLimit returns 0 for no limit; the size_t cast keeps that zero.
    const auto limit = static_cast<std::size_t>(PasteLineLimit(column));
    for (char ch : line) {
        if (KeepsPasted(column, static_cast<unsigned char>(ch), keepAllCharacters)) out += ch;
    }
    // The cut comes after filtering, so the limit counts kept characters. Twenty-five letters
    // pasted into a crossword word become the first 20.
    if (limit > 0 && out.size() > limit) out.resize(limit);
    return out;
}

std::vector<std::string> ListPasteLines(std::string_view text, PasteColumn column, bool keepAllCharacters) {
    std::vector<std::string> lines;
    while (true) {
        // When no line feed remains, substr with npos takes the rest of the text as the final
        // line.
        const auto lf = text.find('\n');
        lines.push_back(FilterPasteLine(column, text.substr(0, lf), keepAllCharacters));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
        // A trailing line feed adds no empty box, and empty input still yields one empty line.
        // "A\r\n\nB" gives "A", "", "B" because the filter removes the CR.
        if (text.empty()) break;
    }
    return lines;
}

std::string CopyListText(const std::vector<std::string>& rows) {
    std::string out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Empty rows add nothing, yet a row gets a line feed whenever any row follows it.
        // {"A","","B"} gives "A\nB", while {"A",""} gives "A\n".
        if (rows[i].empty()) continue;
        out += rows[i];
        if (i + 1 < rows.size()) out += '\n';
    }
    return out;
}

} // namespace lexorin
