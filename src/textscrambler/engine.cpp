#include "textscrambler/engine.h"

#include "text/catalogue.h"
#include "text/codepage.h"

#include <algorithm>

namespace lexorin {
namespace {

constexpr int kSentenceTooLong = 197;
constexpr int kTooManySentences = 199;
// How often an order that gives repeated units back unchanged is drawn again.
constexpr int kUnchangedRedraws = 100;

bool IsPhraseEnd(char c) {
    switch (c) {
    case '#':
    case '*':
    case ',':
    case '.':
    case '?':
    case '!':
    case ':':
    case ';':
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Marks that end a phrase and stay in the result.
bool IsKeptMark(char c) { return c == ',' || c == '.' || c == '?' || c == '!' || c == ':' || c == ';'; }

void TrimTrailingSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// The work string: the text without trailing spaces and line breaks, ended by a phrase end ("#" when
// the text itself does not end with punctuation or an asterisk).
std::string PrepareWork(std::string_view text) {
    std::string work = NormalizeLineBreaks(text);
    while (!work.empty() && (work.back() == ' ' || IsLineBreak(work.back()))) work.pop_back();
    static constexpr std::string_view kEnds = ".?!,;:*";
    if (work.empty() || kEnds.find(work.back()) == std::string_view::npos) work += '#';
    return work;
}

void SkipSpaces(const std::string& work, std::size_t& pos) {
    while (pos < work.size() && work[pos] == ' ') ++pos;
}

// Styles 1 and 2: phrase by phrase, the words of each shuffled or deranged.
ScrambleOutcome ScramblePhrases(const std::string& work, int style, RandomSource& random, Clock& clock) {
    ScrambleOutcome outcome;
    std::string& out = outcome.scrambledText;
    std::vector<std::string> units;
    std::size_t pos = 0;
    while (pos < work.size()) {
        units.clear();
        char delimiter = '#';
        bool spaceAfter = false;
        while (true) {
            SkipSpaces(work, pos);
            std::string unit;
            delimiter = '#'; // the end of the work string ends the phrase like the end marker
            while (pos < work.size()) {
                const char c = work[pos++];
                if (c == ' ' || IsPhraseEnd(c)) {
                    delimiter = c;
                    break;
                }
                unit += c;
            }
            if (IsLineBreak(delimiter)) outcome.textHasLineBreaks = true;
            // Words are counted once they exist, so a 50th word followed by " ." still passes.
            if (!unit.empty()) {
                if (static_cast<int>(units.size()) == MaxScrambleUnits)
                    return ScrambleOutcome{false, kSentenceTooLong, {}, false};
                units.push_back(std::move(unit));
            }
            spaceAfter = pos < work.size() && work[pos] == ' ';
            SkipSpaces(work, pos);
            if (delimiter != ' ') break;
        }

        if (style == ScrambleLetters) {
            for (std::size_t k = 0; k < units.size(); ++k) {
                if (k > 0) out += ' ';
                out += textscrambler::ScrambleWord(units[k], random, clock);
            }
        } else {
            DerangeUnits(units, ScrambleWords, out, random);
        }
        if (delimiter != '#' && delimiter != '*') out += delimiter;

        // Spacing before the next phrase. A mark that stays in the text is spaced only where the text
        // had a space after it, so "Wait... what?!" and "3.5" keep their marks together; nothing is
        // added at the end or before a line break. The dropped "*" and "#" always leave one space, so
        // the units they separated stay apart.
        if (pos >= work.size() || IsLineBreak(delimiter) || IsLineBreak(work[pos])) continue;
        if (IsKeptMark(delimiter)) {
            if (!spaceAfter) continue;
            out += (delimiter == '.' || delimiter == '!' || delimiter == '?') ? "  " : " ";
        } else {
            out += ' ';
        }
    }
    return outcome;
}

// Style 3: the lines of the text deranged. An empty line is a unit of its own.
ScrambleOutcome ScrambleLinesOf(const std::string& work, RandomSource& random) {
    std::vector<std::string> units;
    std::size_t pos = 0;
    char previous = 0;
    while (pos < work.size()) {
        SkipSpaces(work, pos);
        if (pos >= work.size()) break;
        // A CR starts the count of the next line; the LF after it continues that line.
        if (previous != '\n') {
            if (static_cast<int>(units.size()) == MaxScrambleUnits)
                return ScrambleOutcome{false, kTooManySentences, {}, false};
            units.emplace_back();
        }
        while (pos < work.size()) {
            const char c = work[pos++];
            previous = c;
            if (IsLineBreak(c)) break;
            if (c != '#' && c != '*') units.back() += c;
        }
    }
    ScrambleOutcome outcome;
    DerangeUnits(units, ScrambleLines, outcome.scrambledText, random);
    TrimTrailingSpaces(outcome.scrambledText);
    outcome.textHasLineBreaks = true;
    return outcome;
}

// One segment of a word (no space, hyphen or full stop), its letters shuffled.
void AppendShuffledSegment(std::string_view segment, RandomSource& random, Clock& clock, std::string& out) {
    const bool allEqual = std::all_of(segment.begin(), segment.end(), [&](char c) { return c == segment.front(); });
    if (segment.size() < 2 || allEqual) {
        out += segment;
        return;
    }
    const double start = clock.Seconds();
    std::string left;
    std::string permutation;
    while (true) {
        left.assign(segment);
        permutation.clear();
        while (!left.empty()) {
            const auto k = static_cast<std::size_t>(random.Below(static_cast<int>(left.size())));
            permutation += left[k];
            left.erase(k, 1);
        }
        if (permutation != segment) break;
        const double elapsed = clock.Seconds() - start;
        if (elapsed >= 1.0 || elapsed < 0) break;
    }
    out += permutation;
}

} // namespace

std::string textscrambler::ScrambleWord(std::string_view word, RandomSource& random, Clock& clock) {
    if (word.size() <= 1) return std::string(word);
    std::string out;
    out.reserve(word.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size() && word[i] != ' ' && word[i] != '-' && word[i] != '.') continue;
        AppendShuffledSegment(word.substr(start, i - start), random, clock, out);
        if (i < word.size()) out += word[i];
        start = i + 1;
    }
    return out;
}

std::vector<int> DerangedOrder(int n, RandomSource& random) {
    std::vector<int> order;
    if (n <= 0) return order;
    if (n == 1) return {0};
    std::vector<bool> taken(static_cast<std::size_t>(n));
    while (true) {
        order.clear();
        std::fill(taken.begin(), taken.end(), false);
        bool restart = false;
        for (int i = 0; i < n && !restart; ++i) {
            int r = 0;
            do {
                r = random.Below(n);
            } while (taken[static_cast<std::size_t>(r)] || (r == i && i < n - 1));
            // The last free unit is the last one: no derangement can be finished, start again.
            if (r == i) restart = true;
            order.push_back(r);
            taken[static_cast<std::size_t>(r)] = true;
        }
        if (!restart) return order;
    }
}

void DerangeUnits(const std::vector<std::string>& units, int style, std::string& scrambled, RandomSource& random) {
    const int n = static_cast<int>(units.size());
    auto unitText = [&](int k) {
        std::string u = units[static_cast<std::size_t>(k)];
        if (style == ScrambleLines) TrimTrailingSpaces(u);
        return u;
    };
    auto givesBackUnchanged = [&](const std::vector<int>& order) {
        for (int i = 0; i < n; ++i)
            if (unitText(order[static_cast<std::size_t>(i)]) != unitText(i)) return false;
        return true;
    };
    std::vector<int> order = DerangedOrder(n, random);
    bool allEqual = true;
    for (int k = 1; k < n && allEqual; ++k) allEqual = unitText(k) == unitText(0);
    for (int redraw = 0; n >= 2 && !allEqual && redraw < kUnchangedRedraws && givesBackUnchanged(order); ++redraw)
        order = DerangedOrder(n, random);

    for (int i = 0; i < n; ++i) {
        if (i > 0) scrambled += style == ScrambleLines ? "\r\n" : " ";
        scrambled += unitText(order[static_cast<std::size_t>(i)]);
    }
}

ScrambleOutcome MakeScramble(std::string_view text, int style, RandomSource& random, Clock& clock) {
    const std::string work = PrepareWork(text);
    if (style == ScrambleLines) return ScrambleLinesOf(work, random);
    return ScramblePhrases(work, style == ScrambleLetters ? ScrambleLetters : ScrambleWords, random, clock);
}

std::string ScrambleRefusalMessage(int messageIndex) {
    return std::string(EnglishText(messageIndex)) + "\n" + std::string(EnglishText(messageIndex + 1));
}

} // namespace lexorin
