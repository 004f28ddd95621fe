#pragma once
// The Code Breaker's document and its `.txc` file, with the imports of the other text tools' files
// and of plain text files.

#include "text/font_record.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <array>
#include <string>
#include <string_view>

namespace lexorin {

/// CodeWhat values.
inline constexpr int CodeAllLetters = 0;
inline constexpr int CodeVowelsOnly = 1;
inline constexpr int CodeConsonantsOnly = 2;

/// CodeKey[i - 1] is the number (1-26) of the letter that plain letter i becomes; a cleared key holds 0s.
using CodeKey = std::array<int, 26>;
/// GivenLetters[p - 1]: the worksheet gives away the plain letter under code letter p.
using GivenLetters = std::array<bool, 26>;

struct CodeDocument {
    std::string CodeText; ///< code-page bytes, CR LF line breaks
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    bool PuzzleMade = false;
    std::string InstructionsHeading;
    std::string AnswersHeading;
    int LetterCase = 0; ///< 0 as typed, 1 upper case, 2 lower case
    std::string CodedText;
    CodeKey Key{};
    GivenLetters Given{};
    int CodeWhat = CodeAllLetters;
    int ShiftPlaces = 0; ///< 0 Random Mix, 1-25 Move letters
    bool NumberLines = false;
    bool DoubleLineSpacing = false;
    bool YIsVowel = true;
    bool TextHasLineBreaks = false; ///< the coded text holds a line break

    bool operator==(const CodeDocument&) const = default;
};

/// True when `now` differs from the document as last opened, saved or created in what the
/// save-changes question compares: headings, both fonts, PuzzleMade, the text, the options and the
/// given letters. A new key for the same text and options alone is not a change.
bool DiffersFromSaved(const CodeDocument& saved, const CodeDocument& now);

/// True when the key is a permutation of 1-26.
bool IsPermutation(const CodeKey& key);

/// The `.txc` bytes. The quoted fields have no escape, so a double quote in a text is stored as an
/// apostrophe; fields 14 to 71 are written only when a code is made.
std::string WriteCodeFile(const CodeDocument& document);

struct CodeReadResult {
    CodeDocument document; ///< what was read, also after a failure part-way
    FileError error;
    bool ownFormat = true; ///< false for an import (.txm, .txs, .txt)
};

/// Reads a `.txc` file, or imports a file by the last three characters of its name: "txm" and
/// "txs" give their text without asterisks, "txt" its fields joined by spaces and cut to 400
/// characters. Anything else is read as a `.txc`. A damaged code part (a key value outside 1-26, a
/// key that is not a permutation, a file that ends early) leaves the document without a code.
/// `base` supplies what a file does not hold (the fonts of an import).
CodeReadResult ReadCodeDocument(std::string_view bytes, std::string_view fileExtension,
                                const CodeDocument& base = {});

} // namespace lexorin
