/*
 * Tests a letter-substitution puzzle in which a 26-entry key gives each letter its 1-based code
 * letter: random and shift keys, accent folding by code page, case for printing, the .txc reader
 * and writer with its imports, the sheets drawn onto a RecordingSurface, and the code tool as the
 * command line sees it. Engine tests build documents through MadeDocument, which sets text and
 * options and then calls MakeCode with a seeded RandomSource. Sheet tests read the drawn
 * operations back by position, and ReadKeyTable turns the key table's texts into code letters and
 * answers by column and row. Slots share no state; fixtures are read as raw bytes.
 */
#include "code/code_document.h"
#include "code/code_engine.h"
#include "code/code_sheets.h"
#include "code/tool_entry.h"
#include "print/recording_surface.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "tools.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using namespace lexorin;

namespace {

// Test literals are UTF-8 while the engine works on single-byte code-page text, so Cp converts in
// and Utf converts back for QString comparisons.
std::string Cp(const char* utf8, CodePage page = CodePage::Western1252) { return FromUtf8(utf8, page); }
QString Utf(std::string_view bytes, CodePage page = CodePage::Western1252) {
    return QString::fromStdString(ToUtf8(bytes, page));
}

// Sets the text, coding class and shift, then lets MakeCode fill the key, coded text and flags
// using a source seeded with seed.
CodeDocument MadeDocument(const char* text, int codeWhat, int shift, std::uint64_t seed,
                          CodePage page = CodePage::Western1252) {
    CodeDocument doc;
    doc.CodeText = Cp(text, page);
    doc.CodeWhat = codeWhat;
    doc.ShiftPlaces = shift;
    RandomSource random(seed);
    MakeCode(doc, page, random);
    return doc;
}

// The letters a code letter's answer box holds on a drawn sheet, by the box's column and row.
struct KeyTableText {
    std::map<int, std::string> codeLetters; ///< code letter 1-26 -> text
    std::map<int, std::string> answers;     ///< code letter 1-26 -> text
    // Font name of each code-letter text, used to tell heading-font letters from puzzle-font ones.
    std::map<int, std::string> codeFonts;
    // Size of the last code-letter text read; the tests expect one size for the whole table.
    double codeSize = 0;
};

// rowY is the text's height below the first box minus 150: from 1800 on a text belongs to letters
// 14-26, and only exactly 600 or 2400 counts as an answer, any other height as a code letter. With
// left 800 and column 750, a text at x 2300 and rowY 1800 has column 2 and is code letter 2 + 1 +
// 13 = 16.
KeyTableText ReadKeyTable(const RecordingSurface& page, double left, double column) {
    // The table's rows are found from its boxes: the first box is code letter A.
    const auto boxes = page.OpsOfKind(RecordingSurface::Kind::Box);
    KeyTableText table;
    if (boxes.empty()) return table;
    const double top = boxes.front().y1;
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text)) {
        // Texts above the first box are the heading and body, not the table.
        if (op.y1 < top) continue;
        const int col = static_cast<int>((op.x1 - left) / column);
        const double rowY = op.y1 - 150 - top;
        const int letter = col + 1 + (rowY >= 1800 ? 13 : 0);
        const bool answer = rowY == 600 || rowY == 2400;
        if (answer) {
            table.answers[letter] = op.text;
        } else {
            table.codeLetters[letter] = op.text;
            table.codeFonts[letter] = op.font.name;
            table.codeSize = op.font.size;
        }
    }
    return table;
}

} // namespace

// The slots fall into four groups defined below: coding engine, document format, drawn sheets and
// the command-line tool.
class TestCode : public QObject {
    Q_OBJECT

private slots:
    void randomMixDerangesTheCodedClass_data();
    void randomMixDerangesTheCodedClass();
    void shiftWrapsAndCodingKeepsCase_data();
    void shiftWrapsAndCodingKeepsCase();
    void codingPassesNonLettersAndFoldsFirst();
    void folding_data();
    void folding();
    void givenLettersAndCaptions();
    void printCase_data();
    void printCase();
    void optionsSample_data();
    void optionsSample();

    void ownFormatRoundTripsByteExact_data();
    void ownFormatRoundTripsByteExact();
    void readingCodedFile();
    void uncodedFileKeepsOptionsAndClearsKey();
    void damagedFiles_data();
    void damagedFiles();
    void imports_data();
    void imports();
    void txtImportIsCutTo400();
    void doubleQuotesAreStoredAsApostrophes();
    void savedStateComparison();

    void worksheetTextFlow_data();
    void worksheetTextFlow();
    void worksheetKeyTable();
    void answerSheet();
    void keyTableSizes();
    void exportText();

    void cliMake();
    void cliMakeRejectsBadOptions_data();
    void cliMakeRejectsBadOptions();
    void cliReadReportsDamage();
};

// ---- engine ----

void TestCode::randomMixDerangesTheCodedClass_data() {
    // All letters once, then vowels-only and consonants-only with Y counted each way.
    QTest::addColumn<int>("codeWhat");
    QTest::addColumn<bool>("yIsVowel");
    QTest::newRow("all letters") << CodeAllLetters << true;
    QTest::newRow("vowels, y a vowel") << CodeVowelsOnly << true;
    QTest::newRow("vowels, y a consonant") << CodeVowelsOnly << false;
    QTest::newRow("consonants, y a vowel") << CodeConsonantsOnly << true;
    QTest::newRow("consonants, y a consonant") << CodeConsonantsOnly << false;
}

// Over 400 seeds each key must be a permutation in which a letter of the coded class never codes
// to itself and stays in its class, while every other letter codes to itself.
void TestCode::randomMixDerangesTheCodedClass() {
    QFETCH(int, codeWhat);
    QFETCH(bool, yIsVowel);
    std::set<CodeKey> distinct;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        RandomSource random(seed);
        const CodeKey key = RandomMixKey(codeWhat, yIsVowel, random);
        QVERIFY2(IsPermutation(key), qPrintable(QString::number(seed)));
        for (int i = 1; i <= 26; ++i) {
            // Index i - 1 holds the code of letter i, so the value 1 means A.
            const int code = key[static_cast<std::size_t>(i - 1)];
            if (InCodedClass(i, codeWhat, yIsVowel)) {
                QVERIFY2(code != i, qPrintable(QStringLiteral("seed %1: letter %2 is its own code").arg(seed).arg(i)));
                QVERIFY(InCodedClass(code, codeWhat, yIsVowel));
            } else {
                QCOMPARE(code, i);
            }
        }
        distinct.insert(key);
    }
    QVERIFY(distinct.size() > 30); // the seeds give different keys (5 vowels have only 44 derangements)
    // Seeded: the same seed gives the same key.
    RandomSource a(7), b(7);
    QCOMPARE(RandomMixKey(codeWhat, yIsVowel, a), RandomMixKey(codeWhat, yIsVowel, b));
}

void TestCode::shiftWrapsAndCodingKeepsCase_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("coded");
    // Shifting wraps past Z, e.g. by 3 X, Y and Z become A, B and C; case and punctuation are
    // kept.
    QTest::newRow("by 3") << 3 << "Abc XYZ xyz" << "Def ABC abc";
    QTest::newRow("by 1") << 1 << "Zoo" << "App";
    QTest::newRow("by 25") << 25 << "Ab, z!" << "Za, y!";
}

void TestCode::shiftWrapsAndCodingKeepsCase() {
    QFETCH(int, shift);
    QFETCH(QString, plain);
    QFETCH(QString, coded);
    // ApplyKey with a shift key alone, before the same text goes through a whole document.
    QCOMPARE(QString::fromStdString(ApplyKey(plain.toStdString(), ShiftKey(shift))), coded);
    // Through the document: a shift always codes all letters, whatever CodeWhat was.
    CodeDocument doc = MadeDocument(plain.toUtf8().constData(), CodeVowelsOnly, shift, 1);
    QCOMPARE(doc.CodeWhat, CodeAllLetters);
    QCOMPARE(QString::fromStdString(doc.CodedText), coded);
}

void TestCode::codingPassesNonLettersAndFoldsFirst() {
    // Æ and ß fold to two letters each, so the coded text has the folded string's length, two
    // bytes more than the code-page text, and each letter sits at its index in the folded string.
    const char* text = "Hello, World! 0123456789 *#@\r\n\tÆther Straße";
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        CodeDocument doc = MadeDocument(text, CodeAllLetters, 0, seed);
        const std::string folded = "Hello, World! 0123456789 *#@\r\n\tAEther Strasse";
        QCOMPARE(doc.CodedText.size(), folded.size());
        for (std::size_t i = 0; i < folded.size(); ++i) {
            const char p = folded[i];
            const char c = doc.CodedText[i];
            // A letter becomes the letter its key entry names, in its own case, e.g. if Key[7] is
            // 12 then H codes as L and h as l; every other byte is copied.
            if (std::isalpha(static_cast<unsigned char>(p))) {
                const int letter = std::toupper(static_cast<unsigned char>(p)) - 'A';
                const char expected =
                    static_cast<char>((std::isupper(static_cast<unsigned char>(p)) ? 'A' : 'a') + doc.Key[letter] - 1);
                QCOMPARE(c, expected);
            } else {
                QCOMPARE(c, p);
            }
        }
        QVERIFY(doc.PuzzleMade);
        QVERIFY(doc.TextHasLineBreaks);
    }
    // With no CR in the text, TextHasLineBreaks stays false.
    CodeDocument doc = MadeDocument("no breaks here", CodeAllLetters, 0, 1);
    QVERIFY(!doc.TextHasLineBreaks);
    // Coding clears what was given away.
    doc.Given[3] = true;
    RandomSource random(2);
    MakeCode(doc, CodePage::Western1252, random);
    QCOMPARE(doc.Given, GivenLetters{});
}

void TestCode::folding_data() {
    QTest::addColumn<bool>("central");
    QTest::addColumn<int>("codeWhat");
    QTest::addColumn<bool>("yIsVowel");
    QTest::addColumn<QByteArray>("text"); // code-page bytes
    QTest::addColumn<QByteArray>("folded");
    auto w = [](const char* utf8) { return QByteArray::fromStdString(FromUtf8(utf8, CodePage::Western1252)); };
    auto c = [](const char* utf8) { return QByteArray::fromStdString(FromUtf8(utf8, CodePage::Central1250)); };

    const QByteArray french = w("«voilà très naïf» – 5 €");
    QTest::newRow("western French keeps its vowels") << false << 0 << true << french << w("«voila tres naif» – 5 €");
    // The same bytes read as Central European text fold to other letters, so the expected value is
    // given as raw bytes.
    QTest::newRow("the same bytes as Central European text") << true << 0 << true << french
                                                            << QByteArray("\xAB" "voilr trcs nadf\xBB \x96 5 \x80");
    QTest::newRow("pairs") << false << 0 << true << w("Æsop ßæ") << w("AEsop ssae");
    // Accents fold only on letters of the coded class: with consonants coded é keeps its accent
    // and ç loses it.
    QTest::newRow("consonants only: é stays, ç folds") << false << 2 << true << w("été ça") << w("été ca");
    QTest::newRow("vowels only: ß and ç stay, Æ folds") << false << 1 << true << w("ß ç Æ") << w("ß ç AE");
    QTest::newRow("western letters among 127-191") << false << 0 << true << w("Š Œ Ž š œ ž Ÿ")
                                                   << w("S OE Z s oe z Y");
    QTest::newRow("western symbols among 127-191 stay") << false << 0 << true << w("£¥ª º¿¹³¼¾¯")
                                                        << w("£¥ª º¿¹³¼¾¯");
    QTest::newRow("times and division signs stay, western") << false << 0 << true << w("3×4÷2") << w("3×4÷2");
    QTest::newRow("times sign stays, central") << true << 0 << true << c("3×4") << c("3×4");
    QTest::newRow("central Ĺ folds to L, 255 stays") << true << 0 << true << c("Ĺĺ˙") << QByteArray("Ll\xFF");
    QTest::newRow("Polish") << true << 0 << true << c("Zażółć gęślą jaźń ŁĄŻ") << c("Zazolc gesla jazn LAZ");
    // Ý, ý and ÿ follow Y's class: across these four rows they fold only when Y belongs to the
    // coded class.
    QTest::newRow("Y accents: consonants, y a vowel: stay") << false << 2 << true << w("Ýýÿ") << w("Ýýÿ");
    QTest::newRow("Y accents: consonants, y a consonant") << false << 2 << false << w("Ýýÿ") << w("Yyy");
    QTest::newRow("Y accents: vowels, y a consonant: stay") << false << 1 << false << w("Ýýÿ Ÿ") << w("Ýýÿ Ÿ");
    QTest::newRow("Y accents: vowels, y a vowel") << false << 1 << true << w("Ýýÿ Ÿ") << w("Yyy Y");
    QTest::newRow("digits, asterisks, punctuation") << true << 0 << true << c("1*2, (x)!") << c("1*2, (x)!");
}

void TestCode::folding() {
    QFETCH(bool, central);
    QFETCH(int, codeWhat);
    QFETCH(bool, yIsVowel);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, folded);
    const CodePage page = central ? CodePage::Central1250 : CodePage::Western1252;
    QCOMPARE(QByteArray::fromStdString(FoldAccents(text.toStdString(), page, codeWhat, yIsVowel)), folded);
}

void TestCode::givenLettersAndCaptions() {
    CodeDocument doc = MadeDocument("Consonants stay, vowels move.", CodeVowelsOnly, 0, 3);
    for (int p = 1; p <= 26; ++p) {
        // PlainLetterUnder inverts the key, so the key entry of the plain letter it returns must
        // be p.
        const int plain = PlainLetterUnder(doc.Key, p);
        QCOMPARE(doc.Key[static_cast<std::size_t>(plain - 1)], p);
        const std::string caption = KeyCaption(doc, p);
        // Only vowels are coded, and a vowel only ever codes to a vowel, so each vowel code
        // captions its plain letter and every other code shows a dash.
        if (IsVowelLetter(p, true))
            QCOMPARE(caption, std::string(1, static_cast<char>('A' + plain - 1)));
        else
            QCOMPARE(caption, std::string("-"));
    }
    // Giving an uncoded letter away shows the letter itself; a second click takes it back.
    ToggleGiven(doc, 2);
    QCOMPARE(KeyCaption(doc, 2), std::string("B"));
    ToggleGiven(doc, 2);
    QCOMPARE(KeyCaption(doc, 2), std::string("-"));
    // A double-click with nothing picked picks every letter shown (the vowels' codes), and only those.
    const int first = doc.Key[0];
    ToggleGiven(doc, first);
    ToggleOtherShownLetters(doc, first);
    for (int p = 1; p <= 26; ++p) QCOMPARE(doc.Given[static_cast<std::size_t>(p - 1)], IsVowelLetter(p, true));
    // A second double-click inverts again.
    ToggleGiven(doc, first);
    ToggleOtherShownLetters(doc, first);
    QCOMPARE(doc.Given, GivenLetters{});
    // Letters outside 1-26 are ignored.
    ToggleGiven(doc, 0);
    ToggleGiven(doc, 27);
    QCOMPARE(doc.Given, GivenLetters{});
    // Case 2 gives the code letter in lower case, case 1 in upper case.
    QCOMPARE(CodeLetterCaption(3, 2), std::string("c"));
    QCOMPARE(CodeLetterCaption(3, 1), std::string("C"));
}

void TestCode::printCase_data() {
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Case 1 raises letters, 2 lowers them, 0 keeps them; ×, ÷, ÿ and ß stay as they are while É
    // and À change.
    QTest::newRow("upper") << 1 << "abz éà ×÷ ÿ 1!" << "ABZ ÉÀ ×÷ ÿ 1!";
    QTest::newRow("lower") << 2 << "ABZ ÉÀÝ × ß" << "abz éàý × ß";
    QTest::newRow("as typed") << 0 << "AbÉ" << "AbÉ";
}

void TestCode::printCase() {
    QFETCH(int, letterCase);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utf(PrintCase(Cp(text.toUtf8().constData()), letterCase)), expected);
    // ScreenCase takes UTF-8 and, as checked here, changes the ASCII letters only, leaving é.
    QCOMPARE(QString::fromStdString(ScreenCase("aB é", 1)), QStringLiteral("AB é"));
}

void TestCode::optionsSample_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("moveLetters");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("codeWhat");
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("picture");
    // Columns: language index, whether letters move by a shift, the shift, the coding class, the
    // case, the expected sample text and its expected picture flag.
    QTest::newRow("English vowels") << 0 << false << 0 << 1 << 0 << "Oxumplo" << false;
    QTest::newRow("German consonants, upper") << 2 << false << 0 << 2 << 1 << "REIMCIEH" << false;
    QTest::newRow("Portuguese consonants, lower") << 7 << false << 0 << 2 << 2 << "etejmwo" << false;
    QTest::newRow("Polish vowels: a picture") << 6 << false << 0 << 1 << 0 << "Przekłud" << true;
    QTest::newRow("Polish consonants") << 6 << false << 0 << 2 << 0 << "Dwgyrcam" << false;
    // A shift of 1 moves each letter of Example one place, E to F, x to y and so on, giving
    // Fybnqmf.
    QTest::newRow("English shift 1") << 0 << true << 1 << 0 << 0 << "Fybnqmf" << false;
    QTest::newRow("French shift 25") << 1 << true << 25 << 0 << 0 << "Dwdlokd" << false;
    QTest::newRow("English shift 0: the word itself") << 0 << true << 0 << 0 << 1 << "EXAMPLE" << false;
    QTest::newRow("Polish shift 0: a picture") << 6 << true << 0 << 0 << 0 << "Przykład" << true;
    QTest::newRow("Polish shift 2") << 6 << true << 2 << 0 << 0 << "Rtbamncf" << false;
}

void TestCode::optionsSample() {
    QFETCH(int, language);
    QFETCH(bool, moveLetters);
    QFETCH(int, shift);
    QFETCH(int, codeWhat);
    QFETCH(int, letterCase);
    QFETCH(QString, expected);
    QFETCH(bool, picture);
    RandomSource random(1);
    const CodeSample sample = OptionsSample(language, moveLetters, shift, codeWhat, letterCase, random);
    QCOMPARE(QString::fromStdString(sample.text), expected);
    QCOMPARE(sample.picture, picture);

    // Random Mix: every letter of the word changes, equal letters alike.
    const CodeSample mixed = OptionsSample(0, false, 0, CodeAllLetters, 0, random);
    const std::string word = "Example";
    QCOMPARE(mixed.text.size(), word.size());
    for (std::size_t i = 0; i < word.size(); ++i) QVERIFY(std::tolower(mixed.text[i]) != std::tolower(word[i]));
    // Example starts and ends with E, so the coded last letter must be the lower-case form of the
    // coded first one; the random source carries on from the call above.
    QCOMPARE(std::tolower(mixed.text[0]), static_cast<int>(mixed.text[6]));
}

// ---- document ----

void TestCode::ownFormatRoundTripsByteExact_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("coded, vowels, given letters") << "code/good/vowels_given.txc";
    QTest::newRow("not coded") << "code/good/uncoded.txc";
}

void TestCode::ownFormatRoundTripsByteExact() {
    QFETCH(QString, fixture);
    const std::string bytes = test::ReadFixture(fixture.toStdString());
    QVERIFY(!bytes.empty());
    const CodeReadResult read = ReadCodeDocument(bytes, "txc");
    QVERIFY(!read.error);
    QVERIFY(read.ownFormat);
    // Writing what was read must give the same bytes, and reading that again with the extension in
    // upper case must give an equal document.
    QCOMPARE(QByteArray::fromStdString(WriteCodeFile(read.document)), QByteArray::fromStdString(bytes));
    // A document written and read back is the same document.
    QCOMPARE(ReadCodeDocument(WriteCodeFile(read.document), "TXC").document, read.document);
}

void TestCode::readingCodedFile() {
    const CodeReadResult read = ReadCodeDocument(test::ReadFixture("code/good/vowels_given.txc"), "txc");
    const CodeDocument& doc = read.document;
    QVERIFY(doc.PuzzleMade);
    // The text holds CRLF, guillemets and ×, read through the Western code page.
    QCOMPARE(Utf(doc.CodeText), QStringLiteral("Le héros arrive: «Voilà!»\r\nIl a 3×4 pommes."));
    QCOMPARE(doc.PuzzleFont.name, std::string("Times New Roman"));
    QCOMPARE(doc.PuzzleFont.size, std::int16_t(14));
    QVERIFY(doc.PuzzleFont.bold && doc.PuzzleFont.italic);
    QCOMPARE(doc.PuzzleFont.colour, 255);
    QCOMPARE(doc.HeadingFont.colour, 65535);
    QVERIFY(!doc.HeadingFont.italic);
    QCOMPARE(doc.InstructionsHeading, std::string("Break the code!\r\nSecond line"));
    QCOMPARE(doc.LetterCase, 2);
    QCOMPARE(doc.CodeWhat, CodeVowelsOnly);
    // A codes as I, the ninth letter, a vowel as vowels-only coding needs.
    QCOMPARE(doc.Key[0], 9);
    QVERIFY(doc.Given[1] && doc.Given[4] && !doc.Given[0]);
    QVERIFY(doc.NumberLines && !doc.DoubleLineSpacing && doc.YIsVowel);
    QVERIFY(doc.TextHasLineBreaks);
}

// A base document supplies what the file leaves open: an uncoded file keeps the base's coding
// class and Y setting but clears key, given letters and coded text, and its heading font comes
// from the file, so the base colour 255 is replaced.
void TestCode::uncodedFileKeepsOptionsAndClearsKey() {
    CodeDocument base;
    base.CodeWhat = CodeConsonantsOnly;
    base.YIsVowel = false;
    base.Key = ShiftKey(4);
    base.Given[3] = true;
    base.HeadingFont.colour = 255;
    base.CodedText = "old";
    const CodeReadResult read = ReadCodeDocument(test::ReadFixture("code/good/uncoded.txc"), "txc", base);
    QVERIFY(!read.error);
    QVERIFY(!read.document.PuzzleMade);
    QCOMPARE(read.document.Key, CodeKey{});
    QCOMPARE(read.document.Given, GivenLetters{});
    QVERIFY(read.document.CodedText.empty());
    QCOMPARE(read.document.CodeWhat, CodeConsonantsOnly);
    QVERIFY(!read.document.YIsVowel);
    QCOMPARE(read.document.AnswersHeading, std::string("Answers"));
    QVERIFY(read.document.HeadingFont.italic);
    QCOMPARE(read.document.HeadingFont.colour, 0);
}

void TestCode::damagedFiles_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("error");
    QTest::newRow("key value 27") << "code/broken/key_out_of_range.txc" << int(FileError::Malformed);
    QTest::newRow("key not a permutation") << "code/broken/key_not_permutation.txc" << int(FileError::Malformed);
    QTest::newRow("ends inside the key") << "code/broken/cut_in_key.txc" << int(FileError::InputPastEnd);
    QTest::newRow("ends inside the fonts") << "code/broken/cut_in_fonts.txc" << int(FileError::InputPastEnd);
    QTest::newRow("letter case not a number") << "code/broken/letter_case_text.txc" << int(FileError::TypeMismatch);
}

void TestCode::damagedFiles() {
    QFETCH(QString, fixture);
    QFETCH(int, error);
    const std::string bytes = test::ReadFixture(fixture.toStdString());
    QVERIFY(!bytes.empty());
    const CodeReadResult read = ReadCodeDocument(bytes, "txc");
    QCOMPARE(read.error.code, error);
    QCOMPARE(ReadErrorMessageIndex(read.error), 175); // "Error!"
    // What was read before the damage stays, but never a code without a valid key.
    QVERIFY(!read.document.CodeText.empty());
    QVERIFY(!read.document.PuzzleMade);
    QVERIFY(read.document.CodedText.empty());

    // Every prefix of a good file reads without harm.
    const std::string good = test::ReadFixture("code/good/vowels_given.txc");
    // Every cut-off length of a good file, from empty to one byte short, is read; a read that
    // still makes a puzzle must hold a permutation key.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const CodeReadResult part = ReadCodeDocument(std::string_view(good).substr(0, n), "txc");
        if (part.document.PuzzleMade) QVERIFY(IsPermutation(part.document.Key));
    }
}

void TestCode::imports_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("text");
    QTest::newRow("text maze") << "code/good/story.txm" << "A maze  text\r\nwith two lines";
    QTest::newRow("text scrambler: asterisks removed") << "code/good/story.txs" << "Scrambled unitshere";
    QTest::newRow("plain text: fields joined by spaces") << "code/good/list.txt" << "a b quoted, field last line ";
}

void TestCode::imports() {
    QFETCH(QString, fixture);
    QFETCH(QString, text);
    CodeDocument base;
    base.LetterCase = 2;
    base.InstructionsHeading = "old heading";
    base.PuzzleMade = true;
    base.PuzzleFont.name = "Arial";
    // The last three characters of the fixture name are passed as the extension.
    const std::string ext = fixture.right(3).toStdString();
    const CodeReadResult read = ReadCodeDocument(test::ReadFixture(fixture.toStdString()), ext, base);
    // Importing another format keeps the base's fonts but clears the made flag and heading; letter
    // case is reset for maze and scrambler files and left unchecked for plain text.
    QVERIFY(!read.error);
    QVERIFY(!read.ownFormat);
    QCOMPARE(QString::fromStdString(read.document.CodeText), text);
    QVERIFY(!read.document.PuzzleMade);
    QVERIFY(read.document.InstructionsHeading.empty());
    QCOMPARE(read.document.PuzzleFont.name, std::string("Arial"));
    if (ext != "txt") QCOMPARE(read.document.LetterCase, 0);
}

void TestCode::txtImportIsCutTo400() {
    std::string line;
    // Sixty fields "wordN, " per line, twice, give far more than 400 bytes; the import joins
    // fields with spaces and cuts the text to exactly 400.
    for (int i = 0; i < 60; ++i) line += "word" + std::to_string(i) + ", ";
    const CodeReadResult read = ReadCodeDocument(line + "\r\n" + line, "txt");
    QCOMPARE(read.document.CodeText.size(), std::size_t(400));
    QVERIFY(read.document.CodeText.rfind("word0 word1 word2 ", 0) == 0);
    QVERIFY(ReadCodeDocument("", "txt").document.CodeText.empty());
}

void TestCode::doubleQuotesAreStoredAsApostrophes() {
    // Shift 2 turns He said into Jg uckf; the quotes in text and heading are stored as apostrophes
    // and the key survives the round trip.
    CodeDocument doc = MadeDocument("He said \"hi\", twice.", CodeAllLetters, 2, 1);
    doc.InstructionsHeading = "Read \"this\"";
    const std::string bytes = WriteCodeFile(doc);
    const CodeReadResult read = ReadCodeDocument(bytes, "txc");
    QVERIFY(!read.error);
    QCOMPARE(read.document.CodeText, std::string("He said 'hi', twice."));
    QCOMPARE(read.document.CodedText, std::string("Jg uckf 'jk', vykeg."));
    QCOMPARE(read.document.InstructionsHeading, std::string("Read 'this'"));
    QCOMPARE(read.document.Key, doc.Key);
    // DropDoubleQuotes removes quotes rather than replacing them.
    QCOMPARE(DropDoubleQuotes("a\"b\""), std::string("ab"));
}

void TestCode::savedStateComparison() {
    const CodeDocument saved = MadeDocument("Some text", CodeAllLetters, 0, 1);
    CodeDocument now = saved;
    RandomSource random(99);
    // Seed 99 gives another key; a new key alone must not count as a change, but a given letter or
    // a font colour does.
    MakeCode(now, CodePage::Western1252, random); // a new key only
    QVERIFY(now.Key != saved.Key);
    QVERIFY(!DiffersFromSaved(saved, now));
    ToggleGiven(now, 5);
    QVERIFY(DiffersFromSaved(saved, now));
    now = saved;
    now.HeadingFont.colour = 255;
    QVERIFY(DiffersFromSaved(saved, now));
}

// ---- sheets ----

void TestCode::worksheetTextFlow_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("numberLines");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // text lines below the heading, "y@x:text"

    // Eleven words of 8 letters: at 12 points (120 twips a character) the paragraph wraps once.
    const QString para = QString("abcdefgh ").repeated(10) + "abcdefgh";
    // Lines are 240 twips apart; numbered text starts at x 1600 and fits seven words and a
    // hyphenated part, and the empty line between paragraphs takes 1860 to 2340, two steps, with
    // only paragraph starts numbered.
    QTest::newRow("numbers by paragraph, doubled spaces")
        << 0 << true << false << para + "\r\n\r\nz"
        << QStringList{"1620@800: 1", "1620@1600:" + QString("abcdefgh  ").repeated(7) + "abcde-",
                       "1860@1600:fgh  " + QString("abcdefgh  ").repeated(3).trimmed(), "2340@800: 2", "2340@1600:z"};
    // With a shift a wrapped line is followed by an empty one (1620 to 2100), while a return moves
    // on one line (2100 to 2340); unnumbered text starts at 800 and fits eight words.
    QTest::newRow("shift: an empty line after each wrap, not after a return")
        << 3 << false << false << para + "\r\nz"
        << QStringList{"1620@800:" + QString("abcdefgh  ").repeated(8).trimmed(),
                       "2100@800:" + QString("abcdefgh  ").repeated(3).trimmed(), "2340@800:z"};
    QTest::newRow("random mix: no empty line after a wrap")
        << 0 << false << false << para + "\r\nz"
        << QStringList{"1620@800:" + QString("abcdefgh  ").repeated(8).trimmed(),
                       "1860@800:" + QString("abcdefgh  ").repeated(3).trimmed(), "2100@800:z"};
    QTest::newRow("no line breaks: never numbered")
        << 0 << true << false << QString("plain text") << QStringList{"1620@800:plain  text"};
    // The answer sheet starts its text at 2000, drops asterisks and pads line numbers to four
    // characters.
    QTest::newRow("answers: plain text without asterisks, padded numbers")
        << 0 << true << true << QString("ab*c\r\nd*") << QStringList{"2000@800:   1", "2000@1600:abc", "2240@800:   2",
                                                                    "2240@1600:d"};
}

void TestCode::worksheetTextFlow() {
    QFETCH(int, shift);
    QFETCH(bool, numberLines);
    QFETCH(bool, answers);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    CodeDocument doc;
    doc.PuzzleFont = {"Verdana", 12, false, false, 0};
    doc.HeadingFont = {"Arial", 12, true, false, 0};
    doc.CodeText = text.toStdString();
    doc.ShiftPlaces = shift;
    // Coding with the identity shows the layout of the text itself.
    doc.CodedText = doc.CodeText;
    // A shift of 26 wraps to the identity key, matching CodedText set to the plain text;
    // ShiftPlaces still carries the row's shift, which changes the wrapping.
    doc.Key = ShiftKey(26);
    doc.PuzzleMade = true;
    doc.TextHasLineBreaks = doc.CodedText.find('\r') != std::string::npos;

    RecordingSurface page;
    CodeSheetSettings settings;
    settings.heading = "Heading";
    settings.numberLines = numberLines;
    if (answers)
        DrawCodeAnswers(page, doc, CodePage::Western1252, settings);
    else
        DrawCodeWorksheet(page, doc, CodePage::Western1252, settings);
    // The heading line at 900, then three line feeds: the text starts at 900 + 3 x 240.
    QCOMPARE(page.TextLines().front().y, 900.0);
    QStringList lines;
    const auto boxes = page.OpsOfKind(RecordingSurface::Kind::Box);
    QVERIFY(!boxes.empty());
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text)) {
        // Only texts between the heading at 900 and the first key box are body lines.
        if (op.y1 <= 900 || op.y1 >= boxes.front().y1) continue;
        lines << QStringLiteral("%1@%2:%3").arg(op.y1).arg(op.x1).arg(QString::fromStdString(op.text));
    }
    QCOMPARE(lines, expected);
    // The key table stands 1000 twips below the last text line.
    const double lastY = expected.isEmpty() ? 0 : expected.last().section('@', 0, 0).toDouble();
    QCOMPARE(boxes.front().y1, lastY + 1000);
}

void TestCode::worksheetKeyTable() {
    CodeDocument doc = MadeDocument("Only the vowels are coded", CodeVowelsOnly, 0, 5);
    doc.PuzzleFont = {"Times New Roman", 12, false, true, 255};
    doc.LetterCase = 2;
    const int codedGiven = doc.Key[0];  // the code of A, given away
    ToggleGiven(doc, codedGiven);
    ToggleGiven(doc, 2); // B is not coded: given, it shows itself

    RecordingSurface page;
    DrawCodeWorksheet(page, doc, CodePage::Western1252, {});
    // The worksheet's table starts at x 800 with columns 750 twips wide.
    const KeyTableText table = ReadKeyTable(page, 800, 750);
    QCOMPARE(int(table.codeLetters.size()), 26);
    QCOMPARE(table.codeLetters.at(1), std::string("a")); // lower case with LetterCase 2
    QCOMPARE(table.codeLetters.at(26), std::string("z"));
    for (int p = 1; p <= 26; ++p) {
        // The given code of A shows A, B shows itself, other consonants show a dash and the
        // remaining vowels stay empty.
        std::string expected;
        if (p == codedGiven)
            expected = "A";
        else if (p == 2)
            expected = "B";
        else if (!IsVowelLetter(p, true))
            expected = "-";
        const auto it = table.answers.find(p);
        QCOMPARE(it == table.answers.end() ? std::string() : it->second, expected);
    }
    // 52 boxes in all for the 26 letters.
    QCOMPARE(int(page.OpsOfKind(RecordingSurface::Kind::Box).size()), 52);
    // The coded text is lower case and italic red; the key table is bold, black, not italic.
    const auto texts = page.OpsOfKind(RecordingSurface::Kind::Text);
    // The first text below the heading is the start of the coded body.
    const auto body = std::find_if(texts.begin(), texts.end(), [](const auto& op) { return op.y1 > 900; });
    QVERIFY(body != texts.end());
    QCOMPARE(body->colour, Rgb(255));
    QVERIFY(body->font.italic);
    // Spaces are doubled on the sheet, and the first line holds only the start of the text, so
    // just its length is compared.
    QString coded = QString::fromStdString(PrintCase(doc.CodedText, 2)).replace(" ", "  ");
    QCOMPARE(QString::fromStdString(body->text), coded.left(int(body->text.size())));
    // The last text drawn belongs to the key table.
    QVERIFY(texts.back().font.bold && !texts.back().font.italic && texts.back().colour == RgbBlack);
}

void TestCode::answerSheet() {
    CodeDocument doc = MadeDocument("Sta*rs and* consonants*", CodeConsonantsOnly, 0, 9);
    doc.PuzzleFont.name = "Verdana";
    doc.HeadingFont.name = "Arial";
    RecordingSurface page;
    CodeSheetSettings settings;
    settings.heading = "Solution - story";
    DrawCodeAnswers(page, doc, CodePage::Western1252, settings);
    const auto lines = page.TextLines();
    // The heading stays at 900, but the answer text starts at 2000 with asterisks removed.
    QCOMPARE(lines[0].text, std::string("Solution - story"));
    QCOMPARE(lines[0].y, 900.0);
    QCOMPARE(lines[1].text, std::string("Stars and consonants"));
    QCOMPARE(lines[1].y, 2000.0);
    QVERIFY(page.AllText().find('*') == std::string::npos);
    const KeyTableText table = ReadKeyTable(page, 800, 750);
    // With consonants coded, the vowels' code letters are drawn in the heading font and the others
    // in the puzzle font.
    for (int p = 1; p <= 26; ++p) {
        QCOMPARE(table.answers.at(p), KeyCaption(doc, p)); // every box filled
        QCOMPARE(table.codeFonts.at(p), std::string(IsVowelLetter(p, true) ? "Arial" : "Verdana"));
    }
}

void TestCode::keyTableSizes() {
    CodeDocument doc = MadeDocument("Small font", CodeAllLetters, 0, 1);
    doc.PuzzleFont.size = 10;
    doc.HeadingFont.name = "Times New Roman";
    RecordingSurface sheet;
    DrawCodeWorksheet(sheet, doc, CodePage::Western1252, {});
    // With a 10-point puzzle font the worksheet table's letters are still 14 points.
    QCOMPARE(ReadKeyTable(sheet, 800, 750).codeSize, 14.0);

    // The clue box draws on its own surface: table at x 15 with columns 660 wide, letters at 12
    // points, and a filled box as the first operation.
    RecordingSurface clueBox(ClueBoxWidth, ClueBoxHeight);
    DrawClueBox(clueBox, doc);
    const KeyTableText clue = ReadKeyTable(clueBox, 15, 660);
    QCOMPARE(clue.codeSize, 12.0);
    QVERIFY(clue.answers.empty()); // nothing given, every letter coded
    QCOMPARE(clueBox.Ops().front().kind, RecordingSurface::Kind::FilledBox);

    RecordingSurface solution(SolutionWidth, SolutionHeight);
    doc.LetterCase = 2;
    // The solution box draws 14-point letters in upper case even with LetterCase 2, fills all 26
    // answers and uses Arial although the heading font is Times New Roman.
    DrawSolutionBox(solution, doc, CodePage::Western1252);
    const KeyTableText sol = ReadKeyTable(solution, 15, 660);
    QCOMPARE(sol.codeSize, 14.0);
    QCOMPARE(sol.codeLetters.at(1), std::string("A")); // always upper case
    QCOMPARE(int(sol.answers.size()), 26);
    QCOMPARE(sol.codeFonts.at(1), std::string("Arial"));
}

void TestCode::exportText() {
    CodeDocument doc;
    doc.CodeText = "ab*\r\n\r\ncd\r\ne";
    doc.CodedText = "Xy*\r\n\r\nzw\r\nv";
    doc.PuzzleMade = true;
    doc.LetterCase = 1;
    // Case 1 raises the coded text; three line ends, the given heading, a blank line and the plain
    // text without asterisks follow.
    QCOMPARE(QString::fromStdString(CodeExportText(doc, "Solution:")),
             QStringLiteral("XY*\r\n\r\nZW\r\nV\r\n\r\n\r\nSolution:\r\n\r\nab\r\n\r\ncd\r\ne"));
    // Numbers are right-aligned in two characters and followed by five spaces, only paragraphs are
    // numbered, and double spacing doubles every line end.
    doc.NumberLines = true;
    doc.DoubleLineSpacing = true;
    QCOMPARE(QString::fromStdString(CodeExportText(doc, "Solution:")),
             QStringLiteral(" 1     XY*\r\n\r\n\r\n\r\n 2     ZW\r\n\r\n 3     V\r\n\r\n\r\nSolution:\r\n\r\n"
                            " 1     ab\r\n\r\n\r\n\r\n 2     cd\r\n\r\n 3     e"));
    std::string many;
    // Twelve lines take the numbers to two digits: 9 keeps its leading space, 10 to 12 fill both
    // places.
    for (int i = 0; i < 11; ++i) many += "x\r\n";
    doc.CodedText = many + "y";
    doc.DoubleLineSpacing = false;
    doc.LetterCase = 0;
    const std::string out = CodeExportText(doc, "S:");
    QVERIFY(out.find("\r\n 9     x\r\n10     x\r\n11     x\r\n12     y") != std::string::npos);
}

// ---- the command-line tool ----

void TestCode::cliMake() {
    const ToolDescriptor* tool = FindToolByName("code");
    QVERIFY(tool && tool->make && tool->read);
    QCOMPARE(tool->extension, std::string_view(".txc"));
    // Shift 3 codes all letters; letters to give are taken in either case and info lists them in
    // upper case; the upper case shows in the text export.
    ToolArgs args({"--shift", "3", "--give", "dQ", "--case", "upper"});
    RandomSource random(1);
    MakeRequest request;
    // The quotes become apostrophes and É folds to E before coding, so Été becomes Ete and then
    // Hwh, while Zebra becomes Cheud.
    request.input = Cp("Zebra \"quoted\"\r\nÉté");
    request.random = &random;
    request.args = &args;
    const MakeOutcome made = tool->make(request);
    QCOMPARE(made.exitCode, 0);
    QVERIFY(made.document->HasPuzzle());
    const QJsonObject info = QJsonDocument::fromJson(QByteArray::fromStdString(made.document->InfoJson(
                                                         CodePage::Western1252))).object();
    QCOMPARE(info["tool"].toString(), QStringLiteral("code"));
    QCOMPARE(info["made"].toBool(), true);
    QCOMPARE(info["code_what"].toString(), QStringLiteral("all"));
    QCOMPARE(info["shift"].toInt(), 3);
    QCOMPARE(info["y_vowel"].toBool(), true);
    QCOMPARE(info["text"].toString(), QStringLiteral("Zebra 'quoted'\r\nÉté"));
    QCOMPARE(info["coded"].toString(), QStringLiteral("Cheud 'txrwhg'\r\nHwh"));
    // The key as the codes of A to Z: a shift of 3 sends A to D.
    QCOMPARE(info["key"].toString(), QStringLiteral("DEFGHIJKLMNOPQRSTUVWXYZABC"));
    QCOMPARE(info["given"].toString(), QStringLiteral("DQ"));

    // The document reads back through the registry, and its sheets and exports draw.
    const ReadOutcome read = tool->read(made.document->Write(), "txc", CodePage::Western1252);
    QVERIFY(read.ok);
    QCOMPARE(read.document->InfoJson(CodePage::Western1252), made.document->InfoJson(CodePage::Western1252));
    RecordingSurface page;
    std::string message;
    SheetOptions options;
    options.answers = true;
    QVERIFY(read.document->DrawSheet(page, options, message));
    QCOMPARE(page.TextLines().front().text, std::string("Solution"));
    const auto text = read.document->Export("text");
    QVERIFY(text && !text->isPicture);
    QVERIFY(text->text.rfind("CHEUD 'TXRWHG'\r\nHWH", 0) == 0);
    // Both picture exports draw the key table with 52 boxes each; a puzzle export is not offered.
    for (const char* picture : {"cluebox", "solution"}) {
        const auto item = read.document->Export(picture);
        QVERIFY(item && item->isPicture && item->draw);
        RecordingSurface surface(item->widthTwips, item->heightTwips);
        item->draw(surface);
        QCOMPARE(int(surface.OpsOfKind(RecordingSurface::Kind::Box).size()), 52);
    }
    QVERIFY(!read.document->Export("puzzle"));

    // An empty text is refused with the catalogue message.
    ToolArgs none({});
    MakeRequest empty;
    empty.args = &none;
    empty.random = &random;
    const MakeOutcome refused = tool->make(empty);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.message, std::string(EnglishText(178)));
    // A refused make still returns a document, one without a puzzle.
    QVERIFY(!refused.document->HasPuzzle());
}

void TestCode::cliMakeRejectsBadOptions_data() {
    QTest::addColumn<QStringList>("args");
    // Each row must make CodeTool's make throw UsageError.
    QTest::newRow("shift 26") << QStringList{"--shift", "26"};
    QTest::newRow("shift with vowels") << QStringList{"--shift", "2", "--code", "vowels"};
    QTest::newRow("unknown code class") << QStringList{"--code", "digits"};
    QTest::newRow("both y options") << QStringList{"--y-vowel", "--no-y-vowel"};
    QTest::newRow("give a digit") << QStringList{"--give", "A1"};
    QTest::newRow("unknown option") << QStringList{"--mix"};
}

void TestCode::cliMakeRejectsBadOptions() {
    QFETCH(QStringList, args);
    std::vector<std::string> list;
    for (const auto& a : args) list.push_back(a.toStdString());
    ToolArgs toolArgs(list);
    RandomSource random(1);
    MakeRequest request;
    request.input = "text";
    request.random = &random;
    request.args = &toolArgs;
    QVERIFY_THROWS_EXCEPTION(UsageError, CodeTool().make(request));
}

void TestCode::cliReadReportsDamage() {
    // A broken key fails the read with the message Error!, yet a document still comes back, and
    // drawing a sheet from it fails with a message.
    const ReadOutcome read =
        CodeTool().read(test::ReadFixture("code/broken/key_not_permutation.txc"), "txc", CodePage::Western1252);
    QVERIFY(!read.ok);
    QCOMPARE(read.message, std::string("Error!"));
    QVERIFY(read.document && !read.document->HasPuzzle());
    RecordingSurface page;
    std::string message;
    QVERIFY(!read.document->DrawSheet(page, {}, message));
    QVERIFY(!message.empty());
}

QTEST_APPLESS_MAIN(TestCode)
#include "test_code.moc"
