#include "wordscrambler/scrambler_document.h"

#include "text/charset.h"
#include "text/fields.h"

#include <algorithm>
#include <cctype>

namespace lexorin {
namespace {

constexpr int CannotReadFile = 162;
constexpr int OldInstructionLines = 5;

std::int16_t Flag(bool value) {
    return value ? -1 : 0;
}

// Texts go between double quotes without any escape, so a double quote inside one would end the field
// early and shift every field after it; it is stored as an apostrophe instead.
std::string Quotable(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '"', '\'');
    return out;
}

// Font names are written plain, so they cannot hold what ends a plain field or starts a quoted one; a
// name read out of a quoted field keeps what can be written back.
std::string PlainName(std::string_view name) {
    std::string out;
    for (const char c : name)
        if (c != '\r' && c != '\n' && c != ',' && c != '"')
            out += c;
    out.erase(0, out.find_first_not_of(" \t"));
    return out;
}

bool SameExtension(std::string_view extension, std::string_view wanted) {
    if (extension.size() != wanted.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(extension[i])) != wanted[i])
            return false;
    return true;
}

// ---- the .lxs layouts ----

struct OldLines {
    std::array<std::string, OldInstructionLines> lines;
};

void ReadWordPairs(FieldReader& in, ScramblerDocument& document, int pairs) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(pairs) && in.Ok(); ++i) {
        document.ScramblerWords[i] = in.ReadText();
        document.ScrambledWords[i] = in.ReadText();
    }
}

// A number the layout requires. The program always writes one, so an empty field (which a word
// record read out of place gives) means the file is not in this layout.
std::int32_t RequiredNumber(FieldReader& in) {
    const std::string text = in.ReadText();
    if (!in.Ok())
        return 0;
    FieldReader one(text);
    const auto value = one.ReadNumber();
    if (!one.Ok() || text.find_first_not_of(' ') == std::string::npos)
        in.Fail(FileError::TypeMismatch);
    return value;
}

// The five instruction lines, the answers heading and the two fonts (name, bold, italic and colour).
void ReadSettings(FieldReader& in, ScramblerDocument& document, OldLines& old, std::int32_t packed[2]) {
    for (auto& line : old.lines)
        line = in.ReadText();
    document.AnswersHeading = in.ReadText();
    document.PuzzleFont.name = PlainName(in.ReadText());
    document.PuzzleFont.bold = RequiredNumber(in) != 0;
    packed[0] = RequiredNumber(in);
    document.HeadingFont.name = PlainName(in.ReadText());
    document.HeadingFont.bold = RequiredNumber(in) != 0;
    packed[1] = RequiredNumber(in);
}

// One field of the optional tail: nothing when it is missing or unreadable, so the value in place stays.
// Each field is taken whole before it is parsed, so one bad field does not cost the ones after it.
std::optional<std::string> TailText(FieldReader& in) {
    if (!in.Ok() || in.AtEnd())
        return std::nullopt;
    std::string text = in.ReadText();
    if (!in.Ok())
        return std::nullopt;
    return text;
}

struct TailValue {
    bool present = false; ///< a field was there
    bool empty = false;   ///< the field was empty
    std::int32_t value = 0;
};

TailValue TailNumber(FieldReader& in, std::int32_t min, std::int32_t max) {
    const auto text = TailText(in);
    if (!text)
        return {};
    // An empty field reads as 0, when 0 is a value the field may hold.
    if (text->find_first_not_of(' ') == std::string::npos)
        return {min <= 0 && 0 <= max, true, 0};
    FieldReader one(*text);
    const auto value = one.ReadNumber(min, max);
    if (!one.Ok())
        return {};
    return {true, false, value};
}

void ReadTail(FieldReader& in, ScramblerDocument& document) {
    auto number = [&](auto& target, std::int32_t min, std::int32_t max) {
        const auto v = TailNumber(in, min, max);
        if (v.present)
            target = static_cast<std::remove_reference_t<decltype(target)>>(v.value);
    };
    auto flag = [&](bool& target) {
        const auto v = TailNumber(in, INT32_MIN, INT32_MAX);
        if (v.present)
            target = v.value != 0;
    };
    number(document.LetterCase, INT16_MIN, INT16_MAX);
    // A font size outside what any printer can set would only draw nothing, or draw over the page.
    number(document.PuzzleFont.size, 1, 1638);
    number(document.HeadingFont.size, 1, 1638);
    flag(document.NumberLines);
    flag(document.DoubleLineSpacing);
    if (auto text = TailText(in))
        document.InstructionsHeading = std::move(*text);
    flag(document.ScramblerExtraWord);
    if (auto text = TailText(in))
        document.HiddenText = std::move(*text);
    PhraseTable& table = document.Phrase;
    for (std::size_t n = 1; n <= PhraseSlotCount; ++n) {
        number(table.PhraseSlotWord[n], INT16_MIN, INT16_MAX);
        number(table.PhraseSlotLetter[n], INT16_MIN, INT16_MAX);
    }
    for (std::size_t c = 1; c < table.LetterSlot.size(); ++c) {
        const auto v = TailNumber(in, INT16_MIN, INT16_MAX);
        if (!v.present)
            continue;
        table.LetterSlot[c] = v.empty ? std::nullopt : std::optional<std::int16_t>(static_cast<std::int16_t>(v.value));
    }
}

// Reads one of the three layouts into `document`; false when fields 1 to 9 cannot be read.
bool ReadLayout(std::string_view bytes, int pairs, bool withTail, ScramblerDocument& document) {
    FieldReader in(bytes);
    OldLines old;
    std::int32_t packed[2] = {0, 0};
    ReadWordPairs(in, document, pairs);
    ReadSettings(in, document, old, packed);
    if (!in.Ok())
        return false;
    if (withTail)
        ReadTail(in, document);
    UnpackFontStyle(packed[0], document.PuzzleFont.italic, document.PuzzleFont.colour);
    UnpackFontStyle(packed[1], document.HeadingFont.italic, document.HeadingFont.colour);
    if (document.InstructionsHeading.empty()) {
        for (const auto& line : old.lines)
            if (!line.empty())
                document.InstructionsHeading += line + "\r\n";
    }
    return true;
}

// ---- imports ----

bool StartsWithDigit(std::string_view word) {
    return !word.empty() && word.front() >= '0' && word.front() <= '9';
}

// Crossword documents: two numbers, then entry records of a word, three text fields and three numbers.
// In the current layout a word that starts with a digit is taken for a grid cell (the file has fewer
// records than asked for); the older layout's 25 records are always there, so its words are taken as
// they are, digits included.
bool ImportCrossword(std::string_view bytes, int records, ScramblerDocument& document) {
    const bool current = records == 40;
    FieldReader in(bytes);
    in.ReadNumber();
    in.ReadNumber();
    for (std::size_t i = 0; i < static_cast<std::size_t>(records) && in.Ok(); ++i) {
        std::string word = in.ReadText();
        in.Skip(3);
        in.ReadNumber();
        in.ReadNumber();
        in.ReadNumber();
        if (!in.Ok() || (current && StartsWithDigit(word)))
            return false;
        document.ScramblerWords[i] = std::move(word);
    }
    return in.Ok();
}

// Wordsearch documents: the header, then records of a word, three text fields and two numbers. As with
// the crossword, only the current layout takes a word that starts with a digit as a sign to fall back.
bool ImportWordsearch(std::string_view bytes, bool current, ScramblerDocument& document, WordsearchSettings& settings) {
    FieldReader in(bytes);
    if (current && in.ReadNumber() != 55)
        return false;
    settings.DirectionCode = in.ReadNumber();
    settings.LetterCase = in.ReadNumber();
    settings.GridColumns = in.ReadNumber();
    settings.WordCount = in.ReadNumber();
    settings.ClueMode = in.ReadNumber();
    if (!in.Ok())
        return false;
    const int records = current ? settings.WordCount : 25;
    if (records < 0 || records > ScramblerRowCount)
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(records); ++i) {
        std::string word = in.ReadText();
        in.Skip(3);
        in.ReadNumber();
        in.ReadNumber();
        if (!in.Ok() || (current && StartsWithDigit(word)))
            return false;
        document.ScramblerWords[i] = std::move(word);
    }
    document.LetterCase =
        static_cast<std::int16_t>(std::clamp<std::int32_t>(settings.LetterCase, INT16_MIN, INT16_MAX));
    return true;
}

void ImportTextList(std::string_view bytes, ScramblerDocument& document) {
    FieldReader in(bytes);
    const int count = std::min(in.CountRemainingFields(), ScramblerRowCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        document.ScramblerWords[i] = in.ReadText();
}

} // namespace

int PhraseTable::SlotOfLetter(unsigned char lowerCode) const {
    const auto& slot = LetterSlot[lowerCode];
    return lowerCode != 0 && slot && *slot > 0 ? *slot : 0;
}

int PhraseTable::SlotAt(int row, int position) const {
    for (int n = 1; n <= PhraseSlotCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (PhraseSlotWord[i] == row && PhraseSlotLetter[i] == position)
            return n;
    }
    return 0;
}

bool ScramblerDocument::HasWords() const {
    return std::any_of(ScramblerWords.begin(), ScramblerWords.end(), [](const auto& w) { return !w.empty(); });
}

bool ScramblerDocument::IsMade() const {
    if (!HasWords())
        return false;
    for (std::size_t i = 0; i < ScramblerWords.size(); ++i)
        if (!ScramblerWords[i].empty() && ScrambledWords[i].empty())
            return false;
    return true;
}

std::string ShownForm(std::string_view scrambled, int letterCase) {
    std::string shown(scrambled);
    if (letterCase == CaseLower)
        ToLowerCase(shown);
    if (letterCase == CaseUpper)
        ToUpperCase(shown);
    return shown;
}

ScramblerSavedState TakeSavedState(const ScramblerDocument& d) {
    return {d.InstructionsHeading, d.AnswersHeading, d.PuzzleFont,  d.HeadingFont,      d.LetterCase,
            d.ScramblerWords,      d.ScrambledWords, d.NumberLines, d.DoubleLineSpacing};
}

std::string WriteScramblerDocument(const ScramblerDocument& d) {
    FieldWriter out;
    for (std::size_t i = 0; i < ScramblerRowCount; ++i) {
        out.Quoted(Quotable(d.ScramblerWords[i]));
        out.Quoted(Quotable(d.ScrambledWords[i]));
    }
    for (int i = 0; i < OldInstructionLines; ++i)
        out.EmptyLine();
    out.Quoted(Quotable(d.AnswersHeading));
    out.Plain(PlainName(d.PuzzleFont.name));
    out.Number(Flag(d.PuzzleFont.bold));
    out.Number(PackFontStyle(d.PuzzleFont.italic, d.PuzzleFont.colour));
    out.Plain(PlainName(d.HeadingFont.name));
    out.Number(Flag(d.HeadingFont.bold));
    out.Number(PackFontStyle(d.HeadingFont.italic, d.HeadingFont.colour));
    out.Number(d.LetterCase);
    out.Number(d.PuzzleFont.size);
    out.Number(d.HeadingFont.size);
    out.Number(Flag(d.NumberLines));
    out.Number(Flag(d.DoubleLineSpacing));
    out.Quoted(Quotable(d.InstructionsHeading));
    out.Number(Flag(d.ScramblerExtraWord));
    out.Quoted(Quotable(d.HiddenText));
    for (std::size_t n = 1; n <= PhraseSlotCount; ++n) {
        out.Number(d.Phrase.PhraseSlotWord[n]);
        out.Number(d.Phrase.PhraseSlotLetter[n]);
    }
    for (std::size_t c = 1; c < d.Phrase.LetterSlot.size(); ++c) {
        if (const auto& slot = d.Phrase.LetterSlot[c]) {
            out.Number(*slot);
        } else {
            out.EmptyLine();
        }
    }
    return out.Take();
}

ScramblerReadResult ReadScramblerDocument(std::string_view bytes, std::string_view fileExtension,
                                          const ScramblerDocument& base) {
    ScramblerDocument cleared = base;
    for (auto& w : cleared.ScramblerWords)
        w.clear();
    for (auto& w : cleared.ScrambledWords)
        w.clear();
    cleared.InstructionsHeading.clear();
    cleared.AnswersHeading.clear();
    cleared.HiddenText.clear();
    cleared.ScramblerExtraWord = false;
    cleared.HeadingFont.colour = 0;

    ScramblerReadResult result;
    result.document = cleared;
    auto fail = [&](ScramblerSource source) {
        result.ok = false;
        result.messageIndex = CannotReadFile;
        result.source = source;
        return result;
    };

    if (SameExtension(fileExtension, "lxw")) {
        WordsearchSettings settings;
        result.source = ScramblerSource::Wordsearch;
        if (!ImportWordsearch(bytes, true, result.document, settings)) {
            result.document = cleared;
            settings = {};
            result.source = ScramblerSource::WordsearchOld;
            if (!ImportWordsearch(bytes, false, result.document, settings))
                return fail(result.source);
        }
        result.wordsearch = settings;
        return result;
    }
    if (SameExtension(fileExtension, "lxx")) {
        result.source = ScramblerSource::Crossword;
        if (!ImportCrossword(bytes, 40, result.document)) {
            result.document = cleared;
            result.source = ScramblerSource::CrosswordOld;
            if (!ImportCrossword(bytes, 25, result.document))
                return fail(result.source);
        }
        return result;
    }
    if (SameExtension(fileExtension, "txt")) {
        result.source = ScramblerSource::TextList;
        ImportTextList(bytes, result.document);
        return result;
    }

    if (ReadLayout(bytes, ScramblerRowCount, true, result.document))
        return result;
    result.document = cleared;
    result.source = ScramblerSource::FortyPairs;
    const bool forty = ReadLayout(bytes, 40, false, result.document);
    if (forty && !result.document.PuzzleFont.name.empty())
        return result;
    // An older file of 25 pairs can read as 40 pairs only with an empty font name in the wrong place.
    ScramblerDocument fortyDocument = std::move(result.document);
    result.document = cleared;
    result.source = ScramblerSource::TwentyFivePairs;
    if (ReadLayout(bytes, 25, false, result.document))
        return result;
    if (forty) {
        result.document = std::move(fortyDocument);
        result.source = ScramblerSource::FortyPairs;
        return result;
    }
    return fail(ScramblerSource::TwentyFivePairs);
}

ScramblerReadResult OpenScramblerFile(const std::string& path, const ScramblerDocument& base) {
    std::string bytes;
    if (const FileError error = ReadFileBytes(path, bytes)) {
        ScramblerReadResult result;
        result.document = base;
        result.ok = false;
        result.messageIndex = ReadErrorMessageIndex(error);
        return result;
    }
    const std::string_view extension = path.size() >= 3 ? std::string_view(path).substr(path.size() - 3) : path;
    return ReadScramblerDocument(bytes, extension, base);
}

} // namespace lexorin
