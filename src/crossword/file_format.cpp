#include "crossword/file_format.h"

#include "text/charset.h"
#include "text/fields.h"
#include "text/word_field.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace lexorin {
namespace {

constexpr int OlderEntries = 25;

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The values read before they are applied: the five instruction lines of the older layout and the two
// fonts, whose italic fields may hold a packed italic-and-colour number.
struct Pending {
    std::array<std::string, 5> instructionLines{};
    StoredFont puzzle;
    StoredFont heading;
    bool fontsRead = false;
};

// Reads the rest of an entry record after its word.
void ReadRecordRest(FieldReader& r, CrosswordDocument& d, int i, std::string word) {
    const auto e = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i + 1);
    auto& layout = d.Layout;
    d.EntryWords[e] = std::move(word);
    d.EntryClues[e] = r.ReadText("clue " + n);
    layout.EntryToSorted[e] = r.ReadNumber(0, CrosswordEntries - 1, "sorted index " + n);
    layout.SortedClues[e] = r.ReadText("sorted clue " + n);
    layout.WordStart[e] = r.ReadNumber(-1, CrosswordCells - 1, "word start " + n);
    layout.WordDirection[e] = r.ReadNumber(0, 1, "word direction " + n);
    layout.EntryPlaced[e] = r.ReadNumber("word placed " + n) != 0;
}

// Fields 3.1 to 3.9: the grid, the five instruction lines, the answers heading and the fonts.
bool ReadLayoutHead(FieldReader& r, CrosswordDocument& d, Pending& pending) {
    for (auto& cell : d.Layout.LetterGrid)
        cell = static_cast<std::int16_t>(r.ReadNumber(0, 255, "grid cell"));
    for (auto& line : pending.instructionLines)
        line = r.ReadText("instruction line");
    d.AnswersHeading = r.ReadText("answers heading");
    pending.puzzle = ReadFontNameBoldStyle(r, "puzzle font");
    pending.heading = ReadFontNameBoldStyle(r, "heading font");
    pending.fontsRead = r.Ok();
    return r.Ok();
}

// Fields 3.10 to 3.12, present in both layouts but optional: a missing or unreadable field leaves the
// value in place and the reading goes on.
void ReadSizesAndInstructions(FieldReader& r, CrosswordDocument& d) {
    if (const auto size = r.ReadOptionalNumber(1, MaxFontSize))
        d.PuzzleFont.size = static_cast<std::int16_t>(*size);
    if (const auto size = r.ReadOptionalNumber(1, MaxFontSize))
        d.HeadingFont.size = static_cast<std::int16_t>(*size);
    if (auto instructions = r.ReadOptionalText("instructions heading", TextSpan::Lines))
        d.InstructionsHeading = std::move(*instructions);
}

// Fields 3.13 to 3.18 of the current layout: background fill and the hidden-word selection. The count
// of selected cells says how many lines follow, so a count that cannot be valid is damage.
void ReadCurrentTail(FieldReader& r, CrosswordDocument& d) {
    if (const auto fill = r.ReadOptionalNumber(INT32_MIN, INT32_MAX))
        d.CrosswordBackgroundFill = *fill != 0;
    if (const auto colour = r.ReadOptionalNumber(INT32_MIN, INT32_MAX))
        d.CrosswordBackgroundColour = *colour;
    if (!r.Ok() || r.AtEnd())
        return;
    const int count = r.ReadNumber(0, CrosswordMaxSelected, "selected letters");
    // The selection is taken whole or not at all: a cell outside the grid or listed twice drops it.
    std::array<bool, CrosswordCells> flags{};
    bool usable = true;
    for (int i = 0; i < count && r.Ok(); ++i) {
        const auto cell = r.ReadOptionalNumber(0, CrosswordCells - 1);
        if (!cell || flags[static_cast<std::size_t>(*cell)])
            usable = false;
        else
            flags[static_cast<std::size_t>(*cell)] = true;
    }
    if (!r.Ok())
        return;
    if (usable) {
        d.CellSelected = flags;
        d.SelectedBoxCount = count;
    }
    if (const auto number = r.ReadOptionalNumber(INT32_MIN, INT32_MAX))
        d.NumberSelectedBoxes = *number != 0;
    for (auto& position : d.SelectedOrder)
        if (const auto cell = r.ReadOptionalNumber(0, CrosswordCells - 1))
            position = *cell;
}

enum class ReadStatus { Ok, Failed, Older };

ReadStatus ReadCurrentLayout(std::string_view bytes, CrosswordDocument& d, Pending& pending, bool detectOlder,
                             FileError& error) {
    FieldReader r(bytes);
    d.Layout.FittedCount = r.ReadNumber(0, CrosswordEntries, "words laid");
    d.ClueMode = r.ReadNumber(0, 2, "clue mode");
    for (int i = 0; i < CrosswordEntries && r.Ok(); ++i) {
        std::string word = r.ReadText("word " + std::to_string(i + 1));
        if (!r.Ok())
            break;
        // An older 25-entry file has its first grid cell where the 26th word would be.
        if (detectOlder && TrimRight(word) == "0" && (i == d.Layout.FittedCount + 1 || i == OlderEntries))
            return ReadStatus::Older;
        ReadRecordRest(r, d, i, std::move(word));
    }
    if (r.Ok() && d.Layout.FittedCount != 0 && ReadLayoutHead(r, d, pending)) {
        ReadSizesAndInstructions(r, d);
        ReadCurrentTail(r, d);
    }
    error = r.Error();
    return r.Ok() ? ReadStatus::Ok : ReadStatus::Failed;
}

bool ReadOlderLayout(std::string_view bytes, CrosswordDocument& d, Pending& pending, FileError& error) {
    FieldReader r(bytes);
    d.Layout.FittedCount = r.ReadNumber(0, OlderEntries, "words laid");
    d.ClueMode = r.ReadNumber(0, 2, "clue mode");
    for (int i = 0; i < OlderEntries && r.Ok(); ++i) {
        std::string word = r.ReadText("word " + std::to_string(i + 1));
        ReadRecordRest(r, d, i, std::move(word));
    }
    if (r.Ok() && d.Layout.FittedCount != 0 && ReadLayoutHead(r, d, pending))
        ReadSizesAndInstructions(r, d);
    error = r.Error();
    return r.Ok();
}

std::string KeepCodes(std::string_view text, const std::function<bool(int)>& keep) {
    std::string out;
    for (char ch : text)
        if (keep(static_cast<unsigned char>(ch)))
            out += ch;
    return out;
}

bool OlderScramblerLetter(int code) {
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122) || code >= 192;
}

// The first 40 of a Word Scrambler file's 50 word pairs (word, scrambled form), letters only.
bool ImportScrambler(std::string_view bytes, CrosswordDocument& d, int pairs, const std::function<bool(int)>& keep) {
    FieldReader r(bytes);
    for (int i = 0; i < pairs && r.Ok(); ++i) {
        std::string word = r.ReadText();
        r.Skip();
        if (r.Ok())
            d.EntryWords[static_cast<std::size_t>(i)] = KeepCodes(word, keep);
    }
    return r.Ok();
}

// A Wordsearch file: a header of `headerNumbers`, then records of word, clue, two texts and two numbers.
ReadStatus ImportWordsearch(std::string_view bytes, CrosswordDocument& d, int headerNumbers, int records) {
    FieldReader r(bytes);
    for (int i = 0; i < headerNumbers; ++i)
        r.ReadNumber();
    for (int i = 0; i < records && r.Ok(); ++i) {
        std::string word = r.ReadText();
        std::string clue = r.ReadText();
        r.Skip(2);
        r.ReadNumber();
        r.ReadNumber();
        if (!r.Ok())
            break;
        // A word that starts with a digit means the fields are out of step: an older file. The older
        // reader is the last resort and takes such a word as it stands.
        if (headerNumbers == 6 && !word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
            return ReadStatus::Older;
        d.EntryWords[static_cast<std::size_t>(i)] = std::move(word);
        d.EntryClues[static_cast<std::size_t>(i)] = std::move(clue);
    }
    return r.Ok() ? ReadStatus::Ok : ReadStatus::Failed;
}

void ImportTextList(std::string_view bytes, CrosswordDocument& d, bool keepSymbols) {
    FieldReader r(bytes);
    for (int i = 0; i < CrosswordEntries && r.Ok() && !r.AtEnd(); ++i)
        d.EntryWords[static_cast<std::size_t>(i)] = FilterLetters(r.ReadText(), keepSymbols);
}

int FirstLetterRow(const CrosswordLayout& layout) {
    for (int cell = 0; cell < CrosswordCells; ++cell)
        if (layout.LetterGrid[static_cast<std::size_t>(cell)] > 0)
            return cell / CrosswordSide;
    return 0;
}

int FirstLetterColumn(const CrosswordLayout& layout) {
    for (int column = 0; column < CrosswordSide; ++column)
        for (int row = 0; row < CrosswordSide; ++row)
            if (layout.LetterGrid[static_cast<std::size_t>(row * CrosswordSide + column)] > 0)
                return column;
    return 0;
}

// A grid saved with empty rows or columns left above or beside it (the maker crops at most nine) is
// cropped further when it is opened; the selected letters of the hidden word move with their cells, or
// the circles and the hidden word would land on other letters. A selected cell that would leave the
// grid (a damaged file) drops the selection, as any other unusable selection does.
void MoveSelection(CrosswordDocument& d, int rowsUp, int columnsLeft) {
    if (rowsUp == 0 && columnsLeft == 0)
        return;
    const int offset = rowsUp * CrosswordSide + columnsLeft;
    std::array<bool, CrosswordCells> moved{};
    for (int cell = 0; cell < CrosswordCells; ++cell) {
        if (!d.CellSelected[static_cast<std::size_t>(cell)])
            continue;
        if (cell / CrosswordSide < rowsUp || cell % CrosswordSide < columnsLeft) {
            d.CellSelected.fill(false);
            d.SelectedBoxCount = 0;
            return;
        }
        moved[static_cast<std::size_t>(cell - offset)] = true;
    }
    const int count = std::clamp(d.SelectedBoxCount, 0, CrosswordMaxSelected);
    for (int p = 0; p < count; ++p) {
        int& cell = d.SelectedOrder[static_cast<std::size_t>(p)];
        if (cell >= 0 && cell < CrosswordCells && d.CellSelected[static_cast<std::size_t>(cell)])
            cell -= offset;
    }
    d.CellSelected = moved;
}

std::string LowerExtension(std::string_view extension) {
    std::string out;
    for (char ch : extension)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace

std::string WriteCrossword(const CrosswordDocument& d) {
    const auto& layout = d.Layout;
    FieldWriter w;
    w.Numbers({layout.FittedCount, d.ClueMode});
    for (std::size_t i = 0; i < CrosswordEntries; ++i) {
        WriteWordField(w, d.EntryWords[i]);
        w.Quoted(d.EntryClues[i]);
        w.Number(layout.EntryToSorted[i]);
        w.Quoted(layout.SortedClues[i]);
        w.Number(layout.WordStart[i]);
        w.Number(layout.WordDirection[i]);
        w.Number(layout.EntryPlaced[i] ? -1 : 0);
    }
    if (layout.FittedCount == 0)
        return w.Take();
    for (auto cell : layout.LetterGrid)
        w.Number(cell);
    for (int i = 0; i < 5; ++i)
        w.EmptyLine();
    w.Quoted(d.AnswersHeading);
    WriteFontNameBoldStyle(w, d.PuzzleFont, FontStyleField::FlagOrPacked);
    WriteFontNameBoldStyle(w, d.HeadingFont, FontStyleField::FlagOrPacked);
    w.Number(d.PuzzleFont.size);
    w.Number(d.HeadingFont.size);
    w.Quoted(d.InstructionsHeading);
    w.Number(d.CrosswordBackgroundFill ? -1 : 0);
    w.Number(d.CrosswordBackgroundColour);
    w.Number(d.SelectedBoxCount);
    if (d.SelectedBoxCount > 0) {
        for (int cell = 0; cell < CrosswordCells; ++cell)
            if (d.CellSelected[static_cast<std::size_t>(cell)])
                w.Number(cell);
    }
    w.Number(d.NumberSelectedBoxes ? -1 : 0);
    for (int cell : d.SelectedOrder)
        w.Number(cell);
    return w.Take();
}

CrosswordReadResult ReadCrossword(std::string_view bytes, std::string_view extension,
                                  const CrosswordReadContext& context) {
    // What opening clears before it reads.
    CrosswordDocument base;
    base.PuzzleFont = context.PuzzleFont;
    base.HeadingFont = context.HeadingFont;
    base.HeadingFont.colour = 0;

    CrosswordReadResult result;
    const std::string kind = LowerExtension(extension.size() > 3 ? extension.substr(extension.size() - 3) : extension);
    CrosswordDocument d = base;
    Pending pending;
    bool ok = true;

    if (kind == "lxs") {
        result.From = CrosswordReadResult::Source::WordScrambler;
        if (!ImportScrambler(bytes, d, CrosswordEntries, IsLetter)) {
            d = base;
            ok = ImportScrambler(bytes, d, OlderEntries, OlderScramblerLetter);
        }
    } else if (kind == "lxw") {
        result.From = CrosswordReadResult::Source::Wordsearch;
        if (ImportWordsearch(bytes, d, 6, CrosswordEntries) != ReadStatus::Ok) {
            d = base;
            ok = ImportWordsearch(bytes, d, 5, OlderEntries) == ReadStatus::Ok;
        }
    } else if (kind == "txt") {
        result.From = CrosswordReadResult::Source::TextList;
        ImportTextList(bytes, d, context.KeepAllCharacters || context.FocusInClueBox);
    } else {
        result.From = CrosswordReadResult::Source::Crossword;
        FileError currentError;
        const ReadStatus status = ReadCurrentLayout(bytes, d, pending, true, currentError);
        if (status != ReadStatus::Ok) {
            d = base;
            pending = {};
            FileError olderError;
            ok = ReadOlderLayout(bytes, d, pending, olderError);
            // A word "0" typed with Ctrl+D looks like an older file's first grid cell; when the older
            // reader cannot make sense of the file, it is a current one after all.
            if (!ok && status == ReadStatus::Older) {
                CrosswordDocument current = base;
                Pending currentPending;
                if (ReadCurrentLayout(bytes, current, currentPending, false, currentError) == ReadStatus::Ok) {
                    d = std::move(current);
                    pending = currentPending;
                    ok = true;
                }
            }
            if (!ok)
                result.Detail = FurtherError(currentError, olderError).detail;
        }
    }

    if (result.From != CrosswordReadResult::Source::Crossword) {
        d.ClueMode = d.ClueModeFromClues();
    } else {
        if (ok && pending.fontsRead) {
            pending.puzzle.ApplyTo(d.PuzzleFont, FontStyleField::FlagOrPacked);
            pending.heading.ApplyTo(d.HeadingFont, FontStyleField::FlagOrPacked);
        }
        if (d.InstructionsHeading.empty()) {
            for (const auto& line : pending.instructionLines)
                if (!line.empty())
                    d.InstructionsHeading += line + "\r\n";
        }
    }
    if (!ok) {
        // Only the words and clues read so far are kept: a half-read layout, fonts or headings never are.
        CrosswordDocument partial = base;
        partial.EntryWords = std::move(d.EntryWords);
        partial.EntryClues = std::move(d.EntryClues);
        partial.ClueMode = partial.ClueModeFromClues();
        d = std::move(partial);
    }
    // A word list keeps the starts of a discarded layout as they were written; only a layout is cropped.
    // One cropping step takes at most nine rows and columns; a grid lying further from the corner is
    // cropped until its letters touch the top and left edges, so that the file it is saved as opens
    // as the same crossword.
    if (d.HasLayout()) {
        for (int moves = 0; moves < CrosswordSide; ++moves) {
            const int rowBefore = FirstLetterRow(d.Layout);
            const int columnBefore = FirstLetterColumn(d.Layout);
            CompactLayout(d.Layout);
            const int rowsUp = rowBefore - FirstLetterRow(d.Layout);
            const int columnsLeft = columnBefore - FirstLetterColumn(d.Layout);
            MoveSelection(d, rowsUp, columnsLeft);
            if (rowsUp == 0 && columnsLeft == 0)
                break;
        }
    }
    result.Document = std::move(d);
    result.Ok = ok;
    return result;
}

std::vector<CrosswordFileFilter> CrosswordOpenFilters(const Catalogue& catalogue, int languageIndex) {
    const std::string& crossword = CatalogueText(catalogue, 169);
    const std::string& files = CatalogueText(catalogue, 168);
    const bool nounFirst = languageIndex == LanguageFrench || languageIndex == LanguageSpanish ||
                           languageIndex == LanguageItalian || languageIndex == LanguagePortuguese;
    const std::string own = nounFirst ? files + " " + crossword : crossword + " " + files;
    return {{own + " (*.lxx)", "*.lxx"}, {CatalogueText(catalogue, 172) + " (*.lx*)", "*.lx*"}};
}

CrosswordFileFilter CrosswordSaveFilter(const Catalogue& catalogue) {
    return {CatalogueText(catalogue, 165) + " (*.lxx)", "*.lxx"};
}

} // namespace lexorin
