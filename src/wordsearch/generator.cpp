/*
 * Makes a Wordsearch puzzle in the document and then works on it. StartMaking counts the words,
 * sorts them longest first and prepares the grid and shape. StartWord and RunBatch then place one
 * word at a time in batches of tries, so a caller can run them step by step or all at once with
 * RunToEnd. FinishPuzzle counts the free cells, and ApplyFill fills them with distracter fragments
 * and random letters, or with the hidden text. RemoveRepeats then looks for words that can be read
 * a second time and changes fill letters, adopts readings, moves words or remakes the puzzle,
 * keeping the best layout found within a budget of tries.
 */
#include "wordsearch/generator.h"

#include "text/charset.h"

#include <algorithm>
#include <cmath>

namespace lexorin {

// Index 0 is unused; directions 1 to 8 are the row and column steps that DrawDirection picks and
// TryWord, CompletesCopy and FindRepeats walk.
const std::array<WordsearchDirection, 9> WordsearchDirections{{
    {0, 0},
    {0, 1},
    {0, -1},
    {1, 0},
    {-1, 0},
    {1, 1},
    {1, -1},
    {-1, 1},
    {-1, -1},
}};

// Reads the eight decimal digits of the code from the highest: the leading digit allows direction
// 8 and the units digit direction 1. E.g. 10000001 allows directions 1 and 8 only, and 11111111
// allows all.
std::array<bool, 8> DecodeDirections(std::int32_t directionCode) {
    std::array<bool, 8> allowed{};
    std::int64_t n = directionCode;
    std::int64_t p = 10000000;
    for (int k = 7; k >= 0; --k) {
        allowed[static_cast<std::size_t>(k)] = n >= p;
        if (n >= p)
            n -= p;
        p /= 10;
    }
    // With no direction allowed the direction draw would never end.
    if (std::none_of(allowed.begin(), allowed.end(), [](bool a) { return a; }))
        allowed.fill(true);
    return allowed;
}

// Puts a character code into the grid's case: with `lower` the listed upper-case ranges map down,
// otherwise the lower-case ranges map up, and any other code comes back unchanged. E.g. 65 gives
// 97 when lower, and 97 gives 65 otherwise.
int PlacingCase(int code, bool lower) {
    if (lower) {
        if ((code >= 65 && code <= 90) || (code >= 192 && code <= 222))
            return code + 32;
        if ((code >= 138 && code <= 143) || code == 163 || code == 170 || code == 175)
            return code + 16;
        if (code == 165)
            return 185;
        if (code == 188)
            return 190;
        return code;
    }
    if ((code >= 97 && code <= 122) || (code >= 224 && code <= 255))
        return code - 32;
    if ((code >= 154 && code <= 159) || code == 179 || code == 186 || code == 191)
        return code - 16;
    if (code == 185)
        return 165;
    if (code == 190)
        return 188;
    return code;
}

// Changes the case of the letters already in the grid; empty (0) and cut-away (-1) cells match no
// range and stay as they are.
void ConvertGridCase(WordsearchDocument& doc, bool toUpper) {
    const int cells = std::clamp(doc.CellCount(), 0, WordsearchCells);
    for (int i = 0; i < cells; ++i) {
        int& code = doc.LetterGrid[static_cast<std::size_t>(i)];
        if (toUpper) {
            // 255 stays: its capital has no code in the page.
            if ((code >= 97 && code <= 122) || (code >= 224 && code <= 253))
                code -= 32;
            else if ((code >= 154 && code <= 159) || code == 179 || code == 186 || code == 191)
                code -= 16;
            else if (code == 185)
                code = 165;
            else if (code == 190)
                code = 188;
        } else {
            if ((code >= 65 && code <= 90) || (code >= 192 && code <= 222))
                code += 32;
            else if ((code >= 138 && code <= 143) || code == 163 || code == 170 || code == 175)
                code += 16;
            else if (code == 165)
                code = 185;
            else if (code == 188)
                code = 190;
        }
    }
}

namespace {

bool InRange(int code, char from, char to) {
    return code >= from && code <= to;
}

// The codes a random fill may use before an alphabet narrows them.
bool IsCandidate(int code) {
    return (code >= 97 && code <= 122) || (code >= 224 && code <= 252 && code != 247);
}

} // namespace

// Whether a fill alphabet accepts a lower-case code; an alphabet outside 0 to 8 accepts every
// candidate. Only alphabet 6 lets five codes outside the candidate ranges past the first test.
bool AlphabetAccepts(int alphabet, int code) {
    if (!IsCandidate(code) &&
        !(alphabet == 6 && (code == 185 || code == 179 || code == 156 || code == 159 || code == 191)))
        return false;
    const auto among = [code](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    switch (alphabet) {
    case 0:
        return InRange(code, 'a', 'z');
    case 1:
        return InRange(code, 'a', 'z') || among({224, 226, 231, 232, 233, 234});
    case 2:
        return InRange(code, 'a', 'z') || among({228, 246, 252});
    case 3:
        return InRange(code, 'a', 'z') || among({225, 233, 237, 241});
    case 4:
        return (InRange(code, 'a', 'v') && code != 'j' && code != 'k') || among({224, 232});
    case 5:
        return InRange(code, 'a', 'z') || among({225, 227, 231, 232, 233, 245});
    case 6:
        // All nine Polish letters, with their Central European codes: a fill without some of them
        // would let the words holding them stand out.
        return (InRange(code, 'a', 'z') && !among({'q', 'v', 'x'})) ||
               among({185, 230, 234, 179, 241, 243, 156, 159, 191});
    case 7:
        return (InRange(code, 'a', 'u') && !among({'j', 'k', 'q'})) || among({225, 237});
    case 8:
        return InRange(code, 'a', 'y') && !among({'j', 'k', 'q', 'v', 'x'});
    default:
        return true;
    }
}

// The accepted codes of each alphabet, built once on first use; table 9 is built with
// AlphabetAccepts(-1) and serves every alphabet number outside 0 to 8.
const std::vector<int>& AlphabetLetters(int alphabet) {
    static const std::array<std::vector<int>, 10> tables = [] {
        std::array<std::vector<int>, 10> t;
        for (int a = 0; a < 10; ++a) {
            for (int code = 0; code < 256; ++code) {
                if (AlphabetAccepts(a == 9 ? -1 : a, code))
                    t[static_cast<std::size_t>(a)].push_back(code);
            }
        }
        return t;
    }();
    return tables[static_cast<std::size_t>(alphabet >= 0 && alphabet <= 8 ? alphabet : 9)];
}

// Keeps only letters, in the requested case, and stops at freeCells letters, then pads with x or X
// to exactly freeCells; a text with no letters gives an empty result. E.g. "Go on!" with 6 free
// cells in upper case gives GOON and then GOONXX.
std::string PrepareHiddenText(std::string_view text, int freeCells, int letterCase) {
    // Every letter of the code page is kept (Polish and Czech letters included, as the text dialog
    // takes them) and mapped by the program's case table: 1 is lower case, anything else upper.
    std::string out;
    for (char ch : text) {
        if (static_cast<int>(out.size()) >= freeCells)
            break;
        const auto code = static_cast<unsigned char>(ch);
        if (!IsLetter(code))
            continue;
        out += static_cast<char>(letterCase == 1 ? LowerCode(code) : UpperCode(code));
    }
    if (out.empty())
        return out;
    out.resize(static_cast<std::size_t>(std::max(freeCells, 0)), letterCase == 1 ? 'x' : 'X');
    return out;
}

// Joins catalogue entries 150 and 151 around the fitted count; entry 206 is added only when both
// sides are below 20, where the grid could still grow.
std::string ShortfallMessage(int fitted, int columns, int rows, const std::function<std::string(int)>& entry) {
    std::string text = entry(150) + " " + std::to_string(fitted) + " " + entry(151);
    if (columns < WordsearchMaxSide && rows < WordsearchMaxSide)
        text += " " + entry(206);
    return text;
}

WordsearchGenerator::WordsearchGenerator(WordsearchDocument& doc, RandomSource& random, ShapeFiles shapes)
    : doc_(doc), random_(random), shapes_(std::move(shapes)) {}

// Scales Next() by the span and floors it: low 2, high 5 and Next 0.6 give 2 + floor(0.6 × 4) = 4.
int WordsearchGenerator::DrawBetween(int low, int high) {
    return low + static_cast<int>(std::floor(random_.Next() * (high - low + 1)));
}

// Draws 1 to 8 until an allowed direction comes up; DecodeDirections always leaves at least one
// allowed, so the loop ends.
int WordsearchGenerator::DrawDirection() {
    for (;;) {
        const int d = static_cast<int>(std::floor(8 * random_.Next())) + 1;
        if (directionAllowed_[static_cast<std::size_t>(d - 1)])
            return d;
    }
}

// Must run before StartWord and RunBatch: it resets the counters they share and records each
// word's sorted position in EntryToSorted. WordCount counts every non-empty slot, including words
// too long to be sorted.
void WordsearchGenerator::StartMaking() {
    WordsearchDocument& d = doc_;
    // 1. Count.
    d.WordCount = 0;
    for (int s = 1; s <= WordsearchSlots; ++s) {
        if (!d.EntryWords[s].empty())
            ++d.WordCount;
    }
    // 2. Sort by length, longest first; equal lengths keep their slot order. A word longer than the
    // grid can ever be (only an imported list holds one) is left out and counted as not fitted.
    for (int i = 1; i <= 2 * WordsearchSlots; ++i)
        d.SortedWords[i].clear();
    for (int i = 1; i <= WordsearchSlots; ++i)
        d.SortedClues[i].clear();
    int next = 1;
    // E.g. CAT in slot 1, HORSE in slot 2 and DOG in slot 3 sort as HORSE 1, CAT 2, DOG 3.
    for (int length = WordsearchMaxWordLength; length >= 1; --length) {
        for (int s = 1; s <= WordsearchSlots; ++s) {
            if (static_cast<int>(d.EntryWords[s].size()) != length)
                continue;
            d.SortedWords[next] = d.EntryWords[s];
            d.SortedClues[next] = d.EntryClues[s];
            d.EntryToSorted[s] = next;
            ++next;
        }
    }
    for (int s = 1; s <= WordsearchSlots; ++s) {
        if (static_cast<int>(d.EntryWords[s].size()) > WordsearchMaxWordLength)
            d.EntryToSorted[s] = 0;
    }
    // A remake must not keep an earlier make's words placed.
    d.WordPlaced.fill(false);

    // 3. Prepare the grid. An own shape makes the grid 20 x 20 before it is cleared, so no letter of
    // a smaller earlier grid survives outside it.
    if (d.WordsearchShape == ShapeOwn) {
        d.GridColumns = WordsearchMaxSide;
        d.GridRows = WordsearchMaxSide;
    }
    // The clamps keep CellCount within the 400-cell arrays that the fills below write.
    d.GridColumns = std::clamp(d.GridColumns, 1, WordsearchMaxSide);
    d.GridRows = std::clamp(d.GridRows, 1, WordsearchMaxSide);
    std::fill_n(d.LetterGrid.begin(), d.CellCount(), 0);
    std::fill_n(d.CellWordMarks.begin(), d.CellCount(), 0);
    for (int i = 51; i <= 60; ++i)
        d.WordFirstCell[i] = 0;
    shapeFellBack_ = false;
    // A shape that cannot be applied falls back to the rectangle, and shapeFellBack_ records it;
    // slots 51 to 60 hold the shape's outline and are cleared with it.
    if (d.WordsearchShape > 0 && !ApplyShapeMask(d, shapes_)) {
        std::fill_n(d.LetterGrid.begin(), d.CellCount(), 0);
        for (int i = 51; i <= 60; ++i)
            d.WordFirstCell[i] = 0;
        d.WordsearchShape = 0;
        d.OwnShapePath.clear();
        shapeFellBack_ = true;
    }
    for (int i = 1; i <= WordsearchSlots; ++i) {
        d.WordFirstCell[i] = 0;
        d.WordLastCell[i] = 0;
    }
    // 4. Directions and counters.
    directionAllowed_ = DecodeDirections(d.DirectionCode);
    // w_ 0 means no word has started; StartWord raises it to 1 for the longest word.
    w_ = 0;
    cancelRequested_ = false;
    fittedCount_ = 0;
    guardCopies_ = false;
    tries_ = 0;
}

// Moves to the next sorted word, or reports Finished once all WordCount words have had their turn;
// a cancel request wins over both.
WordsearchGenerator::Step WordsearchGenerator::StartWord() {
    if (cancelRequested_)
        return Step::Cancelled;
    if (w_ >= doc_.WordCount)
        return Step::Finished;
    ++w_;
    batchCount_ = 0;
    return Step::Ready;
}

// Runs one batch of up to 26 tries for the current word. A failed batch returns AnotherBatch so
// the caller calls again; after 25 failed batches the 26th gives the word up without placing it. A
// placed word is marked in WordPlaced and counted in fittedCount_.
WordsearchGenerator::Step WordsearchGenerator::RunBatch() {
    if (cancelRequested_)
        return Step::Cancelled;
    tryCount_ = 0;
    ++batchCount_;
    // A word left out of the sort (too long) is given up at once rather than "fitting" as an empty word.
    const bool givenUp = batchCount_ > 25 || doc_.SortedWords[w_].empty();
    if (!givenUp) {
        bool placed = false;
        for (;;) {
            ++tryCount_;
            ++tries_;
            if (TryWord(w_, DrawDirection())) {
                placed = true;
                break;
            }
            if (tryCount_ > 25)
                break;
        }
        if (!placed)
            return Step::AnotherBatch;
        doc_.WordPlaced[w_] = true;
        ++fittedCount_;
    }
    return w_ < doc_.WordCount ? Step::NextWord : Step::Finished;
}

WordsearchGenerator::Step WordsearchGenerator::RunToEnd() {
    Step step = StartWord();
    while (step != Step::Finished && step != Step::Cancelled) {
        step = step == Step::NextWord ? StartWord() : RunBatch();
    }
    return step;
}

// Tries word w at one random start in direction d, writing its letters when every cell on the path
// is empty or already holds the same letter in the grid's case. Only words up to WordCount record
// their first and last cells, and only words up to 50 mark cells, so distracters at 51 to 100
// leave no marks.
bool WordsearchGenerator::TryWord(int w, int d) {
    WordsearchDocument& doc = doc_;
    const std::string& word = doc.SortedWords[static_cast<std::size_t>(w)];
    const int length = static_cast<int>(word.size());
    const int W = doc.GridColumns;
    const int H = doc.GridRows;
    const WordsearchDirection dir = WordsearchDirections[static_cast<std::size_t>(d)];
    if (length < 1)
        return false;
    // A word longer than the side it runs along can never fit in that direction.
    if ((dir.dColumn != 0 && length > W) || (dir.dRow != 0 && length > H))
        return false;

    // The start is drawn so the whole word stays inside: with 10 rows, length 4 and an upward
    // step, the row is drawn in 3 to 9.
    const int row = dir.dRow > 0   ? DrawBetween(0, H - length)
                    : dir.dRow < 0 ? DrawBetween(length - 1, H - 1)
                                   : DrawBetween(0, H - 1);
    const int column = dir.dColumn > 0   ? DrawBetween(0, W - length)
                       : dir.dColumn < 0 ? DrawBetween(length - 1, W - 1)
                                         : DrawBetween(0, W - 1);
    const int start = row * W + column;
    const int step = dir.dRow * W + dir.dColumn;
    const bool lower = doc.LetterCase == 1;

    // A cell takes the letter only when it is empty or already holds that very letter in the grid's
    // case: comparing raw codes 32 apart would let l overwrite Ś or j overwrite Š.
    for (int p = 0; p < length; ++p) {
        const int held = doc.LetterGrid[static_cast<std::size_t>(start + p * step)];
        if (held == -1)
            return false;
        if (held > 0 && held != PlacingCase(static_cast<unsigned char>(word[static_cast<std::size_t>(p)]), lower))
            return false;
    }
    // newCells_ collects the cells this word made non-empty, so a refused distracter clears only
    // those and leaves letters it shared.
    newCells_.clear();
    for (int p = 0; p < length; ++p) {
        const int cell = start + p * step;
        const std::size_t c = static_cast<std::size_t>(cell);
        if (w <= doc.WordCount) {
            if (p == 0)
                doc.WordFirstCell[static_cast<std::size_t>(w)] = cell;
            // A one-letter word keeps WordLastCell at 0, and CellsOf then uses its first cell
            // alone.
            if (p == length - 1 && length > 1)
                doc.WordLastCell[static_cast<std::size_t>(w)] = cell;
        }
        if (doc.LetterGrid[c] == 0)
            newCells_.push_back(cell);
        doc.LetterGrid[c] = PlacingCase(static_cast<unsigned char>(word[static_cast<std::size_t>(p)]), lower);
        if (w <= WordsearchSlots)
            doc.CellWordMarks[c] = w + (p == 0 ? 10 : 0);
    }
    // A distracter must not spell a listed word a second time.
    if (guardCopies_ && w > WordsearchSlots) {
        for (int cell : newCells_) {
            if (CompletesCopy(cell)) {
                for (int undo : newCells_)
                    doc.LetterGrid[static_cast<std::size_t>(undo)] = 0;
                return false;
            }
        }
    }
    return true;
}

// Builds the index that CompletesCopy reads: each placed word in the grid's case and, for every
// code, the words and positions holding it.
void WordsearchGenerator::IndexPlacedWords() {
    placedWords_.clear();
    for (auto& list : uses_)
        list.clear();
    const bool lower = doc_.LetterCase == 1;
    for (int w = 1; w <= std::min(doc_.WordCount, WordsearchSlots); ++w) {
        if (!doc_.WordPlaced[w])
            continue;
        std::string mapped;
        for (char ch : doc_.SortedWords[w])
            mapped += static_cast<char>(PlacingCase(static_cast<unsigned char>(ch), lower));
        const int index = static_cast<int>(placedWords_.size());
        for (int p = 0; p < static_cast<int>(mapped.size()); ++p) {
            uses_[static_cast<unsigned char>(mapped[static_cast<std::size_t>(p)])].push_back({index, p});
        }
        placedWords_.push_back(std::move(mapped));
    }
}

// Whether the letter in `cell` completes a whole copy of a placed word in any of the eight
// directions, whatever the direction code allows. For each use of the code, the word's start is
// found by stepping back by the letter's position, and the whole word is compared where it fits
// the grid. A word's own placement matches too, which is why only newly filled cells are checked.
bool WordsearchGenerator::CompletesCopy(int cell) const {
    const int W = doc_.GridColumns;
    const int H = doc_.GridRows;
    const int code = doc_.LetterGrid[static_cast<std::size_t>(cell)];
    if (code <= 0 || code > 255)
        return false;
    const int row = cell / W;
    const int column = cell % W;
    for (const LetterUse& use : uses_[static_cast<std::size_t>(code)]) {
        const std::string& word = placedWords_[static_cast<std::size_t>(use.word)];
        const int length = static_cast<int>(word.size());
        for (int d = 1; d <= 8; ++d) {
            const WordsearchDirection dir = WordsearchDirections[static_cast<std::size_t>(d)];
            const int r0 = row - use.position * dir.dRow;
            const int c0 = column - use.position * dir.dColumn;
            const int r1 = r0 + (length - 1) * dir.dRow;
            const int c1 = c0 + (length - 1) * dir.dColumn;
            if (std::min(r0, r1) < 0 || std::max(r0, r1) >= H || std::min(c0, c1) < 0 || std::max(c0, c1) >= W)
                continue;
            bool same = true;
            for (int p = 0; p < length && same; ++p) {
                const int at = (r0 + p * dir.dRow) * W + c0 + p * dir.dColumn;
                same = doc_.LetterGrid[static_cast<std::size_t>(at)] ==
                       static_cast<unsigned char>(word[static_cast<std::size_t>(p)]);
            }
            if (same)
                return true;
        }
    }
    return false;
}

// Counts the cells that no placed word marks and that are not cut away; these are the cells a fill
// may write.
void WordsearchGenerator::FinishPuzzle() {
    doc_.FreeCellCount = 0;
    const int cells = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    for (int i = 0; i < cells; ++i) {
        if (doc_.CellWordMarks[static_cast<std::size_t>(i)] == 0 && doc_.LetterGrid[static_cast<std::size_t>(i)] != -1)
            ++doc_.FreeCellCount;
    }
}

// Distracters are the placed words' beginnings, stored at 50 plus the sorted position: words of 8
// or more letters keep 6, 6 or 7 letters keep all but 2, 4 or 5 keep 3, and shorter words none.
// ELEPHANT gives ELEPHA, GARDEN gives GARD and FROG gives FRO. Each of five passes tries every
// fragment up to 100 times, so one fragment may be placed more than once; from pass 4 each
// fragment then loses its last letter and is dropped below 3 letters.
void WordsearchGenerator::PlaceDistracters() {
    WordsearchDocument& d = doc_;
    // Directions and the copy index are set up here because this may run on a puzzle that another
    // generator made.
    directionAllowed_ = DecodeDirections(d.DirectionCode);
    IndexPlacedWords();
    guardCopies_ = true;
    const int count = std::min(d.WordCount, WordsearchSlots);
    for (int i = 1; i <= count; ++i) {
        const std::string& word = d.SortedWords[i];
        const std::size_t length = word.size();
        const std::size_t keep = length >= 8 ? 6 : length >= 6 ? length - 2 : length >= 4 ? 3 : 0;
        d.SortedWords[50 + i] = word.substr(0, keep);
    }
    for (int pass = 1; pass <= 5; ++pass) {
        for (int i = 1; i <= count; ++i) {
            std::string& fragment = d.SortedWords[50 + i];
            if (fragment.empty())
                continue;
            for (int t = 0; t < 100; ++t) {
                if (TryWord(50 + i, DrawDirection()))
                    break;
            }
            if (pass >= 4) {
                fragment.pop_back();
                if (fragment.size() < 3)
                    fragment.clear();
            }
        }
    }
    guardCopies_ = false;
}

// Fills each empty cell with a random letter of the document's alphabet, drawing again while the
// letter would complete a copy of a placed word. Refused codes are remembered, and once every code
// has been refused the last letter drawn stays.
void WordsearchGenerator::FillRandom() {
    IndexPlacedWords();
    const std::vector<int>& letters = AlphabetLetters(doc_.Alphabet);
    const bool lower = doc_.LetterCase == 1;
    const int cells = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    std::vector<bool> refused(256);
    for (int cell = 0; cell < cells; ++cell) {
        int& slot = doc_.LetterGrid[static_cast<std::size_t>(cell)];
        if (slot != 0)
            continue;
        std::fill(refused.begin(), refused.end(), false);
        std::size_t refusedCount = 0;
        for (;;) {
            const int drawn = letters[static_cast<std::size_t>(std::floor(random_.Next() * letters.size()))];
            slot = lower ? drawn : PlacingCase(drawn, false);
            // A letter that would spell a listed word a second time is drawn again, unless every
            // letter of the alphabet would (a list of one-letter words can leave no choice).
            if (refused[static_cast<std::size_t>(drawn)])
                continue;
            if (!CompletesCopy(cell))
                break;
            refused[static_cast<std::size_t>(drawn)] = true;
            if (++refusedCount == letters.size())
                break;
        }
    }
}

// Lays the hidden text over the unmarked, uncut cells in reading order, one character a cell, and
// pads with x or X once the text runs out.
void WordsearchGenerator::FillHidden() {
    std::size_t k = 0;
    const int cells = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    const char pad = doc_.LetterCase == 1 ? 'x' : 'X';
    for (int cell = 0; cell < cells; ++cell) {
        const std::size_t c = static_cast<std::size_t>(cell);
        if (doc_.CellWordMarks[c] != 0 || doc_.LetterGrid[c] == -1)
            continue;
        // A text shorter than the free cells is padded as the text dialog pads it.
        doc_.LetterGrid[c] = k < doc_.HiddenText.size() ? static_cast<unsigned char>(doc_.HiddenText[k]) : pad;
        ++k;
    }
}

// Distracters go in before the random letters, so the random fill works around them and its copy
// check sees them; the hidden text takes no distracters.
void WordsearchGenerator::ApplyFill() {
    if (doc_.FillMode != 0 && doc_.WordsearchDistracters)
        PlaceDistracters();
    if (doc_.FillMode != 0)
        FillRandom();
    else
        FillHidden();
}

// Empties every free cell and counts it, then places distracters for a random fill and drops the
// hidden text; it writes no fill letters itself.
void WordsearchGenerator::RefillFreeCells() {
    doc_.FreeCellCount = 0;
    const int cells = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    for (int i = 0; i < cells; ++i) {
        const std::size_t c = static_cast<std::size_t>(i);
        if (doc_.CellWordMarks[c] == 0 && doc_.LetterGrid[c] != -1) {
            doc_.LetterGrid[c] = 0;
            ++doc_.FreeCellCount;
        }
    }
    if (doc_.FillMode != 0 && doc_.WordsearchDistracters)
        PlaceDistracters();
    if (doc_.FillMode != 0)
        doc_.HiddenText.clear();
}

// ---- removing repeats ----

namespace {

// Whether `cell` lies on the straight line of cells from `first` to `last` of a grid `W` wide.
bool OnLine(int cell, int first, int last, int W) {
    const int r = cell / W - first / W;
    const int c = cell % W - first % W;
    const int lr = last / W - first / W;
    const int lc = last % W - first % W;
    // E.g. W 10, first 0, last 33: cell 22 gives r = c = 2, n = 3 and k = 2, and 2·3 = 3·2, so it
    // lies on the line; cell 44 gives k = 4 > n and does not.
    const int n = std::max(std::abs(lr), std::abs(lc));
    const int k = std::max(std::abs(r), std::abs(c));
    if (n == 0 || k > n)
        return k == 0;
    return r * n == lr * k && c * n == lc * k;
}

} // namespace

// A whole document copy is taken, but Restore puts back only the made puzzle's fields and the
// fitted count.
struct WordsearchGenerator::Layout {
    WordsearchDocument doc; // only the made puzzle's fields are put back
    int fittedCount;
};

WordsearchGenerator::Layout WordsearchGenerator::Save() const {
    return Layout{doc_, fittedCount_};
}

void WordsearchGenerator::Restore(const Layout& layout) {
    const WordsearchDocument& d = layout.doc;
    doc_.SortedWords = d.SortedWords;
    doc_.WordPlaced = d.WordPlaced;
    doc_.LetterGrid = d.LetterGrid;
    doc_.CellWordMarks = d.CellWordMarks;
    doc_.WordFirstCell = d.WordFirstCell;
    doc_.WordLastCell = d.WordLastCell;
    doc_.FreeCellCount = d.FreeCellCount;
    fittedCount_ = layout.fittedCount;
}

// Rebuilds a placed word's cells from its ends and length: W 20, first 21, last 24 and length 4
// give a step of 0 rows and 1 column, so the cells are 21 to 24.
std::vector<int> WordsearchGenerator::CellsOf(int w) const {
    const auto i = static_cast<std::size_t>(w);
    const int length = static_cast<int>(doc_.SortedWords[i].size());
    const int first = doc_.WordFirstCell[i];
    std::vector<int> cells{first};
    if (length < 2)
        return cells;
    const int W = doc_.GridColumns;
    const int last = doc_.WordLastCell[i];
    const int dRow = (last / W - first / W) / (length - 1);
    const int dColumn = (last % W - first % W) / (length - 1);
    for (int p = 1; p < length; ++p)
        cells.push_back(first + p * (dRow * W + dColumn));
    return cells;
}

// Rebuilds the marks from scratch for the placed words: the sorted position, plus 10 on the first
// letter. An unplaced word loses its marks.
void WordsearchGenerator::MarkPlacedWords() {
    const int cells = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    std::fill_n(doc_.CellWordMarks.begin(), cells, 0);
    for (int w = 1; w <= std::min(doc_.WordCount, WordsearchSlots); ++w) {
        if (!doc_.WordPlaced[static_cast<std::size_t>(w)])
            continue;
        const std::vector<int> path = CellsOf(w);
        for (std::size_t p = 0; p < path.size(); ++p)
            doc_.CellWordMarks[static_cast<std::size_t>(path[p])] = w + (p == 0 ? 10 : 0);
    }
}

// Frees the given cells that no word marks, recounts the free cells and fills them again. A random
// fill reaches only the emptied cells; the hidden text is laid again from its start over all free
// cells because it runs through them in order.
void WordsearchGenerator::Refill(const std::vector<int>& cells) {
    for (int cell : cells) {
        const auto c = static_cast<std::size_t>(cell);
        if (doc_.CellWordMarks[c] == 0 && doc_.LetterGrid[c] != -1)
            doc_.LetterGrid[c] = 0;
    }
    FinishPuzzle();
    if (doc_.FillMode != 0) {
        FillRandom();
        return;
    }
    // The hidden text runs through the free cells in reading order: it is laid again from the start.
    const int count = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    for (int cell = 0; cell < count; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (doc_.CellWordMarks[c] == 0 && doc_.LetterGrid[c] != -1)
            doc_.LetterGrid[c] = 0;
    }
    FillHidden();
}

// Lists every second reading of a placed word: its occurrences in allowed directions, compared in
// upper case, other than a placed word's own cells or a stretch on the line of a longer word's
// reading. The grid is copied upper-cased and each code's cells are indexed, so readings start
// only at cells holding the word's first letter.
std::vector<WordsearchGenerator::Reading> WordsearchGenerator::FindRepeats() const {
    const WordsearchDocument& d = doc_;
    const int W = d.GridColumns;
    const int H = d.GridRows;
    const int count = std::clamp(d.CellCount(), 0, WordsearchCells);
    // Letters compare in one case, whatever case the grid and the fill are in.
    std::array<int, WordsearchCells> grid{};
    for (int cell = 0; cell < count; ++cell) {
        const int code = d.LetterGrid[static_cast<std::size_t>(cell)];
        grid[static_cast<std::size_t>(cell)] = code > 0 && code < 256 ? PlacingCase(code, false) : 0;
    }
    const std::array<bool, 8> allowed = DecodeDirections(d.DirectionCode);
    std::array<std::vector<int>, 256> cellsOf{};
    for (int cell = 0; cell < count; ++cell)
        if (grid[static_cast<std::size_t>(cell)] > 0)
            cellsOf[static_cast<std::size_t>(grid[static_cast<std::size_t>(cell)])].push_back(cell);

    struct Word {
        int w;
        std::string text;
        int first, last;
    };
    std::vector<Word> placed;
    for (int w = 1; w <= std::min(d.WordCount, WordsearchSlots); ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (!d.WordPlaced[i] || d.SortedWords[i].empty())
            continue;
        std::string text;
        for (char ch : d.SortedWords[i])
            text += static_cast<char>(PlacingCase(static_cast<unsigned char>(ch), false));
        const std::vector<int> path = CellsOf(w);
        placed.push_back({w, std::move(text), path.front(), path.back()});
    }

    // Every reading of every placed word; a word read backwards over its own cells is read once.
    std::vector<std::vector<Reading>> readings(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const std::string& text = placed[i].text;
        const int length = static_cast<int>(text.size());
        for (int cell : cellsOf[static_cast<unsigned char>(text[0])]) {
            if (length == 1) {
                readings[i].push_back({placed[i].w, cell, cell});
                continue;
            }
            const int row = cell / W;
            const int column = cell % W;
            for (int dir = 1; dir <= 8; ++dir) {
                if (!allowed[static_cast<std::size_t>(dir - 1)])
                    continue;
                const WordsearchDirection step = WordsearchDirections[static_cast<std::size_t>(dir)];
                const int r1 = row + (length - 1) * step.dRow;
                const int c1 = column + (length - 1) * step.dColumn;
                if (r1 < 0 || r1 >= H || c1 < 0 || c1 >= W)
                    continue;
                int p = 1;
                while (p < length && grid[static_cast<std::size_t>((row + p * step.dRow) * W + column +
                                                                   p * step.dColumn)] ==
                                         static_cast<unsigned char>(text[static_cast<std::size_t>(p)]))
                    ++p;
                if (p < length)
                    continue;
                const int last = r1 * W + c1;
                const bool again = std::any_of(readings[i].begin(), readings[i].end(), [&](const Reading& r) {
                    return r.first == last && r.last == cell;
                });
                if (!again)
                    readings[i].push_back({placed[i].w, cell, last});
            }
        }
    }

    const auto same = [](int a0, int a1, int b0, int b1) { return (a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0); };
    std::vector<Reading> repeats;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (const Reading& reading : readings[i]) {
            // A reading at the ends of any placed word with the same text is that word itself,
            // read either way.
            const bool own = std::any_of(placed.begin(), placed.end(), [&](const Word& word) {
                return word.text == placed[i].text && same(reading.first, reading.last, word.first, word.last);
            });
            if (own)
                continue;
            // A reading that lies on the line of a longer word's reading, such as CAT inside
            // CATERPILLAR, is part of that word and not a second reading.
            bool inside = false;
            for (std::size_t j = 0; j < placed.size() && !inside; ++j) {
                if (placed[j].text.size() <= placed[i].text.size())
                    continue;
                for (const Reading& longer : readings[j]) {
                    if (OnLine(reading.first, longer.first, longer.last, W) &&
                        OnLine(reading.last, longer.first, longer.last, W)) {
                        inside = true;
                        break;
                    }
                }
            }
            if (!inside)
                repeats.push_back(reading);
        }
    }
    return repeats;
}

// Refills the repeat's cells that no word marks, so new random letters can break the reading;
// false when the hidden text is in use or every cell of the reading belongs to a word.
bool WordsearchGenerator::ChangeFill(const Reading& repeat) {
    if (doc_.FillMode == 0)
        return false; // the teacher's hidden text stays as typed
    const int W = doc_.GridColumns;
    const int length = static_cast<int>(doc_.SortedWords[static_cast<std::size_t>(repeat.word)].size());
    std::vector<int> free;
    // The step comes from the reading's ends as in CellsOf; a one-letter word has no step.
    for (int p = 0; p < length; ++p) {
        const int step = length < 2 ? 0
                                    : ((repeat.last / W - repeat.first / W) / (length - 1)) * W +
                                          (repeat.last % W - repeat.first % W) / (length - 1);
        const int cell = repeat.first + p * step;
        if (doc_.CellWordMarks[static_cast<std::size_t>(cell)] == 0)
            free.push_back(cell);
    }
    if (free.empty())
        return false;
    Refill(free);
    return true;
}

// Makes the second reading the word's placement and frees the cells it held, which the refill then
// changes. It always reports a change, and judge decides whether the change is kept.
bool WordsearchGenerator::AdoptReading(const Reading& repeat) {
    const auto w = static_cast<std::size_t>(repeat.word);
    const std::vector<int> before = CellsOf(repeat.word);
    doc_.WordFirstCell[w] = repeat.first;
    doc_.WordLastCell[w] = doc_.SortedWords[w].size() > 1 ? repeat.last : 0;
    MarkPlacedWords();
    Refill(before);
    return true;
}

// Lifts the word and the fill letters off the free cells so TryWord sees them empty, then tries up
// to 650 placements. On failure the grid is left without its fill letters and false is returned,
// and RemoveRepeats' judge restores the layout saved before. On success the old fill letters go
// back into cells that are still free, and the word's old cells are refilled.
bool WordsearchGenerator::MoveWord(int w) {
    const auto i = static_cast<std::size_t>(w);
    const std::vector<int> before = CellsOf(w);
    doc_.WordPlaced[i] = false;
    MarkPlacedWords();
    // The word may run over any free cell, whatever letter the fill put there; the fill letters
    // that stay free are kept.
    const int count = std::clamp(doc_.CellCount(), 0, WordsearchCells);
    std::vector<int> fill(static_cast<std::size_t>(count), 0);
    for (int cell = 0; cell < count; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (doc_.CellWordMarks[c] == 0 && doc_.LetterGrid[c] != -1) {
            fill[c] = doc_.LetterGrid[c];
            doc_.LetterGrid[c] = 0;
        }
    }
    bool placed = false;
    for (int t = 0; t < 650 && !placed; ++t) {
        ++tries_;
        placed = TryWord(w, DrawDirection());
    }
    if (!placed)
        return false;
    doc_.WordPlaced[i] = true;
    MarkPlacedWords();
    for (int cell = 0; cell < count; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (doc_.CellWordMarks[c] == 0 && doc_.LetterGrid[c] == 0)
            doc_.LetterGrid[c] = fill[c];
    }
    Refill(before);
    return true;
}

// Makes a fresh puzzle with the same words and fills it; it fails when fewer words fit than before
// or, with the hidden text, when the number of free cells changed. StartMaking zeroes tries_, so
// the earlier count is added back to keep the budget honest.
bool WordsearchGenerator::Remake() {
    const int fitted = fittedCount_;
    const int free = doc_.FreeCellCount;
    const long spent = tries_;
    StartMaking();
    RunToEnd();
    tries_ += spent;
    FinishPuzzle();
    if (fittedCount_ < fitted || (doc_.FillMode == 0 && doc_.FreeCellCount != free))
        return false;
    if (doc_.FillMode == 0)
        FillHidden();
    else
        ApplyFill();
    return true;
}

// Works within a budget of 650 tries per word (at least one word). Each round picks a random
// repeat and tries in turn changing fill letters, adopting the second reading and moving a word
// that crosses it; judge keeps a change only if it leaves fewer repeats. After 12 rounds without
// gain it stops when words may not move and otherwise remakes the puzzle. The layout with the
// fewest repeats seen is put back at the end, and the result says whether none remain.
bool WordsearchGenerator::RemoveRepeats(bool mayMoveWords) {
    std::vector<Reading> repeats = FindRepeats();
    if (repeats.empty())
        return true;
    // The puzzle may come from another generator (a refill after the options changed).
    directionAllowed_ = DecodeDirections(doc_.DirectionCode);
    // fittedCount_ is recounted from WordPlaced, because Remake compares the new count against it.
    fittedCount_ = static_cast<int>(std::count(doc_.WordPlaced.begin() + 1,
                                               doc_.WordPlaced.begin() + 1 + std::min(doc_.WordCount, WordsearchSlots),
                                               true));
    // A scan of the grid costs as much as a batch of tries.
    constexpr long ScanCost = 26;
    const long budget = 650L * std::max(doc_.WordCount, 1);
    const long start = tries_;
    const int free = doc_.FreeCellCount;
    Layout best = Save();
    std::size_t bestCount = repeats.size();
    int stale = 0;

    // Keeps a change that leaves fewer second readings (and, with the hidden text, as many free
    // cells); otherwise puts the puzzle back as it was.
    const auto judge = [&](const Layout& before, bool changed) {
        if (changed) {
            std::vector<Reading> now = FindRepeats();
            tries_ += ScanCost;
            if (now.size() < repeats.size() && (doc_.FillMode != 0 || doc_.FreeCellCount == free)) {
                repeats = std::move(now);
                return true;
            }
        }
        Restore(before);
        return false;
    };

    while (!repeats.empty() && tries_ - start < budget) {
        const Reading repeat = repeats[static_cast<std::size_t>(random_.Below(static_cast<int>(repeats.size())))];
        const Layout before = Save();
        bool better = judge(before, ChangeFill(repeat));
        if (!better && mayMoveWords) {
            better = judge(before, AdoptReading(repeat));
            if (!better) {
                // One of the words whose letters make the second reading goes elsewhere.
                std::vector<int> makers;
                for (int w = 1; w <= std::min(doc_.WordCount, WordsearchSlots); ++w) {
                    if (!doc_.WordPlaced[static_cast<std::size_t>(w)])
                        continue;
                    const std::vector<int> path = CellsOf(w);
                    if (std::any_of(path.begin(), path.end(),
                                    [&](int cell) { return OnLine(cell, repeat.first, repeat.last, doc_.GridColumns); }))
                        makers.push_back(w);
                }
                if (!makers.empty()) {
                    const int w = makers[static_cast<std::size_t>(random_.Below(static_cast<int>(makers.size())))];
                    better = judge(before, MoveWord(w));
                }
            }
        }
        if (better) {
            stale = 0;
        } else if (++stale >= 12) {
            if (!mayMoveWords)
                break;
            // Stuck: a fresh puzzle, which the moves work on in turn.
            stale = 0;
            if (Remake()) {
                repeats = FindRepeats();
                tries_ += ScanCost;
            } else {
                Restore(before);
            }
        }
        if (repeats.size() < bestCount) {
            bestCount = repeats.size();
            best = Save();
        }
    }
    // A remake is kept without judge, so the current layout may be worse than the best one seen;
    // the best one is then restored.
    if (repeats.size() > bestCount) {
        Restore(best);
        repeats = FindRepeats();
    }
    return repeats.empty();
}

// The sorted positions that have a second reading, each once and in sorted order, returned as
// their words.
std::vector<std::string> WordsearchGenerator::RepeatedWords() const {
    std::vector<int> sorted;
    for (const Reading& r : FindRepeats())
        sorted.push_back(r.word);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<std::string> words;
    for (int w : sorted)
        words.push_back(doc_.SortedWords[static_cast<std::size_t>(w)]);
    return words;
}

// The non-empty slots whose word was not placed, in slot order, including words too long to be
// sorted (sorted position 0).
std::vector<std::string> WordsearchGenerator::LeftOutWords() const {
    std::vector<std::string> words;
    for (int s = 1; s <= WordsearchSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (doc_.EntryWords[i].empty())
            continue;
        const int sorted = doc_.EntryToSorted[i];
        if (sorted < 1 || !doc_.WordPlaced[static_cast<std::size_t>(sorted)])
            words.push_back(doc_.EntryWords[i]);
    }
    return words;
}

} // namespace lexorin
