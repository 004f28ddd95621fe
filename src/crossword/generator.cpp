#include "crossword/generator.h"

#include "text/charset.h"

#include <algorithm>
#include <bit>

namespace lexorin {
namespace {

constexpr int Side = CrosswordSide;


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
        if (!w.empty())
            ++wordCount_;
    attemptCount_ = 0;
    lastFitted_ = 0;
    cancelRequested_ = false;
    finished_ = false;
    best_ = CrosswordLayout{};
    cellsOfCode_ = {};
    for (std::size_t e = 0; e < words_.size(); ++e) {
        upper_[e] = IsLayableWord(words_[e]) ? UpperCased(words_[e]) : std::string();
        positions_[e] = {};
        distinctCodes_[e].clear();
        for (std::size_t n = 0; n < upper_[e].size(); ++n) {
            const auto code = static_cast<std::uint8_t>(upper_[e][n]);
            if (positions_[e][code] == 0)
                distinctCodes_[e].push_back(code);
            positions_[e][code] |= std::uint32_t{1} << n;
        }
    }
}

void CrosswordGenerator::StartMaking(const CrosswordDocument& document, RandomSource& random, int maxAttempts) {
    StartMaking(document.EntryWords, document.EntryClues, random, maxAttempts);
}

AttemptResult CrosswordGenerator::RunAttempt() {
    if (finished_)
        return AttemptResult::Finished;
    if (cancelRequested_)
        return AttemptResult::Cancelled;
    ++attemptCount_;
    LayAttempt();
    lastFitted_ = attempt_.layout.FittedCount;
    if (lastFitted_ > best_.FittedCount) {
        best_ = attempt_.layout;
        for (int n = 0; n < attempt_.sortedCount; ++n)
            best_.SortedClues[static_cast<std::size_t>(n)] =
                clues_[static_cast<std::size_t>(attempt_.sortedToEntry[static_cast<std::size_t>(n)])];
        for (int cell = 0; cell < CrosswordCells; ++cell)
            best_.LetterGrid[static_cast<std::size_t>(cell)] = At(cell);
    }
    if (lastFitted_ < wordCount_ && attemptCount_ < maxAttempts_)
        return AttemptResult::Continue;
    CompactLayout(best_);
    finished_ = true;
    return AttemptResult::Finished;
}

void CrosswordGenerator::LayAttempt() {
    Attempt& a = attempt_;
    grid_.fill(0);
    for (auto& bits : cellsOfCode_)
        bits = {};
    viable_ = {};
    a.layout = CrosswordLayout{};
    a.sortedToEntry = {};
    a.laid = {};
    a.scannedAt.fill(-1);
    a.sortedCount = 0;
    logSize_ = 0;

    // Longest words first; within one length in rising or falling entry order.
    const bool rising = Coin();
    for (std::size_t length = CrosswordMaxWordLength; length >= 1; --length) {
        for (int i = 0; i < CrosswordEntries; ++i) {
            const int e = rising ? i : CrosswordEntries - 1 - i;
            const auto& word = upper_[static_cast<std::size_t>(e)];
            if (word.size() != length)
                continue;
            const auto n = static_cast<std::size_t>(a.sortedCount++);
            a.layout.EntryToSorted[static_cast<std::size_t>(e)] = static_cast<int>(n);
            a.sortedToEntry[n] = e;
        }
    }
    if (a.sortedCount == 0)
        return; // nothing can be laid (every word too long)

    // The longest word goes across, centred in row 8, 9, 10 or 11.
    const std::string& first = SortedWord(0);
    const int length = static_cast<int>(first.size());
    const int start = 8 * Side + (Side - length) / 2 + Side * random_->Below(4);
    Write(first, start, 1);
    Record(0, start, 0);

    for (int i = 0; i < wordCount_ && i < CrosswordEntries; ++i) {
        if (!ScanForCrossing(i))
            continue;
        // A new word may give an earlier, unlaid word something to cross: one pass over them.
        for (int j = 0; j < i; ++j) {
            if (j < a.sortedCount && !a.laid[static_cast<std::size_t>(j)])
                ScanForCrossing(j);
        }
    }
}

bool CrosswordGenerator::ScanForCrossing(int sorted) {
    auto& a = attempt_;
    const auto s = static_cast<std::size_t>(sorted);
    if (sorted >= a.sortedCount || a.laid[s])
        return false;
    const std::string& word = SortedWord(sorted);
    // A word scanned before in vain: only the cells near the words laid since can give it a place.
    if (a.scannedAt[s] == logSize_)
        return false;
    const bool forward = Coin();

    // Only cells holding one of the word's letters can be crossed, and only where a try can succeed.
    const auto entry = static_cast<std::size_t>(a.sortedToEntry[s]);
    Bits candidates{};
    for (const std::uint8_t code : distinctCodes_[entry])
        for (std::size_t w = 0; w < candidates.size(); ++w)
            candidates[w] |= cellsOfCode_[code][w];
    for (std::size_t w = 0; w < candidates.size(); ++w)
        candidates[w] &= viable_[w];
    if (a.scannedAt[s] >= 0) {
        const Bits near = NearSpansSince(a.scannedAt[s], static_cast<int>(word.size()));
        for (std::size_t w = 0; w < candidates.size(); ++w)
            candidates[w] &= near[w];
    }

    int start = 0;
    int direction = 0;
    auto tryCell = [&](int cell) {
        if (!TryCrossing(word, positions_[entry], cell, start, direction))
            return false;
        Write(word, start, direction == 0 ? 1 : Side);
        Record(sorted, start, direction);
        return true;
    };
    if (forward) {
        for (std::size_t w = 0; w < candidates.size(); ++w) {
            for (std::uint64_t bits = candidates[w]; bits != 0; bits &= bits - 1) {
                if (tryCell(static_cast<int>(w * 64) + std::countr_zero(bits)))
                    return true;
            }
        }
    } else {
        for (std::size_t w = candidates.size(); w-- > 0;) {
            for (std::uint64_t bits = candidates[w]; bits != 0;) {
                const int b = 63 - std::countl_zero(bits);
                bits &= ~(std::uint64_t{1} << b);
                if (tryCell(static_cast<int>(w * 64) + b))
                    return true;
            }
        }
    }
    a.scannedAt[s] = logSize_;
    return false;
}

// The cells whose tries can have changed since log entry `logIndex` for a word of `length` letters:
// an across try from a cell looks at its own row and the rows beside it, up to `length` columns away;
// a down try at its own column and the columns beside it, up to `length` rows away.
CrosswordGenerator::Bits CrosswordGenerator::NearSpansSince(int logIndex, int length) const {
    Bits near{};
    auto setRow = [&](int row, int column0, int column1) {
        if (row < 0 || row >= Side)
            return;
        column0 = std::max(column0, 0);
        column1 = std::min(column1, Side - 1);
        if (column0 > column1)
            return;
        const std::uint64_t mask = ((std::uint64_t{1} << (column1 - column0 + 1)) - 1) << column0;
        const int first = row * Side;
        const auto word = static_cast<std::size_t>(first / 64);
        const int offset = first % 64;
        near[word] |= mask << offset;
        if (offset + Side > 64)
            near[word + 1] |= mask >> (64 - offset);
    };
    for (int i = logIndex; i < logSize_; ++i) {
        const Span& span = log_[static_cast<std::size_t>(i)];
        for (int r = span.row0 - 1; r <= span.row1 + 1; ++r)
            setRow(r, span.column0 - length, span.column1 + length);
        for (int r = span.row0 - length; r <= span.row1 + length; ++r)
            setRow(r, span.column0 - 1, span.column1 + 1);
    }
    return near;
}

bool CrosswordGenerator::TryCrossing(const std::string& word, const std::array<std::uint32_t, 256>& positions, int cell,
                                     int& start, int& direction) {
    const std::uint32_t matches = positions[At(cell)];
    // The letter order matters only when the word holds the cell's letter more than once.
    const bool forward = (matches & (matches - 1)) != 0 ? Coin() : true;
    // Across when nothing lies beside the cell in its row, else down; one direction per cell and letter.
    const bool across = BesideEmpty(cell);
    for (std::uint32_t bits = matches; bits != 0;) {
        const int index = forward ? std::countr_zero(bits) : 31 - std::countl_zero(bits);
        bits &= ~(std::uint32_t{1} << index);
        const int k = index + 1;
        if (across ? TryAcross(word, k, cell, start) : TryDown(word, k, cell, start)) {
            direction = across ? 0 : 1;
            return true;
        }
    }
    return false;
}

bool CrosswordGenerator::BesideEmpty(int cell) const {
    const int column = cell % Side;
    return (column == 0 || At(cell - 1) == 0) && (column == Side - 1 || At(cell + 1) == 0);
}

bool CrosswordGenerator::AboveBelowEmpty(int cell) const {
    const int row = cell / Side;
    return (row == 0 || At(cell - Side) == 0) && (row == Side - 1 || At(cell + Side) == 0);
}

bool CrosswordGenerator::Free(int row, int column) const {
    return row >= 0 && row < Side && column >= 0 && column < Side && At(row * Side + column) == 0;
}

bool CrosswordGenerator::EmptyOrOutside(int row, int column) const {
    return row < 0 || row >= Side || column < 0 || column >= Side || At(row * Side + column) == 0;
}

// A letter cell can take a crossing only when the try its neighbours choose can succeed. An across try
// (nothing beside the cell) must lay a new letter left or right of it, in a cell with nothing above and
// below; a down try (chosen otherwise) needs nothing above and below the cell, as a down word through it
// would run along or start right after a letter there, and a new letter above or below it with nothing
// beside. A word of one letter never crosses, so every try lays a neighbour of the cell.
void CrosswordGenerator::UpdateViable(int cell) {
    const int r = cell / Side;
    const int c = cell % Side;
    bool viable = false;
    if (At(cell) != 0) {
        if (BesideEmpty(cell)) {
            viable = (Free(r, c - 1) && EmptyOrOutside(r - 1, c - 1) && EmptyOrOutside(r + 1, c - 1)) ||
                     (Free(r, c + 1) && EmptyOrOutside(r - 1, c + 1) && EmptyOrOutside(r + 1, c + 1));
        } else if (AboveBelowEmpty(cell)) {
            viable = (Free(r - 1, c) && EmptyOrOutside(r - 1, c - 1) && EmptyOrOutside(r - 1, c + 1)) ||
                     (Free(r + 1, c) && EmptyOrOutside(r + 1, c - 1) && EmptyOrOutside(r + 1, c + 1));
        }
    }
    const auto word = static_cast<std::size_t>(cell / 64);
    const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
    if (viable)
        viable_[word] |= bit;
    else
        viable_[word] &= ~bit;
}

// The word's letter k (from 1) lies on `cell`. The word must fit in the row, leave the cells before and
// after it empty, agree with every letter it runs over, touch letters above or below only where it
// crosses, and bring at least one new letter without running along a laid word (two consecutive cells
// that already hold letters would mean it lies over part of another word).
bool CrosswordGenerator::TryAcross(const std::string& word, int k, int cell, int& start) {
    const int length = static_cast<int>(word.size());
    const int row = cell / Side;
    const int column = cell % Side;
    if (column < k - 1 || column > k - length + Side - 1)
        return false;
    const int s = cell - k + 1;
    if (s % Side != 0 && At(s - 1) != 0)
        return false;
    const int end = s + length - 1;
    if (end % Side != Side - 1 && At(end + 1) != 0)
        return false;
    bool previousHeld = false;
    bool anyNew = false;
    for (int n = 0; n < length; ++n) {
        const int x = s + n;
        const auto c = static_cast<std::uint8_t>(word[static_cast<std::size_t>(n)]);
        const std::uint8_t held = At(x);
        if (held != 0) {
            if (held != c || previousHeld)
                return false;
            previousHeld = true;
            continue;
        }
        previousHeld = false;
        anyNew = true;
        if (row > 0 && At(x - Side) != 0)
            return false;
        if (row < Side - 1 && At(x + Side) != 0)
            return false;
    }
    if (!anyNew)
        return false;
    start = s;
    return true;
}

bool CrosswordGenerator::TryDown(const std::string& word, int k, int cell, int& start) {
    const int length = static_cast<int>(word.size());
    const int row = cell / Side;
    const int column = cell % Side;
    if (row < k - 1 || row > k - length + Side - 1)
        return false;
    const int s = cell - Side * (k - 1);
    if (s / Side != 0 && At(s - Side) != 0)
        return false;
    const int end = s + Side * (length - 1);
    if (end / Side != Side - 1 && At(end + Side) != 0)
        return false;
    bool previousHeld = false;
    bool anyNew = false;
    for (int n = 0; n < length; ++n) {
        const int x = s + Side * n;
        const auto c = static_cast<std::uint8_t>(word[static_cast<std::size_t>(n)]);
        const std::uint8_t held = At(x);
        if (held != 0) {
            if (held != c || previousHeld)
                return false;
            previousHeld = true;
            continue;
        }
        previousHeld = false;
        anyNew = true;
        if (column > 0 && At(x - 1) != 0)
            return false;
        if (column < Side - 1 && At(x + 1) != 0)
            return false;
    }
    if (!anyNew)
        return false;
    start = s;
    return true;
}

void CrosswordGenerator::Write(const std::string& word, int start, int step) {
    const int end = start + static_cast<int>(word.size() - 1) * step;
    log_[static_cast<std::size_t>(logSize_++)] = {start / Side, end / Side, start % Side, end % Side};
    for (std::size_t n = 0; n < word.size(); ++n) {
        const int cell = start + static_cast<int>(n) * step;
        const auto code = static_cast<std::uint8_t>(word[n]);
        if (grid_[static_cast<std::size_t>(cell)] != 0)
            continue;
        grid_[static_cast<std::size_t>(cell)] = code;
        cellsOfCode_[code][static_cast<std::size_t>(cell / 64)] |= std::uint64_t{1} << (cell % 64);
    }
    // The new letters and the letters around them.
    const Span& span = log_[static_cast<std::size_t>(logSize_ - 1)];
    for (int r = std::max(span.row0 - 1, 0); r <= std::min(span.row1 + 1, Side - 1); ++r)
        for (int c = std::max(span.column0 - 1, 0); c <= std::min(span.column1 + 1, Side - 1); ++c)
            if (At(r * Side + c) != 0)
                UpdateViable(r * Side + c);
}

void CrosswordGenerator::Record(int sorted, int start, int direction) {
    auto& a = attempt_;
    const auto s = static_cast<std::size_t>(sorted);
    a.layout.WordStart[s] = start;
    a.layout.WordDirection[s] = direction;
    a.laid[s] = true;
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

std::vector<std::string> LeftOutWords(const std::array<std::string, CrosswordEntries>& words,
                                      const CrosswordLayout& layout) {
    std::vector<std::string> left;
    for (std::size_t e = 0; e < words.size(); ++e)
        if (!words[e].empty() && !layout.EntryPlaced[e])
            left.push_back(words[e]);
    return left;
}

CrosswordLayout MakeCrossword(const CrosswordDocument& document, RandomSource& random, int maxAttempts) {
    CrosswordGenerator generator;
    generator.StartMaking(document, random, maxAttempts);
    while (generator.RunAttempt() == AttemptResult::Continue) {
    }
    return generator.Result();
}

} // namespace lexorin
