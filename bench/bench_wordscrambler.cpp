// Scrambling a full list of 50 words, some of which can never change (one letter repeated, single
// letters between full stops), and building the phrase table over it.

#include "bench.h"
#include "text/random_source.h"
#include "wordscrambler/scrambler.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

int main() {
    using namespace lexorin;
    const char* words[] = {
        "elephant", "T-shirt",        "U.S.A.",    "zzz",         "ice cream",    "well-known",     "mm",
        "banana",   "crocodile",      "a",         "Mississippi", "aaaaaaaaaa",   "photosynthesis", "x-ray",
        "e.g.",     "don't",          "butterfly", "ooo",         "hippopotamus", "giraffe",        "kangaroo",
        "Z",        "zebra crossing", "pp",        "strawberry"};
    ScramblerDocument document;
    // Fills all ScramblerRowCount rows by cycling through the 25 words; e.g. row 25 gets
    // "elephant" again.
    for (std::size_t i = 0; i < ScramblerRowCount; ++i)
        document.ScramblerWords[i] = words[i % std::size(words)];
    // A fixed seed shared by all runs, so each run scrambles again from where the last left off.
    RandomSource random(2026);
    SteadyClock clock;
    const double scramble = bench::MedianMilliseconds("ScrambleAllWords, 50 words incl. unchangeable ones", 2001,
                                                      [&](int) { ScrambleAllWords(document, random, clock); });
    // Set only after the scramble benchmark, so AssignPhraseSlots works over the scrambled list
    // with a hidden text and the extra word.
    document.HiddenText = "The quick brown fox jumps over the lazy dog";
    document.ScramblerExtraWord = true;
    bench::MedianMilliseconds("AssignPhraseSlots, 50 words, pangram", 2001,
                              [&](int) { AssignPhraseSlots(document, random); });
    const std::string bytes = WriteScramblerDocument(document);
    bench::MedianMilliseconds("Write and read a .lxs", 2001, [&](int) {
        const auto result = ReadScramblerDocument(WriteScramblerDocument(document), "lxs");
        if (!result.ok)
            std::abort();
    });
    // Exit status 0 only if the median scramble takes under 1 ms.
    return scramble < 1.0 ? 0 : 1;
}
