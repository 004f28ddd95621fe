/*
 * Reads and writes the Text Maze document. WriteMazeDocument emits the fields in a fixed order
 * through a FieldWriter. ReadMazeDocument clears the document first, then picks a reader by the
 * lowercased extension. The own-format reader reads each field into a local and stores it only
 * after Ok() confirms the read, so a failure leaves earlier fields set and later ones at their
 * cleared values. Grid cells and the route are written only when a puzzle is made, and the reader
 * follows the same rule.
 */
#include "maze/maze_document.h"

#include <algorithm>
#include <cctype>

namespace lexorin {

namespace {

// The 100 added to the across value on saving is the file's only record of Smallest possible.
constexpr int SmallestMark = 100;

// Keeps at most MazeMaxTextLength characters and returns shorter text unchanged, so 450 bytes
// become the first 400.
std::string CutText(std::string text) {
    if (text.size() > MazeMaxTextLength) text.resize(MazeMaxTextLength);
    return text;
}

// Lowercases byte by byte, so "TXM" and "txm" choose the same reader. The cast to unsigned char
// keeps bytes above 127 from reaching tolower as negative values.
std::string LowerExtension(std::string_view extension) {
    std::string out(extension);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Fields come in the order WriteMazeDocument writes them. Each is held in a local until Ok()
// confirms it, so a failed field keeps the value ClearMazeForRead gave it.
void ReadOwnFormat(FieldReader& in, MazeDocument& doc) {
    std::string text = in.ReadText("text", TextSpan::Lines);
    if (!in.Ok()) return;
    doc.MazeText = std::move(text);
    ReadFontRecord(in, doc.PuzzleFont, "puzzle font");
    ReadFontRecord(in, doc.HeadingFont, "heading font");
    // This flag decides further down whether grid cells and the route follow in the file.
    const bool made = in.ReadFlag("puzzle made");
    if (!in.Ok()) return;
    doc.PuzzleMade = made;
    std::string answers = in.ReadText("answers heading");
    if (!in.Ok()) return;
    doc.AnswersHeading = std::move(answers);
    std::string instructions = in.ReadText("instructions heading", TextSpan::Lines);
    if (!in.Ok()) return;
    doc.InstructionsHeading = std::move(instructions);

    // A grid of 1 across or 25 x 20 would send the maze outside its 400 cells: 2 to 20 each, at most 400.
    int across = in.ReadNumber(2, MazeMaxSide + SmallestMark, "grid across");
    const int down = in.ReadNumber(2, MazeMaxSide, "grid down");
    if (!in.Ok()) return;
    // Any value above 100 carries the Smallest mark: 112 becomes 12 across with Smallest possible
    // on, and 12 stays 12 with it off.
    const bool smallest = across > SmallestMark;
    if (smallest) across -= SmallestMark;
    // Across must be checked again once the mark is removed. 101 passes the read range but leaves
    // 1, and 121 leaves 21; both fail as malformed before any grid field is stored.
    if (across < 2 || across > MazeMaxSide || across * down > MazeMaxCells) {
        in.Fail(FileError::Malformed, "grid across", "the grid has more than 400 cells or is too narrow");
        return;
    }
    doc.GridColumns = across;
    doc.GridRows = down;
    doc.SmallestPossible = smallest;

    // Both numbers are read before either is stored, so a failure on the letter case also leaves
    // the fill at its cleared 32.
    const auto fill = in.ReadNumber(0, 255, "fill character");
    const auto letterCase = in.ReadNumber(-32768, 32767, "letter case"); // any other value shows the letters as typed
    if (!in.Ok()) return;
    doc.FillCharacter = fill;
    doc.LetterCase = letterCase;
    // Any nonzero number turns these flags on; the writer uses -1 for on.
    const auto spaced = in.ReadNumber("spaced maze");
    const auto boxed = in.ReadNumber("boxed letters");
    if (!in.Ok()) return;
    doc.MazeSpaced = spaced != 0;
    doc.BoxedLetters = boxed != 0;
    // Without a made puzzle the file ends here, matching the writer, which stops after these
    // flags.
    if (!doc.PuzzleMade) return;

    // Reads one code per cell, CellCount() of them, stored from index 1, so index 0 stays unused.
    for (int c = 1; c <= doc.CellCount(); ++c) {
        const auto code = in.ReadNumber(0, 255, "grid cell");
        if (!in.Ok()) return;
        doc.MazeGrid[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(code);
    }
    const auto doubleSpacing = in.ReadNumber("double line spacing");
    if (!in.Ok()) return;
    doc.DoubleLineSpacing = doubleSpacing != 0;
    // The route may be missing or short: reading stops quietly at the end of the file.
    for (int i = 1; i <= MazeMaxCells && !in.AtEnd(); ++i) {
        // The upper bound is the grid just read, for example 0 to 144 for 12 x 12. An entry of 0
        // marks a step with no known route.
        const auto cell = in.ReadNumber(0, doc.CellCount(), "route cell");
        if (!in.Ok()) return;
        doc.MazeRoute[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(cell);
    }
}

} // namespace

// Sets the defaults before any reader runs, so fields a format does not carry keep these values;
// txs, txc and txt files supply only the text.
void ClearMazeForRead(MazeDocument& doc) {
    doc.MazeGrid.fill(0);
    doc.MazeRoute.fill(0);
    doc.GridColumns = 20;
    doc.GridRows = 20;
    doc.FillCharacter = 32;
    doc.LetterCase = 0;
    doc.MazeSpaced = false;
    doc.BoxedLetters = false;
    doc.PuzzleMade = false;
    doc.MazeText.clear();
    doc.AnswersHeading.clear();
    doc.InstructionsHeading.clear();
    doc.HeadingFont.colour = 0;
    // The file holds the spacing only with a maze: a file without one must not inherit the last.
    doc.DoubleLineSpacing = false;
}

// Writes the fields in exactly the order ReadOwnFormat reads them, with flags as -1 for true and 0
// for false.
std::string WriteMazeDocument(const MazeDocument& doc) {
    FieldWriter out;
    out.Quoted(doc.MazeText);
    WriteFontRecord(out, doc.PuzzleFont);
    WriteFontRecord(out, doc.HeadingFont);
    out.Number(doc.PuzzleMade ? -1 : 0);
    out.Quoted(doc.AnswersHeading);
    out.Quoted(doc.InstructionsHeading);
    // For example, 12 across with Smallest possible is written as 112; the reader strips the 100
    // again.
    out.Numbers({doc.GridColumns + (doc.SmallestPossible ? SmallestMark : 0), doc.GridRows});
    out.Numbers({doc.FillCharacter, doc.LetterCase});
    out.Numbers({doc.MazeSpaced ? -1 : 0, doc.BoxedLetters ? -1 : 0});
    if (doc.PuzzleMade) {
        // Clamped to 0..400 so no product can index past MazeGrid; cells are written from index 1.
        const int cells = std::clamp(doc.CellCount(), 0, MazeMaxCells);
        for (int c = 1; c <= cells; ++c) out.Number(doc.MazeGrid[static_cast<std::size_t>(c)]);
        out.Number(doc.DoubleLineSpacing ? -1 : 0);
        // The route is always written in full, 400 entries with 0 where unknown, although the
        // reader accepts a shorter one.
        for (int i = 1; i <= MazeMaxCells; ++i) out.Number(doc.MazeRoute[static_cast<std::size_t>(i)]);
    }
    return out.Take();
}

FileError ReadMazeDocument(std::string_view bytes, std::string_view fileExtension, MazeDocument& doc) {
    ClearMazeForRead(doc);
    FieldReader in(bytes);
    const std::string extension = LowerExtension(fileExtension);
    // These formats carry only text, so every other field keeps its cleared value.
    if (extension == "txs" || extension == "txc") {
        std::string text = in.ReadText("text", TextSpan::Lines);
        // Passing true drops asterisks before the text is cut to length.
        if (in.Ok()) doc.MazeText = MazeTextFromOtherTool(text, true);
    } else if (extension == "txt") {
        std::string text;
        // Joins the fields with a trailing space after each until the text reaches 400 characters
        // or the input ends or fails. CutText then trims any overshoot from the last field.
        while (in.Ok() && !in.AtEnd() && text.size() < MazeMaxTextLength) {
            text += in.ReadText({}, TextSpan::Open);
            text += ' ';
        }
        doc.MazeText = CutText(std::move(text));
    } else {
        // Any other extension, including an empty one, is read as the maze's own format.
        ReadOwnFormat(in, doc);
    }
    // The result is the reader's error state; fields stored before a failure stay in the document.
    return in.Error();
}

std::string MazeTextFromOtherTool(std::string_view text, bool fromTextScrambler) {
    std::string out(text);
    if (fromTextScrambler) out.erase(std::remove(out.begin(), out.end(), '*'), out.end());
    return CutText(std::move(out));
}

// The too-small tests run first, so 1 x 30 reports too small. Examples: 2 x 4 = 8 is under 10 and
// gives 194, 21 x 2 gives 195, and 5 x 2 = 10 passes with 0.
int CheckMazeBoxSize(int across, int down) {
    if (across < 2 || down < 2 || across * down < 10) return 194;
    if (across > MazeMaxSide || down > MazeMaxSide || across * down > MazeMaxCells) return 195;
    return 0;
}

} // namespace lexorin
