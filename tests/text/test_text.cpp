// The letter model, the filters, the code pages and the document field forms.

#include "text/charset.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "text/random_source.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace lexorin;

namespace {
// Converts a UTF-8 literal into single-byte code-page text. The tests can then write accented
// letters readably and still hand the functions the byte form they work on.
std::string Cp(std::string_view utf8, CodePage page) { return FromUtf8(utf8, page); }
} // namespace

// Registers the three enum types with Qt's meta-type system, which QTest needs before they can be
// data-table columns read back with QFETCH.
Q_DECLARE_METATYPE(lexorin::EntryBox)
Q_DECLARE_METATYPE(lexorin::KeyAction)
Q_DECLARE_METATYPE(lexorin::PasteColumn)

class TestText : public QObject {
    Q_OBJECT
private slots:
    void letterAndSymbolSets();
    void caseRoundTrips_data();
    void caseRoundTrips();
    void caseTableEdges();
    void typedKeys_data();
    void typedKeys();
    void enterMovesFocus();
    void pasteLines_data();
    void pasteLines();
    void copyList();
    void codePages_data();
    void codePages();
    void lineBreaksNormalized();
    void plainTextFiles_data();
    void plainTextFiles();
    void fieldRoundTrip();
    void fieldReading_data();
    void fieldReading();
    void printZones();
    void packedFontStyle_data();
    void packedFontStyle();
    void atomicWrite();
    void randomSourceRepeats();
};

// Walks every byte value 0 to 255 and counts how many the letter and symbol predicates accept. It
// checks that no code is in both sets, that both totals match fixed sums, and spot-checks single
// codes: the double quote (34) is in neither set.
void TestText::letterAndSymbolSets() {
    int letters = 0;
    int symbols = 0;
    for (int c = 0; c < 256; ++c) {
        letters += IsLetter(c);
        symbols += IsSymbol(c);
        QVERIFY2(!(IsLetter(c) && IsSymbol(c)), qPrintable(QString("code %1 is both").arg(c)));
    }
    QCOMPARE(letters, 26 + 26 + 64 + 21);
    QCOMPARE(symbols, 1 + 1 + 30 + 6 + 4 + 1);
    QVERIFY(!IsLetter(34) && !IsSymbol(34));
    QVERIFY(!IsLetter(162) && !IsLetter(139) && !IsSymbol(160));
    QVERIFY(IsLetter(179) && IsLetter(191) && IsSymbol(161));
    // LetterCodes must list exactly the codes IsLetter accepted, so its size equals the loop's
    // count; SymbolCodes starts with the space.
    QCOMPARE(LetterCodes().size(), std::size_t(letters));
    QCOMPARE(SymbolCodes().front(), 32);
    // Without keepAll only letters pass. From "a-b 3,č" in code page 1250 the hyphen, space, digit
    // and comma go and č stays as byte 0xE8, giving "ab\xE8".
    QCOMPARE(FilterLetters(Cp("a-b 3,č", CodePage::Central1250), false), std::string("ab\xE8"));
    // With keepAll on, hyphens, spaces and digits pass; the next line shows the double quote and
    // the tab are still removed.
    QCOMPARE(FilterLetters("a-b 3", true), std::string("a-b 3"));
    QCOMPARE(FilterLetters("a\"b\tc", true), std::string("abc"));
}

// Each row holds a lower-case phrase, its upper-case form and the code page both are encoded in.
// The page travels as an int, so the data table needs no metatype for CodePage.
void TestText::caseRoundTrips_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("page");
    QTest::newRow("czech") << "žluťoučký kůň šílí" << "ŽLUŤOUČKÝ KŮŇ ŠÍLÍ" << int(CodePage::Central1250);
    QTest::newRow("polish") << "zażółć gęślą jaźń" << "ZAŻÓŁĆ GĘŚLĄ JAŹŃ" << int(CodePage::Central1250);
    QTest::newRow("french") << "élève où ça" << "ÉLÈVE OÙ ÇA" << int(CodePage::Western1252);
    QTest::newRow("digits and punctuation") << "a1, b2! (c3)" << "A1, B2! (C3)" << int(CodePage::Western1252);
}

// Encodes the lower-case row into code-page bytes, raises it and compares through UTF-8 with the
// upper form, then lowers it again and expects the original. So for every letter used, the two
// case tables must undo each other.
void TestText::caseRoundTrips() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(int, page);
    const auto cp = static_cast<CodePage>(page);
    std::string work = Cp(lower.toStdString(), cp);
    // The size check requires one byte per character: every letter of the row must exist in the
    // chosen page and none may be dropped by FromUtf8.
    QCOMPARE(work.size(), static_cast<std::size_t>(lower.size()));
    ToUpperCase(work);
    QCOMPARE(QString::fromStdString(ToUtf8(work, cp)), upper);
    ToLowerCase(work);
    QCOMPARE(QString::fromStdString(ToUtf8(work, cp)), lower);
    // Empty input must be accepted and left empty.
    std::string empty;
    ToUpperCase(empty);
    QVERIFY(empty.empty());
}

// Checks single case-table entries that the phrase rows do not reach. Some are one-way: 254 raises
// to 222, but 222 is not lowered. Some pairs are not 32 codes apart, such as 165/185, 188/190 and
// 163/179. 164 and digits map to themselves.
void TestText::caseTableEdges() {
    QCOMPARE(int(LowerCode(222)), 222); // not lowered
    QCOMPARE(int(UpperCode(254)), 222); // but raised
    QCOMPARE(int(UpperCode(255)), 223);
    QCOMPARE(int(LowerCode(215)), 247);
    QCOMPARE(int(UpperCode(247)), 215);
    QCOMPARE(int(LowerCode(165)), 185);
    QCOMPARE(int(UpperCode(185)), 165);
    QCOMPARE(int(LowerCode(188)), 190);
    QCOMPARE(int(UpperCode(190)), 188);
    QCOMPARE(int(LowerCode(163)), 179);
    QCOMPARE(int(UpperCode(179)), 163);
    QCOMPARE(int(LowerCode(164)), 164);
    QCOMPARE(int(UpperCode('5')), int('5'));
}

// Each row gives the entry box, the typed code, whether keep-all (ctrl+d in the row names) is on,
// and the KeyAction FilterTypedKey must return.
void TestText::typedKeys_data() {
    QTest::addColumn<EntryBox>("box");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("keepAll");
    QTest::addColumn<KeyAction>("action");
    const auto cw = EntryBox::CrosswordWord;
    const auto sw = EntryBox::ScramblerWord;
    QTest::newRow("crossword letter") << cw << int('a') << false << KeyAction::Keep;
    QTest::newRow("crossword digit refused") << cw << int('3') << false << KeyAction::Drop;
    QTest::newRow("crossword digit after ctrl+d") << cw << int('3') << true << KeyAction::Keep;
    // Code 162 is outside the letter set checked in letterAndSymbolSets, yet a crossword word
    // keeps it. Code 161, a symbol, is dropped there even with keep-all on. The scrambler rows
    // below reverse both codes.
    QTest::newRow("crossword 162 as a letter") << cw << 162 << false << KeyAction::Keep;
    QTest::newRow("crossword 161 never") << cw << 161 << true << KeyAction::Drop;
    QTest::newRow("crossword quote never") << cw << 34 << true << KeyAction::Drop;
    // Backspace (8) and the paste key (22) pass in a word box. Enter (13) moves focus in word
    // boxes, but in the text box it is kept as a new line.
    QTest::newRow("crossword backspace") << cw << 8 << false << KeyAction::Keep;
    QTest::newRow("crossword paste key") << cw << 22 << false << KeyAction::Keep;
    QTest::newRow("crossword enter") << cw << 13 << false << KeyAction::NextBox;
    QTest::newRow("crossword control code") << cw << 7 << true << KeyAction::Drop;
    QTest::newRow("clue takes punctuation") << EntryBox::CrosswordClue << int(',') << false << KeyAction::Keep;
    QTest::newRow("clue refuses quote") << EntryBox::WordsearchClue << 34 << false << KeyAction::Drop;
    QTest::newRow("wordsearch space needs ctrl+d") << EntryBox::WordsearchWord << 32 << false << KeyAction::Drop;
    QTest::newRow("scrambler space") << sw << 32 << false << KeyAction::Keep;
    QTest::newRow("scrambler hyphen") << sw << int('-') << false << KeyAction::Keep;
    QTest::newRow("scrambler apostrophe") << sw << 39 << false << KeyAction::Keep;
    QTest::newRow("scrambler 161") << sw << 161 << false << KeyAction::Keep;
    QTest::newRow("scrambler 162 refused") << sw << 162 << false << KeyAction::Drop;
    QTest::newRow("scrambler comma needs ctrl+d") << sw << int(',') << false << KeyAction::Drop;
    QTest::newRow("scrambler comma after ctrl+d") << sw << int(',') << true << KeyAction::Keep;
    QTest::newRow("scrambler 39 stays with ctrl+d") << sw << 39 << true << KeyAction::Keep;
    // Of these rows, only the text box's refused quote expects a beep; the other boxes drop
    // refused keys silently.
    QTest::newRow("text box quote beeps") << EntryBox::TextBox << 34 << true << KeyAction::DropAndBeep;
    QTest::newRow("text box enter is a new line") << EntryBox::TextBox << 13 << false << KeyAction::Keep;
    QTest::newRow("text box digit") << EntryBox::TextBox << int('7') << false << KeyAction::Keep;
}

// Runs one row: the filter's result must equal the expected action exactly.
void TestText::typedKeys() {
    QFETCH(EntryBox, box);
    QFETCH(int, code);
    QFETCH(bool, keepAll);
    QFETCH(KeyAction, action);
    QCOMPARE(FilterTypedKey(box, code, keepAll), action);
}

// NextBoxAfterEnter returns the index of the box that takes focus, or -1 when there is none. A
// crossword word n goes to clue n + 40 (5 to 45, 39 to 79), and clue 45 goes back to word 6.
// Wordsearch boxes step down their own column until 49 or 99. A scrambler word never moves focus.
void TestText::enterMovesFocus() {
    QCOMPARE(NextBoxAfterEnter(EntryBox::CrosswordWord, 5), 45);
    QCOMPARE(NextBoxAfterEnter(EntryBox::CrosswordClue, 45), 6);
    QCOMPARE(NextBoxAfterEnter(EntryBox::CrosswordClue, 79), -1);
    QCOMPARE(NextBoxAfterEnter(EntryBox::CrosswordWord, 39), 79);
    QCOMPARE(NextBoxAfterEnter(EntryBox::WordsearchWord, 48), 49);
    QCOMPARE(NextBoxAfterEnter(EntryBox::WordsearchWord, 49), -1);
    QCOMPARE(NextBoxAfterEnter(EntryBox::WordsearchClue, 98), 99);
    QCOMPARE(NextBoxAfterEnter(EntryBox::WordsearchClue, 99), -1);
    QCOMPARE(NextBoxAfterEnter(EntryBox::ScramblerWord, 49), -1);
}

// Each row gives the target column, the raw pasted bytes, the keep-all flag and the lines
// ListPasteLines must return after filtering and cutting.
void TestText::pasteLines_data() {
    QTest::addColumn<PasteColumn>("column");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("keepAll");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf lines") << PasteColumn::WordsearchWords << QByteArray("cat\r\ndog") << false
                                << QStringList{"cat", "dog"};
    // A final line feed does not open an extra empty line. An empty line between two words is kept
    // as an empty entry, as the next row shows.
    QTest::newRow("trailing line feed stops") << PasteColumn::CrosswordWords << QByteArray("cat\n") << false
                                              << QStringList{"cat"};
    QTest::newRow("empty line between") << PasteColumn::CrosswordWords << QByteArray("a\n\nb") << false
                                        << QStringList{"a", "", "b"};
    // Wordsearch and crossword word columns keep at most 20 characters, so the 25-letter row is
    // cut after "t".
    QTest::newRow("word cut to 20") << PasteColumn::WordsearchWords << QByteArray("abcdefghijklmnopqrstuvwxy") << false
                                    << QStringList{"abcdefghijklmnopqrst"};
    QTest::newRow("word drops digits") << PasteColumn::CrosswordWords << QByteArray("ab1 c") << false
                                       << QStringList{"abc"};
    QTest::newRow("word keeps digits after ctrl+d") << PasteColumn::CrosswordWords << QByteArray("ab1 c") << true
                                                    << QStringList{"ab1 c"};
    // Clue columns keep digits, commas and hyphens without keep-all. Only the line break and the
    // double quotes are removed, so the quoted word loses its quotes.
    QTest::newRow("crossword clue keeps all but cr and quote")
        << PasteColumn::CrosswordClues << QByteArray("a \"big\", 3-legged cat\r\n") << false
        << QStringList{"a big, 3-legged cat"};
    QTest::newRow("crossword clue has no limit")
        << PasteColumn::CrosswordClues << QByteArray("a very long clue that goes past twenty") << false
        << QStringList{"a very long clue that goes past twenty"};
    // In the scrambler column the comma goes, but space, hyphen, full stop and apostrophe stay,
    // matching the single-key rows in typedKeys.
    QTest::newRow("scrambler keeps space hyphen stop apostrophe")
        << PasteColumn::ScramblerWords << QByteArray("T-shirt, U.S.A. l'eau") << false
        << QStringList{"T-shirt U.S.A. l'eau"};
    // The first 30 characters are two ten-letter words, two spaces and eight letters of the third
    // word, so the cut falls inside a word.
    QTest::newRow("scrambler cut to 30") << PasteColumn::ScramblerWords
                                         << QByteArray("abcdefghij abcdefghij abcdefghij abc") << false
                                         << QStringList{"abcdefghij abcdefghij abcdefgh"};
}

// Converts the returned lines to a QStringList so QCOMPARE can print both lists when they differ.
void TestText::pasteLines() {
    QFETCH(PasteColumn, column);
    QFETCH(QByteArray, text);
    QFETCH(bool, keepAll);
    QFETCH(QStringList, lines);
    const auto got = ListPasteLines(text.toStdString(), column, keepAll);
    QStringList gotList;
    for (const auto& l : got) gotList << QString::fromStdString(l);
    QCOMPARE(gotList, lines);
}

// CopyListText joins non-empty entries with line feeds and skips empty entries between them. A
// trailing empty entry adds a trailing line feed, and a list of only empty entries gives an empty
// string.
void TestText::copyList() {
    QCOMPARE(CopyListText({"cat", "", "dog", ""}), std::string("cat\ndog\n"));
    QCOMPARE(CopyListText({"cat", "", "dog"}), std::string("cat\ndog"));
    QCOMPARE(CopyListText({"", ""}), std::string());
}

// Each row is a code page, a byte and the Unicode code point it maps to. The 0x81 row shows an
// undefined 1252 byte mapping to the code point of the same value.
void TestText::codePages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("unicode");
    const int w = int(CodePage::Western1252);
    const int c = int(CodePage::Central1250);
    QTest::newRow("1252 euro") << w << 0x80 << 0x20ACu;
    QTest::newRow("1252 S caron") << w << 0x8A << 0x160u;
    QTest::newRow("1252 oe") << w << 0x9C << 0x153u;
    QTest::newRow("1252 undefined 81") << w << 0x81 << 0x81u;
    QTest::newRow("1252 e acute") << w << 0xE9 << 0xE9u;
    QTest::newRow("1250 S acute") << c << 0x8C << 0x15Au;
    QTest::newRow("1250 l stroke") << c << 0xB3 << 0x142u;
    QTest::newRow("1250 a ogonek") << c << 0xB9 << 0x105u;
    QTest::newRow("1250 z dot") << c << 0xBF << 0x17Cu;
    QTest::newRow("1250 r caron") << c << 0xF8 << 0x159u;
    QTest::newRow("1250 dot above") << c << 0xFF << 0x2D9u;
}

void TestText::codePages() {
    QFETCH(int, page);
    QFETCH(int, code);
    QFETCH(uint, unicode);
    const auto cp = static_cast<CodePage>(page);
    // Checks both directions. FromUnicode's result is read with value(), so the reverse mapping
    // must succeed for every row.
    QCOMPARE(uint(ToUnicode(static_cast<unsigned char>(code), cp)), unicode);
    QCOMPARE(int(FromUnicode(unicode, cp).value()), code);
    // Every byte survives a round trip through UTF-8 in both pages.
    std::string all;
    // Builds all 256 bytes in order. The UTF-8 round trip must return every one unchanged in both
    // pages, undefined bytes included.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    QCOMPARE(FromUtf8(ToUtf8(all, cp), cp), all);
    // FromUtf8 counts characters it cannot place in the page. ł has no 1252 byte and is dropped
    // (count 1), while € becomes 0x80.
    std::size_t dropped = 0;
    QCOMPARE(FromUtf8("ł€x", CodePage::Western1252, &dropped), std::string("\x80x"));
    QCOMPARE(dropped, std::size_t(1));
    // A malformed UTF-8 byte is removed and the rest kept; the drop count is not checked for this
    // call.
    QCOMPARE(FromUtf8("a\xFF" "b", CodePage::Western1252, &dropped), std::string("ab")); // malformed UTF-8
}

// Bare line feeds, bare carriage returns and CR LF pairs all become CR LF, and consecutive breaks
// stay separate lines. Empty input stays empty.
void TestText::lineBreaksNormalized() {
    QCOMPARE(NormalizeLineBreaks("a\nb\r\nc\rd\r\n\r\n"), std::string("a\r\nb\r\nc\r\nd\r\n\r\n"));
    QCOMPARE(NormalizeLineBreaks(""), std::string());
}

// Each row gives a file's raw bytes, the code page and the bytes PlainTextFileBytes must return.
// Valid UTF-8 is converted into the page and a leading UTF-8 byte-order mark is removed. Input
// that is not valid UTF-8, including a sequence cut off at the end, is kept byte for byte.
void TestText::plainTextFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("bytes");
    const int w = int(CodePage::Western1252);
    const int c = int(CodePage::Central1250);
    QTest::newRow("utf-8 french") << QByteArray("\xC3\xA9l\xC3\xA8ve\r\n") << w << QByteArray("\xE9l\xE8ve\r\n");
    QTest::newRow("utf-8 polish") << QByteArray("\xC5\x82\xC3\xB3" "d\xC5\xBA") << c << QByteArray("\xB3\xF3" "d\x9F");
    QTest::newRow("code-page bytes stay") << QByteArray("\xE9l\xE8ve") << w << QByteArray("\xE9l\xE8ve");
    QTest::newRow("ascii stays") << QByteArray("cat,dog") << w << QByteArray("cat,dog");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "cat") << w << QByteArray("cat");
    QTest::newRow("cut-off sequence is code page") << QByteArray("ab\xC3") << w << QByteArray("ab\xC3");
}

void TestText::plainTextFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, page);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(PlainTextFileBytes(file.toStdString(), static_cast<CodePage>(page))), bytes);
}

// Writes one field of each kind, checks how the first lines look, then reads everything back in
// the same order. The reads carry no field types from the writer, so each Read call must match the
// writer call at that position.
void TestText::fieldRoundTrip() {
    FieldWriter w;
    // Numbers puts several values on one line (see printZones), and Quoted wraps text in double
    // quotes so commas and line breaks survive the read.
    w.Numbers({3, 2})
        .Plain("VEGETABLE")
        .Quoted("a clue, with commas")
        .Number(-1)
        .Quoted("Heading\r\nsecond line")
        .Number(0)
        .Bare(-7)
        .EmptyLine()
        .Plain("Times New Roman")
        .Number(2147483647);
    const std::string bytes = w.Bytes();
    // Non-negative numbers get a leading space, every number gets a trailing space, -1 takes no
    // leading space, plain text stays unquoted and each line ends in CR LF.
    QVERIFY(bytes.starts_with(" 3             2 \r\nVEGETABLE\r\n\"a clue, with commas\"\r\n-1 \r\n"));
    FieldReader r(bytes);
    QCOMPARE(r.ReadNumber(), 3);
    QCOMPARE(r.ReadNumber(), 2);
    QCOMPARE(r.ReadText(), std::string("VEGETABLE"));
    QCOMPARE(r.ReadText(), std::string("a clue, with commas"));
    QCOMPARE(r.ReadNumber(), -1);
    // TextSpan::Lines lets this quoted field run across its inner CR LF. With the default span, a
    // quote not closed on its line is Malformed (see fieldReading).
    QCOMPARE(r.ReadText({}, TextSpan::Lines), std::string("Heading\r\nsecond line"));
    QCOMPARE(r.ReadNumber(), 0);
    QCOMPARE(r.ReadNumber(), -7);
    // EmptyLine reads back as an empty text, not as an error.
    QCOMPARE(r.ReadText(), std::string());
    QCOMPARE(r.ReadText(), std::string("Times New Roman"));
    QCOMPARE(r.ReadNumber(), 2147483647);
    // After the last field the reader is at the end with no error. One more read sets
    // InputPastEnd, and a later failing read must not replace that first code.
    QVERIFY(r.Ok());
    QVERIFY(r.AtEnd());
    r.ReadText();
    QCOMPARE(r.Error().code, FileError::InputPastEnd);
    r.ReadNumber();
    QCOMPARE(r.Error().code, FileError::InputPastEnd); // the first error stays
}

// An entry starting with '#' is read with ReadNumber, and the rest of the entry is the expected
// value. Other entries are read with ReadText. The error column is the code expected once all
// reads are done, 0 for none.
void TestText::fieldReading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // "#" prefix: read as number, expected value after it
    QTest::addColumn<int>("error");
    QTest::newRow("plain words split at comma") << QByteArray("cat,dog\r\n") << QStringList{"cat", "dog"} << 0;
    QTest::newRow("leading spaces skipped") << QByteArray("   cat\r\n") << QStringList{"cat"} << 0;
    QTest::newRow("bare lf ends a line") << QByteArray("a\nb") << QStringList{"a", "b"} << 0;
    QTest::newRow("numbers split by blanks") << QByteArray(" 55            3   -1 \r\n")
                                             << QStringList{"#55", "#3", "#-1"} << 0;
    // An empty line read as a number yields 0 without an error.
    QTest::newRow("empty number line is 0") << QByteArray("\r\n 4 \r\n") << QStringList{"#0", "#4"} << 0;
    QTest::newRow("text where a number belongs") << QByteArray("abc\r\n") << QStringList{"#0"}
                                                 << FileError::TypeMismatch;
    QTest::newRow("number with trailing garbage") << QByteArray("12x\r\n") << QStringList{"#0"}
                                                  << FileError::TypeMismatch;
    // 99999999999 is outside the int range, so the read reports Overflow rather than returning a
    // wrapped value.
    QTest::newRow("number too large") << QByteArray("99999999999\r\n") << QStringList{"#0"} << FileError::Overflow;
    // Fractions round half to even: 11.5 rises to 12 and 12.5 falls to 12.
    QTest::newRow("fraction rounds half to even") << QByteArray("11.5\r\n12.5\r\n") << QStringList{"#12", "#12"} << 0;
    QTest::newRow("quote not closed on its line") << QByteArray("\"abc\r\ndef\"") << QStringList{"x"}
                                                  << FileError::Malformed;
    QTest::newRow("NUL byte in a field") << QByteArray("ab\0c\r\n", 6) << QStringList{"x"} << FileError::Malformed;
    // Text between a closing quote and the next comma is skipped, so the second read starts at
    // "b".
    QTest::newRow("garbage after closing quote") << QByteArray("\"a\"xyz,b\r\n") << QStringList{"a", "b"} << 0;
    QTest::newRow("past the end") << QByteArray("a\r\n") << QStringList{"a", "x"} << FileError::InputPastEnd;
}

// Values are compared only while the reader is still Ok. Rows that fail part-way therefore check
// only the final error code, which must be the first one raised.
void TestText::fieldReading() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(int, error);
    const std::string data = bytes.toStdString();
    FieldReader r(data);
    for (int i = 0; i < fields.size(); ++i) {
        const QString f = fields[i];
        if (f.startsWith('#')) {
            const int n = r.ReadNumber();
            if (r.Ok()) QCOMPARE(n, f.mid(1).toInt());
        } else {
            const std::string t = r.ReadText();
            if (r.Ok()) QCOMPARE(QString::fromStdString(t), f);
        }
    }
    QCOMPARE(r.Error().code, error);
}

// Values from one Numbers call sit in 14-column zones. " 55" fills columns 0 to 2 and padding
// starts " 11111111" at column 14. "-1", which has no sign space, starts at column 42 (3 × 14),
// and only the last value gets the trailing " \r\n".
void TestText::printZones() {
    FieldWriter w;
    w.Numbers({55, 11111111, 2, -1, 40, 1});
    QCOMPARE(w.Bytes(), std::string(" 55            11111111      2            -1             40            1 \r\n"));
    FieldReader r(w.Bytes());
    for (int expected : {55, 11111111, 2, -1, 40, 1}) QCOMPARE(r.ReadNumber(), expected);
    QVERIFY(r.Ok() && r.AtEnd());
    // CountRemainingFields counts "a", "b", the quoted "c,d" as one field and the empty line as
    // one more, giving 4.
    QCOMPARE(FieldReader("a,b\r\n\"c,d\"\r\n\r\n").CountRemainingFields(), 4);
}

// In every row the packed value is colour × 10, minus 1 when italic. Red 255 upright is 2550 and
// italic is 2549; black italic is 0 − 1 = −1.
void TestText::packedFontStyle_data() {
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("packed");
    QTest::newRow("black italic") << true << 0 << -1;
    QTest::newRow("black upright") << false << 0 << 0;
    QTest::newRow("red italic") << true << 255 << 2549;
    QTest::newRow("red upright") << false << 255 << 2550;
    QTest::newRow("white italic") << true << 0xFFFFFF << 167772149;
    QTest::newRow("blue upright") << false << 0xFF0000 << 167116800;
}

void TestText::packedFontStyle() {
    QFETCH(bool, italic);
    QFETCH(int, colour);
    QFETCH(int, packed);
    QCOMPARE(PackFontStyle(italic, colour), packed);
    // The outputs start from values that differ from the expected ones, so an unpack that left
    // them untouched would fail.
    bool gotItalic = !italic;
    std::int32_t gotColour = -5;
    UnpackFontStyle(packed, gotItalic, gotColour);
    QCOMPARE(gotItalic, italic);
    QCOMPARE(gotColour, colour);
}

// WriteFileAtomic and ReadFileBytes return a FileError that tests false on success, hence the
// negated checks.
void TestText::atomicWrite() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("doc.lxx").toStdString();
    QVERIFY(!WriteFileAtomic(path, "first"));
    std::string bytes;
    QVERIFY(!ReadFileBytes(path, bytes));
    QCOMPARE(bytes, std::string("first"));
    QVERIFY(!WriteFileAtomic(path, "second"));
    QVERIFY(!ReadFileBytes(path, bytes));
    QCOMPARE(bytes, std::string("second"));

    // A read-only file is refused (error 75, "Path not found!") and keeps its contents.
    ::chmod(path.c_str(), 0444);
    // After chmod makes the file read-only, the write fails with PathFileAccess and the earlier
    // contents stay. WriteErrorMessageIndex, given 207 as its second argument, maps this error to
    // message 157.
    const FileError refused = WriteFileAtomic(path, "third");
    QCOMPARE(refused.code, FileError::PathFileAccess);
    QCOMPARE(WriteErrorMessageIndex(refused, 207), 157);
    QVERIFY(!ReadFileBytes(path, bytes));
    QCOMPARE(bytes, std::string("second"));
    ::chmod(path.c_str(), 0644);

    // A missing folder is a path error, a missing file "File not found!".
    const FileError noFolder = WriteFileAtomic(dir.filePath("nowhere/doc.lxx").toStdString(), "x");
    // Writing into a folder that does not exist reports PathNotFound. Reading a missing file
    // reports FileNotFound with message 156, a missing folder maps to 157, and TypeMismatch maps
    // to 175.
    QCOMPARE(noFolder.code, FileError::PathNotFound);
    const FileError missing = ReadFileBytes(dir.filePath("missing.lxx").toStdString(), bytes);
    QCOMPARE(missing.code, FileError::FileNotFound);
    QCOMPARE(ReadErrorMessageIndex(missing), 156);
    QCOMPARE(ReadErrorMessageIndex(ReadFileBytes(dir.filePath("no/x.lxx").toStdString(), bytes)), 157);
    QCOMPARE(ReadErrorMessageIndex(FileError{FileError::TypeMismatch}), 175);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Two sources with the same seed must give the same interleaved Next and Below values for 1000
// rounds. Next stays in [0, 1) and Below(7) in 0 to 6, and a different seed must differ at least
// once.
void TestText::randomSourceRepeats() {
    RandomSource a(42);
    RandomSource b(42);
    RandomSource c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Next();
        QVERIFY(x >= 0 && x < 1);
        QCOMPARE(x, b.Next());
        differs = differs || x != c.Next();
        const int k = a.Below(7);
        QVERIFY(k >= 0 && k < 7);
        // Keeps b in step with a, which also drew a Below value this round, so the next Next calls
        // compare the same positions in both sequences.
        b.Below(7);
    }
    QVERIFY(differs);
}

// Builds a main that runs the slots without creating a QApplication. The moc include supplies the
// meta-object code for a QObject class declared inside this .cpp.
QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
