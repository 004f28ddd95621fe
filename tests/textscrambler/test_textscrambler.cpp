// The Text Scrambler: the engine's three styles and limits, the .txs file and its imports, the export
// text, the sheets on a recording surface and the registry entry the command-line tool calls.

#include "print/recording_surface.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "textscrambler/document.h"
#include "textscrambler/engine.h"
#include "textscrambler/sheets.h"
#include "textscrambler/tool_entry.h"
#include "tools.h"

#include <QtTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

using namespace lexorin;

namespace {

// A clock that never moves and counts how often it is read.
class StillClock final : public Clock {
public:
    // The fixed return value means any loop bounded by elapsed time would never end. The read
    // count lets a test prove the clock was never consulted.
    double Seconds() override {
        ++reads;
        return 100.0;
    }
    int reads = 0;
};

// The text of the fixtures made from good/scrambled.txs.
QString FixtureText() { return QString::fromLatin1("Le caf\xe9 est chaud.* Il pleut.\r\nThe dog barks"); }

// Latin-1 maps each byte to the code point of the same value, so code-page text compares and
// prints as a QString byte for byte. Bytes 0x80 to 0x9F become control characters rather than
// their code-page meaning.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Splits at every occurrence and keeps empty parts: "a  b" split on " " gives "a", "", "b", and an
// empty string gives one empty part.
std::vector<std::string> Split(const std::string& s, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(separator, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

// Words(3) gives "w1 w2 w3". Every word is distinct, so a derangement check can tell positions
// apart.
std::string Words(int count, const std::string& prefix = "w") {
    std::string s;
    for (int i = 1; i <= count; ++i) s += (i > 1 ? " " : "") + prefix + std::to_string(i);
    return s;
}

std::string Lines(int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return s;
}

// Each call builds a fresh source from the seed, so repeated calls with one seed draw the same
// numbers and, as sameSeedSameScramble checks, give the same text.
ScrambleOutcome Scramble(const std::string& text, int style, std::uint64_t seed) {
    RandomSource random(seed);
    StillClock clock;
    return MakeScramble(text, style, random, clock);
}

// True when `result` is the units of `original` in an order where no unit keeps its place.
bool IsDerangement(const std::vector<std::string>& original, const std::vector<std::string>& result) {
    if (original.size() != result.size()) return false;
    auto a = original;
    auto b = result;
    // Sorted copies must be equal, which proves the result holds the same units the same number of
    // times.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return false;
    // A single unit counts as deranged because it cannot move. With repeated units such as "a b a
    // b", a unit landing where its twin stood also fails, because the check compares text and not
    // identity.
    for (std::size_t i = 0; i < original.size(); ++i)
        if (original.size() > 1 && original[i] == result[i]) return false;
    return true;
}

// The text after the last dot picks the reader. The error is passed back only when a pointer is
// given, and the partly read document is returned either way, so brokenFiles can inspect what was
// read before the failure.
TextScramblerDocument FixtureDocument(const std::string& name, FileError* error = nullptr) {
    TextScramblerDocument doc;
    const auto dot = name.rfind('.');
    const FileError e = ReadScramblerDocument(test::ReadFixture("textscrambler/" + name), name.substr(dot + 1), doc);
    if (error) *error = e;
    return doc;
}

// Keeps only the text of each recorded line so sheet tests can compare whole lines.
std::vector<std::string> TextOf(const RecordingSurface& page) {
    std::vector<std::string> lines;
    for (const auto& line : page.TextLines()) lines.push_back(line.text);
    return lines;
}

} // namespace

class TestTextScrambler : public QObject {
    Q_OBJECT

private slots:
    // ---- engine: styles 1 and 2 ----
    void wordsOfEveryPhraseAreDeranged_data();
    void wordsOfEveryPhraseAreDeranged();
    void phraseSpacingAndPunctuation_data();
    void phraseSpacingAndPunctuation();
    void repeatedUnitsAreNotGivenBackUnchanged_data();
    void repeatedUnitsAreNotGivenBackUnchanged();
    void lettersShuffledWithinSegments();
    void segmentOfEqualLettersReturnsAtOnce();
    void markersNeverReachTheResult();
    void unitLimits_data();
    void unitLimits();
    // ---- engine: style 3 ----
    void linesAreDeranged();
    void sameSeedSameScramble();
    // ---- document ----
    void refusalKeepsThePreviousScramble();
    void textIsPreparedForTheFile();
    void letterCaseFollowsTheCodePage_data();
    void letterCaseFollowsTheCodePage();
    void goodFilesRoundTripByteExact_data();
    void goodFilesRoundTripByteExact();
    void readsEveryField();
    void writesScrambleFieldsOnlyWhenMade();
    void imports_data();
    void imports();
    void plainTextImportKeeps400Characters();
    void brokenFiles_data();
    void brokenFiles();
    void exportText_data();
    void exportText();
    void windowHelpers();
    // ---- sheets ----
    void worksheetBreaksLongLines_data();
    void worksheetBreaksLongLines();
    void worksheetLayoutAndCase();
    void worksheetNumbersLines();
    void answerSheetNumbersLinesWithoutAsterisks();
    void previewHeadingIsLargerAndHigher();
    // ---- registry entry ----
    void makeThroughTheRegistry_data();
    void makeThroughTheRegistry();
    void makeRefusesBadOptions_data();
    void makeRefusesBadOptions();
    void readExportAndConvertThroughTheRegistry();
    void sheetsThroughTheRegistry();
    void numberingOnlyForTextsWithLineBreaks();
};

// ---------------------------------------------------------------------------------------------

void TestTextScrambler::wordsOfEveryPhraseAreDeranged_data() {
    // marks holds, separated by '|', the exact characters expected after each phrase in the
    // result, so the test can cut the scramble back into phrases. In "two sentences" the first
    // phrase is followed by ".  " and the second by "!"; an empty mark means the phrase runs to
    // the end.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("phrases"); // the words of each phrase, in order
    QTest::addColumn<QString>("marks");        // what stands between and after the phrases
    QTest::newRow("three words and a full stop") << "one two three." << QStringList{"one two three"} << ".";
    QTest::newRow("two sentences") << "one two three. four five six seven!"
                                   << QStringList{"one two three", "four five six seven"} << ".  |!";
    QTest::newRow("no end punctuation") << "red green blue" << QStringList{"red green blue"} << "";
    QTest::newRow("lines kept") << "alpha beta gamma\r\ndelta epsilon zeta."
                                << QStringList{"alpha beta gamma", "delta epsilon zeta"}
                                << "\r\n|.";
    // With " ." after 50 words, the space before the mark is dropped, so the result ends in "."
    // directly after a word.
    QTest::newRow("50 words and French full stop") << QString::fromStdString(Words(50) + " .")
                                                   << QStringList{QString::fromStdString(Words(50))} << ".";
}

// For 150 seeds it cuts the result into phrases at the known marks and checks each phrase is a
// derangement of its words.
void TestTextScrambler::wordsOfEveryPhraseAreDeranged() {
    QFETCH(QString, text);
    QFETCH(QStringList, phrases);
    QFETCH(QString, marks);
    const QStringList markList = marks.split('|');
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        const auto outcome = Scramble(text.toStdString(), ScrambleWords, seed);
        QVERIFY(outcome.ok);
        // Rebuild the phrases from the result using the known marks between them.
        std::string rest = outcome.scrambledText;
        for (int p = 0; p < phrases.size(); ++p) {
            const std::string mark = markList.value(p).toStdString();
            // An empty mark takes the whole rest. Otherwise the first occurrence ends the phrase,
            // which works because no word in these rows contains a mark.
            const auto at = mark.empty() ? rest.size() : rest.find(mark);
            QVERIFY2(at != std::string::npos, outcome.scrambledText.c_str());
            const auto words = Split(rest.substr(0, at), " ");
            QVERIFY2(IsDerangement(Split(phrases[p].toStdString(), " "), words), outcome.scrambledText.c_str());
            rest = rest.substr(at + mark.size());
        }
        QVERIFY2(rest.empty(), outcome.scrambledText.c_str());
        seen.insert(outcome.scrambledText);
    }
    // Across 150 seeds at least two different scrambles must appear.
    QVERIFY(seen.size() > 1); // different seeds give different scrambles
}

void TestTextScrambler::phraseSpacingAndPunctuation_data() {
    QTest::addColumn<QString>("text");
    // With one word per phrase, style 2 cannot reorder anything, so the exact output shows the
    // spacing rules. Sentence ends get two spaces, commas, colons and semicolons keep the spacing
    // that followed them, a space before a mark is removed, and trailing spaces and breaks are
    // trimmed.
    QTest::addColumn<QString>("expected"); // phrases of one word each, so the order is fixed
    QTest::newRow("comma then full stop") << "one, two." << "one, two.";
    QTest::newRow("sentence end gets two spaces") << "Hi. Bye!  Yes? No" << "Hi.  Bye!  Yes?  No";
    QTest::newRow("ellipsis and ?!") << "Wait... what?!" << "Wait...  what?!";
    QTest::newRow("decimal number") << "3.5" << "3.5";
    QTest::newRow("decimal comma") << "3,5" << "3,5";
    // An asterisk ends a phrase and is dropped. Each side then holds two words, and a derangement
    // of two must swap them, so the result is still fixed.
    QTest::newRow("asterisk splits, dropped") << "a b * c d" << "b a d c";
    QTest::newRow("colon and semicolon") << "a: b;c" << "a: b;c";
    QTest::newRow("no space before a line break") << "Hi. \r\nBye,\r\nNo" << "Hi.\r\nBye,\r\nNo";
    QTest::newRow("blank line kept") << "Hi.\r\n\r\nBye." << "Hi.\r\n\r\nBye.";
    QTest::newRow("trailing spaces and breaks") << "Hello.  \r\n\r\n  " << "Hello.";
    QTest::newRow("space before the mark") << "Yes . No ." << "Yes.  No.";
    // A typed "#" also ends a phrase and turns into a single space.
    QTest::newRow("typed end marker") << "Stop#go" << "Stop go";
    QTest::newRow("asterisk without spaces") << "in*out" << "in out";
    QTest::newRow("bare line feeds") << "a\nb\rc" << "a\r\nb\r\nc";
    QTest::newRow("only spaces") << "   " << "";
}

// Runs both styles on each row. Style 2 must match exactly. For both styles the length and every
// non-alphanumeric byte must equal the expected text, so style 1 must apply the same spacing rules
// while moving only letters.
void TestTextScrambler::phraseSpacingAndPunctuation() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    for (int style : {ScrambleWords, ScrambleLetters}) {
        const auto outcome = Scramble(text.toStdString(), style, 7);
        QVERIFY(outcome.ok);
        if (style == ScrambleWords) QCOMPARE(Q(outcome.scrambledText), expected);
        // Style 1 changes letters only: lengths and every non-letter stay where they are.
        QCOMPARE(outcome.scrambledText.size(), expected.toStdString().size());
        for (std::size_t i = 0; i < outcome.scrambledText.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(expected.toStdString()[i])))
                QCOMPARE(outcome.scrambledText[i], expected.toStdString()[i]);
        // textHasLineBreaks must be set exactly when the cleaned-up result still holds a carriage
        // return.
        QCOMPARE(outcome.textHasLineBreaks, expected.contains('\r'));
    }
}

// Each row repeats its units, so an order that moves every unit could still rebuild the original
// text unless the engine compares contents.
void TestTextScrambler::repeatedUnitsAreNotGivenBackUnchanged_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("words a b a b") << "a b a b." << int(ScrambleWords);
    QTest::newRow("lines") << "same\r\nother\r\nsame\r\nother" << int(ScrambleLines);
    QTest::newRow("lines differing in trailing spaces only") << "ab  \r\nab\r\ncd\r\ncd" << int(ScrambleLines);
}

void TestTextScrambler::repeatedUnitsAreNotGivenBackUnchanged() {
    QFETCH(QString, text);
    QFETCH(int, style);
    // What an unchanged order would show (lines lose their trailing spaces).
    std::string unchanged;
    // Builds the text an unmoved order would give. For style 3 each line first loses its trailing
    // spaces, so "ab  " and "ab" count as the same line, as they do in the engine's output.
    for (const auto& line : Split(text.toStdString(), "\r\n")) {
        std::string l = line;
        while (style == ScrambleLines && !l.empty() && l.back() == ' ') l.pop_back();
        unchanged += (unchanged.empty() ? "" : "\r\n") + l;
    }
    // None of 200 seeds may give back that unchanged text.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const auto outcome = Scramble(text.toStdString(), style, seed);
        QVERIFY2(outcome.scrambledText != unchanged, outcome.scrambledText.c_str());
    }
    // Units that are all equal cannot change; the scramble still ends.
    QCOMPARE(Q(Scramble("a a a.", ScrambleWords, 3).scrambledText), QString("a a a."));
}

// Checks ScrambleWord on "well-known" directly, then the whole sentence through style 1.
void TestTextScrambler::lettersShuffledWithinSegments() {
    const std::string text = "well-known ice-cream strawberry I a";
    bool changed = false;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        RandomSource random(seed);
        StillClock clock;
        // The hyphen is a fixed divider: it stays at index 4, and each side is a permutation of
        // its own letters only.
        const std::string w = textscrambler::ScrambleWord("well-known", random, clock);
        QCOMPARE(w.size(), std::size_t(10));
        QCOMPARE(w[4], '-');
        auto sorted = [](std::string s) {
            std::sort(s.begin(), s.end());
            return s;
        };
        QCOMPARE(sorted(w.substr(0, 4)), sorted("well"));
        QCOMPARE(sorted(w.substr(5)), sorted("known"));
        // This must hold on every seed, so both segments of distinct letters always come back in a
        // new order.
        QVERIFY(w.substr(0, 4) != "well" && w.substr(5) != "known"); // a segment comes back changed
        // Segments of a single letter, as in "U.S." and "I", cannot change and come back as they
        // were.
        QCOMPARE(textscrambler::ScrambleWord("U.S.", random, clock), std::string("U.S."));
        QCOMPARE(textscrambler::ScrambleWord("I", random, clock), std::string("I"));

        // In the full text "ice-cream" keeps its hyphen at index 3 and the one-letter words stay.
        // "strawberry" keeps its letters but only has to change on at least one seed.
        const auto outcome = Scramble(text, ScrambleLetters, seed);
        const auto words = Split(outcome.scrambledText, " ");
        QCOMPARE(words.size(), std::size_t(5));
        QCOMPARE(words[1][3], '-');
        QCOMPARE(words[3], std::string("I"));
        QCOMPARE(words[4], std::string("a"));
        QCOMPARE(sorted(words[2]), sorted("strawberry"));
        changed = changed || words[2] != "strawberry";
    }
    QVERIFY(changed);
}

void TestTextScrambler::segmentOfEqualLettersReturnsAtOnce() {
    RandomSource random(1);
    StillClock clock; // a clock that never moves: a retry loop bound by it would never end
    QCOMPARE(textscrambler::ScrambleWord("aaa-bb-c", random, clock), std::string("aaa-bb-c"));
    // "aaa-bb-c" has three segments, each made of one repeated letter. A read count of 0 shows
    // ScrambleWord returns them without starting any time-bound retry.
    QCOMPARE(clock.reads, 0);
    QCOMPARE(textscrambler::ScrambleWord("zz", random, clock), std::string("zz"));
    QCOMPARE(clock.reads, 0);
}

// The markers appear inside words, between spaces, alone on a line and at the very end. For every
// style and 50 seeds, neither "*" nor "#" may survive, and no line may end in two spaces before
// its break.
void TestTextScrambler::markersNeverReachTheResult() {
    const std::string text = "The cat * sat on # the mat.\r\nA dog*barked\r\n*\r\nand # ran away *";
    for (int style : {ScrambleLetters, ScrambleWords, ScrambleLines}) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            const auto outcome = Scramble(text, style, seed);
            QVERIFY(outcome.ok);
            QVERIFY2(outcome.scrambledText.find_first_of("*#") == std::string::npos, outcome.scrambledText.c_str());
            QVERIFY(outcome.scrambledText.find("  \r\n") == std::string::npos);
        }
    }
}

// refusal is the message index the engine returns when it refuses. For these rows, 197 means a
// phrase of more than 50 words in styles 1 and 2, and 199 means more than 50 lines in style 3.
void TestTextScrambler::unitLimits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("refusal"); // 0 when the text is scrambled
    QTest::newRow("50 words") << QString::fromStdString(Words(50) + ".") << int(ScrambleWords) << 0;
    // A mark or asterisk after a space, or trailing spaces, must not count as a 51st word.
    QTest::newRow("50 words, space full stop") << QString::fromStdString(Words(50) + " .") << int(ScrambleWords) << 0;
    QTest::newRow("50 words, space exclamation") << QString::fromStdString(Words(50) + " !") << int(ScrambleWords)
                                                << 0;
    QTest::newRow("50 words, space asterisk") << QString::fromStdString(Words(50) + " *") << int(ScrambleWords)
                                             << 0;
    QTest::newRow("50 words, trailing spaces") << QString::fromStdString(Words(50) + "   ") << int(ScrambleWords)
                                              << 0;
    QTest::newRow("51 words") << QString::fromStdString(Words(51) + ".") << int(ScrambleWords) << 197;
    QTest::newRow("51 words, letters") << QString::fromStdString(Words(51)) << int(ScrambleLetters) << 197;
    // The asterisk ends the first phrase, so 30 words and 21 words are two phrases, both within
    // the limit.
    QTest::newRow("51 words split by an asterisk")
        << QString::fromStdString(Words(30) + " * " + Words(21, "v")) << int(ScrambleWords) << 0;
    // Trailing blank lines are not counted, so this text stays at 50 lines.
    QTest::newRow("50 lines") << QString::fromStdString(Lines(50) + "\r\n\r\n") << int(ScrambleLines) << 0;
    QTest::newRow("51 lines") << QString::fromStdString(Lines(51)) << int(ScrambleLines) << 199;
    // A blank line between two blocks of 25 counts as a line, making 51 and a refusal.
    QTest::newRow("50 lines and a blank one") << QString::fromStdString(Lines(25) + "\r\n\r\n" + Lines(25))
                                             << int(ScrambleLines) << 199;
    // The line limit belongs to style 3 only. In style 2 each line breaks the text into its own
    // two-word phrase.
    QTest::newRow("51 lines of words are fine for words") << QString::fromStdString(Lines(51)) << int(ScrambleWords)
                                                         << 0;
}

// Seed 11 is arbitrary; the outcome here depends only on the counts. A refusal sets ok false,
// returns the index and leaves the scramble empty, and both refusal messages are two lines joined
// by a line feed.
void TestTextScrambler::unitLimits() {
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(int, refusal);
    const auto outcome = Scramble(text.toStdString(), style, 11);
    QCOMPARE(outcome.ok, refusal == 0);
    QCOMPARE(outcome.messageIndex, refusal);
    if (refusal != 0) QVERIFY(outcome.scrambledText.empty());
    if (refusal == 197)
        QCOMPARE(Q(ScrambleRefusalMessage(refusal)), QString("Sentence too long!\n(More than 50 words)"));
    if (refusal == 199) QCOMPARE(Q(ScrambleRefusalMessage(refusal)), QString("Too many sentences!\n(More than 50)"));
}

// Expected lines after clean-up: leading and trailing spaces go, "*" and "#" go, inner double
// spaces stay, the blank line stays as a unit, and the two trailing blank lines are dropped,
// leaving four.
void TestTextScrambler::linesAreDeranged() {
    const std::vector<std::string> lines{"First line, with a comma.", "", "Third  line", "Fourth."};
    const std::string text = "  First line, with a comma.  \r\n\r\nThird  line*\r\nFourth.#\r\n\r\n";
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        const auto outcome = Scramble(text, ScrambleLines, seed);
        QVERIFY(outcome.ok);
        QVERIFY(outcome.textHasLineBreaks);
        QVERIFY2(IsDerangement(lines, Split(outcome.scrambledText, "\r\n")), outcome.scrambledText.c_str());
    }
    // A single line cannot move; it comes back without its trailing spaces.
    QCOMPARE(Q(Scramble("only one line   ", ScrambleLines, 1).scrambledText), QString("only one line"));
}

void TestTextScrambler::sameSeedSameScramble() {
    const std::string text = "one two three four five. six seven eight nine ten.";
    for (int style : {ScrambleLetters, ScrambleWords, ScrambleLines}) {
        QCOMPARE(Scramble(text, style, 42).scrambledText, Scramble(text, style, 42).scrambledText);
    }
    // For this text the neighbouring seed must give a different word order.
    QVERIFY(Scramble(text, ScrambleWords, 42).scrambledText != Scramble(text, ScrambleWords, 43).scrambledText);
}

// ---------------------------------------------------------------------------------------------

void TestTextScrambler::refusalKeepsThePreviousScramble() {
    // MakeScramble on a document returns 0 on success or the refusal index. A refusal must leave
    // the earlier scramble and PuzzleMade as they were.
    TextScramblerDocument doc;
    RandomSource random(5);
    StillClock clock;
    SetScramblerText(doc, "one two three.");
    QCOMPARE(MakeScramble(doc, random, clock), 0);
    QVERIFY(doc.PuzzleMade);
    const TextScramblerDocument before = doc;

    // Assigning ScramblerText directly bypasses SetScramblerText, so PuzzleMade stays set while
    // the next MakeScramble sees 51 words.
    doc.ScramblerText = Words(51);
    QCOMPARE(MakeScramble(doc, random, clock), 197);
    QCOMPARE(Q(doc.ScrambledText), Q(before.ScrambledText));
    QVERIFY(doc.PuzzleMade);

    // Editing the text drops the scramble; setting the same text does not.
    SetScramblerText(doc, Words(51));
    // SetScramblerText compares with the current text. Words(51) is already there, so the scramble
    // is kept.
    QVERIFY(doc.PuzzleMade);
    SetScramblerText(doc, "new text");
    QVERIFY(!doc.PuzzleMade);
}

void TestTextScrambler::textIsPreparedForTheFile() {
    TextScramblerDocument doc;
    // SetScramblerText turns double quotes into apostrophes and every line break, the trailing
    // ones included, into CR LF.
    SetScramblerText(doc, "He said \"hi\".\nBye\r");
    QCOMPARE(Q(doc.ScramblerText), QString("He said 'hi'.\r\nBye\r\n"));
    doc.InstructionsHeading = "Say \"when\"";
    const std::string bytes = WriteScramblerFile(doc);
    // A heading assigned directly is converted when written: its quotes appear as apostrophes
    // inside the field's own double quotes.
    QVERIFY(bytes.find("\"Say 'when'\"\r\n") != std::string::npos);
    TextScramblerDocument back;
    // Reading the written bytes as "txs" must restore the prepared text exactly.
    QVERIFY(!ReadScramblerDocument(bytes, "txs", back));
    QCOMPARE(Q(back.ScramblerText), Q(doc.ScramblerText));
}

void TestTextScrambler::letterCaseFollowsTheCodePage_data() {
    QTest::addColumn<QString>("text"); // Latin-1 notation of the bytes
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<bool>("central");
    QTest::addColumn<QString>("expected");
    // letterCase 1 raises, 2 lowers and 0 keeps the text as typed. Bytes above 0x80 move between
    // case pairs of the page's table, while \xdf, \xf7 and \xd7 stay.
    QTest::newRow("upper, Western") << QString::fromLatin1("caf\xe9 \xff \x9a\x9c\x9e 3\xf7" "4 \xdf") << 1 << false
                                    << QString::fromLatin1("CAF\xc9 \x9f \x8a\x8c\x8e 3\xf7" "4 \xdf");
    // In the Western rows \xa3 and \xbf stay unchanged. In the Central rows the same bytes pair
    // with \xb3 and \xaf, so ApplyLetterCase must use the table of the given page.
    QTest::newRow("lower, Western") << QString::fromLatin1("CAF\xc9 \x9f \xd7 \xa3\xbf") << 2 << false
                                    << QString::fromLatin1("caf\xe9 \xff \xd7 \xa3\xbf");
    // Polish in 1250: ż (191), ł (179), ą (185), ś (156), ź (159); 255 is the dot above, not a letter.
    QTest::newRow("upper, Central") << QString::fromLatin1("\xbf\xf3\xb3\xe6 \xb9\x9c\x9f \xff") << 1 << true
                                    << QString::fromLatin1("\xaf\xd3\xa3\xc6 \xa5\x8c\x8f \xff");
    QTest::newRow("lower, Central") << QString::fromLatin1("\xaf\xd3\xa3\xc6 \xa5\x8c\x8f") << 2 << true
                                    << QString::fromLatin1("\xbf\xf3\xb3\xe6 \xb9\x9c\x9f");
    QTest::newRow("as typed") << QString("MiXeD") << 0 << false << QString("MiXeD");
}

void TestTextScrambler::letterCaseFollowsTheCodePage() {
    QFETCH(QString, text);
    QFETCH(int, letterCase);
    QFETCH(bool, central);
    QFETCH(QString, expected);
    // toLatin1 turns the row's notation back into the exact bytes passed to ApplyLetterCase.
    const QByteArray bytes = text.toLatin1();
    const auto page = central ? CodePage::Central1250 : CodePage::Western1252;
    QCOMPARE(Q(ApplyLetterCase(std::string(bytes.constData(), bytes.size()), letterCase, page)), expected);
}

// Reading and writing back each good fixture must reproduce its bytes exactly.
void TestTextScrambler::goodFilesRoundTripByteExact_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("scrambled") << "good/scrambled.txs";
    QTest::newRow("unscrambled") << "good/unscrambled.txs";
}

void TestTextScrambler::goodFilesRoundTripByteExact() {
    QFETCH(QString, name);
    const std::string bytes = test::ReadFixture("textscrambler/" + name.toStdString());
    // The fixture must hold bytes, or the round trip below would prove nothing.
    QVERIFY(!bytes.empty());
    FileError error;
    const auto doc = FixtureDocument(name.toStdString(), &error);
    QCOMPARE(error.code, 0);
    QCOMPARE(Q(WriteScramblerFile(doc)), Q(bytes));
}

// Checks every field of the scrambled fixture, including both font blocks, the colour 255 and the
// three flags stored after the scramble.
void TestTextScrambler::readsEveryField() {
    const auto doc = FixtureDocument("good/scrambled.txs");
    QCOMPARE(Q(doc.ScramblerText), FixtureText());
    QCOMPARE(Q(doc.PuzzleFont.name), QString("Arial"));
    QCOMPARE(doc.PuzzleFont.size, std::int16_t(12));
    QVERIFY(doc.PuzzleFont.bold);
    QVERIFY(doc.PuzzleFont.italic);
    QCOMPARE(doc.PuzzleFont.colour, 255);
    QCOMPARE(Q(doc.HeadingFont.name), QString("Times New Roman"));
    QCOMPARE(doc.HeadingFont.size, std::int16_t(14));
    QVERIFY(!doc.HeadingFont.bold && !doc.HeadingFont.italic);
    QVERIFY(doc.PuzzleMade);
    QCOMPARE(Q(doc.InstructionsHeading), QString("Put the words in order"));
    QCOMPARE(Q(doc.AnswersHeading), QString("Answers"));
    QCOMPARE(doc.ScrambleStyle, std::int16_t(2));
    QCOMPARE(doc.LetterCase, std::int16_t(1));
    QCOMPARE(Q(doc.ScrambledText), QString::fromLatin1("est caf\xe9 chaud Le. pleut Il.\r\nbarks The dog"));
    QVERIFY(doc.NumberLines);
    QVERIFY(!doc.DoubleLineSpacing);
    QVERIFY(doc.TextHasLineBreaks);

    // A file without a scramble leaves the print settings and the scramble as the window had them cleared.
    TextScramblerDocument previous;
    previous.ScrambledText = "old";
    previous.InstructionsHeading = "old heading";
    previous.HeadingFont.colour = 255;
    previous.NumberLines = true;
    // ReadScramblerDocument reads into an existing document, so the reader itself must reset
    // fields the file does not hold rather than leave them from before.
    QVERIFY(!ReadScramblerDocument(test::ReadFixture("textscrambler/good/unscrambled.txs"), "txs", previous));
    QVERIFY(!previous.PuzzleMade);
    QVERIFY(previous.ScrambledText.empty() && previous.InstructionsHeading.empty());
    QCOMPARE(previous.ScrambleStyle, std::int16_t(3));
    QCOMPARE(previous.LetterCase, std::int16_t(2));
    QVERIFY(!previous.TextHasLineBreaks);
}

// Shows the write layout. The quoted text comes first, then each font as its name and three
// numbers, then the made flag and two empty quoted fields, then the numbers 2 and 0.
void TestTextScrambler::writesScrambleFieldsOnlyWhenMade() {
    TextScramblerDocument doc;
    doc.ScramblerText = "a b";
    doc.ScrambledText = "b a";
    doc.NumberLines = true;
    const std::string fonts = "Verdana\r\n 11 \r\n 0 \r\n 0 \r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n";
    // With PuzzleMade false the flag is 0 and nothing follows, even though ScrambledText and
    // NumberLines are set.
    QCOMPARE(Q(WriteScramblerFile(doc)), Q("\"a b\"\r\n" + fonts + " 0 \r\n\"\"\r\n\"\"\r\n 2 \r\n 0 \r\n"));
    doc.PuzzleMade = true;
    // Once PuzzleMade is set, true flags appear as -1, and the quoted scramble and two more flags
    // follow, NumberLines being -1.
    QCOMPARE(Q(WriteScramblerFile(doc)),
             Q("\"a b\"\r\n" + fonts + "-1 \r\n\"\"\r\n\"\"\r\n 2 \r\n 0 \r\n\"b a\"\r\n-1 \r\n 0 \r\n"));
}

// Each row names another tool's file or a plain list, the extension given to the reader and the
// text the import must produce.
void TestTextScrambler::imports_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("text");
    QTest::newRow("txm") << "good/maze.txm" << "txm"
                         << QString::fromLatin1("Un caf\xe9, s'il vous pla\xee" "t.\r\nMerci");
    QTest::newRow("txc") << "good/code.txc" << "txc" << "Secret text*";
    // Extensions match regardless of case.
    QTest::newRow("TXC in capitals") << "good/code.txc" << "TXC" << "Secret text*";
    QTest::newRow("txt") << "good/list.txt" << "txt" << "a b c quoted, text ";
}

// The document starts with a made scramble, style 1 and case 1. The import must replace the text,
// set style 2 (words), clear PuzzleMade, the old scramble and the answers heading, and reset the
// case to 0 except for .txt files.
void TestTextScrambler::imports() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, text);
    TextScramblerDocument doc;
    doc.ScrambleStyle = ScrambleLetters;
    doc.LetterCase = 1;
    doc.PuzzleMade = true;
    doc.ScrambledText = "old";
    doc.AnswersHeading = "old";
    const FileError error = ReadScramblerDocument(test::ReadFixture("textscrambler/" + name.toStdString()),
                                                  extension.toStdString(), doc);
    QCOMPARE(error.code, 0);
    QCOMPARE(Q(doc.ScramblerText), text);
    QCOMPARE(doc.ScrambleStyle, std::int16_t(ScrambleWords));
    QVERIFY(!doc.PuzzleMade);
    QVERIFY(doc.ScrambledText.empty() && doc.AnswersHeading.empty());
    if (extension.toLower() != "txt") QCOMPARE(doc.LetterCase, std::int16_t(0));
}

// One hundred lines "word0" to "word99" would be 10 × 6 + 90 × 7 = 690 characters joined by
// spaces. The import joins them with spaces and keeps the first 400.
void TestTextScrambler::plainTextImportKeeps400Characters() {
    std::string list;
    for (int i = 0; i < 100; ++i) list += "word" + std::to_string(i) + "\r\n";
    TextScramblerDocument doc;
    QVERIFY(!ReadScramblerDocument(list, "txt", doc));
    QCOMPARE(doc.ScramblerText.size(), std::size_t(400));
    QVERIFY(doc.ScramblerText.rfind("word0 word1 ", 0) == 0);
}

// Each broken fixture gives the expected error code and the text read before the failure, which
// stays in the document.
void TestTextScrambler::brokenFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("textReadSoFar");
    QTest::newRow("empty") << "broken/empty.txs" << FileError::InputPastEnd << "";
    QTest::newRow("truncated after the heading font name")
        << "broken/truncated.txs" << FileError::InputPastEnd << FixtureText();
    QTest::newRow("style out of range") << "broken/bad_style.txs" << FileError::Malformed
                                        << FixtureText();
    QTest::newRow("colour beyond 24 bits") << "broken/bad_colour.txs" << FileError::Malformed << "Some text";
    QTest::newRow("font size not a number") << "broken/bad_size.txs" << FileError::TypeMismatch << "Some text";
    QTest::newRow("made but no scramble") << "broken/missing_scramble.txs" << FileError::InputPastEnd
                                          << FixtureText();
    QTest::newRow("unclosed quote") << "broken/unclosed_quote.txs" << FileError::Malformed << "";
}

// Whatever the failure, the reader must not leave a claimed or partial scramble behind.
void TestTextScrambler::brokenFiles() {
    QFETCH(QString, name);
    QFETCH(int, error);
    QFETCH(QString, textReadSoFar);
    FileError e;
    const auto doc = FixtureDocument(name.toStdString(), &e);
    QCOMPARE(e.code, error);
    QCOMPARE(Q(doc.ScramblerText), textReadSoFar);
    QVERIFY(doc.ScrambledText.empty());
    QVERIFY(!doc.PuzzleMade); // no file claims a scramble it does not hold
    // Through the registry the same bytes report failure with the message "Error!" yet still
    // return a document.
    const auto outcome = TextScramblerTool().read(test::ReadFixture("textscrambler/" + name.toStdString()), "txs",
                                                  CodePage::Western1252);
    QVERIFY(!outcome.ok);
    QCOMPARE(Q(outcome.message), QString("Error!"));
    QVERIFY(outcome.document);
}

// Export layout: the heading and three line feeds, then the scramble lines, each followed by CR LF
// and an extra line feed. Then come three line feeds, the answers heading and two line feeds, then
// the answer lines joined by CR LF.
void TestTextScrambler::exportText_data() {
    QTest::addColumn<bool>("numberLines");
    QTest::addColumn<bool>("doubleSpacing");
    QTest::addColumn<QString>("expected");
    // LetterCase 1 raises only the scramble. The answers keep their case and lose the asterisk,
    // and an empty AnswersHeading takes the given default with a colon.
    QTest::newRow("plain") << false << false
                           << "Order it\n\n\nTWO ONE\r\n\nFOUR THREE\n\n\nSolution:\n\none two\r\nthree four";
    QTest::newRow("numbered") << true << false
                              << "Order it\n\n\n  1     TWO ONE\r\n\n  2     FOUR THREE\n\n\nSolution:\n\n"
                                 "  1     one two\r\n  2     three four";
    // Double spacing adds two line feeds before the answers heading and one after each answer
    // line; the scramble lines already have a blank line between them.
    QTest::newRow("double spacing") << false << true
                                    << "Order it\n\n\nTWO ONE\r\n\nFOUR THREE\n\n\n\n\nSolution:\n\none two\r\n\n"
                                       "three four";
}

void TestTextScrambler::exportText() {
    QFETCH(bool, numberLines);
    QFETCH(bool, doubleSpacing);
    QFETCH(QString, expected);
    TextScramblerDocument doc;
    doc.InstructionsHeading = "Order it";
    doc.ScramblerText = "one two\r\nthree* four";
    doc.ScrambledText = "two one\r\nfour three";
    doc.LetterCase = 1;
    doc.PuzzleMade = true;
    doc.NumberLines = numberLines;
    doc.DoubleLineSpacing = doubleSpacing;
    // Numbered lines start with the number right-aligned in three columns followed by five spaces,
    // as in "  1     ".
    QCOMPARE(Q(ScramblerExportText(doc, "Solution", CodePage::Western1252)), expected);

    // Lines numbered only when they hold text; the tenth loses its padding; own answer heading.
    doc.ScrambledText = Lines(10);
    doc.ScramblerText = "a\r\n\r\nb";
    doc.InstructionsHeading.clear();
    doc.AnswersHeading = "Key";
    doc.LetterCase = 0;
    doc.NumberLines = true;
    doc.DoubleLineSpacing = false;
    const std::string out = ScramblerExportText(doc, "Solution", CodePage::Western1252);
    // With an empty instructions heading the output starts with only two line feeds before the
    // first line.
    QVERIFY(out.rfind("\n\n  1     line 1\r\n\n  2     line 2", 0) == 0);
    // "10" fills the three columns with one space less. An own AnswersHeading appears without a
    // colon, and the blank answer line stays bare without a number.
    QVERIFY(out.find("\r\n\n10     line 10\n\n\nKey\n\n  1     a\r\n\r\n  2     b") != std::string::npos);
}

// PuzzleViewFontSize subtracts a tenth of the size rounded down: 12 gives 12 − 1 = 11, 9 gives 9 −
// 0 = 9 and 20 gives 18.
void TestTextScrambler::windowHelpers() {
    // The puzzle view shows the text a tenth smaller, rounded down.
    for (auto [size, shown] : std::map<int, int>{{12, 11}, {10, 9}, {9, 9}, {20, 18}})
        QCOMPARE(PuzzleViewFontSize(size), shown);
    // DefaultAnswersHeading joins the base and the name with " - ", or returns the base alone when
    // the name is empty.
    QCOMPARE(Q(DefaultAnswersHeading("Solution", "Test")), QString("Solution - Test"));
    QCOMPARE(Q(DefaultAnswersHeading("Solution", "")), QString("Solution"));

    // With a catalogue, the refusal text for 199 is entry 199, a line feed and entry 200. This
    // needs the German catalogue to load.
    Catalogue german;
    QVERIFY(LoadCatalogue(LanguageGerman, german));
    QCOMPARE(QString::fromStdString(ScrambleRefusalMessage(german, 199)),
             QString::fromStdString(german[199] + "\n" + german[200]));

    // The save-changes check looks at what the file keeps of the document, not at the scramble's text.
    TextScramblerDocument a;
    a.ScramblerText = "x y";
    TextScramblerDocument b = a;
    b.ScrambledText = "y x";
    b.TextHasLineBreaks = true;
    // TextHasLineBreaks is ignored by this check as well.
    QVERIFY(SameSavedState(a, b));
    // A font colour is saved to the file, so changing it must make the states differ.
    b.HeadingFont.colour = 255;
    QVERIFY(!SameSavedState(a, b));
}

// ---------------------------------------------------------------------------------------------

namespace {

// Builds a document ready to print: a black 12-point Arial body, a bold blue heading font, and the
// same text as both scramble and original, so either sheet has something to draw.
TextScramblerDocument SheetDocument(const std::string& scrambled) {
    TextScramblerDocument doc;
    doc.PuzzleFont = FontRecord{"Arial", 12, false, false, 0};
    doc.HeadingFont = FontRecord{"Arial", 12, true, false, MakeRgb(0, 0, 255)};
    doc.ScrambledText = scrambled;
    doc.ScramblerText = scrambled;
    doc.PuzzleMade = true;
    return doc;
}

} // namespace

void TestTextScrambler::worksheetBreaksLongLines_data() {
    // A 12-point character is 120 twips wide on the recording surface: from x = 675 the 92nd character
    // of a line starts past 11500 twips.
    const QString a91(91, 'a');
    // Each row gives the text, the lines the worksheet body must show, and the lines when the same
    // text is the heading.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("bodyLines");
    QTest::addColumn<QStringList>("headingLines"); // the same text set as the heading
    // 91 letters end at 675 + 91 × 120 = 11595 twips, past 11500, so the line breaks with a hyphen
    // before the 92nd character.
    QTest::newRow("hyphen past 11500") << a91 + "bcd. ee" << QStringList{a91 + "-", "bcd. ee"}
                                       << QStringList{a91 + "-", "bcd. ee"};
    // In the body, a word running into a full stop or comma is not hyphenated; it finishes up to
    // the next space. Heading text still hyphenates at the same point.
    QTest::newRow("no hyphen before a full stop") << a91 + "a.xx yy" << QStringList{a91 + "a.xx", "yy"}
                                                  << QStringList{a91 + "-", "a.xx yy"};
    QTest::newRow("no hyphen before a comma") << a91 + "a,xx yy" << QStringList{a91 + "a,xx", "yy"}
                                              << QStringList{a91 + "-", "a,xx yy"};
    // The space after 78 letters starts at 675 + 78 × 120 = 10035, past 10000, so the line breaks
    // there before the eight-letter word.
    QTest::newRow("space past 10000 before a long word breaks")
        << QString(78, 'a') + " bbbbbbbb" << QStringList{QString(78, 'a'), "bbbbbbbb"}
        << QStringList{QString(78, 'a'), "bbbbbbbb"};
    // After 77 letters the space starts at 9915, below 10000, so the line goes on.
    QTest::newRow("space before 10000 does not") << QString(77, 'a') + " bbbbbbbb"
                                                 << QStringList{QString(77, 'a') + " bbbbbbbb"}
                                                 << QStringList{QString(77, 'a') + " bbbbbbbb"};
    // 85 letters put the space at 10875, past 10700, so the line breaks there even before a
    // two-letter word.
    QTest::newRow("space past 10700 breaks") << QString(85, 'a') + " bb" << QStringList{QString(85, 'a'), "bb"}
                                             << QStringList{QString(85, 'a'), "bb"};
}

void TestTextScrambler::worksheetBreaksLongLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, bodyLines);
    QFETCH(QStringList, headingLines);
    auto doc = SheetDocument(text.toStdString());
    RecordingSurface page;
    DrawScramblerWorksheet(page, doc, CodePage::Western1252);
    const auto lines = page.TextLines();
    QCOMPARE(lines.size(), std::size_t(bodyLines.size()));
    for (int i = 0; i < bodyLines.size(); ++i) {
        QCOMPARE(Q(lines[i].text), bodyLines[i]);
        // Every body line starts at the left margin, x = 675.
        QCOMPARE(lines[i].x, 675.0);
    }

    // Moves the text into the instructions heading and clears the scramble, which then draws no
    // line, so every recorded line belongs to the heading.
    doc.InstructionsHeading = doc.ScrambledText;
    doc.ScrambledText.clear();
    RecordingSurface headingPage;
    DrawScramblerWorksheet(headingPage, doc, CodePage::Western1252);
    QCOMPARE(TextOf(headingPage).size(), std::size_t(headingLines.size()));
    for (int i = 0; i < headingLines.size(); ++i) QCOMPARE(Q(TextOf(headingPage)[i]), headingLines[i]);
}

// LetterCase 2 lowers the scramble on the worksheet. The heading sits at (675, 900) in the blue
// bold heading font, and the body is drawn in the black puzzle font.
void TestTextScrambler::worksheetLayoutAndCase() {
    auto doc = SheetDocument("xy ab*");
    doc.InstructionsHeading = "Heading";
    doc.LetterCase = 2;
    doc.ScrambledText = "Zwei EINS";
    RecordingSurface page;
    DrawScramblerWorksheet(page, doc, CodePage::Western1252);
    const auto lines = page.TextLines();
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(Q(lines[0].text), QString("Heading"));
    QCOMPARE(lines[0].x, 675.0);
    QCOMPARE(lines[0].y, 900.0);
    QCOMPARE(Q(lines[1].text), QString("zwei eins"));
    QCOMPARE(lines[1].y, 900.0 + 3 * 240); // three heading lines down
    // The first text drawn is the heading and the last is the body, so their colours and fonts can
    // be read from the ends of the op list.
    const auto texts = page.OpsOfKind(RecordingSurface::Kind::Text);
    QCOMPARE(texts.front().colour, MakeRgb(0, 0, 255));
    QVERIFY(texts.front().font.bold);
    QCOMPARE(texts.back().colour, RgbBlack);
    QCOMPARE(QString::fromStdString(texts.back().font.name), QString("Arial"));
}

// Numbered lines draw the number as its own text op at x = 675 and the text at 1300. TextLines
// joins them, giving "   1two one".
void TestTextScrambler::worksheetNumbersLines() {
    auto doc = SheetDocument("two one\r\n\r\nfour three\r\nsix five");
    doc.NumberLines = true;
    doc.DoubleLineSpacing = true;
    RecordingSurface page;
    DrawScramblerWorksheet(page, doc, CodePage::Western1252);
    const auto lines = page.TextLines();
    // The blank line gets no number; double spacing leaves an empty line after every line.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(Q(lines[0].text), QString("   1two one"));
    QCOMPARE(Q(lines[1].text), QString("   2four three"));
    QCOMPARE(Q(lines[2].text), QString("   3six five"));
    // From the first to the second numbered line: its double-spacing blank, the blank text line
    // and that line's double-spacing blank make 4 × 240 twips.
    QCOMPARE(lines[1].y - lines[0].y, 4 * 240.0);
    QCOMPARE(lines[2].y - lines[1].y, 2 * 240.0);
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text)) {
        if (op.y1 < 1000) continue; // the empty heading
        // Number ops start with three spaces; everything else below the heading is line text.
        QCOMPARE(op.x1, op.text.rfind("   ", 0) == 0 ? 675.0 : 1300.0);
    }
}

// The answer sheet draws ScramblerText, not the scramble. The heading sits at y 900 and the body
// starts at 2000, every body line is black, and the asterisks are gone.
void TestTextScrambler::answerSheetNumbersLinesWithoutAsterisks() {
    auto doc = SheetDocument("");
    doc.ScramblerText = "one *two\r\n\r\nthree*\r\nfour";
    doc.AnswersHeading = "Answers";
    doc.LetterCase = 1;
    doc.NumberLines = true;
    RecordingSurface page;
    DrawScramblerAnswerSheet(page, doc, CodePage::Western1252);
    const auto lines = page.TextLines();
    QCOMPARE(lines.size(), std::size_t(4));
    QCOMPARE(Q(lines[0].text), QString("Answers"));
    QCOMPARE(lines[0].y, 900.0);
    QCOMPARE(lines[1].y, 2000.0);
    // No case option on the answers; a blank line moves nowhere and takes no number.
    QCOMPARE(Q(lines[1].text), QString("   1one two"));
    QCOMPARE(Q(lines[2].text), QString("   2three"));
    QCOMPARE(Q(lines[3].text), QString("   3four"));
    // Without double spacing, adjacent lines are one 240-twip line apart.
    QCOMPARE(lines[3].y - lines[2].y, 240.0);
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text))
        if (op.y1 >= 2000) QCOMPARE(op.colour, RgbBlack);
    QVERIFY(page.AllText().find('*') == std::string::npos);

    // The answer text breaks by the narrower thresholds: a hyphen once past 10500 twips.
    doc.ScramblerText = std::string(90, 'a');
    doc.NumberLines = false;
    RecordingSurface longLine;
    DrawScramblerAnswerSheet(longLine, doc, CodePage::Western1252);
    // Three lines: the heading, 82 letters and a hyphen (the 83rd would start at 675 + 82 × 120 =
    // 10515), and the 8 letters left.
    QCOMPARE(TextOf(longLine).size(), std::size_t(3));
    QCOMPARE(Q(TextOf(longLine)[1]), QString(82, 'a') + "-");
    QCOMPARE(Q(TextOf(longLine)[2]), QString(8, 'a'));
}

// On the Preview target both sheets move the heading up to y 800 and draw it at 13 points, one
// above its 12-point font, while the body stays at 12.
void TestTextScrambler::previewHeadingIsLargerAndHigher() {
    auto doc = SheetDocument("b a");
    doc.InstructionsHeading = "H";
    doc.AnswersHeading = "S";
    for (bool answers : {false, true}) {
        // The page size is passed explicitly for the preview surface.
        RecordingSurface page(11540, 16500);
        if (answers)
            DrawScramblerAnswerSheet(page, doc, CodePage::Western1252, ScramblerSheetTarget::Preview);
        else
            DrawScramblerWorksheet(page, doc, CodePage::Western1252, ScramblerSheetTarget::Preview);
        const auto first = page.OpsOfKind(RecordingSurface::Kind::Text).front();
        QCOMPARE(first.y1, 800.0);
        QCOMPARE(first.font.size, 13.0);
        QCOMPARE(page.OpsOfKind(RecordingSurface::Kind::Text).back().font.size, 12.0);
    }
}

// ---------------------------------------------------------------------------------------------

void TestTextScrambler::makeThroughTheRegistry_data() {
    // Each row gives command-line options, UTF-8 input, the expected exit code and a fragment the
    // document's InfoJson must contain. Without options the style is words and the case is typed.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("infoPart");
    QTest::newRow("defaults") << QStringList{} << "one two three." << 0
                              << "{\"tool\":\"textscrambler\",\"made\":true,\"style\":\"words\",\"case\":\"typed\","
                                 "\"text\":\"one two three.\",\"scrambled\":\"";
    // Bare line feeds in the input reach the document as CR LF, shown as escapes in the JSON.
    QTest::newRow("lines, upper case") << QStringList{"--style", "lines", "--case=upper"} << "a\nb\nc" << 0
                                       << "\"made\":true,\"style\":\"lines\",\"case\":\"upper\","
                                          "\"text\":\"a\\r\\nb\\r\\nc\"";
    // é is converted into code page 1252 for the engine and back to UTF-8 in the JSON.
    QTest::newRow("letters, lower case") << QStringList{"--style", "letters", "--case", "lower"} << "caf\xc3\xa9" << 0
                                         << "\"style\":\"letters\",\"case\":\"lower\",\"text\":\"caf\xc3\xa9\"";
    // Fifty-one words give exit code 1 and "made":false, yet a document is still returned.
    QTest::newRow("too long") << QStringList{} << QString::fromStdString(Words(51)) << 1
                              << "\"made\":false,\"style\":\"words\"";
}

void TestTextScrambler::makeThroughTheRegistry() {
    QFETCH(QStringList, options);
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QFETCH(QString, infoPart);
    const ToolDescriptor* tool = FindToolByName("textscrambler");
    QVERIFY(tool && tool->make && tool->read);
    // Looking the tool up by name and by the ".txs" extension must give the same descriptor.
    QCOMPARE(FindToolByExtension(".txs"), tool);
    std::vector<std::string> args;
    for (const auto& o : options) args.push_back(o.toStdString());
    ToolArgs toolArgs(args);
    RandomSource random(9);
    MakeRequest request;
    // The request carries the input as code-page bytes with normalized breaks, a seeded source and
    // the parsed options.
    request.input = NormalizeLineBreaks(FromUtf8(input.toStdString(), CodePage::Western1252));
    request.random = &random;
    request.args = &toolArgs;
    const MakeOutcome outcome = tool->make(request);
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY(outcome.document);
    const QString info = QString::fromStdString(outcome.document->InfoJson(CodePage::Western1252));
    QVERIFY2(info.contains(infoPart), qPrintable(info));
    // On a refusal the message holds the refusal text and the JSON ends with a null scramble.
    if (exitCode == 1) {
        QCOMPARE(QString::fromStdString(outcome.message), QString("Sentence too long!\n(More than 50 words)"));
        QVERIFY(info.endsWith("\"scrambled\":null}"));
    }
    // What make wrote reads back to the same document.
    const auto read = tool->read(outcome.document->Write(), "txs", CodePage::Western1252);
    QVERIFY(read.ok);
    QCOMPARE(QString::fromStdString(read.document->InfoJson(CodePage::Western1252)), info);
}

// Each row holds options make must reject.
void TestTextScrambler::makeRefusesBadOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("input");
    QTest::newRow("unknown style") << QStringList{"--style", "sentences"} << "a b";
    QTest::newRow("unknown case") << QStringList{"--case", "title"} << "a b";
    QTest::newRow("unknown option") << QStringList{"--shape", "2"} << "a b";
}

void TestTextScrambler::makeRefusesBadOptions() {
    QFETCH(QStringList, options);
    QFETCH(QString, input);
    std::vector<std::string> args;
    for (const auto& o : options) args.push_back(o.toStdString());
    ToolArgs toolArgs(args);
    MakeRequest request;
    request.input = input.toStdString();
    request.args = &toolArgs;
    // Bad options throw UsageError from make rather than returning an exit code.
    QVERIFY_THROWS_EXCEPTION(UsageError, TextScramblerTool().make(request));
    // An empty text is refused by the engine (exit 1) with the message asking for a text.
    ToolArgs none({});
    MakeRequest empty;
    empty.args = &none;
    const auto nothing = TextScramblerTool().make(empty);
    QVERIFY(!nothing.document);
    QCOMPARE(nothing.exitCode, 1);
    QCOMPARE(nothing.message, std::string("Enter the text you wish to scramble."));
}

// Exports the scrambled fixture as text. The scramble is raised, because the fixture's case is 1,
// and numbered, because NumberLines is on and the text has breaks; the answers keep their case.
void TestTextScrambler::readExportAndConvertThroughTheRegistry() {
    const auto& tool = TextScramblerTool();
    const auto read = tool.read(test::ReadFixture("textscrambler/good/scrambled.txs"), "txs", CodePage::Western1252);
    QVERIFY(read.ok && read.document->HasPuzzle());
    const auto item = read.document->Export("text");
    QVERIFY(item && !item->isPicture);
    QCOMPARE(Q(item->text),
             QString::fromLatin1("Put the words in order\n\n\n  1     EST CAF\xc9 CHAUD LE. PLEUT IL.\r\n\n"
                                 "  2     BARKS THE DOG\n\n\nAnswers\n\n  1     Le caf\xe9 est chaud. Il pleut.\r\n"
                                 "  2     The dog barks"));
    // The tool offers no "puzzle" export, so the call yields nothing.
    QVERIFY(!read.document->Export("puzzle"));

    // convert: a Text Maze file into a Text Scrambler document.
    const auto maze = tool.read(test::ReadFixture("textscrambler/good/maze.txm"), "txm", CodePage::Western1252);
    // An imported maze has no scramble, so even the text export yields nothing.
    QVERIFY(maze.ok && !maze.document->HasPuzzle());
    QVERIFY(!maze.document->Export("text"));
    const std::string converted = maze.document->Write();
    // Writing gives a .txs that starts with the imported text in quotes followed by the default
    // 11-point Verdana font.
    QVERIFY(converted.rfind("\"Un caf\xe9, s'il vous pla\xee" "t.\r\nMerci\"\r\nVerdana\r\n 11 \r\n", 0) == 0);
    QVERIFY(QString::fromStdString(maze.document->InfoJson(CodePage::Western1252))
                .contains("\"made\":false,\"style\":\"words\",\"case\":\"typed\",\"text\":\"Un caf\xc3\xa9"));
}

// A document without a scramble refuses the worksheet and fills message with the reason.
void TestTextScrambler::sheetsThroughTheRegistry() {
    const auto& tool = TextScramblerTool();
    auto read = tool.read(test::ReadFixture("textscrambler/good/unscrambled.txs"), "txs", CodePage::Western1252);
    RecordingSurface page;
    std::string message;
    SheetOptions worksheet;
    QVERIFY(!read.document->DrawSheet(page, worksheet, message));
    QVERIFY(!message.empty());

    // Print Answers is off before the scramble too.
    SheetOptions answers;
    answers.answers = true;
    // The answer sheet is refused as well.
    QVERIFY(!read.document->DrawSheet(page, answers, message));

    read = tool.read(test::ReadFixture("textscrambler/good/scrambled.txs"), "txs", CodePage::Western1252);
    RecordingSurface answerSheet;
    // An empty answersHeading in the options prints the default "Solution", not the "Answers"
    // stored in the fixture.
    answers.answersHeading = "";
    QVERIFY(read.document->DrawSheet(answerSheet, answers, message));
    QCOMPARE(Q(answerSheet.TextLines().front().text), QString("Solution"));
    QVERIFY(answerSheet.AllText().find('*') == std::string::npos);
    RecordingSurface sheet;
    // A heading in the options replaces the document's own. The body's first line carries the
    // number and the raised scramble.
    worksheet.instructionsHeading = "Mine";
    QVERIFY(read.document->DrawSheet(sheet, worksheet, message));
    QCOMPARE(Q(sheet.TextLines().front().text), QString("Mine"));
    QCOMPARE(QString::fromStdString(sheet.TextLines()[1].text), QString::fromUtf8("   1EST CAFÉ CHAUD LE. PLEUT IL."));
}

// As the print dialogs do, "Number lines" is honoured only when the scramble has line breaks: a
// document saved with the option on prints a one-line text without a number.
void TestTextScrambler::numberingOnlyForTextsWithLineBreaks() {
    const auto& tool = TextScramblerTool();
    for (const bool lineBreak : {false, true}) {
        TextScramblerDocument doc;
        doc.ScramblerText = lineBreak ? "one two three.\r\nfour five six." : "one two three.";
        doc.ScrambledText = lineBreak ? "two three one.\r\nsix four five." : "two three one.";
        doc.PuzzleMade = true;
        doc.NumberLines = true;
        // The document passes through WriteScramblerFile and the registry read, so the check
        // covers the saved NumberLines flag.
        const auto read = tool.read(WriteScramblerFile(doc), "txs", CodePage::Western1252);
        QVERIFY(read.ok);
        for (const bool answers : {false, true}) {
            RecordingSurface page;
            SheetOptions options;
            options.answers = answers;
            options.numberLines = true;
            std::string message;
            QVERIFY(read.document->DrawSheet(page, options, message));
            // The texts hold no digit: any digit on the page is a line number.
            QCOMPARE(page.AllText().find_first_of("0123456789") != std::string::npos, lineBreak);
        }
    }
}

// Same runner as in test_text.cpp: no QApplication, and the moc output is included for this file's
// QObject class.
QTEST_APPLESS_MAIN(TestTextScrambler)
#include "test_textscrambler.moc"
