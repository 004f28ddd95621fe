// What every document reader owes a teacher: a damaged file is refused with the line where it is
// damaged, or read with every undamaged field as in the intact file; a font name that a format cannot
// hold is made safe and the file opens again.

#include "code/code_document.h"
#include "crossword/file_format.h"
#include "maze/maze_document.h"
#include "print/recording_surface.h"
#include "test_support.h"
#include "textscrambler/document.h"
#include "tools.h"
#include "wordscrambler/scrambler_document.h"
#include "wordsearch/document.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace lexorin;

namespace {

// Splits bytes at each CR LF pair, so index i holds line i+1 of a written file; a lone LF stays
// inside its line. The text after the last pair is always pushed, so "a\r\nb" gives {"a","b"},
// "a\r\n" gives {"a",""} and empty input gives one empty line.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each search resumes two bytes past the pair just found, which skips the separator itself.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    lines.push_back(bytes.substr(start));
    return lines;
}

// Takes the last three characters as the extension, with no check for a dot:
// "crossword/good/pets.lxx" gives "lxx". The path must hold at least three characters.
std::string ExtensionOf(const std::string& path) {
    return path.substr(path.size() - 3);
}

// Picks the tool registered for the fixture's own extension and reads the fixture with it in the
// Western 1252 code page; with no matching tool the outcome is value-initialised.
ReadOutcome ReadFixtureWithItsTool(const std::string& path) {
    const ToolDescriptor* tool = FindToolByExtension(ExtensionOf(path));
    if (!tool)
        return {};
    return tool->read(test::ReadFixture(path), ExtensionOf(path), CodePage::Western1252);
}

} // namespace

// Each *_data slot declares columns and rows; QtTest then runs the slot of the same name once per
// row, and the slot takes the row's values with QFETCH.
class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    void damagedFile_data();
    void damagedFile();
    void unsafeFontNameSavesAndReopens_data();
    void unsafeFontNameSavesAndReopens();
    void crashInputReadsBackTheSame_data();
    void crashInputReadsBackTheSame();
    void unmadeDocumentHasNoSheets_data();
    void unmadeDocumentHasNoSheets();
};

void TestDocuments::damagedFile_data() {
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("intact"); // empty: the file must be refused
    QTest::addColumn<int>("line");       // the damaged line

    // An unreadable optional field keeps the value in place; the fields after it still read.
    QTest::newRow("crossword heading size text") << "crossword/broken/heading_size_text.lxx" << "crossword/good/pets.lxx" << 695;
    QTest::newRow("wordsearch puzzle size text") << "wordsearch/broken/puzzle_size_text.lxw" << "wordsearch/good/made.lxw" << 351;
    QTest::newRow("wordsearch first cell 999") << "wordsearch/broken/first_cell_999.lxw" << "wordsearch/good/made.lxw" << 358;
    QTest::newRow("wordscrambler puzzle size text") << "wordscrambler/broken/puzzle_size_text.lxs" << "wordscrambler/good/current.lxs" << 114;

    // A field that cannot be valid ends the reading as damage, naming its line.
    QTest::newRow("crossword selected count 25") << "crossword/broken/selected_count_25.lxx" << "" << 700;
    QTest::newRow("crossword answers unclosed") << "crossword/broken/answers_unclosed.lxx" << "" << 686;
    QTest::newRow("wordsearch rows 3") << "wordsearch/broken/rows_3.lxw" << "" << 302;
    QTest::newRow("wordsearch columns 3 in a word list") << "wordsearch/broken/columns_3.lxw" << "" << 1;
    QTest::newRow("wordsearch hidden text unclosed") << "wordsearch/broken/hidden_unclosed.lxw" << "" << 356;
    QTest::newRow("wordsearch shape 99") << "wordsearch/broken/shape_99.lxw" << "" << 458;
    QTest::newRow("wordsearch shape 5") << "wordsearch/broken/shape_5.lxw" << "" << 458;
    QTest::newRow("wordsearch older cut in grid") << "wordsearch/broken/older_cut_in_grid.lxw" << "" << 311;
    QTest::newRow("wordscrambler phrase unclosed") << "wordscrambler/broken/phrase_unclosed.lxs" << "" << 121;
    QTest::newRow("wordscrambler NUL in a word") << "wordscrambler/broken/nul_in_word.lxs" << "" << 1;
    QTest::newRow("maze made 5") << "maze/broken/made_5.txm" << "" << 10;
    QTest::newRow("maze answers unclosed") << "maze/broken/answers_unclosed.txm" << "" << 11;
    QTest::newRow("code made 3") << "code/broken/made_3.txc" << "" << 11;
    QTest::newRow("textscrambler made 2") << "textscrambler/broken/made_2.txs" << "" << 11;
    QTest::newRow("textscrambler answers unclosed") << "textscrambler/broken/answers_unclosed.txs" << "" << 13;
}

// The damaged fixture is read with the tool its extension names. A refused file must still come
// with a document, a message and a detail that begins with its line. An accepted one is written
// out and compared line by line with the intact fixture's written form, and only the damaged line
// may differ.
void TestDocuments::damagedFile() {
    QFETCH(QString, damaged);
    QFETCH(QString, intact);
    QFETCH(int, line);
    const ReadOutcome read = ReadFixtureWithItsTool(damaged.toStdString());
    QVERIFY(read.document);
    if (intact.isEmpty()) {
        QVERIFY2(!read.ok, "the damaged file was accepted");
        QVERIFY(!read.message.empty());
        const std::string where = "line " + std::to_string(line);
        QVERIFY2(read.detail.rfind(where, 0) == 0 && !std::isdigit(static_cast<unsigned char>(read.detail[where.size()])),
                 read.detail.c_str());
        return;
    }
    // The accepted file is compared through its written form rather than field by field, so every
    // field the writer emits is covered.
    QVERIFY2(read.ok, read.detail.c_str());
    const ReadOutcome good = ReadFixtureWithItsTool(intact.toStdString());
    QVERIFY(good.ok);
    const auto written = Lines(read.document->Write());
    const auto expected = Lines(good.document->Write());
    // The line counts must match before the loop, which indexes both vectors with the same i.
    QCOMPARE(written.size(), expected.size());
    std::vector<int> differing;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (written[i] != expected[i])
            differing.push_back(static_cast<int>(i) + 1);
    // Comparing with a one-element vector demands both that the damaged line differs and that no
    // other line does.
    QCOMPARE(differing, std::vector<int>{line});
}

// Every tool's document with a made puzzle (fonts are stored only with one), its puzzle font renamed, is
// written and read again: the name comes back made safe and nothing else changes.
struct FontCase {
    // Fixture path read by this row's tool; each of these fixtures holds a made puzzle.
    std::string fixture;
    /// Reads `bytes`, sets the puzzle font name when `name` is given, and writes the document; false
    /// when the bytes do not read.
    std::function<bool(const std::string& bytes, const std::string* name, std::string& written, std::string& fontName)> roundTrip;
};

// Common tail of every roundTrip lambda. On a failed read it returns false with written and
// fontName untouched. Otherwise it records the font name as read, before any rename, so that on
// the second pass fontName shows what the reopened file holds; then it applies the new name if one
// is given and writes with the tool's writer.
template <typename Doc>
bool Finish(bool ok, Doc& doc, const std::string* name, std::string& fontName,
            const std::function<std::string(const Doc&)>& write, std::string& written) {
    if (!ok)
        return false;
    fontName = doc.PuzzleFont.name;
    if (name)
        doc.PuzzleFont.name = *name;
    written = write(doc);
    return true;
}

// Registers FontCase with Qt's meta-type system so it can serve as a QTest column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(FontCase)

void TestDocuments::unsafeFontNameSavesAndReopens_data() {
    QTest::addColumn<FontCase>("tool");
    // Each lambda adapts one tool's reader to the common signature, because the readers report
    // success differently: an Ok or ok flag, an error member, or a return value that is false on
    // success.
    QTest::newRow("crossword") << FontCase{"crossword/good/pets.lxx", [](auto& bytes, auto* name, auto& out, auto& font) {
        auto r = ReadCrossword(bytes, "lxx");
        return Finish<CrosswordDocument>(r.Ok, r.Document, name, font, WriteCrossword, out);
    }};
    QTest::newRow("wordsearch") << FontCase{"wordsearch/good/made.lxw", [](auto& bytes, auto* name, auto& out, auto& font) {
        WordsearchDocument d;
        // The wordsearch reader fills a document the caller owns, so that document is prepared
        // with ClearForOpen before reading.
        ClearForOpen(d);
        const bool ok = ReadWordsearchDocument(bytes, "lxw", d).ok;
        return Finish<WordsearchDocument>(ok, d, name, font, WriteWordsearchDocument, out);
    }};
    QTest::newRow("wordscrambler") << FontCase{"wordscrambler/good/current.lxs", [](auto& bytes, auto* name, auto& out, auto& font) {
        auto r = ReadScramblerDocument(bytes, "lxs");
        return Finish<ScramblerDocument>(r.ok, r.document, name, font, WriteScramblerDocument, out);
    }};
    QTest::newRow("maze") << FontCase{"maze/good/small.txm", [](auto& bytes, auto* name, auto& out, auto& font) {
        MazeDocument d;
        // The maze reader's result is negated: a false result counts as a successful read.
        const bool ok = !ReadMazeDocument(bytes, "txm", d);
        return Finish<MazeDocument>(ok, d, name, font, WriteMazeDocument, out);
    }};
    QTest::newRow("code") << FontCase{"code/good/vowels_given.txc", [](auto& bytes, auto* name, auto& out, auto& font) {
        auto r = ReadCodeDocument(bytes, "txc");
        return Finish<CodeDocument>(!r.error, r.document, name, font, WriteCodeFile, out);
    }};
    QTest::newRow("textscrambler") << FontCase{"textscrambler/good/scrambled.txs", [](auto& bytes, auto* name, auto& out, auto& font) {
        TextScramblerDocument d;
        const bool ok = !ReadScramblerDocument(bytes, "txs", d);
        return Finish<TextScramblerDocument>(ok, d, name, font, WriteScramblerFile, out);
    }};
}

// Runs two passes. First the fixture is read and written back with the unsafe name. Then the
// written bytes are read again with no rename and written once more. The second pass must succeed,
// report the cleaned name and write the same bytes as the first.
void TestDocuments::unsafeFontNameSavesAndReopens() {
    QFETCH(FontCase, tool);
    // Holds blanks at both ends, a comma, double quotes and a CR LF. The expected result drops the
    // outer blanks, the comma, the quotes and the line break and keeps the inner space.
    const std::string unsafe = "  Times, \"New\"\r\nRoman ";
    std::string saved, font;
    QVERIFY(tool.roundTrip(test::ReadFixture(tool.fixture), &unsafe, saved, font));
    std::string again;
    // font is overwritten here with the name read from the saved bytes, which the next check
    // inspects.
    QVERIFY2(tool.roundTrip(saved, nullptr, again, font), "the saved file does not open");
    QCOMPARE(font, std::string("Times NewRoman"));
    QCOMPARE(again, saved); // every other field came back as it was written
}

// The tool column may differ from the fixture's extension: the same text-scrambler file is also
// fed to the code tool, and a ".lxw" file is fed to the crossword tool.
void TestDocuments::crashInputReadsBackTheSame_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("tool"); // the extension of the tool that opens it
    QTest::newRow("quoted font name with blanks and NULs") << "textscrambler/broken/crash_quoted_font_name.txs" << "txs";
    QTest::newRow("the same as a plain text") << "textscrambler/broken/crash_quoted_font_name.txs" << "txc";
    QTest::newRow("quoted font name with leading blanks") << "textscrambler/broken/quoted_font_name_blanks.txs" << "txs";
    QTest::newRow("quote inside a plain clue, into a crossword") << "crossword/broken/quote_in_plain_clue.lxw" << "lxx";
    QTest::newRow("quote inside a plain clue, into a wordsearch") << "wordsearch/broken/quote_in_plain_clue.lxw" << "lxw";
    QTest::newRow("comma in a quoted word") << "wordsearch/broken/comma_in_quoted_word.lxw" << "lxw";
    QTest::newRow("NUL in an imported text") << "maze/broken/nul_in_text.txt" << "txm";
    QTest::newRow("crossword grid far from the top-left corner") << "crossword/broken/grid_far_from_corner.lxx" << "lxx";
    QTest::newRow("crossword layout whose grid holds no letter") << "crossword/broken/grid_without_letters.lxx" << "lxx";
}

// Inputs the fuzzers found: each is refused with the line it is damaged on, or what it reads as is written
// so that it reads the same.
void TestDocuments::crashInputReadsBackTheSame() {
    QFETCH(QString, fixture);
    QFETCH(QString, tool);
    const ToolDescriptor* reader = FindToolByExtension(tool.toStdString());
    QVERIFY(reader);
    const std::string path = fixture.toStdString();
    // The extension passed is the fixture's own, not the tool's, so in the crossword row the
    // reader is told "lxw".
    const ReadOutcome first = reader->read(test::ReadFixture(path), ExtensionOf(path), CodePage::Western1252);
    QVERIFY(first.document);
    // A refusal here only needs a detail that starts with "line "; the number itself is not
    // checked for these inputs.
    if (!first.ok) {
        QVERIFY2(first.detail.rfind("line ", 0) == 0, first.detail.c_str());
        return;
    }
    const std::string written = first.document->Write();
    // The second read passes the tool's own extension, because these bytes came from that tool's
    // writer.
    const ReadOutcome second = reader->read(written, tool.toStdString(), CodePage::Western1252);
    QVERIFY2(second.ok, second.detail.c_str());
    // The written form must be a fixed point: written, read and written again, it does not change.
    QCOMPARE(second.document->Write(), written);
}

// Both fixtures are intact documents whose puzzle has not been made; message is the text expected
// for both sheets.
void TestDocuments::unmadeDocumentHasNoSheets_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    QTest::newRow("text not scrambled") << "textscrambler/good/unscrambled.txs" << "The text has not been scrambled yet.";
    QTest::newRow("text not coded") << "code/good/uncoded.txc" << "The text has not been coded yet.";
}

// Neither sheet of a document without its puzzle is drawn, and the message says what is missing.
void TestDocuments::unmadeDocumentHasNoSheets() {
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    const ReadOutcome read = ReadFixtureWithItsTool(fixture.toStdString());
    QVERIFY2(read.ok && read.document, read.detail.c_str());
    // Both the puzzle sheet and the answer sheet are tried, each on a fresh recording surface.
    for (bool answers : {false, true}) {
        RecordingSurface page;
        SheetOptions options;
        options.answers = answers;
        std::string said;
        // DrawSheet returns false and puts the reason into said instead of drawing.
        QVERIFY(!read.document->DrawSheet(page, options, said));
        QCOMPARE(QString::fromStdString(said), message);
    }
}

// QTEST_GUILESS_MAIN creates a core application without widgets; these tests only read, write and
// record drawing.
QTEST_GUILESS_MAIN(TestDocuments)
#include "test_documents.moc"
