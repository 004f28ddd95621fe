#pragma once
// The Text Maze engine: which characters of the text are laid, the grid size and the method of a
// build, the random walk and the prepared routes, the character a cell shows and the solution line.
//
// A build runs in steps so that a window can show its progress panel and honour Cancel between them:
// StartMazeBuild, then Step (RandomWalkStep or PretendStep) until it reports an end. The builder works
// on its own copy of the grid; the document changes only when a build finishes (CommitTo), so a
// refused, cancelled or failed build leaves the previous maze exactly as it was.

#include "maze/maze_document.h"
#include "maze/route_file.h"
#include "text/codepage.h"
#include "text/random_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// The characters of `text` that the maze lays, in order. Letters: 65-90, 97-122, 192-254 and, in
/// Central European text, the letters 138, 140-143, 154, 156-159, 163-165, 170, 175, 179, 185, 186,
/// 188, 190, 191; in Western text only the Windows-1252 letters among 127-191 (138 140 142 154 156 158
/// 159), so "¿", "£" or "¥" are dropped like other punctuation. With `keepAllCharacters` (Ctrl+D)
/// everything is kept except control characters: a line break would take a cell that looks empty.
std::string ExtractMazeLetters(std::string_view text, bool keepAllCharacters, CodePage page);

/// The grid the smallest automatic Compact maze gets for a text of up to 30 letters (5 x 2 up to 6 x 5).
struct MazeSize {
    int columns = 0;
    int rows = 0;
};
MazeSize SmallestCompactSize(int letters);

/// The first bucket of the style's list that holds `letters`, or 0 when none does.
int MazeBucket(bool spaced, int letters);
/// The largest number of letters a prepared route of the style holds (400 Compact, 212 Spaced).
int MazeLargestBucket(bool spaced);
/// The buckets of a style, smallest first.
const std::vector<int>& MazeBuckets(bool spaced);
/// The route file letters of a bucket: "ABC" (Compact up to 182), "AB" (larger Compact), "DE" (Spaced).
std::string_view MazeRouteLetters(bool spaced, int bucket);

enum class MazeMethod { None, RandomWalk, PreparedRoute };

/// What StartMazeBuild decided.
enum class MazeStart {
    Started,
    TooShort,       ///< catalogue entry 184 "Text too short !"
    TooLong,        ///< catalogue entry 185 "Text too long !"
    NotEnoughSpace, ///< the panel of entries 186 and 187: more letters than cells in the user's grid
};

/// What one step of a build reports.
enum class MazeStep {
    Retry,        ///< random walk: the attempt ran into a dead end; step again
    KeepCounting, ///< prepared route: still showing progress; step again
    Finished,     ///< the maze is ready: CommitTo puts it into the document
    Cancelled,    ///< CancelRequested was seen
    GaveUp,       ///< 1000 attempts failed, or the route file was missing, unreadable or too short
};

/// The catalogue entry of a refusal (184, 185 or 186), 0 for Started.
int MazeStartMessage(MazeStart start);

/// The catalogue entries of the give-up panel's second line, joined by two spaces: 187 when no maze
/// existed before the build (and 193 after it in Spaced style); none when a maze existed.
std::vector<int> MazeGiveUpSecondLine(bool mazeExistedBefore, bool spaced);

/// The attempts label of the progress panel: entry 146, ": " and the count ("Attempts: 12").
std::string MazeAttemptsLabel(std::string_view attemptsEntry, int count);

/// The most attempts a random walk makes before it gives up.
inline constexpr int MazeMaxAttempts = 1000;

class MazeBuilder {
public:
    /// `routesFolder` is where the route files lie (the data folder's "Routes/"), ending in a separator.
    explicit MazeBuilder(std::string routesFolder);

    /// Validates the letters against the document's options, picks the grid size and the method and
    /// starts the build; on a refusal nothing is started and nothing changes.
    MazeStart StartMazeBuild(const MazeDocument& doc, std::string_view letters, RandomSource& random);

    /// One tick of the running build: RandomWalkStep or PretendStep.
    MazeStep Step(RandomSource& random);
    /// One attempt of the random walk.
    MazeStep RandomWalkStep(RandomSource& random);
    /// One tick of a prepared-route build: counts up to the pretend target, then lays the route.
    MazeStep PretendStep();
    /// Reads the route file of the build's bucket and lays the letters along it; false (nothing laid)
    /// when the file is missing, unreadable, too short or breaks the rules of a route.
    bool LayPreparedRoute();

    /// Sets CancelRequested: the next step stops as cancelled.
    void RequestCancel() { cancelRequested_ = true; }
    /// Puts the finished maze into the document: grid size, cells, route (entries past the text
    /// cleared) and PuzzleMade. Only after Step reported Finished.
    void CommitTo(MazeDocument& doc) const;

    MazeMethod Method() const { return method_; }
    bool Running() const { return running_; }
    int AttemptCount() const { return attemptCount_; }
    int PretendTarget() const { return pretendTarget_; }
    int Bucket() const { return bucket_; }
    /// The route file of the last prepared route laid or tried ("C36.txt"); empty before.
    const std::string& RouteFileName() const { return routeFileName_; }
    int RouteVariant() const { return routeVariant_; }
    void SetRouteVariant(int variant) { routeVariant_ = variant; }
    const std::string& RoutesFolder() const { return routesFolder_; }

private:
    bool Accepts(int target, int current) const;

    std::string routesFolder_;
    MazeMethod method_ = MazeMethod::None;
    bool running_ = false;
    bool finished_ = false;
    bool spaced_ = false;
    std::string letters_;
    int columns_ = 0;
    int rows_ = 0;
    int bucket_ = 0;
    int attemptCount_ = 0;
    int pretendTarget_ = 0;
    bool cancelRequested_ = false;
    int routeVariant_ = 2; // lives as long as the window: the first prepared route is C, A or D
    std::string routeFileName_;
    std::array<std::int16_t, MazeMaxCells + 1> grid_{};
    std::array<std::int16_t, MazeMaxCells + 1> route_{};
};

/// The character a cell shows, and whether it holds a letter (for the boxes).
struct MazeCell {
    unsigned char character = 32;
    bool isLetter = false;
};
/// An empty cell shows the fill character; a letter shows its code mapped by LetterCase.
MazeCell MazeCellCharacter(const MazeDocument& doc, int cell);

/// The cells the solution line runs through, starting at cell 1: the route entries 1 to
/// `letterCount`, stopping at the first that is 0, lies outside the grid, repeats a cell, is not a
/// neighbour of the one before or lies on an empty cell, so a damaged or stale route never sends the
/// line through cells of another maze. Empty when there is no route.
std::vector<int> SolutionPath(const MazeDocument& doc, int letterCount);

/// Whether two cells of a grid `columns` wide are horizontal or vertical neighbours.
bool MazeNeighbours(int a, int b, int columns);

} // namespace lexorin
