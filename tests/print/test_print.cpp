// The text flow on the recording surface: a 10-point font there is 100 twips a character and 200 a
// line, so every position below can be worked out by hand.

#include "print/flow_text.h"
#include "print/numbered_pages.h"
#include "print/print_frame.h"
#include "print/recording_surface.h"

#include <QtTest>

using namespace lexorin;

// Registers FlowOptions with the meta-type system so it can serve as a QTest data column and be
// read back by QFETCH.
Q_DECLARE_METATYPE(lexorin::FlowOptions)

namespace {

// One string per printed line: "y: @x[text] @x[text]", pieces that touch merged into one.
QStringList Layout(const RecordingSurface& surface) {
    // One text operation's horizontal span, from x1 to x2, and its text. x2 is kept so the next
    // piece can be joined when it starts exactly where this one ends.
    struct Piece {
        double x1, x2;
        std::string text;
    };
    // Lines are keyed by their exact y1 value. Pieces drawn on one line share the same y, so exact
    // comparison groups them. The linear find_if is enough for the few lines a test prints.
    std::vector<std::pair<double, std::vector<Piece>>> lines;
    for (const auto& op : surface.Ops()) {
        // Only text operations count. Any other kind of operation the surface records does not
        // appear in the layout.
        if (op.kind != RecordingSurface::Kind::Text)
            continue;
        auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == op.y1; });
        if (it == lines.end()) {
            lines.push_back({op.y1, {}});
            it = lines.end() - 1;
        }
        it->second.push_back({op.x1, op.x2, op.text});
    }
    // Sorted by y so the result reads top to bottom whatever order the flow drew in.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (auto& [y, pieces] : lines) {
        // Pieces are sorted by x1 so the merge below only ever compares neighbours.
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x1 < b.x1; });
        std::vector<Piece> merged;
        for (const Piece& p : pieces) {
            // Joins a piece that starts within 0.01 twips of where the previous one ended. For
            // example, "ab" over 800..1000 and "cd" at 1000 become "@800[abcd]". A line number "
            // 1" at 800 ends at 1000, so text at 1600 stays a separate piece.
            if (!merged.empty() && std::abs(merged.back().x2 - p.x1) < 0.01) {
                merged.back().text += p.text;
                merged.back().x2 = p.x2;
            } else {
                merged.push_back(p);
            }
        }
        // QString::number prints 900.0 as "900", which matches the keys written in the expected
        // lists.
        QString line = QString::number(y) + ":";
        for (const Piece& p : merged)
            line += QStringLiteral(" @%1[%2]").arg(p.x1).arg(QString::fromStdString(p.text));
        out << line;
    }
    return out;
}

// Repeats a UTF-8 string n times, so Rep("ż", 150) is 150 characters but 300 bytes.
QString Rep(const char* s, int n) {
    return QString::fromUtf8(s).repeated(n);
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void numberedPages_data();
    void numberedPages();
    void flowText_data();
    void flowText();
    void flowLeavesPositionBehindText();
    void lineNumbers_data();
    void lineNumbers();
    void flowKeepsEveryCharacter_data();
    void flowKeepsEveryCharacter();
    void printJob_data();
    void printJob();
};

// Each row gives the flow options, the start position, the text and the expected Layout output,
// one string per printed line.
void TestPrint::flowText_data() {
    QTest::addColumn<FlowOptions>("options");
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("startY");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const FlowOptions heading = HeadingFlow();
    // Heading: x before the s-th character is 800 + (s - 1) x 100; past 10500 from the 99th.
    QTest::newRow("long word hyphenated past 10500")
        << heading << 800.0 << 900.0 << Rep("a", 150)
        << QStringList{"900: @800[" + Rep("a", 98) + "-]", "1100: @800[" + Rep("a", 52) + "]"};
    // "ż" takes two bytes in UTF-8. The same 98/52 split as the "a" row shows that widths and
    // thresholds count characters, not bytes.
    QTest::newRow("characters, not bytes")
        << heading << 800.0 << 900.0 << Rep("ż", 150)
        << QStringList{"900: @800[" + Rep("ż", 98) + "-]", "1100: @800[" + Rep("ż", 52) + "]"};
    QTest::newRow("space within two characters prevents the hyphen")
        << heading << 800.0 << 900.0 << Rep("a", 100) + " bbb"
        << QStringList{"900: @800[" + Rep("a", 100) + "]", "1100: @800[bbb]"};
    // A hyphen after 98 characters would leave only "aa", so the word of 100 stays whole and runs
    // past 10500.
    QTest::newRow("last two characters are never split off")
        << heading << 800.0 << 900.0 << Rep("a", 100) << QStringList{"900: @800[" + Rep("a", 100) + "]"};
    // The 96 a's end at 800 + 96 x 100 = 10400, past 10200, so the first space breaks the line.
    // The second space is dropped and "bb" starts at the margin.
    QTest::newRow("space past 10200 breaks, following space dropped")
        << heading << 800.0 << 900.0 << Rep("a", 96) + "  bb"
        << QStringList{"900: @800[" + Rep("a", 96) + "]", "1100: @800[bb]"};
    // The a's end at 800 + 93 x 100 = 10100, past 9800. "longword" would end near 11000, beyond
    // 10500, so the space breaks.
    QTest::newRow("space past 9800 before a long word breaks")
        << heading << 800.0 << 900.0 << Rep("a", 93) + " longword"
        << QStringList{"900: @800[" + Rep("a", 93) + "]", "1100: @800[longword]"};
    // Here "ab" fits and ends at 10400. The following space is past 10200, so the break comes
    // there and "cd" goes to 1100.
    QTest::newRow("space past 9800 before a short word stays")
        << heading << 800.0 << 900.0 << Rep("a", 93) + " ab cd"
        << QStringList{"900: @800[" + Rep("a", 93) + " ab]", "1100: @800[cd]"};
    // Each carriage return moves 200 down and spaces at the start of a line are dropped, so "  cd"
    // prints at 800. Two returns pass over one empty line: 1100, then 1300, then "ef" at 1500.
    QTest::newRow("carriage return breaks, line feed never prints")
        << heading << 800.0 << 900.0 << "ab\r\n  cd\r\n\r\nef"
        << QStringList{"900: @800[ab]", "1100: @800[cd]", "1500: @800[ef]"};
    // A line feed without a carriage return neither breaks nor prints. The 99 a's and "bbbb" form
    // one run, hyphenated after 98, and the rest reads "abbbb".
    QTest::newRow("stray line feed past the threshold")
        << heading << 800.0 << 900.0 << Rep("a", 99) + "\nbbbb"
        << QStringList{"900: @800[" + Rep("a", 98) + "-]", "1100: @800[abbbb]"};

    // The Text Scrambler: margin 675, hyphen threshold 11500, reached from the 110th character.
    const QString punctuated = Rep("a", 110) + ",bb bb";
    // The body flow treats ",bb" as part of the long word, so it does not hyphenate there. It
    // breaks at the following space instead.
    QTest::newRow("scrambler body keeps a comma with its word")
        << TextScramblerFlow(SheetKind::Worksheet, false, false) << 675.0 << 900.0 << punctuated
        << QStringList{"900: @675[" + Rep("a", 110) + ",bb]", "1100: @675[bb]"};
    // The heading flow hyphenates after 109 characters, before the comma. The short "bb" after the
    // space then stays on the second line.
    QTest::newRow("scrambler heading splits before a comma")
        << TextScramblerHeadingFlow() << 675.0 << 900.0 << punctuated
        << QStringList{"900: @675[" + Rep("a", 109) + "-]", "1100: @675[a,bb bb]"};
    QTest::newRow("scrambler body keeps an ellipsis with its word")
        << TextScramblerFlow(SheetKind::Worksheet, false, false) << 675.0 << 900.0 << Rep("a", 110) + "... bb"
        << QStringList{"900: @675[" + Rep("a", 110) + "...]", "1100: @675[bb]"};
    // "Name: " is six characters, so 103 dots bring the line to 109 characters before the hyphen.
    // The other 17 dots go to the next line.
    QTest::newRow("scrambler body breaks a dotted line like a word")
        << TextScramblerFlow(SheetKind::Worksheet, false, false) << 675.0 << 900.0 << "Name: " + Rep(".", 120)
        << QStringList{"900: @675[Name: " + Rep(".", 103) + "-]", "1100: @675[" + Rep(".", 17) + "]"};
    // At the same margin the answers flow hyphenates after 99 characters rather than 109.
    QTest::newRow("scrambler answers use the narrower thresholds")
        << TextScramblerFlow(SheetKind::Answers, false, false) << 675.0 << 2000.0 << Rep("a", 120)
        << QStringList{"2000: @675[" + Rep("a", 99) + "-]", "2200: @675[" + Rep("a", 21) + "]"};

    // The maze answer text: a return at the margin does not move down, double spacing always does.
    QTest::newRow("maze answer, single spacing") << MazeAnswerFlow(false) << 675.0 << 5000.0 << "ab\r\n\r\ncd"
                                                 << QStringList{"5000: @675[ab]", "5200: @675[cd]"};
    // With single spacing the second return finds x at the margin and stays, so "cd" is only 200
    // below "ab". With double spacing "cd" lands 600 below.
    QTest::newRow("maze answer, double spacing")
        << MazeAnswerFlow(true) << 675.0 << 5000.0 << "ab\r\n\r\ncd" << QStringList{"5000: @675[ab]", "5600: @675[cd]"};
    // A wrap under double spacing also moves 400, from 5000 to 5400.
    QTest::newRow("maze answer, double spacing on a wrap")
        << MazeAnswerFlow(true) << 675.0 << 5000.0 << Rep("a", 110)
        << QStringList{"5000: @675[" + Rep("a", 99) + "-]", "5400: @675[" + Rep("a", 11) + "]"};

    // The Code Breaker: doubled spaces on the worksheet, an extra line after a wrap in shift mode.
    QTest::newRow("code worksheet doubles spaces") << CodeBreakerFlow(SheetKind::Worksheet, false, false, false)
                                                   << 800.0 << 2000.0 << "ab cd" << QStringList{"2000: @800[ab  cd]"};
    QTest::newRow("code worksheet, shift: empty line after a wrap only")
        << CodeBreakerFlow(SheetKind::Worksheet, false, false, true) << 800.0 << 2000.0 << Rep("a", 100) + "\r\nbc"
        << QStringList{"2000: @800[" + Rep("a", 98) + "-]", "2400: @800[aa]", "2600: @800[bc]"};
    // Without shift the same text packs tight: 2000, 2200, 2400.
    QTest::newRow("code worksheet, random mix: no extra line")
        << CodeBreakerFlow(SheetKind::Worksheet, false, false, false) << 800.0 << 2000.0 << Rep("a", 100) + "\r\nbc"
        << QStringList{"2000: @800[" + Rep("a", 98) + "-]", "2200: @800[aa]", "2400: @800[bc]"};
    // Asterisks vanish, leaving "ab c". The two returns, with the extra shift-mode line, carry
    // "*d" from 2000 down to 2600.
    QTest::newRow("code answers drop asterisks, shift adds a line at returns")
        << CodeBreakerFlow(SheetKind::Answers, false, false, true) << 800.0 << 2000.0 << "a*b c\r\n\r\n*d"
        << QStringList{"2000: @800[ab c]", "2600: @800[d]"};
}

// Besides the layout, the recorded text must not be empty and must never contain a carriage return
// or line feed.
void TestPrint::flowText() {
    QFETCH(FlowOptions, options);
    QFETCH(double, startX);
    QFETCH(double, startY);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    RecordingSurface page;
    page.SetFontSize(10);
    page.SetPosition(startX, startY);
    FlowText(page, text.toStdString(), options);
    QCOMPARE(Layout(page), expected);
    QVERIFY(!page.AllText().empty());
    QVERIFY(page.AllText().find_first_of("\r\n") == std::string::npos);
}

// After "cde" starts at 800, three characters of 100 leave x at 1100. The single return leaves y
// at 1100.
void TestPrint::flowLeavesPositionBehindText() {
    RecordingSurface page;
    page.SetFontSize(10);
    page.SetPosition(800, 900);
    FlowText(page, "ab\r\ncde", HeadingFlow());
    QCOMPARE(page.CurrentX(), 1100.0);
    QCOMPARE(page.CurrentY(), 1100.0);
}

// Every row starts at y 2000, which lineNumbers sets.
void TestPrint::lineNumbers_data() {
    QTest::addColumn<FlowOptions>("options");
    QTest::addColumn<double>("startX");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Numbers print at the start x and text 800 twips further right. The empty line at 2200 gets
    // no number, so "ef" at 2400 is paragraph 2.
    QTest::newRow("code worksheet numbers paragraphs, not empty lines")
        << CodeBreakerFlow(SheetKind::Worksheet, true, false, false) << 800.0 << "ab cd\r\n\r\nef\r\n"
        << QStringList{"2000: @800[ 1] @1600[ab  cd]", "2400: @800[ 2] @1600[ef]"};
    // With text starting at 1600, the 91st character would start at 10600, past 10500. So 90 fit
    // before the hyphen, and the continuation at 2200 carries no number.
    QTest::newRow("code worksheet: a wrapped paragraph carries one number")
        << CodeBreakerFlow(SheetKind::Worksheet, true, false, false) << 800.0 << Rep("a", 100) + "\r\nb"
        << QStringList{"2000: @800[ 1] @1600[" + Rep("a", 90) + "-]", "2200: @1600[" + Rep("a", 10) + "]",
                       "2400: @800[ 2] @1600[b]"};
    // Answer numbers are padded to four characters. The leading space of " c" is dropped, and
    // shift mode carries the second paragraph to 2600.
    QTest::newRow("code answers pad small numbers, returns at the line start stay")
        << CodeBreakerFlow(SheetKind::Answers, true, false, true) << 800.0 << "a*b\r\n\r\n c"
        << QStringList{"2000: @800[   1] @1600[ab]", "2600: @800[   2] @1600[c]"};
    // A line that holds only its number is not empty: the return after it moves on, so the next
    // number is not printed over it.
    QTest::newRow("code answers: a numbered line of spaces keeps its place")
        << CodeBreakerFlow(SheetKind::Answers, true, false, false) << 800.0 << "\r\nab\r\n \r\ncd"
        << QStringList{"2000: @800[   1]", "2200: @800[   2] @1600[ab]", "2400: @800[   3]",
                       "2600: @800[   4] @1600[cd]"};
    // The answers text column starts at 1300. The line of two spaces still gets number 1.
    QTest::newRow("scrambler answers: a numbered line of spaces keeps its place")
        << TextScramblerFlow(SheetKind::Answers, true, false) << 675.0 << "  \r\nab"
        << QStringList{"2000: @675[   1]", "2200: @675[   2] @1300[ab]"};
    QTest::newRow("scrambler body, double spacing")
        << TextScramblerFlow(SheetKind::Worksheet, true, true) << 675.0 << "ab\r\ncd"
        << QStringList{"2000: @675[   1] @1300[ab]", "2400: @675[   2] @1300[cd]"};
    QTest::newRow("scrambler answers, two-digit numbers")
        << TextScramblerFlow(SheetKind::Answers, true, false) << 675.0 << Rep("x\r\n", 10) + "y" << [] {
               QStringList l;
               for (int i = 1; i <= 10; ++i)
                   l << QStringLiteral("%1: @675[%2] @1300[x]")
                            .arg(2000 + 200 * (i - 1))
                            .arg(QString::fromStdString(FormatLineNumber(i, true)));
               l << "4000: @675[ 11] @1300[y]";
               return l;
           }();
}

// Starts every row at y 2000 so the expected positions can be counted from there.
void TestPrint::lineNumbers() {
    QFETCH(FlowOptions, options);
    QFETCH(double, startX);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    RecordingSurface page;
    page.SetFontSize(10);
    page.SetPosition(startX, 2000);
    FlowText(page, text.toStdString(), options);
    QCOMPARE(Layout(page), expected);
}

void TestPrint::flowKeepsEveryCharacter_data() {
    QTest::addColumn<FlowOptions>("options");
    QTest::newRow("heading") << HeadingFlow();
    QTest::newRow("maze answers, double spacing") << MazeAnswerFlow(true);
    QTest::newRow("code worksheet, shift") << CodeBreakerFlow(SheetKind::Worksheet, false, false, true);
    QTest::newRow("code answers") << CodeBreakerFlow(SheetKind::Answers, false, true, false);
    QTest::newRow("scrambler heading") << TextScramblerHeadingFlow();
    QTest::newRow("scrambler body") << TextScramblerFlow(SheetKind::Worksheet, false, false);
    QTest::newRow("scrambler answers") << TextScramblerFlow(SheetKind::Answers, false, true);
}

void TestPrint::flowKeepsEveryCharacter() {
    // Whatever the text, every character other than spaces and line breaks is printed, in order,
    // lines go down the page, no line starts with a space and none runs far past the hyphen threshold.
    QFETCH(FlowOptions, options);
    // The doubled space makes spaces twice as likely. The two accented letters bring multi-byte
    // characters, and '\r' stands for a whole "\r\n".
    const char32_t alphabet[] = {U'a', U'b', U'é', U'ł', U' ', U' ', U',', U'.', U'\r'};
    // A fixed seed makes every run build the same 200 texts, so a failure can be repeated.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    auto next = [&](std::uint64_t n) {
        // A xorshift step with shifts 13, 7 and 17. The result is reduced modulo n, and the small
        // bias does not matter here.
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state % n;
    };
    for (int round = 0; round < 200; ++round) {
        std::u32string text;
        const std::size_t length = next(600);
        for (std::size_t i = 0; i < length; ++i) {
            // One pick in three repeats its character 1 to 30 times, giving long words and long
            // runs of spaces.
            const std::size_t run = next(3) == 0 ? 1 + next(30) : 1; // long words too
            const char32_t c = alphabet[next(std::size(alphabet))];
            // A carriage return is never repeated. It adds exactly one "\r\n".
            for (std::size_t k = 0; k < run && c != U'\r'; ++k)
                text += c;
            if (c == U'\r')
                text += U"\r\n";
        }
        const QString utf8 = QString::fromUcs4(text.data(), qsizetype(text.size()));
        RecordingSurface page;
        page.SetFontSize(10);
        // Starting at the margin lets the check below require every line to start no further left
        // than the margin.
        page.SetPosition(options.margin, 900);
        FlowText(page, utf8.toStdString(), options);

        QString expected = utf8;
        expected.remove(' ').remove('\r').remove('\n');
        QString printed = QString::fromStdString(page.AllText());
        QVERIFY(!printed.contains('\r') && !printed.contains('\n'));
        // The alphabet has no '-', so any hyphen came from a break. Spaces that a flow doubles are
        // removed along with the rest.
        printed.remove(' ').remove('-');
        QCOMPARE(printed, expected);

        double lastY = -1;
        for (const auto& line : page.TextLines()) {
            // y must rise strictly, so no two lines share a row.
            QVERIFY(line.y > lastY);
            lastY = line.y;
            QVERIFY2(line.text.front() != ' ', line.text.c_str());
            QVERIFY(line.x >= options.margin - 0.5);
        }
        // No text run may end more than four 100-twip characters past hyphenAt, with half a twip
        // of slack.
        for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text))
            QVERIFY(op.x2 <= options.hyphenAt + 4 * 100 + 0.5);
    }
}

void TestPrint::printJob_data() {
    QTest::addColumn<int>("outcome"); // 0 drawn, 1 the sheet fails, 2 the sheet throws, 3 the printer fails at the end
    QTest::addColumn<bool>("completed");
    QTest::newRow("drawn and ended") << 0 << true;
    QTest::newRow("sheet reports a failure") << 1 << false;
    QTest::newRow("sheet throws") << 2 << false;
    QTest::newRow("printer fails at the end") << 3 << false;
}

// Only outcome 0 reports success. A sheet returning false, a throw, or a failure when the surface
// ends all make RunPrintJob return false.
void TestPrint::printJob() {
    QFETCH(int, outcome);
    QFETCH(bool, completed);
    RecordingSurface page;
    if (outcome == 3)
        page.FailOnEnd();
    double startY = -1;
    const bool done = RunPrintJob(page, [&](PageSurface& p) -> bool {
        startY = p.CurrentY();
        p.Print("sheet");
        if (outcome == 2)
            throw std::runtime_error("printer gone");
        return outcome != 1;
    });
    QCOMPARE(done, completed);
    QCOMPARE(startY, page.TextHeight()); // the empty line that opens the document
    QVERIFY(page.Ended());
    // The surface is ended in every case but aborted only for outcomes 1 and 2. With outcome 3 the
    // sheet succeeded and only the end failed.
    QCOMPARE(page.Aborted(), outcome == 1 || outcome == 2);
    QCOMPARE(page.Finished(), completed);
    // A finished document cannot be started again.
    QVERIFY(!RunPrintJob(page, [](PageSurface&) { return true; }));
}

// Content that runs over several pages stops above the page number, every page gets its number
// once, centred, and a cancelled document cancels the surface below.
void TestPrint::numberedPages_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("ended") << false;
    QTest::newRow("cancelled") << true;
}

// A 360-twip bottom margin and 150 lines of 12-point text force several pages.
void TestPrint::numberedPages() {
    QFETCH(bool, cancel);
    RecordingSurface paper;
    paper.SetBottomMargin(360);
    NumberedPages numbered(paper, 1);
    numbered.SetFont({"Arial", 12, false, false});
    for (int line = 0; line < 150; ++line) {
        // Asks for one line's height of room before each line, so a line that will not fit above
        // the footer goes on a new page.
        numbered.EnsureRoom(numbered.TextHeight());
        numbered.SetCurrentX(800);
        numbered.Print("line " + std::to_string(line));
    }
    numbered.NewPage();
    numbered.Print("the last page");
    if (cancel) {
        numbered.KillDoc();
        QVERIFY(paper.Aborted());
        return;
    }
    QVERIFY(numbered.EndDoc());
    QVERIFY(paper.Finished());
    // Page indexes count from zero, so the last operation's page plus one is the page count.
    const int pages = paper.Ops().back().page + 1;
    QVERIFY(pages >= 4);
    std::vector<int> numbers(static_cast<std::size_t>(pages), 0);
    // The footer font must be set on the surface so TextWidth measures the numbers as they were
    // printed.
    paper.SetFont(NumberedPages::FooterFont()); // to measure the numbers
    for (const auto& line : paper.TextLines()) {
        const QString text = QString::fromStdString(line.text);
        // Footer numbers read "- n -", with n the zero-based page index plus one.
        if (text.startsWith("- ")) {
            QCOMPARE(text, QString("- %1 -").arg(line.page + 1));
            QCOMPARE(line.y, numbered.FooterTop());
            // The number's midpoint must lie within one twip of the page's centre.
            QVERIFY(std::abs(line.x + paper.TextWidth(line.text) / 2 - paper.Width() / 2) < 1);
            ++numbers[static_cast<std::size_t>(line.page)];
        } else {
            // At 20 twips a point, a 12-point line is 240 twips, so each body line must end above
            // the footer top.
            QVERIFY2(line.y + 240 <= numbered.FooterTop(), line.text.c_str());
        }
    }
    // The footer must leave at least nine points, 180 twips, before the page bottom.
    QVERIFY(numbered.FooterTop() + 9 * 20 <= paper.PageBottom());
    // Every page carries its number exactly once: none missing and none printed twice.
    QCOMPARE(numbers, std::vector<int>(static_cast<std::size_t>(pages), 1));
}

QTEST_APPLESS_MAIN(TestPrint)
#include "test_print.moc"
