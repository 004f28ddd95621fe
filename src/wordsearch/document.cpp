/*
 * Reads and writes the Wordsearch document's field-by-field file format and imports word lists
 * from other tools' files. Writing emits the current layout in one fixed order, and ReadCurrent
 * reads that same order back. When it fails, ReadOlder retries the three older layouts, each from
 * a snapshot of the document taken before the first try, and the furthest error any attempt
 * reached is reported. Font names and styles wait in a Reading until the rows have read, and
 * FinishReading then supplies what older files lack. Trailing rows go through OptionalRows, so a
 * file that ends early keeps the values the document already had.
 */
#include "wordsearch/document.h"

#include "text/charset.h"
#include "text/word_field.h"

#include <algorithm>
#include <cctype>

namespace lexorin {

namespace {

// The first number of a current file; ReadCurrent refuses a file whose first number differs, which
// sends reading on to the older layouts.
constexpr int FormatMark = 55;

// Booleans are written as -1 for true and 0 for false; the readers take any non-zero number as
// true.
std::int64_t Flag(bool value) {
    return value ? -1 : 0;
}

// Font rows read in the middle of the file wait here; fontsRead is set only when the reader is
// still sound after both font rows, and ApplyFonts does nothing otherwise.
struct Reading {
    StoredFont puzzle;
    StoredFont heading;
    bool fontsRead = false;
};

// Reads the six fields of word slot i in the order WriteWordsearchDocument writes them; the slot
// number goes into each field name so an error names the slot, e.g. "sorted position 7". Sorted
// positions must lie in 0 to 50.
void ReadWordRecord(FieldReader& reader, WordsearchDocument& doc, int i) {
    const std::string n = std::to_string(i);
    doc.EntryWords[i] = reader.ReadText("word " + n);
    doc.EntryClues[i] = reader.ReadText("clue " + n);
    doc.SortedWords[i] = reader.ReadText("sorted word " + n);
    doc.SortedClues[i] = reader.ReadText("sorted clue " + n);
    doc.EntryToSorted[i] = reader.ReadNumber(0, WordsearchSlots, "sorted position " + n);
    doc.WordPlaced[i] = reader.ReadNumber(-32768, 32767, "word placed " + n) != 0;
}

// The cells are always written with their digits: an empty field means the fields are out of step.
void ReadCells(FieldReader& reader, WordsearchDocument& doc) {
    // Reads a letter code and a word mark for each cell, stopping early once the reader has
    // failed; CellCount uses GridColumns and GridRows, so both must be read before this is called.
    for (int cell = 0; cell < doc.CellCount() && reader.Ok(); ++cell) {
        doc.LetterGrid[static_cast<std::size_t>(cell)] = reader.ReadWrittenNumber(-1, 255, "grid cell");
        doc.CellWordMarks[static_cast<std::size_t>(cell)] = reader.ReadWrittenNumber(-32768, 32767, "cell mark");
    }
}

/// Rows 6 to 12: the answers heading and the two fonts without their sizes.
void ReadHeadingAndFonts(FieldReader& reader, WordsearchDocument& doc, Reading& reading) {
    doc.AnswersHeading = reader.ReadText("answers heading");
    reading.puzzle = ReadFontNameBoldStyle(reader, "puzzle font");
    reading.heading = ReadFontNameBoldStyle(reader, "heading font");
    reading.fontsRead = reader.Ok();
}

// The optional rows at the end of a file: each one is taken only when it is there and reads; one that is
// missing or unreadable leaves its value as it was and the reading goes on with the next.
class OptionalRows {
public:
    explicit OptionalRows(FieldReader& reader) : reader_(reader) {}
    // Returns whether the row was present and readable; the value is cast to the target's type, so
    // one template serves numeric fields of any type.
    template <typename T> bool Number(T& target, std::int32_t min, std::int32_t max) {
        const auto value = reader_.ReadOptionalNumber(min, max);
        if (value)
            target = static_cast<T>(*value);
        return value.has_value();
    }
    /// A quoted text that does not close is damage: the rows after it could not be found.
    bool Text(std::string& target, std::string_view what, TextSpan span = TextSpan::Line) {
        auto value = reader_.ReadOptionalText(what, span);
        if (value)
            target = std::move(*value);
        return value.has_value();
    }
    FieldReader& Reader() { return reader_; }

private:
    FieldReader& reader_;
};

// The shape numbers the program writes are 0 to 4 and 6; 5 and every other number are refused.
bool IsShape(int shape) {
    return (shape >= 0 && shape <= 4) || shape == 6;
}

// A file that ends before these rows keeps the font sizes and instructions heading the document
// already had.
void ReadSizesAndInstructions(OptionalRows& rows, WordsearchDocument& doc) {
    rows.Number(doc.PuzzleFont.size, 1, MaxFontSize);
    rows.Number(doc.HeadingFont.size, 1, MaxFontSize);
    rows.Text(doc.InstructionsHeading, "instructions heading", TextSpan::Lines);
}

void ReadFillAndEnds(OptionalRows& rows, WordsearchDocument& doc, bool withShape) {
    // FillMode is reset first, so a file without the fill row gets random letters (-1) rather than
    // an earlier document's choice.
    doc.FillMode = -1;
    rows.Number(doc.FillMode, -1, 0);
    rows.Text(doc.HiddenText, "hidden text");
    rows.Number(doc.FreeCellCount, 0, WordsearchCells);
    // Cell indices are checked against the grid just read; with an empty grid the upper bound
    // collapses to 0 so the range stays valid.
    const int lastCell = std::max(doc.CellCount() - 1, 0);
    for (int k = 1; k <= WordsearchSlots; ++k) {
        rows.Number(doc.WordFirstCell[k], 0, lastCell);
        rows.Number(doc.WordLastCell[k], 0, lastCell);
    }
    if (!withShape)
        return;
    // A shape number that names no shape cannot come from the program: the file is damaged there.
    int shape = doc.WordsearchShape;
    // The full int range is accepted so that a number outside the shapes is reported with its
    // value instead of being taken as a missing row.
    if (rows.Number(shape, INT32_MIN, INT32_MAX)) {
        if (!IsShape(shape))
            rows.Reader().Fail(FileError::Malformed, "shape", std::to_string(shape) + " names no shape");
        else
            doc.WordsearchShape = shape;
    }
    int border = 0;
    if (rows.Number(border, -32768, 32767))
        doc.WordsearchBorder = border != 0;
    rows.Text(doc.OwnShapePath, "own shape file");
}

// Reads the current layout in the writer's order. A file with WordCount 0 ends after the word
// records and counts as read; otherwise the grid, instruction lines, heading and fonts are
// required and the rest is optional. Returns false on the first failure, leaving the error in the
// reader.
bool ReadCurrent(FieldReader& reader, WordsearchDocument& doc, Reading& reading) {
    // The mark is checked only while the reader is sound, so a file whose first field already
    // failed keeps that error rather than this one.
    if (reader.ReadNumber("format mark") != FormatMark && reader.Ok())
        reader.Fail(FileError::Malformed, "format mark", "not a current file");
    doc.DirectionCode = reader.ReadNumber("directions");
    doc.LetterCase = reader.ReadNumber(-32768, 32767, "letter case");
    doc.GridColumns = reader.ReadNumber(WordsearchMinSide, WordsearchMaxSide, "grid columns");
    doc.WordCount = reader.ReadNumber(0, WordsearchSlots, "word count");
    doc.ClueMode = reader.ReadNumber(0, 2, "clue mode");
    for (int i = 1; i <= WordsearchSlots; ++i)
        ReadWordRecord(reader, doc, i);
    if (!reader.Ok())
        return false;
    if (doc.WordCount == 0)
        return true;
    doc.GridRows = reader.ReadNumber(WordsearchMinSide, WordsearchMaxSide, "grid rows");
    if (!reader.Ok())
        return false;
    ReadCells(reader, doc);
    for (auto& line : doc.LegacyInstructionLines)
        line = reader.ReadText("instruction line");
    ReadHeadingAndFonts(reader, doc, reading);
    if (!reader.Ok())
        return false;
    OptionalRows rows(reader);
    ReadSizesAndInstructions(rows, doc);
    ReadFillAndEnds(rows, doc, true);
    return reader.Ok();
}

// The three older layouts, tried in this order; they differ in the number of word records (50, 40,
// 25) and in which trailing rows they hold.
enum class Older { A, B, C };

// Reads one older layout into doc. On a reading failure `error` takes the reader's error; the
// first-line check and format B's instruction check return false without setting it, so the error
// of another attempt stays the furthest.
bool ReadOlder(std::string_view bytes, WordsearchDocument& doc, Reading& reading, Older format, FileError& error) {
    FieldReader reader(bytes);
    const int records = format == Older::A ? 50 : format == Older::B ? 40 : 25;
    doc.DirectionCode = reader.ReadNumber("directions");
    doc.LetterCase = reader.ReadNumber(-32768, 32767, "letter case");
    const int size = reader.ReadNumber(WordsearchMinSide, WordsearchMaxSide, "grid size");
    doc.WordCount = reader.ReadNumber(0, records, "word count");
    doc.ClueMode = reader.ReadNumber(0, 2, "clue mode");
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    // The older files hold exactly five numbers on their first line: a current file whose reading
    // failed (a sixth number follows) is damaged, not older.
    if (reader.Position() < bytes.size() && bytes[reader.Position() - 1] != '\n')
        return false;
    // Older files store one side length, used for both sides and kept as LegacyGridSize.
    doc.GridColumns = doc.GridRows = doc.LegacyGridSize = size;
    for (int i = 1; i <= records; ++i)
        ReadWordRecord(reader, doc, i);
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    // Format B's sorted positions past the word count are zeroed.
    if (format == Older::B) {
        for (int i = doc.WordCount + 1; i <= records; ++i)
            doc.EntryToSorted[i] = 0;
    }
    // Only format A holds the fill rows, so the other layouts get random letters; format A has no
    // shape row and is read as a rectangle with a border.
    if (format != Older::A)
        doc.FillMode = -1;
    if (format == Older::A) {
        doc.WordsearchShape = 0;
        doc.WordsearchBorder = true;
    }
    if (doc.WordCount == 0)
        return true;
    ReadCells(reader, doc);
    for (auto& line : doc.LegacyInstructionLines)
        line = reader.ReadText("instruction line");
    // Format B is told apart by its instruction lines: each of the five must start with a code
    // above 64, and a blank line or a lower code means the bytes are another layout.
    if (format == Older::B && reader.Ok()) {
        for (const auto& line : doc.LegacyInstructionLines) {
            if (line.empty() || static_cast<unsigned char>(line.front()) <= 64)
                return false;
        }
    }
    ReadHeadingAndFonts(reader, doc, reading);
    if (reader.Ok()) {
        OptionalRows rows(reader);
        ReadSizesAndInstructions(rows, doc);
        if (format == Older::A)
            ReadFillAndEnds(rows, doc, false);
    }
    error = reader.Error();
    return reader.Ok();
}

// Current and format A files pack the font style into one field; formats B and C hold an italic
// flag.
void ApplyFonts(WordsearchDocument& doc, const Reading& reading, bool packed) {
    if (!reading.fontsRead)
        return;
    const auto rule = packed ? FontStyleField::Packed : FontStyleField::ItalicFlag;
    reading.puzzle.ApplyTo(doc.PuzzleFont, rule);
    reading.heading.ApplyTo(doc.HeadingFont, rule);
}

void FinishReading(WordsearchDocument& doc, const Reading& reading, bool packed) {
    // GridRows is still 0 when no grid rows row was read (an older file or a file without a
    // puzzle); the single legacy size then stands for both sides.
    if (doc.GridRows == 0)
        doc.GridRows = doc.LegacyGridSize;
    ApplyFonts(doc, reading, packed);
    // Older files keep the instructions as up to five lines; they become the heading, each
    // non-empty line ending in CRLF, and are then cleared so only the heading holds them.
    if (doc.InstructionsHeading.empty()) {
        for (const auto& line : doc.LegacyInstructionLines) {
            if (!line.empty())
                doc.InstructionsHeading += line + "\r\n";
        }
    }
    for (auto& line : doc.LegacyInstructionLines)
        line.clear();
}

// Letters that older scrambler files keep: codes 65 to 90, 97 to 122 and 192 upward.
bool IsOlderScramblerLetter(unsigned char code) {
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122) || code >= 192;
}

std::string KeepOlderScramblerLetters(std::string_view word) {
    std::string out;
    for (char ch : word) {
        if (IsOlderScramblerLetter(static_cast<unsigned char>(ch)))
            out += ch;
    }
    return out;
}

// Takes the word of each scrambler record and skips the field after it; `older` switches to the
// older letter rule. Returns whether the reader is still sound after all records.
bool ImportScrambler(std::string_view bytes, WordsearchDocument& doc, int records, bool older) {
    FieldReader reader(bytes);
    for (int i = 1; i <= records; ++i) {
        const std::string word = reader.ReadText();
        reader.Skip();
        doc.EntryWords[i] = older ? KeepOlderScramblerLetters(word) : FilterLetters(word, false);
    }
    return reader.Ok();
}

// Whether a field is an integer: trailing spaces dropped, an optional minus, then digits only;
// e.g. "-12  " is, while "-" and "" are not.
bool IsNumberText(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Each crossword entry is a word, a clue and five further fields that are skipped; the two leading
// numbers are read and dropped.
bool ImportCrossword(std::string_view bytes, WordsearchDocument& doc, int records) {
    FieldReader reader(bytes);
    reader.ReadNumber(); // FittedCount and ClueMode
    reader.ReadNumber();
    for (int i = 1; i <= records; ++i) {
        doc.EntryWords[i] = reader.ReadText();
        doc.EntryClues[i] = reader.ReadText();
        reader.Skip(5);
    }
    // An older 25-entry file with a made crossword continues with its grid, one number a line:
    // read as 40 entries, the grid's cells would become words. A current file's 26th entry holds a
    // word and a quoted clue, never two numbers.
    if (records > 25 && IsNumberText(doc.EntryWords[26]) && IsNumberText(doc.EntryClues[26]))
        return false;
    return reader.Ok();
}

// Every field of a plain list becomes a word, up to the 50 slots; further fields are ignored.
void ImportTextList(std::string_view bytes, WordsearchDocument& doc, bool keepSymbols) {
    FieldReader reader(bytes);
    const int items = std::min(reader.CountRemainingFields(), WordsearchSlots);
    for (int i = 1; i <= items; ++i)
        doc.EntryWords[i] = FilterLetters(reader.ReadText(), keepSymbols);
}

std::string LowerExtension(std::string_view extension) {
    std::string out(extension);
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace

// Fields go out in the order ReadCurrent reads them, so a change here needs the same change there.
// The cell loop is clamped to the 400-cell arrays.
std::string WriteWordsearchDocument(const WordsearchDocument& doc) {
    FieldWriter out;
    out.Numbers({FormatMark, doc.DirectionCode, doc.LetterCase, doc.GridColumns, doc.WordCount, doc.ClueMode});
    for (int i = 1; i <= WordsearchSlots; ++i) {
        WriteWordField(out, doc.EntryWords[i]);
        out.Quoted(doc.EntryClues[i]);
        WriteWordField(out, doc.SortedWords[i]);
        out.Quoted(doc.SortedClues[i]);
        out.Number(doc.EntryToSorted[i]).Number(Flag(doc.WordPlaced[i]));
    }
    if (doc.WordCount == 0)
        return out.Take();
    out.Number(doc.GridRows);
    const int cells = std::clamp(doc.CellCount(), 0, WordsearchCells);
    for (int cell = 0; cell < cells; ++cell) {
        out.Numbers(
            {doc.LetterGrid[static_cast<std::size_t>(cell)], doc.CellWordMarks[static_cast<std::size_t>(cell)]});
    }
    for (const auto& line : doc.LegacyInstructionLines)
        WriteWordField(out, line);
    out.Quoted(doc.AnswersHeading);
    WriteFontNameBoldStyle(out, doc.PuzzleFont, FontStyleField::Packed);
    WriteFontNameBoldStyle(out, doc.HeadingFont, FontStyleField::Packed);
    out.Number(doc.PuzzleFont.size).Number(doc.HeadingFont.size);
    out.Quoted(doc.InstructionsHeading);
    out.Bare(doc.FillMode).Quoted(doc.HiddenText).Bare(doc.FreeCellCount);
    for (int k = 1; k <= WordsearchSlots; ++k)
        out.Number(doc.WordFirstCell[k]).Number(doc.WordLastCell[k]);
    out.Bare(doc.WordsearchShape).Bare(Flag(doc.WordsearchBorder)).Quoted(doc.OwnShapePath);
    return out.Take();
}

// ClueMode goes back to 1 and the shape to the rectangle; options such as directions, letter case
// and fill stay as they were.
void ClearForOpen(WordsearchDocument& doc) {
    doc.LetterGrid.fill(0);
    doc.CellWordMarks.fill(0);
    for (int i = 1; i <= WordsearchSlots; ++i) {
        doc.EntryWords[i].clear();
        doc.EntryClues[i].clear();
        doc.SortedWords[i].clear();
        doc.SortedClues[i].clear();
    }
    doc.InstructionsHeading.clear();
    doc.AnswersHeading.clear();
    doc.HeadingFont.colour = 0;
    doc.WordCount = 0;
    doc.WordsearchShape = 0;
    doc.OwnShapePath.clear();
    doc.ClueMode = 1;
}

WordsearchReadResult ReadWordsearchDocument(std::string_view bytes, std::string_view extension, WordsearchDocument& doc,
                                            const WordsearchReadOptions& options) {
    // GridRows 0 marks that no grid rows row has been read yet; FinishReading and the import
    // branch then fall back to LegacyGridSize.
    doc.WordFirstCell.fill(0);
    doc.WordLastCell.fill(0);
    doc.GridRows = 0;
    doc.OwnShapePath.clear();
    const std::string kind = LowerExtension(extension);
    // Each attempt starts from this copy, so one layout's partly read fields never leak into the
    // next.
    const WordsearchDocument start = doc;
    constexpr int CannotRead = 162;

    // Imports fill only the word list, and WordCount is set to 0 afterwards, so the result is
    // never a made puzzle. A scrambler file is tried with 50 records and then as an older
    // 25-record file; a crossword file with 40 entries and then 25.
    if (kind == "lxs" || kind == "lxx" || kind == "txt") {
        doc.FillMode = -1;
        bool ok = true;
        if (kind == "lxs") {
            ok = ImportScrambler(bytes, doc, 50, false);
            if (!ok) {
                doc = start;
                doc.FillMode = -1;
                ok = ImportScrambler(bytes, doc, 25, true);
            }
        } else if (kind == "lxx") {
            ok = ImportCrossword(bytes, doc, 40);
            if (!ok) {
                doc = start;
                doc.FillMode = -1;
                ok = ImportCrossword(bytes, doc, 25);
            }
        } else {
            ImportTextList(bytes, doc, options.keepSymbols);
        }
        doc.WordCount = 0;
        if (doc.GridRows == 0)
            doc.GridRows = doc.LegacyGridSize;
        // A failed import puts the document back as it was before reading.
        if (!ok) {
            doc = start;
            doc.GridRows = doc.LegacyGridSize;
            return {false, CannotRead};
        }
        return {};
    }

    // Each failed attempt's error goes through FurtherError, so the message names the furthest
    // point any layout reached.
    FileError furthest;
    {
        FieldReader reader(bytes);
        Reading reading;
        if (ReadCurrent(reader, doc, reading)) {
            FinishReading(doc, reading, true);
            return {};
        }
        furthest = reader.Error();
    }
    // The older layouts are tried in the order A, B, C, and the first that reads wins.
    for (const Older format : {Older::A, Older::B, Older::C}) {
        doc = start;
        Reading reading;
        FileError error;
        if (ReadOlder(bytes, doc, reading, format, error)) {
            FinishReading(doc, reading, format == Older::A);
            return {};
        }
        furthest = FurtherError(furthest, error);
    }
    doc = start;
    doc.GridRows = doc.LegacyGridSize;
    return {false, CannotRead, furthest.detail};
}

} // namespace lexorin
