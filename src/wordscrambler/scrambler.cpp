#include "wordscrambler/scrambler.h"

#include "text/charset.h"

#include <algorithm>
#include <array>

namespace lexorin {
namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '-' || c == '.';
}

// One draw: characters are taken out of a working copy one at a time, each at a random position
// of what is left, and appended in the order taken.
void DrawPermutation(std::string_view segment, std::string& work, std::string& candidate, RandomSource& random) {
    work.assign(segment);
    candidate.clear();
    while (!work.empty()) {
        const auto at = static_cast<std::size_t>(random.Below(static_cast<int>(work.size())));
        candidate += work[at];
        work.erase(at, 1);
    }
}

// A segment's apostrophes stay where they are typed ("don't" keeps its apostrophe before the last
// letter); its other characters are shuffled among the remaining places.
std::string ScrambleAroundApostrophes(std::string_view segment, RandomSource& random, Clock& clock) {
    if (segment.find('\'') == std::string_view::npos)
        return ScrambleSegment(segment, random, clock);
    std::string letters;
    for (char c : segment)
        if (c != '\'')
            letters += c;
    const std::string shuffled = ScrambleSegment(letters, random, clock);
    std::string out(segment);
    std::size_t next = 0;
    for (char& c : out)
        if (c != '\'')
            c = shuffled[next++];
    return out;
}

} // namespace

std::string ScrambleSegment(std::string_view segment, RandomSource& random, Clock& clock) {
    // No order of identical characters differs from the segment: drawing would only run out the
    // retry bound ("T-shirt", "U.S.A.", "zzz").
    if (std::all_of(segment.begin(), segment.end(), [&](char c) { return c == segment.front(); }))
        return std::string(segment);
    std::string work;
    std::string candidate;
    const double start = clock.Seconds();
    do {
        DrawPermutation(segment, work, candidate, random);
    } while (candidate == segment && clock.Seconds() - start < ScrambleRetrySeconds);
    return candidate;
}

std::string ScrambleWord(std::string_view word, RandomSource& random, Clock& clock) {
    if (word.size() <= 1)
        return std::string(word);
    std::string out;
    out.reserve(word.size());
    std::string_view rest = word;
    while (!rest.empty()) {
        if (rest.size() == 1 || IsSeparator(rest.front())) {
            out += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        std::size_t length = 0;
        while (length < rest.size() && !IsSeparator(rest[length]))
            ++length;
        out += ScrambleAroundApostrophes(rest.substr(0, length), random, clock);
        rest.remove_prefix(length);
    }
    return out;
}

void ScrambleEntry(ScramblerDocument& document, int row, RandomSource& random, Clock& clock) {
    if (row < 0 || row >= ScramblerRowCount)
        return;
    const auto i = static_cast<std::size_t>(row);
    document.ScrambledWords[i] = ScrambleWord(document.ScramblerWords[i], random, clock);
}

void ScrambleAllWords(ScramblerDocument& document, RandomSource& random, Clock& clock) {
    for (int row = 0; row < ScramblerRowCount; ++row)
        ScrambleEntry(document, row, random, clock);
}

std::string LowerForMatching(std::string_view text) {
    return LowerCased(text);
}

void AssignPhraseSlots(ScramblerDocument& document, RandomSource& random) {
    PhraseTable& table = document.Phrase;
    std::fill(table.PhraseSlotWord.begin() + 1, table.PhraseSlotWord.end(), std::int16_t(-1));
    std::fill(table.PhraseSlotLetter.begin() + 1, table.PhraseSlotLetter.end(), std::int16_t(-1));
    for (std::size_t c = 1; c < table.LetterSlot.size(); ++c)
        table.LetterSlot[c] = 0;

    std::array<std::string, ScramblerRowCount> lowered;
    for (std::size_t w = 0; w < lowered.size(); ++w)
        lowered[w] = LowerForMatching(document.ScramblerWords[w]);
    std::array<bool, ScramblerRowCount> used{};
    std::array<bool, 256> assigned{};
    int next = 1;

    // The last position (1-based) of `c` in row w, 0 when the row does not hold it.
    auto lastPosition = [&](std::size_t w, char c) -> int {
        const auto at = lowered[w].rfind(c);
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    };
    auto record = [&](std::size_t w, int position, unsigned char code) {
        table.PhraseSlotWord[static_cast<std::size_t>(next)] = static_cast<std::int16_t>(w);
        table.PhraseSlotLetter[static_cast<std::size_t>(next)] = static_cast<std::int16_t>(position);
        table.LetterSlot[code] = static_cast<std::int16_t>(next);
        ++next;
    };

    // Words 0 to 48 take part in the random choice; word 49 only in the fallback scan.
    constexpr int randomWords = ScramblerRowCount - 1;
    for (char ch : LowerForMatching(document.HiddenText)) {
        const auto code = static_cast<unsigned char>(ch);
        if (!IsLetter(code) || assigned[code])
            continue;
        // The table has 60 slots; further distinct letters stay unhidden (printed as themselves).
        if (next > PhraseSlotCount)
            break;
        assigned[code] = true;

        bool found = false;
        std::array<bool, randomWords> tried{};
        for (int triedCount = 0; triedCount < randomWords && !found; ++triedCount) {
            int w = 0;
            do {
                w = random.Below(randomWords);
            } while (tried[static_cast<std::size_t>(w)]);
            tried[static_cast<std::size_t>(w)] = true;
            const auto row = static_cast<std::size_t>(w);
            if (lowered[row].empty() || used[row])
                continue;
            if (const int position = lastPosition(row, ch); position > 0) {
                used[row] = true;
                record(row, position, code);
                found = true;
            }
        }
        for (int w = ScramblerRowCount - 1; w >= 0 && !found; --w) {
            const auto row = static_cast<std::size_t>(w);
            if (const int position = lastPosition(row, ch); position > 0) {
                used[row] = true;
                record(row, position, code);
                found = true;
            }
        }
    }
}

void SetPhrase(ScramblerDocument& document, std::string_view text, RandomSource& random) {
    if (text.empty()) {
        document.HiddenText.clear();
        document.ScramblerExtraWord = false;
        return;
    }
    document.HiddenText.assign(text);
    std::replace(document.HiddenText.begin(), document.HiddenText.end(), '"', '\'');
    document.ScramblerExtraWord = true;
    AssignPhraseSlots(document, random);
}

} // namespace lexorin
