/*
 * Searches for a crossword layout that lays as many of the entry words as it can, and among
 * layouts with the same number of words prefers fewer letter cells. The search is simulated
 * annealing: each move copies the current State, lifts some laid words, lays missing ones again
 * greedily, and keeps or drops the result by its change in Score. A State keeps the grid, the
 * across and down owner of each cell, and bit masks for every row and column (and, with few
 * distinct letters, for each letter). Those masks let BestPlace test every start on a line at
 * once. Start must come before Step, Run or Result. MakeCrosswordThorough runs the simpler
 * generator first and falls back on this search only when that leaves words out.
 */
#include "crossword/layout_search.h"

#include "crossword/generator.h"
#include "text/charset.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <vector>

namespace lexorin {
namespace {

// A worse layout by d points is kept with the chance exp(d / Temperature): losing a word (about -19)
// about once in a hundred moves, a few letter cells more often.
constexpr double Temperature = 4.0;
// Half of the moves lay a missing word in the way of others; the rest take words out.
constexpr int EjectionTenths = 5;
// The most laid words one ejection may lift to make room; it also sizes EvictionWeight, which
// inTheWay's count indexes from 1 to 3.
constexpr int MaxEvicted = 3;
// A place in the way of fewer words is likelier: one word in the way weighs 9, two 3, three 1.
constexpr int EvictionWeight[MaxEvicted + 1] = {0, 9, 3, 1};
// After this many moves without a better layout the search goes on from the best one.
constexpr long MovesBeforeReturning = 4000;

// The bits of `x` spread down by up to `n` places: bit j set for every set bit from j to j + n.
std::uint32_t SmearDown(std::uint32_t x, int n) {
    // The spread doubles but is clamped to what is left of n, so the shifts add up to exactly n:
    // for n = 3 the passes shift by 1 then 2, and bit 5 ends up as bits 2 to 5. An n of 0 returns
    // x unchanged.
    for (int spread = 1; n > 0; spread = std::min(2 * spread, n)) {
        x |= x >> spread;
        n -= spread;
    }
    return x;
}

// Direction 0 is across, one cell to the right per letter; any other direction is down, one whole
// row per letter.
int StepOf(int direction) {
    return direction == 0 ? 1 : CrosswordSide;
}

} // namespace

// Resets every counter and both layouts, so one CrosswordSearch can be started again. The first
// layout comes from `from` through Load, and best_ begins equal to it.
void CrosswordSearch::Start(const std::array<std::string, CrosswordEntries>& words,
                            const std::array<std::string, CrosswordEntries>& clues, const CrosswordLayout& from,
                            RandomSource& random, double maxMilliseconds, long maxMoves) {
    random_ = &random;
    clues_ = clues;
    maxMilliseconds_ = maxMilliseconds;
    maxMoves_ = maxMoves;
    moves_ = 0;
    bestMove_ = 0;
    elapsed_ = 0;
    wordCount_ = 0;
    layableCount_ = 0;
    letterIndex_.fill(-1);
    int letters = 0;
    for (std::size_t e = 0; e < words.size(); ++e) {
        // wordCount_ counts every non-empty word, but only words that pass IsLayableWord are kept,
        // upper-cased. The rest become empty strings that are never laid and never counted as
        // missing.
        wordCount_ += words[e].empty() ? 0 : 1;
        words_[e] = IsLayableWord(words[e]) ? UpperCased(words[e]) : std::string();
        layableCount_ += words_[e].empty() ? 0 : 1;
        std::array<std::uint32_t, 256> positions{}; // the letters' positions in the word, by code
        lettersOf_[e].clear();
        for (std::size_t n = 0; n < words_[e].size(); ++n) {
            const auto code = static_cast<std::uint8_t>(words_[e][n]);
            // Letter codes are numbered densely in the order they first appear across all words,
            // so the letter masks of the State need only as many slots as there are distinct
            // letters.
            if (letterIndex_[code] < 0)
                letterIndex_[code] = letters++;
            // One bit per occurrence: in "NOON" the N gets bits 0 and 3 and the O bits 1 and 2.
            positions[code] |= std::uint32_t{1} << n;
        }
        for (std::size_t code = 0; code < positions.size(); ++code)
            if (positions[code] != 0)
                lettersOf_[e].push_back({static_cast<std::uint8_t>(code), letterIndex_[code], positions[code]});
    }
    // Per-letter masks live in every State only when the distinct letters fit MaxLetters slots;
    // otherwise AlignedStarts scans the grid for each word on demand.
    fewLetters_ = letters <= MaxLetters;
    Load(from);
    best_ = current_;
}

// Builds current_ from a given layout, keeping only those of its words that still spell their
// letters in its grid, then fills in what it can. everythingChanged_ makes that first Refill look
// at every place and not only at changed cells.
void CrosswordSearch::Load(const CrosswordLayout& from) {
    everythingChanged_ = true;
    State s;
    s.across.fill(-1);
    s.down.fill(-1);
    s.start.fill(-1);
    // A letter grid value of 0 means an empty cell, so the bounding box covers only letters.
    if (from.FittedCount > 0) {
        // The layout is moved to the middle of the grid, so that it can grow on every side.
        int top = Side, left = Side, bottom = 0, right = 0;
        for (int cell = 0; cell < CrosswordCells; ++cell) {
            if (from.LetterGrid[static_cast<std::size_t>(cell)] <= 0)
                continue;
            top = std::min(top, cell / Side);
            bottom = std::max(bottom, cell / Side);
            left = std::min(left, cell % Side);
            right = std::max(right, cell % Side);
        }
        // Shifts the box so it is centred. A box of 5 rows starting at row 2 moves to start at row
        // (Side - 5) / 2, and the same is done for columns. If there are no letter cells, top
        // stays above bottom and the shift is 0.
        const int shift =
            top > bottom ? 0 : ((Side - (bottom - top + 1)) / 2 - top) * Side + (Side - (right - left + 1)) / 2 - left;
        for (int e = 0; e < Entries; ++e) {
            const auto i = static_cast<std::size_t>(e);
            const int sorted = from.EntryToSorted[i];
            if (words_[i].empty() || !from.EntryPlaced[i] || sorted < 0 || sorted >= Entries)
                continue;
            const int start = from.WordStart[static_cast<std::size_t>(sorted)];
            const int direction = from.WordDirection[static_cast<std::size_t>(sorted)];
            if (start < 0)
                continue;
            // A layout of other words (or a damaged one) gives only the words that agree with it.
            const int step = StepOf(direction);
            const int length = static_cast<int>(words_[i].size());
            const int last = start + (length - 1) * step;
            // A word across must end on its starting row, so it may not wrap into the next one.
            // For both directions the last cell must lie inside the grid.
            bool fits = last < CrosswordCells && (direction != 0 || last / Side == start / Side);
            for (int n = 0; fits && n < length; ++n) {
                const auto x = static_cast<std::size_t>(start + n * step);
                fits = from.LetterGrid[x] == static_cast<std::uint8_t>(words_[i][static_cast<std::size_t>(n)]);
            }
            // Lay does no rule checks. The same shift is applied to every word, so words that
            // agreed with the source grid keep their relative places.
            if (fits)
                Lay(s, e, start + shift, direction);
        }
    }
    // With nothing taken over, one word must be laid first, because every later place needs a
    // crossing with a laid letter.
    if (s.words == 0) {
        // The longest word (the first of the longest) across in the middle.
        int first = -1;
        for (int e = 0; e < Entries; ++e) {
            const auto i = static_cast<std::size_t>(e);
            if (!words_[i].empty() && (first < 0 || words_[i].size() > words_[static_cast<std::size_t>(first)].size()))
                first = e;
        }
        if (first >= 0) {
            const int length = static_cast<int>(words_[static_cast<std::size_t>(first)].size());
            // A word of 7 letters starts on row 9 at column (Side - 7) / 2, so it is centred on
            // that row.
            Lay(s, first, 9 * Side + (Side - length) / 2, 0);
        }
    }
    Refill(s);
    current_ = s;
}

// Puts a letter (0 clears the cell) into the grid and keeps every mask in step with it. Each cell
// is one bit in its row's mask (bit = column) and one bit in its column's mask (stored after the
// Side row masks, bit = row).
void CrosswordSearch::SetCell(State& s, int cell, std::uint8_t letter) const {
    const auto row = static_cast<std::size_t>(cell / Side);
    const auto column = static_cast<std::size_t>(Side + cell % Side);
    const std::uint32_t rowBit = std::uint32_t{1} << (column - Side);
    const std::uint32_t columnBit = std::uint32_t{1} << row;
    auto& held = s.grid[static_cast<std::size_t>(cell)];
    // The old letter's bits are cleared first, so overwriting one letter with another leaves no
    // stale bit in the old letter's masks.
    if (held != 0) {
        s.held[row] &= ~rowBit;
        s.held[column] &= ~columnBit;
        if (fewLetters_) {
            auto& lines = s.letterCells[static_cast<std::size_t>(letterIndex_[held])];
            lines[row] &= ~rowBit;
            lines[column] &= ~columnBit;
        }
    }
    held = letter;
    if (letter != 0) {
        s.held[row] |= rowBit;
        s.held[column] |= columnBit;
        if (fewLetters_) {
            auto& lines = s.letterCells[static_cast<std::size_t>(letterIndex_[letter])];
            lines[row] |= rowBit;
            lines[column] |= columnBit;
        }
    }
}

// Checks a full place given as a cell index by turning it into a line and an offset: across uses
// the row and column, down uses the column and row.
bool CrosswordSearch::CanLay(const State& s, int entry, int start, int direction, int& crossings) const {
    if (start < 0 || start >= CrosswordCells)
        return false;
    return direction == 0 ? CanLayOnLine(s, entry, 0, start / Side, start % Side, crossings)
                          : CanLayOnLine(s, entry, 1, start % Side, start / Side, crossings);
}

// Checks the place with whole-line masks. It sets crossings to the number of laid letters the word
// would share, and succeeds only with at least one crossing, unless no word is laid yet.
bool CrosswordSearch::CanLayOnLine(const State& s, int entry, int direction, int line, int from,
                                   int& crossings) const {
    const std::string& word = words_[static_cast<std::size_t>(entry)];
    const int length = static_cast<int>(word.size());
    if (length == 0 || from + length > Side)
        return false;
    // held points to the row masks for across and to the column masks for down, so line indexes
    // the right half.
    const std::uint32_t* held = s.held.data() + direction * Side;
    const std::uint32_t own = held[line];
    // For length 3 from 4, span is bits 4 to 6 and ends is bits 3 and 7. The mask drops bit Side
    // when the word reaches the last cell.
    const std::uint32_t span = ((std::uint32_t{1} << length) - 1) << from;
    // Nothing just before or after the word, no two laid letters in a row within it (that would run
    // along a laid word), and at least one letter of its own.
    const std::uint32_t ends = (span << 1 | span >> 1) & ~span & 0xFFFFFu;
    const std::uint32_t crossed = own & span;
    if ((own & ends) != 0 || (crossed & crossed << 1) != 0 || crossed == span)
        return false;
    // A new letter touches nothing on the lines beside.
    const std::uint32_t beside = (line > 0 ? held[line - 1] : 0) | (line < Side - 1 ? held[line + 1] : 0);
    // Crossed cells are left out, because their neighbours on the lines beside belong to the word
    // already laid through them.
    if ((beside & span & ~crossed) != 0)
        return false;
    if (!CrossedLettersAgree(s, entry, direction, line, from, crossed))
        return false;
    crossings = std::popcount(crossed);
    return crossings > 0 || s.words == 0;
}

// Compares each crossed grid letter with the word's letter at the same offset. A crossing at line
// position 6 for a word starting at 4 checks the word's third letter.
bool CrosswordSearch::CrossedLettersAgree(const State& s, int entry, int direction, int line, int from,
                                          std::uint32_t crossed) const {
    const std::string& word = words_[static_cast<std::size_t>(entry)];
    for (std::uint32_t bits = crossed; bits != 0; bits &= bits - 1) {
        const int at = std::countr_zero(bits);
        const int cell = direction == 0 ? line * Side + at : at * Side + line;
        if (s.grid[static_cast<std::size_t>(cell)] != static_cast<std::uint8_t>(word[static_cast<std::size_t>(at - from)]))
            return false;
    }
    return true;
}

// Records a changed cell in both the per-move and the per-round change sets. It marks the cell and
// its neighbours on both lines and on the lines beside, which is all BestPlace needs to know which
// starts may have gained room.
void CrosswordSearch::Changed(int cell) {
    const int row = cell / Side;
    const int column = cell % Side;
    for (Changes* changes : {&sinceMove_, &thisRound_}) {
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, Side - 1); ++r)
            changes->rows[static_cast<std::size_t>(r)] |= std::uint32_t{1} << column;
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, Side - 1); ++c)
            changes->columns[static_cast<std::size_t>(c)] |= std::uint32_t{1} << row;
        // Bits column - 1 to column + 1. At column 0 the shift right drops the bit below 0, and
        // the mask drops bit Side at the last column.
        changes->rows[static_cast<std::size_t>(row)] |= (std::uint32_t{7} << column >> 1) & 0xFFFFFu;
        changes->columns[static_cast<std::size_t>(column)] |= (std::uint32_t{7} << row >> 1) & 0xFFFFFu;
    }
}

// Lays a word with no checks, so callers must have tested the place (CanLay or BestPlace) or know
// it is consistent. It counts only cells that were empty, so a crossed cell adds no letter.
void CrosswordSearch::Lay(State& s, int entry, int start, int direction) {
    const std::string& word = words_[static_cast<std::size_t>(entry)];
    const int step = StepOf(direction);
    auto& owners = direction == 0 ? s.across : s.down;
    for (std::size_t n = 0; n < word.size(); ++n) {
        const auto x = static_cast<std::size_t>(start + static_cast<int>(n) * step);
        if (s.grid[x] == 0) {
            SetCell(s, static_cast<int>(x), static_cast<std::uint8_t>(word[n]));
            ++s.letters;
            Changed(static_cast<int>(x));
        }
        // Each cell can have one across owner and one down owner. Settle, Lift and inTheWay find
        // crossing words through these owner arrays.
        owners[x] = static_cast<std::int8_t>(entry);
    }
    s.start[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(start);
    s.direction[static_cast<std::size_t>(entry)] = static_cast<std::int8_t>(direction);
    ++s.words;
}

// Takes a word out. A letter stays when a word in the other direction still owns its cell, so
// crossing words keep their letters. Lifting a word that is not laid does nothing.
void CrosswordSearch::Lift(State& s, int entry) {
    const auto i = static_cast<std::size_t>(entry);
    const int start = s.start[i];
    if (start < 0)
        return;
    const int step = StepOf(s.direction[i]);
    auto& owners = s.direction[i] == 0 ? s.across : s.down;
    for (std::size_t n = 0; n < words_[i].size(); ++n) {
        const auto x = static_cast<std::size_t>(start + static_cast<int>(n) * step);
        owners[x] = -1;
        if (s.across[x] < 0 && s.down[x] < 0) {
            SetCell(s, static_cast<int>(x), 0);
            --s.letters;
            Changed(static_cast<int>(x));
        }
    }
    s.start[i] = -1;
    --s.words;
}

// Lifts the marked words and then every word that would leave the grid invalid or cut off. lifted
// is taken by value, so the caller's marks are not changed.
void CrosswordSearch::Settle(State& s, std::array<bool, Entries> lifted) {
    struct Span {
        int start, direction, length;
    };
    std::vector<Span> spans;
    // The span is saved before Lift, because Lift resets start to -1.
    const auto lift = [&](int e) {
        const auto i = static_cast<std::size_t>(e);
        if (s.start[i] < 0)
            return;
        spans.push_back({s.start[i], s.direction[i], static_cast<int>(words_[i].size())});
        Lift(s, e);
    };
    for (int e = 0; e < Entries; ++e)
        if (lifted[static_cast<std::size_t>(e)])
            lift(e);
    // Two crossing letters of a lifted word that stand side by side would now read as a word of
    // their own: the word through the second one goes too.
    for (std::size_t k = 0; k < spans.size(); ++k) {
        // A copy, not a reference, because lift below pushes onto spans and may reallocate it.
        // Rereading spans.size() each pass lets cascaded lifts be checked in turn.
        const Span span = spans[k];
        const int step = StepOf(span.direction);
        for (int n = 0; n + 1 < span.length; ++n) {
            const auto x = static_cast<std::size_t>(span.start + n * step);
            const auto y = x + static_cast<std::size_t>(step);
            if (s.grid[x] == 0 || s.grid[y] == 0)
                continue;
            // Both cells still hold letters, so each belongs to a word crossing the lifted one.
            // The crossing owner of y goes, and its own span is then checked.
            const int owner = span.direction == 0 ? s.down[y] : s.across[y];
            if (owner >= 0)
                lift(owner);
        }
    }
    // Only the largest group of words that hang together stays.
    std::array<int, Entries> group{};
    // Breadth-first search over the laid words, linked through shared cells. The queue needs at
    // most Entries slots, because a word is marked when it is queued and so is queued once.
    group.fill(-1);
    std::array<int, Entries> sizes{};
    int groups = 0;
    std::array<int, Entries> queue{};
    for (int e = 0; e < Entries; ++e) {
        if (s.start[static_cast<std::size_t>(e)] < 0 || group[static_cast<std::size_t>(e)] >= 0)
            continue;
        int head = 0, tail = 0;
        queue[static_cast<std::size_t>(tail++)] = e;
        group[static_cast<std::size_t>(e)] = groups;
        while (head < tail) {
            const auto w = static_cast<std::size_t>(queue[static_cast<std::size_t>(head++)]);
            ++sizes[static_cast<std::size_t>(groups)];
            const int step = StepOf(s.direction[w]);
            const auto& others = s.direction[w] == 0 ? s.down : s.across;
            for (std::size_t n = 0; n < words_[w].size(); ++n) {
                const int other = others[static_cast<std::size_t>(s.start[w] + static_cast<int>(n) * step)];
                if (other >= 0 && group[static_cast<std::size_t>(other)] < 0) {
                    group[static_cast<std::size_t>(other)] = groups;
                    queue[static_cast<std::size_t>(tail++)] = other;
                }
            }
        }
        ++groups;
    }
    if (groups <= 1)
        return;
    // On equal sizes max_element keeps the first group, which is the one holding the lowest laid
    // entry number.
    const int keep = static_cast<int>(std::max_element(sizes.begin(), sizes.begin() + groups) - sizes.begin());
    for (int e = 0; e < Entries; ++e)
        if (s.start[static_cast<std::size_t>(e)] >= 0 && group[static_cast<std::size_t>(e)] != keep)
            Lift(s, e);
}

// Returns, for every row and column, a mask of starts at which at least one of the word's letters
// falls on the same letter in the grid. For example, with "CAT" and an A at row 3 column 7, the
// across start is column 6 on row 3 and the down start is row 2 on column 7.
CrosswordSearch::Lines CrosswordSearch::AlignedStarts(const State& s, int entry) {
    const auto& letters = lettersOf_[static_cast<std::size_t>(entry)];
    // Where a list has too many letters for the layouts to keep, the word's own are found now.
    auto& found = found_;
    if (!fewLetters_) {
        // found_ is shared storage, so it is rebuilt from the grid on each call when per-letter
        // masks are not kept.
        found = {};
        for (int cell = 0; cell < CrosswordCells; ++cell) {
            const auto code = s.grid[static_cast<std::size_t>(cell)];
            for (std::size_t k = 0; code != 0 && k < letters.size(); ++k) {
                if (letters[k].code == code) {
                    found[k][static_cast<std::size_t>(cell / Side)] |= std::uint32_t{1} << (cell % Side);
                    found[k][static_cast<std::size_t>(Side + cell % Side)] |= std::uint32_t{1} << (cell / Side);
                }
            }
        }
    }
    Lines startsOn{};
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const Lines& cells = fewLetters_ ? s.letterCells[static_cast<std::size_t>(letters[k].index)] : found[k];
        for (std::uint32_t at = letters[k].positions; at != 0; at &= at - 1) {
            // Shifting a letter's cell mask right by the letter's offset turns "letter here" into
            // "word starts here". Starts that would lie before the line's first cell fall off the
            // mask.
            const int shift = std::countr_zero(at);
            for (std::size_t l = 0; l < startsOn.size(); ++l)
                startsOn[l] |= cells[l] >> shift;
        }
    }
    return startsOn;
}

// Picks a place with the most crossings for the word, at random among ties, optionally only among
// starts near the recorded changes. It returns the default Placement when no start passes, and
// callers read a negative start as no place.
CrosswordSearch::Placement CrosswordSearch::BestPlace(const State& s, int entry, const Changes* near) {
    const int length = static_cast<int>(words_[static_cast<std::size_t>(entry)].size());
    const Lines startsOn = AlignedStarts(s, entry);
    // A word of length 5 may start at 0 through Side - 5, which is Side - 4 bits.
    const std::uint32_t fitting = (std::uint32_t{1} << (Side - length + 1)) - 1; // starts the word fits from
    // The places with the most crossings; one of them is taken at random.
    int bestCrossings = 0;
    int ties = 0;
    for (int direction = 0; direction < 2; ++direction) {
        const auto d = static_cast<std::size_t>(direction);
        for (int line = 0; line < Side; ++line) {
            const auto l = static_cast<std::size_t>(line);
            std::uint32_t starts = startsOn[d * Side + l] & fitting;
            if (near && starts != 0) {
                // A place that had no room before can have it now only when a cell it depends on
                // changed: its own, the one before or after it, those beside it (the changes are
                // kept with their neighbours). A change at j reaches the starts j - length to j + 1.
                const std::uint32_t changed = (direction == 0 ? near->rows : near->columns)[l];
                starts &= SmearDown(changed, length) | changed << 1;
            }
            if (starts == 0)
                continue;
            // The starts that break a rule, all at once: a laid letter just before or after the
            // word, a new letter beside a laid one, two laid letters in a row within the word.
            const std::uint32_t* held = s.held.data() + direction * Side;
            const std::uint32_t own = held[line];
            const std::uint32_t beside = (line > 0 ? held[line - 1] : 0) | (line < Side - 1 ? held[line + 1] : 0);
            // Each term marks the starts that a held cell rules out. For own << 1, a held cell at
            // j bars start j + 1. For own >> length, it bars start j - length, where it would
            // follow the word's end. A held cell beside at j bars starts j - length + 1 to j, and
            // a held pair at j and j + 1 bars starts j - length + 2 to j.
            const std::uint32_t pairs = own & own >> 1;
            starts &= ~(own << 1 | own >> length | SmearDown(beside & ~own, length - 1) |
                        (length >= 2 ? SmearDown(pairs, length - 2) : 0));
            for (; starts != 0; starts &= starts - 1) {
                const int from = std::countr_zero(starts);
                const std::uint32_t span = ((std::uint32_t{1} << length) - 1) << from;
                const std::uint32_t crossed = own & span;
                const int crossings = std::popcount(crossed);
                // Every aligned start crosses at least one letter, but a start where every cell is
                // held would lay nothing new. Places with fewer crossings than the best found so
                // far are skipped before the letter check.
                if (crossed == span || crossings < bestCrossings ||
                    !CrossedLettersAgree(s, entry, direction, line, from, crossed))
                    continue;
                // A better count empties the tie list, so ties_ only ever holds places with the
                // current best count.
                if (crossings > bestCrossings) {
                    bestCrossings = crossings;
                    ties = 0;
                }
                ties_[static_cast<std::size_t>(ties++)] = {direction == 0 ? line * Side + from : from * Side + line,
                                                          direction};
            }
        }
    }
    return ties == 0 ? Placement{} : ties_[static_cast<std::size_t>(random_->Below(ties))];
}

// Lays missing words greedily in rounds, in a new random order each round, until a round lays
// nothing or none is missing. Each word takes its best place in the State as it stands when its
// turn comes.
void CrosswordSearch::Refill(State& s) {
    thisRound_ = {};
    for (int round = 0;; ++round) {
        std::vector<int> missing = Missing(s);
        if (missing.empty())
            return;
        for (std::size_t i = missing.size(); i > 1; --i)
            std::swap(missing[i - 1], missing[static_cast<std::size_t>(random_->Below(static_cast<int>(i)))]);
        // After the first round every missing word found no place in the last one: only the changes
        // since that round began can give it one.
        Changes recent;
        // lastRound_ keeps the previous round's changes, and thisRound_ starts collecting this
        // round's changes. Each word then sees both sets, including words laid earlier in the same
        // round.
        if (round > 0) {
            lastRound_ = thisRound_;
            thisRound_ = {};
            recent = lastRound_;
        }
        bool laid = false;
        for (int e : missing) {
            const Changes* near = nullptr;
            if (round > 0) {
                for (int line = 0; line < Side; ++line) {
                    const auto l = static_cast<std::size_t>(line);
                    recent.rows[l] = lastRound_.rows[l] | thisRound_.rows[l];
                    recent.columns[l] = lastRound_.columns[l] | thisRound_.columns[l];
                }
                near = &recent;
            } else if (!everythingChanged_ && current_.start[static_cast<std::size_t>(e)] < 0) {
                near = &sinceMove_;
            }
            const Placement p = BestPlace(s, e, near);
            if (p.start >= 0) {
                Lay(s, e, p.start, p.direction);
                laid = true;
            }
        }
        if (!laid)
            return;
    }
}

// Lifts a few random words, each with about half of the words crossing it, then settles and
// refills. At least two words must be laid, so one pick can always remain.
void CrosswordSearch::RemovalMove(State& s) {
    std::vector<int> laid;
    for (int e = 0; e < Entries; ++e)
        if (s.start[static_cast<std::size_t>(e)] >= 0)
            laid.push_back(e);
    if (laid.size() < 2)
        return;
    std::array<bool, Entries> lifted{};
    // The count is 1 + Below(3), capped at one less than the number of laid words. A word may be
    // picked twice, in which case fewer distinct words go.
    const int count = std::min(1 + random_->Below(3), static_cast<int>(laid.size()) - 1);
    for (int k = 0; k < count; ++k) {
        const int e = laid[static_cast<std::size_t>(random_->Below(static_cast<int>(laid.size())))];
        lifted[static_cast<std::size_t>(e)] = true;
        // About half of the words crossing it go with it.
        const auto i = static_cast<std::size_t>(e);
        const int step = StepOf(s.direction[i]);
        const auto& others = s.direction[i] == 0 ? s.down : s.across;
        for (std::size_t n = 0; n < words_[i].size(); ++n) {
            const int other = others[static_cast<std::size_t>(s.start[i] + static_cast<int>(n) * step)];
            if (other >= 0 && random_->Next() < 0.5)
                lifted[static_cast<std::size_t>(other)] = true;
        }
    }
    Settle(s, lifted);
    Refill(s);
}

std::vector<int> CrosswordSearch::Missing(const State& s) const {
    // A word of one letter can never cross, so it is never missing for the moves.
    std::vector<int> missing;
    for (int e = 0; e < Entries; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (s.start[i] < 0 && words_[i].size() >= 2)
            missing.push_back(e);
    }
    return missing;
}

// Chooses a missing word and a place that crosses a grid letter but is blocked by one to
// MaxEvicted laid words. It lifts the blockers, lays the word if the place still passes CanLay,
// and refills. Places with fewer blockers are likelier.
void CrosswordSearch::EjectionMove(State& s) {
    const std::vector<int> missing = Missing(s);
    if (missing.empty())
        return;
    const int m = missing[static_cast<std::size_t>(random_->Below(static_cast<int>(missing.size())))];
    const std::string& word = words_[static_cast<std::size_t>(m)];
    const int length = static_cast<int>(word.size());

    // The words in the way of a place for the missing word; false when more than MaxEvicted.
    std::array<int, MaxEvicted> way{};
    int wayCount = 0;
    // Adds a blocking word once and ignores an empty owner. It reports false once a fourth
    // distinct word would be needed.
    const auto add = [&](int owner) {
        if (owner < 0)
            return true;
        for (int k = 0; k < wayCount; ++k)
            if (way[static_cast<std::size_t>(k)] == owner)
                return true;
        if (wayCount == MaxEvicted)
            return false;
        way[static_cast<std::size_t>(wayCount++)] = owner;
        return true;
    };
    // Both words through a blocking cell must go, because the cell itself is in the way.
    const auto addCell = [&](int x) {
        return add(s.across[static_cast<std::size_t>(x)]) && add(s.down[static_cast<std::size_t>(x)]);
    };
    // Collects in way the words that block laying the word at this start. It returns false if the
    // word runs off the line, needs too many lifted, or has nothing in the way. A place with
    // nothing in the way is one Refill would already have tried.
    const auto inTheWay = [&](int start, int direction) {
        wayCount = 0;
        const int step = StepOf(direction);
        const int row = start / Side, column = start % Side;
        if (direction == 0 ? column + length > Side : row + length > Side)
            return false;
        const int end = start + (length - 1) * step;
        const bool hasBefore = direction == 0 ? column > 0 : row > 0;
        const bool hasAfter = direction == 0 ? column + length < Side : row + length < Side;
        if (hasBefore && s.grid[static_cast<std::size_t>(start - step)] != 0 && !addCell(start - step))
            return false;
        if (hasAfter && s.grid[static_cast<std::size_t>(end + step)] != 0 && !addCell(end + step))
            return false;
        const auto& same = direction == 0 ? s.across : s.down;
        const auto& across = direction == 0 ? s.down : s.across;
        const int beside = direction == 0 ? Side : 1;
        bool previousHeld = false;
        for (int n = 0; n < length; ++n) {
            const int x = start + n * step;
            const auto held = s.grid[static_cast<std::size_t>(x)];
            if (held != 0) {
                // A different letter in the span: both of its words have to go.
                if (held != static_cast<std::uint8_t>(word[static_cast<std::size_t>(n)])) {
                    if (!addCell(x))
                        return false;
                    previousHeld = false;
                    continue;
                }
                // A matching letter owned by a word in the same direction means that word overlaps
                // this line, so it goes. Two matching held letters in a row mean the crossing word
                // here touches the previous one, so it goes too.
                if (!add(same[static_cast<std::size_t>(x)]) ||
                    (previousHeld && !add(across[static_cast<std::size_t>(x)])))
                    return false;
                previousHeld = true;
                continue;
            }
            previousHeld = false;
            const int line = direction == 0 ? x / Side : x % Side;
            // An empty cell of the span must have no letter beside it, so any word through such a
            // neighbour goes.
            if (line > 0 && s.grid[static_cast<std::size_t>(x - beside)] != 0 && !addCell(x - beside))
                return false;
            if (line < Side - 1 && s.grid[static_cast<std::size_t>(x + beside)] != 0 && !addCell(x + beside))
                return false;
        }
        return wayCount > 0;
    };

    // One of the places through a letter of the grid with at most MaxEvicted words in the way.
    Placement chosen;
    std::array<int, MaxEvicted> chosenWay{};
    int chosenCount = 0;
    int candidates = 0;
    const Lines aligned = AlignedStarts(s, m);
    const std::uint32_t fitting = (std::uint32_t{1} << (Side - length + 1)) - 1;
    for (int direction = 0; direction < 2; ++direction) {
        for (int line = 0; line < Side; ++line) {
            for (std::uint32_t starts = aligned[static_cast<std::size_t>(direction * Side + line)] & fitting;
                 starts != 0; starts &= starts - 1) {
                const int from = std::countr_zero(starts);
                const int start = direction == 0 ? line * Side + from : from * Side + line;
                if (!inTheWay(start, direction))
                    continue;
                // wayCount is 1 to 3 here, so weights 9, 3 and 1 apply.
                const int weight = EvictionWeight[wayCount];
                candidates += weight;
                // Weighted reservoir choice: each place ends up chosen with its weight over the
                // total. A first place of weight 9 is always taken, and a later one of weight 1
                // replaces it with chance 1/10.
                if (random_->Below(candidates) >= weight)
                    continue;
                chosen = {start, direction};
                chosenWay = way;
                chosenCount = wayCount;
            }
        }
    }
    if (chosen.start < 0)
        return;
    std::array<bool, Entries> lifted{};
    for (int k = 0; k < chosenCount; ++k)
        lifted[static_cast<std::size_t>(chosenWay[static_cast<std::size_t>(k)])] = true;
    // Settle may lift more words or drop a cut-off group, which can take away the crossing the
    // place relied on. CanLay therefore checks the place again before the word is laid.
    Settle(s, lifted);
    int crossings = 0;
    if (CanLay(s, m, chosen.start, chosen.direction, crossings))
        Lay(s, m, chosen.start, chosen.direction);
    Refill(s);
}

// More words wins, and on equal words fewer letter cells wins.
bool CrosswordSearch::Better(const State& a, const State& b) const {
    return a.words > b.words || (a.words == b.words && a.letters < b.letters);
}

// Runs moves until the search is over or this call has used its time. It returns whether the
// search is over, so a caller can interleave calls with other work.
bool CrosswordSearch::Step(double milliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    const auto over = [&] {
        // The search ends when every layable word is in best_, when a positive move limit is
        // reached, or when the time over all calls reaches the limit.
        return best_.words >= layableCount_ || (maxMoves_ > 0 && moves_ >= maxMoves_) ||
               elapsed_ >= maxMilliseconds_;
    };
    double spent = 0;
    while (!over() && spent < milliseconds) {
        // The move works on a copy, so a rejected move leaves current_ untouched. Clearing
        // sinceMove_ limits the first refill round to cells this move changes.
        State trial = current_;
        everythingChanged_ = false;
        sinceMove_ = {};
        if (random_->Below(10) < EjectionTenths)
            EjectionMove(trial);
        else
            RemovalMove(trial);
        ++moves_;
        const int change = trial.Score() - current_.Score();
        // A change of -1 is kept with chance exp(-0.25), about 0.78. A change of -19 is kept with
        // chance exp(-4.75), about 0.009.
        if (change >= 0 || random_->Next() < std::exp(change / Temperature))
            current_ = trial;
        if (Better(current_, best_)) {
            best_ = current_;
            bestMove_ = moves_;
        } else if (moves_ - bestMove_ >= MovesBeforeReturning) {
            current_ = best_;
            bestMove_ = moves_;
        }
        const double now = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        // Only the time since the last check is added, so elapsed_ grows across calls to Step.
        elapsed_ += now - spent;
        spent = now;
    }
    return over();
}

// Gives each Step the whole time budget. The loop still ends, because elapsed_ reaches
// maxMilliseconds_ or another end condition holds.
void CrosswordSearch::Run() {
    while (!Step(maxMilliseconds_)) {
    }
}

// Orders entries by descending length, keeping entry order within a length. It copies best_ with
// its letters moved to the top-left corner, fills in clues and places by that order, and ends with
// CompactLayout.
CrosswordLayout CrosswordSearch::Result() const {
    CrosswordLayout out;
    std::array<int, Entries> sortedOf{};
    int next = 0;
    // With entries of lengths 4, 7, 4, the sorted order is entry 1, then 0, then 2. Empty entries
    // get no sorted place.
    for (int length = CrosswordMaxWordLength; length >= 1; --length) {
        for (int e = 0; e < Entries; ++e) {
            const auto i = static_cast<std::size_t>(e);
            if (static_cast<int>(words_[i].size()) != length)
                continue;
            sortedOf[i] = next;
            out.EntryToSorted[i] = next;
            out.SortedClues[static_cast<std::size_t>(next)] = clues_[i];
            ++next;
        }
    }
    int top = Side, left = Side;
    for (int cell = 0; cell < CrosswordCells; ++cell) {
        if (best_.grid[static_cast<std::size_t>(cell)] != 0) {
            top = std::min(top, cell / Side);
            left = std::min(left, cell % Side);
        }
    }
    // With no word laid, only the sorted clues are filled in.
    if (best_.words == 0)
        return out;
    // Moving every cell back by one flat offset also carries cells left of `left` into the row
    // above. Those cells are all empty, because `left` is the smallest used column.
    const int shift = top * Side + left;
    for (int cell = shift; cell < CrosswordCells; ++cell)
        out.LetterGrid[static_cast<std::size_t>(cell - shift)] = best_.grid[static_cast<std::size_t>(cell)];
    for (int e = 0; e < Entries; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (best_.start[i] < 0)
            continue;
        const auto sorted = static_cast<std::size_t>(sortedOf[i]);
        out.WordStart[sorted] = best_.start[i] - shift;
        out.WordDirection[sorted] = best_.direction[i];
        out.EntryPlaced[i] = true;
        ++out.FittedCount;
    }
    CompactLayout(out);
    return out;
}

// Tries the simple generator first and uses the search only when that generator leaves words out.
// The search result replaces the first layout only when it fits more words.
CrosswordLayout MakeCrosswordThorough(const CrosswordDocument& document, RandomSource& random, int maxAttempts,
                                      double milliseconds, long maxMoves) {
    const auto begin = std::chrono::steady_clock::now();
    const CrosswordLayout attempts = MakeCrossword(document, random, maxAttempts);
    if (attempts.FittedCount >= document.WordCount())
        return attempts;
    // The attempts' time counts against the whole making's.
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    CrosswordSearch search;
    // The search starts from the generator's layout and gets what is left of the time budget, but
    // at least 1 ms.
    search.Start(document.EntryWords, document.EntryClues, attempts, random, std::max(milliseconds - spent, 1.0),
                 maxMoves);
    search.Run();
    return search.BestFittedCount() > attempts.FittedCount ? search.Result() : attempts;
}

} // namespace lexorin
