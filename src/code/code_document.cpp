/*
 * Reads and writes the Code Breaker document as a sequence of fields, and imports the other text
 * tools' files and plain text, choosing the reader by extension. ReadCodeDocument starts from
 * `base`, clears what every read replaces and dispatches. A `.txc` goes through ReadOwnFormat and
 * then, if the file says a puzzle was made, through ReadCode. All of them share one FieldReader
 * whose failure state stops further assignments, because each field is stored only when its own
 * read succeeded. WriteCodeFile emits the fields in the same order that ReadOwnFormat and ReadCode
 * expect them.
 */
#include "code/code_document.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace lexorin {
namespace {

// Imported texts from plain files are cut to this many characters.
constexpr std::size_t TxtImportLimit = 400;

// Keeps every byte except '*', in order: "a*b*" gives "ab".
std::string RemoveAsterisks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '*') out += c;
    return out;
}

// Applies tolower to each byte through its unsigned value, so the extension test matches "TXM" as
// well as "txm".
std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Fields 14 to 71. On any failure before the key is complete and valid the code is dropped, so a
// damaged file never leaves a key that is not a permutation behind a made puzzle.
void ReadCode(FieldReader& in, CodeDocument& doc) {
    // The coded text is only held in a local here: it reaches the document after the whole key has
    // been read and checked.
    std::string coded = in.ReadText("coded text", TextSpan::Lines);
    CodeKey key{};
    GivenLetters given{};
    // Reads one key value and one given flag per plain letter, in the same pairs WriteCodeFile
    // writes. A reader failure ends the loop at once, leaving the remaining entries at 0 and
    // false.
    for (std::size_t i = 0; i < 26 && in.Ok(); ++i) {
        key[i] = in.ReadNumber(1, 26, "key letter " + std::to_string(i + 1));
        given[i] = in.ReadNumber("given letter " + std::to_string(i + 1)) != 0;
    }
    // The permutation test runs only once all 26 values have been read. Its failure is recorded in
    // the reader, so ReadCodeDocument returns it as the error.
    if (in.Ok() && !IsPermutation(key)) in.Fail(FileError::Malformed, "key", "a code letter is used twice");
    // Nothing of the code part is stored here, so CodedText, Key and Given keep the cleared values
    // ReadCodeDocument gave them.
    if (!in.Ok()) {
        doc.PuzzleMade = false;
        return;
    }
    doc.CodedText = NormalizeLineBreaks(coded);
    doc.Key = key;
    doc.Given = given;
    doc.PuzzleMade = true;

    // From here the code is already made. A failing option read keeps the code and the earlier
    // options, and leaves the rest at base's values.
    const auto codeWhat = in.ReadNumber(0, 2, "letters coded");
    if (in.Ok()) doc.CodeWhat = codeWhat;
    const auto shift = in.ReadNumber(0, 25, "shift");
    if (in.Ok()) doc.ShiftPlaces = shift;
    const bool numberLines = in.ReadNumber("number lines") != 0;
    if (in.Ok()) doc.NumberLines = numberLines;
    const bool doubleSpacing = in.ReadNumber("double line spacing") != 0;
    if (in.Ok()) doc.DoubleLineSpacing = doubleSpacing;
    const bool yIsVowel = in.ReadNumber("y is a vowel") != 0;
    if (in.Ok()) doc.YIsVowel = yIsVowel;
}

// Reads the fields in WriteCodeFile's order. If the first text fails, the document keeps only the
// cleared fields and base.
void ReadOwnFormat(FieldReader& in, CodeDocument& doc) {
    std::string text = in.ReadText("text", TextSpan::Lines);
    if (!in.Ok()) return;
    doc.CodeText = NormalizeLineBreaks(text);
    ReadFontRecord(in, doc.PuzzleFont, "puzzle font");
    ReadFontRecord(in, doc.HeadingFont, "heading font");
    // The flag is not stored itself: PuzzleMade becomes true only if ReadCode succeeds.
    const bool made = in.ReadFlag("puzzle made");
    std::string heading = in.ReadText("instructions heading", TextSpan::Lines);
    if (in.Ok()) doc.InstructionsHeading = std::move(heading);
    std::string answers = in.ReadText("answers heading");
    if (in.Ok()) doc.AnswersHeading = std::move(answers);
    const auto letterCase = in.ReadNumber(0, 2, "letter case");
    // A failure by this point skips the code part, even when the file says a puzzle was made.
    if (!in.Ok()) return;
    doc.LetterCase = letterCase;
    if (made) ReadCode(in, doc);
}

} // namespace

// Compares the two tuples member by member. Key, CodedText and TextHasLineBreaks are left out of
// them.
bool DiffersFromSaved(const CodeDocument& saved, const CodeDocument& now) {
    auto compared = [](const CodeDocument& d) {
        return std::tie(d.InstructionsHeading, d.AnswersHeading, d.PuzzleFont, d.HeadingFont, d.PuzzleMade, d.CodeText,
                        d.CodeWhat, d.ShiftPlaces, d.LetterCase, d.YIsVowel, d.NumberLines, d.DoubleLineSpacing,
                        d.Given);
    };
    return compared(saved) != compared(now);
}

// `seen` is indexed by value 1-26, and slot 0 is unused. A value that is out of range or repeated
// returns false: a cleared key fails on its first 0. Twenty-six distinct values in 1-26 cover each
// one exactly once.
bool IsPermutation(const CodeKey& key) {
    std::array<bool, 27> seen{};
    for (int v : key) {
        if (v < 1 || v > 26 || seen[static_cast<std::size_t>(v)]) return false;
        seen[static_cast<std::size_t>(v)] = true;
    }
    return true;
}

// Flags are written as -1 for true and 0 for false; ReadCode takes any non-zero number as true.
std::string WriteCodeFile(const CodeDocument& doc) {
    FieldWriter out;
    out.Quoted(doc.CodeText);
    WriteFontRecord(out, doc.PuzzleFont);
    WriteFontRecord(out, doc.HeadingFont);
    out.Number(doc.PuzzleMade ? -1 : 0);
    out.Quoted(doc.InstructionsHeading);
    out.Quoted(doc.AnswersHeading);
    out.Number(doc.LetterCase);
    // The code part follows only when the puzzle is made, matching the "puzzle made" flag that the
    // reader checks before ReadCode.
    if (doc.PuzzleMade) {
        out.Quoted(doc.CodedText);
        for (std::size_t i = 0; i < 26; ++i) {
            out.Number(doc.Key[i]);
            out.Number(doc.Given[i] ? -1 : 0);
        }
        out.Number(doc.CodeWhat);
        out.Number(doc.ShiftPlaces);
        out.Number(doc.NumberLines ? -1 : 0);
        out.Number(doc.DoubleLineSpacing ? -1 : 0);
        out.Number(doc.YIsVowel ? -1 : 0);
    }
    return out.Take();
}

// `base` is copied first, so any field a format does not hold, such as the fonts of an import,
// keeps base's value.
CodeReadResult ReadCodeDocument(std::string_view bytes, std::string_view fileExtension, const CodeDocument& base) {
    CodeReadResult result;
    CodeDocument& doc = result.document;
    doc = base;
    // What the window clears before every read.
    doc.CodeText.clear();
    doc.CodedText.clear();
    doc.InstructionsHeading.clear();
    doc.AnswersHeading.clear();
    // Cleared so that neither an import nor a failed code part inherits a key or given letters
    // from `base`.
    doc.Key.fill(0);
    doc.Given.fill(false);
    // Of the fonts only the heading colour is reset; everything else in both fonts stays as in
    // `base` unless the file replaces it.
    doc.HeadingFont.colour = 0;
    doc.PuzzleMade = false;

    // Only the last three characters count, lowered: ".TXS" gives "txs". An extension of three
    // characters or fewer is used whole.
    const std::string ext = LowerAscii(fileExtension.size() > 3 ? fileExtension.substr(fileExtension.size() - 3)
                                                                : fileExtension);
    FieldReader in(bytes);
    // These imports hold a single text field, and the letter case goes back to "as typed".
    if (ext == "txm" || ext == "txs") {
        result.ownFormat = false;
        doc.LetterCase = 0;
        std::string text = in.ReadText("text", TextSpan::Lines);
        if (in.Ok()) doc.CodeText = RemoveAsterisks(NormalizeLineBreaks(text));
    } else if (ext == "txt") {
        result.ownFormat = false;
        std::string text;
        // The limit is checked before each read, so the last field can overshoot it; the resize
        // below trims to 400. Fields "ab" and "cd" give "ab cd ", one space after each.
        while (in.Ok() && !in.AtEnd() && text.size() < TxtImportLimit) {
            text += in.ReadText({}, TextSpan::Open);
            text += ' ';
        }
        if (text.size() > TxtImportLimit) text.resize(TxtImportLimit);
        doc.CodeText = NormalizeLineBreaks(text);
    } else {
        // Any other extension, including an empty one, is read as a `.txc`.
        ReadOwnFormat(in, doc);
    }
    // Derived from CodedText, which stays empty for imports and damaged code parts, so this is
    // false for them.
    doc.TextHasLineBreaks = doc.CodedText.find_first_of("\r\n") != std::string::npos;
    // The error is returned alongside whatever was read before the failure.
    result.error = in.Error();
    return result;
}

} // namespace lexorin
