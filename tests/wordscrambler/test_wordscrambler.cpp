// The Word Scrambler: scrambling and the phrase table checked as properties over many seeds, the
// .lxs file byte for byte against fixtures, the imports, the sheets on the recording surface and the
// registry entry the command-line tool calls.

#include "cli/cli.h"
#include "print/recording_surface.h"
#include "test_support.h"
#include "text/charset.h"
#include "text/codepage.h"
#include "tools.h"
#include "wordscrambler/scrambler.h"
#include "wordscrambler/scrambler_document.h"
#include "wordscrambler/scrambler_sheets.h"
#include "wordscrambler/tool_entry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using namespace lexorin;

namespace {

// A clock that moves on a fixed step at every reading, so that a retry loop's time is counted in reads.
class SteppingClock final : public Clock {
public:
    // The step is the fixed amount each reading adds. For example, 0.1 means ten readings move the
    // clock one second forward.
    explicit SteppingClock(double step) : step_(step) {}
    // The step is added before the value is returned, so the first reading already equals the
    // step. Reading this clock is what moves it forward.
    double Seconds() override { return now_ += step_; }
    // Now reports the time without adding a step, so a test can inspect the clock without counting
    // as one more reading.
    double Now() const { return now_; }

private:
    double step_;
    double now_ = 0;
};

// Only space, hyphen and full stop split a word. An apostrophe is not a separator, so "don't" is
// one segment, and the scramble test checks its apostrophe separately.
bool IsSeparator(char c) {
    return c == ' ' || c == '-' || c == '.';
}

// Splits at separators and drops empty pieces, so "U.S.A." gives U, S, A and "-ab" gives just ab.
// Comparing these lists before and after a scramble shows whether letters moved between segments.
std::vector<std::string> Segments(const std::string& word) {
    std::vector<std::string> out;
    std::string current;
    for (char c : word) {
        if (IsSeparator(c)) {
            if (!current.empty())
                out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        out.push_back(current);
    return out;
}

// Takes the string by value and sorts the copy. Two strings come out equal exactly when they hold
// the same bytes the same number of times; "tac" and "cat" both give "act".
std::string Sorted(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
}

// Turns a UTF-8 literal into single-byte code page 1250 text, the form the words are stored in.
// Cp1252 below does the same for the Western page.
std::string Cp1250(const char* utf8) {
    return FromUtf8(utf8, CodePage::Central1250);
}
std::string Cp1252(const char* utf8) {
    return FromUtf8(utf8, CodePage::Western1252);
}

// Puts the words into rows 0, 1, 2 and so on in order. An empty string leaves its row empty, later
// rows keep their default values, and nothing is scrambled.
ScramblerDocument WordsDocument(const std::vector<std::string>& words) {
    ScramblerDocument d;
    for (std::size_t i = 0; i < words.size(); ++i)
        d.ScramblerWords[i] = words[i];
    return d;
}

} // namespace

// QtTest runs the private slots in their declared order. Each slot ending in _data supplies the
// rows for the slot of the same name without that ending.
class TestWordScrambler : public QObject {
    Q_OBJECT

private slots:
    // ---- scrambling ----
    void unchangeableSegmentsReturnAtOnce();
    void scrambleKeepsSeparatorsAndShufflesSegments_data();
    void scrambleKeepsSeparatorsAndShufflesSegments();
    void twoLetterWordComesOutReversed();
    void retryBoundGivesUpAfterOneSecond();
    void scrambleAllWordsFillsEveryRow();

    // ---- phrase table ----
    void phraseSlotsPointAtTheirLetters_data();
    void phraseSlotsPointAtTheirLetters();
    void phraseLetterInNoWordGetsNoSlot();
    void phraseTableHasSixtySlotsAtMost();
    void phraseQuoteIsStoredAsApostrophe();

    // ---- the .lxs file ----
    void fixturesReadAndWriteBackByteExact_data();
    void fixturesReadAndWriteBackByteExact();
    void currentFileFields();
    void madeDocumentRoundTrips();
    void olderLayouts_data();
    void olderLayouts();
    void truncatedTailKeepsValuesInPlace();
    void brokenFilesGiveCannotRead_data();
    void brokenFilesGiveCannotRead();
    void openFileReportsSystemErrors();
    void imports_data();
    void imports();
    void wordsearchImportKeepsItsSettings();
    void savedStateNoticesChanges();

    // ---- sheets and exports ----
    void phraseBoxWidthRule_data();
    void phraseBoxWidthRule();
    void phraseLayoutBoxesAndSlotNumbers_data();
    void phraseLayoutBoxesAndSlotNumbers();
    void phraseRowBoxesLettersAndNumbers();
    void plainWorksheetNumbersListedWordsOnly();
    void answerSheetListsFormsWordsAndPhrase();
    void textExports();
    void caseAppliesToShownForms();

    // ---- registry entry ----
    void makeThroughDescriptor();
    void makeRefusesEmptyListAndBadOptions();
    void readThroughDescriptorAndExports();
    void commandLineEndToEnd();
};

// ---------------------------------------------------------------------------------------------
// scrambling

void TestWordScrambler::scrambleKeepsSeparatorsAndShufflesSegments_data() {
    // Words travel as QByteArray so the code page 1250 row keeps its raw single-byte letters.
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("plain") << QByteArray("elephant");
    QTest::newRow("hyphen") << QByteArray("T-shirt");
    QTest::newRow("full stops") << QByteArray("U.S.A.");
    QTest::newRow("two words") << QByteArray("ice cream");
    QTest::newRow("mixed separators") << QByteArray("well-known fact. yes");
    QTest::newRow("repeated letters") << QByteArray("aab");
    QTest::newRow("one letter repeated") << QByteArray("zzz");
    QTest::newRow("case differs") << QByteArray("Aa");
    QTest::newRow("apostrophe inside") << QByteArray("don't");
    QTest::newRow("apostrophes and a hyphen") << QByteArray("l'eau-d'or");
    QTest::newRow("leading separator") << QByteArray("-ab");
    // This row holds bytes above 127, so the separator and segment checks also run on letters
    // outside ASCII.
    QTest::newRow("accented") << QByteArray(Cp1250("żółw łódź").c_str());
    QTest::newRow("one character") << QByteArray("a");
    // An empty word has no segments, so only the length check has anything to compare.
    QTest::newRow("empty") << QByteArray("");
}

// Each word is scrambled with 200 seeds. The same stepping clock is shared across all of them, and
// each result is checked for length, separators, anagram segments and change.
void TestWordScrambler::scrambleKeepsSeparatorsAndShufflesSegments() {
    QFETCH(QByteArray, word);
    const std::string w = word.toStdString();
    // A thousand draws per segment at most: a segment that can change then changes for every seed
    // (two distinct letters fail a thousand times with chance 2^-1000).
    SteppingClock clock(0.001);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const std::string s = ScrambleWord(w, random, clock);
        // Scrambling only moves bytes within a segment, so the length never changes.
        QCOMPARE(s.size(), w.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            QCOMPARE(IsSeparator(s[i]), IsSeparator(w[i]));
        // Separators and apostrophes stay where they were typed.
        for (std::size_t i = 0; i < w.size(); ++i)
            if (IsSeparator(w[i]) || w[i] == '\'')
                QCOMPARE(s[i], w[i]);
        // The segment lists must match in count and, segment by segment, hold the same letters.
        const auto before = Segments(w);
        const auto after = Segments(s);
        QCOMPARE(after.size(), before.size());
        for (std::size_t k = 0; k < before.size(); ++k) {
            QCOMPARE(Sorted(after[k]), Sorted(before[k]));
            // A segment with two or more distinct bytes must come out different. "zzz" and "a"
            // have one distinct byte and cannot change. "Aa" counts as two, since case makes the
            // bytes differ.
            const bool canDiffer = std::set<char>(before[k].begin(), before[k].end()).size() > 1;
            if (canDiffer)
                QVERIFY2(after[k] != before[k], (w + " -> " + s).c_str());
        }
    }
}

// A segment of two distinct letters has only one other order, so every seed must reverse it.
// "on-to" shows that each segment is reversed on its own while the hyphen stays put. The real
// steady clock leaves plenty of time for retries.
void TestWordScrambler::twoLetterWordComesOutReversed() {
    SteadyClock clock;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        QCOMPARE(ScrambleWord("ab", random, clock), std::string("ba"));
        QCOMPARE(ScrambleWord("on-to", random, clock), std::string("no-ot"));
    }
}

void TestWordScrambler::unchangeableSegmentsReturnAtOnce() {
    // Each reading of this clock takes a tenth of a second: a loop that waited for the words below
    // to change would take a second per segment.
    SteppingClock clock(0.1);
    RandomSource random(7);
    // Every segment of these words is one letter or one repeated letter, so none can change and
    // each word must come back exactly as given.
    for (const char* word : {"U.S.A.", "zzz", "a-a-a", "T", "mm mmm"})
        QCOMPARE(ScrambleWord(word, random, clock), std::string(word));
    // In "T-shirt" only the "shirt" segment can change, so only the first two characters are
    // pinned.
    QCOMPARE(ScrambleWord("T-shirt", random, clock).substr(0, 2), std::string("T-"));
    // Now below 1.0 means fewer than ten readings across all six calls together.
    QVERIFY2(clock.Now() < 1.0, std::to_string(clock.Now()).c_str());
}

void TestWordScrambler::retryBoundGivesUpAfterOneSecond() {
    // "ab" is drawn unchanged half of the time. With a clock whose second has always run out, the
    // first draw is used as it is, so some seeds keep "ab"; with time left, no seed does.
    int kept = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A step of 5 puts the very first reading past one second.
        SteppingClock expired(5.0);
        RandomSource random(seed);
        // ScrambleSegment works on a single segment without separators.
        const std::string s = ScrambleSegment("ab", random, expired);
        QVERIFY(s == "ab" || s == "ba");
        kept += s == "ab";
        // Now of at most 10 allows at most two clock readings in this call.
        QVERIFY(expired.Now() <= 10.0);
    }
    // With "ab" kept half of the time, all 40 seeds giving "ba" would have chance 2^-40.
    QVERIFY(kept > 0);
}

void TestWordScrambler::scrambleAllWordsFillsEveryRow() {
    // Rows 0, 2, 3 and 49 hold words and row 1 is empty. "dog house" has two segments.
    ScramblerDocument d = WordsDocument({"cat", "", "dog house", "x"});
    d.ScramblerWords[49] = "last";
    RandomSource random(11);
    SteadyClock clock;
    ScrambleAllWords(d, random, clock);
    // IsMade becomes true once every row has been scrambled.
    QVERIFY(d.IsMade());
    // An empty row stays empty, and the one-letter "x" cannot change.
    QCOMPARE(d.ScrambledWords[1], std::string());
    QCOMPARE(d.ScrambledWords[3], std::string("x"));
    QCOMPARE(Sorted(d.ScrambledWords[49]), Sorted("last"));
    // Editing a source word after scrambling makes IsMade false again.
    d.ScramblerWords[5] = "new";
    QVERIFY(!d.IsMade());
}

// ---------------------------------------------------------------------------------------------
// phrase table

void TestWordScrambler::phraseSlotsPointAtTheirLetters_data() {
    QTest::addColumn<QByteArray>("phrase");
    // When this flag is set, the word list below switches to code page 1250 words that hold the
    // Polish phrase letters.
    QTest::addColumn<bool>("polish");
    QTest::newRow("repeated letters") << QByteArray("Hello World") << false;
    QTest::newRow("capitals and punctuation") << QByteArray("TEA, tea & cake!") << false;
    QTest::newRow("polish letters") << QByteArray(Cp1250("Żółw ŁĄKA źdźbło").c_str()) << true;
}

void TestWordScrambler::phraseSlotsPointAtTheirLetters() {
    QFETCH(QByteArray, phrase);
    QFETCH(bool, polish);
    std::vector<std::string> words = {"hello", "world", "teapot", "cake", "water", "dollar", "harbour", "lake"};
    if (polish)
        words = {Cp1250("żółw"), Cp1250("łąka"), Cp1250("źdźbło"), Cp1250("Kraków"), Cp1250("Łódź")};
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        ScramblerDocument d = WordsDocument(words);
        RandomSource random(seed);
        // SetPhrase draws each slot's row and position from the random source, so every seed can
        // give a different table. The checks below must hold for all of them.
        SetPhrase(d, phrase.toStdString(), random);
        QVERIFY(d.HasPhrase());

        // The distinct letters in order of first appearance, each matched by the program's lower case.
        std::vector<unsigned char> letters;
        // Letters are gathered from the lower-cased phrase, so "TEA" and "tea" share one slot.
        for (char ch : LowerCased(phrase.toStdString())) {
            const auto c = static_cast<unsigned char>(ch);
            if (IsLetter(c) && std::find(letters.begin(), letters.end(), c) == letters.end())
                letters.push_back(c);
        }
        // Slots are numbered from 1 in order of first appearance. For example, "Hello World" gives
        // h=1, e=2, l=3, o=4, w=5, r=6, d=7.
        int expectedSlot = 1;
        for (unsigned char c : letters) {
            const bool inSomeWord = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                return LowerCased(w).find(static_cast<char>(c)) != std::string::npos;
            });
            QVERIFY2(inSomeWord, "the fixture words hold every phrase letter");
            QCOMPARE(d.Phrase.SlotOfLetter(c), expectedSlot);
            const auto n = static_cast<std::size_t>(expectedSlot);
            // PhraseSlotWord holds a 0-based row and PhraseSlotLetter a 1-based position in that
            // word. The letter found there, lower-cased, must be the slot's letter.
            const int row = d.Phrase.PhraseSlotWord[n];
            const int position = d.Phrase.PhraseSlotLetter[n];
            QVERIFY(row >= 0 && row < static_cast<int>(words.size()));
            QVERIFY(position >= 1 && position <= static_cast<int>(words[static_cast<std::size_t>(row)].size()));
            QCOMPARE(static_cast<unsigned char>(LowerCased(words[static_cast<std::size_t>(row)])[position - 1]), c);
            ++expectedSlot;
        }
        // Every slot after the last one used, up to PhraseSlotCount inclusive, must hold -1. The
        // arrays are therefore indexed from 1 to PhraseSlotCount.
        for (std::size_t n = static_cast<std::size_t>(expectedSlot); n <= PhraseSlotCount; ++n)
            QCOMPARE(d.Phrase.PhraseSlotWord[n], std::int16_t(-1));
    }
}

void TestWordScrambler::phraseLetterInNoWordGetsNoSlot() {
    ScramblerDocument d = WordsDocument({"cat", "dog"});
    RandomSource random(5);
    // Only c occurs in "cat" or "dog". q and z get slot 0, meaning none, and take no number, so
    // slot 2 stays -1.
    SetPhrase(d, "cqz", random);
    QCOMPARE(d.Phrase.SlotOfLetter('c'), 1);
    QCOMPARE(d.Phrase.SlotOfLetter('q'), 0);
    QCOMPARE(d.Phrase.SlotOfLetter('z'), 0);
    QCOMPARE(d.Phrase.PhraseSlotWord[2], std::int16_t(-1));
    // An empty phrase turns off ScramblerExtraWord and clears HiddenText.
    SetPhrase(d, "", random);
    QVERIFY(!d.ScramblerExtraWord);
    QVERIFY(d.HiddenText.empty());
}

void TestWordScrambler::phraseTableHasSixtySlotsAtMost() {
    // Seventy distinct lower-case letters exist in the letter model; only sixty slots do.
    std::string all;
    // Collects every byte from 1 to 255 that IsLetter accepts, capitals included. After
    // lower-casing, the distinct letters outnumber the slots.
    for (int c = 1; c < 256; ++c)
        if (IsLetter(c))
            all += static_cast<char>(c);
    // Three rows each hold every letter, so any letter can be found in a word.
    ScramblerDocument d = WordsDocument({all, all, all});
    RandomSource random(9);
    SetPhrase(d, all, random);
    std::set<int> given;
    for (int c = 1; c < 256; ++c)
        if (const int s = d.Phrase.SlotOfLetter(static_cast<unsigned char>(c)); s > 0)
            given.insert(s);
    // Sixty distinct slots with a largest of sixty means slots 1 to 60 are all used, with none
    // skipped.
    QCOMPARE(static_cast<int>(given.size()), PhraseSlotCount);
    QCOMPARE(*given.rbegin(), PhraseSlotCount);
    // A full table must survive a write and read unchanged.
    const ScramblerReadResult back = ReadScramblerDocument(WriteScramblerDocument(d), "lxs");
    QVERIFY(back.ok);
    QVERIFY(back.document.Phrase == d.Phrase);
}

void TestWordScrambler::phraseQuoteIsStoredAsApostrophe() {
    ScramblerDocument d = WordsDocument({"say", "cheese"});
    RandomSource random(2);
    // Double quotes in the phrase are stored as apostrophes, in HiddenText and again after a round
    // trip.
    SetPhrase(d, "say \"cheese\", please", random);
    QCOMPARE(d.HiddenText, std::string("say 'cheese', please"));
    const ScramblerReadResult back = ReadScramblerDocument(WriteScramblerDocument(d), "lxs");
    QVERIFY(back.ok);
    QCOMPARE(back.document.HiddenText, d.HiddenText);
    // The word rows are read back alongside the phrase, so row 1 keeps "cheese".
    QCOMPARE(back.document.ScramblerWords[1], std::string("cheese"));
}

// ---------------------------------------------------------------------------------------------
// the .lxs file

void TestWordScrambler::fixturesReadAndWriteBackByteExact_data() {
    QTest::addColumn<QString>("fixture");
    // The "fresh" fixture has a phrase table that was never built, and it too must write back
    // unchanged.
    QTest::newRow("current layout with a phrase") << "wordscrambler/good/current.lxs";
    QTest::newRow("phrase table never built") << "wordscrambler/good/fresh.lxs";
}

void TestWordScrambler::fixturesReadAndWriteBackByteExact() {
    QFETCH(QString, fixture);
    const std::string bytes = test::ReadFixture(fixture.toStdString());
    QVERIFY(!bytes.empty());
    const ScramblerReadResult r = ReadScramblerDocument(bytes, "lxs");
    QVERIFY(r.ok);
    QVERIFY(r.source == ScramblerSource::Current);
    // Comparing the whole output catches any change in field order, quoting, number form or line
    // ends.
    QCOMPARE(WriteScramblerDocument(r.document), bytes);
}

void TestWordScrambler::currentFileFields() {
    // The extension is given in capitals here, so the read must not depend on its case.
    const ScramblerReadResult r = ReadScramblerDocument(test::ReadFixture("wordscrambler/good/current.lxs"), "LXS");
    QVERIFY(r.ok);
    const ScramblerDocument& d = r.document;
    QCOMPARE(d.ScramblerWords[1], std::string("T-shirt"));
    QCOMPARE(d.ScrambledWords[4], Cp1252("éfac"));
    QCOMPARE(d.AnswersHeading, std::string("Answers, please"));
    QCOMPARE(d.PuzzleFont.name, std::string("Verdana"));
    QVERIFY(d.PuzzleFont.bold && d.PuzzleFont.italic);
    QCOMPARE(d.PuzzleFont.colour, 255);
    QVERIFY(!d.HeadingFont.bold && !d.HeadingFont.italic);
    QCOMPARE(d.LetterCase, std::int16_t(CaseUpper));
    QCOMPARE(d.PuzzleFont.size, std::int16_t(14));
    QCOMPARE(d.HeadingFont.size, std::int16_t(16));
    QVERIFY(d.NumberLines && !d.DoubleLineSpacing);
    // Line breaks inside the instructions are kept as CRLF within the field.
    QCOMPARE(d.InstructionsHeading, std::string("Unscramble the words.\r\nWrite them in the boxes."));
    QVERIFY(d.HasPhrase());
    QCOMPARE(d.HiddenText, std::string("Ice, tea"));
    // SlotAt takes a row and a 1-based letter position. Here row 2, letter 1 holds slot 1, and the
    // letter t holds slot 3.
    QCOMPARE(d.Phrase.SlotAt(2, 1), 1);
    QCOMPARE(d.Phrase.SlotOfLetter('t'), 3);
}

void TestWordScrambler::madeDocumentRoundTrips() {
    // The mix covers an empty row, a hyphenated word, a code page 1252 letter, and row 49 set
    // below.
    ScramblerDocument d = WordsDocument({"elephant", "", "well-known", Cp1252("Müller")});
    d.ScramblerWords[49] = "last row";
    d.InstructionsHeading = "Line one\r\nLine two, with a comma";
    d.HeadingFont = {"Times New Roman", 18, true, true, 65280};
    d.LetterCase = CaseLower;
    d.DoubleLineSpacing = true;
    RandomSource random(4);
    SteadyClock clock;
    ScrambleAllWords(d, random, clock);
    SetPhrase(d, "new, old", random);
    const std::string bytes = WriteScramblerDocument(d);
    // The written file must hold exactly 496 line feeds, the sum of these terms. The CRLF inside
    // the instructions and the comma in them must not change that count.
    QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 100L + 5 + 12 + 3 + 120 + 255 + 1);
    const ScramblerReadResult r = ReadScramblerDocument(bytes, "lxs");
    QVERIFY(r.ok);
    // The saved state leaves out the phrase text (see savedStateNoticesChanges), so HiddenText and
    // the table are compared on their own.
    QVERIFY(TakeSavedState(r.document) == TakeSavedState(d));
    QCOMPARE(r.document.HiddenText, d.HiddenText);
    QVERIFY(r.document.Phrase == d.Phrase);
    QCOMPARE(WriteScramblerDocument(r.document), bytes);
}

void TestWordScrambler::olderLayouts_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("pairs");
    QTest::newRow("forty pairs") << "wordscrambler/good/forty.lxs" << 40;
    QTest::newRow("twenty-five pairs") << "wordscrambler/good/twentyfive.lxs" << 25;
}

void TestWordScrambler::olderLayouts() {
    QFETCH(QString, fixture);
    QFETCH(int, pairs);
    // The base document has values the older files do not hold: upper case and size 13. Reading on
    // top of it shows which fields the old layouts leave alone.
    ScramblerDocument base;
    base.LetterCase = CaseUpper;
    base.PuzzleFont.size = 13;
    const ScramblerReadResult r = ReadScramblerDocument(test::ReadFixture(fixture.toStdString()), "lxs", base);
    QVERIFY(r.ok);
    // The source tells which layout was recognised: 40 or 25 word pairs.
    QVERIFY(r.source == (pairs == 40 ? ScramblerSource::FortyPairs : ScramblerSource::TwentyFivePairs));
    for (int i = 0; i < ScramblerRowCount; ++i)
        QCOMPARE(r.document.ScramblerWords[static_cast<std::size_t>(i)].empty(), i >= pairs);
    QCOMPARE(r.document.ScramblerWords[0], std::string("wab"));
    QCOMPARE(r.document.ScrambledWords[0], std::string("baw"));
    QCOMPARE(r.document.InstructionsHeading, std::string("Find the words\r\nin the list\r\n"));
    QCOMPARE(r.document.AnswersHeading, std::string("Key"));
    QCOMPARE(r.document.HeadingFont.colour, 2);
    QVERIFY(r.document.PuzzleFont.italic);
    // What the older files do not hold stays as it was.
    QCOMPARE(r.document.LetterCase, std::int16_t(CaseUpper));
    QCOMPARE(r.document.PuzzleFont.size, std::int16_t(13));
}

void TestWordScrambler::truncatedTailKeepsValuesInPlace() {
    std::string bytes = test::ReadFixture("wordscrambler/good/current.lxs");
    // Cut the file inside the slot records: the phrase and the first slot survive.
    const auto phraseAt = bytes.find("\"Ice, tea\"");
    QVERIFY(phraseAt != std::string::npos);
    // Keeps the ten bytes of the quoted phrase plus twelve bytes after it, so the file ends inside
    // the slot records.
    bytes.resize(phraseAt + 12 + 10);
    ScramblerDocument base;
    // Slot 5 is set only in the base. Since the cut file ends before slot 5, the value 7 must
    // survive.
    base.Phrase.PhraseSlotWord[5] = 7;
    const ScramblerReadResult r = ReadScramblerDocument(bytes, "lxs", base);
    QVERIFY(r.ok);
    QCOMPARE(r.document.HiddenText, std::string("Ice, tea"));
    QCOMPARE(r.document.Phrase.PhraseSlotWord[1], std::int16_t(2));
    QCOMPARE(r.document.Phrase.PhraseSlotWord[5], std::int16_t(7));
    // The cut part leaves the letter map unread, so 'i' has no letter slot.
    QVERIFY(!r.document.Phrase.LetterSlot['i'].has_value());

    // An unreadable optional field keeps its value and does not cost the fields after it.
    std::string odd = test::ReadFixture("wordscrambler/good/current.lxs");
    const auto sizeAt = odd.find("\r\n 14 \r\n");
    QVERIFY(sizeAt != std::string::npos);
    // The puzzle font size 14 (see currentFileFields) is replaced by the text "big", which cannot
    // be read as a number.
    odd.replace(sizeAt, 8, "\r\nbig\r\n");
    const ScramblerReadResult o = ReadScramblerDocument(odd, "lxs", base);
    QVERIFY(o.ok);
    // The unreadable size keeps the base value, while the heading size after it is still read as
    // 16.
    QCOMPARE(o.document.PuzzleFont.size, base.PuzzleFont.size);
    QCOMPARE(o.document.HeadingFont.size, std::int16_t(16));
    QCOMPARE(o.document.HiddenText, std::string("Ice, tea"));
}

void TestWordScrambler::brokenFilesGiveCannotRead_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("truncated in the words") << "wordscrambler/broken/truncated.lxs";
    QTest::newRow("empty") << "wordscrambler/broken/empty.lxs";
    QTest::newRow("text for a number") << "wordscrambler/broken/bad_bold.lxs";
    QTest::newRow("binary") << "wordscrambler/broken/binary.lxs";
    QTest::newRow("unterminated quote") << "wordscrambler/broken/unterminated_quote.lxs";
    // Broken wordsearch and crossword files go through the same reader, with their own extensions.
    QTest::newRow("word count out of range") << "wordscrambler/broken/count.lxw";
    QTest::newRow("crossword cut short") << "wordscrambler/broken/short.lxx";
}

void TestWordScrambler::brokenFilesGiveCannotRead() {
    QFETCH(QString, fixture);
    const std::string name = fixture.toStdString();
    // The extension passed in is the last three characters of the fixture name.
    const ScramblerReadResult r = ReadScramblerDocument(test::ReadFixture(name), name.substr(name.size() - 3));
    QVERIFY(!r.ok);
    // Every kind of damage here must end in the same message index.
    QCOMPARE(r.messageIndex, 162);
}

void TestWordScrambler::openFileReportsSystemErrors() {
    // A missing file and a missing folder must be reported with two different message indexes.
    const auto missing = OpenScramblerFile(test::FixturesFolder() + "wordscrambler/good/missing.lxs");
    QVERIFY(!missing.ok);
    QCOMPARE(missing.messageIndex, 156);
    const auto noFolder = OpenScramblerFile(test::FixturesFolder() + "no-such-folder/x.lxs");
    QCOMPARE(noFolder.messageIndex, 157);
    // A crossword file opened directly is recognised by its content and read as a Crossword
    // source.
    const auto good = OpenScramblerFile(test::FixturesFolder() + "wordscrambler/good/words.lxx");
    QVERIFY(good.ok);
    QVERIFY(good.source == ScramblerSource::Crossword);
}

void TestWordScrambler::imports_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("words"); // the non-empty rows as "row:word"
    QTest::newRow("crossword") << "wordscrambler/good/words.lxx" << int(ScramblerSource::Crossword)
                               << QStringList{"0:apple", "1:banana", "2:cherry", "39:zebra"};
    QTest::newRow("older crossword") << "wordscrambler/good/old.lxx" << int(ScramblerSource::CrosswordOld)
                                     << QStringList{"0:dog", "1:cat"};
    QTest::newRow("wordsearch") << "wordscrambler/good/words.lxw" << int(ScramblerSource::Wordsearch)
                                << QStringList{"0:north", "1:south", "2:east"};
    QTest::newRow("older wordsearch") << "wordscrambler/good/old.lxw" << int(ScramblerSource::WordsearchOld)
                                      << QStringList{"0:north", "1:south", "2:east", "3:west"};
    // A word may start with a digit (typed with all characters allowed): the older files are still read.
    QTest::newRow("older crossword, word with a digit")
        << "wordscrambler/good/old_digit.lxx" << int(ScramblerSource::CrosswordOld) << QStringList{"0:4x4", "1:cat"};
    QTest::newRow("older wordsearch, word with a digit")
        << "wordscrambler/good/old_digit.lxw" << int(ScramblerSource::WordsearchOld) << QStringList{"0:cube", "1:3D"};
    // Rows 0 to 3 come first, then w0 to w44 fill rows 5 to 49, and row 4 is expected empty.
    // "four, five" stays one word with its comma.
    QStringList list{"0:one", "1:two", "2:three", "3:four, five"};
    for (int i = 0; i < 45; ++i)
        list << QString("%1:w%2").arg(i + 5).arg(i);
    QTest::newRow("text list") << "wordscrambler/good/list.txt" << int(ScramblerSource::TextList) << list;
}

void TestWordScrambler::imports() {
    QFETCH(QString, fixture);
    QFETCH(int, source);
    QFETCH(QStringList, words);
    const std::string name = fixture.toStdString();
    // The extension is taken from the last three characters of the name, as in
    // brokenFilesGiveCannotRead.
    const ScramblerReadResult r = ReadScramblerDocument(test::ReadFixture(name), name.substr(name.size() - 3));
    QVERIFY(r.ok);
    QCOMPARE(int(r.source), source);
    QStringList got;
    for (int i = 0; i < ScramblerRowCount; ++i) {
        const auto& w = r.document.ScramblerWords[static_cast<std::size_t>(i)];
        if (!w.empty())
            got << QString("%1:%2").arg(i).arg(QString::fromStdString(w));
        // An import brings words only: no scrambled forms, no answers heading and no phrase.
        QVERIFY(r.document.ScrambledWords[static_cast<std::size_t>(i)].empty());
    }
    QCOMPARE(got, words);
    QVERIFY(r.document.AnswersHeading.empty() && !r.document.HasPhrase());
}

void TestWordScrambler::wordsearchImportKeepsItsSettings() {
    const ScramblerReadResult r = ReadScramblerDocument(test::ReadFixture("wordscrambler/good/words.lxw"), "lxw");
    // r.wordsearch carries the wordsearch file's own settings next to the words. The letter case
    // is taken from that file too.
    QVERIFY(r.ok && r.wordsearch);
    QCOMPARE(r.wordsearch->DirectionCode, 3);
    QCOMPARE(r.wordsearch->GridColumns, 12);
    QCOMPARE(r.wordsearch->WordCount, 3);
    QCOMPARE(r.document.LetterCase, std::int16_t(2));
}

void TestWordScrambler::savedStateNoticesChanges() {
    ScramblerDocument d = WordsDocument({"cat"});
    const ScramblerSavedState saved = TakeSavedState(d);
    QVERIFY(TakeSavedState(d) == saved);
    d.HiddenText = "phrase"; // the phrase dialog marks the change itself
    QVERIFY(TakeSavedState(d) == saved);
    // The puzzle font colour is part of the saved state, so changing it marks the document as
    // changed.
    d.PuzzleFont.colour = 5;
    QVERIFY(!(TakeSavedState(d) == saved));
    d.PuzzleFont.colour = 0;
    // Scrambled forms count as well, even when the source words are unchanged.
    d.ScrambledWords[0] = "act";
    QVERIFY(!(TakeSavedState(d) == saved));
}

// ---------------------------------------------------------------------------------------------
// sheets and exports. On the recording surface a 12-point character is 120 twips wide and a line
// 240 high.

void TestWordScrambler::phraseBoxWidthRule_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<int>("box");
    // The expected values fit (8400 - width) / (length - 1), rounded, capped at 450 and never
    // below 1, with 7800 when numbered. For example, "rounded" gives 4800 / 29 = 165.5, so 166.
    // "twelve characters" gives 5400 / 11, about 491, capped to 450. "wider than the room" comes
    // out negative, so 1.
    QTest::newRow("short words: capped") << 960.0 << 8 << false << 450;
    QTest::newRow("twelve characters") << 3000.0 << 12 << false << 450;
    QTest::newRow("long word") << 2520.0 << 21 << false << 294;
    QTest::newRow("long word numbered") << 2520.0 << 21 << true << 264;
    QTest::newRow("rounded") << 3600.0 << 30 << false << 166;
    QTest::newRow("one-letter words") << 120.0 << 1 << false << 450;
    QTest::newRow("wider than the room") << 9000.0 << 60 << false << 1;
}

void TestWordScrambler::phraseBoxWidthRule() {
    QFETCH(double, width);
    QFETCH(int, length);
    QFETCH(bool, numbered);
    QFETCH(int, box);
    QCOMPARE(PhraseBoxWidth(width, length, numbered), box);
}

namespace {

// A small phrase document with a fixed table: row 0 "abcdefghijklmnopqrstu" (21 letters, shown as
// typed), row 2 "cat"; the phrase "Cat!" ties c to row 2 letter 1 and a to row 0 letter 1.
ScramblerDocument PhraseFixture() {
    ScramblerDocument d = WordsDocument({"abcdefghijklmnopqrstu", "", "cat"});
    d.ScrambledWords[0] = "utsrqponmlkjihgfedcba";
    d.ScrambledWords[2] = "tac";
    d.PuzzleFont = {"Arial", 12, false, false, 0};
    d.HeadingFont = {"Arial", 12, false, false, 0};
    // ScramblerExtraWord turns on the phrase row, drawn below the word rows.
    d.ScramblerExtraWord = true;
    // In "Cat! x", c and a have slots, t has none, and x occurs in no word at all.
    d.HiddenText = "Cat! x";
    // Every slot is cleared and every letter set to 0 first. The table then holds only c → 1 and a
    // → 2, whatever a default document holds.
    d.Phrase.PhraseSlotWord.fill(-1);
    d.Phrase.PhraseSlotLetter.fill(-1);
    for (auto& s : d.Phrase.LetterSlot)
        s = 0;
    d.Phrase.PhraseSlotWord[1] = 2;
    d.Phrase.PhraseSlotLetter[1] = 1;
    d.Phrase.LetterSlot['c'] = 1;
    d.Phrase.PhraseSlotWord[2] = 0;
    d.Phrase.PhraseSlotLetter[2] = 1;
    d.Phrase.LetterSlot['a'] = 2;
    return d;
}

// Picks the box operations whose top y1 equals y exactly. An expected row top must therefore match
// the layout's own arithmetic to the twip.
std::vector<RecordingSurface::Op> BoxesAt(const RecordingSurface& s, double y) {
    std::vector<RecordingSurface::Op> out;
    for (const auto& op : s.OpsOfKind(RecordingSurface::Kind::Box))
        if (op.y1 == y)
            out.push_back(op);
    return out;
}

// Returns the first text operation with exactly this text and font size, or null. The size tells
// 7-point slot numbers apart from 12-point text.
const RecordingSurface::Op* TextOp(const RecordingSurface& s, const std::string& text, double size) {
    for (const auto& op : s.Ops())
        if (op.kind == RecordingSurface::Kind::Text && op.text == text && op.font.size == size)
            return &op;
    return nullptr;
}

} // namespace

void TestWordScrambler::phraseLayoutBoxesAndSlotNumbers_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<double>("formX");
    QTest::addColumn<double>("firstBox");
    QTest::addColumn<double>("box");
    // W = 21 x 120 = 2520: boxes (8400 - 2520) / 20 = 294 wide, or numbered (7800 - 2520) / 20 = 264.
    QTest::newRow("printed") << false << false << 800.0 << 2520.0 + 950 << 294.0;
    QTest::newRow("printed, numbered") << false << true << 1400.0 << 2520.0 + 1550 << 264.0;
    QTest::newRow("preview") << true << false << 700.0 << 2520.0 + 1100 << 294.0;
    QTest::newRow("preview, numbered") << true << true << 1500.0 << 2520.0 + 1500 << 264.0;
}

void TestWordScrambler::phraseLayoutBoxesAndSlotNumbers() {
    QFETCH(bool, preview);
    QFETCH(bool, numbered);
    QFETCH(double, formX);
    QFETCH(double, firstBox);
    QFETCH(double, box);
    ScramblerDocument d = PhraseFixture();
    d.NumberLines = numbered;
    RecordingSurface s;
    // The layout argument chooses between the preview and printed offsets listed in the data rows.
    DrawScramblerWorksheet(s, d, CodePage::Western1252, preview ? ScramblerLayout::Preview : ScramblerLayout::Printed);
    // Heading at y 800 (one empty line of 240), then three new lines: the rows start at 1760.
    const double top = 800 + 240 * 3;
    const auto row0 = BoxesAt(s, top);
    // The 21-letter row 0 gets one box per letter, each 320 high. 320 is 4/3 of the 240-twip line.
    QCOMPARE(row0.size(), std::size_t(21));
    for (std::size_t k = 0; k < row0.size(); ++k) {
        QCOMPARE(row0[k].x1, firstBox + box * static_cast<double>(k));
        QCOMPARE(row0[k].x2 - row0[k].x1, box);
        QCOMPARE(row0[k].y2 - row0[k].y1, 320.0);
    }
    QCOMPARE(TextOp(s, "utsrqponmlkjihgfedcba", 12)->x1, formX);
    if (numbered)
        QCOMPARE(TextOp(s, "   2 ", 12)->x1, preview ? 700.0 : 800.0);
    // The second listed row starts 4/3 of the text height plus 60 lower.
    const double second = top + 320 + 60;
    // Row 1 is empty and draws nothing, so "cat" in row 2 is the second row of boxes: three of
    // them.
    QCOMPARE(BoxesAt(s, second).size(), std::size_t(3));
    const auto* one = TextOp(s, "1", 7);
    const auto* two = TextOp(s, "2", 7);
    QVERIFY(one && two);
    // Slot numbers are 7-point text at 420 left of the first box's right edge and 20 above its
    // top. "1" marks c (row 2, letter 1) and "2" marks a (row 0, letter 1).
    QCOMPARE(one->x1, firstBox + box - 420);
    QCOMPARE(one->y1, second - 20);
    QCOMPARE(two->x1, firstBox + box - 420);
    QCOMPARE(two->y1, top - 20);
}

void TestWordScrambler::phraseRowBoxesLettersAndNumbers() {
    RecordingSurface s;
    DrawScramblerWorksheet(s, PhraseFixture(), CodePage::Western1252);
    // The phrase row lies below both word rows, each 320 high plus 60, and one further line: 800 +
    // 720 + 760 + 240 = 2520.
    const double rowY = 800 + 240 * 3 + 2 * (320 + 60) + 240;
    const auto boxes = BoxesAt(s, rowY);
    // C, a, t and x get boxes; "!" is printed between them and the space only moves on.
    QCOMPARE(boxes.size(), std::size_t(4));
    // Boxes are 380 apart: 800, 1180, 1560. After t, "!" is printed at 1980, and the space moves
    // on so the x box starts at 2280.
    QCOMPARE(boxes[0].x1, 800.0);
    QCOMPARE(boxes[1].x1, 1180.0);
    QCOMPARE(boxes[2].x1, 1560.0);
    QCOMPARE(boxes[3].x1, 1940.0 + 160 + 180);
    // C's slot (1) under its box; t and x are in no slot and stand in their boxes.
    const auto* cSlot = TextOp(s, "1", 7);
    QVERIFY(cSlot);
    const auto* t = TextOp(s, "t", 12);
    QVERIFY(t);
    // A letter without a slot is printed inside its box, 130 right of its left edge and 30 below
    // its top.
    QCOMPARE(t->x1, 1560.0 + 130);
    QCOMPARE(t->y1, rowY + 30);
    const auto* bang = TextOp(s, "!", 12);
    QVERIFY(bang);
    QCOMPARE(bang->x1, 1940.0 + 40);
    QVERIFY(TextOp(s, "x", 12));
    // C and a have slots, so only their numbers are drawn, never the letters themselves.
    QVERIFY(!TextOp(s, "C", 12) && !TextOp(s, "a", 12));
}

void TestWordScrambler::plainWorksheetNumbersListedWordsOnly() {
    ScramblerDocument d = WordsDocument({"cat", "", "", "dog"});
    d.ScrambledWords[0] = "tca";
    d.ScrambledWords[3] = "gdo";
    d.PuzzleFont = {"Arial", 12, false, false, 0};
    d.HeadingFont = {"Arial", 12, false, false, 0};
    d.NumberLines = true;
    d.InstructionsHeading = "Unscramble";
    RecordingSurface s;
    DrawScramblerWorksheet(s, d, CodePage::Western1252);
    const auto lines = s.TextLines();
    // The heading and two word lines: empty rows 1 and 2 draw nothing.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0].text, std::string("Unscramble"));
    QCOMPARE(lines[0].x, 800.0);
    // The number field is "   1 ", then the form, then 34 dots to write on. "dog" in row 3 is
    // numbered 2, because numbers count listed words, not rows.
    QCOMPARE(lines[1].text, std::string("   1 tca" + std::string(34, '.')));
    QCOMPARE(lines[2].text, std::string("   2 gdo" + std::string(34, '.')));
    QCOMPARE(lines[2].y - lines[1].y, 240.0);
    const auto* form = TextOp(s, "gdo", 12);
    // Forms start at 1600 and the dotted answer line at 6000.
    QVERIFY(form && form->x1 == 1600);
    QVERIFY(TextOp(s, std::string(34, '.'), 12)->x1 == 6000);

    // Double spacing adds an empty line in size 8 (160 twips here) after each word.
    d.DoubleLineSpacing = true;
    RecordingSurface spaced;
    DrawScramblerWorksheet(spaced, d, CodePage::Western1252);
    const auto spacedLines = spaced.TextLines();
    QCOMPARE(spacedLines[2].y - spacedLines[1].y, 240.0 + 160);
}

void TestWordScrambler::answerSheetListsFormsWordsAndPhrase() {
    ScramblerDocument d = PhraseFixture();
    d.AnswersHeading = "Key";
    d.NumberLines = true;
    RecordingSurface s;
    DrawScramblerAnswers(s, d, CodePage::Western1252);
    const auto lines = s.TextLines();
    // Four lines: the heading, the two word lines and the phrase line.
    QCOMPARE(lines.size(), std::size_t(4));
    QCOMPARE(lines[0].text, std::string("Key"));
    // The heading starts at 675, and the first word line at y 2000, x 1130.
    QCOMPARE(lines[0].x, 675.0);
    QCOMPARE(lines[1].y, 2000.0);
    QCOMPARE(lines[1].x, 1130.0);
    // Each line holds the scrambled form at 2000 and the word at 6000.
    QVERIFY(TextOp(s, "tac", 12)->x1 == 2000);
    QVERIFY(TextOp(s, "cat", 12)->x1 == 6000);
    QCOMPARE(lines[3].text, std::string("Cat! x"));
    QCOMPARE(lines[3].x, 1000.0);
    // The phrase is drawn from 1000, three lines below the last word line.
    QCOMPARE(lines[3].y, lines[2].y + 3 * 240);
}

void TestWordScrambler::textExports() {
    ScramblerDocument d = WordsDocument({"cat", "", "elephant"});
    d.ScrambledWords[0] = "tca";
    d.ScrambledWords[2] = "tnahpele";
    d.InstructionsHeading = "Sort\r\nthem";
    d.AnswersHeading = "Key";
    d.NumberLines = true;
    // The pads bring each form to 30 characters: "tca" is 3 + 27 and "tnahpele" is 8 + 22.
    const std::string pad27(27, ' ');
    const std::string pad22(22, ' ');
    // The puzzle text ends lines with LF only, so the heading's CRLF becomes LF. Each word gets a
    // number field, its padded form and 40 dots.
    QCOMPARE(ScramblerPuzzleText(d), "Sort\nthem\n 1    tca" + pad27 + std::string(40, '.') + "\n 2    tnahpele" +
                                         pad22 + std::string(40, '.') + "\n");
    d.NumberLines = false;
    d.DoubleLineSpacing = true;
    d.ScramblerExtraWord = true;
    d.HiddenText = "at";
    // Double spacing puts an empty line after the heading and after each word. The phrase comes
    // after further empty lines and ends without a line feed.
    QCOMPARE(ScramblerSolutionText(d), "Key\n\ntca" + pad27 + "cat\n\ntnahpele" + pad22 + "elephant\n\n\n\nat");
    // A form longer than the column still keeps a space before the word.
    d.ScrambledWords[0] = std::string(31, 'x');
    QVERIFY(ScramblerSolutionText(d).find(std::string(31, 'x') + " cat") != std::string::npos);
}

void TestWordScrambler::caseAppliesToShownForms() {
    const std::string word = Cp1250("żółw Łódź");
    // Case changes cover the code page 1250 letters, Ł and Ż included, and CaseAsTyped leaves the
    // bytes alone.
    QCOMPARE(ShownForm(word, CaseUpper), Cp1250("ŻÓŁW ŁÓDŹ"));
    QCOMPARE(ShownForm(word, CaseLower), Cp1250("żółw łódź"));
    QCOMPARE(ShownForm(word, CaseAsTyped), word);
}

// ---------------------------------------------------------------------------------------------
// registry entry

void TestWordScrambler::makeThroughDescriptor() {
    const ToolDescriptor* tool = FindToolByName("wordscrambler");
    // The descriptor must be found both by name and by extension, given with a dot and in
    // capitals. It must offer both make and read.
    QVERIFY(tool && tool == FindToolByExtension(".LXS") && tool->make && tool->read);
    RandomSource random(12);
    // Upper case is requested, and the phrase holds double quotes that must come out as
    // apostrophes.
    ToolArgs args({"--case", "upper", "--phrase", "Zoo \"time\""});
    MakeRequest request;
    // The input shows four line rules: text after a tab is dropped, a blank line leaves row 1
    // empty, lines end in CRLF, and the trailing double quote of "lion 3\"" is left out of the
    // word.
    request.input = "zebra\tclue ignored\r\n\r\nT-shirt\r\nlion 3\"\r\n";
    request.random = &random;
    request.args = &args;
    const MakeOutcome made = tool->make(request);
    QCOMPARE(made.exitCode, 0);
    // ScramblerDocumentOf gives the scrambler document behind the generic one. It must not be null
    // here.
    const ScramblerDocument* d = ScramblerDocumentOf(*made.document);
    QVERIFY(d);
    QCOMPARE(d->ScramblerWords[0], std::string("zebra"));
    QCOMPARE(d->ScramblerWords[2], std::string("T-shirt"));
    QCOMPARE(d->ScramblerWords[3], std::string("lion 3"));
    QCOMPARE(d->HiddenText, std::string("Zoo 'time'"));

    const QJsonObject info =
        QJsonDocument::fromJson(QByteArray::fromStdString(made.document->InfoJson(CodePage::Western1252))).object();
    QCOMPARE(info["tool"].toString(), QString("wordscrambler"));
    QVERIFY(info["made"].toBool());
    QCOMPARE(info["case"].toString(), QString("upper"));
    QCOMPARE(info["phrase"].toString(), QString("Zoo 'time'"));
    // The "words" array lists only the non-empty rows, each with its row index, so entry 1 is row
    // 2.
    const QJsonArray words = info["words"].toArray();
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[1].toObject()["row"].toInt(), 2);
    QCOMPARE(words[1].toObject()["word"].toString(), QString("T-shirt"));
    QCOMPARE(words[1].toObject()["scrambled"].toString(), QString::fromStdString(d->ScrambledWords[2]));
    // Each slot entry's row and 1-based letter must lead back to a letter whose SlotOfLetter
    // equals that entry's slot number.
    const QJsonArray slotList = info["slots"].toArray();
    QVERIFY(!slotList.isEmpty());
    for (const auto& v : slotList) {
        const QJsonObject slot = v.toObject();
        const auto& w = d->ScramblerWords[static_cast<std::size_t>(slot["row"].toInt())];
        const char letter = LowerCased(w)[static_cast<std::size_t>(slot["letter"].toInt() - 1)];
        QCOMPARE(d->Phrase.SlotOfLetter(static_cast<unsigned char>(letter)), slot["slot"].toInt());
    }

    // A picture export with the phrase, and a sheet that draws.
    const auto puzzle = made.document->Export("puzzle");
    // The puzzle export is a picture 9000 twips wide with a draw function; drawing it must produce
    // boxes.
    QVERIFY(puzzle && puzzle->isPicture && puzzle->widthTwips == 9000 && puzzle->draw);
    RecordingSurface picture(9000, 12900);
    puzzle->draw(picture);
    QVERIFY(!picture.OpsOfKind(RecordingSurface::Kind::Box).empty());
    RecordingSurface page;
    std::string message;
    SheetOptions options;
    options.answers = true;
    // The answers sheet of the made document draws, and its first line is "Solution".
    QVERIFY(made.document->DrawSheet(page, options, message));
    QCOMPARE(page.TextLines().front().text, std::string("Solution"));
}

void TestWordScrambler::makeRefusesEmptyListAndBadOptions() {
    const ToolDescriptor& tool = WordScramblerTool();
    RandomSource random(1);
    MakeRequest empty;
    // Input of blank lines only gives exit code 1 with this message and no words.
    empty.input = "\r\n\r\n";
    empty.random = &random;
    const MakeOutcome none = tool.make(empty);
    QCOMPARE(none.exitCode, 1);
    QCOMPARE(none.message, std::string("Enter the words you wish to be scrambled."));

    std::string many;
    // Fifty-one words, one more than the fifty rows used elsewhere.
    for (int i = 0; i < 51; ++i)
        many += "word" + std::string(1, char('a' + i % 26)) + "\r\n";
    MakeRequest tooMany;
    tooMany.input = many;
    tooMany.random = &random;
    const MakeOutcome cut = tool.make(tooMany);
    // Too many words still gives exit code 1, but a scrambled document is returned with it.
    QCOMPARE(cut.exitCode, 1);
    QVERIFY(ScramblerDocumentOf(*cut.document)->IsMade());

    // An unknown case value, an unknown option, and --phrase without a value must each throw
    // UsageError instead of returning an outcome.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--case", "title"}, {"--unknown"}, {"--phrase"}}) {
        ToolArgs args(bad);
        MakeRequest request;
        request.input = "cat";
        request.random = &random;
        request.args = &args;
        QVERIFY_THROWS_EXCEPTION(UsageError, tool.make(request));
    }
}

void TestWordScrambler::readThroughDescriptorAndExports() {
    const ToolDescriptor& tool = WordScramblerTool();
    const std::string bytes = test::ReadFixture("wordscrambler/good/current.lxs");
    const ReadOutcome r = tool.read(bytes, "lxs", CodePage::Western1252);
    QVERIFY(r.ok && r.document);
    // Write on the read document must give back the file's bytes exactly.
    QCOMPARE(r.document->Write(), bytes);
    QVERIFY(r.document->HasPuzzle());
    const auto solution = r.document->Export("solution");
    QVERIFY(solution && !solution->isPicture);
    // The fixture's case is upper, so the solution export shows "elephant" as TNAHPELE.
    QVERIFY(solution->text.find("TNAHPELE") != std::string::npos);
    // The word scrambler has no "clues" export, so the lookup comes back empty.
    QVERIFY(!r.document->Export("clues"));

    const ReadOutcome broken =
        tool.read(test::ReadFixture("wordscrambler/broken/bad_bold.lxs"), "lxs", CodePage::Western1252);
    QVERIFY(!broken.ok);
    QCOMPARE(broken.message, std::string("Cannot read file!"));

    // A word list without scrambled forms has no sheets.
    const ReadOutcome list = tool.read(test::ReadFixture("wordscrambler/good/list.txt"), "txt", CodePage::Western1252);
    QVERIFY(list.ok && !list.document->HasPuzzle());
    RecordingSurface page;
    std::string message;
    // With no scrambled forms, DrawSheet returns false and must explain why in the message.
    QVERIFY(!list.document->DrawSheet(page, {}, message));
    QVERIFY(!message.empty());
}

void TestWordScrambler::commandLineEndToEnd() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    // Each run builds a fresh command-line environment with the real tool registry and a clock
    // seed fixed at 1. It returns the exit status and, when asked, the captured standard output;
    // standard error is dropped.
    auto run = [&](const std::vector<std::string>& args, std::string* out = nullptr) {
        cli::Environment env;
        env.findByName = [](std::string_view name) { return FindToolByName(name); };
        env.findByExtension = [](std::string_view ext) { return FindToolByExtension(ext); };
        env.tools = AllTools();
        env.clockSeed = [] { return std::uint64_t(1); };
        std::ostringstream o;
        std::ostringstream e;
        const int status = cli::Run(args, env, o, e);
        if (out)
            *out = o.str();
        return status;
    };
    // Reads a whole file as bytes. A file that cannot be opened gives an empty string, which the
    // checks below reject.
    auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // The words are written with the source's bytes, and the make call reads them with --charset
    // cp1250.
    std::ofstream(folder + "words.txt") << "żółw\nłąka\nkrólik\nźdźbło\n";
    const std::string doc = folder + "zoo.lxs";
    // A fixed --seed makes the scramble repeatable; --case and --phrase go into the saved
    // document.
    QCOMPARE(run({"make", "wordscrambler", "--in", folder + "words.txt", "-o", doc, "--seed", "5", "--charset",
                  "cp1250", "--case", "upper", "--phrase", "Żółw"}),
             0);
    std::string info;
    QCOMPARE(run({"info", doc, "--charset", "cp1250"}, &info), 0);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(info)).object();
    QCOMPARE(json["phrase"].toString(), QString::fromUtf8("Żółw"));
    QCOMPARE(json["case"].toString(), QString("upper"));
    // Every letter of the phrase is hidden: ż, ó, ł and w all have a slot.
    QCOMPARE(json["slots"].toArray().size(), 4);
    QCOMPARE(json["words"].toArray()[0].toObject()["word"].toString(), QString::fromUtf8("żółw"));

    QCOMPARE(run({"render", doc, "-o", folder + "sheet.pdf", "--charset", "cp1250"}), 0);
    // rfind with position 0 only tests whether the file starts with "%PDF".
    QVERIFY(slurp(folder + "sheet.pdf").rfind("%PDF", 0) == 0);
    // The answers sheet is rendered in preview layout to a PNG, with no charset given.
    QCOMPARE(run({"render", doc, "-o", folder + "answers.png", "--sheet", "answers", "--preview"}), 0);
    QVERIFY(!slurp(folder + "answers.png").empty());
    QCOMPARE(run({"export", doc, "--what", "puzzle", "-o", folder + "puzzle.png"}), 0);
    QVERIFY(!slurp(folder + "puzzle.png").empty());
    QCOMPARE(run({"export", doc, "--what", "solution", "-o", folder + "solution.txt", "--charset", "cp1250"}), 0);
    QVERIFY(slurp(folder + "solution.txt").find("żółw") != std::string::npos);
    // Asking for the missing "clues" export gives exit status 2.
    QCOMPARE(run({"export", doc, "--what", "clues", "-o", folder + "clues.txt"}), 2);

    // convert imports a crossword's words; the result is a word list without scrambled forms.
    const std::string converted = folder + "from.lxs";
    // convert reads a crossword and writes it as a .lxs document.
    QCOMPARE(run({"convert", test::FixturesFolder() + "wordscrambler/good/words.lxx", "-o", converted}), 0);
    QCOMPARE(run({"info", converted}, &info), 0);
    // The converted words were never scrambled, so "made" is false.
    QVERIFY(info.find("\"made\":false") != std::string::npos);
    QVERIFY(info.find("\"word\":\"zebra\"") != std::string::npos);
}

// QTEST_MAIN supplies main. The .moc file included below holds the meta-object code that the
// Q_OBJECT class declared in this .cpp needs.
QTEST_MAIN(TestWordScrambler)
#include "test_wordscrambler.moc"
