// The Text Maze: which characters are laid, the grid size and method of a build, the random walk and
// the prepared routes (also every shipped route file), the .txm file and its imports, the sheets and
// pictures, and the tool's commands through the registry and lexorin-cli.

#include "cli/cli.h"
#include "maze/maze_builder.h"
#include "maze/maze_document.h"
#include "maze/maze_sheets.h"
#include "maze/route_file.h"
#include "maze/tool_entry.h"
#include "print/recording_surface.h"
#include "test_support.h"
#include "tools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <sstream>

using namespace lexorin;

namespace {

// Exercises the maze tool with Qt Test: letter extraction, the builder's choice of grid size and
// method, random-walk and prepared-route builds, route files, the .txm reader and writer, drawing
// onto a RecordingSurface, and the registry and command-line entry points. The helpers in the
// anonymous namespace build documents, drive a MazeBuilder with Step until it leaves Retry and
// KeepCounting, and check finished mazes against MazeFault's rules. A builder changes a document
// only through CommitTo, so the tests copy the document before committing and then compare the
// copy. initTestCase sets the route folder once, before any other slot runs.
std::string RoutesFolder() { return test::DataFolder() + "Routes/"; }

// A text of `n` letters (a-z repeated) with spaces and punctuation between some of them.
std::string TextOfLetters(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += static_cast<char>('a' + i % 26);
        // A separator follows every fifth letter: a comma and space after each tenth, a single
        // space otherwise. For n = 10 the text is "abcde fghij, ". Extraction without keepAll
        // drops both separators, so exactly n letters come back, which choosesSizeAndMethod
        // checks.
        if (i % 5 == 4) text += i % 10 == 9 ? ", " : " ";
    }
    return text;
}

// Columns and rows default to 20 x 20, the largest grid MazeFault accepts. Rows that leave the
// size to the builder pass 0 x 0.
MazeDocument DocumentWith(bool smallest, bool spaced, int columns = 20, int rows = 20) {
    MazeDocument doc;
    doc.SmallestPossible = smallest;
    doc.MazeSpaced = spaced;
    doc.GridColumns = columns;
    doc.GridRows = rows;
    return doc;
}

// Runs a started build to its end.
MazeStep RunBuild(MazeBuilder& builder, RandomSource& random) {
    // Starting at Retry makes the loop call Step at least once. Retry and KeepCounting both mean
    // the build is still going, so the result is the first other step: Finished, GaveUp or
    // Cancelled. Once nothing runs, Step returns GaveUp, so the loop also ends for a builder that
    // was never started.
    MazeStep step = MazeStep::Retry;
    while (step == MazeStep::Retry || step == MazeStep::KeepCounting) step = builder.Step(random);
    return step;
}

// Every rule a finished maze keeps; empty when it keeps them all, else what is broken.
QString MazeFault(const MazeDocument& doc, const std::string& letters) {
    // MazeRoute and MazeGrid are read from index 1 up to 400, so index 0 is never used. Route
    // entry i carries letter i-1 of the letters string.
    const int n = static_cast<int>(letters.size());
    const int w = doc.GridColumns;
    const int cells = doc.CellCount();
    if (!doc.PuzzleMade) return "no maze";
    // 20 x 20 = 400 is the most the arrays hold; the extra cells check also covers a product over
    // 400.
    if (w < 1 || doc.GridRows < 1 || w > 20 || doc.GridRows > 20 || cells > 400) return "grid size";
    if (doc.MazeRoute[1] != 1) return "route does not start in cell 1";
    // at maps each cell to its position in the route, with 0 for a cell off the route. It has 401
    // slots so that cell 400 is a valid index.
    std::vector<int> at(401, 0);
    for (int i = 1; i <= n; ++i) {
        const int c = doc.MazeRoute[i];
        if (c < 1 || c > cells) return QString("entry %1 outside the grid").arg(i);
        if (at[c]) return QString("entry %1 repeats a cell").arg(i);
        // Consecutive entries must be neighbours in a grid w cells wide. The first entry has no
        // predecessor and is skipped.
        if (i > 1 && !MazeNeighbours(doc.MazeRoute[i - 1], c, w)) return QString("entry %1 jumps").arg(i);
        if (doc.MazeGrid[c] != static_cast<unsigned char>(letters[i - 1])) return QString("letter %1 wrong").arg(i);
        at[c] = i;
    }
    // Entries after the text must be zero, so a longer route left by an earlier maze counts as a
    // fault.
    for (int i = n + 1; i <= 400; ++i)
        if (doc.MazeRoute[i] != 0) return QString("entry %1 past the text").arg(i);
    // All 400 cells are scanned, not only those inside the current grid, so a letter left outside
    // a shrunken grid is also reported.
    for (int c = 1; c <= 400; ++c)
        if (!at[c] && doc.MazeGrid[c] != 0) return QString("cell %1 holds a letter off the route").arg(c);
    // In Spaced style, two route cells that are neighbours must be consecutive letters. For
    // example, if entries 3 and 7 sat side by side, the route would touch itself and the check
    // fails. The scan is quadratic but bounded by 400 x 400.
    if (doc.MazeSpaced) {
        for (int c = 1; c <= cells; ++c) {
            if (!at[c]) continue;
            for (int o = 1; o <= cells; ++o)
                if (at[o] && MazeNeighbours(c, o, w) && std::abs(at[c] - at[o]) != 1)
                    return QString("entries %1 and %2 touch").arg(at[c]).arg(at[o]);
        }
    }
    return {};
}

// The first n route cells as a vector. The vector serves as a set key when counting distinct
// routes.
std::vector<int> PathOf(const MazeDocument& doc, int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(doc.MazeRoute[i]);
    return out;
}

// A made maze of "HelloWorld" in a 5 x 2 snake (cells 1-5, then 10 back to 6).
MazeDocument HelloMaze() {
    // Width 5 makes cells 1-5 the first row and 6-10 the second. The route runs back along the
    // second row, so cell 10 holds W and cell 6 holds d. MazeText keeps the space, but the grid
    // holds only the ten letters.
    MazeDocument doc;
    doc.MazeText = "Hello World";
    doc.GridColumns = 5;
    doc.GridRows = 2;
    doc.SmallestPossible = true;
    const int route[] = {1, 2, 3, 4, 5, 10, 9, 8, 7, 6};
    for (int i = 0; i < 10; ++i) {
        doc.MazeRoute[i + 1] = static_cast<std::int16_t>(route[i]);
        doc.MazeGrid[route[i]] = static_cast<unsigned char>("HelloWorld"[i]);
    }
    doc.PuzzleMade = true;
    return doc;
}

// Runs the command line with the registry environment and captures both streams. The text is
// copied out only when the matching pointer is non-null; the return value is cli::Run's exit
// status.
int RunCli(const std::vector<std::string>& args, std::string* errText = nullptr, std::string* outText = nullptr) {
    const cli::Environment env = cli::RegistryEnvironment();
    std::ostringstream out, err;
    const int status = cli::Run(args, env, out, err);
    if (errText) *errText = err.str();
    if (outText) *outText = out.str();
    return status;
}

} // namespace

// Qt Test calls the private slots in declaration order, and each _data slot supplies the rows for
// the slot of the same name without the suffix. The slots fall into groups: letters, size and
// method, random walk, prepared routes, cells and line, file, sheets and commands.
class TestMaze : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot, so the route folder is set before any build or command
    // starts.
    void initTestCase() { SetMazeRoutesFolder(RoutesFolder()); }

    // ---- letters ----
    void extractsLetters_data();
    void extractsLetters();

    // ---- size and method ----
    void choosesSizeAndMethod_data();
    void choosesSizeAndMethod();
    void refusedBuildChangesNothing();

    // ---- random walk ----
    void randomWalkKeepsTheRules_data();
    void randomWalkKeepsTheRules();
    void randomWalkGivesUpAfterAThousandAttempts();
    void cancelStopsEitherBuild();

    // ---- prepared routes ----
    void preparedRoutesKeepTheRules_data();
    void preparedRoutesKeepTheRules();
    void routeVariantsCycle_data();
    void routeVariantsCycle();
    void badRouteFileEndsLikeAGiveUp_data();
    void badRouteFileEndsLikeAGiveUp();
    void everyShippedRouteFileMeetsTheRequirements();

    // ---- cells and line ----
    void cellCharacters();
    void solutionLineFollowsOnlyTheLaidRoute_data();
    void solutionLineFollowsOnlyTheLaidRoute();

    // ---- file ----
    void readsAndWritesByteExact_data();
    void readsAndWritesByteExact();
    void readsTheFileFields();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void importsTexts();
    void readerSurvivesAnyBytes();

    // ---- sheets ----
    void answerSheetDrawsTheSolutionLine();
    void worksheetFrameAndBoxes_data();
    void worksheetFrameAndBoxes();
    void previewAndPictures();
    void defaultHeadings();

    // ---- commands ----
    void makeThroughTheRegistry_data();
    void makeThroughTheRegistry();
    void makeOptionErrors_data();
    void makeOptionErrors();
    void cliEndToEnd();
};

// ---- letters ----

void TestMaze::extractsLetters_data() {
    // keepAll keeps spaces and punctuation, as the Ctrl+D row shows, and central switches the code
    // page from Western1252 to Central1250.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("keepAll");
    QTest::addColumn<bool>("central");
    QTest::addColumn<QByteArray>("letters");
    QTest::newRow("spaces and punctuation dropped") << QByteArray("a b, c") << false << false << QByteArray("abc");
    QTest::newRow("Ctrl+D keeps them") << QByteArray("a b, c") << true << false << QByteArray("a b, c");
    // Even with keepAll, the carriage return, line feed and tab are dropped rather than laid.
    QTest::newRow("line breaks never laid") << QByteArray("ab\r\ncd\te") << true << false << QByteArray("abcde");
    // Digits are dropped like punctuation, so "R2D2 x" leaves three letters.
    QTest::newRow("digits dropped") << QByteArray("R2D2 x") << false << false << QByteArray("RDx");
    // "¿Dónde" in Windows-1252: the inverted question mark is punctuation there.
    QTest::newRow("western inverted question mark") << QByteArray("\xBF" "D\xF3nde?") << false << false
                                                    << QByteArray("D\xF3nde");
    // None of these bytes counts as a letter under Western1252, so nothing is extracted.
    QTest::newRow("western pound and yen") << QByteArray("\xA3" "5 \xA5 \xAA") << false << false << QByteArray();
    // Of the four bytes, only the first three are expected back.
    QTest::newRow("western S caron and OE kept") << QByteArray("\x8A\x8C\x9F\xFF") << false << false
                                                 << QByteArray("\x8A\x8C\x9F");
    // The same codes are letters in Windows-1250: Ł, Ą, ż, Ľ.
    QTest::newRow("central letters") << QByteArray("\xA3\xA5\xBF\xBC\xBD") << false << true
                                     << QByteArray("\xA3\xA5\xBF\xBC");
    // A code with no character is dropped even when keepAll keeps everything else.
    QTest::newRow("undefined code is no character") << QByteArray("a\x81" "b") << true << false << QByteArray("ab");
}

void TestMaze::extractsLetters() {
    QFETCH(QByteArray, text);
    QFETCH(bool, keepAll);
    QFETCH(bool, central);
    QFETCH(QByteArray, letters);
    const auto page = central ? CodePage::Central1250 : CodePage::Western1252;
    // The comparison uses QByteArray so that bytes above 0x7F compare exactly, whatever the code
    // page.
    QCOMPARE(QByteArray::fromStdString(ExtractMazeLetters(text.toStdString(), keepAll, page)), letters);
}

// ---- size and method ----

void TestMaze::choosesSizeAndMethod_data() {
    // method and start are stored as ints because QTest columns hold plain types. bucket is 0
    // whenever no prepared route is chosen.
    QTest::addColumn<bool>("smallest");
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("start"); // MazeStart
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("bucket");
    const int started = int(MazeStart::Started), walk = int(MazeMethod::RandomWalk),
              route = int(MazeMethod::PreparedRoute), none = int(MazeMethod::None);
    // For Smallest Compact builds, the rows show the thresholds: 9 letters is too short, 10 to 30
    // use the random walk, and 31 to 400 use a prepared route. The bucket is the next size at or
    // above the count: 31 gives 36, 182 gives 182 and 183 gives 196.
    QTest::newRow("10 letters walk 5x2") << true << false << 0 << 0 << 10 << started << walk << 0;
    QTest::newRow("9 letters too short") << true << false << 0 << 0 << 9 << int(MazeStart::TooShort) << none << 0;
    QTest::newRow("30 letters walk") << true << false << 0 << 0 << 30 << started << walk << 0;
    QTest::newRow("31 letters bucket 36") << true << false << 0 << 0 << 31 << started << route << 36;
    QTest::newRow("182 letters bucket 182") << true << false << 0 << 0 << 182 << started << route << 182;
    QTest::newRow("183 letters bucket 196") << true << false << 0 << 0 << 183 << started << route << 196;
    QTest::newRow("400 letters bucket 400") << true << false << 0 << 0 << 400 << started << route << 400;
    QTest::newRow("401 letters too long") << true << false << 0 << 0 << 401 << int(MazeStart::TooLong) << none << 0;
    // In Spaced Smallest, even 5 letters start a prepared route in bucket 23, 212 is the most
    // accepted, and no letters at all is too short.
    QTest::newRow("spaced 5 letters bucket 23") << true << true << 0 << 0 << 5 << started << route << 23;
    QTest::newRow("spaced 212 letters") << true << true << 0 << 0 << 212 << started << route << 212;
    QTest::newRow("spaced 213 too long") << true << true << 0 << 0 << 213 << int(MazeStart::TooLong) << none << 0;
    QTest::newRow("spaced no letters") << true << true << 0 << 0 << 0 << int(MazeStart::TooShort) << none << 0;
    // With the user's own grid the random walk is used. 26 letters do not fit in 5 x 5 = 25 cells,
    // and a 0 x 0 grid has no space at all. A Spaced user grid still refuses 9 letters.
    QTest::newRow("user 2x5 10 letters") << false << false << 2 << 5 << 10 << started << walk << 0;
    QTest::newRow("user 5x5 26 letters") << false << false << 5 << 5 << 26 << int(MazeStart::NotEnoughSpace) << none << 0;
    QTest::newRow("user grid 9 letters") << false << true << 20 << 20 << 9 << int(MazeStart::TooShort) << none << 0;
    QTest::newRow("user grid 401 letters") << false << false << 20 << 20 << 401 << int(MazeStart::TooLong) << none << 0;
    QTest::newRow("user grid of 0") << false << false << 0 << 0 << 20 << int(MazeStart::NotEnoughSpace) << none << 0;
}

void TestMaze::choosesSizeAndMethod() {
    QFETCH(bool, smallest);
    QFETCH(bool, spaced);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, letters);
    QFETCH(int, start);
    QFETCH(int, method);
    QFETCH(int, bucket);
    const MazeDocument doc = DocumentWith(smallest, spaced, columns, rows);
    MazeBuilder builder(RoutesFolder());
    RandomSource random(3);
    // The helper's text passes through the same extraction that the builder input uses. The next
    // check confirms it yields exactly the requested count.
    const std::string text = ExtractMazeLetters(TextOfLetters(letters), false, CodePage::Western1252);
    QCOMPARE(int(text.size()), letters);
    QCOMPARE(int(builder.StartMazeBuild(doc, text, random)), start);
    QCOMPARE(int(builder.Method()), method);
    // Running is true exactly when the start succeeded, so a refused start leaves nothing to step.
    QCOMPARE(builder.Running(), start == int(MazeStart::Started));
    if (method == int(MazeMethod::PreparedRoute)) {
        QCOMPARE(builder.Bucket(), bucket);
        // PretendTarget is the attempt count a prepared build shows. preparedRoutesKeepTheRules
        // checks that AttemptCount ends at PretendTarget + 1.
        QVERIFY(builder.PretendTarget() >= 1 && builder.PretendTarget() <= 300);
    }
    // A refused start has nothing to run or commit, so the row ends after checking the start
    // result and method.
    if (start != int(MazeStart::Started)) return;
    // The document is copied before CommitTo so that doc stays as the row built it.
    MazeDocument made = doc;
    QCOMPARE(int(RunBuild(builder, random)), int(MazeStep::Finished));
    builder.CommitTo(made);
    QCOMPARE(MazeFault(made, text), QString());
    // For random-walk sizes the builder must pick the same grid as SmallestCompactSize. For
    // example, 10 letters give 5 x 2, as the next check also states outright.
    if (smallest && !spaced && letters <= 30) {
        const MazeSize size = SmallestCompactSize(letters);
        QCOMPARE(made.GridColumns, size.columns);
        QCOMPARE(made.GridRows, size.rows);
    }
    if (smallest && !spaced && letters == 10) QCOMPARE(QSize(made.GridColumns, made.GridRows), QSize(5, 2));
    // With Smallest possible off, the build keeps the user's columns and rows unchanged.
    if (!smallest) QCOMPARE(QSize(made.GridColumns, made.GridRows), QSize(columns, rows));
}

void TestMaze::refusedBuildChangesNothing() {
    // A maze exists; a text too short for the automatic 5 x 2 grid must leave it, size and all.
    const MazeDocument before = HelloMaze();
    MazeDocument doc = before;
    doc.MazeText = "short";
    MazeBuilder builder(RoutesFolder());
    RandomSource random(1);
    // The builder made another maze before.
    QCOMPARE(builder.StartMazeBuild(DocumentWith(true, false), "abcdefghijkl", random), MazeStart::Started);
    QCOMPARE(RunBuild(builder, random), MazeStep::Finished);
    // "short" extracts to 5 letters, under the 10 the automatic grid needs, so the start is
    // refused. The same builder still holds the finished 12-letter maze from the previous start.
    QCOMPARE(builder.StartMazeBuild(doc, ExtractMazeLetters(doc.MazeText, false, CodePage::Western1252), random),
             MazeStart::TooShort);
    // Committing after a refused start must not write the builder's earlier maze into doc, so the
    // grid, route and size stay as HelloMaze made them.
    builder.CommitTo(doc);
    QCOMPARE(doc.GridColumns, before.GridColumns);
    QCOMPARE(doc.GridRows, before.GridRows);
    QVERIFY(doc.MazeGrid == before.MazeGrid);
    QVERIFY(doc.MazeRoute == before.MazeRoute);

    // Started, then cancelled after some attempts: the document is untouched as well.
    doc.MazeText = TextOfLetters(200);
    doc.SmallestPossible = false;
    doc.GridColumns = doc.GridRows = 15;
    QCOMPARE(builder.StartMazeBuild(doc, ExtractMazeLetters(doc.MazeText, false, CodePage::Western1252), random),
             MazeStart::Started);
    // One step runs before the cancel, so the build is past its start when RunBuild sees the
    // request and returns Cancelled.
    builder.Step(random);
    builder.RequestCancel();
    QCOMPARE(RunBuild(builder, random), MazeStep::Cancelled);
    builder.CommitTo(doc);
    QVERIFY(doc.MazeGrid == before.MazeGrid);
    // The 15 columns are those set on doc before the build. The maze itself is still HelloMaze's,
    // because a cancelled build commits nothing.
    QCOMPARE(doc.GridColumns, 15);
}

// ---- random walk ----

void TestMaze::randomWalkKeepsTheRules_data() {
    // Every row is a user grid with Smallest possible off, so each seed runs the random walk.
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("letters");
    QTest::newRow("compact 20x20 120") << false << 20 << 20 << 120;
    QTest::newRow("compact 4x3 12") << false << 4 << 3 << 12;
    QTest::newRow("compact 2x5 10") << false << 2 << 5 << 10;
    QTest::newRow("compact 20x2 30") << false << 20 << 2 << 30;
    QTest::newRow("spaced 20x20 60") << true << 20 << 20 << 60;
    QTest::newRow("spaced 10x10 25") << true << 10 << 10 << 25;
}

void TestMaze::randomWalkKeepsTheRules() {
    QFETCH(bool, spaced);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, letters);
    MazeDocument doc = DocumentWith(false, spaced, columns, rows);
    doc.MazeText = TextOfLetters(letters);
    const std::string text = ExtractMazeLetters(doc.MazeText, false, CodePage::Western1252);
    int finished = 0;
    std::set<std::vector<int>> routes;
    // Each of 40 seeds gets a fresh builder. A GaveUp result is allowed and skipped, but at least
    // half the seeds must finish, and every finished maze must pass MazeFault.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomSource random(seed);
        MazeBuilder builder(RoutesFolder());
        QCOMPARE(builder.StartMazeBuild(doc, text, random), MazeStart::Started);
        const MazeStep step = RunBuild(builder, random);
        QVERIFY(step == MazeStep::Finished || step == MazeStep::GaveUp);
        if (step != MazeStep::Finished) continue;
        MazeDocument made = doc;
        builder.CommitTo(made);
        // The message names the seed so that a failing maze can be rebuilt with the same
        // RandomSource.
        QVERIFY2(MazeFault(made, text).isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(MazeFault(made, text))));
        // Routes are collected in a set, so equal routes from different seeds count once.
        routes.insert(PathOf(made, letters));
        ++finished;
    }
    QVERIFY2(finished >= 20, qPrintable(QString("%1 of 40 seeds finished").arg(finished)));
    QVERIFY(routes.size() > 1); // the walk is random
}

void TestMaze::randomWalkGivesUpAfterAThousandAttempts() {
    // 25 letters in 5 x 5 Spaced cannot be laid: the walk tries 1000 times and the counter shows 1001.
    MazeDocument doc = DocumentWith(false, true, 5, 5);
    const std::string text = ExtractMazeLetters(TextOfLetters(25), false, CodePage::Western1252);
    MazeBuilder builder(RoutesFolder());
    RandomSource random(5);
    QCOMPARE(builder.StartMazeBuild(doc, text, random), MazeStart::Started);
    // retries counts only Retry steps. After 1000 of them the next step is GaveUp, and
    // AttemptCount shows one more than the retries.
    int retries = 0;
    MazeStep step = MazeStep::Retry;
    while ((step = builder.Step(random)) == MazeStep::Retry) ++retries;
    QCOMPARE(step, MazeStep::GaveUp);
    QCOMPARE(retries, 1000);
    QCOMPARE(builder.AttemptCount(), 1001);
    QCOMPARE(MazeAttemptsLabel("Attempts", builder.AttemptCount()), std::string("Attempts: 1001"));
    // The second line of the give-up message depends on the two flags. (false, true) gives the two
    // values 187 and 193, (false, false) only 187, and (true, true) nothing.
    QCOMPARE(MazeGiveUpSecondLine(false, true), (std::vector<int>{187, 193}));
    QCOMPARE(MazeGiveUpSecondLine(false, false), (std::vector<int>{187}));
    QVERIFY(MazeGiveUpSecondLine(true, true).empty());
}

void TestMaze::cancelStopsEitherBuild() {
    // prepared false runs a random walk: a 20 x 20 user grid with 300 letters. prepared true sets
    // Smallest possible, so 100 letters take a prepared route.
    for (const bool prepared : {false, true}) {
        MazeDocument doc = DocumentWith(!prepared ? false : true, false, 20, 20);
        const std::string text = ExtractMazeLetters(TextOfLetters(prepared ? 100 : 300), false, CodePage::Western1252);
        MazeBuilder builder(RoutesFolder());
        RandomSource random(9);
        QCOMPARE(builder.StartMazeBuild(doc, text, random), MazeStart::Started);
        // Cancelling before the first step makes that step return Cancelled with the attempt count
        // still at 1.
        builder.RequestCancel();
        QCOMPARE(builder.Step(random), MazeStep::Cancelled);
        QCOMPARE(builder.AttemptCount(), 1);
        QVERIFY(!builder.Running());
        // After the cancel the builder is no longer running, and a further Step reports GaveUp.
        QCOMPARE(builder.Step(random), MazeStep::GaveUp); // nothing runs any more
    }
}

// ---- prepared routes ----

void TestMaze::preparedRoutesKeepTheRules_data() {
    // Each bucket contributes two rows: one more than the previous bucket, and the bucket itself.
    // Compact counts start from 30, where the random walk ends; Spaced counts start from 0. If the
    // first compact bucket is 36, its rows are 31 and 36.
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<int>("n");
    // For every bucket: the shortest text that needs it, and a text that fills it.
    for (const bool spaced : {false, true}) {
        int previous = spaced ? 0 : 30;
        for (const int bucket : MazeBuckets(spaced)) {
            for (const int n : {previous + 1, bucket})
                QTest::addRow("%s %d letters", spaced ? "spaced" : "compact", n) << spaced << n;
            previous = bucket;
        }
    }
}

void TestMaze::preparedRoutesKeepTheRules() {
    QFETCH(bool, spaced);
    QFETCH(int, n);
    MazeDocument doc = DocumentWith(true, spaced);
    doc.MazeText = TextOfLetters(n);
    const std::string text = ExtractMazeLetters(doc.MazeText, false, CodePage::Western1252);
    MazeBuilder builder(RoutesFolder());
    // Seeding with n makes each row repeatable while varying the random numbers across rows.
    RandomSource random(static_cast<std::uint64_t>(n));
    // Every file of the bucket in turn.
    for (std::size_t k = 0; k < MazeRouteLetters(spaced, MazeBucket(spaced, n)).size(); ++k) {
        QCOMPARE(builder.StartMazeBuild(doc, text, random), MazeStart::Started);
        QCOMPARE(RunBuild(builder, random), MazeStep::Finished);
        // A prepared build shows its pretend attempts before finishing, so the count ends one past
        // the target.
        QVERIFY(builder.AttemptCount() == builder.PretendTarget() + 1);
        MazeDocument made = doc;
        builder.CommitTo(made);
        // The failure message names the route file used, so a bad shipped file can be found
        // directly.
        QVERIFY2(MazeFault(made, text).isEmpty(), qPrintable(QString::fromStdString(builder.RouteFileName()) + ": " +
                                                             MazeFault(made, text)));
    }
}

void TestMaze::routeVariantsCycle_data() {
    // files lists the route files in the order successive builds must use them, without ".txt".
    // For example, 182 letters cycle C, A, B and back to C, while bucket 196 alternates A and B.
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("files");
    QTest::newRow("182 cycles C A B C") << false << 182 << "C182 A182 B182 C182";
    QTest::newRow("183 alternates A B") << false << 183 << "A196 B196 A196";
    QTest::newRow("spaced alternates D E") << true << 5 << "D23 E23 D23";
}

void TestMaze::routeVariantsCycle() {
    QFETCH(bool, spaced);
    QFETCH(int, letters);
    QFETCH(QString, files);
    MazeDocument doc = DocumentWith(true, spaced);
    const std::string text = ExtractMazeLetters(TextOfLetters(letters), false, CodePage::Western1252);
    MazeBuilder builder(RoutesFolder());
    RandomSource random(2);
    QStringList used;
    std::set<std::vector<int>> routes;
    // The loop runs one build per name in files, found by counting the spaces.
    for (int k = 0; k < files.count(' ') + 1; ++k) {
        QCOMPARE(builder.StartMazeBuild(doc, text, random), MazeStart::Started);
        QCOMPARE(RunBuild(builder, random), MazeStep::Finished);
        // chopped(4) removes ".txt", leaving names such as C182.
        used << QString::fromStdString(builder.RouteFileName()).chopped(4);
        MazeDocument made = doc;
        builder.CommitTo(made);
        routes.insert(PathOf(made, letters));
    }
    QCOMPARE(used.join(' '), files);
    // Making the puzzle again gives a different maze.
    QCOMPARE(int(routes.size()), int(std::set<QString>(used.begin(), used.end()).size()));
}

void TestMaze::badRouteFileEndsLikeAGiveUp_data() {
    // 36 letters select compact bucket 36 and its file C36.txt, as the test later confirms.
    QTest::addColumn<QByteArray>("content"); // of C36.txt; "-" for no file
    QTest::newRow("missing") << QByteArray("-");
    QTest::newRow("empty") << QByteArray("");
    // The header names a 6 x 6 grid, but only 12 cells follow instead of 36.
    QTest::newRow("too short") << QByteArray("6,6\r\n1,2,3,4,5,6,12,11,10,9,8,7\r\n");
    QTest::newRow("not numbers") << QByteArray("6,6\r\n1,2,x\r\n");
    QTest::newRow("grid over 400 cells") << QByteArray("25,20\r\n") + QByteArray("1,").repeated(1);
    QString column = "1,36";
    // The header says 1 column and 36 rows, followed by cells 1 to 36 in order.
    for (int c = 1; c <= 36; ++c) column += "," + QString::number(c);
    QTest::newRow("grid one cell wide") << column.toLatin1();
    QString jump = "6,6";
    // Cells 1 to 36 in order, except that the entries for 2 and 8 trade places, so the route goes
    // 1, 8, 3 and so on.
    for (int c = 1; c <= 36; ++c) jump += "," + QString::number(c == 2 ? 8 : (c == 8 ? 2 : c));
    QTest::newRow("route jumps") << jump.toLatin1();
    QString outside = "6,6";
    // Cells 1 to 6 stay, and every later cell is raised by 30, so 7 becomes 37 and 36 becomes 66,
    // past the 36 cells of a 6 x 6 grid.
    for (int c = 1; c <= 36; ++c) outside += "," + QString::number(c + (c > 6 ? 30 : 0));
    QTest::newRow("outside the grid") << outside.toLatin1();
}

void TestMaze::badRouteFileEndsLikeAGiveUp() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    // "-" leaves the temporary folder empty, so the builder finds no route file at all.
    if (content != "-") {
        QFile file(dir.filePath("C36.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MazeDocument doc = HelloMaze();
    const MazeDocument before = doc;
    const std::string text = ExtractMazeLetters(TextOfLetters(36), false, CodePage::Western1252);
    MazeBuilder builder(dir.path().toStdString() + "/");
    RandomSource random(4);
    // The start still succeeds; the bad file shows only when the build runs, and it then ends as
    // GaveUp.
    QCOMPARE(builder.StartMazeBuild(doc, text, random), MazeStart::Started);
    QCOMPARE(RunBuild(builder, random), MazeStep::GaveUp);
    QCOMPARE(builder.RouteFileName(), std::string("C36.txt"));
    builder.CommitTo(doc);
    // GaveUp commits nothing, so HelloMaze's grid and its 5 columns remain.
    QVERIFY(doc.MazeGrid == before.MazeGrid && doc.GridColumns == 5);
}

void TestMaze::everyShippedRouteFileMeetsTheRequirements() {
    int files = 0;
    for (const bool spaced : {false, true}) {
        for (const int bucket : MazeBuckets(spaced)) {
            std::vector<RouteData> routes;
            for (const char letter : MazeRouteLetters(spaced, bucket)) {
                const std::string name = RouteFileName(letter, bucket);
                QFile file(QString::fromStdString(RoutesFolder() + name));
                QVERIFY2(file.open(QIODevice::ReadOnly), name.c_str());
                const std::string bytes = file.readAll().toStdString();
                // The file is parsed with a limit of 400 cells. A failed parse gives an empty
                // optional and fails the check on the next line.
                const auto route = ParseRouteFile(bytes, 400);
                QVERIFY2(route, name.c_str());
                // The shipped file is exactly what the route writer gives.
                QVERIFY2(WriteRouteFile(*route) == bytes, name.c_str());
                const auto fault = CheckRoute(*route, bucket, spaced);
                QVERIFY2(!fault, (name + ": " + fault.value_or("")).c_str());
                // A Compact route fills its grid exactly.
                if (!spaced) QVERIFY2(route->columns * route->rows == bucket, name.c_str());
                // It wanders: many turns and no long straight runs.
                int turns = 0, run = 2, longest = 2;
                // d1 and d2 are the cell differences of two successive steps, and equal
                // differences mean the route goes straight on. run counts the cells of the current
                // straight stretch, starting at 2: cells 1, 2, 3, 4 give three equal steps of 1
                // and a run of 4.
                for (int i = 2; i < bucket; ++i) {
                    const int d1 = route->cells[i - 1] - route->cells[i - 2];
                    const int d2 = route->cells[i] - route->cells[i - 1];
                    run = d1 == d2 ? run + 1 : 2;
                    turns += d1 != d2;
                    longest = std::max(longest, run);
                }
                // At least half the bucket must be turns, and no straight stretch may pass 7
                // cells.
                QVERIFY2(turns * 2 >= bucket, (name + " turns " + std::to_string(turns)).c_str());
                QVERIFY2(longest <= 7, (name + " runs straight for " + std::to_string(longest)).c_str());
                routes.push_back(*route);
                ++files;
            }
            // The files of a bucket are really different routes, from their first steps on.
            for (std::size_t a = 0; a < routes.size(); ++a)
                for (std::size_t b = a + 1; b < routes.size(); ++b) {
                    std::size_t same = 0;
                    while (same < 12 && routes[a].cells[same] == routes[b].cells[same]) ++same;
                    QVERIFY2(same < 12, qPrintable(QString("bucket %1 files start alike").arg(bucket)));
                    std::set<std::pair<int, int>> steps;
                    for (int i = 1; i < bucket; ++i)
                        steps.insert(std::minmax(routes[a].cells[i - 1], routes[a].cells[i]));
                    int shared = 0;
                    for (int i = 1; i < bucket; ++i)
                        shared += int(steps.count(std::minmax(routes[b].cells[i - 1], routes[b].cells[i])));
                    // Shared steps must stay under 80% of the route's steps. For bucket 36 there
                    // are 35 steps, so shared times 10 must be under 280, which allows at most 27
                    // shared steps.
                    QVERIFY2(shared * 10 < (bucket - 1) * 8, qPrintable(QString("bucket %1 files share steps").arg(bucket)));
                }
        }
    }
    // 88 Compact and 44 Spaced route files are shipped, and each is checked above.
    QCOMPARE(files, 88 + 44);
}

// ---- cells and line ----

void TestMaze::cellCharacters() {
    MazeDocument doc = HelloMaze();
    // Six columns give 12 cells. Cells 11 and 12 were never laid, so they show the fill character.
    doc.GridColumns = 6; // cell 11 and 12 are now empty cells of the grid
    doc.FillCharacter = '#';
    QCOMPARE(int(MazeCellCharacter(doc, 1).character), int('H'));
    QVERIFY(MazeCellCharacter(doc, 1).isLetter);
    QCOMPARE(int(MazeCellCharacter(doc, 11).character), int('#'));
    QVERIFY(!MazeCellCharacter(doc, 11).isLetter);
    // LetterCase 1 shows letters in upper case and 2 in lower case, as the following checks show.
    doc.LetterCase = 1;
    QCOMPARE(int(MazeCellCharacter(doc, 2).character), int('E'));
    doc.MazeGrid[2] = 0xB9; // ą in Windows-1250 rises to Ą (0xA5)
    QCOMPARE(int(MazeCellCharacter(doc, 2).character), 0xA5);
    doc.LetterCase = 2;
    QCOMPARE(int(MazeCellCharacter(doc, 1).character), int('h'));
    // A letter that equals the fill character is still a letter cell.
    doc.MazeGrid[3] = '#';
    // isLetter depends on the cell holding a laid letter, not on how the character compares with
    // the fill.
    QVERIFY(MazeCellCharacter(doc, 3).isLetter);
}

void TestMaze::solutionLineFollowsOnlyTheLaidRoute_data() {
    // Route values are written into MazeRoute from index 1 over a zeroed array, on HelloMaze's
    // 5-wide grid of 10 cells.
    QTest::addColumn<QList<int>>("route");
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("whole route") << QList<int>{1, 2, 3, 4, 5, 10, 9, 8, 7, 6} << QList<int>{1, 2, 3, 4, 5, 10, 9, 8, 7, 6};
    // A route whose first entry is 0 gives no line, even though later entries are set.
    QTest::newRow("no route") << QList<int>{0, 2, 3} << QList<int>{};
    QTest::newRow("stops at 0") << QList<int>{1, 2, 0, 4} << QList<int>{1, 2};
    QTest::newRow("stops at a repeat") << QList<int>{1, 2, 1, 6} << QList<int>{1, 2};
    // 2 and 9 are not neighbours in a 5-wide grid, so the line ends at 2.
    QTest::newRow("stops at a jump") << QList<int>{1, 2, 9, 10} << QList<int>{1, 2};
    // Cell 11 lies past the 10 cells of the 5 x 2 grid.
    QTest::newRow("stops past the grid") << QList<int>{1, 6, 11} << QList<int>{1, 6};
    // 5 ends the first row and 6 starts the second, so 5 to 6 is not a step.
    QTest::newRow("row wrap is no step") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5};
}

void TestMaze::solutionLineFollowsOnlyTheLaidRoute() {
    QFETCH(QList<int>, route);
    QFETCH(QList<int>, path);
    MazeDocument doc = HelloMaze();
    doc.MazeRoute.fill(0);
    for (int i = 0; i < route.size(); ++i) doc.MazeRoute[i + 1] = static_cast<std::int16_t>(route[i]);
    // The second argument is the number of letters, which caps the length of the line.
    const auto got = SolutionPath(doc, 10);
    QCOMPARE(QList<int>(got.begin(), got.end()), path);
    // Empty cells end the line too: a route left over from another maze.
    doc = HelloMaze();
    // Cell 8 is the eighth route entry, so clearing it leaves a line of the first 7 cells.
    doc.MazeGrid[8] = 0;
    QCOMPARE(int(SolutionPath(doc, 10).size()), 7);
    // With 4 letters, the line stops at 4 cells, before it reaches the cleared cell.
    QCOMPARE(int(SolutionPath(doc, 4).size()), 4); // the text now has 4 letters
}

// ---- file ----

void TestMaze::readsAndWritesByteExact_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("maze") << "maze/good/small.txm";
    QTest::newRow("no maze") << "maze/good/no_maze.txm";
}

void TestMaze::readsAndWritesByteExact() {
    QFETCH(QString, fixture);
    const std::string bytes = test::ReadFixture(fixture.toStdString());
    QVERIFY(!bytes.empty());
    MazeDocument doc;
    // A reader result of code 0 means success. Writing the document back must then give the
    // fixture's bytes unchanged.
    QCOMPARE(ReadMazeDocument(bytes, "txm", doc).code, 0);
    QCOMPARE(QByteArray::fromStdString(WriteMazeDocument(doc)), QByteArray::fromStdString(bytes));
}

void TestMaze::readsTheFileFields() {
    MazeDocument doc;
    // These two fields are set against what the fixture holds, to show that reading overwrites
    // them. The upper-case "TXM" extension is accepted as well.
    doc.SmallestPossible = false;
    doc.DoubleLineSpacing = true;
    QCOMPARE(ReadMazeDocument(test::ReadFixture("maze/good/small.txm"), "TXM", doc).code, 0);
    QCOMPARE(doc.MazeText, std::string("Hello World"));
    // The puzzle font colour is read as the number 255.
    QCOMPARE(doc.PuzzleFont.colour, 255);
    QVERIFY(doc.HeadingFont.bold && doc.HeadingFont.italic);
    QCOMPARE(doc.AnswersHeading, std::string("Solution - Hello"));
    QCOMPARE(doc.InstructionsHeading, std::string("Find the text"));
    QVERIFY(doc.SmallestPossible); // 105 across: Smallest possible, 5 columns
    QCOMPARE(QSize(doc.GridColumns, doc.GridRows), QSize(5, 2));
    QCOMPARE(doc.FillCharacter, int('*'));
    QCOMPARE(doc.LetterCase, 1);
    QVERIFY(!doc.DoubleLineSpacing);
    // The grid and route read from the file must form a valid maze of "HelloWorld".
    QCOMPARE(MazeFault(doc, "HelloWorld"), QString());

    // Saving never changes Smallest possible in memory; reading the 18-field file turns it off.
    QVERIFY(ReadMazeDocument(test::ReadFixture("maze/good/no_maze.txm"), "txm", doc).code == 0);
    QVERIFY(!doc.PuzzleMade && !doc.SmallestPossible);
    QCOMPARE(doc.MazeText, std::string("Hello\r\nWorld"));

    // A route cut short (or missing): read quietly, no line past what is there.
    for (const char* name : {"maze/good/short_route.txm", "maze/good/no_route.txm"}) {
        QCOMPARE(ReadMazeDocument(test::ReadFixture(name), "txm", doc).code, 0);
        // Both fixtures describe a made puzzle with double line spacing, even though their routes
        // are short or absent.
        QVERIFY(doc.PuzzleMade && doc.DoubleLineSpacing);
        const bool shortRoute = std::string(name).find("short") != std::string::npos;
        // The short route gives a line of 3 cells, the missing one none, and route entry 4 is 0 in
        // both.
        QCOMPARE(int(SolutionPath(doc, 10).size()), shortRoute ? 3 : 0);
        QCOMPARE(int(doc.MazeRoute[4]), 0);
    }
}

void TestMaze::damagedFilesAreRefused_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("error");
    // The error column is stored as an int and compared with the code that ReadMazeDocument
    // returns.
    QTest::newRow("1 across") << "across_1.txm" << FileError::Malformed;
    QTest::newRow("25 x 20") << "grid_25x20.txm" << FileError::Malformed;
    QTest::newRow("route outside the grid") << "route_outside.txm" << FileError::Malformed;
    QTest::newRow("cut inside the grid") << "cut_in_grid.txm" << FileError::InputPastEnd;
    QTest::newRow("word for a number") << "word_for_number.txm" << FileError::TypeMismatch;
    QTest::newRow("cell code 300") << "cell_code_300.txm" << FileError::Malformed;
}

void TestMaze::damagedFilesAreRefused() {
    QFETCH(QString, fixture);
    QFETCH(int, error);
    MazeDocument doc;
    const FileError got = ReadMazeDocument(test::ReadFixture("maze/broken/" + fixture.toStdString()), "txm", doc);
    QCOMPARE(got.code, error);
    // What was read stays, and never a grid the maze cannot hold.
    QCOMPARE(doc.MazeText, std::string("Hello World"));
    // After any of these failures the grid is between 2 and 20 columns wide, at most 400 cells in
    // total, and every route entry lies between 0 and the cell count.
    QVERIFY(doc.GridColumns >= 2 && doc.GridColumns <= 20 && doc.CellCount() <= 400);
    for (int i = 1; i <= 400; ++i) QVERIFY(doc.MazeRoute[i] >= 0 && doc.MazeRoute[i] <= doc.CellCount());
    // The registry reports the catalogue message.
    const ReadOutcome outcome = MazeTool().read(test::ReadFixture("maze/broken/" + fixture.toStdString()), "txm",
                                                CodePage::Western1252);
    QVERIFY(!outcome.ok);
    // The registry turns every one of these read failures into the same message, "Error!".
    QCOMPARE(outcome.message, std::string("Error!"));
}

void TestMaze::importsTexts() {
    MazeDocument doc = HelloMaze();
    // Importing a .txs file replaces the text, clears the made puzzle and returns the grid to 20
    // columns, so HelloMaze's maze is gone.
    QCOMPARE(ReadMazeDocument(test::ReadFixture("maze/good/scrambled.txs"), "txs", doc).code, 0);
    QCOMPARE(doc.MazeText, std::string("The quick\r\nfox"));
    QVERIFY(!doc.PuzzleMade && doc.GridColumns == 20);
    QCOMPARE(ReadMazeDocument(test::ReadFixture("maze/good/list.txt"), "txt", doc).code, 0);
    // The .txt list comes back as its words joined by spaces, with a trailing space.
    QCOMPARE(doc.MazeText, std::string("alpha beta gamma "));
    // Long texts are cut to 400 characters, also from a Code Breaker file.
    const std::string longText = "\"" + std::string(500, 'x') + "\"\r\n";
    QCOMPARE(ReadMazeDocument(longText, "txc", doc).code, 0);
    QCOMPARE(doc.MazeText.size(), std::size_t(400));
    // With the flag true, '*' is removed from the other tool's text; with false, the text is kept
    // as it is.
    QCOMPARE(MazeTextFromOtherTool("a*b*c", true), std::string("abc"));
    QCOMPARE(MazeTextFromOtherTool("a*b*c", false), std::string("a*b*c"));
    // A double quote cannot live in a quoted field: it is written as an apostrophe and the file reads back.
    doc = HelloMaze();
    doc.MazeText = "say \"hi\" now";
    MazeDocument back;
    QCOMPARE(ReadMazeDocument(WriteMazeDocument(doc), "txm", back).code, 0);
    QCOMPARE(back.MazeText, std::string("say 'hi' now"));
    // The maze itself survives the write and read unchanged.
    QCOMPARE(MazeFault(back, "HelloWorld"), QString());
}

void TestMaze::readerSurvivesAnyBytes() {
    // Every cut and a few byte changes of a good file: never a crash, never a grid or route out of range.
    const std::string good = test::ReadFixture("maze/good/small.txm");
    // Prefixes are taken every 3 bytes, from the empty string up to the whole file. Each prefix is
    // tried with 5 different replacement bytes at its middle.
    for (std::size_t cut = 0; cut <= good.size(); cut += 3) {
        for (const char change : {'\0', '9', '-', '"', ','}) {
            std::string bytes = good.substr(0, cut);
            // An empty prefix has no middle byte and is read as it is.
            if (!bytes.empty()) bytes[cut / 2] = change;
            MazeDocument doc;
            // The reader's result is ignored here; only the limits on the grid and route that
            // follow are checked.
            ReadMazeDocument(bytes, "txm", doc);
            QVERIFY(doc.CellCount() <= 400 && doc.GridColumns <= 20 && doc.GridRows <= 20);
            RecordingSurface page;
            MazeSheetContext context;
            // letterCount 400 lets the drawing and SolutionPath follow the longest route possible,
            // so a damaged route that reached outside the grid would show.
            context.letterCount = 400;
            DrawMazeAnswers(page, doc, "x", context, false);
            for (const int c : SolutionPath(doc, 400)) QVERIFY(c >= 1 && c <= doc.CellCount());
        }
    }
}

// ---- sheets ----

void TestMaze::answerSheetDrawsTheSolutionLine() {
    const MazeDocument doc = HelloMaze();
    RecordingSurface page;
    MazeSheetContext context;
    context.letterCount = 10;
    DrawMazeAnswers(page, doc, "Solution", context, false);

    // The frame and the line through the cell centres, in the order of the text.
    const double x0 = (11640 - 5 * 450) / 2; // 4695
    const auto boxes = page.OpsOfKind(RecordingSurface::Kind::Box);
    QCOMPARE(int(boxes.size()), 1);
    // The frame lies 30 twips outside the cells on the left and right. It runs from 1920 down to
    // 2030 plus two rows of 390, which is 2810.
    QCOMPARE(boxes[0].x1, x0 - 30);
    QCOMPARE(boxes[0].y1, 1920.0);
    QCOMPARE(boxes[0].x2, x0 + 5 * 450 + 30);
    QCOMPARE(boxes[0].y2, 2030.0 + 2 * 390);
    const auto lines = page.OpsOfKind(RecordingSurface::Kind::Line);
    // 10 route cells are joined by 9 lines, each drawn between two cell centres in text order.
    QCOMPARE(int(lines.size()), 9);
    const int route[] = {1, 2, 3, 4, 5, 10, 9, 8, 7, 6};
    for (int i = 0; i < 9; ++i) {
        const auto centre = [&](int cell) {
            // For example, cell 10 lies in column 4 and row 1, so its centre is (4695 + 1800 +
            // 225, 2000 + 390 + 195), which is (6720, 2585).
            return QPointF(x0 + 450 * ((cell - 1) % 5) + 225, 2000 + 390 * ((cell - 1) / 5) + 195);
        };
        QCOMPARE(QPointF(lines[i].x1, lines[i].y1), centre(route[i]));
        QCOMPARE(QPointF(lines[i].x2, lines[i].y2), centre(route[i + 1]));
        QCOMPARE(lines[i].colour, RgbBlack);
    }
    // The heading on one line at (675, 900), then the letters row by row.
    const auto text = page.TextLines();
    QCOMPARE(QString::fromStdString(text[0].text), QString("Solution"));
    QCOMPARE(text[0].x, 675.0);
    QCOMPARE(text[0].y, 900.0);
    QCOMPARE(QString::fromStdString(text[1].text), QString("Hello"));
    // The second row is drawn left to right, cells 6 to 10, which hold d, l, r, o and W.
    QCOMPARE(QString::fromStdString(text[2].text), QString("dlroW"));

    // A file without a route: no line. Boxed letters: boxes, no frame, and the route through them.
    MazeDocument noRoute = doc;
    noRoute.MazeRoute.fill(0);
    RecordingSurface plain;
    DrawMazeAnswers(plain, noRoute, "Solution", context, false);
    QVERIFY(plain.OpsOfKind(RecordingSurface::Kind::Line).empty());
    MazeDocument boxed = doc;
    // Boxed letters are set together with Spaced, the only style that allows them, as
    // makeOptionErrors shows with "--boxed" alone.
    boxed.MazeSpaced = boxed.BoxedLetters = true;
    RecordingSurface withBoxes;
    DrawMazeAnswers(withBoxes, boxed, "Solution", context, false);
    const auto routeLines = withBoxes.OpsOfKind(RecordingSurface::Kind::Line);
    QCOMPARE(int(routeLines.size()), 9);
    // The route still starts at cell 1's centre and ends at cell 6's centre, one row of 390 lower.
    QCOMPARE(QPointF(routeLines[0].x1, routeLines[0].y1), QPointF(x0 + 225, 2000 + 195));
    QCOMPARE(QPointF(routeLines[8].x2, routeLines[8].y2), QPointF(x0 + 225, 2000 + 390 + 195));
    // One box is drawn per letter, 10 in all, and no frame is drawn around them.
    QCOMPARE(int(withBoxes.OpsOfKind(RecordingSurface::Kind::Box).size()), 10);
}

void TestMaze::worksheetFrameAndBoxes_data() {
    // A fill of 32, a space, means no fill and no frame. The letter box count of 11 for the boxed
    // row is the 10 letters plus cell 12.
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("boxed");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("letterBoxes");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("no fill: no frame") << 32 << false << 0 << 0 << "Hello";
    QTest::newRow("fill x: frame and x") << int('x') << false << 1 << 0 << "Hello";
    QTest::newRow("boxed with fill") << int('x') << true << 1 << 11 << "Hello";
}

void TestMaze::worksheetFrameAndBoxes() {
    QFETCH(int, fill);
    QFETCH(bool, boxed);
    QFETCH(int, frames);
    QFETCH(int, letterBoxes);
    QFETCH(QString, firstRow);
    MazeDocument doc = HelloMaze();
    doc.GridColumns = 6; // 12 cells: 10 letters and (from the old second row) empty cells
    doc.MazeGrid.fill(0);
    for (int c = 1; c <= 5; ++c) doc.MazeGrid[c] = static_cast<unsigned char>("Hello"[c - 1]);
    for (int c = 7; c <= 11; ++c) doc.MazeGrid[c] = static_cast<unsigned char>("World"[c - 7]);
    doc.MazeGrid[12] = 'x'; // a letter equal to the fill character
    doc.FillCharacter = fill;
    doc.MazeSpaced = doc.BoxedLetters = boxed;
    RecordingSurface page;
    MazeSheetContext context;
    context.letterCount = 10;
    DrawMazeWorksheet(page, doc, "Find it", context);
    const auto boxes = page.OpsOfKind(RecordingSurface::Kind::Box);
    int frameCount = 0, boxCount = 0;
    // Boxes are sorted by width: the frame spans all 6 columns, 6 x 450 = 2700 twips, and anything
    // narrower is a letter box.
    for (const auto& box : boxes) (box.x2 - box.x1 == 6 * 450 ? frameCount : boxCount)++;
    QCOMPARE(frameCount, frames);
    QCOMPARE(boxCount, letterBoxes);
    const auto text = page.TextLines();
    QCOMPARE(QString::fromStdString(text[0].text), QString("Find it"));
    QCOMPARE(text[0].y, 900.0);
    QVERIFY(QString::fromStdString(text[1].text).startsWith(firstRow));
    // Cell 6 is empty, so the first row ends with the fill character only when a fill is set.
    QCOMPARE(QString::fromStdString(text[1].text).endsWith('x'), fill != 32);
    // The worksheet never draws the solution line.
    QVERIFY(page.OpsOfKind(RecordingSurface::Kind::Line).empty());
    // The maze starts two lines under the heading, centred on 12000 twips.
    const auto texts = page.OpsOfKind(RecordingSurface::Kind::Text);
    const auto first = std::find_if(texts.begin(), texts.end(), [](const auto& op) { return op.text == "H"; });
    QVERIFY(first != texts.end());
    // (12000 - 2700) / 2 + 140 = 4790 across. 900 plus two lines of 220 plus 40 gives 1380 down.
    QCOMPARE(first->x1, (12000 - 6 * 450) / 2 + 140.0);
    QCOMPARE(first->y1, 900 + 2 * 220 + 40.0);
}

void TestMaze::previewAndPictures() {
    MazeDocument doc = HelloMaze();
    doc.MazeText = "Hello World";
    MazeSheetContext context;
    context.letterCount = 10;
    context.preview = true;
    RecordingSurface preview;
    DrawMazeAnswers(preview, doc, "Solution", context, false);
    // The preview frame, 3 pixels wide, and the text set under the maze.
    const auto boxes = preview.OpsOfKind(RecordingSurface::Kind::Box);
    QCOMPARE(int(boxes.size()), 1);
    // The preview centres on 11700 twips, giving a left edge of (11700 - 2250) / 2 = 4725. Its
    // bottom is 2000 plus two rows of 380 plus 60, which is 2820.
    QCOMPARE(boxes[0].x1, double((11700 - 5 * 450) / 2));
    QCOMPARE(boxes[0].y2, 2000.0 + 2 * 380 + 60);
    // The frame width is set in pixels and converted with the surface's PixelTwips.
    QCOMPARE(boxes[0].widthTwips, 3 * preview.PixelTwips());
    QCOMPARE(preview.TextLines()[0].y, 800.0);
    QCOMPARE(QString::fromStdString(preview.TextLines().back().text), QString("Hello World"));

    // The two pictures: the solution adds the line, never when boxed.
    for (const bool solution : {false, true}) {
        RecordingSurface picture(MazePictureWidth(doc), MazePictureHeight(doc));
        context.preview = false;
        DrawMazePicture(picture, doc, solution, context);
        QCOMPARE(int(picture.OpsOfKind(RecordingSurface::Kind::Line).size()), solution ? 9 : 0);
        // Each picture has exactly one box: the frame.
        QCOMPARE(int(picture.OpsOfKind(RecordingSurface::Kind::Box).size()), 1);
    }
    // Pictures add 90 twips to the width of the cells and 120 to the height of the rows: 2340 by
    // 900 for HelloMaze.
    QCOMPARE(MazePictureWidth(doc), 5 * 450.0 + 90);
    QCOMPARE(MazePictureHeight(doc), 2 * 390.0 + 120);

    // The screen: a line in Compact style only.
    RecordingSurface screen(MazeScreenWidth(doc), MazeScreenHeight(doc));
    DrawMaze(screen, doc, context);
    QCOMPARE(int(screen.OpsOfKind(RecordingSurface::Kind::Line).size()), 9);
    // The first screen line starts at cell 1's centre on the screen surface.
    QCOMPARE(screen.OpsOfKind(RecordingSurface::Kind::Line)[0].x1, 180.0);
    QCOMPARE(screen.OpsOfKind(RecordingSurface::Kind::Line)[0].y1, 205.0);
    doc.MazeSpaced = true;
    RecordingSurface spaced(MazeScreenWidth(doc), MazeScreenHeight(doc));
    DrawMaze(spaced, doc, context);
    QVERIFY(spaced.OpsOfKind(RecordingSurface::Kind::Line).empty());
}

void TestMaze::defaultHeadings() {
    Catalogue english;
    QVERIFY(LoadCatalogue(LanguageEnglish, english));
    // With no name and the flag off, the instructions are catalogue texts 190 and 191 joined by
    // CRLF. With the name "Zoo" and the flag on, the name comes first, then text 189.
    QCOMPARE(DefaultMazeInstructions(english, "", false, CodePage::Western1252),
             std::string(EnglishText(190)) + "\r\n" + std::string(EnglishText(191)));
    QCOMPARE(DefaultMazeInstructions(english, "Zoo", true, CodePage::Western1252),
             "Zoo\r\n" + std::string(EnglishText(189)));
    QCOMPARE(DefaultMazeAnswersHeading(english, "Zoo", CodePage::Western1252), std::string("Solution - Zoo"));
    // Returns 0 for an accepted box and a message number otherwise. 1 x 10 and 4 x 2 give 194, 21
    // x 2 gives 195, and 2 x 5 is accepted.
    QCOMPARE(CheckMazeBoxSize(1, 10), 194);
    QCOMPARE(CheckMazeBoxSize(4, 2), 194);
    QCOMPARE(CheckMazeBoxSize(21, 2), 195);
    QCOMPARE(CheckMazeBoxSize(2, 5), 0);
}

// ---- commands ----

void TestMaze::makeThroughTheRegistry_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // QSize() is invalid, and the check below compares the size only when isValid is true.
    QTest::addColumn<QSize>("size"); // expected grid, or (0,0) for any
    // Without options, Smallest possible applies: 10 letters give 5 x 2 and 24 letters give 5 x 5.
    QTest::newRow("smallest 10") << QStringList{} << 10 << 0 << "" << QSize(5, 2);
    QTest::newRow("explicit smallest 24") << QStringList{"--smallest"} << 24 << 0 << "" << QSize(5, 5);
    QTest::newRow("own grid") << QStringList{"--columns", "8", "--rows", "3"} << 20 << 0 << "" << QSize(8, 3);
    QTest::newRow("spaced boxed") << QStringList{"--spaced", "--boxed", "--fill", "*"} << 40 << 0 << "" << QSize();
    QTest::newRow("too short") << QStringList{} << 9 << 1 << "Text too short !" << QSize();
    QTest::newRow("too long") << QStringList{"--spaced"} << 213 << 1 << "Text too long !" << QSize();
    QTest::newRow("no space") << QStringList{"--columns", "5", "--rows", "5"} << 26 << 1
                              << "There is not enough space for your text. Try a larger box or shorten the text."
                              << QSize();
    // A Spaced 5 x 5 grid with 25 letters cannot be built, so make reports the give-up message, as
    // randomWalkGivesUpAfterAThousandAttempts showed for the builder.
    QTest::newRow("gives up") << QStringList{"--spaced", "--columns", "5", "--rows", "5"} << 25 << 1
                              << "Sorry, I haven't managed it!" << QSize();
}

void TestMaze::makeThroughTheRegistry() {
    QFETCH(QStringList, options);
    QFETCH(int, letters);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QSize, size);
    const ToolDescriptor* tool = FindToolByName("maze");
    // The registry entry must provide both make and read for the calls that follow.
    QVERIFY(tool && tool->make && tool->read);
    std::vector<std::string> args;
    for (const QString& o : options) args.push_back(o.toStdString());
    ToolArgs toolArgs(args);
    RandomSource random(11);
    MakeRequest request;
    request.input = TextOfLetters(letters);
    request.random = &random;
    request.args = &toolArgs;
    const MakeOutcome outcome = tool->make(request);
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(QString::fromStdString(outcome.message), message);
    // A document comes back even from a refused make. It holds the text but no puzzle, as the
    // HasPuzzle check shows.
    QVERIFY(outcome.document);
    QCOMPARE(outcome.document->HasPuzzle(), exitCode == 0);

    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.document->InfoJson(CodePage::Western1252))).object();
    QCOMPARE(json["tool"].toString(), QString("maze"));
    QCOMPARE(json["made"].toBool(), exitCode == 0);
    // The letters field is filled even on refusal, so its length equals the requested count.
    QCOMPARE(json["letters"].toString().size(), letters);
    // Smallest possible is off exactly when --columns is given.
    QCOMPARE(json["smallest"].toBool(), !options.contains("--columns"));
    if (exitCode != 0) return;
    QCOMPARE(json["spaced"].toBool(), options.contains("--spaced"));
    if (size.isValid()) QCOMPARE(QSize(json["columns"].toInt(), json["rows"].toInt()), size);
    // The route and grid of the description agree with each other and with the letters.
    const auto route = json["route"].toArray();
    const auto grid = json["grid"].toArray();
    QCOMPARE(route.size(), letters);
    QCOMPARE(grid.size(), json["rows"].toInt());
    const int w = json["columns"].toInt();
    for (int i = 0; i < route.size(); ++i) {
        // Route entries are 1-based cells, and grid holds one string per row. For w = 5, entry 7
        // gives c = 6, which is row 1, column 1, and the letter there must be letter i of the
        // text.
        const int c = route[i].toInt() - 1;
        QCOMPARE(grid[c / w].toString()[c % w], json["letters"].toString()[i]);
    }
    // The file written reads back as the same document.
    const ReadOutcome back = tool->read(outcome.document->Write(), "txm", CodePage::Western1252);
    QVERIFY(back.ok);
    QCOMPARE(back.document->InfoJson(CodePage::Western1252), outcome.document->InfoJson(CodePage::Western1252));
    QVERIFY(outcome.document->Export("puzzle")->isPicture);
    QCOMPARE(outcome.document->Export("text")->text, request.input);
    // Export returns nothing for a kind the maze does not have, such as "clues".
    QVERIFY(!outcome.document->Export("clues"));
}

void TestMaze::makeOptionErrors_data() {
    QTest::addColumn<QStringList>("options");
    // --columns without --rows is refused.
    QTest::newRow("columns alone") << QStringList{"--columns", "5"};
    QTest::newRow("box too small") << QStringList{"--columns", "4", "--rows", "2"};
    QTest::newRow("21 across") << QStringList{"--columns", "21", "--rows", "5"};
    QTest::newRow("boxed compact") << QStringList{"--boxed"};
    QTest::newRow("two fill characters") << QStringList{"--fill", "ab"};
    QTest::newRow("bad case") << QStringList{"--case", "title"};
    QTest::newRow("unknown option") << QStringList{"--wide"};
}

void TestMaze::makeOptionErrors() {
    QFETCH(QStringList, options);
    std::vector<std::string> args;
    for (const QString& o : options) args.push_back(o.toStdString());
    ToolArgs toolArgs(args);
    RandomSource random(1);
    MakeRequest request;
    request.input = TextOfLetters(20);
    request.random = &random;
    request.args = &toolArgs;
    // Option errors are thrown as UsageError rather than returned as an exit code.
    QVERIFY_THROWS_EXCEPTION(UsageError, MazeTool().make(request));
}

void TestMaze::cliEndToEnd() {
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
    QFile in(dir.filePath("text.txt"));
    QVERIFY(in.open(QIODevice::WriteOnly));
    // The input is UTF-8; the info JSON later returns the umlauts as UTF-8 too.
    in.write("Wo ist der B\xC3\xA4r? Er schl\xC3\xA4" "ft im Wald, tief und fest.\n");
    in.close();
    std::string err, out;
    // A fixed seed makes the build repeatable. --case and --fill set how the letters and empty
    // cells are shown.
    QCOMPARE(RunCli({"make", "maze", "--in", path("text.txt"), "-o", path("m.txm"), "--seed", "3", "--case", "upper",
                     "--fill", "."}, &err), 0);
    QCOMPARE(RunCli({"info", path("m.txm")}, &err, &out), 0);
    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    // Spaces and punctuation are gone, but the letters keep their case; --case upper does not
    // change them.
    QCOMPARE(json["letters"].toString(), QString::fromUtf8("WoistderBärErschläftimWaldtiefundfest"));
    QCOMPARE(json["made"].toBool(), true);
    QCOMPARE(json["route"].toArray()[0].toInt(), 1);
    QCOMPARE(RunCli({"render", path("m.txm"), "-o", path("w.pdf")}, &err), 0);
    QCOMPARE(RunCli({"render", path("m.txm"), "-o", path("a.pdf"), "--sheet", "answers"}, &err), 0);
    QCOMPARE(RunCli({"export", path("m.txm"), "--what", "solution", "-o", path("s.png")}, &err), 0);
    // Each rendered or exported file must exceed 500 bytes, as a rough sign that something was
    // drawn.
    for (const char* file : {"w.pdf", "a.pdf", "s.png"}) QVERIFY2(QFileInfo(dir.filePath(file)).size() > 500, file);
    QCOMPARE(RunCli({"convert", path("text.txt"), "-o", path("c.txm")}, &err), 0);
    QFile converted(dir.filePath("c.txm"));
    QVERIFY(converted.open(QIODevice::ReadOnly));
    // The text is stored as a quoted field that ends in CRLF. The input's final line break appears
    // as a space before the closing quote, and the comma after Wald is not present.
    QVERIFY(converted.readAll().contains("im Wald tief und fest. \"\r\n"));
    // A refusal exits 1 with the message.
    QFile shortText(dir.filePath("short.txt"));
    QVERIFY(shortText.open(QIODevice::WriteOnly));
    shortText.write("Hi there");
    shortText.close();
    // "Hi there" has only 7 letters, so make exits with 1 and writes the refusal message to
    // stderr.
    QCOMPARE(RunCli({"make", "maze", "--in", path("short.txt"), "-o", path("x.txm")}, &err), 1);
    QCOMPARE(QString::fromStdString(err).trimmed(), QString("Text too short !"));
}

// Generates main() for TestMaze. The .moc include after it supplies the meta-object code that
// Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(TestMaze)
#include "test_maze.moc"
