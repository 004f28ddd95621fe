/*
 * Checks the wordsearch engine from the outside: the generator, the shape masks, the document
 * reader and writer, the sheet drawing and the command-line tool entry. The helpers in the first
 * anonymous namespace work out again what a pupil would see in a made grid. Occurrences scans
 * every cell in eight directions, DirectionOf finds a placed word's direction from its end cells,
 * and SecondReadings combines both into the list of extra readings, so the generator's own results
 * are checked against code that shares none of its logic. Make calls the generator steps in the
 * order the window uses: StartMaking, RunToEnd, FinishPuzzle, ApplyFill. Tests that need a hidden
 * text call those steps one by one, so HiddenText can be set once FinishPuzzle has counted the
 * free cells and before ApplyFill writes them. The drawing tests record every operation on a
 * RecordingSurface and compare its coordinates with values worked out by hand.
 */
#include "print/recording_surface.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "tools.h"
#include "wordsearch/document.h"
#include "wordsearch/generator.h"
#include "wordsearch/shapes.h"
#include "wordsearch/sheets.h"
#include "wordsearch/tool_entry.h"

#include <QtTest>

#include <map>
#include <set>

using namespace lexorin;

namespace {

using Kind = RecordingSurface::Kind;

void SetWords(WordsearchDocument& doc, const QStringList& words) {
    // The loop writes index i + 1, so the first word goes to slot 1 and slot 0 is never touched.
    // Slots past the end of the list keep whatever they held, which is why
    // remakeForgetsEarlierWords can overwrite one slot and leave the others.
    for (int i = 0; i < words.size(); ++i)
        doc.EntryWords[static_cast<std::size_t>(i + 1)] = words[i].toStdString();
}

ShapeFiles TestShapes() {
    // Only the folder is set; the read member keeps its default, which everyPuzzleKeepsTheRules
    // wraps so that one extra path can be served from a fixture.
    ShapeFiles files;
    files.shapesFolder = test::DataFolder() + "Shapes/";
    return files;
}

// The whole make as the window runs it: every word, the free cells, the fill.
WordsearchGenerator::Step Make(WordsearchDocument& doc, std::uint64_t seed, const ShapeFiles& shapes = TestShapes()) {
    // A fresh RandomSource per call means the same seed always gives the same puzzle, so a failing
    // seed can be run again on its own.
    RandomSource random(seed);
    WordsearchGenerator generator(doc, random, shapes);
    generator.StartMaking();
    // The step returned is the one from RunToEnd. FinishPuzzle and ApplyFill run after it whatever
    // it was, and their own results are not looked at here.
    const auto step = generator.RunToEnd();
    generator.FinishPuzzle();
    generator.ApplyFill();
    return step;
}

int Sign(int v) {
    // Adds the two comparisons, which are 0 or 1, so the result is -1, 0 or 1; for example
    // Sign(-7) is 0 - 1 = -1.
    return (v > 0) - (v < 0);
}

// The direction number (1-8) of a placed word from its first and last cell, or 0 when the two cells
// do not lie on one line at the word's length.
int DirectionOf(const WordsearchDocument& doc, int first, int last, int length) {
    const int W = doc.GridColumns;
    // Rows come from dividing by the column count and columns from the remainder. With W = 6,
    // first cell 5 (row 0, column 5) and last cell 17 (row 2, column 5), dr is 2 and dc is 0.
    const int dr = last / W - first / W, dc = last % W - first % W;
    for (int d = 1; d <= 8; ++d) {
        const auto dir = WordsearchDirections[static_cast<std::size_t>(d)];
        // Both conditions are needed. The signs alone would accept cells off the line, such as dr
        // = 2 and dc = 1, and the length check rejects ends at the wrong distance. For DOG from 5
        // to 17, dr = 2 = 1 x (3 - 1) and dc = 0 = 0 x 2, so only the direction whose step is one
        // row down and no column matches.
        if (Sign(dr) == dir.dRow && Sign(dc) == dir.dColumn && dr == dir.dRow * (length - 1) &&
            dc == dir.dColumn * (length - 1))
            return d;
    }
    // The callers never ask this for a one-letter word; they take direction 1 for it instead,
    // because both offsets are then zero.
    return 0;
}

std::string InGridCase(const std::string& word, int letterCase) {
    std::string out;
    // Each byte goes through PlacingCase with lower set only when letterCase is 1, and every other
    // case value passes false. The result is the bytes the generator writes for the word, so it
    // can be compared cell by cell with LetterGrid.
    for (char ch : word)
        out += static_cast<char>(PlacingCase(static_cast<unsigned char>(ch), letterCase == 1));
    return out;
}

// Every run of cells in any of the eight directions that spells `word`.
std::vector<std::vector<int>> Occurrences(const WordsearchDocument& doc, const std::string& word) {
    std::vector<std::vector<int>> found;
    const int W = doc.GridColumns, H = doc.GridRows, L = static_cast<int>(word.size());
    // Every cell is tried as the first letter, including cut cells; a cut cell holds -1 and never
    // matches a letter.
    for (int cell = 0; cell < W * H; ++cell) {
        // A one-letter word is tried in direction 1 only, so each cell that holds it gives one run
        // and not eight runs over the same cell.
        for (int d = 1; d <= (L == 1 ? 1 : 8); ++d) {
            const auto dir = WordsearchDirections[static_cast<std::size_t>(d)];
            std::vector<int> run;
            for (int p = 0; p < L; ++p) {
                // The p-th letter lies p steps along the direction from the start cell. The run
                // stops as soon as it would leave the grid, so a short run near an edge is never
                // kept.
                const int r = cell / W + p * dir.dRow, c = cell % W + p * dir.dColumn;
                if (r < 0 || r >= H || c < 0 || c >= W)
                    break;
                // The word's byte is read as unsigned char, so page codes above 127 compare as 128
                // to 255, which is how the grid stores them, and not as negative chars.
                if (doc.LetterGrid[static_cast<std::size_t>(r * W + c)] !=
                    static_cast<unsigned char>(word[static_cast<std::size_t>(p)]))
                    break;
                run.push_back(r * W + c);
            }
            // Only a full run counts. The cells are kept in reading order from the start cell, so
            // front() and back() are the first and last letters that DirectionOf needs.
            if (static_cast<int>(run.size()) == L)
                found.push_back(run);
        }
    }
    return found;
}

// The second readings of the placed words in the allowed directions, as a pupil would find them:
// a reading on the cells where a word of that text lies, or inside a reading of a longer placed word,
// does not count, and a word read backwards over the same cells is one reading.
QStringList SecondReadings(const WordsearchDocument& doc) {
    // Flag d - 1 stands for direction d. directionsDecode shows that code 1 sets only the first
    // flag, and that a code of 0 or a negative code sets all eight.
    const auto allowed = DecodeDirections(doc.DirectionCode);
    const int W = doc.GridColumns;
    // A placed word as the grid shows it: its text in the grid's case, and the set of cells it
    // covers, which is compared with the readings found.
    struct Placed {
        std::string text;
        std::set<int> cells;
    };
    std::vector<Placed> placed;
    for (int k = 1; k <= doc.WordCount; ++k) {
        if (!doc.WordPlaced[static_cast<std::size_t>(k)])
            continue;
        // Same case rule as the grid, so readings of this text can be looked for with Occurrences.
        const std::string text = InGridCase(doc.SortedWords[static_cast<std::size_t>(k)], doc.LetterCase);
        const int first = doc.WordFirstCell[static_cast<std::size_t>(k)];
        // A one-letter word has no last cell (oneLetterWordsGetNoLastCell finds it left at 0), so
        // its first cell is used at both ends.
        const int last = text.size() > 1 ? doc.WordLastCell[static_cast<std::size_t>(k)] : first;
        std::set<int> cells;
        for (std::size_t p = 0; p < text.size(); ++p) {
            const int n = static_cast<int>(text.size()) - 1;
            // The per-letter step is the whole offset divided by n = length - 1, and it is 0 when
            // n is 0. With W = 6, first 5, last 17 and n = 2, the row step is (2 - 0) / 2 = 1 and
            // the column step is 0, giving cells 5, 11 and 17.
            const int r = first / W + (n ? (last / W - first / W) / n : 0) * static_cast<int>(p);
            const int c = first % W + (n ? (last % W - first % W) / n : 0) * static_cast<int>(p);
            cells.insert(r * W + c);
        }
        placed.push_back({text, cells});
    }
    // Gives every run that spells text in an allowed direction, each as a set of cells. A
    // one-letter run is kept whatever the flags say, since it has no direction.
    const auto readings = [&](const std::string& text) {
        std::set<std::set<int>> found;
        for (const auto& run : Occurrences(doc, text)) {
            const int d = run.size() == 1 ? 1 : DirectionOf(doc, run.front(), run.back(), static_cast<int>(run.size()));
            if (run.size() == 1 || allowed[static_cast<std::size_t>(d - 1)])
                found.insert(std::set<int>(run.begin(), run.end()));
        }
        return found;
    };
    QStringList second;
    for (const Placed& word : placed) {
        for (const std::set<int>& reading : readings(word.text)) {
            // A reading on the cells of any placed word with the same text is that word itself, so
            // a word listed twice, with each copy placed, is not counted against the other.
            const bool own = std::any_of(placed.begin(), placed.end(), [&](const Placed& other) {
                return other.text == word.text && other.cells == reading;
            });
            // A reading that lies wholly inside a reading of a longer placed word is part of that
            // word and not a second reading, for example CAT within the cells of CATERPILLAR.
            // std::includes works because both sides are sorted std::set values.
            const bool inside = std::any_of(placed.begin(), placed.end(), [&](const Placed& longer) {
                if (longer.text.size() <= word.text.size())
                    return false;
                for (const std::set<int>& around : readings(longer.text))
                    if (std::includes(around.begin(), around.end(), reading.begin(), reading.end()))
                        return true;
                return false;
            });
            if (!own && !inside)
                second << QString::fromStdString(word.text);
        }
    }
    return second;
}

// The document comes by value, so clearing and masking touch only this copy.
std::set<int> CutCells(WordsearchDocument doc, const ShapeFiles& shapes) {
    // Zeroing first means the only -1 cells left afterwards are the ones ApplyShapeMask wrote, so
    // the set holds the mask's cells and nothing the generator put in the grid.
    doc.LetterGrid.fill(0);
    ApplyShapeMask(doc, shapes);
    std::set<int> cut;
    for (int i = 0; i < doc.CellCount(); ++i)
        if (doc.LetterGrid[static_cast<std::size_t>(i)] == -1)
            cut.insert(i);
    return cut;
}

std::string LetterAt(const WordsearchDocument& doc, int cell) {
    // Makes a one-byte string of a cell's code for use in failure messages.
    return std::string(1, static_cast<char>(doc.LetterGrid[static_cast<std::size_t>(cell)]));
}

// CAT lies inside CATERPILLAR and BEE inside BEETLE, so the list exercises the rule that a reading
// inside a longer placed word does not count. It has 16 words, and several rows use slices of it.
const QStringList Animals = {"ELEPHANT",    "GIRAFFE", "TIGER",  "LION", "ZEBRA", "MONKEY", "PANTHER", "CAT",
                             "CATERPILLAR", "BEE",     "BEETLE", "OWL",  "FOX",   "HORSE",  "DONKEY",  "RABBIT"};

} // namespace

// QtTest runs the private slots in the order they are declared. Each slot ending in _data fills
// the table that the slot of the same name without _data reads with QFETCH.
class TestWordsearch : public QObject {
    Q_OBJECT

private slots:
    // ---- generator ----
    void everyPuzzleKeepsTheRules_data();
    void everyPuzzleKeepsTheRules();
    void directionsDecode_data();
    void directionsDecode();
    void fullLengthWordsStartAtTheEdge();
    void oneDirectionFitsOneWordPerRow();
    void longWordsAreNotFitted();
    void cellAcceptsOnlyTheSameLetter_data();
    void cellAcceptsOnlyTheSameLetter();
    void remakeForgetsEarlierWords();
    void ownShapeClearsTheWholeGrid();
    void anyCaseButLowerFillsInUpperCase();
    void distracterFragmentsShrinkInTheLastPasses();
    void hiddenTextFillsInReadingOrder();
    void hiddenTextIsPrepared_data();
    void hiddenTextIsPrepared();
    void alphabets_data();
    void alphabets();
    void convertGridCase_data();
    void convertGridCase();
    void oneLetterWordsGetNoLastCell();
    void noListedWordReadsTwice_data();
    void noListedWordReadsTwice();
    void aHiddenTextThatSpellsAWordIsReported();
    void cancelStopsTheMake();
    void noWordsGiveAFilledGrid();
    void refillKeepsTheWords();

    // ---- shapes ----
    void builtInShapeFiles();
    void shapeMaskPicksItsFile();
    void missingShapeFallsBackToRectangle();
    void ownShapeFiles_data();
    void ownShapeFiles();
    void gridFitsItsShape_data();
    void gridFitsItsShape();

    // ---- document ----
    void goodFilesRoundTrip_data();
    void goodFilesRoundTrip();
    void madeFileReadsEveryField();
    void wordListWithoutPuzzle();
    void olderFormats_data();
    void olderFormats();
    void imports_data();
    void imports();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
    void everyTruncationIsSafe();
    void madePuzzleRoundTrips();

    // ---- sheets ----
    void worksheetGeometry();
    void answerSheetLines_data();
    void answerSheetLines();
    void borders_data();
    void borders();
    void worksheetList();
    void twentyColumnsStartAt1600();
    void cluesText();

    // ---- the command-line tool ----
    void makeThroughTheRegistry();
    void makeOptionsAreChecked_data();
    void makeOptionsAreChecked();
    void shortfallIsReported();
    void readAndExportThroughTheRegistry();
};

// ---------------------------------------------------------------------------------------------
// generator

void TestWordsearch::everyPuzzleKeepsTheRules_data() {
    // The columns map onto the document fields of the same meaning. shape uses 0 for the
    // rectangle, 1 octagon, 2 hexagon, 3 circle, 4 diamond and 6 an own shape, as the row names
    // here and in gridFitsItsShape_data show; alphabet uses the numbering of alphabets_data.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("directions");
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<int>("alphabet");
    QTest::addColumn<bool>("distracters");
    QTest::addColumn<QStringList>("words");

    // Each decimal digit of the directions value switches one direction on, lowest digit first, as
    // directionsDecode shows. So 11110000 allows directions 5 to 8, 10101010 allows 2, 4, 6 and 8,
    // and 1111 allows the first four.
    QTest::newRow("20x20 all directions, distracters") << 20 << 20 << 0 << 11111111 << 2 << 0 << true << Animals;
    QTest::newRow("8x12 across only") << 8 << 12 << 0 << 1 << 2 << 0 << false
                                      << QStringList{"CAT", "DOG", "BIRD", "FISH", "EWE"};
    QTest::newRow("7x7 diagonals lower case")
        << 7 << 7 << 0 << 11110000 << 1 << 3 << true << QStringList{"GATO", "PERRO", "OSO", "LOBO", "PATO", "RANA"};
    QTest::newRow("octagon 12") << 12 << 12 << 1 << 11111111 << 2 << 1 << true << Animals.mid(0, 10);
    QTest::newRow("hexagon 20") << 20 << 20 << 2 << 10101010 << 2 << 2 << true << Animals;
    QTest::newRow("circle 10") << 10 << 10 << 3 << 11111111 << 1 << 8 << false << Animals.mid(2, 8);
    QTest::newRow("diamond 15") << 15 << 15 << 4 << 11111111 << 2 << 4 << true << Animals.mid(0, 12);
    // An 8 x 12 request with shape 6 is grown to the full 20 x 20 grid, which the test checks
    // through CellCount.
    QTest::newRow("own shape") << 8 << 12 << 6 << 1111 << 2 << 0 << true << Animals;
    QTest::newRow("small words in a tiny grid, Welsh")
        << 6 << 6 << 0 << 11111111 << 2 << 8 << true << QStringList{"A", "AB", "ABC", "CAB", "BA", "DD"};
}

void TestWordsearch::everyPuzzleKeepsTheRules() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, shape);
    QFETCH(int, directions);
    QFETCH(int, letterCase);
    QFETCH(int, alphabet);
    QFETCH(bool, distracters);
    QFETCH(QStringList, words);

    ShapeFiles shapes = TestShapes();
    const std::string ownShape = test::ReadFixture("wordsearch/good/top_cut.shp");
    // The default reader is copied before it is replaced; otherwise the lambda would call itself.
    const auto read = shapes.read;
    // Only the document's OwnShapePath, "own.shp", is answered from the fixture. Every other path,
    // such as the built-in shape files, still goes to the default reader, so one ShapeFiles serves
    // every row.
    shapes.read = [&](const std::string& path, std::string& bytes) {
        if (path == "own.shp") {
            bytes = ownShape;
            return FileError{};
        }
        return read(path, bytes);
    };

    // Forty seeds per row give forty different placements, so a rule that breaks only for some
    // layouts still shows up.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        WordsearchDocument doc;
        doc.GridColumns = columns;
        doc.GridRows = rows;
        doc.WordsearchShape = shape;
        doc.OwnShapePath = "own.shp";
        doc.DirectionCode = directions;
        doc.LetterCase = letterCase;
        doc.Alphabet = alphabet;
        doc.WordsearchDistracters = distracters;
        SetWords(doc, words);
        QCOMPARE(Make(doc, seed, shapes), WordsearchGenerator::Step::Finished);
        // The rules hold after the second readings are removed, as before.
        RandomSource moves(seed);
        // A second generator built over the already-made document is enough for RemoveRepeats. It
        // must return true here, whereas aHiddenTextThatSpellsAWordIsReported shows it returning
        // false when a repeat cannot be moved.
        QVERIFY2(WordsearchGenerator(doc, moves, shapes).RemoveRepeats(), qPrintable(QString("seed %1").arg(seed)));
        QVERIFY2(SecondReadings(doc).isEmpty(), qPrintable(SecondReadings(doc).join(' ')));
        QCOMPARE(doc.WordsearchShape, shape); // every shape file was found
        if (shape == ShapeOwn)
            QCOMPARE(doc.CellCount(), 400);

        // The cut cells come from the mask alone, so a -1 that the generator left anywhere else
        // fails the check in the loop below.
        const std::set<int> cut = CutCells(doc, shapes);
        const auto allowed = DecodeDirections(directions);
        std::set<int> wordCells;
        for (int k = 1; k <= doc.WordCount; ++k) {
            if (!doc.WordPlaced[static_cast<std::size_t>(k)])
                continue;
            const std::string word = InGridCase(doc.SortedWords[static_cast<std::size_t>(k)], letterCase);
            const int first = doc.WordFirstCell[static_cast<std::size_t>(k)];
            const int last = doc.WordLastCell[static_cast<std::size_t>(k)];
            const int length = static_cast<int>(word.size());
            // One-letter words have no direction and are checked as direction 1; every other word
            // must lie on a line at its own length, or d would be 0.
            const int d = length == 1 ? 1 : DirectionOf(doc, first, last, length);
            QVERIFY2(d > 0, word.c_str());
            QVERIFY2(length == 1 || allowed[static_cast<std::size_t>(d - 1)], word.c_str());
            const auto dir = WordsearchDirections[static_cast<std::size_t>(d)];
            for (int p = 0; p < length; ++p) {
                // One step along direction d moves dRow x GridColumns + dColumn cells. In a
                // 20-column grid, one row down and one column right is 21 cells. The factor
                // (length > 1) sets the step to zero for a one-letter word.
                const int cell = first + p * (dir.dRow * doc.GridColumns + dir.dColumn) * (length > 1);
                QCOMPARE(doc.LetterGrid[static_cast<std::size_t>(cell)],
                         int(static_cast<unsigned char>(word[static_cast<std::size_t>(p)])));
                // Every cell of a placed word must carry a positive word mark; the free-cell count
                // and the hidden-text order below both depend on these marks.
                QVERIFY(doc.CellWordMarks[static_cast<std::size_t>(cell)] > 0);
                wordCells.insert(cell);
            }
        }
        int free = 0;
        const std::vector<int>& letters = AlphabetLetters(alphabet);
        for (int cell = 0; cell < doc.CellCount(); ++cell) {
            const int code = doc.LetterGrid[static_cast<std::size_t>(cell)];
            if (cut.count(cell)) {
                // A cell the mask cuts away must still hold -1 after the fill, so neither the
                // generator nor the fill writes into it.
                QCOMPARE(code, -1);
                continue;
            }
            QVERIFY(code > 0);
            if (!wordCells.count(cell))
                ++free;
            // Without distracters every free cell must come from the chosen alphabet.
            // AlphabetLetters lists lower-case codes (see alphabets_data), so an upper-case grid
            // letter is lowered first, while in a lower-case grid the code is used as it stands.
            if (!distracters && !wordCells.count(cell)) {
                const int lowerCode = letterCase == 1 ? code : PlacingCase(code, true);
                QVERIFY2(std::find(letters.begin(), letters.end(), lowerCode) != letters.end(),
                         LetterAt(doc, cell).c_str());
            }
        }
        // FreeCellCount must equal the letter cells outside every placed word, counted
        // independently here.
        QCOMPARE(doc.FreeCellCount, free);
        // No listed word can be read anywhere but on word cells: the fill and the distracters never
        // spell one a second time.
        for (int k = 1; k <= doc.WordCount; ++k) {
            if (!doc.WordPlaced[static_cast<std::size_t>(k)])
                continue;
            const std::string word = InGridCase(doc.SortedWords[static_cast<std::size_t>(k)], letterCase);
            // Unlike SecondReadings, this looks in all eight directions, allowed or not. Any run
            // that spells the word must lie wholly on word cells, so a forbidden direction cannot
            // hold a stray copy in the fill either.
            for (const auto& run : Occurrences(doc, word)) {
                for (int cell : run)
                    QVERIFY2(wordCells.count(cell), (word + " read again").c_str());
            }
        }
    }
}

void TestWordsearch::directionsDecode_data() {
    // allowed is the eight flags as a string, direction 1 first. It reads as the digits of the
    // code in reverse, so code 11 gives "11000000".
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("allowed");
    QTest::newRow("all") << 11111111 << "11111111";
    QTest::newRow("right only") << 1 << "10000000";
    QTest::newRow("up-left only") << 10000000 << "00000001";
    QTest::newRow("across both ways") << 11 << "11000000";
    QTest::newRow("none is read as all") << 0 << "11111111";
    QTest::newRow("negative is read as all") << -5 << "11111111";
}

void TestWordsearch::directionsDecode() {
    QFETCH(int, code);
    QFETCH(QString, allowed);
    const auto flags = DecodeDirections(code);
    QString got;
    for (bool f : flags)
        got += f ? '1' : '0';
    QCOMPARE(got, allowed);
}

void TestWordsearch::fullLengthWordsStartAtTheEdge() {
    // d = 1 uses code 1 (direction 1 only) and d = 2 uses code 10 (direction 2 only).
    for (int d : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            WordsearchDocument doc;
            doc.GridColumns = 8;
            doc.GridRows = 6;
            doc.DirectionCode = d == 1 ? 1 : 10;
            // The word has exactly as many letters as the grid has columns, so it must fill a
            // whole row. In direction 1 it starts at column 0 and ends at column 7, and in
            // direction 2 it starts at column 7 and ends at column 0, running right to left.
            SetWords(doc, {"ABCDEFGH"});
            Make(doc, seed);
            QVERIFY(doc.WordPlaced[1]);
            QCOMPARE(doc.WordFirstCell[1] % 8, d == 1 ? 0 : 7);
            QCOMPARE(doc.WordLastCell[1] % 8, d == 1 ? 7 : 0);
        }
    }
}

void TestWordsearch::oneDirectionFitsOneWordPerRow() {
    WordsearchDocument doc;
    doc.DirectionCode = 1;
    QStringList words;
    // Twenty-one words, each one letter repeated 20 times, all different. With only direction 1
    // each word fills a whole row of the default grid, and two different letters can never share a
    // cell, so at most one word fits in a row and the twenty-first is left out.
    for (int i = 0; i < 21; ++i)
        words << QString(20, QChar('A' + i));
    SetWords(doc, words);
    RandomSource random(7);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    QCOMPARE(generator.RunToEnd(), WordsearchGenerator::Step::Finished);
    QCOMPARE(generator.FittedCount(), 20);
    QVERIFY(generator.Shortfall());
    QVERIFY(!doc.WordPlaced[21]);
    // ShortfallMessage takes its texts through the callback, here the English catalogue. With the
    // arguments 20, 20, 20 it gives only the count, and with 3, 12, 19 it also suggests a larger
    // square.
    QCOMPARE(QString::fromStdString(ShortfallMessage(20, 20, 20, [](int i) { return std::string(EnglishText(i)); })),
             QString("Sorry! I have only managed 20 words."));
    QCOMPARE(QString::fromStdString(ShortfallMessage(3, 12, 19, [](int i) { return std::string(EnglishText(i)); })),
             QString("Sorry! I have only managed 3 words. You could try a larger square."));
}

void TestWordsearch::longWordsAreNotFitted() {
    WordsearchDocument doc;
    doc.EntryWords[1] = "CAT";
    // A 21-letter word is longer than any grid side, which never goes above 20 (see
    // everyTruncationIsSafe), so it cannot be placed in any direction.
    doc.EntryWords[2] = std::string(21, 'Q');
    doc.EntryWords[3] = "DOG";
    RandomSource random(3);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    generator.RunToEnd();
    // WordCount still counts all three entries. The long one gets no sorted slot, so
    // EntryToSorted[2] is 0, and sorted slot 3 is not placed.
    QCOMPARE(doc.WordCount, 3);
    QCOMPARE(generator.FittedCount(), 2);
    QVERIFY(generator.Shortfall());
    QCOMPARE(doc.EntryToSorted[2], 0);
    QVERIFY(!doc.WordPlaced[3]);
}

void TestWordsearch::cellAcceptsOnlyTheSameLetter_data() {
    // held is the code written into every cell and letter is the one-letter word; both are
    // single-byte page codes. 65 and 97 are ASCII A and a, and the rows check that a letter
    // matches its other case but nothing else.
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("A takes a, upper grid") << 65 << 97 << 2 << true;
    QTest::newRow("a takes A, lower grid") << 97 << 65 << 1 << true;
    QTest::newRow("Š takes š, upper grid") << 138 << 154 << 2 << true;
    QTest::newRow("ł takes Ł, lower grid") << 179 << 163 << 1 << true;
    QTest::newRow("Ś refuses l") << 140 << 108 << 2 << false;
    QTest::newRow("Š refuses j") << 138 << 106 << 2 << false;
    QTest::newRow("Ž refuses n") << 142 << 110 << 2 << false;
    QTest::newRow("Ó refuses ł") << 211 << 179 << 2 << false;
    QTest::newRow("ź refuses Z, lower grid") << 159 << 90 << 1 << false;
    QTest::newRow("A refuses B") << 65 << 66 << 2 << false;
}

void TestWordsearch::cellAcceptsOnlyTheSameLetter() {
    QFETCH(int, held);
    QFETCH(int, letter);
    QFETCH(int, letterCase);
    QFETCH(bool, accepted);
    WordsearchDocument doc;
    // Thirty-six cells in a 6 x 6 grid, which std::fill_n and std::count below rely on.
    doc.GridColumns = doc.GridRows = 6;
    doc.LetterCase = letterCase;
    doc.EntryWords[1] = std::string(1, static_cast<char>(letter));
    RandomSource random(1);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    // The grid is filled after StartMaking, because StartMaking clears every cell (see
    // ownShapeClearsTheWholeGrid).
    std::fill_n(doc.LetterGrid.begin(), 36, held);
    bool placed = false;
    for (int t = 0; t < 50 && !placed; ++t)
        placed = generator.TryWord(1, 1 + t % 8);
    QCOMPARE(placed, accepted);
    if (accepted)
        QVERIFY(std::count(doc.LetterGrid.begin(), doc.LetterGrid.begin() + 36, held) == 36);
}

void TestWordsearch::remakeForgetsEarlierWords() {
    WordsearchDocument doc;
    SetWords(doc, {"CAT", "DOG", "EMU"});
    Make(doc, 1);
    QVERIFY(doc.WordPlaced[3]);
    // The third word can no longer fit: it must not stay marked as placed from the first make.
    doc.EntryWords[3] = std::string(20, 'X');
    // Shrinking the grid to 6 x 6 leaves no room for the twenty-letter word, while CAT and DOG
    // still fit.
    doc.GridColumns = doc.GridRows = 6;
    doc.EntryWords[1] = "CAT";
    Make(doc, 2);
    QCOMPARE(doc.WordCount, 3);
    // Only two of the three sorted words end up placed, and neither of them is the word of twenty
    // X's. If the flags from the first make survived, this count would be 3.
    QVERIFY(!doc.WordPlaced[1] || doc.SortedWords[1].size() == 20);
    int placed = 0;
    for (int k = 1; k <= 3; ++k)
        placed += doc.WordPlaced[static_cast<std::size_t>(k)];
    QCOMPARE(placed, 2);
}

void TestWordsearch::ownShapeClearsTheWholeGrid() {
    WordsearchDocument doc;
    doc.GridColumns = doc.GridRows = 20;
    // Junk letters and word marks over the whole 20 x 20 array, left over from a bigger earlier
    // grid.
    doc.LetterGrid.fill('Z');
    doc.CellWordMarks.fill(3);
    doc.GridColumns = 8;
    doc.GridRows = 12;
    doc.WordsearchShape = ShapeOwn;
    doc.OwnShapePath = test::FixturesFolder() + "wordsearch/good/top_cut.shp";
    RandomSource random(1);
    WordsearchGenerator generator(doc, random, TestShapes());
    // StartMaking grows the 8 x 12 request to 20 x 20 for the own shape and then clears every one
    // of the 400 cells. The fixture cuts the first 40 cells, the top two rows, to -1; every other
    // cell is set to 0 and every word mark to 0.
    generator.StartMaking();
    QCOMPARE(doc.GridColumns, 20);
    QCOMPARE(doc.GridRows, 20);
    for (int cell = 0; cell < 400; ++cell) {
        QCOMPARE(doc.LetterGrid[static_cast<std::size_t>(cell)], cell < 40 ? -1 : 0);
        QCOMPARE(doc.CellWordMarks[static_cast<std::size_t>(cell)], 0);
    }
}

void TestWordsearch::anyCaseButLowerFillsInUpperCase() {
    for (int letterCase : {0, 2, 3}) {
        WordsearchDocument doc;
        doc.LetterCase = letterCase;
        // Alphabet 6 is the Polish set of alphabets_data. The word is replaced with its Central
        // European page bytes in lower case, so only PlacingCase can bring it into the grid's
        // case.
        doc.Alphabet = 6;
        SetWords(doc, {"ŻABA"});
        doc.EntryWords[1] = FromUtf8("żaba", CodePage::Central1250);
        Make(doc, 5);
        for (int cell = 0; cell < doc.CellCount(); ++cell) {
            const int code = doc.LetterGrid[static_cast<std::size_t>(cell)];
            // With any case setting but 1, every code in the grid, from the word or from the fill,
            // must already be in the form PlacingCase(code, false) gives.
            QVERIFY2(PlacingCase(code, false) == code, LetterAt(doc, cell).c_str());
        }
    }
}

void TestWordsearch::distracterFragmentsShrinkInTheLastPasses() {
    WordsearchDocument doc;
    doc.WordsearchDistracters = true;
    // Four words of 9, 4, 6 and 3 letters. Sorted by length, their fragments land in slots 51 to
    // 54 in the same order.
    SetWords(doc, {"ABCDEFGHI", "WXYZ", "PQRSTU", "KLM"});
    Make(doc, 9);
    // Sorted: the 9-letter word, the 6-letter word, then WXYZ, then KLM.
    QCOMPARE(doc.SortedWords[51], std::string("ABCD")); // 6 letters, cut in passes 4 and 5
    QCOMPARE(doc.SortedWords[52], std::string(""));     // PQRS, then PQR, then gone
    QCOMPARE(doc.SortedWords[53], std::string(""));     // WXY placed in passes 1 to 4, then dropped
    QCOMPARE(doc.SortedWords[54], std::string(""));     // a three-letter word has no fragment
    // The fragments were written: ABCDEF appears beyond the word's own cells.
    int starts = 0;
    // Counts readings of ABCD whose first cell has no word mark, so at least one fragment lies
    // outside the word's own cells.
    for (const auto& run : Occurrences(doc, "ABCD"))
        starts += doc.CellWordMarks[static_cast<std::size_t>(run[0])] == 0;
    QVERIFY(starts > 0);
}

void TestWordsearch::hiddenTextFillsInReadingOrder() {
    WordsearchDocument doc;
    doc.GridColumns = doc.GridRows = 6;
    // FillMode 0 is the hidden-text fill; the tool's "--fill hidden" sets the same value (see
    // makeThroughTheRegistry).
    doc.FillMode = 0;
    SetWords(doc, {"CAT", "DOG"});
    RandomSource random(4);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    generator.RunToEnd();
    generator.FinishPuzzle();
    // 36 cells less the six letters of CAT and DOG, which share no cell with this seed.
    QCOMPARE(doc.FreeCellCount, 36 - 6);
    // Thirty letters, exactly the free cells, so PrepareHiddenText neither pads nor cuts, and the
    // next compare confirms it.
    const std::string text = "THEQUICKBROWNFOXJUMPSOVERLAZYD";
    doc.HiddenText = PrepareHiddenText(text, doc.FreeCellCount, 2);
    QCOMPARE(doc.HiddenText, text);
    generator.ApplyFill();
    std::string read;
    // Reading the unmarked cells row by row gives the text back, so ApplyFill writes it in reading
    // order and skips every word cell.
    for (int cell = 0; cell < 36; ++cell)
        if (doc.CellWordMarks[static_cast<std::size_t>(cell)] == 0)
            read += LetterAt(doc, cell);
    QCOMPARE(read, text);
}

void TestWordsearch::hiddenTextIsPrepared_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("freeCells");
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<QString>("prepared");
    // PrepareHiddenText keeps letters only, upper-cases them for letterCase 2 and lower-cases them
    // for 1, cuts the result to the free cells and pads it with X (x in lower case). So "abc" with
    // 5 cells becomes "ABCXX", and an empty text stays empty rather than becoming all X's.
    QTest::newRow("padded with X") << "abc" << 5 << 2 << "ABCXX";
    QTest::newRow("padded with x in lower case") << "ABC" << 4 << 1 << "abcx";
    QTest::newRow("cut to the free cells") << "abcdef" << 3 << 2 << "ABC";
    QTest::newRow("only letters") << "a b-c!" << 3 << 2 << "ABC";
    QTest::newRow("empty stays empty") << "" << 5 << 2 << "";
    QTest::newRow("no free cell") << "abc" << 0 << 2 << "";
}

void TestWordsearch::hiddenTextIsPrepared() {
    QFETCH(QString, text);
    QFETCH(int, freeCells);
    QFETCH(int, letterCase);
    QFETCH(QString, prepared);
    QCOMPARE(QString::fromStdString(PrepareHiddenText(text.toStdString(), freeCells, letterCase)), prepared);
    // Polish letters of the Central European page are kept and take the case table: "łąka żółw".
    const std::string polish = "\xB3\xB9ka \xBF\xF3\xB3w";
    QCOMPARE(PrepareHiddenText(polish, 8, 2), std::string("\xA3\xA5KA\xAF\xD3\xA3W"));
    // The same page's capitals are lowered by letterCase 1, and the four letters are padded to
    // five with a lower-case x.
    QCOMPARE(PrepareHiddenText("\xA3\xA5KA", 5, 1), std::string("\xB3\xB9kax"));
}

void TestWordsearch::alphabets_data() {
    QTest::addColumn<int>("alphabet");
    // The letters are given in UTF-8 and converted to the page named by the page column, then
    // compared as sets, so the order the engine keeps them in does not matter.
    QTest::addColumn<QString>("letters"); // UTF-8 of the page's codes
    QTest::addColumn<int>("page");        // 0 cp1252, 1 cp1250
    QTest::newRow("standard") << 0 << "abcdefghijklmnopqrstuvwxyz" << 0;
    QTest::newRow("français") << 1 << "abcdefghijklmnopqrstuvwxyzàâçèéê" << 0;
    QTest::newRow("Deutsch") << 2 << "abcdefghijklmnopqrstuvwxyzäöü" << 0;
    QTest::newRow("español") << 3 << "abcdefghijklmnopqrstuvwxyzáéíñ" << 0;
    QTest::newRow("italiano") << 4 << "abcdefghilmnopqrstuvàè" << 0;
    QTest::newRow("português") << 5 << "abcdefghijklmnopqrstuvwxyzáãçèéõ" << 0;
    QTest::newRow("polski: all nine Polish letters") << 6 << "abcdefghijklmnoprstuwyząćęłńóśźż" << 1;
    QTest::newRow("Gàidhlig") << 7 << "abcdefghilmnoprstuáí" << 0;
    QTest::newRow("Cymraeg") << 8 << "abcdefghilmnoprstuwy" << 0;
}

void TestWordsearch::alphabets() {
    QFETCH(int, alphabet);
    QFETCH(QString, letters);
    QFETCH(int, page);
    // Only the Polish row uses the Central European page; every other alphabet fits in the Western
    // page.
    const CodePage codePage = page ? CodePage::Central1250 : CodePage::Western1252;
    std::string expected = FromUtf8(letters.toStdString(), codePage);
    std::set<int> want;
    for (char ch : expected)
        want.insert(static_cast<unsigned char>(ch));
    const auto& got = AlphabetLetters(alphabet);
    QCOMPARE(std::set<int>(got.begin(), got.end()), want);
}

void TestWordsearch::convertGridCase_data() {
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("both"); // maps both ways
    QTest::newRow("a") << 97 << 65 << true;
    QTest::newRow("é") << 233 << 201 << true;
    QTest::newRow("š") << 154 << 138 << true;
    QTest::newRow("ł") << 179 << 163 << true;
    QTest::newRow("ą") << 185 << 165 << true;
    QTest::newRow("ľ") << 190 << 188 << true;
    QTest::newRow("ÿ stays") << 255 << 255 << true;
}

void TestWordsearch::convertGridCase() {
    QFETCH(int, lower);
    QFETCH(int, upper);
    WordsearchDocument doc;
    doc.GridColumns = doc.GridRows = 6;
    // Cell 1 is a cut cell and cell 2 a digit. Both must come through the conversion unchanged, so
    // only letters change case.
    doc.LetterGrid[0] = lower;
    doc.LetterGrid[1] = -1;
    doc.LetterGrid[2] = '7';
    ConvertGridCase(doc, true);
    QCOMPARE(doc.LetterGrid[0], upper);
    QCOMPARE(doc.LetterGrid[1], -1);
    QCOMPARE(doc.LetterGrid[2], int('7'));
    // The code 255 maps to itself, so for that row only the upward conversion is checked.
    if (upper != 255) {
        ConvertGridCase(doc, false);
        QCOMPARE(doc.LetterGrid[0], lower);
    }
}

void TestWordsearch::oneLetterWordsGetNoLastCell() {
    WordsearchDocument doc;
    doc.GridColumns = doc.GridRows = 6;
    // In a 6 x 6 grid the six-letter word fills a full line, and the one-letter word goes in
    // another cell.
    SetWords(doc, {"ABCDEF", "Q"});
    Make(doc, 11);
    QVERIFY(doc.WordPlaced[2]);
    // A one-letter word's last cell stays 0; the answer sheet relies on this and draws no line for
    // it.
    QCOMPARE(doc.WordLastCell[2], 0);
    QCOMPARE(doc.LetterGrid[static_cast<std::size_t>(doc.WordFirstCell[2])], int('Q'));
    // The answer sheet draws one line, for the six-letter word only.
    RecordingSurface surface;
    QVERIFY(DrawWordsearch(surface, doc, WordsearchDrawing::AnswerSheet, TestShapes(), CodePage::Western1252));
    // One line for ABCDEF and none for Q.
    QCOMPARE(surface.OpsOfKind(Kind::Line).size(), std::size_t(1));
}

void TestWordsearch::cancelStopsTheMake() {
    WordsearchDocument doc;
    SetWords(doc, Animals);
    RandomSource random(1);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    // StartWord gets the first word ready and RunBatch returns NextWord once that word is done,
    // here within a single batch.
    QCOMPARE(generator.StartWord(), WordsearchGenerator::Step::Ready);
    QCOMPARE(generator.RunBatch(), WordsearchGenerator::Step::NextWord);
    // After RequestCancel, both StartWord and RunBatch return Cancelled, so a caller stepping the
    // make from either point stops.
    generator.RequestCancel();
    QCOMPARE(generator.StartWord(), WordsearchGenerator::Step::Cancelled);
    QCOMPARE(generator.RunBatch(), WordsearchGenerator::Step::Cancelled);
}

void TestWordsearch::noWordsGiveAFilledGrid() {
    WordsearchDocument doc;
    doc.GridColumns = 7;
    doc.GridRows = 9;
    QCOMPARE(Make(doc, 2), WordsearchGenerator::Step::Finished);
    QCOMPARE(doc.WordCount, 0);
    // No words means all 7 x 9 = 63 cells are free.
    QCOMPARE(doc.FreeCellCount, 63);
    for (int cell = 0; cell < 63; ++cell)
        QVERIFY(doc.LetterGrid[static_cast<std::size_t>(cell)] >= 'A');
}

void TestWordsearch::refillKeepsTheWords() {
    WordsearchDocument doc;
    doc.WordsearchDistracters = true;
    SetWords(doc, Animals);
    Make(doc, 8);
    // A full copy of the made puzzle, to compare against after the refill.
    const WordsearchDocument before = doc;
    RandomSource random(99);
    // The generator is built before the settings change, yet the refill still uses the new
    // alphabet and the distracter setting, because the generator works on doc itself.
    WordsearchGenerator generator(doc, random, TestShapes());
    doc.Alphabet = 8;
    doc.WordsearchDistracters = false;
    doc.HiddenText = "stale";
    // RefillFreeCells clears HiddenText and keeps FreeCellCount; only ApplyFill then writes the
    // new letters.
    generator.RefillFreeCells();
    QVERIFY(doc.HiddenText.empty());
    QCOMPARE(doc.FreeCellCount, before.FreeCellCount);
    generator.ApplyFill();
    const auto& welsh = AlphabetLetters(8);
    for (int cell = 0; cell < doc.CellCount(); ++cell) {
        const std::size_t c = static_cast<std::size_t>(cell);
        // Word cells keep their letters; every free cell must hold a Welsh letter, compared in
        // lower case because AlphabetLetters lists lower-case codes.
        if (doc.CellWordMarks[c] > 0) {
            QCOMPARE(doc.LetterGrid[c], before.LetterGrid[c]);
        } else {
            QVERIFY(std::count(welsh.begin(), welsh.end(), PlacingCase(doc.LetterGrid[c], true)) == 1);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// shapes

void TestWordsearch::builtInShapeFiles() {
    // Shapes 1 to 4 (octagon to diamond) in sides 10 to 20. The diamond exists only in odd sides,
    // so even sides are skipped for it.
    for (int shape = ShapeOctagon; shape <= ShapeDiamond; ++shape) {
        for (int n = 10; n <= 20; ++n) {
            if (shape == ShapeDiamond && n % 2 == 0)
                continue;
            const std::string name = BuiltInShapeFileName(shape, n);
            std::string bytes;
            // ReadFileBytes returns an error value that tests false when the read worked, hence
            // the negation.
            QVERIFY2(!ReadFileBytes(test::DataFolder() + "Shapes/" + name, bytes), name.c_str());
            // ReadBuiltInShape is given the cell count n x n, so a cut cell past the grid can be
            // refused.
            const auto mask = ReadBuiltInShape(bytes, shape, n * n);
            QVERIFY2(mask, name.c_str());
            // The corner count depends only on the shape; borders_data expects as many outline
            // lines (8, 6 and 4) as these counts, and none for the circle.
            QCOMPARE(int(mask->corners.size()), ShapeCornerCount(shape));
            const std::set<int> cut(mask->cutAway.begin(), mask->cutAway.end());
            // The outline runs through cut-away cells, around the letters, never through them.
            for (int corner : mask->corners)
                QVERIFY2(cut.count(corner), name.c_str());
            // Inscribed in the square: the middle row and column are kept but for their ends, and
            // the shape is symmetric left to right.
            const int kept = n * n - static_cast<int>(cut.size());
            // More than a third of the square is kept and at least one cell is cut.
            QVERIFY2(kept > n * n / 3 && kept < n * n, name.c_str());
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    QVERIFY2(cut.count(r * n + c) == cut.count(r * n + n - 1 - c), name.c_str());
            // The centre cell of the square is always kept.
            QVERIFY(!cut.count((n / 2) * n + n / 2));
        }
    }
    // The file name is built from the shape and the side: shape 1 at side 12 is Shape112.txt.
    QCOMPARE(QString::fromStdString(BuiltInShapeFileName(1, 12)), QString("Shape112.txt"));
}

void TestWordsearch::shapeMaskPicksItsFile() {
    std::vector<std::string> asked;
    ShapeFiles files;
    files.shapesFolder = "shapes/";
    // Records every path asked for and always returns the same text: a count of 2, the cut cells 0
    // and 143, then the eight numbers 1 to 8.
    files.read = [&](const std::string& path, std::string& bytes) {
        asked.push_back(path);
        bytes = " 2 \r\n 0 \r\n 143 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n 8 \r\n";
        return FileError{};
    };
    WordsearchDocument doc;
    doc.GridColumns = doc.GridRows = 12;
    doc.WordsearchShape = ShapeOctagon;
    QVERIFY(ApplyShapeMask(doc, files));
    // A 12 x 12 octagon asks for exactly one file in the shapes folder, and no other path.
    QCOMPARE(asked, std::vector<std::string>{"shapes/Shape112.txt"});
    QCOMPARE(doc.LetterGrid[0], -1);
    QCOMPARE(doc.LetterGrid[143], -1);
    // The octagon's eight corners are stored in WordFirstCell from slot 51 on, so the numbers 1 to
    // 8 land in slots 51 to 58.
    QCOMPARE(doc.WordFirstCell[51], 1);
    QCOMPARE(doc.WordFirstCell[58], 8);
    // The circle reads no corners; the same file then has trailing numbers, which are left alone.
    doc.WordsearchShape = ShapeCircle;
    doc.WordFirstCell.fill(0);
    QVERIFY(ApplyShapeMask(doc, files));
    QCOMPARE(doc.WordFirstCell[51], 0);
    // A device or a folder named as an own shape is not read.
    for (const char* path : {"/dev/zero", "/tmp"}) {
        std::string bytes;
        QVERIFY(ReadShapeFileBytes(path, bytes));
        QVERIFY(bytes.empty());
    }
    // A cell outside the grid is a damaged file.
    files.read = [](const std::string&, std::string& bytes) {
        bytes = " 1 \r\n 144 \r\n";
        return FileError{};
    };
    QVERIFY(!ApplyShapeMask(doc, files));
}

void TestWordsearch::missingShapeFallsBackToRectangle() {
    ShapeFiles files;
    // A folder that does not exist, so no built-in shape file can be read.
    files.shapesFolder = "/nonexistent/";
    WordsearchDocument doc;
    doc.GridColumns = doc.GridRows = 12;
    doc.WordsearchShape = ShapeHexagon;
    SetWords(doc, {"CAT"});
    RandomSource random(1);
    WordsearchGenerator generator(doc, random, files);
    generator.StartMaking();
    // StartMaking falls back to the rectangle: ShapeFellBack is set, the shape becomes 0 and none
    // of the 144 cells is cut.
    QVERIFY(generator.ShapeFellBack());
    QCOMPARE(doc.WordsearchShape, 0);
    QCOMPARE(std::count(doc.LetterGrid.begin(), doc.LetterGrid.begin() + 144, -1), 0L);
    // Drawing the puzzle with a shape whose file is gone draws nothing and says so.
    doc.WordsearchShape = ShapeHexagon;
    RecordingSurface surface;
    // Drawing with the hexagon set again fails at the missing file before anything is recorded.
    QVERIFY(!DrawWordsearch(surface, doc, WordsearchDrawing::Worksheet, files, CodePage::Western1252));
    QVERIFY(surface.Ops().empty());
}

void TestWordsearch::ownShapeFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    // An own shape file holds a count and then that many cell numbers; -1 in this column means
    // ReadOwnShape refuses the bytes.
    QTest::addColumn<int>("count"); // -1 refused
    QTest::newRow("fixture") << QByteArray::fromStdString(test::ReadFixture("wordsearch/good/top_cut.shp")) << 40;
    // Commas, spaces and line breaks all separate numbers: a count of 3, then cells 5, 399 and 7.
    QTest::newRow("commas and spaces") << QByteArray("3, 5 399\r\n 7") << 3;
    QTest::newRow("no cell") << QByteArray(" 0 \r\n") << -1;
    // 400 is one past the last cell of the 20 x 20 grid.
    QTest::newRow("cell 400") << QByteArray(" 1 \r\n 400 \r\n") << -1;
    QTest::newRow("count beyond the grid")
        << QByteArray::fromStdString(test::ReadFixture("wordsearch/broken/bad_count.shp")) << -1;
    QTest::newRow("fewer cells than counted") << QByteArray(" 3 \r\n 1 \r\n 2 \r\n") << -1;
    QTest::newRow("text") << QByteArray("heart\r\n") << -1;
}

void TestWordsearch::ownShapeFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    const auto cells = ReadOwnShape(bytes.toStdString());
    // The number of cells read, or -1 when the bytes were refused.
    QCOMPARE(cells ? int(cells->size()) : -1, count);
    if (cells) {
        std::vector<int> sorted = *cells;
        std::sort(sorted.begin(), sorted.end());
        // Written and read again, the cells come back sorted, whatever order they were read in.
        QCOMPARE(*ReadOwnShape(WriteOwnShape(*cells)), sorted);
    }
    // WriteOwnShape drops the duplicate 9, sorts the cells, writes the count first, and puts each
    // number between spaces with CRLF after it.
    QCOMPARE(QString::fromStdString(WriteOwnShape({9, 3, 9})), QString(" 2 \r\n 3 \r\n 9 \r\n"));
}

void TestWordsearch::gridFitsItsShape_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("side"); // 0: unchanged
    // A rectangle keeps the asked size. The built-in shapes become square on the longer side, kept
    // to at least 10 (circle 7 -> 10). The diamond is moved to an odd side from 11 to 19, which
    // are the diamond files builtInShapeFiles reads, and an own shape always takes 20.
    QTest::newRow("rectangle keeps 8 x 12") << 0 << 8 << 12 << 0;
    QTest::newRow("octagon 8 x 14 -> 14") << 1 << 8 << 14 << 14;
    QTest::newRow("circle 7 x 7 -> 10") << 3 << 7 << 7 << 10;
    QTest::newRow("diamond 12 -> 11") << 4 << 12 << 12 << 11;
    QTest::newRow("diamond 10 -> 11") << 4 << 10 << 6 << 11;
    QTest::newRow("diamond 20 -> 19") << 4 << 20 << 9 << 19;
    QTest::newRow("diamond 17 stays") << 4 << 17 << 17 << 17;
    QTest::newRow("own shape -> 20") << 6 << 8 << 12 << 20;
}

void TestWordsearch::gridFitsItsShape() {
    QFETCH(int, shape);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, side);
    int c = columns, r = rows;
    // FitGridToShape changes both sides in place, which is why copies of the fetched values are
    // passed.
    FitGridToShape(shape, c, r);
    QCOMPARE(c, side ? side : columns);
    QCOMPARE(r, side ? side : rows);
}

// ---------------------------------------------------------------------------------------------
// document

void TestWordsearch::goodFilesRoundTrip_data() {
    // Reading and then writing each fixture must give the same bytes back.
    QTest::addColumn<QString>("fixture");
    QTest::newRow("word list") << "words_only.lxw";
    QTest::newRow("made puzzle") << "made.lxw";
}

void TestWordsearch::goodFilesRoundTrip() {
    QFETCH(QString, fixture);
    const std::string bytes = test::ReadFixture("wordsearch/good/" + fixture.toStdString());
    QVERIFY(!bytes.empty());
    WordsearchDocument doc;
    // Every read in this file calls ClearForOpen first, so the fields the file does not hold start
    // the same way each time.
    ClearForOpen(doc);
    QVERIFY(ReadWordsearchDocument(bytes, "lxw", doc).ok);
    QCOMPARE(WriteWordsearchDocument(doc), bytes);
}

void TestWordsearch::madeFileReadsEveryField() {
    WordsearchDocument doc;
    ClearForOpen(doc);
    QVERIFY(ReadWordsearchDocument(test::ReadFixture("wordsearch/good/made.lxw"), "LXW", doc).ok);
    // Direction code 101 allows directions 1 and 3.
    QCOMPARE(doc.DirectionCode, 101);
    QCOMPARE(doc.GridColumns, 6);
    QCOMPARE(doc.GridRows, 6);
    QCOMPARE(doc.WordCount, 2);
    QCOMPARE(doc.ClueMode, 2);
    QCOMPARE(doc.EntryClues[1], std::string("barks"));
    QCOMPARE(doc.EntryClues[2], std::string(""));
    QCOMPARE(doc.LetterGrid[0], int('C'));
    QCOMPARE(doc.CellWordMarks[0], 12);
    // DOG lies from cell 5 to cell 17 in 6 columns: column 5, rows 0 to 2, as answerSheetLines
    // draws it.
    QCOMPARE(doc.WordFirstCell[1], 5);
    QCOMPARE(doc.WordLastCell[1], 17);
    QCOMPARE(doc.PuzzleFont.name, std::string("Arial"));
    QVERIFY(doc.PuzzleFont.bold);
    QVERIFY(doc.PuzzleFont.italic);
    QCOMPARE(doc.PuzzleFont.colour, 255);
    QCOMPARE(doc.PuzzleFont.size, 14);
    QVERIFY(!doc.HeadingFont.italic);
    QCOMPARE(doc.HeadingFont.colour, 0x00FF00);
    QCOMPARE(doc.HeadingFont.size, 16);
    QCOMPARE(doc.InstructionsHeading, std::string("Find the animals.\r\nGood luck!"));
    QCOMPARE(doc.FreeCellCount, 30);
    QVERIFY(doc.WordsearchBorder);
}

void TestWordsearch::wordListWithoutPuzzle() {
    WordsearchDocument doc;
    // Set before ClearForOpen; the 14 rows read back match it.
    doc.LegacyGridSize = 14;
    ClearForOpen(doc);
    QVERIFY(ReadWordsearchDocument(test::ReadFixture("wordsearch/good/words_only.lxw"), "lxw", doc).ok);
    QCOMPARE(doc.GridRows, 14);
    QCOMPARE(doc.GridColumns, 12);
    // A file with only a word list gives no made puzzle: WordCount stays 0 while the entries and
    // clues are filled.
    QCOMPARE(doc.WordCount, 0);
    QCOMPARE(doc.EntryWords[3], std::string("banana"));
    QCOMPARE(doc.EntryClues[1], std::string("a fruit"));
}

void TestWordsearch::olderFormats_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("directions");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<bool>("headingItalic");
    QTest::addColumn<int>("headingColour");
    QTest::addColumn<int>("entryToSorted3");
    // Three older layouts. A FillMode of -1 for B and C means the reader replaced the 0 set before
    // reading, and their heading colour of 7 is the value set before reading, left as it was.
    QTest::newRow("A") << "older_a.lxw" << 101 << 0 << "Find the two\r\nanimals\r\n" << true << 255 << 0;
    QTest::newRow("B") << "older_b.lxw" << 11 << -1 << "Look\r\nHere\r\nNow\r\nThen\r\nGo\r\n" << true << 7 << 0;
    QTest::newRow("C") << "older_c.lxw" << 11111111 << -1 << "" << false << 7 << 0;
}

void TestWordsearch::olderFormats() {
    QFETCH(QString, fixture);
    QFETCH(int, directions);
    QFETCH(int, fillMode);
    QFETCH(QString, instructions);
    QFETCH(bool, headingItalic);
    QFETCH(int, headingColour);
    QFETCH(int, entryToSorted3);
    WordsearchDocument doc;
    ClearForOpen(doc);
    // The value 7 is chosen so that a reader which leaves the colour alone can be told from one
    // that writes it.
    doc.HeadingFont.colour = 7; // formats B and C leave the colour as it was
    doc.FillMode = 0;
    const auto result =
        ReadWordsearchDocument(test::ReadFixture("wordsearch/good/" + fixture.toStdString()), "lxw", doc);
    QVERIFY(result.ok);
    QCOMPARE(doc.DirectionCode, directions);
    QCOMPARE(doc.GridColumns, 6);
    QCOMPARE(doc.GridRows, 6);
    QCOMPARE(doc.LegacyGridSize, 6);
    QCOMPARE(doc.WordCount, 2);
    QCOMPARE(doc.LetterGrid[17], int('G'));
    QCOMPARE(doc.FillMode, fillMode);
    QCOMPARE(QString::fromStdString(doc.InstructionsHeading), instructions);
    QCOMPARE(doc.HeadingFont.italic, headingItalic);
    QCOMPARE(doc.HeadingFont.colour, headingColour);
    QCOMPARE(doc.EntryToSorted[3], entryToSorted3);
    // The older instruction lines are joined into InstructionsHeading (compared just above) and
    // every one of them is left empty.
    for (const auto& line : doc.LegacyInstructionLines)
        QVERIFY(line.empty());
    // Written again, an older file becomes the current format.
    WordsearchDocument again;
    // Writing an older file and reading it back keeps the grid and the heading.
    ClearForOpen(again);
    QVERIFY(ReadWordsearchDocument(WriteWordsearchDocument(doc), "lxw", again).ok);
    QCOMPARE(again.LetterGrid, doc.LetterGrid);
    QCOMPARE(again.InstructionsHeading, doc.InstructionsHeading);
}

void TestWordsearch::imports_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstClue");
    QTest::addColumn<QString>("second");
    // Files from other tools are read as word lists: crosswords bring their clues, and the
    // scrambler and a plain text list give words only.
    QTest::newRow("crossword: 40 words and clues") << "crossword.lxx" << 40 << "wordA"
                                                   << "clue 1"
                                                   << "wordB";
    QTest::newRow("older crossword: 25") << "crossword_old.lxx" << 25 << "wordA"
                                         << "clue 1"
                                         << "wordB";
    QTest::newRow("scrambler: letters only") << "scrambler.lxs" << 50 << "café"
                                             << ""
                                             << "wordB";
    QTest::newRow("text list: first 50 items") << "list.txt" << 50 << "first"
                                               << ""
                                               << "second";
}

void TestWordsearch::imports() {
    QFETCH(QString, fixture);
    QFETCH(int, words);
    QFETCH(QString, first);
    QFETCH(QString, firstClue);
    QFETCH(QString, second);
    WordsearchDocument doc;
    ClearForOpen(doc);
    // FillMode and WordCount are set to other values first, so the checks below show the import
    // resets them to -1 and 0.
    doc.FillMode = 0;
    doc.WordCount = 3;
    const std::string name = fixture.toStdString();
    const auto result =
        ReadWordsearchDocument(test::ReadFixture("wordsearch/good/" + name), name.substr(name.size() - 3), doc);
    QVERIFY(result.ok);
    int count = 0;
    // Non-empty entries are counted over every slot, so a word written past the expected count is
    // caught.
    for (int s = 1; s <= WordsearchSlots; ++s)
        count += !doc.EntryWords[static_cast<std::size_t>(s)].empty();
    QCOMPARE(count, words);
    // The first word is converted from the Western page to UTF-8 so it can be compared with
    // "café".
    QCOMPARE(QString::fromStdString(ToUtf8(doc.EntryWords[1], CodePage::Western1252)), first);
    QCOMPARE(QString::fromStdString(doc.EntryClues[1]), firstClue);
    QCOMPARE(QString::fromStdString(doc.EntryWords[2]), second);
    QCOMPARE(doc.FillMode, -1);
    QCOMPARE(doc.WordCount, 0);
    if (name == "list.txt")
        QCOMPARE(doc.EntryWords[3], std::string("third"));
}

void TestWordsearch::brokenFilesAreRefused_data() {
    QTest::addColumn<QString>("fixture");
    // Damaged files of several kinds: cut short, a cell code of 300, 99 columns, 80 words, text
    // where rows should be, binary bytes, an empty file, and a short crossword.
    for (const char* name : {"truncated_cells.lxw", "cell_code_300.lxw", "columns_99.lxw", "word_count_80.lxw",
                             "rows_text.lxw", "binary.lxw", "empty.lxw", "short.lxx"})
        QTest::newRow(name) << name;
}

void TestWordsearch::brokenFilesAreRefused() {
    QFETCH(QString, fixture);
    const std::string name = fixture.toStdString();
    WordsearchDocument doc;
    ClearForOpen(doc);
    const auto result =
        ReadWordsearchDocument(test::ReadFixture("wordsearch/broken/" + name), name.substr(name.size() - 3), doc);
    QVERIFY(!result.ok);
    // Every refusal reports catalogue entry 162, whose English text is checked on the next line.
    QCOMPARE(result.messageIndex, 162);
    QCOMPARE(QString::fromUtf8(EnglishText(162).data()), QString("Cannot read file!"));
    QCOMPARE(doc.WordCount, 0);
    // A refused file leaves no words and a grid that fits in the cell array.
    QVERIFY(doc.CellCount() <= WordsearchCells);
}

void TestWordsearch::everyTruncationIsSafe() {
    const std::string full = test::ReadFixture("wordsearch/good/made.lxw");
    // Every seventh prefix of a good file, starting with the empty one, is read; the result of the
    // read is not checked.
    for (std::size_t length = 0; length < full.size(); length += 7) {
        WordsearchDocument doc;
        ClearForOpen(doc);
        ReadWordsearchDocument(full.substr(0, length), "lxw", doc);
        // Whatever the reader got from the prefix, the grid sides stay in 1 to 20 and every cell
        // code in -1 to 255.
        QVERIFY(doc.GridColumns >= 1 && doc.GridColumns <= 20 && doc.GridRows >= 1 && doc.GridRows <= 20);
        for (int cell = 0; cell < doc.CellCount(); ++cell) {
            const int code = doc.LetterGrid[static_cast<std::size_t>(cell)];
            QVERIFY(code >= -1 && code <= 255);
        }
        for (int k = 1; k <= 50; ++k)
            QVERIFY(doc.WordFirstCell[static_cast<std::size_t>(k)] < std::max(doc.CellCount(), 1));
        // Whatever was read can be drawn and written.
        RecordingSurface surface;
        // Drawing is tried only when a puzzle was read, and writing is tried always; the test
        // passes if neither crashes.
        if (doc.HasPuzzle())
            DrawWordsearch(surface, doc, WordsearchDrawing::AnswerSheet, TestShapes(), CodePage::Western1252);
        WriteWordsearchDocument(doc);
    }
}

void TestWordsearch::madePuzzleRoundTrips() {
    WordsearchDocument doc;
    doc.WordsearchShape = ShapeDiamond;
    // Side 13 is an odd side inside 11 to 19, so the diamond keeps it.
    doc.GridColumns = doc.GridRows = 13;
    doc.FillMode = 0;
    doc.HeadingFont = {"Times New Roman", 18, true, true, 0x0000FF};
    doc.InstructionsHeading = "Line one\r\nLine two";
    SetWords(doc, Animals.mid(0, 8));
    doc.EntryClues[2] = "tall";
    RandomSource random(21);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    generator.RunToEnd();
    generator.FinishPuzzle();
    // The hidden text is set between FinishPuzzle and ApplyFill, as in the window, so it is cut or
    // padded to the counted free cells.
    doc.HiddenText = PrepareHiddenText("secret message", doc.FreeCellCount, 2);
    generator.ApplyFill();
    const std::string bytes = WriteWordsearchDocument(doc);
    WordsearchDocument read;
    ClearForOpen(read);
    QVERIFY(ReadWordsearchDocument(bytes, "lxw", read).ok);
    // Writing what was read gives the same bytes, so every field written is also read back.
    QCOMPARE(WriteWordsearchDocument(read), bytes);
    QCOMPARE(read.HeadingFont, doc.HeadingFont);
    QCOMPARE(read.LetterGrid, doc.LetterGrid);
    QCOMPARE(read.WordsearchShape, ShapeDiamond);
    QCOMPARE(read.HiddenText, doc.HiddenText);
    QCOMPARE(read.FillMode, 0);
}

// ---------------------------------------------------------------------------------------------
// sheets

namespace {

WordsearchDocument MadeFixture() {
    WordsearchDocument doc;
    ClearForOpen(doc);
    // The result of the read is not checked here; goodFilesRoundTrip and madeFileReadsEveryField
    // check that this fixture reads.
    ReadWordsearchDocument(test::ReadFixture("wordsearch/good/made.lxw"), "lxw", doc);
    return doc;
}

std::vector<RecordingSurface::Op> Letters(const RecordingSurface& s, double size) {
    std::vector<RecordingSurface::Op> out;
    for (const auto& op : s.OpsOfKind(Kind::Text))
        if (op.font.size == size && op.text.size() == 1)
            out.push_back(op);
    return out;
}

} // namespace

void TestWordsearch::worksheetGeometry() {
    const WordsearchDocument doc = MadeFixture();
    RecordingSurface s;
    QVERIFY(DrawWordsearch(s, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252));
    // Heading at (800, 800) in the heading font (16 pt, 320 twips a line): two lines, then three
    // new lines from the end of the second: the grid starts at 800 + 4 x 320.
    const auto text = s.OpsOfKind(Kind::Text);
    QCOMPARE(text.front().x1, 800.0);
    QCOMPARE(text.front().y1, 800.0);
    // 800 + 4 x 320 = 2080.
    const double y0 = 800 + 4 * 320;
    // The grid is centred on a width of 12000 with 440 per column: (12000 - 2640) / 2 = 4680.
    const double x0 = (12000 - 440 * 6) / 2;
    const auto letters = Letters(s, 14);
    QCOMPARE(int(letters.size()), 36);
    // (160 - 97.5) / 2 = 31.25 is added to every letter's x.
    const double inset = (160 - 97.5) / 2; // measured in the window's 9.75-point font
    QCOMPARE(letters[0].text, std::string("C"));
    QCOMPARE(letters[0].x1, x0 + inset);
    QCOMPARE(letters[0].y1, y0);
    // Letter 7 is row 1, column 1 of six columns, so it lies one column pitch (440) right of
    // letter 0 and one row pitch (400) below it.
    QCOMPARE(letters[7].x1, x0 + 440 + inset);
    QCOMPARE(letters[7].y1, y0 + 400);
    QCOMPARE(letters[0].colour, Rgb(255));
    const auto boxes = s.OpsOfKind(Kind::Box);
    QCOMPARE(boxes.size(), std::size_t(1));
    // The border box runs from 4500 to 4500 + 2640 + 80 = 7220 across and from 1920 to 1920 + 2400
    // + 140 = 4460 down.
    QCOMPARE(boxes[0].x1, x0 - 180);
    QCOMPARE(boxes[0].y1, y0 - 160);
    QCOMPARE(boxes[0].x2, x0 - 180 + 440 * 6 + 80);
    QCOMPARE(boxes[0].y2, y0 - 160 + 400 * 6 + 140);
    // A worksheet has no answer lines.
    QVERIFY(s.OpsOfKind(Kind::Line).empty());
}

void TestWordsearch::answerSheetLines_data() {
    QTest::addColumn<int>("drawing");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("pitchX");
    QTest::addColumn<double>("pitchY");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    // The printed sheet and the preview share the grid's position and pitch and differ only in the
    // line's offset inside a cell. The picture starts at x 0 with a pitch of 450 x 390.
    const double x0 = (12000 - 440 * 6) / 2;
    QTest::newRow("printed") << int(WordsearchDrawing::AnswerSheet) << x0 << 2800.0 << 440.0 << 400.0 << 90.0 << 180.0;
    QTest::newRow("preview") << int(WordsearchDrawing::AnswerPreview) << x0 << 2800.0 << 440.0 << 400.0 << 180.0
                             << 150.0;
    QTest::newRow("picture") << int(WordsearchDrawing::SolutionPicture) << 0.0 << 240.0 << 450.0 << 390.0 << 240.0
                             << 150.0;
}

void TestWordsearch::answerSheetLines() {
    QFETCH(int, drawing);
    QFETCH(double, x0);
    QFETCH(double, y0);
    QFETCH(double, pitchX);
    QFETCH(double, pitchY);
    QFETCH(double, dx);
    QFETCH(double, dy);
    const WordsearchDocument doc = MadeFixture();
    RecordingSurface s;
    // The drawing kind comes from the table as an int and is cast back to the enum.
    QVERIFY(DrawWordsearch(s, doc, WordsearchDrawing(drawing), TestShapes(), CodePage::Western1252));
    const auto lines = s.OpsOfKind(Kind::Line);
    QCOMPARE(lines.size(), std::size_t(2));
    // DOG runs down column 5 from row 0 to row 2; CAT across row 0 from column 0 to 2.
    QCOMPARE(lines[0].x1, x0 + 5 * pitchX + dx);
    // For the printed sheet the DOG line runs at x = 4680 + 5 x 440 + 90 = 6970, from y = 2800 +
    // 180 = 2980 to 2800 + 800 + 180 = 3780.
    QCOMPARE(lines[0].y1, y0 + dy);
    QCOMPARE(lines[0].x2, x0 + 5 * pitchX + dx);
    QCOMPARE(lines[0].y2, y0 + 2 * pitchY + dy);
    QCOMPARE(lines[1].x1, x0 + dx);
    QCOMPARE(lines[1].x2, x0 + 2 * pitchX + dx);
    QCOMPARE(lines[1].colour, RgbBlack);
    const auto letters = Letters(s, 14);
    // On an answer drawing the letters start at y0 and are black, while the worksheet draws them
    // in the puzzle font's colour.
    QCOMPARE(letters[0].y1, y0);
    QCOMPARE(letters[0].colour, RgbBlack);
}

void TestWordsearch::borders_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("boxes");
    // Every drawing kind from 0 to SolutionPicture is paired with each shape.
    for (int d = 0; d <= int(WordsearchDrawing::SolutionPicture); ++d) {
        const QByteArray tag = QByteArray::number(d);
        // Octagon, hexagon and diamond draw their outline as 8, 6 and 4 lines, and the circle as
        // one circle. Shapes draw no box, and an own shape draws no outline.
        QTest::newRow("octagon " + tag) << 1 << d << 8 << 0 << 0;
        QTest::newRow("hexagon " + tag) << 2 << d << 6 << 0 << 0;
        QTest::newRow("circle " + tag) << 3 << d << 0 << 1 << 0;
        QTest::newRow("diamond " + tag) << 4 << d << 4 << 0 << 0;
        QTest::newRow("own shape " + tag) << 6 << d << 0 << 0 << 0;
    }
}

void TestWordsearch::borders() {
    QFETCH(int, shape);
    QFETCH(int, drawing);
    QFETCH(int, lines);
    QFETCH(int, circles);
    QFETCH(int, boxes);
    WordsearchDocument doc;
    doc.WordsearchShape = shape;
    // Side 11 suits every built-in shape: it is odd for the diamond and within 10 to 20 for the
    // others.
    doc.GridColumns = doc.GridRows = 11;
    doc.OwnShapePath = test::FixturesFolder() + "wordsearch/good/top_cut.shp";
    Make(doc, 1);
    // An unchanged shape shows that its mask file was found, so the outline is drawn.
    QCOMPARE(doc.WordsearchShape, shape);
    const auto kind = WordsearchDrawing(drawing);
    RecordingSurface s;
    QVERIFY(DrawWordsearch(s, doc, kind, TestShapes(), CodePage::Western1252));
    QCOMPARE(int(s.OpsOfKind(Kind::Line).size()), lines);
    QCOMPARE(int(s.OpsOfKind(Kind::Circle).size()), circles);
    QCOMPARE(int(s.OpsOfKind(Kind::Box).size()), boxes);
    const int n = doc.GridColumns;
    const bool picture = kind == WordsearchDrawing::PuzzlePicture || kind == WordsearchDrawing::SolutionPicture;
    const bool printed = kind == WordsearchDrawing::Worksheet || kind == WordsearchDrawing::AnswerSheet;
    const bool answers = kind == WordsearchDrawing::AnswerSheet || kind == WordsearchDrawing::AnswerPreview;
    const double x0 = picture ? 0 : (12000 - 440.0 * n) / 2;
    // The worksheet's grid top depends on the heading, so it is taken from the first grid letter
    // drawn.
    const double y0 = picture ? 240 : answers ? 2800 : Letters(s, doc.PuzzleFont.size).front().y1 - 400 * (0);
    if (shape == ShapeCircle) {
        const auto c = s.OpsOfKind(Kind::Circle)[0];
        if (picture) {
            // The circle's values grow with the side. For n = 11 the picture gives x1 = 2475, y1 =
            // 2255 and x2 = 2255.
            QCOMPARE(c.x1, 225.0 * n);
            QCOMPARE(c.y1, 205.0 * n);
            QCOMPARE(c.x2, 205.0 * n);
        } else {
            // For n = 11, x0 = (12000 - 4840) / 2 = 3580, so the printed sheets give x1 = 3580 +
            // 2420 - 150 = 5850 and the previews give 3580 + 2310 = 5890; x2 is 2200 in both.
            QCOMPARE(c.x1, printed ? x0 + 220.0 * n - 150 : x0 + 210.0 * n);
            QCOMPARE(c.x2, 200.0 * n);
            if (answers)
                QCOMPARE(c.y1, 200.0 * n + 2800);
        }
    }
    if (lines > 0) {
        // The outline joins the corner cells' points in order and closes.
        WordsearchDocument masked = doc;
        ApplyShapeMask(masked, TestShapes());
        // Cell pitch, and where a corner point sits inside its cell. cx is 180 in pictures and 120
        // otherwise; cy is 180 in pictures and on the worksheet and 120 on the other kinds.
        const double px = picture ? 450 : 440, py = picture ? 390 : 400;
        const double cx = picture ? 180 : 120,
                     cy = picture || kind != WordsearchDrawing::Worksheet ? (picture ? 180 : 120) : 180;
        const auto ops = s.OpsOfKind(Kind::Line);
        int rowOfFirstLetterCell = 0;
        // In a shape the first kept cell may not be in row 0, so its row is used to step back from
        // the first letter drawn to the top of the grid.
        for (int cell = 0; cell < n * n; ++cell)
            if (masked.LetterGrid[static_cast<std::size_t>(cell)] > 0) {
                rowOfFirstLetterCell = cell / n;
                break;
            }
        const double gridTop =
            picture || answers ? y0 : Letters(s, doc.PuzzleFont.size).front().y1 - 400.0 * rowOfFirstLetterCell;
        for (int j = 0; j < lines; ++j) {
            // The corners are cell numbers stored from WordFirstCell slot 51 on, in the order they
            // are joined.
            const int corner = masked.WordFirstCell[static_cast<std::size_t>(51 + j)];
            double x = x0 + px * (corner % n) + cx, y = gridTop + py * (corner / n) + cy;
            // A hexagon corner is moved half a cell sideways: corners 2 to 4 to the right by 180
            // (120 when neither picture nor printed), and the others to the left by 180 (120 in
            // pictures). Corners from 3 on also move down 60.
            if (shape == ShapeHexagon) {
                const int k = j + 1;
                const double right = 180.0 - (!picture && !printed ? 60 : 0);
                const double left = picture ? -120.0 : -180.0;
                x += (k >= 2 && k <= 4) ? right : left;
                if (k >= 3)
                    y += 60;
            }
            QCOMPARE(ops[static_cast<std::size_t>(j)].x1, x);
            QCOMPARE(ops[static_cast<std::size_t>(j)].y1, y);
            // Line j starts at corner j and line j - 1 ends there, so the last line ends at corner
            // 0 and the outline closes.
            QCOMPARE(ops[static_cast<std::size_t>((j + lines - 1) % lines)].x2, x);
        }
    }
}

void TestWordsearch::worksheetList() {
    WordsearchDocument doc = MadeFixture();
    doc.ClueMode = 1;
    // An unplaced word is left out of the printed list.
    doc.WordPlaced[2] = false; // CAT left out: not listed
    RecordingSurface s;
    QVERIFY(DrawWordsearch(s, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252));
    std::set<std::string> printed;
    for (const auto& op : s.OpsOfKind(Kind::Text))
        printed.insert(op.text);
    QVERIFY(printed.count("Words:"));
    QVERIFY(printed.count("DOG"));
    QVERIFY(!printed.count("CAT"));

    doc.ClueMode = 2;
    doc.WordPlaced[2] = true;
    RecordingSurface clues;
    DrawWordsearch(clues, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252);
    // With ClueMode 2 the clue is printed after the title in place of the word.
    QVERIFY(clues.AllText().find("Clues:barks") != std::string::npos);

    // The window's catalogue gives the title in its language.
    Catalogue french;
    // The French catalogue supplies entry 144 as the list title in place of the English one.
    QVERIFY(LoadCatalogue(LanguageFrench, french));
    RecordingSurface localised;
    DrawWordsearch(localised, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252, &french);
    QVERIFY(localised.AllText().find(CatalogueText(french, 144) + ":") != std::string::npos);

    doc.ClueMode = 0;
    RecordingSurface none;
    DrawWordsearch(none, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252);
    // ClueMode 0 prints no list and no title.
    QVERIFY(none.AllText().find("Words") == std::string::npos);

    // Items 16 columns apart (16 x 160 twips in the 16-point heading font) wrap after passing x 10000.
    doc.ClueMode = 1;
    doc.WordCount = 6;
    for (int k = 1; k <= 6; ++k) {
        doc.SortedWords[static_cast<std::size_t>(k)] = "W" + std::to_string(k);
        doc.WordPlaced[static_cast<std::size_t>(k)] = true;
    }
    RecordingSurface wrapped;
    DrawWordsearch(wrapped, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252);
    std::map<std::string, RecordingSurface::Op> items;
    for (const auto& op : wrapped.OpsOfKind(Kind::Text))
        items[op.text] = op;
    // The items start at column 9, that is 1440, and step by 16 columns (2560), so W4 is at 9120
    // on the same line as W3.
    QCOMPARE(items["W1"].x1, 9 * 160.0);
    QCOMPARE(items["W2"].x1, 25 * 160.0);
    QCOMPARE(items["W3"].x1, 41 * 160.0);
    QCOMPARE(items["W4"].x1, 57 * 160.0);
    QCOMPARE(items["W4"].y1, items["W3"].y1);
    // Column 74 lies beyond x 10000: the next item starts two lines down at column 10.
    QCOMPARE(items["W5"].x1, 9 * 160.0);
    QCOMPARE(items["W5"].y1, items["W4"].y1 + 2 * 320);
}

void TestWordsearch::twentyColumnsStartAt1600() {
    WordsearchDocument doc;
    SetWords(doc, {"CAT"});
    // The default document has 20 columns, so the grid starts at (12000 - 8800) / 2 = 1600 and the
    // border box 180 to its left.
    Make(doc, 1);
    RecordingSurface s;
    QVERIFY(DrawWordsearch(s, doc, WordsearchDrawing::Worksheet, TestShapes(), CodePage::Western1252));
    QCOMPARE(s.OpsOfKind(Kind::Box)[0].x1, 1600.0 - 180);
}

void TestWordsearch::cluesText() {
    WordsearchDocument doc;
    doc.WordCount = 5;
    doc.ClueMode = 2;
    for (int k = 1; k <= 5; ++k) {
        doc.SortedWords[static_cast<std::size_t>(k)] = "W";
        // Slot k's clue is 30 copies of the letter 'a' + k, so slot 1's clue is all b's and slot
        // 4's all e's.
        doc.SortedClues[static_cast<std::size_t>(k)] = std::string(30, char('a' + k));
        // Slot 5 is not placed and its clue must not appear.
        doc.WordPlaced[static_cast<std::size_t>(k)] = k != 5;
    }
    const std::string six = "      ";
    const std::string text = WordsearchCluesText(doc, "Words");
    // Each item is followed by six spaces, and clues break to a new paragraph after the third
    // item. The four short words of ClueMode 1 stay on one line.
    QCOMPARE(text, "Words:\n\n" + std::string(30, 'b') + six + std::string(30, 'c') + six + std::string(30, 'd') + six +
                       "\n\n" + std::string(30, 'e') + six);
    doc.ClueMode = 1;
    QCOMPARE(WordsearchCluesText(doc, "Words"), "Words:\n\nW" + six + "W" + six + "W" + six + "W" + six);
    doc.ClueMode = 0;
    QVERIFY(WordsearchCluesText(doc, "Words").empty());
}

// ---------------------------------------------------------------------------------------------
// the command-line tool

namespace {

MakeOutcome MakeWith(const std::string& input, std::vector<std::string> options, std::uint64_t seed = 1) {
    // The tool is looked up by name in the registry, as the command line does it.
    const ToolDescriptor* tool = FindToolByName("wordsearch");
    ToolArgs args(std::move(options));
    RandomSource random(seed);
    MakeRequest request;
    request.input = input;
    request.random = &random;
    request.args = &args;
    // Bad options make tool->make throw UsageError (see makeOptionsAreChecked); a list it cannot
    // use comes back as an outcome with a message and an exit code.
    return tool->make(request);
}

} // namespace

void TestWordsearch::makeThroughTheRegistry() {
    // Looking the tool up by the lxw extension gives the same descriptor.
    QVERIFY(FindToolByExtension("lxw") == &WordsearchTool());
    // Lines are word, a tab, and an optional clue. The empty line is skipped, so three words are
    // read.
    const auto outcome = MakeWith("ELEPHANT\tbig\r\nCAT\r\n\r\nmouse\tsmall\r\n",
                                  {"--columns", "12", "--rows", "9", "--directions", "101", "--case", "lower",
                                   "--alphabet", "2", "--distracters", "--no-border"});
    QCOMPARE(outcome.exitCode, 0);
    const WordsearchDocument& doc = *AsWordsearchDocument(*outcome.document);
    QCOMPARE(doc.GridColumns, 12);
    QCOMPARE(doc.GridRows, 9);
    QCOMPARE(doc.DirectionCode, 101);
    // "--case lower" gives LetterCase 1.
    QCOMPARE(doc.LetterCase, 1);
    QVERIFY(!doc.WordsearchBorder);
    QCOMPARE(doc.WordCount, 3);
    QCOMPARE(doc.ClueMode, 2);
    const QJsonObject info =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.document->InfoJson(CodePage::Western1252))).object();
    QCOMPARE(info["tool"].toString(), QString("wordsearch"));
    QCOMPARE(info["made"].toBool(), true);
    QCOMPARE(info["columns"].toInt(), 12);
    QCOMPARE(info["fill"].toString(), QString("random"));
    QCOMPARE(info["clue_mode"].toInt(), 2);
    QCOMPARE(info["grid"].toArray().size(), 9);
    QCOMPARE(info["grid"].toArray()[0].toString().size(), 12);
    const QJsonArray words = info["words"].toArray();
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[0].toObject()["word"].toString(), QString("ELEPHANT"));
    QCOMPARE(words[0].toObject()["clue"].toString(), QString("big"));
    // The words are listed in sorted order, longest first, so mouse comes before CAT.
    QCOMPARE(words[1].toObject()["word"].toString(), QString("mouse"));
    const int first = words[0].toObject()["first"].toInt(), last = words[0].toObject()["last"].toInt();
    QCOMPARE(last - first, 7); // directions 1 and 3 only: an eight-letter word across
    // The row string holds the grid in lower case, so the placed word reads as "elephant" from its
    // first cell.
    QCOMPARE(info["grid"].toArray()[first / 12].toString().mid(first % 12, 8), QString("elephant"));

    // The hidden text fills the free cells.
    const auto hidden =
        MakeWith("CAT\r\nDOG\r\n", {"--columns", "6", "--rows", "6", "--fill", "hidden", "--hidden-text", "hello"});
    const WordsearchDocument& h = *AsWordsearchDocument(*hidden.document);
    // "--fill hidden" gives FillMode 0, and the text is upper-cased and padded with X to fill
    // every free cell.
    QCOMPARE(h.FillMode, 0);
    QCOMPARE(int(h.HiddenText.size()), h.FreeCellCount);
    QCOMPARE(h.HiddenText.substr(0, 6), std::string("HELLOX"));

    // A built-in shape makes the grid square; the diamond odd.
    const auto diamond = MakeWith("CAT\r\n", {"--columns", "12", "--rows", "8", "--shape", "4"});
    // The diamond takes the odd side 11 for a 12 x 8 request.
    QCOMPARE(AsWordsearchDocument(*diamond.document)->GridColumns, 11);
    QCOMPARE(AsWordsearchDocument(*diamond.document)->GridRows, 11);
    QCOMPARE(AsWordsearchDocument(*diamond.document)->WordsearchShape, 4);
    // "--shape-file" alone selects shape 6, and the fixture cuts cell 0.
    const auto own = MakeWith("CAT\r\n", {"--shape-file", test::FixturesFolder() + "wordsearch/good/top_cut.shp"});
    QCOMPARE(AsWordsearchDocument(*own.document)->WordsearchShape, 6);
    QCOMPARE(AsWordsearchDocument(*own.document)->LetterGrid[0], -1);
}

void TestWordsearch::makeOptionsAreChecked_data() {
    QTest::addColumn<QStringList>("options");
    // Each row must throw UsageError: digits other than 0 or 1, more than eight digits, a shape or
    // alphabet out of range, an own shape without a file, a file that is missing, a grid over 20,
    // hidden text with distracters or with the random fill, or an option that is not known.
    QTest::newRow("no direction") << QStringList{"--directions", "00000000"};
    QTest::newRow("direction digit 2") << QStringList{"--directions", "12"};
    QTest::newRow("nine digits") << QStringList{"--directions", "111111111"};
    QTest::newRow("shape 5") << QStringList{"--shape", "5"};
    QTest::newRow("own shape without file") << QStringList{"--shape", "6"};
    QTest::newRow("missing shape file") << QStringList{"--shape-file", "/nonexistent.shp"};
    QTest::newRow("columns 21") << QStringList{"--columns", "21"};
    QTest::newRow("alphabet 9") << QStringList{"--alphabet", "9"};
    QTest::newRow("distracters with hidden text") << QStringList{"--fill", "hidden", "--distracters"};
    QTest::newRow("hidden text with the random fill") << QStringList{"--hidden-text", "secret"};
    QTest::newRow("unknown option") << QStringList{"--colour", "red"};
}

void TestWordsearch::makeOptionsAreChecked() {
    QFETCH(QStringList, options);
    std::vector<std::string> args;
    for (const auto& o : options)
        args.push_back(o.toStdString());
    QVERIFY_THROWS_EXCEPTION(UsageError, MakeWith("CAT\r\n", args));
    // A list without a word is refused by the engine (exit 1) with the message asking for words.
    const auto nothing = MakeWith("\r\n123\r\n", {});
    QVERIFY(!nothing.document);
    QCOMPARE(nothing.exitCode, 1);
    QCOMPARE(nothing.message, std::string("Enter the words you wish to appear in the puzzle."));
}

void TestWordsearch::noListedWordReadsTwice_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("15x15") << 15;
    QTest::newRow("20x20") << 20;
}

// Short animals cross and touch: BEE, OWL or ANT read again over the letters of other words. After
// the repair none does, every word is still there, and a make without a second reading is untouched.
void TestWordsearch::noListedWordReadsTwice() {
    QFETCH(int, side);
    // The list of fifty words, upper-cased and split on newlines with empty lines dropped.
    const QStringList words = QString::fromStdString(test::ReadFixture("wordsearch/faithful/ws50.txt"))
                                  .toUpper()
                                  .split('\n', Qt::SkipEmptyParts);
    int repaired = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        WordsearchDocument doc;
        doc.GridColumns = side;
        doc.GridRows = side;
        SetWords(doc, words);
        RandomSource random(seed);
        WordsearchGenerator generator(doc, random, TestShapes());
        generator.StartMaking();
        generator.RunToEnd();
        generator.FinishPuzzle();
        generator.ApplyFill();
        // Kept so the test can check that the repair leaves the same number of words placed.
        const int fitted = generator.FittedCount();
        const WordsearchDocument made = doc;
        const bool had = !SecondReadings(doc).isEmpty();
        // The generator's FindRepeats must agree with the independent SecondReadings on whether
        // this make has a second reading.
        QCOMPARE(generator.FindRepeats().empty(), !had);
        QVERIFY(generator.RemoveRepeats());
        QVERIFY2(SecondReadings(doc).isEmpty(),
                 qPrintable(QString("seed %1: %2").arg(seed).arg(SecondReadings(doc).join(' '))));
        QVERIFY(generator.RepeatedWords().empty());
        QCOMPARE(generator.FittedCount(), fitted);
        if (side == 20)
            QCOMPARE(fitted, 50);
        if (had)
            ++repaired;
        else
            QVERIFY(WriteWordsearchDocument(doc) == WriteWordsearchDocument(made));
        // Every word that did not fit is named in LeftOutWords.
        QCOMPARE(static_cast<int>(generator.LeftOutWords().size()), 50 - fitted);
    }
    QVERIFY(repaired > 0); // the list does make second readings
}

// The teacher's hidden text stays as typed: a word it spells again cannot be moved away from it,
// and is named.
void TestWordsearch::aHiddenTextThatSpellsAWordIsReported() {
    WordsearchDocument doc;
    doc.GridColumns = 6;
    doc.GridRows = 6;
    // Direction 1 only, so CAT reads only left to right.
    doc.DirectionCode = 1;
    doc.FillMode = 0;
    SetWords(doc, {"CAT"});
    RandomSource random(3);
    WordsearchGenerator generator(doc, random, TestShapes());
    generator.StartMaking();
    generator.RunToEnd();
    generator.FinishPuzzle();
    // 36 cells less the three letters of CAT.
    QCOMPARE(doc.FreeCellCount, 33);
    // Repeating CAT across the free cells spells CAT again in reading order.
    doc.HiddenText = PrepareHiddenText("CATCATCATCATCATCATCATCATCATCATCAT", doc.FreeCellCount, doc.LetterCase);
    generator.ApplyFill();
    // The hidden text cannot be moved, so RemoveRepeats returns false and names CAT. The fill mode
    // and free-cell count stay as they were.
    QVERIFY(!generator.RemoveRepeats());
    QCOMPARE(generator.RepeatedWords(), std::vector<std::string>{"CAT"});
    QCOMPARE(doc.FreeCellCount, 33);
    QCOMPARE(doc.FillMode, 0);
    // The text still runs through the free cells in reading order.
    std::string read;
    for (int cell = 0; cell < 36; ++cell)
        if (doc.CellWordMarks[static_cast<std::size_t>(cell)] == 0)
            read += static_cast<char>(doc.LetterGrid[static_cast<std::size_t>(cell)]);
    QCOMPARE(read, doc.HiddenText);
}

void TestWordsearch::shortfallIsReported() {
    // A ten-letter word cannot fit an 8 x 8 grid, so one of the two words is placed.
    const auto outcome = MakeWith("ABCDEFGHIJ\r\nCAT\r\n", {"--columns", "8", "--rows", "8"});
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(QString::fromStdString(outcome.message),
             QString("Sorry! I have only managed 1 words. You could try a larger square.\nWords left out: ABCDEFGHIJ"));
    // The shortfall exits with code 1, yet the document still holds the made puzzle.
    QVERIFY(outcome.document->HasPuzzle());
}

void TestWordsearch::readAndExportThroughTheRegistry() {
    const ToolDescriptor& tool = WordsearchTool();
    const auto read = tool.read(test::ReadFixture("wordsearch/good/made.lxw"), "lxw", CodePage::Western1252);
    QVERIFY(read.ok);
    // Reading through the descriptor and writing back gives the fixture's bytes unchanged.
    QCOMPARE(read.document->Write(), test::ReadFixture("wordsearch/good/made.lxw"));
    const auto clues = read.document->Export("clues");
    QVERIFY(clues && !clues->isPicture);
    // Slot 1's clue "barks" and slot 2's empty clue are each followed by six spaces, so the empty
    // clue adds six spaces and nothing else.
    QCOMPARE(clues->text, std::string("Words:\n\nbarks      ") + "      ");
    const auto picture = read.document->Export("solution");
    QVERIFY(picture && picture->isPicture);
    // The solution picture is 450 x 6 + 90 = 2790 wide and 390 x 6 + 420 = 2760 high.
    QCOMPARE(picture->widthTwips, 450.0 * 6 + 90);
    QCOMPARE(picture->heightTwips, 390.0 * 6 + 420);
    RecordingSurface s(picture->widthTwips, picture->heightTwips);
    picture->draw(s);
    // The picture draws the two answer lines, DOG and CAT.
    QCOMPARE(s.OpsOfKind(Kind::Line).size(), std::size_t(2));
    // No export named "text" is offered.
    QVERIFY(!read.document->Export("text"));

    RecordingSurface answers;
    std::string message;
    SheetOptions options;
    options.answers = true;
    QVERIFY(read.document->DrawSheet(answers, options, message));
    QVERIFY(answers.AllText().find("Answers") != std::string::npos);

    const auto broken = tool.read(test::ReadFixture("wordsearch/broken/binary.lxw"), "lxw", CodePage::Western1252);
    // A refused file still gives a document object, but DrawSheet returns false and says why.
    QVERIFY(!broken.ok);
    QCOMPARE(QString::fromStdString(broken.message), QString("Cannot read file!"));
    std::string why;
    RecordingSurface nothing;
    QVERIFY(!broken.document->DrawSheet(nothing, SheetOptions{}, why));
    QVERIFY(!why.empty());
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication. The .moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_APPLESS_MAIN(TestWordsearch)
#include "test_wordsearch.moc"
