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
        document.ScramblerWords[i] = in.ReadText("word " + std::to_string(i + 1));
        document.ScrambledWords[i] = in.ReadText("scrambled word " + std::to_string(i + 1));
    }
}

// A number the layout requires. The program always writes one, so an empty field (which a word
// record read out of place gives) means the file is not in this layout.
std::int32_t RequiredNumber(FieldReader& in, std::string_view what) {
    const std::string text = in.ReadText(what);
    if (!in.Ok())
        return 0;
    FieldReader one(text);
    const auto value = one.ReadNumber();
    if (!one.Ok() || text.find_first_not_of(' ') == std::string::npos)
        in.Fail(FileError::TypeMismatch, what, "a number was expected");
    return value;
}

// The five instruction lines, the answers heading and the two fonts (name, bold, italic and colour).
void ReadSettings(FieldReader& in, ScramblerDocument& document, OldLines& old, StoredFont fonts[2]) {
    for (auto& line : old.lines)
        line = in.ReadText("instruction line");
    document.AnswersHeading = in.ReadText("answers heading");
    const char* names[2] = {"puzzle font", "heading font"};
    for (int f = 0; f < 2; ++f) {
        fonts[f].name = SafeFontName(in.ReadText(std::string(names[f]) + " name"));
        fonts[f].bold = RequiredNumber(in, std::string(names[f]) + " bold") != 0;
        fonts[f].style = RequiredNumber(in, std::string(names[f]) + " style");
    }
}

// The optional tail: a missing or unreadable field leaves the value in place and the reading goes on
// with the next one; an empty field reads as 0 where 0 is allowed. Only a quoted text that does not
// close is damage, since the fields after it cannot be found.
void ReadTail(FieldReader& in, ScramblerDocument& document) {
    auto number = [&](auto& target, std::int32_t min, std::int32_t max) {
        if (const auto v = in.ReadOptionalNumber(min, max))
            target = static_cast<std::remove_reference_t<decltype(target)>>(*v);
    };
    auto flag = [&](bool& target) {
        if (const auto v = in.ReadOptionalNumber(INT32_MIN, INT32_MAX))
            target = *v != 0;
    };
    number(document.LetterCase, INT16_MIN, INT16_MAX);
    // A font size outside what any printer can set would only draw nothing, or draw over the page.
    number(document.PuzzleFont.size, 1, MaxFontSize);
    number(document.HeadingFont.size, 1, MaxFontSize);
    flag(document.NumberLines);
    flag(document.DoubleLineSpacing);
    if (auto text = in.ReadOptionalText("instructions heading", TextSpan::Lines))
        document.InstructionsHeading = std::move(*text);
    flag(document.ScramblerExtraWord);
    if (auto text = in.ReadOptionalText("extra word or phrase"))
        document.HiddenText = std::move(*text);
    PhraseTable& table = document.Phrase;
    for (std::size_t n = 1; n <= PhraseSlotCount; ++n) {
        number(table.PhraseSlotWord[n], INT16_MIN, INT16_MAX);
        number(table.PhraseSlotLetter[n], INT16_MIN, INT16_MAX);
    }
    for (std::size_t c = 1; c < table.LetterSlot.size(); ++c) {
        // An empty line stands for a letter that never had a slot.
        if (!in.Ok() || in.AtEnd())
            break;
        const auto text = in.ReadText("letter slot");
        if (!in.Ok())
            break;
        if (text.find_first_not_of(' ') == std::string::npos) {
            table.LetterSlot[c] = std::nullopt;
            continue;
        }
        FieldReader one(text);
        if (const auto v = one.ReadOptionalNumber(INT16_MIN, INT16_MAX))
            table.LetterSlot[c] = static_cast<std::int16_t>(*v);
    }
}

// Reads one of the three layouts into `document`; the error says where it failed.
FileError ReadLayout(std::string_view bytes, int pairs, bool withTail, ScramblerDocument& document) {
    FieldReader in(bytes);
    OldLines old;
    StoredFont fonts[2];
    ReadWordPairs(in, document, pairs);
    ReadSettings(in, document, old, fonts);
    if (!in.Ok())
        return in.Error();
    if (withTail) {
        ReadTail(in, document);
        if (!in.Ok())
            return in.Error();
    }
    fonts[0].ApplyTo(document.PuzzleFont, FontStyleField::Packed);
    fonts[1].ApplyTo(document.HeadingFont, FontStyleField::Packed);
    if (document.InstructionsHeading.empty()) {
        for (const auto& line : old.lines)
            if (!line.empty())
                document.InstructionsHeading += line + "\r\n";
    }
    return {};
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
        out.Quoted(d.ScramblerWords[i]);
        out.Quoted(d.ScrambledWords[i]);
    }
    for (int i = 0; i < OldInstructionLines; ++i)
        out.EmptyLine();
    out.Quoted(d.AnswersHeading);
    WriteFontNameBoldStyle(out, d.PuzzleFont, FontStyleField::Packed);
    WriteFontNameBoldStyle(out, d.HeadingFont, FontStyleField::Packed);
    out.Number(d.LetterCase);
    out.Number(d.PuzzleFont.size);
    out.Number(d.HeadingFont.size);
    out.Number(Flag(d.NumberLines));
    out.Number(Flag(d.DoubleLineSpacing));
    out.Quoted(d.InstructionsHeading);
    out.Number(Flag(d.ScramblerExtraWord));
    out.Quoted(d.HiddenText);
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

    const FileError current = ReadLayout(bytes, ScramblerRowCount, true, result.document);
    if (!current)
        return result;
    result.document = cleared;
    result.source = ScramblerSource::FortyPairs;
    const FileError fortyError = ReadLayout(bytes, 40, false, result.document);
    const bool forty = !fortyError;
    if (forty && !result.document.PuzzleFont.name.empty())
        return result;
    // An older file of 25 pairs can read as 40 pairs only with an empty font name in the wrong place.
    ScramblerDocument fortyDocument = std::move(result.document);
    result.document = cleared;
    result.source = ScramblerSource::TwentyFivePairs;
    const FileError oldest = ReadLayout(bytes, 25, false, result.document);
    if (!oldest)
        return result;
    if (forty) {
        result.document = std::move(fortyDocument);
        result.source = ScramblerSource::FortyPairs;
        return result;
    }
    result.detail = FurtherError(FurtherError(current, fortyError), oldest).detail;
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
