#include "crossword/generator.h"

#include "text/charset.h"

#include <bit>

namespace lexorin {
namespace {

constexpr int Side = CrosswordSide;

// A word takes part in making when it has 1 to 20 characters; a NUL byte would write an empty cell.
bool Sortable(const std::string& word) {
    return !word.empty() && word.size() <= static_cast<std::size_t>(CrosswordMaxWordLength) &&
           word.find('\0') == std::string::npos;
}

} // namespace

void CrosswordGenerator::StartMaking(const std::array<std::string, CrosswordEntries>& words,
                                     const std::array<std::string, CrosswordEntries>& clues, RandomSource& random,
                                     int maxAttempts) {
    words_ = words;
    clues_ = clues;
    random_ = &random;
    maxAttempts_ = maxAttempts < 1 ? 1 : maxAttempts;
    wordCount_ = 0;
    for (const auto& w : words_)
        if (!w.empty()) ++wordCount_;
    attemptCount_ = 0;
    lastFitted_ = 0;
    cancelRequested_ = false;
    finished_ = false;
    best_ = CrosswordLayout{};
    cellsOfCode_ = {};
    for (std::size_t e = 0; e < words_.size(); ++e) {
        upper_[e] = Sortable(words_[e]) ? UpperCased(words_[e]) : std::string();
    }
}

void CrosswordGenerator::StartMaking(const CrosswordDocument& document, RandomSource& random, int maxAttempts) {
    StartMaking(document.EntryWords, document.EntryClues, random, maxAttempts);
}

AttemptResult CrosswordGenerator::RunAttempt() {
    if (finished_) return AttemptResult::Finished;
    if (cancelRequested_) return AttemptResult::Cancelled;
    ++attemptCount_;
    LayAttempt();
    lastFitted_ = attempt_.layout.FittedCount;
    if (lastFitted_ > best_.FittedCount) {
        best_ = attempt_.layout;
        for (int cell = 0; cell < CrosswordCells; ++cell)
            best_.LetterGrid[static_cast<std::size_t>(cell)] = At(cell);
    }
    if (lastFitted_ < wordCount_ && attemptCount_ < maxAttempts_) return AttemptResult::Continue;
    CompactLayout(best_);
    finished_ = true;
    return AttemptResult::Finished;
}

void CrosswordGenerator::LayAttempt() {
    Attempt& a = attempt_;
    grid_.fill(0);
    for (auto& bits : cellsOfCode_) bits = {};
    a.layout = CrosswordLayout{};
    a.sortedWords = {};
    a.sortedToEntry = {};
    a.sortedCount = 0;

    // Longest words first; within one length in rising or falling entry order.
    const bool rising = Coin();
    for (std::size_t length = CrosswordMaxWordLength; length >= 1; --length) {
        for (int i = 0; i < CrosswordEntries; ++i) {
            const int e = rising ? i : CrosswordEntries - 1 - i;
            const auto& word = upper_[static_cast<std::size_t>(e)];
            if (word.size() != length) continue;
            const auto n = static_cast<std::size_t>(a.sortedCount++);
            a.sortedWords[n] = word;
            a.layout.SortedClues[n] = clues_[static_cast<std::size_t>(e)];
            a.layout.EntryToSorted[static_cast<std::size_t>(e)] = static_cast<int>(n);
            a.sortedToEntry[n] = e;
        }
    }
    if (a.sortedCount == 0) return; // nothing can be laid (every word too long)

    // The longest word goes across, centred in row 8, 9, 10 or 11.
    const std::string first = a.sortedWords[0];
    const int length = static_cast<int>(first.size());
    const int start = 8 * Side + (Side - length) / 2 + Side * random_->Below(4);
    Write(first, start, 1);
    Record(0, start, 0);

    for (int i = 0; i < wordCount_ && i < CrosswordEntries; ++i) {
        if (!ScanForCrossing(i)) continue;
        // A new word may give an earlier, unlaid word something to cross: one pass over them.
        for (int j = 0; j < i; ++j) {
            if (!a.sortedWords[static_cast<std::size_t>(j)].empty()) ScanForCrossing(j);
        }
    }
}

bool CrosswordGenerator::ScanForCrossing(int sorted) {
    const std::string& word = attempt_.sortedWords[static_cast<std::size_t>(sorted)];
    if (word.empty()) return false;
    const bool forward = Coin();

    // Only cells holding one of the word's letters can be crossed.
    Bits candidates{};
    std::array<bool, 256> seen{};
    for (char ch : word) {
        const auto code = static_cast<std::uint8_t>(ch);
        if (seen[code]) continue;
        seen[code] = true;
        for (std::size_t w = 0; w < candidates.size(); ++w) candidates[w] |= cellsOfCode_[code][w];
    }

    int start = 0;
    int direction = 0;
    auto tryCell = [&](int cell) {
        if (!TryCrossing(word, cell, start, direction)) return false;
        const std::string laid = word; // Record empties the sorted word
        Write(laid, start, direction == 0 ? 1 : Side);
        Record(sorted, start, direction);
        return true;
    };
    if (forward) {
        for (std::size_t w = 0; w < candidates.size(); ++w) {
            for (std::uint64_t bits = candidates[w]; bits != 0; bits &= bits - 1) {
                if (tryCell(static_cast<int>(w * 64) + std::countr_zero(bits))) return true;
            }
        }
    } else {
        for (std::size_t w = candidates.size(); w-- > 0;) {
            for (std::uint64_t bits = candidates[w]; bits != 0;) {
                const int b = 63 - std::countl_zero(bits);
                bits &= ~(std::uint64_t{1} << b);
                if (tryCell(static_cast<int>(w * 64) + b)) return true;
            }
        }
    }
    return false;
}

bool CrosswordGenerator::TryCrossing(const std::string& word, int cell, int& start, int& direction) {
    const bool forward = Coin();
    const std::uint8_t code = At(cell);
    const int column = cell % Side;
    // Across when nothing lies beside the cell in its row, else down; one direction per cell and letter.
    bool besideEmpty = true;
    if (column > 0 && At(cell - 1) != 0) besideEmpty = false;
    if (column < Side - 1 && At(cell + 1) != 0) besideEmpty = false;
    const int length = static_cast<int>(word.size());
    for (int i = 0; i < length; ++i) {
        const int index = forward ? i : length - 1 - i;
        if (static_cast<std::uint8_t>(word[static_cast<std::size_t>(index)]) != code) continue;
        const int k = index + 1;
        if (besideEmpty ? TryAcross(word, k, cell, start) : TryDown(word, k, cell, start)) {
            direction = besideEmpty ? 0 : 1;
            return true;
        }
    }
    return false;
}

// The word's letter k (from 1) lies on `cell`. The word must fit in the row, leave the cells before and
// after it empty, agree with every letter it runs over, touch letters above or below only where it
// crosses, and bring at least one new letter without running along a laid word (two consecutive cells
// that already hold letters would mean it lies over part of another word).
bool CrosswordGenerator::TryAcross(const std::string& word, int k, int cell, int& start) {
    const int length = static_cast<int>(word.size());
    const int row = cell / Side;
    const int column = cell % Side;
    if (column < k - 1 || column > k - length + Side - 1) return false;
    const int s = cell - k + 1;
    if (s % Side != 0 && At(s - 1) != 0) return false;
    const int end = s + length - 1;
    if (end % Side != Side - 1 && At(end + 1) != 0) return false;
    bool previousHeld = false;
    bool anyNew = false;
    for (int n = 0; n < length; ++n) {
        const int x = s + n;
        const auto c = static_cast<std::uint8_t>(word[static_cast<std::size_t>(n)]);
        const std::uint8_t held = At(x);
        if (held != 0) {
            if (held != c || previousHeld) return false;
            previousHeld = true;
            continue;
        }
        previousHeld = false;
        anyNew = true;
        if (row > 0 && At(x - Side) != 0) return false;
        if (row < Side - 1 && At(x + Side) != 0) return false;
    }
    if (!anyNew) return false;
    start = s;
    return true;
}

bool CrosswordGenerator::TryDown(const std::string& word, int k, int cell, int& start) {
    const int length = static_cast<int>(word.size());
    const int row = cell / Side;
    const int column = cell % Side;
    if (row < k - 1 || row > k - length + Side - 1) return false;
    const int s = cell - Side * (k - 1);
    if (s / Side != 0 && At(s - Side) != 0) return false;
    const int end = s + Side * (length - 1);
    if (end / Side != Side - 1 && At(end + Side) != 0) return false;
    bool previousHeld = false;
    bool anyNew = false;
    for (int n = 0; n < length; ++n) {
        const int x = s + Side * n;
        const auto c = static_cast<std::uint8_t>(word[static_cast<std::size_t>(n)]);
        const std::uint8_t held = At(x);
        if (held != 0) {
            if (held != c || previousHeld) return false;
            previousHeld = true;
            continue;
        }
        previousHeld = false;
        anyNew = true;
        if (column > 0 && At(x - 1) != 0) return false;
        if (column < Side - 1 && At(x + 1) != 0) return false;
    }
    if (!anyNew) return false;
    start = s;
    return true;
}

void CrosswordGenerator::Write(const std::string& word, int start, int step) {
    for (std::size_t n = 0; n < word.size(); ++n) {
        const int cell = start + static_cast<int>(n) * step;
        const auto code = static_cast<std::uint8_t>(word[n]);
        if (grid_[static_cast<std::size_t>(cell)] != 0) continue;
        grid_[static_cast<std::size_t>(cell)] = code;
        cellsOfCode_[code][static_cast<std::size_t>(cell / 64)] |= std::uint64_t{1} << (cell % 64);
    }
}

void CrosswordGenerator::Record(int sorted, int start, int direction) {
    auto& a = attempt_;
    const auto s = static_cast<std::size_t>(sorted);
    a.layout.WordStart[s] = start;
    a.layout.WordDirection[s] = direction;
    a.sortedWords[s].clear();
    a.layout.EntryPlaced[static_cast<std::size_t>(a.sortedToEntry[s])] = true;
    ++a.layout.FittedCount;
}

std::string CrosswordGenerator::AttemptsText(const Catalogue& catalogue) const {
    return CatalogueText(catalogue, 146) + ": " + std::to_string(attemptCount_);
}

std::string CrosswordGenerator::WordsFittedText(const Catalogue& catalogue) const {
    return CatalogueText(catalogue, 147) + ": " + std::to_string(lastFitted_);
}

std::string CrosswordGenerator::SorryText(const Catalogue& catalogue, int fittedCount) {
    return CatalogueText(catalogue, 150) + " " + std::to_string(fittedCount) + " " + CatalogueText(catalogue, 151);
}

CrosswordLayout MakeCrossword(const CrosswordDocument& document, RandomSource& random, int maxAttempts) {
    CrosswordGenerator generator;
    generator.StartMaking(document, random, maxAttempts);
    while (generator.RunAttempt() == AttemptResult::Continue) {
    }
    return generator.Result();
}

} // namespace lexorin
