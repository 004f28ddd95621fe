// Every sheet of every tool on paper: long lists and texts continue on further pages, nothing is
// lost or printed twice, and nothing leaves the printable part of A4 or US Letter paper. Then the
// command line's paper choice, page files and the defaults it shares with the dialogs.

#include "cli/cli.h"
#include "print/print_frame.h"
#include "print/recording_surface.h"
#include "test_support.h"
#include "text/codepage.h"
#include "tools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <sstream>

using namespace lexorin;

namespace {

// Fifty ordinary words, each with a clue that names it by a marker of its own ("Mark07").
const char* const Words[] = {
    "elephant", "giraffe",  "kangaroo", "penguin",  "dolphin",  "squirrel", "tortoise", "butterfly", "crocodile",
    "hedgehog", "octopus",  "panther",  "raccoon",  "sparrow",  "walrus",   "zebra",    "beetle",    "camel",
    "donkey",   "falcon",   "gorilla",  "hamster",  "jaguar",   "koala",    "lobster",  "meerkat",   "ostrich",
    "parrot",   "rabbit",   "salmon",   "turkey",   "vulture",  "weasel",   "badger",   "cheetah",   "ferret",
    "gazelle",  "heron",    "iguana",   "lemur",    "magpie",   "newt",     "otter",    "pelican",   "reindeer",
    "seal",     "toucan",   "urchin",   "viper",    "wombat",
};

QString Marker(int i) {
    return QString("Mark%1").arg(i + 1, 2, 10, QChar('0'));
}

QString WordList(int count, bool clues) {
    QString list;
    for (int i = 0; i < count; ++i) {
        list += Words[i];
        if (clues)
            list += "\t" + Marker(i) + " is an animal that this clue describes in several words, as a teacher "
                    "might write it for a class";
        list += "\n";
    }
    return list;
}

// A text of `words` words in paragraphs of about 35 words.
QString Passage(int words) {
    QString text;
    for (int i = 0; i < words; ++i) {
        text += Words[(i * 7) % 50];
        if (i % 35 == 34)
            text += ".\n";
        else
            text += i % 9 == 8 ? ", " : " ";
    }
    return text.trimmed() + ".\n";
}

// `count` lines of six words each.
QString Lines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        for (int w = 0; w < 6; ++w)
            text += QString(Words[(i * 6 + w) % 50]) + (w < 5 ? " " : "\n");
    }
    return text;
}

std::unique_ptr<ToolDocument> Make(const std::string& tool, const QString& input, const QStringList& args) {
    const ToolDescriptor* descriptor = FindToolByName(tool);
    if (!descriptor)
        return nullptr;
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    ToolArgs toolArgs(argv);
    RandomSource random(7);
    MakeRequest request;
    request.input = FromUtf8(NormalizeLineBreaks(input.toStdString()), CodePage::Western1252);
    request.random = &random;
    request.args = &toolArgs;
    MakeOutcome outcome = descriptor->make(request);
    return std::move(outcome.document);
}

bool Draw(RecordingSurface& page, const ToolDocument& document, const SheetOptions& options) {
    return RunPrintJob(page, [&](PageSurface& surface) {
        std::string message;
        return document.DrawSheet(surface, options, message);
    });
}

std::vector<std::string> SortedTexts(const RecordingSurface& page) {
    std::vector<std::string> texts;
    for (const auto& op : page.OpsOfKind(RecordingSurface::Kind::Text))
        texts.push_back(op.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::map<RecordingSurface::Kind, int> KindCounts(const RecordingSurface& page) {
    std::map<RecordingSurface::Kind, int> counts;
    for (const auto& op : page.Ops())
        ++counts[op.kind];
    return counts;
}

// The text of every page joined without spaces and hyphens, so that a word split over two lines
// reads whole again.
QString Joined(const RecordingSurface& page) {
    QString text = QString::fromStdString(page.AllText());
    text.remove(' ');
    text.remove('-');
    return text;
}

} // namespace

class TestSheets : public QObject {
    Q_OBJECT
private slots:
    void longSheetsContinueOnFurtherPages_data();
    void longSheetsContinueOnFurtherPages();
    void renderChoosesThePaperAndWritesEveryPage_data();
    void renderChoosesThePaperAndWritesEveryPage();
    void renderSharesTheDialogDefaults();
    void clipboardPictureStaysOnePicture();

private:
    int Cli(const QStringList& args, QString* errors = nullptr);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestSheets::longSheetsContinueOnFurtherPages_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("makeArgs");
    QTest::addColumn<int>("clueMode"); // -1: the document's
    QTest::addColumn<bool>("numberLines");
    QTest::addColumn<bool>("doubleSpacing");
    QTest::addColumn<int>("markers"); // clue markers that must be printed, at least
    QTest::addColumn<bool>("longerThanAPage");

    const QString phrase = "the quick brown fox jumps high"; // 30 characters
    struct Row {
        const char* name;
        QString tool, input;
        QStringList args;
        int clueMode;
        bool numberLines, doubleSpacing;
        int markers;
        bool long_;
    };
    const Row rows[] = {
        {"crossword 40 clued words", "crossword", WordList(40, true), {"--attempts", "20"}, 2, false, false, 20, true},
        {"crossword 40 words listed", "crossword", WordList(40, true), {"--attempts", "20"}, 1, false, false, 0, false},
        {"wordsearch 40 clued words", "wordsearch", WordList(40, true), {}, 2, false, false, 30, true},
        {"wordsearch 40 words listed", "wordsearch", WordList(40, true), {}, 1, false, false, 0, false},
        {"wordscrambler 40 words and a phrase", "wordscrambler", WordList(40, false), {"--phrase", phrase}, -1,
         true, false, 0, true},
        {"wordscrambler 50 words double spaced", "wordscrambler", WordList(50, false), {}, -1, true, true, 0, true},
        {"textscrambler 600 words double spaced", "textscrambler", Passage(600), {}, -1, false, true, 0, true},
        {"textscrambler 45 lines numbered", "textscrambler", Lines(45), {"--style", "lines"}, -1, true, true, 0,
         true},
        {"code 600 words with its key", "code", Passage(600), {}, -1, false, false, 0, true},
        {"code 600 words double spaced", "code", Passage(600), {}, -1, false, true, 0, true},
        {"maze", "maze", Passage(40), {}, -1, false, false, 0, false},
        {"maze spaced and boxed", "maze", Passage(12), {"--spaced", "--boxed"}, -1, false, false, 0, false},
    };
    for (const Row& r : rows) {
        for (const auto& [paperName, paper] : {std::pair{"A4", Paper::A4}, std::pair{"Letter", Paper::Letter}}) {
            for (const bool answers : {false, true}) {
                const QString name =
                    QString("%1, %2, %3").arg(r.name, paperName, answers ? "answers" : "worksheet");
                QTest::addRow("%s", qPrintable(name))
                    << r.tool << r.input << r.args << r.clueMode << r.numberLines << r.doubleSpacing
                    << (answers ? 0 : r.markers) << r.long_;
            }
        }
    }
}

void TestSheets::longSheetsContinueOnFurtherPages() {
    QFETCH(QString, tool);
    QFETCH(QString, input);
    QFETCH(QStringList, makeArgs);
    QFETCH(int, clueMode);
    QFETCH(bool, numberLines);
    QFETCH(bool, doubleSpacing);
    QFETCH(int, markers);
    QFETCH(bool, longerThanAPage);
    const QString row = QTest::currentDataTag();
    const Paper paper = row.contains("Letter") ? Paper::Letter : Paper::A4;
    const bool answers = row.endsWith("answers");

    const auto document = Make(tool.toStdString(), input, makeArgs);
    QVERIFY(document);
    QVERIFY(document->HasPuzzle());
    SheetOptions options;
    options.answers = answers;
    if (clueMode >= 0)
        options.clueMode = clueMode;
    options.numberLines = numberLines;
    options.doubleLineSpacing = doubleSpacing;

    // The same sheet on one endless page is the reference: everything it prints must be on paper.
    const PaperSize size = PaperSizeOf(paper);
    RecordingSurface endless(size.width, 1e8);
    QVERIFY(Draw(endless, *document, options));
    QCOMPARE(endless.PageCount(), 1);
    RecordingSurface paged(size.width, size.height);
    paged.SetBottomMargin(PaperEdgeTwips);
    QVERIFY(Draw(paged, *document, options));

    // Nothing lost, nothing twice.
    QCOMPARE(SortedTexts(paged), SortedTexts(endless));
    QCOMPARE(KindCounts(paged), KindCounts(endless));
    // Every item inside the printable part of its page.
    const double right = size.width - PaperEdgeTwips;
    const double bottom = size.height - PaperEdgeTwips;
    for (const auto& op : paged.Ops()) {
        const bool circle = op.kind == RecordingSurface::Kind::Circle;
        const double left = circle ? op.x1 - op.x2 : std::min(op.x1, op.x2);
        const double top = circle ? op.y1 - op.x2 : std::min(op.y1, op.y2);
        const double maxX = circle ? op.x1 + op.x2 : std::max(op.x1, op.x2);
        const double maxY = circle ? op.y1 + op.x2 : std::max(op.y1, op.y2);
        QVERIFY2(left >= PaperEdgeTwips && top >= PaperEdgeTwips && maxX <= right && maxY <= bottom,
                 qPrintable(QString("page %1: \"%2\" at %3,%4 - %5,%6")
                                .arg(op.page + 1)
                                .arg(QString::fromStdString(op.text))
                                .arg(left)
                                .arg(top)
                                .arg(maxX)
                                .arg(maxY)));
    }
    if (longerThanAPage && paper == Paper::A4 && !answers)
        QVERIFY(paged.PageCount() > 1);
    // The clues themselves, each exactly once.
    const QString text = Joined(paged);
    int found = 0;
    for (int i = 0; i < 50; ++i) {
        const int count = text.count(Marker(i) + "is");
        QVERIFY2(count <= 1, qPrintable(Marker(i)));
        found += count;
    }
    QVERIFY2(found >= markers, qPrintable(QString::number(found)));
}

int TestSheets::Cli(const QStringList& args, QString* errors) {
    std::vector<std::string> argv;
    for (QString a : args)
        argv.push_back(a.replace("@/", dir_.path() + "/").toStdString());
    std::ostringstream out, err;
    const int status = cli::Run(argv, cli::RegistryEnvironment(), out, err);
    if (errors)
        *errors = QString::fromStdString(err.str());
    return status;
}

void TestSheets::renderChoosesThePaperAndWritesEveryPage_data() {
    QTest::addColumn<QString>("extension");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("png") << "png";
    QTest::newRow("svg") << "svg";
}

// A sheet of one page keeps its file name; a longer one gives a PDF of several pages, or one PNG or
// SVG file a page. The paper is A4 unless --paper says letter.
void TestSheets::renderChoosesThePaperAndWritesEveryPage() {
    QFETCH(QString, extension);
    QFile list(Path("list.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(WordList(40, true).toUtf8());
    list.close();
    QCOMPARE(Cli({"make", "wordsearch", "--in", "@/list.txt", "-o", "@/ws.lxw", "--seed", "3"}), 0);

    for (const QString paper : {"a4", "letter"}) {
        const QString base = "@/" + paper + "-short." + extension;
        QCOMPARE(Cli({"render", "@/ws.lxw", "-o", base, "--clues", "none", "--paper", paper}), 0);
        QVERIFY(QFile::exists(Path(paper + "-short." + extension)));
        QVERIFY(!QFile::exists(Path(paper + "-short-1." + extension)));

        const QString longName = paper + "-long." + extension;
        QCOMPARE(Cli({"render", "@/ws.lxw", "-o", "@/" + longName, "--clues", "own", "--paper", paper}), 0);
        if (extension == "pdf") {
            QProcess info;
            info.start("pdfinfo", {Path(longName)});
            QVERIFY(info.waitForFinished(20000));
            const QString out = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(out.contains(QRegularExpression("Pages:\\s+[2-9]")), qPrintable(out));
            QVERIFY2(out.contains(paper == "a4" ? "(A4)" : "(letter)"), qPrintable(out));
        } else {
            QVERIFY(!QFile::exists(Path(longName)));
            QVERIFY(QFile::exists(Path(paper + "-long-1." + extension)));
            QVERIFY(QFile::exists(Path(paper + "-long-2." + extension)));
        }
    }
    QString errors;
    QCOMPARE(Cli({"render", "@/ws.lxw", "-o", "@/x." + extension, "--paper", "a3"}, &errors), 2);
    QVERIFY2(errors.contains("unknown paper"), qPrintable(errors));
}

// The command line fills in and checks what the print dialogs would: the crossword's answers heading,
// own clues only when there are some, a one-line answers heading of at most 90 characters, and line
// numbers only for a text of several lines.
void TestSheets::renderSharesTheDialogDefaults() {
    QFile list(Path("bare.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(WordList(12, false).toUtf8());
    list.close();
    QCOMPARE(Cli({"make", "crossword", "--in", "@/bare.txt", "-o", "@/bare.lxx", "--seed", "5"}), 0);
    const auto crossword = Make("crossword", WordList(12, false), {});
    QVERIFY(crossword);

    // The answer sheet's heading: "Solution", as every other tool prints it.
    SheetOptions answers;
    answers.answers = true;
    RecordingSurface answerSheet;
    QVERIFY(Draw(answerSheet, *crossword, answers));
    QCOMPARE(QString::fromStdString(answerSheet.TextLines().front().text), QString("Solution"));

    // Own clues asked of a crossword without any: no clue list at all, as with "No clues".
    SheetOptions own, none;
    own.clueMode = 2;
    none.clueMode = 0;
    RecordingSurface withOwn, withNone;
    QVERIFY(Draw(withOwn, *crossword, own));
    QVERIFY(Draw(withNone, *crossword, none));
    QCOMPARE(SortedTexts(withOwn), SortedTexts(withNone));
    QVERIFY(!QString::fromStdString(withOwn.AllText()).contains("Across"));

    // A long answers heading is cut to 90 characters, with a warning.
    QString errors;
    const QString longHeading = QString("Solution of the animal crossword for class seven B ").repeated(3);
    QCOMPARE(Cli({"render", "@/bare.lxx", "-o", "@/long.pdf", "--sheet", "answers", "--answers-heading", longHeading},
                 &errors),
             0);
    QVERIFY2(errors.contains("90 characters"), qPrintable(errors));
    const QString printed = lexorin::test::PdfText(Path("long.pdf")).simplified();
    QVERIFY2(printed.contains(longHeading.left(90).trimmed()), qPrintable(printed));
    QVERIFY2(!printed.contains(longHeading.left(95)), qPrintable(printed));

    // --number-lines on a coded text of one line (as a file ending in a line break gives it) prints no
    // line number; a text of two lines is numbered.
    for (const auto& [text, numbered] : {std::pair{"a single line of secret text\n", false},
                                         std::pair{"a first line of text\nand a second line\n", true}}) {
        const auto code = Make("code", text, {});
        QVERIFY(code);
        SheetOptions numbers;
        numbers.numberLines = true;
        RecordingSurface sheet;
        QVERIFY(Draw(sheet, *code, numbers));
        const auto texts = sheet.OpsOfKind(RecordingSurface::Kind::Text);
        const bool hasNumber = std::any_of(texts.begin(), texts.end(), [](const RecordingSurface::Op& op) {
            return QString::fromStdString(op.text).trimmed() == "1";
        });
        QCOMPARE(hasNumber, numbered);
    }
}

// A picture for the clipboard is one picture, however long the list in it: it has no pages.
void TestSheets::clipboardPictureStaysOnePicture() {
    QFile list(Path("fifty.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(WordList(50, false).toUtf8());
    list.close();
    QCOMPARE(Cli({"make", "wordscrambler", "--in", "@/fifty.txt", "-o", "@/fifty.lxs", "--seed", "2", "--phrase",
                  "the quick brown fox jumps high"}),
             0);
    QCOMPARE(Cli({"export", "@/fifty.lxs", "--what", "puzzle", "-o", "@/fifty.png"}), 0);
    QVERIFY(QFile::exists(Path("fifty.png")));
    QVERIFY(!QFile::exists(Path("fifty-1.png")));
}

QTEST_MAIN(TestSheets)
#include "test_sheets.moc"
