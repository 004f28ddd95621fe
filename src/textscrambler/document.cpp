/*
 * Keeps the Text Scrambler document in step with its text, its scramble and its `.txs` file, and
 * builds the clipboard export. Text set through SetScramblerText or read from a file passes
 * through PrepareScramblerText. A changed text clears PuzzleMade, and MakeScramble sets it again
 * through the engine. The writer and the reader share one field order, with the scramble and its
 * two print settings present only when PuzzleMade is set.
 */
#include "textscrambler/document.h"

#include "textscrambler/engine.h"

#include <array>
#include <limits>

namespace lexorin {
namespace {

// The plain-text import keeps at most this many characters, as the other text tools do.
constexpr std::size_t kTextImportLimit = 400;

// A double quote becomes an apostrophe, so the length of the text is unchanged.
std::string WithoutDoubleQuotes(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '"') c = '\'';
    return out;
}

// Only ASCII letters are folded, so `wanted` must be given in lower case; then "TXT" and "txt"
// both match "txt".
bool ExtensionIs(std::string_view ext, std::string_view wanted) {
    if (ext.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i) {
        char c = ext[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != wanted[i]) return false;
    }
    return true;
}

// The case pairs of a code page: upper[c] and lower[c], identity outside the letters that have a pair.
struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

CaseTables MakeCaseTables(CodePage page) {
    CaseTables t;
    // Every byte first maps to itself, and each pair then sets both directions; for the Western
    // page, upper of 255 becomes 159 and lower of 159 becomes 255.
    for (int c = 0; c < 256; ++c) t.upper[c] = t.lower[c] = static_cast<unsigned char>(c);
    auto pair = [&](int upperCode, int lowerCode) {
        t.upper[lowerCode] = static_cast<unsigned char>(upperCode);
        t.lower[upperCode] = static_cast<unsigned char>(lowerCode);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    // 192-222 pair with 224-254 in both pages, except the multiplication and division signs (215, 247).
    for (int c = 192; c <= 222; ++c)
        if (c != 215) pair(c, c + 32);
    pair(138, 154); // Š š
    pair(140, 156); // Œ œ / Ś ś
    pair(142, 158); // Ž ž
    if (page == CodePage::Western1252) {
        pair(159, 255); // Ÿ ÿ
    } else {
        pair(141, 157); // Ť ť
        pair(143, 159); // Ź ź
        pair(163, 179); // Ł ł
        pair(165, 185); // Ą ą
        pair(170, 186); // Ş ş
        pair(175, 191); // Ż ż
        pair(188, 190); // Ľ ľ
    }
    return t;
}

const CaseTables& CaseTablesOf(CodePage page) {
    static const CaseTables western = MakeCaseTables(CodePage::Western1252);
    static const CaseTables central = MakeCaseTables(CodePage::Central1250);
    // Both tables are built once, on first use; any page other than Central1250 gets the Western
    // tables.
    return page == CodePage::Central1250 ? central : western;
}

// "  1     ": the number of a line of the export, every number below 10 as wide as the first.
std::string LineNumberPrefix(int number) {
    return (number < 10 ? "  " : "") + std::to_string(number) + "     ";
}

// Copies `text`, adding after each line feed one more when `extraLineFeed`, and the next line's number
// when `numberLines` and a line that is not empty follows.
void AppendNumbered(std::string& out, std::string_view text, bool numberLines, bool extraLineFeed) {
    int line = 1;
    if (numberLines) out += LineNumberPrefix(line);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] != '\n') continue;
        if (extraLineFeed) out += '\n';
        // With CR LF breaks, a line feed followed by CR means the next line is empty; that line
        // gets no number and does not advance the count, and neither does a line feed at the very
        // end.
        if (numberLines && i + 1 < text.size() && text[i + 1] != '\r') out += LineNumberPrefix(++line);
    }
}

} // namespace

std::string PrepareScramblerText(std::string_view text) { return WithoutDoubleQuotes(NormalizeLineBreaks(text)); }

void SetScramblerText(TextScramblerDocument& doc, std::string_view text) {
    std::string prepared = PrepareScramblerText(text);
    // Setting the same prepared text again keeps the existing scramble.
    if (prepared == doc.ScramblerText) return;
    doc.ScramblerText = std::move(prepared);
    doc.PuzzleMade = false;
}

int MakeScramble(TextScramblerDocument& doc, RandomSource& random, Clock& clock) {
    ScrambleOutcome outcome = MakeScramble(doc.ScramblerText, doc.ScrambleStyle, random, clock);
    if (!outcome.ok) return outcome.messageIndex;
    doc.ScrambledText = std::move(outcome.scrambledText);
    doc.TextHasLineBreaks = outcome.textHasLineBreaks;
    doc.PuzzleMade = true;
    return 0;
}

std::string WriteScramblerFile(const TextScramblerDocument& doc) {
    FieldWriter w;
    // The field order here must match ReadScramblerDocument: the text, two four-field fonts, the
    // made flag, both headings, the style and the case, then the scramble part.
    w.Quoted(doc.ScramblerText);
    WriteFontRecord(w, doc.PuzzleFont);
    WriteFontRecord(w, doc.HeadingFont);
    w.Number(doc.PuzzleMade ? -1 : 0);
    w.Quoted(doc.InstructionsHeading);
    w.Quoted(doc.AnswersHeading);
    w.Number(doc.ScrambleStyle);
    w.Number(doc.LetterCase);
    // Without a scramble the file ends after the letter case, which is where the reader stops when
    // the made flag is 0.
    if (doc.PuzzleMade) {
        w.Quoted(doc.ScrambledText);
        w.Number(doc.NumberLines ? -1 : 0);
        w.Number(doc.DoubleLineSpacing ? -1 : 0);
    }
    return w.Take();
}

FileError ReadScramblerDocument(std::string_view bytes, std::string_view fileExtension, TextScramblerDocument& doc) {
    // Clearing first means a short file or an import leaves no text, scramble or heading from the
    // earlier document; the fonts and print settings keep their values unless the file supplies
    // them.
    doc.ScramblerText.clear();
    doc.ScrambledText.clear();
    doc.InstructionsHeading.clear();
    doc.AnswersHeading.clear();
    doc.HeadingFont.colour = 0;

    FieldReader r(bytes);
    if (ExtensionIs(fileExtension, "txm") || ExtensionIs(fileExtension, "txc") || ExtensionIs(fileExtension, "txt")) {
        // Every import starts an unscrambled document that scrambles the order of words.
        doc.ScrambleStyle = ScrambleWords;
        doc.PuzzleMade = false;
        doc.TextHasLineBreaks = false;
        if (ExtensionIs(fileExtension, "txt")) {
            std::string text;
            while (r.Ok() && !r.AtEnd()) {
                text += r.ReadText({}, TextSpan::Open);
                // Each field is followed by a space, so the fields a, b and c give "a b c " before
                // the cut.
                text += ' ';
            }
            // The cut comes before PrepareScramblerText, so line-break normalisation can still
            // change the length.
            if (text.size() > kTextImportLimit) text.resize(kTextImportLimit);
            doc.ScramblerText = PrepareScramblerText(text);
        } else {
            // A .txm or .txc import resets the case option to 0, while a .txt import keeps it.
            doc.LetterCase = 0;
            std::string text = r.ReadText("text", TextSpan::Lines);
            if (r.Ok()) doc.ScramblerText = PrepareScramblerText(text);
        }
        return r.Error();
    }

    std::string text = r.ReadText("text", TextSpan::Lines);
    if (!r.Ok()) return r.Error();
    doc.ScramblerText = PrepareScramblerText(text);
    ReadFontRecord(r, doc.PuzzleFont, "puzzle font");
    ReadFontRecord(r, doc.HeadingFont, "heading font");
    const bool made = r.ReadFlag("puzzle made");
    if (!r.Ok()) return r.Error();
    // Stored only after the check, so a failed read leaves the earlier PuzzleMade in place.
    doc.PuzzleMade = made;
    std::string heading = r.ReadText("instructions heading", TextSpan::Lines);
    if (!r.Ok()) return r.Error();
    doc.InstructionsHeading = WithoutDoubleQuotes(heading);
    heading = r.ReadText("answers heading");
    if (!r.Ok()) return r.Error();
    doc.AnswersHeading = WithoutDoubleQuotes(heading);
    const auto style = r.ReadNumber(ScrambleLetters, ScrambleLines, "scramble style");
    if (!r.Ok()) return r.Error();
    // Narrowed to int16 only after ReadNumber accepted the value within the bounds it was given.
    doc.ScrambleStyle = static_cast<std::int16_t>(style);
    const auto letterCase = r.ReadNumber(0, 2, "letter case");
    if (!r.Ok()) return r.Error();
    doc.LetterCase = static_cast<std::int16_t>(letterCase);
    if (doc.PuzzleMade) {
        // A file that ends before its scramble is cut short: it holds no scramble.
        std::string scrambled = r.ReadText("scrambled text", TextSpan::Lines);
        // A failed scramble read turns PuzzleMade off, so ScrambledText stays empty and the print
        // settings are not read.
        if (!r.Ok()) doc.PuzzleMade = false;
        if (r.Ok()) {
            doc.ScrambledText = PrepareScramblerText(scrambled);
            const auto numberLines = r.ReadNumber("number lines");
            // Each print setting is taken only when its own read succeeded, and any nonzero value
            // means on.
            if (r.Ok()) doc.NumberLines = numberLines != 0;
            const auto doubleSpacing = r.ReadNumber("double line spacing");
            if (r.Ok()) doc.DoubleLineSpacing = doubleSpacing != 0;
        }
    }
    // Recomputed from the scramble instead of being stored; a document without a scramble ends
    // with this false because ScrambledText was cleared.
    doc.TextHasLineBreaks = doc.ScrambledText.find_first_of("\r\n") != std::string::npos;
    return r.Error();
}

std::string ApplyLetterCase(std::string_view text, int letterCase, CodePage page) {
    std::string out(text);
    if (letterCase != 1 && letterCase != 2) return out;
    const auto& table = letterCase == 1 ? CaseTablesOf(page).upper : CaseTablesOf(page).lower;
    // Bytes map through the table one by one, so the length never changes; in either page, 'a'
    // (97) becomes 'A' (65) for upper case.
    for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

std::string WithoutAsterisks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '*') out += c;
    return out;
}

std::string ScramblerExportText(const TextScramblerDocument& doc, std::string_view solutionLabel, CodePage page) {
    std::string out;
    // The layout is the instructions line when present, two line feeds, the scramble with an extra
    // line feed after each line, three line feeds (five with double spacing), the answers heading,
    // two line feeds, and then the text.
    if (!doc.InstructionsHeading.empty()) out += doc.InstructionsHeading + "\n";
    out += "\n\n";
    AppendNumbered(out, ApplyLetterCase(doc.ScrambledText, doc.LetterCase, page), doc.NumberLines, true);
    out += doc.DoubleLineSpacing ? "\n\n\n\n\n" : "\n\n\n";
    // An empty answers heading falls back to the label, so "Solution" gives "Solution:".
    out += doc.AnswersHeading.empty() ? std::string(solutionLabel) + ":" : doc.AnswersHeading;
    out += "\n\n";
    AppendNumbered(out, WithoutAsterisks(doc.ScramblerText), doc.NumberLines, doc.DoubleLineSpacing);
    return out;
}

bool SameSavedState(const TextScramblerDocument& a, const TextScramblerDocument& b) {
    // ScrambledText and TextHasLineBreaks are not compared, so a new scramble of an unchanged text
    // counts as the same state.
    return a.InstructionsHeading == b.InstructionsHeading && a.AnswersHeading == b.AnswersHeading &&
           a.PuzzleFont == b.PuzzleFont && a.HeadingFont == b.HeadingFont && a.PuzzleMade == b.PuzzleMade &&
           a.ScrambleStyle == b.ScrambleStyle && a.ScramblerText == b.ScramblerText && a.LetterCase == b.LetterCase &&
           a.NumberLines == b.NumberLines && a.DoubleLineSpacing == b.DoubleLineSpacing;
}

// Integer division rounds the tenth down: 11 gives 10, 25 gives 23, and any size below 10 stays as
// it is.
int PuzzleViewFontSize(int puzzleFontSize) { return puzzleFontSize - puzzleFontSize / 10; }

std::string ScrambleRefusalMessage(const Catalogue& catalogue, int messageIndex) {
    // The second line is the entry right after the first, so index 197 joins entries 197 and 198.
    return CatalogueText(catalogue, messageIndex) + "\n" + CatalogueText(catalogue, messageIndex + 1);
}

} // namespace lexorin
