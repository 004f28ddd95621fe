/*
 * Turns a text into a Text Maze. It filters the characters to lay, then either walks them randomly
 * across the user's grid or the smallest fitting one, or lays them along a prepared route read
 * from a file chosen by text length. It also maps a finished grid to what each cell shows and to
 * the solution line. Cells are numbered from 1 in row order, so cell c sits at row (c-1)/columns
 * and column (c-1)%columns; MazeNeighbours, the walk and SolutionPath all rely on that numbering.
 * A MazeBuilder is driven as StartMazeBuild, then Step until Finished, Cancelled or GaveUp, then
 * CommitTo, and it touches the document only there.
 */
#include "maze/maze_builder.h"

#include "text/charset.h"
#include "text/fields.h"

#include <algorithm>

namespace lexorin {

namespace {

// Builds the letter table of one code page at compile time: A-Z, a-z and 192-254 for both pages,
// plus a page-specific set of codes between 127 and 191.
constexpr std::array<bool, 256> MakeMazeLetterTable(CodePage page) {
    std::array<bool, 256> t{};
    for (int c = 65; c <= 90; ++c) t[c] = true;
    for (int c = 97; c <= 122; ++c) t[c] = true;
    for (int c = 192; c <= 254; ++c) t[c] = true;
    if (page == CodePage::Western1252) {
        // Only the Windows-1252 letters among 127-191: the other codes of the Central European list are
        // punctuation in Western text (163 is "£", 191 is "¿").
        for (int c : {138, 140, 142, 154, 156, 158, 159}) t[c] = true;
    } else {
        for (int c : {138, 140, 141, 142, 143, 154, 156, 157, 158, 159, 163, 164, 165, 170, 175, 179, 185, 186, 188,
                      190, 191})
            t[c] = true;
    }
    return t;
}

// Both tables are computed once at compile time, so IsMazeLetter is a single array lookup.
constexpr std::array<bool, 256> WesternMazeLetters = MakeMazeLetterTable(CodePage::Western1252);
constexpr std::array<bool, 256> CentralMazeLetters = MakeMazeLetterTable(CodePage::Central1250);

bool IsMazeLetter(unsigned char c, CodePage page) {
    return page == CodePage::Western1252 ? WesternMazeLetters[c] : CentralMazeLetters[c];
}

// Used with keepAllCharacters: codes below 32 and 127 are rejected outright, and the rest are
// rejected when the page maps them into U+0080-U+009F.
bool IsControl(unsigned char c, CodePage page) {
    if (c < 32 || c == 127) return true;
    // Codes the page leaves undefined come through as C1 controls: nothing to show in a cell.
    const char32_t u = ToUnicode(c, page);
    return u >= 0x80 && u <= 0x9F;
}

// Bucket lists must stay in ascending order, since MazeBucket returns the first entry that is
// large enough.
const std::vector<int> CompactBuckets = {36,  42,  49,  56,  64,  72,  81,  90,  100, 110, 121, 132,
                                         140, 144, 156, 165, 169, 182, 196, 200, 210, 225, 240, 256,
                                         266, 272, 280, 289, 300, 306, 324, 342, 361, 380, 400};
const std::vector<int> SpacedBuckets = {23, 27, 31, 35, 44, 49, 54, 65, 71, 77, 90,
                                        97, 104, 119, 127, 135, 152, 161, 170, 189, 199, 212};

// The last bucket whose prepared routes come in three files (A, B and C).
constexpr int LastThreeFileBucket = 182;
// Compact texts longer than this use prepared routes when Smallest possible is on.
constexpr int LargestWalkedText = 30;
// Fewer letters than this make no maze (in the grids of the random walk).
constexpr int FewestLetters = 10;

} // namespace

std::string ExtractMazeLetters(std::string_view text, bool keepAllCharacters, CodePage page) {
    std::string letters;
    letters.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // With keepAllCharacters, spaces and punctuation survive and only control codes drop;
        // without it, only table letters survive, so "a-b c" becomes "abc".
        if (keepAllCharacters ? !IsControl(c, page) : IsMazeLetter(c, page)) letters += ch;
    }
    return letters;
}

MazeSize SmallestCompactSize(int letters) {
    // Each tier's grid has exactly as many cells as its upper bound (10, 12, 15, 20, 25, 30), so a
    // text at the bound fills the grid completely. Example: 12 letters get 4 x 3.
    if (letters <= 10) return {5, 2};
    if (letters <= 12) return {4, 3};
    if (letters <= 15) return {5, 3};
    if (letters <= 20) return {5, 4};
    if (letters <= 25) return {5, 5};
    return {6, 5};
}

const std::vector<int>& MazeBuckets(bool spaced) { return spaced ? SpacedBuckets : CompactBuckets; }

// Example: Compact with 37 letters skips 36 and returns 42; Spaced with 213 letters finds no entry
// and returns 0, a case StartMazeBuild refuses as TooLong first.
int MazeBucket(bool spaced, int letters) {
    for (const int bucket : MazeBuckets(spaced))
        if (bucket >= letters) return bucket;
    return 0;
}

int MazeLargestBucket(bool spaced) { return MazeBuckets(spaced).back(); }

std::string_view MazeRouteLetters(bool spaced, int bucket) {
    // These letters match those LayPreparedRoute builds: 'D' and 'E' for Spaced, and 'A' to 'C' or
    // 'A' to 'B' for Compact.
    if (spaced) return "DE";
    return bucket <= LastThreeFileBucket ? "ABC" : "AB";
}

int MazeStartMessage(MazeStart start) {
    switch (start) {
    case MazeStart::TooShort:
        return 184;
    case MazeStart::TooLong:
        return 185;
    case MazeStart::NotEnoughSpace:
        return 186;
    case MazeStart::Started:
        break;
    }
    return 0;
}

std::vector<int> MazeGiveUpSecondLine(bool mazeExistedBefore, bool spaced) {
    if (mazeExistedBefore) return {};
    if (spaced) return {187, 193};
    return {187};
}

std::string MazeAttemptsLabel(std::string_view attemptsEntry, int count) {
    return std::string(attemptsEntry) + ": " + std::to_string(count);
}

bool MazeNeighbours(int a, int b, int columns) {
    if (columns < 1 || a < 1 || b < 1) return false;
    // Wrapped cells are not neighbours. With 5 columns, cells 5 (row 0, column 4) and 6 (row 1,
    // column 0) share neither row nor column, so the result is false.
    const int ra = (a - 1) / columns, ca = (a - 1) % columns;
    const int rb = (b - 1) / columns, cb = (b - 1) % columns;
    return (ra == rb && (ca - cb == 1 || cb - ca == 1)) || (ca == cb && (ra - rb == 1 || rb - ra == 1));
}

// ---- the builder ----

MazeBuilder::MazeBuilder(std::string routesFolder) : routesFolder_(std::move(routesFolder)) {}

MazeStart MazeBuilder::StartMazeBuild(const MazeDocument& doc, std::string_view letters, RandomSource& random) {
    const int n = static_cast<int>(letters.size());
    finished_ = false; // a refusal must not leave an earlier maze to commit
    MazeMethod method = MazeMethod::RandomWalk;
    int columns = doc.GridColumns;
    int rows = doc.GridRows;
    int bucket = 0;

    // The method is chosen in a fixed order. Smallest possible with Spaced always uses a prepared
    // route. Smallest possible with Compact uses one only above 30 letters. Everything else is a
    // random walk on the document's grid, or on the smallest Compact grid.
    if (doc.SmallestPossible && doc.MazeSpaced) {
        // Even a very short text goes on a prepared route, but a text with no letters makes no maze.
        if (n == 0) return MazeStart::TooShort;
        if (n > MazeLargestBucket(true)) return MazeStart::TooLong;
        method = MazeMethod::PreparedRoute;
        bucket = MazeBucket(true, n);
    } else if (doc.SmallestPossible && n > LargestWalkedText) {
        if (n > MazeLargestBucket(false)) return MazeStart::TooLong;
        method = MazeMethod::PreparedRoute;
        bucket = MazeBucket(false, n);
    } else {
        if (doc.SmallestPossible) {
            // The size is chosen before the letter-count checks, but a refusal returns before any
            // member is written, so it never reaches the builder.
            const MazeSize size = SmallestCompactSize(n);
            columns = size.columns;
            rows = size.rows;
        }
        if (n < FewestLetters) return MazeStart::TooShort;
        if (n > MazeMaxCells) return MazeStart::TooLong;
        // A grid outside 1-20 on either side is no grid the walk can use (the options never allow it).
        if (columns < 1 || rows < 1 || columns > MazeMaxSide || rows > MazeMaxSide || n > columns * rows)
            return MazeStart::NotEnoughSpace;
    }

    method_ = method;
    running_ = true;
    finished_ = false;
    spaced_ = doc.MazeSpaced;
    letters_.assign(letters);
    columns_ = columns;
    rows_ = rows;
    bucket_ = bucket;
    attemptCount_ = 0;
    cancelRequested_ = false;
    // Prepared builds count a random number of ticks in PretendStep before the route is laid.
    // Random walks use no target.
    pretendTarget_ = method == MazeMethod::PreparedRoute ? random.Below(300) + 1 : 0;
    grid_.fill(0);
    route_.fill(0);
    return MazeStart::Started;
}

MazeStep MazeBuilder::Step(RandomSource& random) {
    return method_ == MazeMethod::PreparedRoute ? PretendStep() : RandomWalkStep(random);
}

bool MazeBuilder::Accepts(int target, int current) const {
    // Occupied cells are never reused. In Spaced style the target must also have no used neighbour
    // other than the cell the walk comes from, so no two path cells touch except along the route.
    if (grid_[static_cast<std::size_t>(target)] != 0) return false;
    if (!spaced_) return true;
    // Spaced: the target may touch no used cell but the one the walk comes from.
    const int w = columns_;
    const int cells = columns_ * rows_;
    for (const int other : {target + 1, target - 1, target + w, target - w}) {
        // The MazeNeighbours check drops row wraps. With 5 columns, target 6 and other 5 are
        // adjacent numbers but not neighbours, so cell 5 does not block cell 6.
        if (other < 1 || other > cells || other == current || !MazeNeighbours(target, other, w)) continue;
        if (grid_[static_cast<std::size_t>(other)] != 0) return false;
    }
    return true;
}

MazeStep MazeBuilder::RandomWalkStep(RandomSource& random) {
    if (!running_) return MazeStep::GaveUp;
    // The attempt is counted before cancel is checked, so the 1001st call gives up even when a
    // cancel is pending.
    ++attemptCount_;
    if (attemptCount_ > MazeMaxAttempts) {
        running_ = false;
        return MazeStep::GaveUp;
    }
    if (cancelRequested_) {
        running_ = false;
        return MazeStep::Cancelled;
    }
    const int w = columns_;
    const int cells = columns_ * rows_;
    // Each attempt starts over from a cleared grid with the first letter in cell 1. A dead end
    // returns Retry, and the caller's next Step is a fresh attempt.
    grid_.fill(0);
    route_.fill(0);
    grid_[1] = static_cast<unsigned char>(letters_[0]);
    route_[1] = 1;
    int current = 1;
    const int n = static_cast<int>(letters_.size());
    for (int i = 2; i <= n; ++i) {
        // Directions 0 right, 1 left, 2 down, 3 up, tried in that cycle from a random start.
        const int first = random.Below(4);
        const int column = (current - 1) % w;
        int target = 0;
        for (int k = 0; k < 4 && target == 0; ++k) {
            int candidate = 0;
            switch ((first + k) % 4) {
            case 0:
                // Moving right is possible only when the current cell is not in the last column.
                // With 5 columns, cell 5 (column 4) has no right neighbour.
                candidate = column + 1 < w ? current + 1 : 0;
                break;
            case 1:
                candidate = column > 0 ? current - 1 : 0;
                break;
            case 2:
                candidate = current + w <= cells ? current + w : 0;
                break;
            default:
                candidate = current > w ? current - w : 0;
                break;
            }
            if (candidate != 0 && Accepts(candidate, current)) target = candidate;
        }
        if (target == 0) return MazeStep::Retry;
        grid_[static_cast<std::size_t>(target)] = static_cast<unsigned char>(letters_[static_cast<std::size_t>(i - 1)]);
        route_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(target);
        current = target;
    }
    running_ = false;
    finished_ = true;
    return MazeStep::Finished;
}

MazeStep MazeBuilder::PretendStep() {
    if (!running_) return MazeStep::GaveUp;
    ++attemptCount_;
    if (attemptCount_ > pretendTarget_) {
        running_ = false;
        return LayPreparedRoute() ? MazeStep::Finished : MazeStep::GaveUp;
    }
    if (cancelRequested_) {
        running_ = false;
        return MazeStep::Cancelled;
    }
    return MazeStep::KeepCounting;
}

bool MazeBuilder::LayPreparedRoute() {
    running_ = false;
    finished_ = false;
    grid_.fill(0);
    route_.fill(0);
    // The variant persists across builds and advances on every lay. Values below 1, possible
    // through SetRouteVariant, restart at 1.
    ++routeVariant_;
    if (routeVariant_ < 1) routeVariant_ = 1;
    char letter = 'A';
    if (spaced_) {
        if (routeVariant_ > 2) routeVariant_ = 1;
        // Spaced alternates between 'D' (67 + 1) and 'E' (67 + 2).
        letter = static_cast<char>(67 + routeVariant_);
    } else {
        // Compact cycles A, B, C for buckets up to 182 and A, B above it. From the initial variant
        // 2, bucket 36 first uses 'C' (64 + 3), while bucket 200 wraps to 1 and uses 'A'.
        if ((routeVariant_ > 2 && bucket_ > LastThreeFileBucket) || routeVariant_ > 3) routeVariant_ = 1;
        letter = static_cast<char>(64 + routeVariant_);
    }
    routeFileName_ = lexorin::RouteFileName(letter, bucket_);

    const int n = static_cast<int>(letters_.size());
    std::string bytes;
    // The file name is recorded before the read, so RouteFileName also reports a route that failed
    // to load.
    if (routesFolder_.empty() || ReadFileBytes(routesFolder_ + routeFileName_, bytes)) return false;
    const auto route = ParseRouteFile(bytes, n);
    if (!route || CheckRoute(*route, n, spaced_)) return false;

    // A prepared route brings its own grid size, which replaces the document's columns and rows on
    // commit.
    columns_ = route->columns;
    rows_ = route->rows;
    for (int i = 1; i <= n; ++i) {
        const int cell = route->cells[static_cast<std::size_t>(i - 1)];
        route_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(cell);
        grid_[static_cast<std::size_t>(cell)] = static_cast<unsigned char>(letters_[static_cast<std::size_t>(i - 1)]);
    }
    finished_ = true;
    return true;
}

void MazeBuilder::CommitTo(MazeDocument& doc) const {
    // A refused, cancelled or failed build leaves finished_ false, so the document keeps its
    // previous maze.
    if (!finished_) return;
    doc.GridColumns = columns_;
    doc.GridRows = rows_;
    doc.MazeGrid = grid_;
    doc.MazeRoute = route_;
    doc.PuzzleMade = true;
}

// ---- what the cells show ----

MazeCell MazeCellCharacter(const MazeDocument& doc, int cell) {
    MazeCell out;
    // Cells outside 1 to MazeMaxCells are read as empty rather than indexed.
    const int value = cell >= 1 && cell <= MazeMaxCells ? doc.MazeGrid[static_cast<std::size_t>(cell)] : 0;
    if (value <= 0) {
        out.character = static_cast<unsigned char>(doc.FillCharacter);
        return out;
    }
    out.isLetter = true;
    out.character = static_cast<unsigned char>(value);
    // LetterCase 1 forces upper case and 2 forces lower case; any other value shows the code as
    // laid.
    if (doc.LetterCase == 1) out.character = UpperCode(out.character);
    else if (doc.LetterCase == 2) out.character = LowerCode(out.character);
    return out;
}

std::vector<int> SolutionPath(const MazeDocument& doc, int letterCount) {
    std::vector<int> path;
    const int w = doc.GridColumns;
    const int cells = doc.CellCount();
    // A grid with no first letter or no route start yields an empty path, so no solution line is
    // drawn.
    if (w < 1 || cells < 1 || cells > MazeMaxCells || doc.MazeRoute[1] == 0 || doc.MazeGrid[1] <= 0) return path;
    std::array<bool, MazeMaxCells + 1> seen{};
    path.push_back(1);
    seen[1] = true;
    // The count is capped so that route indices stay within the array.
    const int n = std::min(letterCount, MazeMaxCells);
    for (int i = 2; i <= n; ++i) {
        const int cell = doc.MazeRoute[static_cast<std::size_t>(i)];
        // The path stops at the first bad entry. For example, a route reading 1, 2, 0, 4 gives the
        // path {1, 2}, even if cell 4 holds a letter.
        if (cell < 1 || cell > cells || seen[static_cast<std::size_t>(cell)] || !MazeNeighbours(path.back(), cell, w) ||
            doc.MazeGrid[static_cast<std::size_t>(cell)] <= 0)
            break;
        seen[static_cast<std::size_t>(cell)] = true;
        path.push_back(cell);
    }
    return path;
}

} // namespace lexorin
