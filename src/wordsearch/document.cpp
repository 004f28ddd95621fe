#include "wordsearch/document.h"

#include "text/charset.h"

#include <algorithm>
#include <cctype>

namespace lexorin {

namespace {

constexpr int FormatMark = 55;

std::int64_t Flag(bool value) {
    return value ? -1 : 0;
}

// The items of a font as the file stores them; the italic-and-colour value is unpacked once the
// whole file has been read, by the rule of the format it came from.
struct StoredFont {
    std::string name;
    bool bold = false;
    std::int32_t italicAndColour = 0;
};

struct Reading {
    StoredFont puzzle;
    StoredFont heading;
    bool fontsRead = false;
};

void ReadWordRecord(FieldReader& reader, WordsearchDocument& doc, int i) {
    doc.EntryWords[i] = reader.ReadText();
    doc.EntryClues[i] = reader.ReadText();
    doc.SortedWords[i] = reader.ReadText();
    doc.SortedClues[i] = reader.ReadText();
    doc.EntryToSorted[i] = reader.ReadNumber(0, WordsearchSlots);
    doc.WordPlaced[i] = reader.ReadNumber(-32768, 32767) != 0;
}

void ReadCells(FieldReader& reader, WordsearchDocument& doc) {
    for (int cell = 0; cell < doc.CellCount() && reader.Ok(); ++cell) {
        doc.LetterGrid[static_cast<std::size_t>(cell)] = reader.ReadNumber(-1, 255);
        doc.CellWordMarks[static_cast<std::size_t>(cell)] = reader.ReadNumber(-32768, 32767);
    }
}

/// Rows 6 to 12: the answers heading and the two fonts without their sizes.
void ReadHeadingAndFonts(FieldReader& reader, WordsearchDocument& doc, Reading& reading) {
    doc.AnswersHeading = reader.ReadText();
    reading.puzzle.name = reader.ReadText();
    reading.puzzle.bold = reader.ReadNumber() != 0;
    reading.puzzle.italicAndColour = reader.ReadNumber();
    reading.heading.name = reader.ReadText();
    reading.heading.bold = reader.ReadNumber() != 0;
    reading.heading.italicAndColour = reader.ReadNumber();
    reading.fontsRead = reader.Ok();
}

// The optional rows at the end of a file: each one is taken only when it reads; the first that is
// missing or damaged ends the reading and leaves it and the rest as they were.
class OptionalRows {
public:
    explicit OptionalRows(FieldReader& reader) : reader_(reader) {}
    bool Number(int& target, std::int32_t min, std::int32_t max) {
        if (!Usable())
            return false;
        const std::int32_t value = reader_.ReadNumber(min, max);
        if (!reader_.Ok())
            return stopped_ = true, false;
        target = value;
        return true;
    }
    bool Text(std::string& target) {
        if (!Usable())
            return false;
        std::string value = reader_.ReadText();
        if (!reader_.Ok())
            return stopped_ = true, false;
        target = std::move(value);
        return true;
    }

private:
    bool Usable() {
        if (stopped_ || !reader_.Ok() || reader_.AtEnd())
            stopped_ = true;
        return !stopped_;
    }
    FieldReader& reader_;
    bool stopped_ = false;
};

void ReadSizesAndInstructions(OptionalRows& rows, WordsearchDocument& doc) {
    rows.Number(doc.PuzzleFont.size, 1, 400);
    rows.Number(doc.HeadingFont.size, 1, 400);
    rows.Text(doc.InstructionsHeading);
}

void ReadFillAndEnds(OptionalRows& rows, WordsearchDocument& doc, bool withShape) {
    doc.FillMode = -1;
    int fill = -1;
    if (rows.Number(fill, -1, 0))
        doc.FillMode = fill;
    rows.Text(doc.HiddenText);
    rows.Number(doc.FreeCellCount, 0, WordsearchCells);
    const int lastCell = std::max(doc.CellCount() - 1, 0);
    for (int k = 1; k <= WordsearchSlots; ++k) {
        rows.Number(doc.WordFirstCell[k], 0, lastCell);
        rows.Number(doc.WordLastCell[k], 0, lastCell);
    }
    if (!withShape)
        return;
    int shape = doc.WordsearchShape;
    if (rows.Number(shape, 0, 6) && shape != 5)
        doc.WordsearchShape = shape;
    int border = 0;
    if (rows.Number(border, -32768, 32767))
        doc.WordsearchBorder = border != 0;
    rows.Text(doc.OwnShapePath);
}

bool ReadCurrent(FieldReader& reader, WordsearchDocument& doc, Reading& reading) {
    if (reader.ReadNumber() != FormatMark || !reader.Ok())
        return false;
    doc.DirectionCode = reader.ReadNumber();
    doc.LetterCase = reader.ReadNumber(-32768, 32767);
    doc.GridColumns = reader.ReadNumber(1, WordsearchMaxSide);
    doc.WordCount = reader.ReadNumber(0, WordsearchSlots);
    doc.ClueMode = reader.ReadNumber(0, 2);
    for (int i = 1; i <= WordsearchSlots; ++i)
        ReadWordRecord(reader, doc, i);
    if (!reader.Ok())
        return false;
    if (doc.WordCount == 0)
        return true;
    doc.GridRows = reader.ReadNumber(1, WordsearchMaxSide);
    if (!reader.Ok())
        return false;
    ReadCells(reader, doc);
    for (auto& line : doc.LegacyInstructionLines)
        line = reader.ReadText();
    ReadHeadingAndFonts(reader, doc, reading);
    if (!reader.Ok())
        return false;
    OptionalRows rows(reader);
    ReadSizesAndInstructions(rows, doc);
    ReadFillAndEnds(rows, doc, true);
    return true;
}

enum class Older { A, B, C };

bool ReadOlder(std::string_view bytes, WordsearchDocument& doc, Reading& reading, Older format) {
    FieldReader reader(bytes);
    const int records = format == Older::A ? 50 : format == Older::B ? 40 : 25;
    doc.DirectionCode = reader.ReadNumber();
    doc.LetterCase = reader.ReadNumber(-32768, 32767);
    const int size = reader.ReadNumber(1, WordsearchMaxSide);
    doc.WordCount = reader.ReadNumber(0, records);
    doc.ClueMode = reader.ReadNumber(0, 2);
    if (!reader.Ok())
        return false;
    // The older files hold exactly five numbers on their first line: a current file whose reading
    // failed (a sixth number follows) is damaged, not older.
    if (reader.Position() < bytes.size() && bytes[reader.Position() - 1] != '\n')
        return false;
    doc.GridColumns = doc.GridRows = doc.LegacyGridSize = size;
    for (int i = 1; i <= records; ++i)
        ReadWordRecord(reader, doc, i);
    if (!reader.Ok())
        return false;
    if (format == Older::B) {
        for (int i = doc.WordCount + 1; i <= records; ++i)
            doc.EntryToSorted[i] = 0;
    }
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
        line = reader.ReadText();
    if (format == Older::B) {
        for (const auto& line : doc.LegacyInstructionLines) {
            if (line.empty() || static_cast<unsigned char>(line.front()) <= 64)
                return false;
        }
    }
    ReadHeadingAndFonts(reader, doc, reading);
    if (!reader.Ok())
        return false;
    OptionalRows rows(reader);
    ReadSizesAndInstructions(rows, doc);
    if (format == Older::A)
        ReadFillAndEnds(rows, doc, false);
    return true;
}

void ApplyFonts(WordsearchDocument& doc, const Reading& reading, bool packed) {
    if (!reading.fontsRead)
        return;
    const auto apply = [packed](WordsearchFont& font, const StoredFont& stored) {
        font.name = stored.name;
        font.bold = stored.bold;
        if (packed) {
            UnpackFontStyle(stored.italicAndColour, font.italic, font.colour);
        } else {
            font.italic = stored.italicAndColour != 0;
        }
    };
    apply(doc.PuzzleFont, reading.puzzle);
    apply(doc.HeadingFont, reading.heading);
}

void FinishReading(WordsearchDocument& doc, const Reading& reading, bool packed) {
    if (doc.GridRows == 0)
        doc.GridRows = doc.LegacyGridSize;
    ApplyFonts(doc, reading, packed);
    if (doc.InstructionsHeading.empty()) {
        for (const auto& line : doc.LegacyInstructionLines) {
            if (!line.empty())
                doc.InstructionsHeading += line + "\r\n";
        }
    }
    for (auto& line : doc.LegacyInstructionLines)
        line.clear();
}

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

bool ImportScrambler(std::string_view bytes, WordsearchDocument& doc, int records, bool older) {
    FieldReader reader(bytes);
    for (int i = 1; i <= records; ++i) {
        const std::string word = reader.ReadText();
        reader.Skip();
        doc.EntryWords[i] = older ? KeepOlderScramblerLetters(word) : FilterLetters(word, false);
    }
    return reader.Ok();
}

bool IsNumberText(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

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

std::string WriteWordsearchDocument(const WordsearchDocument& doc) {
    FieldWriter out;
    out.Numbers({FormatMark, doc.DirectionCode, doc.LetterCase, doc.GridColumns, doc.WordCount, doc.ClueMode});
    for (int i = 1; i <= WordsearchSlots; ++i) {
        out.Plain(doc.EntryWords[i]).Quoted(doc.EntryClues[i]);
        out.Plain(doc.SortedWords[i]).Quoted(doc.SortedClues[i]);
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
        out.Plain(line);
    out.Quoted(doc.AnswersHeading);
    out.Plain(doc.PuzzleFont.name).Number(Flag(doc.PuzzleFont.bold));
    out.Number(PackFontStyle(doc.PuzzleFont.italic, doc.PuzzleFont.colour));
    out.Plain(doc.HeadingFont.name).Number(Flag(doc.HeadingFont.bold));
    out.Number(PackFontStyle(doc.HeadingFont.italic, doc.HeadingFont.colour));
    out.Number(doc.PuzzleFont.size).Number(doc.HeadingFont.size);
    out.Quoted(doc.InstructionsHeading);
    out.Bare(doc.FillMode).Quoted(doc.HiddenText).Bare(doc.FreeCellCount);
    for (int k = 1; k <= WordsearchSlots; ++k)
        out.Number(doc.WordFirstCell[k]).Number(doc.WordLastCell[k]);
    out.Bare(doc.WordsearchShape).Bare(Flag(doc.WordsearchBorder)).Quoted(doc.OwnShapePath);
    return out.Take();
}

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
    doc.WordFirstCell.fill(0);
    doc.WordLastCell.fill(0);
    doc.GridRows = 0;
    doc.OwnShapePath.clear();
    const std::string kind = LowerExtension(extension);
    const WordsearchDocument start = doc;
    constexpr int CannotRead = 162;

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
        if (!ok) {
            doc = start;
            doc.GridRows = doc.LegacyGridSize;
            return {false, CannotRead};
        }
        return {};
    }

    {
        FieldReader reader(bytes);
        Reading reading;
        if (ReadCurrent(reader, doc, reading)) {
            FinishReading(doc, reading, true);
            return {};
        }
    }
    for (const Older format : {Older::A, Older::B, Older::C}) {
        doc = start;
        Reading reading;
        if (ReadOlder(bytes, doc, reading, format)) {
            FinishReading(doc, reading, format == Older::A);
            return {};
        }
    }
    doc = start;
    doc.GridRows = doc.LegacyGridSize;
    return {false, CannotRead};
}

} // namespace lexorin
