#include "crossword/file_format.h"

#include "text/charset.h"
#include "text/fields.h"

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
// italic fields, which may hold a packed italic-and-colour number.
struct Pending {
    std::array<std::string, 5> instructionLines{};
    std::int32_t puzzleItalic = 0;
    std::int32_t headingItalic = 0;
    bool fontsRead = false;
};

// Reads the rest of an entry record after its word.
void ReadRecordRest(FieldReader& r, CrosswordDocument& d, int i, std::string word) {
    const auto e = static_cast<std::size_t>(i);
    auto& layout = d.Layout;
    d.EntryWords[e] = std::move(word);
    d.EntryClues[e] = r.ReadText();
    layout.EntryToSorted[e] = r.ReadNumber(0, CrosswordEntries - 1);
    layout.SortedClues[e] = r.ReadText();
    layout.WordStart[e] = r.ReadNumber(-1, CrosswordCells - 1);
    layout.WordDirection[e] = r.ReadNumber(0, 1);
    layout.EntryPlaced[e] = r.ReadNumber() != 0;
}

// Fields 3.1 to 3.9: the grid, the five instruction lines, the answers heading and the fonts.
bool ReadLayoutHead(FieldReader& r, CrosswordDocument& d, Pending& pending) {
    for (auto& cell : d.Layout.LetterGrid)
        cell = static_cast<std::int16_t>(r.ReadNumber(0, 255));
    for (auto& line : pending.instructionLines)
        line = r.ReadText();
    d.AnswersHeading = r.ReadText();
    d.PuzzleFont.name = r.ReadText();
    d.PuzzleFont.bold = r.ReadNumber() != 0;
    pending.puzzleItalic = r.ReadNumber();
    d.HeadingFont.name = r.ReadText();
    d.HeadingFont.bold = r.ReadNumber() != 0;
    pending.headingItalic = r.ReadNumber();
    pending.fontsRead = r.Ok();
    return r.Ok();
}

// An optional number: false when the file ends or the field cannot be read (the reading of the tail
// stops there); a value outside [min, max] is passed over and leaves the value in place.
bool ReadOptional(FieldReader& r, std::int32_t min, std::int32_t max, const std::function<void(std::int32_t)>& apply) {
    if (!r.Ok() || r.AtEnd())
        return false;
    const std::int32_t value = r.ReadNumber();
    if (!r.Ok())
        return false;
    if (value >= min && value <= max)
        apply(value);
    return true;
}

constexpr std::int32_t MinInt = INT32_MIN;
constexpr std::int32_t MaxInt = INT32_MAX;
constexpr std::int32_t MaxFontSize = 1000;

// Fields 3.10 to 3.12, present in both layouts but optional.
bool ReadSizesAndInstructions(FieldReader& r, CrosswordDocument& d) {
    if (!ReadOptional(r, 1, MaxFontSize, [&](std::int32_t v) { d.PuzzleFont.size = static_cast<std::int16_t>(v); }))
        return false;
    if (!ReadOptional(r, 1, MaxFontSize, [&](std::int32_t v) { d.HeadingFont.size = static_cast<std::int16_t>(v); }))
        return false;
    if (!r.Ok() || r.AtEnd())
        return false;
    std::string instructions = r.ReadText();
    if (!r.Ok())
        return false;
    d.InstructionsHeading = std::move(instructions);
    return true;
}

// Fields 3.13 to 3.18 of the current layout: background fill and the hidden-word selection.
void ReadCurrentTail(FieldReader& r, CrosswordDocument& d) {
    if (!ReadOptional(r, MinInt, MaxInt, [&](std::int32_t v) { d.CrosswordBackgroundFill = v != 0; }))
        return;
    if (!ReadOptional(r, MinInt, MaxInt, [&](std::int32_t v) { d.CrosswordBackgroundColour = v; }))
        return;
    int count = -1;
    if (!ReadOptional(r, 0, CrosswordMaxSelected, [&](std::int32_t v) { count = v; }) || count < 0)
        return;
    if (count > 0) {
        // The selection is taken whole or not at all: a flag per listed cell, as many cells as counted.
        std::array<bool, CrosswordCells> flags{};
        int distinct = 0;
        for (int i = 0; i < count; ++i) {
            int cell = -1;
            if (!ReadOptional(r, 0, CrosswordCells - 1, [&](std::int32_t v) { cell = v; }))
                return;
            if (cell >= 0 && !flags[static_cast<std::size_t>(cell)]) {
                flags[static_cast<std::size_t>(cell)] = true;
                ++distinct;
            }
        }
        if (distinct == count) {
            d.CellSelected = flags;
            d.SelectedBoxCount = count;
        }
    }
    if (!ReadOptional(r, MinInt, MaxInt, [&](std::int32_t v) { d.NumberSelectedBoxes = v != 0; }))
        return;
    for (auto& position : d.SelectedOrder)
        if (!ReadOptional(r, 0, CrosswordCells - 1, [&](std::int32_t v) { position = v; }))
            return;
}

enum class ReadStatus { Ok, Failed, Older };

ReadStatus ReadCurrentLayout(std::string_view bytes, CrosswordDocument& d, Pending& pending, bool detectOlder) {
    FieldReader r(bytes);
    d.Layout.FittedCount = r.ReadNumber(0, CrosswordEntries);
    d.ClueMode = r.ReadNumber(0, 2);
    for (int i = 0; i < CrosswordEntries && r.Ok(); ++i) {
        std::string word = r.ReadText();
        if (!r.Ok())
            break;
        // An older 25-entry file has its first grid cell where the 26th word would be.
        if (detectOlder && TrimRight(word) == "0" && (i == d.Layout.FittedCount + 1 || i == OlderEntries))
            return ReadStatus::Older;
        ReadRecordRest(r, d, i, std::move(word));
    }
    if (!r.Ok())
        return ReadStatus::Failed;
    if (d.Layout.FittedCount == 0)
        return ReadStatus::Ok;
    if (!ReadLayoutHead(r, d, pending))
        return ReadStatus::Failed;
    if (ReadSizesAndInstructions(r, d))
        ReadCurrentTail(r, d);
    return ReadStatus::Ok;
}

bool ReadOlderLayout(std::string_view bytes, CrosswordDocument& d, Pending& pending) {
    FieldReader r(bytes);
    d.Layout.FittedCount = r.ReadNumber(0, OlderEntries);
    d.ClueMode = r.ReadNumber(0, 2);
    for (int i = 0; i < OlderEntries && r.Ok(); ++i) {
        std::string word = r.ReadText();
        ReadRecordRest(r, d, i, std::move(word));
    }
    if (!r.Ok())
        return false;
    if (d.Layout.FittedCount == 0)
        return true;
    if (!ReadLayoutHead(r, d, pending))
        return false;
    ReadSizesAndInstructions(r, d);
    return true;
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
        // A word that starts with a digit means the fields are out of step: an older file.
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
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

void ApplyItalic(FontRecord& font, std::int32_t value) {
    if (value <= 0) {
        font.italic = value != 0;
        return;
    }
    bool italic = false;
    std::int32_t colour = 0;
    UnpackFontStyle(value, italic, colour);
    font.italic = italic;
    font.colour = colour;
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
        w.Plain(d.EntryWords[i]);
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
    w.Plain(d.PuzzleFont.name);
    w.Number(d.PuzzleFont.bold ? -1 : 0);
    w.Number(d.PuzzleFont.italic ? -1 : 0);
    w.Plain(d.HeadingFont.name);
    w.Number(d.HeadingFont.bold ? -1 : 0);
    w.Number(d.HeadingFont.italic ? -1 : 0);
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
        const ReadStatus status = ReadCurrentLayout(bytes, d, pending, true);
        if (status != ReadStatus::Ok) {
            d = base;
            pending = {};
            ok = ReadOlderLayout(bytes, d, pending);
            // A word "0" typed with Ctrl+D looks like an older file's first grid cell; when the older
            // reader cannot make sense of the file, it is a current one after all.
            if (!ok && status == ReadStatus::Older) {
                CrosswordDocument current = base;
                Pending currentPending;
                if (ReadCurrentLayout(bytes, current, currentPending, false) == ReadStatus::Ok) {
                    d = std::move(current);
                    pending = currentPending;
                    ok = true;
                }
            }
        }
    }

    if (result.From != CrosswordReadResult::Source::Crossword) {
        d.ClueMode = d.ClueModeFromClues();
    } else {
        if (ok && pending.fontsRead) {
            ApplyItalic(d.PuzzleFont, pending.puzzleItalic);
            ApplyItalic(d.HeadingFont, pending.headingItalic);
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
    if (d.HasLayout())
        CompactLayout(d.Layout);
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
