#pragma once
// The thorough layout search: where the random attempts leave words out, it keeps improving one
// layout of the 20 x 20 grid. Each move takes one to three words out (and about half of the words
// crossing them) or lays a missing word over at most three laid words, which make way; then it lays
// every word it can again, greedily, at the place with the most crossings. A move that leaves a worse
// layout is kept now and then (annealing on 24 points a word less one point a letter cell), so the
// search gets out of dead ends; the best layout seen is kept, and the search goes back to it when a
// long while brings nothing better.
//
// A word's places are weighed a line at a time on bit masks of the lines (which cells hold a letter,
// which hold each letter), so that all starts on a line are checked against the rules at once.
//
// Every layout it holds keeps the rules of the attempts: words cross only on equal letters, never
// run along or touch another word except where they cross, and all hang together. The window runs it
// in slices from its timer; the command-line tool runs it whole.

#include "crossword/document.h"
#include "text/random_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lexorin {

class CrosswordSearch {
public:
    /// How long a whole search runs at most (under a second with everything around it); it stops
    /// earlier when every word is laid.
    static constexpr double DefaultMilliseconds = 850;

    /// Starts a search on the entries' words from `from` (a finished layout of the same words, such
    /// as the attempts' best) or, when it holds no layout, from the longest word alone. `random`
    /// must outlive the search. `maxMoves` (0: no limit) bounds it by moves, so that a seed repeats
    /// it; `maxMilliseconds` then stays only a safety net.
    void Start(const std::array<std::string, CrosswordEntries>& words,
               const std::array<std::string, CrosswordEntries>& clues, const CrosswordLayout& from,
               RandomSource& random, double maxMilliseconds = DefaultMilliseconds, long maxMoves = 0);

    /// Runs moves for about `milliseconds`; true when the search is over (every word laid, or its
    /// time or moves spent).
    bool Step(double milliseconds);
    /// Step until the search is over.
    void Run();

    int WordCount() const { return wordCount_; }
    int BestFittedCount() const { return best_.words; }
    long Moves() const { return moves_; }
    double ElapsedMilliseconds() const { return elapsed_; }
    /// The best layout so far, moved to the top-left corner and compacted, in the form the attempts
    /// give (sorted longest first, with the clues).
    CrosswordLayout Result() const;

private:
    static constexpr int Side = CrosswordSide;
    static constexpr int Entries = CrosswordEntries;
    /// Distinct letters whose cells each layout keeps by line; a list with more (a rare list of
    /// many accented letters) finds them in the grid when it weighs a word.
    static constexpr int MaxLetters = 32;
    /// The lines of the grid as bits: the rows (a bit a column), then the columns (a bit a row).
    using Lines = std::array<std::uint32_t, 2 * Side>;

    struct State {
        std::array<std::uint8_t, CrosswordCells> grid{};
        std::array<std::int8_t, CrosswordCells> across{}; // the entry laid across through the cell, or -1
        std::array<std::int8_t, CrosswordCells> down{};
        /// The cells that hold a letter, and those that hold each letter of the words (by the
        /// letter's index in letterIndex_): by row, and by column.
        Lines held{};
        std::array<Lines, MaxLetters> letterCells{};
        std::array<std::int16_t, Entries> start{}; // -1 when the entry is not laid
        std::array<std::int8_t, Entries> direction{};
        int words = 0;
        int letters = 0;
        int Score() const { return 24 * words - letters; }
    };
    /// Cells whose letter changed, with their neighbours: by row (a bit a column) and by column (a
    /// bit a row).
    struct Changes {
        std::array<std::uint32_t, Side> rows{};
        std::array<std::uint32_t, Side> columns{};
    };
    struct Placement {
        int start = -1;
        int direction = 0;
    };
    /// One distinct letter of a word: its code, its index in letterIndex_ and its positions.
    struct WordLetter {
        std::uint8_t code;
        int index;
        std::uint32_t positions;
    };

    void Load(const CrosswordLayout& from);
    /// Whether `entry` can be laid at `start` in `direction` by the rules of the attempts; `crossings`
    /// counts the letters it shares.
    bool CanLay(const State& s, int entry, int start, int direction, int& crossings) const;
    /// The same for the place on `line` (a row across, a column down) from `from` on.
    bool CanLayOnLine(const State& s, int entry, int direction, int line, int from, int& crossings) const;
    /// Whether the word's letters at the `crossed` bits of the line are those laid there.
    bool CrossedLettersAgree(const State& s, int entry, int direction, int line, int from, std::uint32_t crossed) const;
    /// Sets a cell's letter (0: empty) with the lines that keep it.
    void SetCell(State& s, int cell, std::uint8_t letter) const;
    void Lay(State& s, int entry, int start, int direction);
    void Lift(State& s, int entry);
    /// Notes a cell whose letter came or went: only places near such cells can have become free
    /// for a word that had none.
    void Changed(int cell);
    /// After words were lifted: lifts the words whose crossing letters now stand side by side, and
    /// every word outside the largest group of words that hang together.
    void Settle(State& s, std::array<bool, Entries> lifted);
    /// Lays missing words, each at its place with the most crossings, until none fits. The words
    /// that were laid when the move began are weighed everywhere; the others had no place then and
    /// are weighed only near the cells changed since.
    void Refill(State& s);
    /// On each line, the starts that put a letter of the word on the same letter in the grid.
    Lines AlignedStarts(const State& s, int entry);
    /// The place with the most crossings, or none; with `near`, only places near those changes.
    Placement BestPlace(const State& s, int entry, const Changes* near);
    /// The entries of two letters or more that are not laid.
    std::vector<int> Missing(const State& s) const;
    void RemovalMove(State& s);
    void EjectionMove(State& s);
    bool Better(const State& a, const State& b) const;

    std::array<std::string, Entries> words_{}; // upper-cased words that take part, else empty
    std::array<std::string, Entries> clues_{};
    std::array<int, 256> letterIndex_{};                               // -1 for a code in no word
    std::array<std::vector<WordLetter>, Entries> lettersOf_{};         // each word's distinct letters
    bool fewLetters_ = true;
    RandomSource* random_ = nullptr;
    int wordCount_ = 0;    // non-empty entries
    int layableCount_ = 0; // entries with a word of 1 to 20 characters
    double maxMilliseconds_ = DefaultMilliseconds;
    long maxMoves_ = 0;
    long moves_ = 0;
    long bestMove_ = 0; // the move that found the best layout (or last went back to it)
    double elapsed_ = 0;
    State current_;
    State best_;
    std::array<Lines, CrosswordMaxWordLength> found_{}; // a word's letters, for a list of many
    std::array<Placement, 2 * CrosswordCells> ties_{};
    Changes sinceMove_;      // since the move began
    Changes lastRound_;      // in the last round of a refill
    Changes thisRound_;      // in this round
    bool everythingChanged_ = true;
};

/// The whole thorough making for the command-line tool, tests and benchmarks: the attempts, then, when
/// they left words out, the search from their best layout for at most `milliseconds` (or `maxMoves`
/// moves). The attempts' layout stays unless the search lays more words.
CrosswordLayout MakeCrosswordThorough(const CrosswordDocument& document, RandomSource& random, int maxAttempts = 100,
                                      double milliseconds = CrosswordSearch::DefaultMilliseconds, long maxMoves = 0);

} // namespace lexorin
