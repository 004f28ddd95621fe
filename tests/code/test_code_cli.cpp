// The Code Breaker through lexorin-cli with the real registry: make, info, render, export, convert.
#include "cli/cli.h"
#include "test_support.h"
#include "tools.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace lexorin;

namespace {

// Holds what one cli::Run call gave back: the exit code and everything written to standard output
// and standard error, so a test can check each one separately.
struct Result {
    int code = 0;
    std::string out;
    std::string err;
};

} // namespace

// Every slot starts from MakeStory and writes its files into dir_. The temporary directory belongs
// to the test object, so files made in one slot are still there in the next. story.txc is simply
// written over each time.
class TestCodeCli : public QObject {
    Q_OBJECT

private slots:
    void makeInfoAndConvert();
    void renderSheets();
    void exports();

private:
    Result Run(QStringList args);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes);
    QJsonObject Info(const QString& doc, const QString& charset = "cp1252");
    void MakeStory();
    QTemporaryDir dir_;
};

// Each "@/" in an argument becomes the temporary directory path, so the tests can use short names.
// The environment uses the real tool lookups and tool list, so the command line resolves tools
// exactly as the program does.
Result TestCodeCli::Run(QStringList args) {
    std::vector<std::string> argv;
    for (QString a : args) {
        a.replace("@/", dir_.path() + "/");
        argv.push_back(a.toStdString());
    }
    cli::Environment env;
    env.findByName = FindToolByName;
    env.findByExtension = FindToolByExtension;
    env.tools = AllTools();
    // The clock seed always returns 1, so a run without --seed still starts from the same seed
    // every time.
    env.clockSeed = [] { return std::uint64_t(1); };
    std::ostringstream out, err;
    const int code = cli::Run(argv, env, out, err);
    return {code, out.str(), err.str()};
}

// QVERIFY only returns from this helper. A failed open records the failure, but the calling test
// carries on.
void TestCodeCli::Write(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs "info" with the given charset, which defaults to cp1252. On a non-zero exit it returns an
// empty object, so later lookups give empty values and the comparisons fail instead of parsing
// error text.
QJsonObject TestCodeCli::Info(const QString& doc, const QString& charset) {
    const Result r = Run({"info", "@/" + doc, "--charset", charset});
    if (r.code != 0) return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

// The story is written as UTF-8 with accented letters and LF line ends. The first make adds a
// render-only option and must exit with 2; the same command without it must succeed.
void TestCodeCli::MakeStory() {
    Write("story.txt", "Voilà très naïf, a story\nof two lines.\n");
    const Result r = Run({"make", "code", "--in", "@/story.txt", "-o", "@/story.txc", "--seed", "4", "--shift", "1",
                          "--give", "bz", "--number-lines"});
    QVERIFY(r.code == 2); // --number-lines is a render option, not the tool's
    const Result ok = Run({"make", "code", "--in", "@/story.txt", "-o", "@/story.txc", "--seed", "4", "--shift", "1",
                           "--give", "bz"});
    QCOMPARE(ok.code, 0);
}

void TestCodeCli::makeInfoAndConvert() {
    MakeStory();
    // Shift 1 moves each letter one place, and accents fold to the base letter first. In "Voilà",
    // V to W, o to p, i to j, l to m, and à folds to a and becomes b, giving "Wpjmb". Line ends
    // come back as CRLF, and the given letters come back in upper case.
    QJsonObject info = Info("story.txc");
    QCOMPARE(info["text"].toString(), QStringLiteral("Voilà très naïf, a story\r\nof two lines.\r\n"));
    QCOMPARE(info["coded"].toString(), QStringLiteral("Wpjmb usft objg, b tupsz\r\npg uxp mjoft.\r\n"));
    QCOMPARE(info["given"].toString(), QStringLiteral("BZ"));

    // Central European text folds its own letters.
    Write("pl.txt", "Zażółć gęślą jaźń");
    // Shift 2 wraps the alphabet: Z becomes B, and ż folds to z and also becomes b. So "Zażółć"
    // becomes "Bcbqne".
    QCOMPARE(Run({"make", "code", "--in", "@/pl.txt", "-o", "@/pl.txc", "--charset", "cp1250", "--shift", "2",
                  "--case", "upper"})
                 .code,
             0);
    info = Info("pl.txc", "cp1250");
    QCOMPARE(info["coded"].toString(), QStringLiteral("Bcbqne igunc lcbp"));

    // Random Mix with vowels only codes nothing else; the seed repeats the key.
    QCOMPARE(Run({"make", "code", "--in", "@/story.txt", "-o", "@/v1.txc", "--seed", "9", "--code", "vowels"}).code, 0);
    // Both documents come from the same seed 9, so their keys must match.
    QCOMPARE(Run({"make", "code", "--in", "@/story.txt", "-o", "@/v2.txc", "--seed", "9", "--code", "vowels"}).code, 0);
    info = Info("v1.txc");
    QCOMPARE(info["key"].toString(), Info("v2.txc")["key"].toString());
    QCOMPARE(info["code_what"].toString(), QStringLiteral("vowels"));
    const QString key = info["key"].toString();
    // Key position i holds the letter that stands for 'A'+i. When only vowels are coded, every
    // letter outside AEIOUY must map to itself; Y counts as a vowel here.
    for (int i = 0; i < 26; ++i)
        if (!QStringLiteral("AEIOUY").contains(QChar('A' + i))) QCOMPARE(key[i], QChar('A' + i));

    // An empty text is refused.
    Write("empty.txt", "");
    const Result empty = Run({"make", "code", "--in", "@/empty.txt", "-o", "@/empty.txc"});
    // Exit code 1 is a refusal of the input, unlike the 2 used for bad options or unreadable
    // documents.
    QCOMPARE(empty.code, 1);
    QCOMPARE(QString::fromStdString(empty.err).trimmed(), QStringLiteral("Enter the text to be coded"));

    // convert: a Text Scrambler document becomes a Code Breaker text without asterisks.
    Write("in.txs", QByteArray::fromStdString(test::ReadFixture("code/good/story.txs")));
    QCOMPARE(Run({"convert", "@/in.txs", "-o", "@/from_txs.txc"}).code, 0);
    info = Info("from_txs.txc");
    QCOMPARE(info["made"].toBool(), false);
    // The result has "made" set to false and the fixture's text without its asterisks.
    QCOMPARE(info["text"].toString(), QStringLiteral("Scrambled unitshere"));

    // A damaged document is refused with the reader's message.
    Write("bad.txc", QByteArray::fromStdString(test::ReadFixture("code/broken/key_out_of_range.txc")));
    const Result bad = Run({"info", "@/bad.txc"});
    // A document that fails to read gives exit code 2, and the reader's message on standard error
    // contains "Error!".
    QCOMPARE(bad.code, 2);
    QVERIFY(bad.err.find("Error!") != std::string::npos);
}

void TestCodeCli::renderSheets() {
    MakeStory();
    Result r = Run({"render", "@/story.txc", "-o", "@/w.pdf", "--heading", "Break it", "--number-lines"});
    QCOMPARE(r.code, 0);
    QFile pdf(Path("w.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
    {
        const QString text = test::PdfText(Path("w.pdf"));
        QVERIFY2(text.contains("Break it"), qPrintable(text));
        // With --number-lines each coded line begins with its number. \s+ lets the PDF text hold
        // any spacing between the number and the words.
        QVERIFY2(text.contains(QRegularExpression("1\\s+Wpjmb\\s+usft")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("2\\s+pg\\s+uxp")), qPrintable(text));
    }
    r = Run({"render", "@/story.txc", "-o", "@/a.pdf", "--sheet", "answers"});
    QCOMPARE(r.code, 0);
    {
        const QString text = test::PdfText(Path("a.pdf"));
        QVERIFY2(text.contains("Solution"), qPrintable(text));
        QVERIFY2(text.contains("Voilà très naïf"), qPrintable(text));
    }
    // --preview writes a picture instead of a PDF. The PNG only has to load.
    QCOMPARE(Run({"render", "@/story.txc", "-o", "@/p.png", "--preview"}).code, 0);
    QVERIFY(!QImage(Path("p.png")).isNull());

    // A document without a code has no sheets.
    QCOMPARE(Run({"convert", "@/story.txt", "-o", "@/plain.txc"}).code, 0);
    // A plain text converted to .txc has no code, so rendering it exits with 1.
    QCOMPARE(Run({"render", "@/plain.txc", "-o", "@/none.pdf"}).code, 1);
}

void TestCodeCli::exports() {
    MakeStory();
    QCOMPARE(Run({"export", "@/story.txc", "--what", "text", "-o", "@/t.txt"}).code, 0);
    QFile t(Path("t.txt"));
    QVERIFY(t.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(t.readAll());
    // The text export puts the coded text first, then blank CRLF lines, then "Solution:", then the
    // plain text, all with CRLF line ends.
    QCOMPARE(text, QStringLiteral("Wpjmb usft objg, b tupsz\r\npg uxp mjoft.\r\n\r\n\r\n\r\nSolution:\r\n\r\n"
                                  "Voilà très naïf, a story\r\nof two lines.\r\n"));
    // Each picture export must load and be wider than 100 and taller than 50 pixels.
    for (const char* what : {"cluebox", "solution"}) {
        const QString out = QStringLiteral("@/%1.png").arg(what);
        QCOMPARE(Run({"export", "@/story.txc", "--what", what, "-o", out}).code, 0);
        const QImage image(Path(QStringLiteral("%1.png").arg(what)));
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 100 && image.height() > 50);
    }
    // "clues" is not one of the accepted export choices here, so the command exits with 2.
    QCOMPARE(Run({"export", "@/story.txc", "--what", "clues", "-o", "@/c.txt"}).code, 2);
}

QTEST_MAIN(TestCodeCli)
#include "test_code_cli.moc"
