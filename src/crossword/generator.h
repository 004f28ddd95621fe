#pragma once
// The crossword generator: lays up to 40 words into a 20 x 20 grid so that every word after the first
// crosses a word already laid, by repeated random attempts, keeping the first attempt that laid the most
// words, and crops the result towards the top-left corner.
//
// The window drives it step by step: StartMaking, then one RunAttempt per timer tick (the progress texts
// change after each), RequestCancel from its Cancel button. Randomness comes from the RandomSource it
// is given, so a seed repeats a puzzle.

#include "crossword/document.h"
#include "text/catalogue.h"
#include "text/random_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lexorin {

enum class AttemptResult {
    Cancelled, ///< Cancel was seen before the attempt: the caller restores its undo snapshot
    Continue,  ///< schedule another attempt
    Finished,  ///< Result() holds the compacted best layout
};

class CrosswordGenerator {
public:
    /// The window's number of attempts.
    static constexpr int DefaultAttempts = 100;

    /// Starts a making: counts WordCount (the non-empty words), clears the cancel request and the
    /// attempt counter. `random` must outlive the making. The caller shows the progress texts of
    /// AttemptsText and WordsFittedText (which read "...: 0" now) and schedules the first attempt.
    void StartMaking(const std::array<std::string, CrosswordEntries>& words,
                     const std::array<std::string, CrosswordEntries>& clues, RandomSource& random,
                     int maxAttempts = DefaultAttempts);
    /// Convenience: the words and clues of a document.
    void StartMaking(const CrosswordDocument& document, RandomSource& random, int maxAttempts = DefaultAttempts);

    /// One attempt. On Finished the best attempt (the first that reached the highest count) is in
    /// Result(), compacted; when its FittedCount is below WordCount() the caller shows SorryText.
    /// The caller marks the document changed.
    AttemptResult RunAttempt();
    /// Seen at the start of the next attempt.
    void RequestCancel() { cancelRequested_ = true; }

    int AttemptCount() const { return attemptCount_; }
    int WordCount() const { return wordCount_; }
    /// Words laid by the attempt just made (what the words-fitted text shows).
    int LastFittedCount() const { return lastFitted_; }
    int BestFittedCount() const { return best_.FittedCount; }
    /// The finished layout (valid after Finished).
    const CrosswordLayout& Result() const { return best_; }

    /// "Attempts: N" in the catalogue's language.
    std::string AttemptsText(const Catalogue& catalogue) const;
    /// "Words fitted: N", N the count of the attempt just made.
    std::string WordsFittedText(const Catalogue& catalogue) const;
    /// "Sorry! I have only managed N words."
    static std::string SorryText(const Catalogue& catalogue, int fittedCount);

private:
    using Bits = std::array<std::uint64_t, 7>; // one bit per cell

    struct Attempt {
        std::array<int, CrosswordEntries> sortedToEntry{};
        std::array<bool, CrosswordEntries> laid{};
        /// Where the word's last scan stood in the log of laid words (-1: never scanned). A word that
        /// found no crossing then can only find one near the words laid since.
        std::array<int, CrosswordEntries> scannedAt{};
        int sortedCount = 0;
        CrosswordLayout layout; // without SortedClues, which are filled in for the best attempt
    };
    /// A laid word's cells as a rectangle of rows and columns.
    struct Span {
        int row0, row1, column0, column1;
    };

    void LayAttempt();
    bool ScanForCrossing(int sorted);
    const std::string& SortedWord(int sorted) const {
        return upper_[static_cast<std::size_t>(attempt_.sortedToEntry[static_cast<std::size_t>(sorted)])];
    }
    bool TryCrossing(const std::string& word, const std::array<std::uint32_t, 256>& positions, int cell, int& start,
                     int& direction);
    bool BesideEmpty(int cell) const;
    bool AboveBelowEmpty(int cell) const;
    bool Free(int row, int column) const;
    bool EmptyOrOutside(int row, int column) const;
    void UpdateViable(int cell);
    bool TryAcross(const std::string& word, int k, int cell, int& start);
    bool TryDown(const std::string& word, int k, int cell, int& start);
    void Write(const std::string& word, int start, int step);
    Bits NearSpansSince(int logIndex, int length) const;
    void Record(int sorted, int start, int direction);
    bool Coin() { return random_->Next() < 0.5; }
    std::uint8_t At(int cell) const { return grid_[static_cast<std::size_t>(cell)]; }

    std::array<std::string, CrosswordEntries> words_{};
    std::array<std::string, CrosswordEntries> clues_{};
    RandomSource* random_ = nullptr;
    int maxAttempts_ = DefaultAttempts;
    int wordCount_ = 0;
    int attemptCount_ = 0;
    int lastFitted_ = 0;
    bool cancelRequested_ = false;
    bool finished_ = false;
    std::array<std::string, CrosswordEntries> upper_{}; // upper-cased words that take part, else empty

    Attempt attempt_;
    std::array<std::uint8_t, CrosswordCells> grid_{};
    std::array<Bits, 256> cellsOfCode_{}; // the cells holding each letter code
    Bits viable_{};                       // letter cells where a crossing try can succeed
    /// For each entry: the positions (bit n for letter n) of each letter code, and its distinct codes.
    std::array<std::array<std::uint32_t, 256>, CrosswordEntries> positions_{};
    std::array<std::string, CrosswordEntries> distinctCodes_{};
    std::array<Span, CrosswordEntries> log_{}; // the words laid in this attempt, in order
    int logSize_ = 0;
    CrosswordLayout best_;
};

/// The non-empty words of the entries that a finished layout left out, in entry order, as typed.
std::vector<std::string> LeftOutWords(const std::array<std::string, CrosswordEntries>& words,
                                      const CrosswordLayout& layout);

/// A whole making at once (the command-line tool, tests and benchmarks): StartMaking and RunAttempt
/// until finished.
CrosswordLayout MakeCrossword(const CrosswordDocument& document, RandomSource& random,
                              int maxAttempts = CrosswordGenerator::DefaultAttempts);

} // namespace lexorin
