/*
 * Runs the command-line program as a separate process and checks what it leaves behind: its exit
 * code, its standard error text, the JSON that info prints, and the files that make, render,
 * export and convert write. Each test writes its word list into the temporary folder held by the
 * test object. It then calls Cli once per step, and later steps read the document an earlier make
 * wrote, so the steps within a test must run in order. The data-driven tests pair extra options
 * with the exit code and message expected, or a side and seed with a stored document to compare
 * byte for byte.
 */
#include "test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run of the program gave back: its exit code and everything it wrote to standard output
// and to standard error.
struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program named by LEXORIN_CLI_PATH with the given arguments and waits up to 60
// seconds. Both streams are read only after the wait, so each holds all the process had written by
// then.
Result Cli(const QStringList& args) {
    QProcess p;
    p.start(LEXORIN_CLI_PATH, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Returns up to n leading bytes of the file. A file that cannot be opened gives an empty array, so
// a missing output fails the comparison that follows instead of stopping the test.
QByteArray FileStart(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(n);
}

} // namespace

class TestWordsearchCli : public QObject {
    Q_OBJECT

private slots:
    void makeRenderExportInfo();
    void convertImportsAList();
    void failuresHaveTheirExitCodes_data();
    void failuresHaveTheirExitCodes();
    void puzzlesWithoutARepeatAreMadeAsBefore_data();
    void puzzlesWithoutARepeatAreMadeAsBefore();
    void aRepeatThatStaysIsNamed();

private:
    // One temporary folder shared by every test slot of this object and removed with it. The
    // data-driven test rewrites long.txt for each row.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
};

void TestWordsearchCli::makeRenderExportInfo() {
    QFile list(Path("animals.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // A tab separates a word from its clue; GIRAFFE and ŻUBR have none. ŻUBR needs the cp1250
    // charset passed to make, info and render below.
    list.write("ELEPHANT\tbig and grey\nGIRAFFE\nTIGER\tstriped\nŻUBR\n");
    list.close();
    const QString doc = Path("animals.lxw");
    auto made = Cli({"make", "wordsearch", "--in", Path("animals.txt"), "-o", doc, "--seed", "5", "--charset", "cp1250",
                     "--shape", "3", "--columns", "12", "--distracters", "--alphabet", "6"});
    // Every later step reads animals.lxw, so the make must succeed first.
    QCOMPARE(made.exitCode, 0);

    const auto info = Cli({"info", doc, "--charset", "cp1250"});
    QCOMPARE(info.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(info.out).object();
    QCOMPARE(json["shape"].toInt(), 3);
    QCOMPARE(json["columns"].toInt(), 12);
    // Only --columns is passed, yet info reports 12 rows: with this shape the rows follow the
    // columns.
    QCOMPARE(json["rows"].toInt(), 12);
    QCOMPARE(json["words"].toArray().size(), 4);
    QCOMPARE(json["words"].toArray()[3].toObject()["word"].toString(), QString("ŻUBR"));
    // A cut-away corner reads as a space.
    QCOMPARE(json["grid"].toArray()[0].toString().at(0), QChar(' '));

    // Both sheets are rendered from the same document; the first four bytes must be the PDF
    // signature.
    for (const QString& sheet : {"worksheet", "answers"}) {
        const QString pdf = Path(sheet + ".pdf");
        QCOMPARE(Cli({"render", doc, "-o", pdf, "--sheet", sheet, "--charset", "cp1250"}).exitCode, 0);
        QCOMPARE(FileStart(pdf, 4), QByteArray("%PDF"));
    }
    QCOMPARE(Cli({"export", doc, "--what", "solution", "-o", Path("solution.png")}).exitCode, 0);
    QCOMPARE(FileStart(Path("solution.png"), 4), QByteArray("\x89PNG"));
    QCOMPARE(Cli({"export", doc, "--what", "clues", "-o", Path("clues.txt")}).exitCode, 0);
    // A word with a clue is listed by its clue. Each entry is followed by six spaces, so the first
    // entry reads "big and grey" plus six spaces.
    QVERIFY(FileStart(Path("clues.txt"), 200).startsWith("Words:\n\nbig and grey      "));
}

void TestWordsearchCli::convertImportsAList() {
    const QString in = QString::fromStdString(lexorin::test::FixturesFolder()) + "wordsearch/good/list.txt";
    const QString out = Path("list.lxw");
    QCOMPARE(Cli({"convert", in, "-o", out}).exitCode, 0);
    const QByteArray bytes = FileStart(out, 100000);
    // The exact count of CRLF line ends pins the layout of the converted document, and "first"
    // must sit on a line of its own.
    QCOMPARE(bytes.count("\r\n"), 301);
    QVERIFY(bytes.contains("\r\nfirst\r\n"));
    const QJsonObject json = QJsonDocument::fromJson(Cli({"info", out}).out).object();
    // A converted list is only words; info reports it as not yet made into a puzzle.
    QCOMPARE(json["made"].toBool(), false);
}

void TestWordsearchCli::failuresHaveTheirExitCodes_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // The one 16-letter word cannot fit a 6 x 6 grid in any direction, so no word is placed. The
    // run exits 1, and the message names the word left out.
    QTest::newRow("shortfall") << QStringList{"--columns", "6", "--rows", "6"} << 1
                               << "Sorry! I have only managed 0 words. You could try a larger square.\n"
                                  "Words left out: ABCDEFGHIJKLMNOP";
    // Allowing no direction at all is refused with exit code 2.
    QTest::newRow("no direction") << QStringList{"--directions", "0"} << 2 << "No direction choices made!";
}

void TestWordsearchCli::failuresHaveTheirExitCodes() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The same list file is rewritten for each data row, and the row's options are appended to the
    // make command.
    QFile list(Path("long.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("ABCDEFGHIJKLMNOP\n");
    list.close();
    const auto result =
        Cli(QStringList{"make", "wordsearch", "--in", Path("long.txt"), "-o", Path("long.lxw")} + options);
    QCOMPARE(result.exitCode, exitCode);
    // On failure the program's whole standard error is printed, so a changed message can be seen.
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
}

void TestWordsearchCli::puzzlesWithoutARepeatAreMadeAsBefore_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("seed");
    QTest::newRow("20x20") << "20" << "1";
    // At 15 x 15 with seed 5, ten of the words do not fit. The make still writes a document, and
    // that document is compared too.
    QTest::newRow("15x15, ten words left out") << "15" << "5";
}

// Where no listed word reads twice, the make gives byte for byte the document it gave before the
// repeats were removed.
void TestWordsearchCli::puzzlesWithoutARepeatAreMadeAsBefore() {
    QFETCH(QString, side);
    QFETCH(QString, seed);
    // The fixture folder comes from the LEXORIN_FIXTURES environment variable. It holds the word
    // list and one stored document for each side and seed.
    const QString fixtures = QString::fromLocal8Bit(qgetenv("LEXORIN_FIXTURES")) + "/wordsearch/faithful/";
    const auto made = Cli({"make", "wordsearch", "--in", fixtures + "ws50.txt", "-o", Path("ws.lxw"), "--seed", seed,
                           "--columns", side, "--rows", side});
    // A shortfall exits 1 but is not fatal: the document written is checked against the stored one
    // in both rows.
    QCOMPARE(made.exitCode, side == "20" ? 0 : 1);
    QFile now(Path("ws.lxw"));
    // The stored document's name is built from side and seed, for example ws50-20x20-seed1.lxw.
    QFile before(fixtures + "ws50-" + side + "x" + side + "-seed" + seed + ".lxw");
    QVERIFY(now.open(QIODevice::ReadOnly) && before.open(QIODevice::ReadOnly));
    QVERIFY(now.readAll() == before.readAll());
}

void TestWordsearchCli::aRepeatThatStaysIsNamed() {
    QFile list(Path("cat.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("CAT\n");
    list.close();
    const auto made = Cli({"make", "wordsearch", "--in", Path("cat.txt"), "-o", Path("cat.lxw"), "--columns", "6",
                           "--directions", "1", "--fill", "hidden", "--hidden-text", QString("CAT").repeated(11)});
    QCOMPARE(made.exitCode, 0);
    // The repeat is reported on standard error as the only message, while the make still exits 0.
    QCOMPARE(made.err.trimmed(), QByteArray("Words that can be read twice: CAT"));
}

// The app-less main creates no QApplication; these tests only start processes and read files.
QTEST_APPLESS_MAIN(TestWordsearchCli)
#include "test_wordsearch_cli.moc"
