// The command-line frame, run in-process with a tool of the test's own: what reaches a tool's
// make and read, what is written, and the exit status and one-line message of every usage error.

#include "cli/cli.h"
#include "text/codepage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sstream>
#include <tuple>

using namespace lexorin;

namespace {

// What the last make received.
struct Seen {
    // Holds the bytes handed to the last make, after the frame read and converted the input file;
    // makeConvertsTheInput compares them with the bytes each row expects.
    std::string input;
    // Both FakeMake and FakeRead set this, so it holds the code page of whichever ran last. After
    // init resets seen it is Western1252 again.
    CodePage page = CodePage::Western1252;
    // Only FakeRead sets this. The tests expect "fak" when rendering doc.fak and "txt" when
    // converting WORDS.TXT, so the frame passes the extension lowercased and without its dot.
    std::string readExtension;
    std::string heading; ///< the instructions heading the last sheet was drawn with
} seen;

// A minimal document saved as "FAKE", CR LF, the random number, CR LF, then the text. FakeRead
// parses that same layout, so a write and a read give back the same text.
class FakeDocument final : public ToolDocument {
public:
    FakeDocument(std::string text, double random) : text_(std::move(text)), random_(random) {}
    // The random value from the request's generator is written into the bytes, so the seed decides
    // the file that makeIsRepeatableWithASeed compares.
    std::string Write() const override { return "FAKE\r\n" + std::to_string(random_) + "\r\n" + text_; }
    // An empty text counts as no puzzle.
    bool HasPuzzle() const override { return !text_.empty(); }
    // The text "undrawable" makes drawing fail on purpose, so renderThatCannotDrawWritesNothing
    // can check that no page file is left behind.
    bool DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const override {
        if (text_ == "undrawable") {
            message = "No puzzle !";
            return false;
        }
        // Uses the answers heading on the answers sheet and the instructions heading otherwise. If
        // the chosen heading is absent, "Solution" or "Worksheet" is printed instead.
        const auto heading = options.answers ? options.answersHeading : options.instructionsHeading;
        // Records only the instructions heading, whatever the sheet, so
        // renderHeadingReachesThePage can see how the frame turned a line feed into CR LF.
        seen.heading = options.instructionsHeading.value_or("");
        page.SetPosition(800, 900);
        // The heading and the text are converted with the code page held in seen.page, which the
        // last make or read set. This is how a cp1252 heading reaches the PDF as readable letters.
        page.Print(ToUtf8(heading.value_or(options.answers ? "Solution" : "Worksheet"), seen.page));
        page.Print(ToUtf8(text_, seen.page));
        // Draws a rule across the page, so a drawn sheet holds more than text.
        page.Line(800, 3000, 8000, 3000);
        return true;
    }
    // Offers two items: "text" is the document text ending in CR LF, and "cluebox" is a 1500 by
    // 900 twip picture. Any other name returns nullopt, which the frame reports as having no such
    // export.
    std::optional<ExportItem> Export(std::string_view what) const override {
        ExportItem item;
        if (what == "text") {
            item.text = text_ + "\r\n";
        } else if (what == "cluebox") {
            item.isPicture = true;
            item.widthTwips = 1500;
            item.heightTwips = 900;
            // Fills only the left 750 of the 1500 twips. At 15 twips a pixel the PNG is 100 pixels
            // wide and black up to x=50, so x=20 is dark and x=80 is white.
            item.draw = [](PageSurface& page) { page.FilledBox(0, 0, 750, 900, RgbBlack); };
        } else {
            return std::nullopt;
        }
        return item;
    }
    // The text is converted to UTF-8 first and then quoted by JsonString, so quote marks and
    // accented letters survive into the JSON that infoAndConvert parses back.
    std::string InfoJson(CodePage page) const override {
        return "{\"tool\":\"fake\",\"text\":" + JsonString(ToUtf8(text_, page)) + "}";
    }

private:
    std::string text_;
    double random_;
};

// Records what the frame passed and then reads the options, all before checking the input. A bad
// option therefore surfaces even when the text is empty.
MakeOutcome FakeMake(MakeRequest& request) {
    seen.input = request.input;
    seen.page = request.codePage;
    // The value is only read so the option counts as used; it does not change the document.
    request.args->TakeInt("size", 1, 50);
    request.args->ExpectEmpty();
    MakeOutcome outcome;
    // An empty input returns no document and exit code 1, and makeFallsShort expects no file to be
    // written in that case.
    if (request.input.empty())
        return {nullptr, 1, "Please type a text first."};
    // The random value comes from the request's generator, so --seed, or the clock seed 12345 when
    // it is absent, decides the bytes written.
    outcome.document = std::make_unique<FakeDocument>(request.input, request.random->Next());
    // "short" still yields a document, but with exit 1 and a message. This is the case where the
    // frame keeps what was made.
    if (request.input == "short") {
        outcome.exitCode = 1;
        outcome.message = "Text too short !";
    }
    return outcome;
}

// Recognises its own format by the "FAKE\r\n" prefix, whatever the extension, and takes any "txt"
// file as plain text. Anything else fails with a message the frame puts after the file name.
ReadOutcome FakeRead(std::string_view bytes, std::string_view ext, CodePage page) {
    seen.readExtension = std::string(ext);
    seen.page = page;
    ReadOutcome outcome;
    // rfind at position 0 only tests whether the bytes start with the prefix.
    if (bytes.rfind("FAKE\r\n", 0) == 0) {
        // Skips the random-number line. Searching from 6, just past the first CR LF, finds the
        // second one. For "FAKE\r\n0\r\nready" that CR is at 7, so the body starts at 9 and is
        // "ready".
        const auto body = bytes.substr(bytes.find("\r\n", 6) + 2);
        // The random value is not kept on read, so a document read back writes 0 on its second
        // line.
        outcome.document = std::make_unique<FakeDocument>(std::string(body), 0);
    } else if (ext == "txt") {
        outcome.document = std::make_unique<FakeDocument>(std::string(bytes), 0);
    } else {
        outcome.ok = false;
        outcome.message = "This is not a fake file.";
    }
    return outcome;
}

// Holds the name, the extension with its dot, a number, the make and read functions, and one
// option. The option's value hint, default and help text are what toolHelp finds in the --help
// output.
const ToolDescriptor fakeTool{"fake", ".fak", 1, FakeMake, FakeRead, {{"size", "N (1-50)", "12", "letters a row"}}};
// The stub has empty make and read functions. Through it the tests reach the frame's "not
// available in this build" errors for both make and info.
const ToolDescriptor stubTool{"stub", ".stb", 2, {}, {}};

// Stands in for the real registry. Lookups by name and by extension know only the two test tools,
// and the clock seed is fixed.
cli::Environment FakeEnvironment() {
    cli::Environment env;
    env.tools = {&fakeTool, &stubTool};
    env.findByName = [](std::string_view name) -> const ToolDescriptor* {
        return name == "fake" ? &fakeTool : name == "stub" ? &stubTool : nullptr;
    };
    // Extensions are matched without the dot. "x.zzz" finds no tool, which gives the "not a
    // Lexorin document" error.
    env.findByExtension = [](std::string_view ext) -> const ToolDescriptor* {
        return ext == "fak" ? &fakeTool : ext == "stb" ? &stubTool : nullptr;
    };
    // A fixed value, so makeIsRepeatableWithASeed can equate a run without a seed to one with
    // --seed 12345.
    env.clockSeed = [] { return std::uint64_t(12345); };
    return env;
}

// Same shape as CliResult, filled by TestCli::Run against the fake environment.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// A missing or unreadable file reads as empty, so the checks that look for content fail instead of
// crashing.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// On failure, QVERIFY returns only from this helper, so the caller carries on; the test is still
// marked as failed.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void init();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void makeConvertsTheInput_data();
    void makeConvertsTheInput();
    void makeIsRepeatableWithASeed();
    void makeFallsShort();
    void renderWritesEachFormat_data();
    void renderWritesEachFormat();
    void renderHeadingReachesThePage();
    void renderThatCannotDrawWritesNothing();
    void exportWritesTextAndPictures();
    void infoAndConvert();
    void programExitCodes_data();
    void programExitCodes();
    void everyToolEndToEnd_data();
    void everyToolEndToEnd();

private:
    // Runs the frame in-process with FakeEnvironment and returns its exit code and both outputs.
    Result Run(QStringList args);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // One folder serves the whole test object; init rewrites the fixture files in it before each
    // test function.
    QTemporaryDir dir_;
};

// "@/" anywhere in an argument becomes the temporary folder path, even inside "--out=@/y.pdf". The
// data rows thus stay independent of where the folder lives.
Result TestCli::Run(QStringList args) {
    std::vector<std::string> argv;
    for (QString a : args) {
        a.replace("@/", dir_.path() + "/");
        argv.push_back(a.toStdString());
    }
    std::ostringstream out, err;
    const int code = cli::Run(argv, FakeEnvironment(), out, err);
    return {code, out.str(), err.str()};
}

void TestCli::init() {
    // Clears everything the fake tool recorded, so no check reads a value left by an earlier test.
    seen = {};
    // Removes the outputs that usageErrors asserts are absent, so a file written by an earlier
    // test cannot make it fail.
    for (const char* name : {"out.fak", "x.pdf", "x.txt"})
        QFile::remove(Path(name));
    // The input has LF line ends, which the frame turns into CR LF before make.
    WriteAll(Path("in.txt"), "Zoë\nsaw\n");
    // A valid fake document whose text is "ready", used by the render, export, info and
    // usage-error tests.
    WriteAll(Path("doc.fak"), "FAKE\r\n0\r\nready");
    WriteAll(Path("broken.fak"), "not a document");
    WriteAll(Path("doc.stb"), "whatever");
    // These folders carry file-like names, for the rows where an input or output path turns out to
    // be a folder.
    for (const char* folder : {"folder.fak", "folder.pdf", "folder.png", "folder.txt"})
        QDir(dir_.path()).mkpath(folder);
}

void TestCli::helpAndVersion() {
    const Result help = Run({"--help"});
    QCOMPARE(help.code, 0);
    // The general help shows the make syntax and lists the stub as not available.
    QVERIFY(help.out.find("make TOOL --in FILE -o DOC") != std::string::npos);
    QVERIFY(help.out.find("stub") != std::string::npos && help.out.find("not available") != std::string::npos);
    // Asking for help after a command word gets it too, not a complaint about a missing option;
    // after "make TOOL" it is the tool's own options.
    const Result commandHelp = Run({"render", "x.fak", "--help"});
    QCOMPARE(commandHelp.code, 0);
    QCOMPARE(commandHelp.out, help.out);
    QVERIFY(commandHelp.err.empty());
    const Result toolHelp = Run({"make", "fake", "--help"});
    QCOMPARE(toolHelp.code, 0);
    // The tool's help names its extension, and shows each option with its hint, its help text and
    // its default in exactly this layout.
    QVERIFY2(toolHelp.out.find("make fake --in FILE -o DOC.fak") != std::string::npos, toolHelp.out.c_str());
    QVERIFY2(toolHelp.out.find("  --size N (1-50)\n      letters a row (default: 12)") != std::string::npos,
             toolHelp.out.c_str());
    const Result version = Run({"--version"});
    QCOMPARE(version.code, 0);
    // rfind at 0 checks that the version line begins with the program name.
    QVERIFY(version.out.rfind("lexorin-cli ", 0) == 0);
}

void TestCli::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    // Run expands "@/" later, so the rows only hold names inside the temporary folder.
    const QString in = "@/in.txt", out = "@/out.fak";
    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command \"frobnicate\"";
    // The list in brackets follows the order of env.tools.
    QTest::newRow("unknown tool") << QStringList{"make", "bogus", "--in", in, "-o", out}
                                  << "unknown tool \"bogus\" (use fake, stub)";
    QTest::newRow("tool not in this build")
        << QStringList{"make", "stub", "--in", in, "-o", "@/x.stb"} << "the stub tool is not available in this build";
    QTest::newRow("make without a tool") << QStringList{"make", "--in", in} << "make needs a TOOL";
    QTest::newRow("make without --in") << QStringList{"make", "fake", "-o", out} << "make needs --in FILE";
    QTest::newRow("make without -o") << QStringList{"make", "fake", "--in", in} << "make needs -o DOC";
    QTest::newRow("missing input") << QStringList{"make", "fake", "--in", "@/none.txt", "-o", out}
                                   << "none.txt: file not found";
    QTest::newRow("input in a missing folder")
        << QStringList{"make", "fake", "--in", "@/nodir/in.txt", "-o", out} << "the folder does not exist";
    // The output's extension must be the tool's own, here .fak for fake.
    QTest::newRow("output of another tool")
        << QStringList{"make", "fake", "--in", in, "-o", "@/out.txt"} << "a fake document must end in .fak";
    QTest::newRow("unwritable output") << QStringList{"make", "fake", "--in", in, "-o", "@/nodir/out.fak"}
                                       << "cannot write";
    QTest::newRow("input is a folder")
        << QStringList{"make", "fake", "--in", "@/folder.txt", "-o", out} << "folder.txt: it is a folder";
    QTest::newRow("document is a folder") << QStringList{"info", "@/folder.fak"} << "folder.fak: it is a folder";
    QTest::newRow("made document onto a folder")
        << QStringList{"make", "fake", "--in", in, "-o", "@/folder.fak"} << "folder.fak: it is a folder";
    QTest::newRow("page onto a folder") << QStringList{"render", "@/doc.fak", "-o", "@/folder.pdf"}
                                        << "folder.pdf: it is a folder";
    QTest::newRow("picture onto a folder")
        << QStringList{"export", "@/doc.fak", "--what", "cluebox", "-o", "@/folder.png"} << "folder.png: it is a folder";
    QTest::newRow("text onto a folder")
        << QStringList{"export", "@/doc.fak", "--what", "text", "-o", "@/folder.txt"} << "folder.txt: it is a folder";
    // "-o" and "--out=" count as the same option, so giving both is a duplicate.
    QTest::newRow("option given twice") << QStringList{"render", "@/doc.fak", "-o", "@/x.pdf", "--out=@/y.pdf"}
                                        << "option --out is given twice";
    QTest::newRow("unknown option") << QStringList{"make", "fake", "--in", in, "-o", out, "--bogus"}
                                    << "unknown option \"--bogus\"";
    QTest::newRow("tool option out of range") << QStringList{"make", "fake", "--in", in, "-o", out, "--size", "99"}
                                              << "option --size takes a number from 1 to 50";
    QTest::newRow("option without value")
        << QStringList{"make", "fake", "--in", in, "-o", out, "--seed"} << "option --seed needs a value";
    // A negative seed is rejected as not a number.
    QTest::newRow("bad seed") << QStringList{"make", "fake", "--in", in, "-o", out, "--seed", "-4"}
                              << "option --seed takes a number";
    QTest::newRow("unknown charset") << QStringList{"make", "fake", "--in", in, "-o", out, "--charset", "koi8"}
                                     << "unknown charset \"koi8\"";
    QTest::newRow("render to an unknown format")
        << QStringList{"render", "@/doc.fak", "-o", "@/x.doc"} << "render writes .pdf, .png or .svg";
    // The brackets list every tool's extension, the stub's included.
    QTest::newRow("render a foreign file")
        << QStringList{"render", "@/x.zzz", "-o", "@/x.pdf"} << "x.zzz is not a Lexorin document (.fak .stb)";
    QTest::newRow("render with a bad sheet") << QStringList{"render", "@/doc.fak", "-o", "@/x.pdf", "--sheet", "both"}
                                             << "option --sheet takes worksheet|answers";
    QTest::newRow("render into a missing folder")
        << QStringList{"render", "@/doc.fak", "-o", "@/nodir/x.pdf"} << "cannot write";
    QTest::newRow("info without a document") << QStringList{"info"} << "info needs a DOC";
    QTest::newRow("info of a damaged document")
        << QStringList{"info", "@/broken.fak"} << "broken.fak: This is not a fake file.";
    QTest::newRow("info of a missing document") << QStringList{"info", "@/none.fak"} << "file not found";
    QTest::newRow("reader not in this build") << QStringList{"info", "@/doc.stb"} << "the stub tool is not available";
    QTest::newRow("export without --what")
        << QStringList{"export", "@/doc.fak", "-o", "@/x.txt"} << "export needs --what";
    QTest::newRow("export of an item the tool lacks")
        << QStringList{"export", "@/doc.fak", "--what", "clues", "-o", "@/x.txt"} << "has no \"clues\" export";
    QTest::newRow("export of a text as a picture")
        << QStringList{"export", "@/doc.fak", "--what", "text", "-o", "@/x.png"} << "is a text";
    QTest::newRow("export of a picture as a text")
        << QStringList{"export", "@/doc.fak", "--what", "cluebox", "-o", "@/x.txt"} << "is a picture";
    QTest::newRow("convert to a foreign format")
        << QStringList{"convert", "@/in.txt", "-o", "@/x.doc"} << "is not a Lexorin document";
}

// Every usage error shares one shape: exit 2, nothing on stdout, exactly one stderr line starting
// with the program name, and no output file.
void TestCli::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Result r = Run(args);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.rfind("lexorin-cli: ", 0) == 0, r.err.c_str());
    QVERIFY2(QString::fromStdString(r.err).contains(message), r.err.c_str());
    QCOMPARE(std::count(r.err.begin(), r.err.end(), '\n'), 1L);
    QVERIFY(r.out.empty());
    // A failed command leaves no output behind.
    QVERIFY(!QFile::exists(Path("out.fak")) && !QFile::exists(Path("x.pdf")) && !QFile::exists(Path("x.txt")));
}

// Each row holds the charset option, the file's bytes, the bytes make must receive, and whether a
// warning about a character without a code is expected.
void TestCli::makeConvertsTheInput_data() {
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("warned");
    QTest::newRow("western, LF lines") << "cp1252" << QByteArray("Zo\xC3\xAB\nsaw\n") << QByteArray("Zo\xEB\r\nsaw\r\n")
                                       << false;
    QTest::newRow("central, CR lines, byte-order mark")
        << "cp1250" << QByteArray("\xEF\xBB\xBF\xC5\x82\xC3\xB3\x64\xC5\xBA\rb") << QByteArray("\xB3\xF3\x64\x9F\r\nb")
        << false;
    // The literal is split so the hex escape before "b" ends there; otherwise the b would be read
    // as one more hex digit.
    QTest::newRow("character without a code is left out") << "cp1252"
                                                          << QByteArray("a\xE2\x86\x92"
                                                                        "b\r\n")
                                                          << QByteArray("ab\r\n") << true;
    // The charset name matches whatever its case.
    QTest::newRow("code page named in capitals")
        << "CP1250" << QByteArray("\xC5\x82\xC3\xB3\x64\xC5\xBA") << QByteArray("\xB3\xF3\x64\x9F") << false;
    // A list saved by an older editor in the code page itself is not UTF-8: its letters stay.
    QTest::newRow("western file in its own code page")
        << "cp1252" << QByteArray("caf\xE9\nna\xEFve\n") << QByteArray("caf\xE9\r\nna\xEFve\r\n") << false;
    QTest::newRow("central file in its own code page")
        << "cp1250" << QByteArray("\xBF\xF3\xB3w\r\n\xB3\xB9ka") << QByteArray("\xBF\xF3\xB3w\r\n\xB3\xB9ka") << false;
}

// The same converted bytes must reach make and end the saved file. The conversion therefore
// happens once, before make, and the document stores what it was given.
void TestCli::makeConvertsTheInput() {
    QFETCH(QString, charset);
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, expected);
    QFETCH(bool, warned);
    WriteAll(Path("input.txt"), utf8);
    const Result r = Run({"make", "fake", "--in", "@/input.txt", "-o", "@/out.fak", "--charset", charset});
    QCOMPARE(r.code, 0);
    QCOMPARE(QByteArray::fromStdString(seen.input), expected);
    // Any spelling of cp1250 maps to Central1250; the other rows all use Western1252.
    QCOMPARE(seen.page, charset.toLower() == "cp1250" ? CodePage::Central1250 : CodePage::Western1252);
    QVERIFY(ReadAll(Path("out.fak")).endsWith(expected));
    // Only the warning's count of one character is checked, not which character it was.
    QCOMPARE(r.err.find("warning: 1 character") != std::string::npos, warned);
}

// Runs make with --size 5 plus the extra arguments, and returns the document's bytes, or empty if
// make failed.
void TestCli::makeIsRepeatableWithASeed() {
    auto make = [&](QStringList extra) {
        QStringList args{"make", "fake", "--in", "@/in.txt", "-o", "@/out.fak", "--size", "5"};
        args += extra;
        if (Run(args).code != 0)
            return QByteArray();
        return ReadAll(Path("out.fak"));
    };
    // The separate-value and "=" forms of --seed must give the same bytes, and another seed must
    // differ.
    const QByteArray seven = make({"--seed", "7"});
    QVERIFY(!seven.isEmpty());
    QCOMPARE(make({"--seed=7"}), seven);
    QVERIFY(make({"--seed", "8"}) != seven);
    QCOMPARE(make({}), make({"--seed", "12345"})); // without --seed, the clock seeds
}

// Messages from a tool reach stderr bare, without the "lexorin-cli: " prefix that usage errors
// carry.
void TestCli::makeFallsShort() {
    WriteAll(Path("short.txt"), "short");
    Result r = Run({"make", "fake", "--in", "@/short.txt", "-o", "@/out.fak"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, std::string("Text too short !\n"));
    QVERIFY(ReadAll(Path("out.fak")).endsWith("short")); // what was made is kept

    WriteAll(Path("empty.txt"), "");
    r = Run({"make", "fake", "--in", "@/empty.txt", "-o", "@/empty.fak"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, std::string("Please type a text first.\n"));
    QVERIFY(!QFile::exists(Path("empty.fak")));
}

// Each row gives the output name and the bytes the file must start with; "sheet.SVG" shows the
// format is picked whatever the extension's case.
void TestCli::renderWritesEachFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("pdf") << "sheet.pdf" << QByteArray("%PDF-");
    QTest::newRow("png") << "sheet.png" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "sheet.SVG" << QByteArray("<?xml");
}

void TestCli::renderWritesEachFormat() {
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    // The answers sheet is rendered without an answers heading, so FakeDocument prints "Solution".
    const Result r = Run({"render", "@/doc.fak", "-o", "@/" + name, "--sheet", "answers"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.empty());
    QVERIFY(ReadAll(Path(name)).startsWith(magic));
    QCOMPARE(seen.readExtension, std::string("fak"));
}

// The check reads the text back out of the PDF, so without pdftotext it is skipped.
void TestCli::renderHeadingReachesThePage() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    // Every letter of this heading has a cp1252 code, so nothing is lost and stderr stays empty.
    const Result r = Run({"render", "@/doc.fak", "-o", "@/h.pdf", "--heading", "Größe – ok", "--charset", "cp1252"});
    QCOMPARE(r.code, 0);
    QProcess p;
    p.start(pdftotext, {Path("h.pdf"), "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains("Größe – ok") && text.contains("ready"), qPrintable(text));
    QVERIFY(r.err.empty());

    // A heading letter the code page lacks cannot be printed: it is left out, and the teacher told so.
    const Result lost = Run({"render", "@/doc.fak", "-o", "@/h.pdf", "--answers-heading", "Łódź", "--sheet", "answers"});
    QCOMPARE(lost.code, 0);
    // Two letters of "Łódź" have no cp1252 code while ó has one. With no --charset given, the
    // message names cp1252.
    QVERIFY2(lost.err == "lexorin-cli: warning: 2 characters of the heading not in cp1252 were left out\n", lost.err.c_str());

    // A line feed breaks the heading as Enter does in the heading dialog: CR LF in the heading's text.
    QCOMPARE(Run({"render", "@/doc.fak", "-o", "@/h.pdf", "--heading", "Name:\nDate:"}).code, 0);
    // No --sheet means the worksheet; seen.heading holds the instructions heading after the
    // frame's conversion.
    QCOMPARE(seen.heading, std::string("Name:\r\nDate:"));
}

// When DrawSheet fails, its message alone goes to stderr, the exit code is 1, and no page file is
// created.
void TestCli::renderThatCannotDrawWritesNothing() {
    WriteAll(Path("undrawable.fak"), "FAKE\r\n0\r\nundrawable");
    const Result r = Run({"render", "@/undrawable.fak", "-o", "@/u.pdf"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, std::string("No puzzle !\n"));
    QVERIFY(!QFile::exists(Path("u.pdf")));
}

void TestCli::exportWritesTextAndPictures() {
    // The document holds code-page bytes; exporting the text converts them to UTF-8 and keeps the
    // item's closing CR LF.
    WriteAll(Path("accents.fak"), "FAKE\r\n0\r\nZo\xEB");
    Result r = Run({"export", "@/accents.fak", "--what", "text", "-o", "@/t.txt"});
    QCOMPARE(r.code, 0);
    QCOMPARE(ReadAll(Path("t.txt")), QByteArray("Zo\xC3\xAB\r\n"));

    r = Run({"export", "@/doc.fak", "--what", "cluebox", "-o", "@/c.png"});
    QCOMPARE(r.code, 0);
    QImage image;
    QVERIFY(image.load(Path("c.png"), "PNG"));
    QCOMPARE(image.size(), QSize(100, 60)); // 1500 x 900 twips at 15 twips a pixel
    // The dark sample sits inside the filled 50 pixels, the light one outside them.
    QVERIFY(image.pixelColor(20, 30).lightness() < 50);
    QVERIFY(image.pixelColor(80, 30).lightness() > 250);
}

void TestCli::infoAndConvert() {
    // The quote marks test the escaping in the JSON that info prints.
    WriteAll(Path("accents.fak"), "FAKE\r\n0\r\nZo\xEB \"q\"");
    Result r = Run({"info", "@/accents.fak"});
    QCOMPARE(r.code, 0);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.object().value("text").toString(), QString("Zoë \"q\""));

    // The output's tool reads the input by the input's last three letters, in any case.
    WriteAll(Path("WORDS.TXT"), "plain words");
    // The output's .fak picks the fake tool, whose reader gets "txt" from WORDS.TXT and takes the
    // file as plain text.
    r = Run({"convert", "@/WORDS.TXT", "-o", "@/words.fak"});
    QCOMPARE(r.code, 0);
    QCOMPARE(seen.readExtension, std::string("txt"));
    // Written as FAKE, the random line, and then the text.
    QVERIFY(ReadAll(Path("words.fak")).endsWith("\r\nplain words"));

    // FakeRead refuses this file, so convert exits with 2 and writes nothing.
    r = Run({"convert", "@/broken.fak", "-o", "@/again.fak"});
    QCOMPARE(r.code, 2);
    QVERIFY(!QFile::exists(Path("again.fak")));
}

// These rows run the built program as its own process, so the exit codes come back through the
// real main and all the real tools.
void TestCli::programExitCodes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("version") << QStringList{"--version"} << 0;
    QTest::newRow("no command") << QStringList{} << 2;
    // The unknown tool is reported before any file is opened, so "x" and "y" need not exist.
    QTest::newRow("unknown tool") << QStringList{"make", "nosuchtool", "--in", "x", "-o", "y"} << 2;
    // Whether or not the crossword tool is in this build, a missing document is exit 2.
    QTest::newRow("render of a missing document") << QStringList{"render", "@/missing.lxx", "-o", "@/m.pdf"} << 2;
    QTest::newRow("export to a missing folder")
        << QStringList{"export", "@/missing.lxx", "--what", "puzzle", "-o", "@/no/m.png"} << 2;
}

// Run is not used here, so "@/" is expanded in place.
void TestCli::programExitCodes() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    for (QString& a : args)
        a.replace("@/", dir_.path() + "/");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM"); // the program needs no display of its own
    env.remove("DISPLAY");
    p.setProcessEnvironment(env);
    // LEXORIN_CLI_PATH comes from the build as the program's path.
    p.start(LEXORIN_CLI_PATH, args);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    const QByteArray err = p.readAllStandardError();
    if (code == 0) {
        // On success the version line goes to stdout; every failure is a single stderr line with
        // the program's prefix.
        QVERIFY(p.readAllStandardOutput().startsWith("lexorin-cli "));
    } else {
        QVERIFY2(err.startsWith("lexorin-cli: ") && err.count('\n') == 1, err.constData());
    }
}

// A tab-separated word list feeds the word tools and running text feeds the text tools, both
// Polish so that cp1250 is used from input to page.
void TestCli::everyToolEndToEnd_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("input");
    const QByteArray list = "żółw\tturtle\nłódź\tboat\nwłóczka\tyarn\nżaba\tfrog\nźdźbło\tblade\nkoło\twheel\n"
                            "kołdra\tduvet\nbaba\tgranny\n";
    const QByteArray text = "Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig.\nŻółw i ćma piszą do "
                            "siebie listy, a źdźbło trawy czeka na deszcz.\n";
    QTest::newRow("crossword") << "crossword" << "lxx" << list;
    QTest::newRow("wordsearch") << "wordsearch" << "lxw" << list;
    QTest::newRow("wordscrambler") << "wordscrambler" << "lxs" << list;
    QTest::newRow("maze") << "maze" << "txm" << text;
    QTest::newRow("code") << "code" << "txc" << text;
    QTest::newRow("textscrambler") << "textscrambler" << "txs" << text;
}

// The real program with every tool: a Polish document made, drawn in each page format with a Polish
// heading, described and converted back to the same bytes.
void TestCli::everyToolEndToEnd() {
    QFETCH(QString, tool);
    QFETCH(QString, extension);
    QFETCH(QByteArray, input);
    // Each call appends --charset cp1250 and waits up to 60 seconds; the wait's result is not
    // checked.
    auto run = [&](QStringList args) {
        QProcess p;
        p.start(LEXORIN_CLI_PATH, args << "--charset" << "cp1250");
        p.waitForFinished(60000);
        return std::make_tuple(p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError());
    };
    WriteAll(Path("e2e.txt"), input);
    const QString doc = Path("e2e." + extension);
    auto [code, out, err] = run({"make", tool, "--in", Path("e2e.txt"), "-o", doc, "--seed", "7"});
    // A tool missing from the build gives exit 2 with this message, and the row is skipped rather
    // than failed.
    if (code == 2 && err.contains("not available in this build"))
        QSKIP("the tool is not in this build");
    QVERIFY2(code == 0, err.constData());
    QVERIFY2(err.isEmpty(), err.constData()); // every letter has a code in the code page

    const QString heading = "Ćwiczenie: żółw i źdźbło";
    // The same document is rendered to each page format with the Polish heading.
    for (const char* format : {"pdf", "png", "svg"}) {
        const QString page = Path(QString("e2e.") + format);
        std::tie(code, out, err) = run({"render", doc, "-o", page, "--heading", heading});
        QVERIFY2(code == 0, err.constData());
        QVERIFY(!ReadAll(page).isEmpty());
    }
    QCOMPARE(QImage(Path("e2e.png")).size(), QSize(1241, 1754)); // A4 at 150 dpi
    // Reading to the end checks that the SVG is well-formed XML.
    QXmlStreamReader svg(ReadAll(Path("e2e.svg")));
    while (!svg.atEnd())
        svg.readNext();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The heading check inside the PDF runs only where pdftotext exists; the rest of the test runs
    // either way.
    if (!pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {Path("e2e.pdf"), "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(heading), qPrintable(text));
    }

    std::tie(code, out, err) = run({"info", doc});
    QCOMPARE(code, 0);
    QJsonParseError parse;
    const QJsonDocument info = QJsonDocument::fromJson(out, &parse);
    QVERIFY2(parse.error == QJsonParseError::NoError, qPrintable(parse.errorString()));
    // info must name the tool and report the document as made.
    QCOMPARE(info.object().value("tool").toString(), tool);
    QVERIFY(info.object().value("made").toBool());

    // Converting to the same extension must give the file back byte for byte, so each real tool's
    // read and write round-trip.
    std::tie(code, out, err) = run({"convert", doc, "-o", Path("again." + extension)});
    QVERIFY2(code == 0, err.constData());
    QCOMPARE(ReadAll(Path("again." + extension)), ReadAll(doc));
}

// The moc include brings in the meta-object code for TestCli, a Q_OBJECT class declared in this
// .cpp.
QTEST_MAIN(TestCli)
#include "test_cli.moc"
