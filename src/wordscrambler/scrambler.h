#pragma once
// The scrambling engine: shuffles the letters of each word with separators kept in place, and hides
// an extra word or phrase in the list by tying each of its letters to one letter of one word.

#include "text/random_source.h"
#include "wordscrambler/scrambler_document.h"

#include <string>
#include <string_view>

namespace lexorin {

/// The retry bound of a segment's shuffle: a shuffle that keeps repeating the segment is given up
/// after this long and the last draw is used.
inline constexpr double ScrambleRetrySeconds = 1.0;

/// Shuffles one segment (text without separators): draws permutations until one differs from the
/// segment, or the retry bound has passed on `clock`. A segment whose characters are all alike can
/// never change and is returned at once.
std::string ScrambleSegment(std::string_view segment, RandomSource& random, Clock& clock);

/// Scrambles a whole word: spaces, hyphens and full stops stay in place and each part between them
/// is shuffled on its own, its apostrophes kept where they are; an empty word or a word of one
/// character is its own scrambled form.
std::string ScrambleWord(std::string_view word, RandomSource& random, Clock& clock);

/// Scrambles word `row` into ScrambledWords[row].
void ScrambleEntry(ScramblerDocument& document, int row, RandomSource& random, Clock& clock);
/// ScrambleEntry for every row, 0 to 49 in order.
void ScrambleAllWords(ScramblerDocument& document, RandomSource& random, Clock& clock);

/// The lower-casing used to match phrase letters with word letters: the program's lower-case
/// mapping, so that the Central European capitals match their small letters too.
std::string LowerForMatching(std::string_view text);

/// Rebuilds the phrase table from HiddenText and the current words: each distinct letter of the
/// phrase, in order of first appearance, gets the next slot, tied to a letter of a randomly chosen
/// word not used yet (or, failing that, the last matching letter of the last word that holds it).
/// A letter that no word holds gets no slot.
void AssignPhraseSlots(ScramblerDocument& document, RandomSource& random);

/// The phrase as the phrase dialog confirms it: a non-empty text becomes HiddenText (a double quote,
/// which the file's quoted field cannot hold, is stored as an apostrophe), the phrase flag is set
/// and the slot table rebuilt; an empty text clears the phrase and the flag.
void SetPhrase(ScramblerDocument& document, std::string_view text, RandomSource& random);

} // namespace lexorin
