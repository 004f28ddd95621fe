// The Crossword Maker's thorough layout search on two 40-word lists that the attempts cannot fit in
// 20 x 20 (list40: long everyday words; hard40: short words with rare letters): words laid on
// average over 20 seeds after the attempts and after the search at 50 ms, at the make's own budget
// (what lexorin-cli and the window give it) and at 1 s.
//
// Usage: bench_crossword_search [seeds] [moves]   (default 20 seeds; with moves, the search is bounded
// by that many moves instead of by time, which shows its quality apart from the machine's load)

#include "bench.h"

#include "crossword/generator.h"
#include "crossword/layout_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace lexorin;

namespace {

const std::vector<std::string> List40 = {
    "apple",     "river",      "garden",     "mountain",    "table",        "orange",      "pencil",
    "elephant",  "window",     "sun",        "computer",    "bridge",       "library",     "candle",
    "festival",  "ocean",      "teacher",    "butterfly",   "cat",          "journey",     "umbrella",
    "kitchen",   "planet",     "breakfast",  "island",      "guitar",       "hospital",    "dog",
    "chocolate", "triangle",   "adventure",  "newspaper",   "volcano",      "helicopter",  "strawberry",
    "photograph", "temperature", "neighborhood", "celebration", "vegetable"};
const std::vector<std::string> Hard40 = {
    "myth",  "gym",    "lynx",      "hymn",  "crypt",      "rhythm", "glyph",     "syzygy", "buzz",   "jump",
    "plum",  "truck",  "skull",     "humdrum", "dumbstruck", "jazz", "llama",     "kayak",  "bazaar", "banana",
    "salad", "snack",  "voodoo",    "motto", "robot",      "knob",   "cocoon",    "bombproof", "kiwi", "mimic",
    "civic", "bliss",  "bikini",    "zinc",  "jewel",      "fleece", "tweet",     "beekeeper", "strength",
    "nevertheless"};

CrosswordDocument Document(const std::vector<std::string>& words) {
    CrosswordDocument d;
    for (std::size_t i = 0; i < words.size() && i < CrosswordEntries; ++i)
        d.EntryWords[i] = words[i];
    return d;
}

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const long maxMoves = argc > 2 ? std::max(1L, std::atol(argv[2])) : 0;
    for (const auto& [name, words] : {std::pair{"list40", List40}, std::pair{"hard40", Hard40}}) {
        const CrosswordDocument document = Document(words);
        int attempts = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            RandomSource random(static_cast<std::uint64_t>(seed));
            attempts += MakeCrossword(document, random).FittedCount;
        }
        std::printf("%s: the attempts lay %.2f of 40 on average\n", name, double(attempts) / seeds);
        for (double ms : maxMoves > 0 ? std::vector<double>{1e9}
                                      : std::vector<double>{50.0, CrosswordSearch::DefaultMilliseconds, 1000.0}) {
            int laid = 0, least = 40, most = 0;
            long moves = 0;
            double slowest = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                RandomSource random(static_cast<std::uint64_t>(seed));
                const auto begin = std::chrono::steady_clock::now();
                const CrosswordLayout first = MakeCrossword(document, random);
                CrosswordSearch search;
                search.Start(document.EntryWords, document.EntryClues, first, random, ms, maxMoves);
                search.Run();
                const int n = std::max(first.FittedCount, search.BestFittedCount());
                slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - begin)
                                                .count());
                laid += n;
                least = std::min(least, n);
                most = std::max(most, n);
                moves += search.Moves();
            }
            std::printf("%s: thorough search %6.0f ms: %.2f of 40 on average (%d-%d), %ld moves a run, "
                        "slowest make %.0f ms\n",
                        name, maxMoves > 0 ? 0.0 : ms, double(laid) / seeds, least, most, moves / seeds, slowest);
        }
    }
    return 0;
}
