// The Crossword Maker without a window: the generator's layouts for many seeds and word lists, the
// .lxx file and its imports, the sheets on the recording surface, and the tool's command-line entry.

#include "crossword/document.h"
#include "crossword/file_format.h"
#include "crossword/generator.h"
#include "crossword/layout_search.h"
#include "crossword/sheets.h"
#include "crossword/tool_entry.h"
#include "print/recording_surface.h"
#include "test_support.h"
#include "text/charset.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <numeric>
#include <set>

using namespace lexorin;
using lexorin::test::ReadFixture;

namespace {

// Converts a UTF-8 QString to Western-1252 bytes, the encoding the document keeps its words and
// clues in. Every expected word passes through it, so accented letters compare byte for byte
// against what the reader and generator store.
std::string Cp(const QString& text) {
    return FromUtf8(text.toStdString(), CodePage::Western1252);
}

// Fills only the entry words, in order, and leaves the layout and clues at their defaults. Words
// past CrosswordEntries are dropped by the loop bound, so a longer list quietly yields a full
// document rather than failing.
CrosswordDocument WordList(const QStringList& words) {
    CrosswordDocument d;
    for (int i = 0; i < words.size() && i < CrosswordEntries; ++i)
        d.EntryWords[static_cast<std::size_t>(i)] = Cp(words[i]);
    return d;
}

// Loads the English catalogue once, into a function-local static on first call, and hands every
// test the same copy. C++ guarantees the lambda runs exactly once even with concurrent first
// calls.
const Catalogue& English() {
    static const Catalogue c = [] {
        Catalogue cat;
        LoadCatalogue(LanguageEnglish, cat);
        return cat;
    }();
    return c;
}

// Counts CRLF pairs. The search resumes two bytes past each match, so "a\r\nb\r\n" counts 2 and
// "\r\n\r\n" counts 2. A bare "\n", or a last line without CRLF, adds nothing.
int CountLines(const std::string& bytes) {
    int n = 0;
    for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
        ++n;
    return n;
}

// Everything a finished layout must satisfy; an empty string when it does.
QString LayoutFault(const CrosswordDocument& d) {
    // The checks need the letter grid, the per-entry placement and the sorted slots together.
    // Entries reach their start and direction only through EntryToSorted.
    const auto& L = d.Layout;
    const auto& grid = L.LetterGrid;
    // owner[dir][cell] holds the entry covering a cell in that direction, or -1 for none. Index 0
    // is across and 1 is down, matching WordDirection, which also picks the step below.
    std::array<int, CrosswordCells> owner[2];
    owner[0].fill(-1);
    owner[1].fill(-1);
    std::vector<int> laid;
    // Entries are walked in entry order, while starts and directions live in sorted slots. A
    // placed entry whose slot has a negative start is the first fault reported.
    for (int e = 0; e < CrosswordEntries; ++e) {
        if (!L.EntryPlaced[static_cast<std::size_t>(e)])
            continue;
        const int s = L.EntryToSorted[static_cast<std::size_t>(e)];
        const int start = L.WordStart[static_cast<std::size_t>(s)];
        const int dir = L.WordDirection[static_cast<std::size_t>(s)];
        // The grid holds upper-cased letters, so the word is upper-cased before each cell is
        // compared.
        const std::string word = UpperCased(d.EntryWords[static_cast<std::size_t>(e)]);
        if (start < 0)
            return QString("entry %1 placed without a start").arg(e);
        // The grid is 20 cells wide. An across word steps by 1 and a down word by 20, so a
        // 3-letter down word from cell 45 covers 45, 65 and 85.
        const int step = dir ? 20 : 1;
        for (std::size_t n = 0; n < word.size(); ++n) {
            const int cell = start + static_cast<int>(n) * step;
            // Down words that overrun fail on the cell bound. Across words that wrap fail on the
            // row test: start 18 with 4 letters reaches cell 20, whose row is 1 rather than 0.
            if (cell >= CrosswordCells || (dir == 0 && cell / 20 != start / 20))
                return QString("entry %1 runs off the grid").arg(e);
            if (grid[static_cast<std::size_t>(cell)] != static_cast<unsigned char>(word[n]))
                return QString("entry %1 disagrees with the grid at cell %2").arg(e).arg(cell);
            // Two words of the same direction may never cover one cell. An across word and a down
            // word may share a cell, which is how words cross.
            if (owner[dir][static_cast<std::size_t>(cell)] != -1)
                return QString("entries %1 and %2 share cell %3 in one direction")
                    .arg(owner[dir][static_cast<std::size_t>(cell)])
                    .arg(e)
                    .arg(cell);
            owner[dir][static_cast<std::size_t>(cell)] = e;
        }
        // Works out the last cell, then whether the word already touches the grid's edge at either
        // end. Only an inner end has a neighbour to check, and skipping the edge also keeps start
        // - step and end + step inside the array.
        const int end = start + static_cast<int>(word.size() - 1) * step;
        const bool atStart = dir ? start / 20 == 0 : start % 20 == 0;
        const bool atEnd = dir ? end / 20 == 19 : end % 20 == 19;
        // A letter directly before or after the word would run on from it and form a longer,
        // unlisted word.
        if (!atStart && grid[static_cast<std::size_t>(start - step)] > 0)
            return QString("entry %1: letter before it").arg(e);
        if (!atEnd && grid[static_cast<std::size_t>(end + step)] > 0)
            return QString("entry %1: letter after it").arg(e);
        laid.push_back(e);
    }
    // FittedCount must equal the number of placed entries counted above.
    if (static_cast<int>(laid.size()) != L.FittedCount)
        return "FittedCount does not count the placed entries";
    // Counts every sorted slot with a start. Taken with the check above, any difference means a
    // slot was given a start that no placed entry maps to.
    if (std::count_if(L.WordStart.begin(), L.WordStart.end(), [](int s) { return s >= 0; }) != L.FittedCount)
        return "a sorted word has a start but no placed entry";
    // Each cell must hold a letter exactly when some word covers it. Each letter is then tested
    // against its right and lower neighbours.
    for (int cell = 0; cell < CrosswordCells; ++cell) {
        const bool letter = grid[static_cast<std::size_t>(cell)] > 0;
        const bool covered =
            owner[0][static_cast<std::size_t>(cell)] >= 0 || owner[1][static_cast<std::size_t>(cell)] >= 0;
        if (letter != covered)
            return QString("cell %1: letter and words disagree").arg(cell);
        // Side contacts only inside one word: neighbours in a row belong to one across word, in a column to one down
        // word.
        if (letter && cell % 20 < 19 && grid[static_cast<std::size_t>(cell + 1)] > 0 &&
            (owner[0][static_cast<std::size_t>(cell)] < 0 ||
             owner[0][static_cast<std::size_t>(cell)] != owner[0][static_cast<std::size_t>(cell + 1)]))
            return QString("cells %1 and %2 touch across without a word").arg(cell).arg(cell + 1);
        // The down counterpart of the across contact rule. Vertically adjacent letters must both
        // belong to the same down word.
        if (letter && cell / 20 < 19 && grid[static_cast<std::size_t>(cell + 20)] > 0 &&
            (owner[1][static_cast<std::size_t>(cell)] < 0 ||
             owner[1][static_cast<std::size_t>(cell)] != owner[1][static_cast<std::size_t>(cell + 20)]))
            return QString("cells %1 and %2 touch down without a word").arg(cell).arg(cell + 20);
    }
    // Connectivity only matters with two or more words. A single word, or an empty layout, skips
    // both checks that follow.
    if (laid.size() > 1) {
        // Every word crosses another, and the words hang together.
        std::vector<int> parent(CrosswordEntries);
        std::iota(parent.begin(), parent.end(), 0);
        // A union-find over entry numbers with path compression. Each cell covered both across and
        // down merges its two owners into one group.
        std::function<int(int)> find = [&](int x) { return parent[x] == x ? x : parent[x] = find(parent[x]); };
        for (int cell = 0; cell < CrosswordCells; ++cell) {
            const int a = owner[0][static_cast<std::size_t>(cell)];
            const int b = owner[1][static_cast<std::size_t>(cell)];
            if (a >= 0 && b >= 0)
                parent[find(a)] = find(b);
        }
        // Every laid entry must share a group with the first one. The message names the first
        // entry found outside it, even when that entry belongs to a separate cluster of crossing
        // words.
        for (int e : laid)
            if (find(e) != find(laid.front()))
                return QString("entry %1 crosses no other word").arg(e);
        // Once more than one word is laid, a laid entry of a single byte counts as a fault. Its
        // letter could only sit inside another word's run.
        for (int e : laid)
            if (d.EntryWords[static_cast<std::size_t>(e)].size() == 1)
                return QString("one-letter entry %1 lies hidden").arg(e);
    }
    // Compacted: nothing outside GridRows x GridColumns, and the last row and column hold letters.
    if (!laid.empty()) {
        // GridRows and GridColumns must match the letters' extent exactly. No letter may lie
        // beyond them, and the last row and last column must each hold at least one letter.
        bool lastRow = false, lastColumn = false;
        for (int cell = 0; cell < CrosswordCells; ++cell) {
            if (grid[static_cast<std::size_t>(cell)] <= 0)
                continue;
            if (cell / 20 >= L.GridRows || cell % 20 >= L.GridColumns)
                return "a letter outside the compacted grid";
            lastRow = lastRow || cell / 20 == L.GridRows - 1;
            lastColumn = lastColumn || cell % 20 == L.GridColumns - 1;
        }
        if (!lastRow || !lastColumn)
            return "the compacted grid is larger than its letters";
    }
    // Numbers run in reading order of the start cells, without gaps, shared by words starting together.
    const auto numbers = NumberClues(L);
    std::set<int> starts;
    for (int s = 0; s < CrosswordEntries; ++s)
        if (L.WordStart[static_cast<std::size_t>(s)] >= 0)
            starts.insert(L.WordStart[static_cast<std::size_t>(s)]);
    for (int s = 0; s < CrosswordEntries; ++s) {
        const int start = L.WordStart[static_cast<std::size_t>(s)];
        const int expected = start < 0 ? 0 : static_cast<int>(std::distance(starts.begin(), starts.find(start))) + 1;
        if (numbers[static_cast<std::size_t>(s)] != expected)
            return QString("sorted word %1 numbered %2, not %3")
                .arg(s)
                .arg(numbers[static_cast<std::size_t>(s)])
                .arg(expected);
    }
    // An empty QString signals that every rule above holds.
    return {};
}

// Forty distinct animal names joined by single spaces, so the split yields exactly forty words:
// one full list of entries.
QStringList FortyWords() {
    return QString("elephant giraffe hippopotamus crocodile kangaroo penguin dolphin octopus squirrel hedgehog "
                   "tortoise flamingo leopard cheetah buffalo gorilla panther raccoon ostrich pelican "
                   "lobster jaguar walrus badger beaver ferret gazelle hamster iguana jackal "
                   "koala lemur meerkat narwhal ocelot parrot quokka rabbit salmon toucan")
        .split(' ');
}

// A one-off layout for the sheets: words laid by hand in the 20-wide grid.
struct Laid {
    // The word is stored as typed. HandLayout upper-cases it only for the grid.
    const char* word;
    // A cell index in the 20-wide grid. A negative value leaves the word unlaid.
    int start;
    // Zero lays the word across; any other value lays it down.
    int direction;
    const char* clue;
};
// Entry i and sorted slot i coincide, because EntryToSorted is set to the identity, so numbering
// follows the order words are given in. Nothing checks for clashes or overruns: the caller must
// keep each word inside the grid and the list within the entry count.
CrosswordDocument HandLayout(const std::vector<Laid>& words) {
    CrosswordDocument d;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        d.EntryWords[i] = w.word;
        d.EntryClues[i] = w.clue;
        d.Layout.EntryToSorted[i] = static_cast<int>(i);
        d.Layout.SortedClues[i] = w.clue;
        d.Layout.WordStart[i] = w.start;
        d.Layout.WordDirection[i] = w.direction;
        d.Layout.EntryPlaced[i] = w.start >= 0;
        if (w.start < 0)
            continue;
        // FittedCount counts only laid words, as LayoutFault requires.
        ++d.Layout.FittedCount;
        const std::string upper = UpperCased(w.word);
        for (std::size_t n = 0; n < upper.size(); ++n)
            d.Layout.LetterGrid[static_cast<std::size_t>(w.start) + n * (w.direction ? 20 : 1)] =
                static_cast<unsigned char>(upper[n]);
    }
    d.ClueMode = ClueModeOwnClues;
    // Compaction sets GridRows and GridColumns and moves the letters toward the corner, as the
    // sheets expect of a finished layout.
    CompactLayout(d.Layout);
    return d;
}

// Returns the first recorded line containing text anywhere, or nullptr when none does. Because
// this is a substring match, a short probe such as "car" would also match a longer word containing
// it.
const RecordingSurface::TextLine* FindLine(const std::vector<RecordingSurface::TextLine>& lines,
                                           const std::string& text) {
    for (const auto& l : lines)
        if (l.text.find(text) != std::string::npos)
            return &l;
    return nullptr;
}

} // namespace

// QtTest runs the private slots in declaration order. Each slot with a _data twin runs once per
// row added there.
class TestCrossword : public QObject {
    Q_OBJECT
private slots:
    void layoutsKeepTheRules_data();
    void layoutsKeepTheRules();
    void singleWordLiesInTheMiddleRows();
    void wordsThatCannotAllFit_data();
    void wordsThatCannotAllFit();
    void accentedLettersCrossAfterUpperCasing();
    void attemptsRepeatForASeedAndReportProgress();
    void cancelStopsBeforeTheNextAttempt();
    void thoroughSearchKeepsTheRules_data();
    void thoroughSearchKeepsTheRules();
    void thoroughSearchFitsShortRareWords();
    void compaction_data();
    void compaction();
    void numbering();
    void documentEdits();
    void savedStateComparison();
    void letterSelectionStopsAtTwenty();

    void writesAWordListAs281Lines();
    void roundTripIsByteExact_data();
    void roundTripIsByteExact();
    void readsTheFullFixture();
    void readsOlderLayout_data();
    void readsOlderLayout();
    void optionalTailMayBeMissing();
    void selectionMovesWithTheCroppedGrid();
    void imports_data();
    void imports();
    void damagedFilesGiveTheMessage_data();
    void damagedFilesGiveTheMessage();
    void dialogTexts();

    void worksheetPositions();
    void worksheetClueModes_data();
    void worksheetClueModes();
    void longCluesBreak();
    void clueListsThatDoNotFitContinue();
    void answerSheet();
    void twentyRowGridPrintsTheLastCell();
    void picturesAndCluesText();

    void commandLineMake();
    void commandLineMakeRefusals_data();
    void commandLineMakeRefusals();
    void commandLineMakeWithoutWords();
    void commandLineReadRenderExport();
};

// ---- generator ----

void TestCrossword::layoutsKeepTheRules_data() {
    // Each row stresses a different part of the generator: repeated words, words contained in
    // others, a full list of forty, spaces and digits inside words, and one-letter words.
    QTest::addColumn<QStringList>("words");
    QTest::newRow("animals") << QString("horse zebra tiger camel llama otter mouse sheep goat bison").split(' ');
    QTest::newRow("repeated word and words inside others")
        << QString("table table vegetable able cable stable tablet tab bleat").split(' ');
    QTest::newRow("forty words") << FortyWords();
    QTest::newRow("spaces and digits") << QStringList{"ice cream", "hot dog", "top 10", "a b", "cream", "dog"};
    QTest::newRow("one-letter words") << QStringList{"a", "cat", "i", "bat", "a", "tab"};
}

// For each of 40 seeds a fresh copy of the list is laid out. The same rules must hold every time,
// and the seed goes into the failure text so a bad layout can be reproduced.
void TestCrossword::layoutsKeepTheRules() {
    QFETCH(QStringList, words);
    const CrosswordDocument list = WordList(words);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomSource random(seed);
        CrosswordDocument d = list;
        // SetLayout installs the generated layout, so LayoutFault reads it next to the document's
        // own words.
        d.SetLayout(MakeCrossword(d, random));
        QVERIFY2(d.Layout.FittedCount >= 1, qPrintable(QString("seed %1").arg(seed)));
        const QString fault = LayoutFault(d);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
    }
}

// Each word runs for 40 seeds. The second word is exactly 20 letters, the full grid width.
void TestCrossword::singleWordLiesInTheMiddleRows() {
    std::set<int> rowsSeen;
    for (const QString& word : {QString("lexicon"), QString("abcdefghijklmnopqrst")}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RandomSource random(seed);
            CrosswordGenerator g;
            g.StartMaking(WordList({word}), random);
            QCOMPARE(g.RunAttempt(), AttemptResult::Finished);
            const auto& L = g.Result();
            QCOMPARE(g.AttemptCount(), 1);
            QCOMPARE(L.FittedCount, 1);
            // The column count equals the word's length, which shows the single word is laid
            // across with nothing cropped beside it.
            QCOMPARE(L.GridColumns, word.size());
            // Rows 8 and 9 crop to row 0; rows 10 and 11 keep one or two empty rows above the word.
            QVERIFY(L.GridRows >= 1 && L.GridRows <= 3);
            // The word starts in column 0 of the last kept row: with three rows its start is cell
            // 40.
            QCOMPARE(L.WordStart[0], (L.GridRows - 1) * 20);
            rowsSeen.insert(L.GridRows);
        }
    }
    // Across 80 runs all three heights appear, so the row the word is laid in varies with the
    // seed.
    QCOMPARE(rowsSeen, (std::set<int>{1, 2, 3}));
}

void TestCrossword::wordsThatCannotAllFit_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("fitted");
    // "abc" and "xyz" share no letter, so only one can be laid. A 21-letter word cannot fit 20
    // columns, so it is never placed whether or not other words are.
    QTest::newRow("no common letter") << QStringList{"abc", "xyz"} << 1;
    QTest::newRow("a word of 21 letters") << QStringList{"crossword", "abcdefghijklmnopqrstu", "word"} << 2;
    QTest::newRow("only a word too long") << QStringList{"abcdefghijklmnopqrstu"} << 0;
}

void TestCrossword::wordsThatCannotAllFit() {
    QFETCH(QStringList, words);
    QFETCH(int, fitted);
    RandomSource random(5);
    CrosswordGenerator g;
    g.StartMaking(WordList(words), random);
    AttemptResult result;
    // Attempts repeat until one reports something other than Continue. The loop body is empty on
    // purpose.
    while ((result = g.RunAttempt()) == AttemptResult::Continue) {
    }
    QCOMPARE(result, AttemptResult::Finished);
    // Without an attempts argument, a list that can never be fully laid runs through all 100
    // attempts before finishing.
    QCOMPARE(g.AttemptCount(), 100);
    QCOMPARE(g.WordCount(), words.size());
    QCOMPARE(g.Result().FittedCount, fitted);
    // The count goes straight into the message, plural form included, even when it is 0 or 1.
    QCOMPARE(QString::fromStdString(CrosswordGenerator::SorryText(English(), fitted)),
             QString("Sorry! I have only managed %1 words.").arg(fitted));
    // The over-long word never has a place.
    for (int e = 0; e < words.size(); ++e)
        if (words[e].size() > 20)
            QVERIFY(!g.Result().EntryPlaced[static_cast<std::size_t>(e)]);
}

void TestCrossword::accentedLettersCrossAfterUpperCasing() {
    // "café" and "élu" share only é, which upper-cases to É in both.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandomSource random(seed);
        CrosswordDocument d = WordList({QString::fromUtf8("café"), QString::fromUtf8("élu")});
        d.SetLayout(MakeCrossword(d, random));
        QCOMPARE(d.Layout.FittedCount, 2);
        QVERIFY(LayoutFault(d).isEmpty());
        // 0xC9 is É in Western 1252. Finding it in the grid shows the crossing letter was stored
        // after upper-casing.
        const auto cell = std::find(d.Layout.LetterGrid.begin(), d.Layout.LetterGrid.end(), 0xC9);
        QVERIFY(cell != d.Layout.LetterGrid.end());
    }
}

void TestCrossword::attemptsRepeatForASeedAndReportProgress() {
    const CrosswordDocument list = WordList(FortyWords());
    // Two sources seeded alike must give equal layouts, which shows a layout depends only on the
    // list and the seed.
    RandomSource a(77), b(77);
    QCOMPARE(MakeCrossword(list, a), MakeCrossword(list, b));

    RandomSource random(3);
    CrosswordGenerator g;
    // The third argument caps the run at four attempts. Before the first attempt, both progress
    // texts read 0.
    g.StartMaking(list, random, 4);
    QCOMPARE(QString::fromStdString(g.AttemptsText(English())), QString("Attempts: 0"));
    QCOMPARE(QString::fromStdString(g.WordsFittedText(English())), QString("Words fitted: 0"));
    QCOMPARE(g.RunAttempt(), AttemptResult::Continue);
    QCOMPARE(QString::fromStdString(g.AttemptsText(English())), QString("Attempts: 1"));
    QCOMPARE(QString::fromStdString(g.WordsFittedText(English())),
             QString("Words fitted: %1").arg(g.LastFittedCount()));
    // The best fitted count is tracked over every attempt. The extra max after the loop covers the
    // final attempt, whose result returned Finished and so ended the loop before it was recorded.
    int best = g.LastFittedCount();
    while (g.RunAttempt() == AttemptResult::Continue)
        best = std::max(best, g.LastFittedCount());
    best = std::max(best, g.LastFittedCount());
    QCOMPARE(g.AttemptCount(), 4);
    // The kept result is the best of the four attempts, not the last one.
    QCOMPARE(g.Result().FittedCount, best);
}

void TestCrossword::cancelStopsBeforeTheNextAttempt() {
    RandomSource random(1);
    CrosswordGenerator g;
    // These two words never both fit, so the first attempt returns Continue rather than Finished,
    // leaving a next attempt for the cancel to stop.
    g.StartMaking(WordList({"abc", "xyz"}), random);
    QCOMPARE(g.RunAttempt(), AttemptResult::Continue);
    g.RequestCancel();
    // The cancelled call does not count as an attempt; the count stays at the one that ran.
    QCOMPARE(g.RunAttempt(), AttemptResult::Cancelled);
    QCOMPARE(g.AttemptCount(), 1);
    // A new making starts afresh.
    g.StartMaking(WordList({"abc"}), random);
    QCOMPARE(g.RunAttempt(), AttemptResult::Finished);
}

void TestCrossword::thoroughSearchKeepsTheRules_data() {
    QTest::addColumn<QString>("list");
    // Fixture names pick word lists from the attempts folder. An empty name stands for a built-in
    // list in which one word shares no letter with the rest.
    QTest::newRow("list40") << "list40";
    QTest::newRow("hard40") << "hard40";
    QTest::newRow("no common letter") << "";
    QTest::newRow("more letters than the layouts keep") << "accented";
}

// The search in the window's slices from the attempts' best: every layout it gives keeps the rules
// (valid, hanging together, compacted, numbered) with the clues of its words, and lays no fewer.
void TestCrossword::thoroughSearchKeepsTheRules() {
    QFETCH(QString, list);
    // Over 32 distinct letters: the search finds a word's letters in the grid instead of its masks.
    const QStringList accented = QString("éléphant fenêtre château garçon naïve noël über schön mañana niño corazón "
                                         "canción île hôtel forêt crème père fiancée déjà façade müde größe "
                                         "jalapeño señor açaí würze köln zoë brûlé piñata año tête âme quixotic "
                                         "rhythm jukebox sky wax")
                                     .split(' ');
    // An empty name gives abc, xyz and xyzzy. "accented" gives the list above. Any other name
    // reads its fixture, one word per line, skipping blank lines.
    const QStringList words = list.isEmpty()       ? QStringList{"abc", "xyz", "xyzzy"}
                              : list == "accented" ? accented
                                                   : QString::fromStdString(ReadFixture("crossword/attempts/" +
                                                                                        list.toStdString() + ".txt"))
                                                         .split('\n', Qt::SkipEmptyParts);
    if (list == "accented") {
        const QString letters = accented.join("").toUpper();
        // Collecting the upper-cased characters in a QSet proves the row really has more than 32
        // distinct letters, so the path its comment describes is exercised.
        QVERIFY(QSet<QChar>(letters.begin(), letters.end()).size() > 32);
    }
    CrosswordDocument d = WordList(words);
    // Each clue is derived from its word. A clue landing on the wrong word after the search
    // reorders entries then shows up in the comparison below.
    for (std::size_t e = 0; e < CrosswordEntries; ++e)
        if (!d.EntryWords[e].empty())
            d.EntryClues[e] = "clue of " + d.EntryWords[e];
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        RandomSource random(seed);
        const CrosswordLayout attempts = MakeCrossword(d, random);
        CrosswordSearch search;
        search.Start(d.EntryWords, d.EntryClues, attempts, random, 1e9, 400);
        // Step is called until it reports the search done.
        while (!search.Step(0.5)) {
        }
        // The search ends either after its 400 moves or once every word is laid.
        QVERIFY(search.Moves() == 400 || search.BestFittedCount() == search.WordCount());
        CrosswordDocument result = d;
        result.SetLayout(search.Result());
        const QString fault = LayoutFault(result);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
        // The search starts from the attempts' best layout and must never lay fewer words than it
        // did.
        QVERIFY(result.Layout.FittedCount >= attempts.FittedCount);
        QCOMPARE(result.Layout.FittedCount, search.BestFittedCount());
        // Each placed entry's clue must sit in the sorted slot its EntryToSorted points at.
        for (std::size_t e = 0; e < CrosswordEntries; ++e)
            if (result.Layout.EntryPlaced[e])
                QCOMPARE(result.Layout.SortedClues[static_cast<std::size_t>(result.Layout.EntryToSorted[e])],
                         d.EntryClues[e]);
        // Whatever the search left out is listed, so the list's length is the word count minus the
        // fitted count.
        const auto left = LeftOutWords(d.EntryWords, result.Layout);
        QCOMPARE(static_cast<int>(left.size()), d.WordCount() - result.Layout.FittedCount);
        if (list.isEmpty())
            QCOMPARE(left, (std::vector<std::string>{"abc"})); // it shares no letter with the others
    }
}

// Forty short words with rare letters: the attempts leave three or four out, the search none.
void TestCrossword::thoroughSearchFitsShortRareWords() {
    const CrosswordDocument d = WordList(
        QString::fromStdString(ReadFixture("crossword/attempts/hard40.txt")).split('\n', Qt::SkipEmptyParts));
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        RandomSource random(seed);
        CrosswordDocument result = d;
        // For each of three seeds, the thorough maker must lay all forty words of the hard list
        // and still keep every rule.
        result.SetLayout(MakeCrosswordThorough(d, random, 100, 1e9, 20000));
        QCOMPARE(result.Layout.FittedCount, 40);
        QVERIFY(LayoutFault(result).isEmpty());
    }
}

void TestCrossword::compaction_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // Worked rows, each tracing a start to its new cell. Start 185 (row 9, column 5) goes to 0,
    // leaving 1 row by 4 columns. Start 223 (row 11, column 3) loses nine rows and three columns
    // and lands at 40, leaving 3 rows. Start 315 down moves nine rows and nine columns to 126,
    // leaving 9 by 7. Cell 399 goes to 210, leaving 11 by 11. In every row at most nine rows and
    // nine columns are removed.
    QTest::newRow("row 9 crops to the top") << 9 * 20 + 5 << 0 << 4 << 0 << 1 << 4;
    QTest::newRow("row 11 keeps two rows above") << 11 * 20 + 3 << 0 << 5 << 2 * 20 << 3 << 5;
    QTest::newRow("far corner moves 9 and 9") << 15 * 20 + 15 << 1 << 3 << 6 * 20 + 6 << 9 << 7;
    QTest::newRow("already at the corner") << 0 << 1 << 20 << 0 << 20 << 1;
    QTest::newRow("bottom-right letter") << 399 << 0 << 1 << 10 * 20 + 10 << 11 << 11;
}

void TestCrossword::compaction() {
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, length);
    QFETCH(int, newStart);
    QFETCH(int, rows);
    QFETCH(int, columns);
    // Only sorted slot 0 and the grid letters are set, which is all the compaction reads here.
    CrosswordLayout L;
    L.FittedCount = 1;
    L.WordStart[0] = start;
    L.WordDirection[0] = direction;
    for (int n = 0; n < length; ++n)
        L.LetterGrid[static_cast<std::size_t>(start + n * (direction ? 20 : 1))] = 'A';
    CompactLayout(L);
    QCOMPARE(L.WordStart[0], newStart);
    QCOMPARE(L.GridRows, rows);
    QCOMPARE(L.GridColumns, columns);
    for (int n = 0; n < length; ++n)
        QCOMPARE(L.LetterGrid[static_cast<std::size_t>(newStart + n * (direction ? 20 : 1))], 'A');
    // The count of 'A' equals the word length, so nothing is left at the old cells or copied
    // twice.
    QCOMPARE(std::count(L.LetterGrid.begin(), L.LetterGrid.end(), 'A'), length);
}

void TestCrossword::numbering() {
    // CAT across and CAR down share cell 0; TEN down from cell 2; ARE across from cell 20; DOG not laid.
    const CrosswordDocument d = HandLayout({{"dog", -1, 0, "Barks"},
                                            {"ten", 2, 1, "Number"},
                                            {"car", 0, 1, "Drives"},
                                            {"cat", 0, 0, "Purrs"},
                                            {"are", 20, 0, "Exist"}});
    // The sorted slots follow the given order. Distinct starts are {0, 2, 20}: car and cat at 0
    // share 1, ten at 2 gets 2, are at 20 gets 3, and the unlaid dog gets 0.
    const auto numbers = NumberClues(d.Layout);
    QCOMPARE(numbers[0], 0);
    QCOMPARE(numbers[2], 1);
    QCOMPARE(numbers[3], 1);
    QCOMPARE(numbers[1], 2);
    QCOMPARE(numbers[4], 3);
}

void TestCrossword::documentEdits() {
    CrosswordDocument d = HandLayout({{"cat", 0, 0, "Purrs"}, {"car", 0, 1, "Drives"}});
    // Entry 5 has no word. SetClue on entry 1 reaches sorted slot 1 because HandLayout maps
    // entries to slots one for one.
    d.EntryClues[5] = "";
    d.SetClue(1, "Has wheels");
    QCOMPARE(d.Layout.SortedClues[1], std::string("Has wheels"));
    QVERIFY(d.HasLayout());
    // An empty row's clue never reaches a laid word's clue.
    d.SetClue(5, "stray");
    QCOMPARE(d.Layout.SortedClues[0], std::string("Purrs"));
    QCOMPARE(d.ClueMode, int(ClueModeOwnClues));
    // Once every clue is empty, the document falls back to the word-list clue mode.
    for (int e : {0, 1, 5})
        d.SetClue(e, "");
    QCOMPARE(d.ClueMode, int(ClueModeWords));
    // The selection is set by hand: cell 1 is first in the order. SelectedPosition is 1-based and
    // gives 0 for a cell that is not selected.
    d.CellSelected[1] = true;
    d.SelectedBoxCount = 1;
    d.SelectedOrder[0] = 1;
    QCOMPARE(d.SelectedPosition(1), 1);
    QCOMPARE(d.SelectedPosition(2), 0);
    // Changing a word discards the layout.
    d.SetWord(0, "cow");
    QVERIFY(!d.HasLayout());
    // A new layout drops the letters picked on the old one.
    d.SetLayout(HandLayout({{"cow", 0, 0, ""}}).Layout);
    QCOMPARE(d.SelectedBoxCount, 0);
    QVERIFY(!d.CellSelected[1]);
}

void TestCrossword::savedStateComparison() {
    CrosswordDocument d = HandLayout({{"cat", 0, 0, "Purrs"}});
    const auto saved = TakeSavedState(d);
    QVERIFY(!ChangedSinceSaved(saved, d));
    // Flipping the numbering option and changing an order slot past the count are not changes to
    // the saved state, though SelectionDiffers still sees them.
    CrosswordDocument order = d;
    order.NumberSelectedBoxes = !order.NumberSelectedBoxes;
    order.SelectedOrder[3] = 7;
    QVERIFY(!ChangedSinceSaved(saved, order));
    QVERIFY(SelectionDiffers(d, order));
    // Each lambda changes a single field: a clue, a font colour, a font size, the answers heading,
    // a selected cell, or the clue mode. Every one alone must count as changed since saving.
    for (auto change : std::vector<std::function<void(CrosswordDocument&)>>{
             [](CrosswordDocument& x) { x.EntryClues[0] = "Meows"; },
             [](CrosswordDocument& x) { x.PuzzleFont.colour = 255; },
             [](CrosswordDocument& x) { x.HeadingFont.size = 20; },
             [](CrosswordDocument& x) { x.AnswersHeading = "Answers"; },
             [](CrosswordDocument& x) { x.CellSelected[0] = true; },
             [](CrosswordDocument& x) { x.ClueMode = 0; },
         }) {
        CrosswordDocument changed = d;
        change(changed);
        QVERIFY(ChangedSinceSaved(saved, changed));
    }
}

void TestCrossword::letterSelectionStopsAtTwenty() {
    // A 20-letter across word and a 10-letter down word share cell 0, so row 0 is full and cells
    // 20, 40 and onward down to 180 hold letters. Cell 21 stays empty.
    CrosswordDocument d = HandLayout({{"abcdefghijklmnopqrst", 0, 0, ""}, {"abcdefghij", 0, 1, ""}});
    QVERIFY(!d.ToggleSelected(21)); // an empty cell
    // Toggling returns whether the selection changed. The first twenty cells fill it to its cap.
    for (int cell = 0; cell < 20; ++cell)
        QVERIFY(d.ToggleSelected(cell));
    QCOMPARE(d.SelectedBoxCount, 20);
    QVERIFY(!d.ToggleSelected(20)); // "Maximum 20!"
    QVERIFY(!d.CellSelected[20]);
    // Unselecting cell 5 frees a place, so cell 20 can now be taken and the count stays at twenty.
    QVERIFY(d.ToggleSelected(5));
    QVERIFY(d.ToggleSelected(20));
    QCOMPARE(d.SelectedBoxCount, 20);
    QVERIFY(!d.CellSelected[5] && d.CellSelected[20]);
}

// ---- file ----

void TestCrossword::writesAWordListAs281Lines() {
    // A word list with no layout must read and write back to exactly the fixture's bytes, in 281
    // CRLF lines.
    const std::string bytes = ReadFixture("crossword/good/wordlist.lxx");
    const auto read = ReadCrossword(bytes, "lxx");
    QVERIFY(read.Ok);
    QVERIFY(!read.HasPuzzle());
    QCOMPARE(read.Document.EntryWords[2], std::string("banana"));
    QCOMPARE(read.Document.EntryClues[6], std::string("Sweet, from a palm"));
    const std::string written = WriteCrossword(read.Document);
    QCOMPARE(CountLines(written), 281);
    QCOMPARE(written, bytes);
}

void TestCrossword::roundTripIsByteExact_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<QStringList>("extra");
    // Three laid-out documents, one per seed, with no extra words.
    for (int seed : {1, 2, 3})
        QTest::newRow(qPrintable(QString("made, seed %1").arg(seed))) << seed << QStringList{};
    // Where an older file has its first grid cell: a typed "0" is still a current file's word.
    QStringList zeros;
    // Eleven words of "0" fill entries 16 to 26.
    for (int i = 15; i < 26; ++i)
        zeros << "0";
    QTest::newRow("words 0") << 4 << zeros;
    // Editing a word discards the layout: the file is a word list that still carries the old starts.
    QTest::newRow("layout discarded") << 5 << QStringList{"-"};
}

void TestCrossword::roundTripIsByteExact() {
    QFETCH(int, seed);
    QFETCH(QStringList, extra);
    // The first fifteen animals, followed by the row's extra words.
    CrosswordDocument d = WordList(FortyWords().mid(0, 15) + extra);
    // The em dash becomes a single Western-1252 byte through Cp.
    d.SetClue(0, Cp(QString::fromUtf8("Big, grey, with a trunk — it never forgets")));
    RandomSource random(static_cast<std::uint64_t>(seed));
    d.SetLayout(MakeCrossword(d, random));
    d.InstructionsHeading = "Solve the crossword.\r\nWrite in capitals.";
    d.AnswersHeading = "Solution - animals";
    d.PuzzleFont = {"Arial", 12, true, true, 0};
    d.HeadingFont = {"Times New Roman", 18, false, false, 0};
    d.CrosswordBackgroundFill = true;
    d.CrosswordBackgroundColour = 0xC0FFC0;
    d.NumberSelectedBoxes = false;
    // Picks the first three letter cells in cell order but stores them in the order slots
    // backwards (2, 1, 0), so the written order differs from cell order. The count is updated as
    // each cell is picked.
    for (int cell = 0, picked = 0; cell < CrosswordCells && picked < 3; ++cell) {
        if (d.Layout.LetterGrid[static_cast<std::size_t>(cell)] == 0)
            continue;
        d.CellSelected[static_cast<std::size_t>(cell)] = true;
        d.SelectedOrder[static_cast<std::size_t>(2 - picked)] = cell;
        d.SelectedBoxCount = ++picked;
    }
    // This row blanks word 16 after the layout is made, which discards the layout but leaves the
    // old starts.
    if (extra == QStringList{"-"})
        d.SetWord(15, "");
    const std::string bytes = WriteCrossword(d);
    // The extension is upper-case here, and the reader must still take it as its own format.
    const auto read = ReadCrossword(bytes, "LXX");
    QVERIFY(read.Ok);
    QCOMPARE(read.HasPuzzle(), d.HasLayout());
    // Without a layout only the words, the retained starts and the rewritten bytes are compared,
    // followed by an early return.
    if (!d.HasLayout()) {
        QCOMPARE(CountLines(bytes), 281);
        QCOMPARE(read.Document.EntryWords, d.EntryWords);
        QCOMPARE(read.Document.Layout.WordStart, d.Layout.WordStart);
        QCOMPARE(WriteCrossword(read.Document), bytes);
        return;
    }
    // A laid-out document must come back equal in every field, then write identical bytes.
    QCOMPARE(read.Document, d);
    QCOMPARE(WriteCrossword(read.Document), bytes);
}

void TestCrossword::readsTheFullFixture() {
    const std::string bytes = ReadFixture("crossword/good/pets.lxx");
    CrosswordReadContext context;
    // The context's puzzle-font colour is set before reading.
    context.PuzzleFont.colour = 0xFF;
    const auto read = ReadCrossword(bytes, "lxx", context);
    QVERIFY(read.Ok);
    const auto& d = read.Document;
    QCOMPARE(d.EntryClues[0], std::string("A pet, purring"));
    QCOMPARE(d.Layout.FittedCount, 2);
    QCOMPARE(d.Layout.GridColumns, 3);
    QCOMPARE(d.Layout.GridRows, 3);
    QCOMPARE(d.PuzzleFont, (FontRecord{"Arial", 12, false, true, 0xFF}));
    QCOMPARE(d.HeadingFont, (FontRecord{"Times New Roman", 16, true, false, 0}));
    QCOMPARE(d.InstructionsHeading, std::string("Fill in the grid.\r\nUse capitals."));
    QVERIFY(d.CrosswordBackgroundFill);
    QCOMPARE(d.CrosswordBackgroundColour, 65535);
    QCOMPARE(d.SelectedBoxCount, 2);
    QVERIFY(d.CellSelected[1] && d.CellSelected[40]);
    // The order is cell 40 first, then cell 1.
    QCOMPARE(d.SelectedPosition(40), 1);
    QCOMPARE(d.SelectedPosition(1), 2);
    // Rewriting the read document reproduces the fixture byte for byte.
    QCOMPARE(WriteCrossword(d), bytes);
}

void TestCrossword::readsOlderLayout_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("puzzleSize");
    // The first grid cell stands where a 26th word would: "0" is seen there, a letter code fails later.
    QTest::newRow("first cell empty") << "older_zero.lxx" << 14;
    QTest::newRow("first cell a letter, no font sizes") << "older_letter.lxx" << 11;
}

void TestCrossword::readsOlderLayout() {
    QFETCH(QString, fixture);
    QFETCH(int, puzzleSize);
    const auto read = ReadCrossword(ReadFixture("crossword/good/" + fixture.toStdString()), "lxx");
    QVERIFY(read.Ok);
    QVERIFY(read.HasPuzzle());
    const auto& d = read.Document;
    QCOMPARE(d.EntryWords[0], std::string("bat"));
    QCOMPARE(d.EntryClues[1], std::string("Drives"));
    QVERIFY(d.EntryWords[25].empty());
    QCOMPARE(d.InstructionsHeading, std::string("Find the words.\r\nGood luck!\r\n"));
    QCOMPARE(d.AnswersHeading, std::string("Answers"));
    // The expected size comes from the row: 14 or 11.
    QCOMPARE(int(d.PuzzleFont.size), puzzleSize);
    // A packed italic-and-colour value: italic, colour 255.
    QVERIFY(d.PuzzleFont.italic);
    QCOMPARE(d.PuzzleFont.colour, 255);
    QVERIFY(d.PuzzleFont.bold);
}

void TestCrossword::optionalTailMayBeMissing() {
    const std::string full = ReadFixture("crossword/good/pets.lxx");
    // Cut after the heading font's italic field (field 3.9): sizes and the rest keep their values.
    std::size_t cut = full.find("Times New Roman\r\n");
    for (int i = 0; i < 3; ++i)
        cut = full.find("\r\n", cut) + 2;
    CrosswordReadContext context;
    // The file no longer holds a size, so the context's size of 9 must survive the read.
    context.PuzzleFont.size = 9;
    const auto read = ReadCrossword(full.substr(0, cut), "lxx", context);
    QVERIFY(read.Ok);
    QVERIFY(read.HasPuzzle());
    QCOMPARE(int(read.Document.PuzzleFont.size), 9);
    QVERIFY(read.Document.InstructionsHeading.empty());
    QCOMPARE(read.Document.SelectedBoxCount, 0);
    // A selected cell outside the grid drops the selection, the rest of the tail still reads.
    std::string bad = full;
    // In the full fixture these three lines run from the background colour to the start of the
    // selection. The line reading 1 becomes 401, a cell past the grid.
    const std::string selection = " 65535 \r\n 2 \r\n 1 \r\n";
    bad.replace(bad.find(selection), selection.size(), " 65535 \r\n 2 \r\n 401 \r\n");
    const auto badRead = ReadCrossword(bad, "lxx");
    QVERIFY(badRead.Ok);
    // The bad cell drops the whole selection count, yet the order slot still reads 40, so the rest
    // of the tail was read.
    QCOMPARE(badRead.Document.SelectedBoxCount, 0);
    QCOMPARE(badRead.Document.SelectedOrder[0], 40);
}

void TestCrossword::selectionMovesWithTheCroppedGrid() {
    // A one-word layout saved in row 2 and column 1 (the maker crops at most nine empty rows, so a word
    // laid in row 11 keeps two above it): opening crops it to the corner, and the hidden word "TC" of
    // cells 43 and 41 must still read "TC".
    CrosswordDocument d = WordList({"CAT"});
    auto& L = d.Layout;
    L.FittedCount = 1;
    // Start 41 is row 2, column 1, so C, A and T sit in cells 41, 42 and 43. Cropping shifts
    // everything by 41, and the selected cells 43 and 41 become 2 and 0.
    L.WordStart[0] = 41;
    L.EntryPlaced[0] = true;
    for (int n = 0; n < 3; ++n)
        L.LetterGrid[static_cast<std::size_t>(41 + n)] = static_cast<std::int16_t>("CAT"[n]);
    d.CellSelected[41] = d.CellSelected[43] = true;
    d.SelectedBoxCount = 2;
    d.SelectedOrder[0] = 43;
    d.SelectedOrder[1] = 41;
    d.SelectedOrder[2] = 7; // past the count: not a cell of the hidden word, stays as written

    const auto read = ReadCrossword(WriteCrossword(d), "lxx");
    QVERIFY(read.Ok);
    const auto& r = read.Document;
    QCOMPARE(r.Layout.WordStart[0], 0);
    QCOMPARE(r.SelectedBoxCount, 2);
    QVERIFY(r.CellSelected[0] && r.CellSelected[2]);
    QCOMPARE(std::count(r.CellSelected.begin(), r.CellSelected.end(), true), 2);
    QCOMPARE(r.SelectedOrder[0], 2);
    QCOMPARE(r.SelectedOrder[1], 0);
    QCOMPARE(r.SelectedOrder[2], 7);
    // The first ordered cell must still hold T after the shift.
    QCOMPARE(int(r.Layout.LetterGrid[static_cast<std::size_t>(r.SelectedOrder[0])]), int('T'));
    // Read again, the cropped grid and its selection stay where they are.
    QCOMPARE(ReadCrossword(WriteCrossword(r), "lxx").Document, r);
}

void TestCrossword::imports_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("keepAll");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("clues");
    // Expected words are the ones each importer keeps. Rows without clues expect none. The two
    // list.txt rows read the same file with and without KeepAllCharacters, which keeps spaces,
    // hyphens and the digits-only line that are otherwise dropped.
    QTest::newRow("word scrambler: letters only, first 40")
        << "scrambler.lxs" << false
        << QStringList{"icecream", "NewYork", "abc", QString::fromUtf8("café"), QString::fromUtf8("šuma")}
        << QStringList{};
    QTest::newRow("older word scrambler")
        << "scrambler_old25.lxs" << false << QStringList{"icecream", QString::fromUtf8("café"), "uma"} << QStringList{};
    QTest::newRow("wordsearch") << "wordsearch.lxw" << false << QStringList{"lion", "tiger", "zebra"}
                                << QStringList{"King of beasts", "Striped cat", ""};
    QTest::newRow("older wordsearch") << "wordsearch_old.lxw" << false << QStringList{"otter", "seal"}
                                      << QStringList{"Swims", "Barks too"};
    // Its first word typed with Ctrl+D: the older reader takes a word that starts with a digit.
    QTest::newRow("older wordsearch, word with a digit")
        << "wordsearch_old_digit.lxw" << false << QStringList{"4x4", "seal"} << QStringList{"Swims", "Barks too"};
    QTest::newRow("text list") << "list.txt" << false
                               << QStringList{"horse", "sheep", "goat", "cow", "guineapig", "hippopotamusrhinoceros",
                                              "",      "moose"}
                               << QStringList{};
    QTest::newRow("text list with Ctrl+D")
        << "list.txt" << true
        << QStringList{"horse", "sheep", "goat", "cow", "guinea pig", "hippopotamus-rhinoceros", "42", "moose"}
        << QStringList{};
}

void TestCrossword::imports() {
    QFETCH(QString, fixture);
    QFETCH(bool, keepAll);
    QFETCH(QStringList, words);
    QFETCH(QStringList, clues);
    CrosswordReadContext context;
    context.KeepAllCharacters = keepAll;
    // The extension is taken as the fixture name's last three characters, which picks the
    // importer.
    const std::string ext = fixture.right(3).toStdString();
    const auto read = ReadCrossword(ReadFixture("crossword/good/" + fixture.toStdString()), ext, context);
    QVERIFY(read.Ok);
    QVERIFY(!read.HasPuzzle());
    const auto& d = read.Document;
    for (int i = 0; i < words.size(); ++i)
        QCOMPARE(d.EntryWords[static_cast<std::size_t>(i)], Cp(words[i]));
    for (int i = 0; i < clues.size(); ++i)
        QCOMPARE(d.EntryClues[static_cast<std::size_t>(i)], Cp(clues[i]));
    if (fixture == "scrambler.lxs")
        QVERIFY(!d.EntryWords[39].empty()); // 42 words in the file, 40 taken
    // The clue mode follows the file: own clues when it gives any, plain words otherwise.
    QCOMPARE(d.ClueMode, clues.isEmpty() ? int(ClueModeWords) : int(ClueModeOwnClues));
}

void TestCrossword::damagedFilesGiveTheMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("extension");
    auto fixture = [](const char* name) {
        return QByteArray::fromStdString(ReadFixture(std::string("crossword/broken/") + name));
    };
    QTest::newRow("cut short") << fixture("cut_short.lxx") << "lxx";
    QTest::newRow("word start 400") << fixture("start_400.lxx") << "lxx";
    QTest::newRow("sorted index 40") << fixture("sorted_40.lxx") << "lxx";
    QTest::newRow("garbage") << fixture("garbage.lxx") << "lxx";
    QTest::newRow("empty file") << QByteArray() << "lxx";
    // Every line reading 84 in the full fixture becomes 300, since QByteArray::replace replaces
    // all matches.
    QByteArray grid = QByteArray::fromStdString(ReadFixture("crossword/good/pets.lxx"));
    grid.replace(" 84 \r\n", " 300 \r\n"); // a letter code no code page has
    QTest::newRow("grid code 300") << grid << "lxx";
    // The last two rows feed bytes straight in, for the scrambler and wordsearch importers.
    QTest::newRow("scrambler cut short") << QByteArray("\"ab\"\r\n\"ba\"\r\n") << "lxs";
    QTest::newRow("wordsearch garbage") << QByteArray("x,y\r\n\"unclosed") << "lxw";
}

void TestCrossword::damagedFilesGiveTheMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, extension);
    // A failed read must leave a document with no puzzle, no layout, default fonts and empty
    // headings.
    const auto read = ReadCrossword(bytes.toStdString(), extension.toStdString());
    QVERIFY(!read.Ok);
    QVERIFY(!read.HasPuzzle());
    QVERIFY(!read.Document.HasLayout());
    QCOMPARE(read.Document.PuzzleFont, FontRecord{});
    QVERIFY(read.Document.InstructionsHeading.empty() && read.Document.AnswersHeading.empty());
    // The tool wraps the same failure with the message text, yet still hands back a document.
    const auto outcome = CrosswordTool().read(bytes.toStdString(), extension.toStdString(), CodePage::Western1252);
    QVERIFY(!outcome.ok);
    QCOMPARE(QString::fromStdString(outcome.message), QString("Cannot read file!"));
    QVERIFY(outcome.document);
}

void TestCrossword::dialogTexts() {
    const auto english = CrosswordOpenFilters(English(), LanguageEnglish);
    QCOMPARE(english.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(english[0].label), QString("Crossword Files (*.lxx)"));
    QCOMPARE(QString::fromStdString(english[1].label), QString("All Compatible Files (*.lx*)"));
    QCOMPARE(english[1].pattern, std::string("*.lx*"));
    Catalogue french;
    LoadCatalogue(LanguageFrench, french);
    // Only the label's opening is checked: catalogue texts 168 and 169 joined by a space.
    const auto frenchFilter = CrosswordOpenFilters(french, LanguageFrench)[0].label;
    QVERIFY(QString::fromStdString(frenchFilter)
                .startsWith(QString::fromStdString(CatalogueText(french, 168) + " " + CatalogueText(french, 169))));
    QCOMPARE(QString::fromStdString(CrosswordSaveFilter(English()).label), QString("Crossword Puzzle (*.lxx)"));
    // With no name the heading is the bare word; with a name the name follows " - ".
    QCOMPARE(DefaultAnswersHeading(English(), ""), std::string("Solution"));
    QCOMPARE(DefaultAnswersHeading(English(), "pets"), std::string("Solution - pets"));
}

// ---- sheets ----

namespace {
// Reads the pets fixture and does not check Ok. readsTheFullFixture already proves the read
// succeeds and pins its contents: two fitted words in a 3 by 3 grid, with cells 40 and 1 selected.
CrosswordDocument Pets() {
    return ReadCrossword(ReadFixture("crossword/good/pets.lxx"), "lxx").Document;
}
CrosswordSheetContext Context() {
    // English catalogue, Western 1252, and the preview flag off.
    return {&English(), CodePage::Western1252, false};
}
} // namespace

void TestCrossword::worksheetPositions() {
    CrosswordDocument d = Pets();
    d.PuzzleFont.colour = 0x0000FF;
    RecordingSurface page;
    QVERIFY(DrawCrosswordWorksheet(page, d, Context()));
    // The grid is centred: (11640 - 3 * 450) / 2 = 10290 / 2 = 5145 twips.
    const double x0 = (11640 - 3 * 450) / 2;
    QCOMPARE(x0, 5145.0);

    // Heading: two lines from x 800, y 900 in the heading font (16 points: 320 twips a line).
    const auto lines = page.TextLines();
    const auto* heading = FindLine(lines, "Fill in the grid.");
    QVERIFY(heading);
    QCOMPARE(heading->x, 800.0);
    QCOMPARE(heading->y, 900.0);
    // The grid's top is the heading's y, plus two 320-twip lines, plus a 350-twip gap: 1890.
    const double y0 = 900 + 2 * 320 + 350;

    // Five letter boxes of 450 by 390; the fill outline around the 3 x 3 grid.
    std::vector<std::pair<double, double>> boxes;
    // Only full-size boxes above the grid's bottom edge count as letter boxes, which leaves the
    // hidden-word row out. The 1350-wide outline must be 3 * 390 high.
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Box)) {
        if (op.x2 - op.x1 == 450 && op.y2 - op.y1 == 390 && op.y1 < y0 + 3 * 390)
            boxes.push_back({op.x1, op.y1});
        if (op.x2 - op.x1 == 1350)
            QCOMPARE(op.y2 - op.y1, 1170.0);
    }
    const std::vector<std::pair<double, double>> expected = {
        {x0, y0}, {x0 + 450, y0}, {x0 + 900, y0}, {x0, y0 + 390}, {x0, y0 + 780}};
    // The letter boxes are cells 0, 1 and 2 across and 20 and 40 down, in that order.
    QCOMPARE(boxes, expected);
    // Four filled boxes: the nine cells of the 3 by 3 grid less its five letters.
    QCOMPARE(page.OpsOfKind(RecordingSurface::Kind::FilledBox).size(), std::size_t(4));

    // Clue number 1 at x + 20, y + 20; hidden-word positions at x + 330 (cell 40 is first, cell 1 second).
    auto textAt = [&](double x, double y) {
        for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text))
            if (op.x1 == x && op.y1 == y)
                return op.text;
        return std::string();
    };
    // Cell 0 shows clue number 1, cell 40 (row 2, column 0) the hidden-word position 1, and cell 1
    // the position 2.
    QCOMPARE(textAt(x0 + 20, y0 + 20), std::string("1"));
    QCOMPARE(textAt(x0 + 330, y0 + 780 + 20), std::string("1"));
    QCOMPARE(textAt(x0 + 450 + 330, y0 + 20), std::string("2"));

    // Circles of radius 300 around the two selected cells, in the puzzle font's colour.
    const auto circles = page.OpsOfKind(RecordingSurface::Kind::Circle);
    QCOMPARE(circles.size(), std::size_t(2));
    // The circles are expected at cell 1 first, then cell 40. Each is centred 225 across and 210
    // down within its cell.
    QCOMPARE(circles[0].x1, x0 + 450 + 225);
    QCOMPARE(circles[0].y1, y0 + 210);
    QCOMPARE(circles[1].x1, x0 + 225);
    QCOMPARE(circles[1].y1, y0 + 780 + 210);
    QCOMPARE(circles[0].x2, 300.0);
    QCOMPARE(circles[0].colour, Rgb(0x0000FF));

    // The hidden-word row: two boxes centred on the page, below the grid.
    const double rowLeft = (page.Width() - 2 * 450) / 2;
    bool rowFound = false;
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Box))
        if (op.x1 == rowLeft && op.y1 > y0 + 3 * 390 + 240)
            rowFound = true;
    QVERIFY(rowFound);

    // Clue lists: across numbers at 675 with the clue at 1228, down at 5900 with the clue at 6450.
    const auto* across = FindLine(lines, "A pet, purring");
    QVERIFY(across);
    QCOMPARE(across->x, 675.0);
    // The clue number is padded to four characters and joined to the clue on one recorded line.
    QCOMPARE(QString::fromStdString(across->text), QString("   1A pet, purring"));
    const auto* down = FindLine(lines, "Has four wheels");
    QVERIFY(down);
    QCOMPARE(down->x, 5900.0);
    const auto* acrossHead = FindLine(lines, "Across:");
    const auto* downHead = FindLine(lines, "Down:");
    QVERIFY(acrossHead && downHead);
    QCOMPARE(acrossHead->x, 9 * 120.0); // column 10 of a 12-point font
    QCOMPARE(downHead->x, 6000.0);
    // The Down heading sits 250 twips below the Across heading.
    QCOMPARE(downHead->y, acrossHead->y + 250);
    QVERIFY(!FindLine(lines, "Barks"));
}

void TestCrossword::worksheetClueModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Mode 0 prints no clues, mode 1 the words as typed without upper-casing, and mode 2 the clue
    // lists with headings.
    QTest::newRow("no clues") << 0 << QStringList{} << QStringList{"Across:", "cat", "A pet"};
    QTest::newRow("word list as typed") << 1 << QStringList{"cat", "car"} << QStringList{"dog", "CAT", "Across:"};
    QTest::newRow("own clues") << 2 << QStringList{"Across:", "Down:", "Has four wheels"} << QStringList{"Barks"};
}

void TestCrossword::worksheetClueModes() {
    QFETCH(int, mode);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    CrosswordDocument d = Pets();
    d.ClueMode = mode;
    RecordingSurface page;
    QVERIFY(DrawCrosswordWorksheet(page, d, Context()));
    const auto lines = page.TextLines();
    for (const auto& text : present)
        QVERIFY2(FindLine(lines, text.toStdString()), qPrintable(text));
    for (const auto& text : absent)
        QVERIFY2(!FindLine(lines, text.toStdString()), qPrintable(text));
    // Clue numbers show in the grid only with own clues.
    bool numberInGrid = false;
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text))
        numberInGrid = numberInGrid || (op.text == "1" && op.font.size == 6 && op.x1 == 5145 + 20);
    QCOMPARE(numberInGrid, mode == 2);
}

void TestCrossword::longCluesBreak() {
    CrosswordDocument d = Pets();
    // At 10 points the recorder charges 100 twips a character, so the break point can be
    // predicted.
    d.PuzzleFont.size = 10; // 100 twips a character on the recorder
    d.SetClue(0, "Supercalifragilisticexpialidociousandevenlongerthanthatone ends here");
    RecordingSurface page;
    QVERIFY(DrawCrosswordWorksheet(page, d, Context()));
    std::vector<RecordingSurface::TextLine> clueLines;
    // Continuation lines start at 1228. The first line is picked up by the word it contains.
    for (const auto& l : page.TextLines())
        if (l.x == 1228 || l.text.find("Supercali") != std::string::npos)
            clueLines.push_back(l);
    QVERIFY(clueLines.size() >= 2);
    // The long word is split with a hyphen once it passes 5600; later lines start at 1228.
    QVERIFY(clueLines.front().text.back() == '-');
    for (std::size_t i = 1; i < clueLines.size(); ++i) {
        QCOMPARE(clueLines[i].x, 1228.0);
        QVERIFY(clueLines[i].text.front() != ' ');
    }
    std::string joined;
    for (const auto& l : clueLines)
        joined += l.text;
    QVERIFY(joined.find("ends") != std::string::npos && joined.find("here") != std::string::npos);
}

// Clue lists too long for the page continue on the next pages, every clue whole on one page.
void TestCrossword::clueListsThatDoNotFitContinue() {
    CrosswordDocument d = Pets();
    // A 300-point font makes the clue lists too long for one page.
    d.PuzzleFont.size = 300;
    RecordingSurface page;
    QVERIFY(DrawCrosswordWorksheet(page, d, Context()));
    QVERIFY(page.PageCount() > 1);
    // Nothing may be drawn above the page top or below PageBottom on any page.
    for (const auto& op : page.Ops())
        QVERIFY2(op.y1 >= 0 && op.y2 <= page.PageBottom(), op.text.c_str());
    SheetOptions options;
    std::string message;
    // The tool's sheet path with default options must draw the same number of pages and leave no
    // message.
    CrosswordToolDocument tool(d, CodePage::Western1252);
    RecordingSurface page2;
    QVERIFY(tool.DrawSheet(page2, options, message));
    QVERIFY(message.empty());
    QCOMPARE(page2.PageCount(), page.PageCount());
}

void TestCrossword::answerSheet() {
    CrosswordDocument d = Pets();
    d.ClueMode = ClueModeNone; // numbers print on the answer sheet whatever the clue mode
    d.PuzzleFont.colour = 0x800000;                              // navy clues
    d.HeadingFont = {"Times New Roman", 18, true, true, 0x008000}; // a green heading
    RecordingSurface page;
    DrawCrosswordAnswerSheet(page, d, Context());
    // On the answer sheet the grid starts at y 2500; x0 is the same centred 5145.
    const double x0 = 5145, y0 = 2500;
    auto texts = page.OpsOfKind(RecordingSurface::Kind::Text);
    auto at = [&](double x, double y) {
        for (const auto& op : texts)
            if (op.x1 == x && op.y1 == y)
                return op;
        return RecordingSurface::Op{};
    };
    QCOMPARE(at(800, 1000).text, std::string("Solution - pets"));
    // The heading in the heading font and its colour, whatever colour the clues take.
    QCOMPARE(at(800, 1000).font, (SurfaceFont{"Times New Roman", 18, true, true}));
    QCOMPARE(at(800, 1000).colour, Rgb(0x008000));
    // Letters sit 140 across and 40 down in their cell, in bold Arial 12. Cell 0 holds C and cell
    // 2 holds T.
    QCOMPARE(at(x0 + 140, y0 + 40).text, std::string("C"));
    QCOMPARE(at(x0 + 140, y0 + 40).font, (SurfaceFont{"Arial", 12, true, false}));
    QCOMPARE(at(x0 + 900 + 140, y0 + 40).text, std::string("T"));
    // Clue numbers print at the cell's left edge in size 6. The hidden-word position for cell 40
    // prints 300 across.
    QCOMPARE(at(x0, y0 + 20).text, std::string("1"));
    QCOMPARE(at(x0, y0 + 20).font.size, 6.0);
    QCOMPARE(at(x0 + 300, y0 + 780).text, std::string("1")); // cell 40 is the hidden word's first letter
    // The hidden word's boxes hold cell 40's R and cell 1's A, in size 14.
    std::string hidden;
    for (const auto& op : texts)
        if (op.font.size == 14)
            hidden += op.text;
    // Text in size 14 appears only in the hidden-word boxes: R from cell 40, then A from cell 1.
    QCOMPARE(hidden, std::string("RA"));
    QCOMPARE(page.OpsOfKind(RecordingSurface::Kind::Circle).size(), std::size_t(2));
    // The first box's line is 60 twips wide on the sheet; in the preview below it is 45.
    QCOMPARE(page.OpsOfKind(RecordingSurface::Kind::Box).front().widthTwips, 4 * 15.0);

    // The preview: the heading in plain Arial 12 and thinner grid lines.
    RecordingSurface preview(CrosswordPreviewWidth, CrosswordPreviewHeight);
    CrosswordSheetContext previewContext = Context();
    previewContext.preview = true;
    DrawCrosswordAnswerSheet(preview, d, previewContext);
    QCOMPARE(preview.OpsOfKind(RecordingSurface::Kind::Text).front().font, (SurfaceFont{"Arial", 12, false, false}));
    QCOMPARE(preview.OpsOfKind(RecordingSurface::Kind::Box).front().widthTwips, 3 * 15.0);
}

void TestCrossword::twentyRowGridPrintsTheLastCell() {
    // Two 20-letter words: across from cell 0 and down from cell 19. They share the T at cell 19,
    // and the down word's last letter M lands in cell 399.
    const CrosswordDocument d =
        HandLayout({{"abcdefghijklmnopqrst", 0, 0, "Across"}, {"tuvwxyzabcdefghijklm", 19, 1, "Down"}});
    QCOMPARE(d.Layout.GridRows, 20);
    QCOMPARE(d.Layout.GridColumns, 20);
    // A 30000-twip page is tall enough for twenty rows of 390.
    RecordingSurface page(11520, 30000);
    DrawCrosswordAnswerSheet(page, d, Context());
    // (11640 - 9000) / 2 = 1320. The last cell's M sits 19 cells across and 19 down, at the usual
    // 140 and 40 offsets.
    const double x0 = (11640 - 20 * 450) / 2;
    bool last = false;
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text))
        last = last || (op.text == "M" && op.x1 == x0 + 19 * 450 + 140 && op.y1 == 2500 + 19 * 390 + 40);
    QVERIFY(last);
}

void TestCrossword::picturesAndCluesText() {
    CrosswordDocument d = Pets();
    // Without circles the picture is the grid with a 15-twip margin.
    CrosswordDocument plain = d;
    // Clearing the selection removes the circles, leaving the grid plus a 15-twip margin on each
    // side.
    plain.CellSelected.fill(false);
    plain.SelectedBoxCount = 0;
    QCOMPARE(CrosswordPictureSizeOf(plain, false).width, 3 * 450 + 30.0);
    QCOMPARE(CrosswordPictureSizeOf(plain, false).height, 3 * 390 + 30.0);
    // Circles round selected cells at the grid's edges (cell 40 in the first column, cell 1 in the
    // first row) get room all round.
    const auto puzzle = CrosswordPictureSizeOf(d, false);
    // With circles the width gains 180. The height gains 660 for the hidden-word row on the puzzle
    // and 600 on the solution, plus the same 180.
    QCOMPARE(puzzle.width, 3 * 450 + 30 + 180.0);
    QCOMPARE(puzzle.height, 3 * 390 + 30 + 660 + 180.0);
    QCOMPARE(CrosswordPictureSizeOf(d, true).height, 3 * 390 + 30 + 600 + 180.0);
    RecordingSurface picture(puzzle.width, puzzle.height);
    DrawCrosswordPuzzlePicture(picture, d, Context());
    // Everything drawn lies inside the picture, the hidden-word row and the circles included.
    QCOMPARE(picture.OpsOfKind(RecordingSurface::Kind::Circle).size(), std::size_t(2));
    for (const auto& op : picture.Ops()) {
        if (op.kind == RecordingSurface::Kind::Circle) {
            // A circle reaches its radius plus half its pen width from its centre, and all of that
            // must lie inside the picture.
            const double reach = op.x2 + op.widthTwips / 2;
            QVERIFY(op.x1 - reach >= 0 && op.y1 - reach >= 0);
            QVERIFY(op.x1 + reach <= puzzle.width && op.y1 + reach <= puzzle.height);
            continue;
        }
        QVERIFY(op.x1 >= 0 && op.y1 >= 0 && op.y1 <= puzzle.height && op.x1 <= puzzle.width);
        if (op.kind == RecordingSurface::Kind::Box)
            QVERIFY(op.y2 <= puzzle.height && op.x2 <= puzzle.width);
    }
    // The puzzle picture prints none of the layout's letters C, A, T and R; the solution picture
    // does.
    QCOMPARE(picture.AllText().find_first_of("CATR"), std::string::npos);
    RecordingSurface solution(puzzle.width, CrosswordPictureSizeOf(d, true).height);
    DrawCrosswordSolutionPicture(solution, d, Context());
    QVERIFY(solution.AllText().find('C') != std::string::npos);

    // On screen: cells of 345 by 300 from the corner, the letters centred in 300 twips, Arial 14.
    const auto screenSize = CrosswordScreenSizeOf(d);
    QCOMPARE(screenSize.width, 3 * 345 + 15.0);
    QCOMPARE(screenSize.height, 3 * 300 + 15.0);
    RecordingSurface screen(screenSize.width, screenSize.height);
    DrawCrosswordScreen(screen, d, CodePage::Western1252);
    const auto letters = screen.OpsOfKind(RecordingSurface::Kind::Text);
    QCOMPARE(letters.size(), std::size_t(5));
    // Five letters are drawn in cell order. The second is A in cell 1, at 345 + (300 - 140) / 2.
    // The fifth, cell 40, is on row 2 at y 600.
    QCOMPARE(letters[1].text, std::string("A"));
    QCOMPARE(letters[1].x1, 345 + (300 - 140) / 2.0);
    QCOMPARE(letters[1].font, (SurfaceFont{"Arial", 14, false, false}));
    QCOMPARE(letters[4].y1, 600.0);
    QCOMPARE(screen.OpsOfKind(RecordingSurface::Kind::FilledBox).size(), std::size_t(4));

    // Own clues give both lists. Word mode pads each word to ten characters. Mode none has no clue
    // text at all.
    QCOMPARE(*CrosswordCluesText(d, English(), CodePage::Western1252),
             std::string("Across:\n\n  1  A pet, purring\n\nDown:\n\n  1  Has four wheels\n"));
    d.ClueMode = ClueModeWords;
    QCOMPARE(*CrosswordCluesText(d, English(), CodePage::Western1252), std::string("Words:\n\ncat       car       "));
    d.ClueMode = ClueModeNone;
    QVERIFY(!CrosswordCluesText(d, English(), CodePage::Western1252));
}

// ---- the command-line entry ----

namespace {
// The input is converted to Western 1252 and its line breaks normalised. The request keeps
// pointers to the local random source and arguments, which stay valid only until make returns.
MakeOutcome RunMake(const std::string& utf8Input, std::vector<std::string> args, std::uint64_t seed = 11) {
    RandomSource random(seed);
    ToolArgs toolArgs(std::move(args));
    MakeRequest request;
    request.input = NormalizeLineBreaks(FromUtf8(utf8Input, CodePage::Western1252));
    request.random = &random;
    request.args = &toolArgs;
    return CrosswordTool().make(request);
}
} // namespace

void TestCrossword::commandLineMake() {
    // A tab separates a word from its clue. Otter has none, so the third entry's clue is expected
    // empty.
    const auto outcome =
        RunMake("horse\tIt neighs\nzebra\tStriped horse\notter\nsheep\tSays baa\n", {"--attempts", "300"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(outcome.document && outcome.document->HasPuzzle());
    const auto json =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.document->InfoJson(CodePage::Western1252)));
    QVERIFY(json.isObject());
    const auto info = json.object();
    QCOMPARE(info["tool"].toString(), QString("crossword"));
    QCOMPARE(info["made"].toBool(), true);
    QCOMPARE(info["word_count"].toInt(), 4);
    QCOMPARE(info["clue_mode"].toInt(), 2);
    QCOMPARE(info["fitted"].toInt(), 4);
    const int columns = info["columns"].toInt();
    const auto grid = info["grid"].toArray();
    // The grid array has one string per row, each as long as the column count.
    QCOMPARE(grid.size(), info["rows"].toInt());
    for (const auto& row : grid)
        QCOMPARE(row.toString().size(), columns);
    const auto entries = info["entries"].toArray();
    QCOMPARE(entries.size(), 4);
    std::set<int> numbers;
    for (const auto& value : entries) {
        const auto e = value.toObject();
        QVERIFY(e["placed"].toBool());
        const int start = e["start"].toInt();
        const QString word = e["word"].toString().toUpper();
        const bool down = e["direction"].toString() == "down";
        // The word reads off the grid from its start.
        for (int n = 0; n < word.size(); ++n) {
            const int cell = start + n * (down ? 20 : 1);
            QCOMPARE(grid[cell / 20].toString()[cell % 20], word[n]);
        }
        QVERIFY(e["number"].toInt() >= 1);
        numbers.insert(e["number"].toInt());
    }
    // The smallest clue number is 1.
    QCOMPARE(*numbers.begin(), 1);
    QCOMPARE(entries[2].toObject()["clue"].toString(), QString(""));

    // Two words with no common letter: exit code 1, the sorry message naming the left-out word,
    // yet the document still has a puzzle.
    const auto sorry = RunMake("abc\nxyz\n", {});
    QCOMPARE(sorry.exitCode, 1);
    QCOMPARE(QString::fromStdString(sorry.message),
             QString("Sorry! I have only managed 1 words.\nWords left out: xyz"));
    QVERIFY(sorry.document && sorry.document->HasPuzzle());
}

void TestCrossword::commandLineMakeRefusals_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("args");
    QString many;
    // Forty-one words, one more than a list holds.
    for (int i = 0; i < 41; ++i)
        many += "word\n";
    // Each row must make the tool throw UsageError: an unknown option, zero attempts, too many
    // words, an unknown search, a search time without the search, or a time above 1000 ms.
    QTest::newRow("unknown option") << "cat\n" << QStringList{"--size", "3"};
    QTest::newRow("attempts 0") << "cat\n" << QStringList{"--attempts", "0"};
    QTest::newRow("41 words") << many << QStringList{};
    QTest::newRow("unknown search") << "cat\n" << QStringList{"--search", "deep"};
    QTest::newRow("search time without the search") << "cat\n" << QStringList{"--search-ms", "50"};
    QTest::newRow("search time over a second") << "cat\n" << QStringList{"--search", "thorough", "--search-ms", "1001"};
}

void TestCrossword::commandLineMakeWithoutWords() {
    // No word to make a puzzle of: the engine refuses (exit 1) with the message asking for words.
    const auto outcome = RunMake("\n123\n\n", {});
    QVERIFY(!outcome.document);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.message, std::string("Enter the words you wish to appear in the puzzle."));
}

void TestCrossword::commandLineMakeRefusals() {
    QFETCH(QString, input);
    QFETCH(QStringList, args);
    std::vector<std::string> list;
    for (const auto& a : args)
        list.push_back(a.toStdString());
    // Only a thrown UsageError counts as a refusal. A normal return leaves refused false.
    bool refused = false;
    try {
        RunMake(input.toStdString(), list);
    } catch (const UsageError&) {
        refused = true;
    }
    QVERIFY(refused);
}

void TestCrossword::commandLineReadRenderExport() {
    // convert: a Wordsearch document into a crossword word list.
    const auto imported =
        CrosswordTool().read(ReadFixture("crossword/good/wordsearch.lxw"), "lxw", CodePage::Western1252);
    // A wordsearch converts into a crossword word list with no puzzle. Rewriting it as .lxx keeps
    // its words and clues.
    QVERIFY(imported.ok);
    QVERIFY(!imported.document->HasPuzzle());
    const auto reread = ReadCrossword(imported.document->Write(), "lxx");
    QCOMPARE(reread.Document.EntryWords[1], std::string("tiger"));
    QCOMPARE(reread.Document.EntryClues[0], std::string("King of beasts"));
    std::string message;
    RecordingSurface empty;
    // With no puzzle there is nothing to draw, and no picture to export.
    QVERIFY(!imported.document->DrawSheet(empty, {}, message));
    QVERIFY(!imported.document->Export("puzzle"));

    const auto pets = CrosswordTool().read(ReadFixture("crossword/good/pets.lxx"), "lxx", CodePage::Western1252);
    QVERIFY(pets.ok && pets.document->HasPuzzle());
    // Command-line options replace the heading and switch to the word-list clue mode, so the plain
    // word "car" is printed.
    SheetOptions options;
    options.instructionsHeading = "Heading from the command line";
    options.clueMode = 1;
    RecordingSurface page;
    QVERIFY(pets.document->DrawSheet(page, options, message));
    QVERIFY(FindLine(page.TextLines(), "Heading from the command line"));
    QVERIFY(FindLine(page.TextLines(), "car"));
    // The answers flag draws the answer sheet under its own heading.
    options.answers = true;
    options.answersHeading = "Key";
    RecordingSurface answers;
    QVERIFY(pets.document->DrawSheet(answers, options, message));
    QVERIFY(FindLine(answers.TextLines(), "Key"));

    const auto picture = pets.document->Export("solution");
    QVERIFY(picture && picture->isPicture && picture->draw);
    // 3 * 450 + 30 is 1380, and 180 more leaves room for the circles.
    QCOMPARE(picture->widthTwips, 1380.0 + 180); // room for the circles of the hidden word's cells
    RecordingSurface surface(picture->widthTwips, picture->heightTwips);
    picture->draw(surface);
    QVERIFY(surface.AllText().find('T') != std::string::npos);
    const auto clues = pets.document->Export("clues");
    QVERIFY(clues && !clues->isPicture);
    QVERIFY(clues->text.find("Has four wheels") != std::string::npos);
    // "text" is not an export the crossword offers, so none is returned.
    QVERIFY(!pets.document->Export("text"));
}

// Runs the tests without creating a QApplication. The moc include supplies the Q_OBJECT code for a
// class declared in this .cpp.
QTEST_APPLESS_MAIN(TestCrossword)
#include "test_crossword.moc"
