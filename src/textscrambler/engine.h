#pragma once
// The Text Scrambler's engine: it cuts a text into phrases and words, or into lines, and shuffles
// the letters of each word (style 1), the words of each phrase (style 2) or the lines of the text
// (style 3). Text is bytes of the document's code page with CR LF line breaks.
//
// Special characters: "*" is a unit separator the teacher types to cut a long sentence into parts
// that are scrambled separately; "#" marks the end of the text. Neither ever reaches the result.

#include "text/random_source.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// ScrambleStyle values.
enum TextScrambleStyle : std::int16_t {
    ScrambleLetters = 1, ///< the letters inside each word
    ScrambleWords = 2,   ///< the order of the words inside each phrase (the default)
    ScrambleLines = 3,   ///< the order of the lines of the text
};

/// At most this many words in one phrase (styles 1 and 2) or lines in the text (style 3).
inline constexpr int MaxScrambleUnits = 50;

struct ScrambleOutcome {
    bool ok = true;
    /// On a refusal, the catalogue entry of the message's first line (197 "Sentence too long!" or 199
    /// "Too many sentences!"); its second line is the entry after it.
    int messageIndex = 0;
    std::string scrambledText;      ///< the result; empty after a refusal
    bool textHasLineBreaks = false; ///< the result holds a line break
};

/// Scrambles `text` in `style` (1, 2 or 3). Line breaks of any form are read as CR LF. A refusal
/// returns no partial result, so the caller keeps whatever it showed before.
ScrambleOutcome MakeScramble(std::string_view text, int style, RandomSource& random, Clock& clock);

/// The letters of `word` shuffled. Spaces, hyphens and full stops stay in place and cut the word into
/// segments shuffled separately; a segment is drawn again until it differs from itself, for at most
/// one second of `clock`, and a segment whose letters are all equal is returned at once.
/// (In its own namespace: the Word Scrambler has a ScrambleWord of its own.)
namespace textscrambler {
std::string ScrambleWord(std::string_view word, RandomSource& random, Clock& clock);
} // namespace textscrambler

/// A derangement of 0 to n-1: for n of 2 or more, no index stays in its place. With n = 1, {0}.
std::vector<int> DerangedOrder(int n, RandomSource& random);

/// Appends the units in a deranged order to `scrambled`, a space between words (style 2) or a line
/// break between lines, each line without its trailing spaces (style 3). When the units repeat and the
/// order drawn would give them back unchanged ("a b a b"), it is drawn again a bounded number of times.
void DerangeUnits(const std::vector<std::string>& units, int style, std::string& scrambled, RandomSource& random);

/// The refusal message in English, its two lines joined by a line feed.
std::string ScrambleRefusalMessage(int messageIndex);

} // namespace lexorin
