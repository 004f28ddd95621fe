// The Crossword Maker through the real lexorin-cli program, process start included: a word list
// becomes a document, a worksheet and answer sheet in PDF, the exports and the info description.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The outcome of one run of lexorin-cli. The code stays -1 and both streams stay empty when the
// process has not finished within the 30 seconds Cli waits, so a test comparing the code with 0 or
// 1 then fails.
struct Result {
    int code = -1;
    QByteArray err;
    QByteArray out;
};

} // namespace

// Every slot runs the program at LEXORIN_CLI_PATH as a child process and checks its exit code, its
// streams and the files it writes. All slots share dir_, which lasts as long as the test object,
// so each test writes under file names of its own.
class TestCrosswordCli : public QObject {
    Q_OBJECT
private slots:
    void makeRenderExportInfo();
    void fallsShortButWritesTheDocument();
    void convertsAWordsearchDocument();
    void attemptsLayAsBefore_data();
    void attemptsLayAsBefore();
    void thoroughSearchFitsWhatTheAttemptsLeaveOut();

private:
    Result Cli(const QStringList& args);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes);
    QTemporaryDir dir_;
};

// Starts the program with args as given, without a shell, and blocks until it exits. stderr and
// stdout are read only after the exit, from what the finished process left buffered.
Result TestCrosswordCli::Cli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(LEXORIN_CLI_PATH), args);
    Result r;
    // A process that fails to start and one that runs longer than 30 seconds both end here with
    // the default Result.
    if (!process.waitForFinished(30000))
        return r;
    r.code = process.exitCode();
    r.err = process.readAllStandardError();
    r.out = process.readAllStandardOutput();
    return r;
}

// Writes bytes to a file in dir_ and replaces any earlier file of that name. A failed open is
// recorded by QVERIFY and ends only this helper, not the calling test.
void TestCrosswordCli::WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestCrosswordCli::makeRenderExportInfo() {
    // Six lines, each a word, a tab and a clue. The fixed seed and 500 attempts give the same
    // layout on every run, and info then reports all six words fitted and clue_mode 2 for these
    // own clues.
    WriteFile("zoo.txt", "elephant\tBig and grey\ngiraffe\tLong neck\nzebra\tStriped horse\n"
                         "lion\tKing of the jungle\ntiger\tStriped cat\ncamel\tHas a hump\n");
    Result r =
        Cli({"make", "crossword", "--in", Path("zoo.txt"), "-o", Path("zoo.lxx"), "--seed", "4", "--attempts", "500"});
    QCOMPARE(r.code, 0);
    r = Cli({"info", Path("zoo.lxx")});
    QCOMPARE(r.code, 0);
    const auto info = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(info["fitted"].toInt(), 6);
    QCOMPARE(info["clue_mode"].toInt(), 2);

    // Both sheets are rendered with the same heading and the own clues. Each PDF is checked only
    // by its first five bytes, the "%PDF-" header.
    for (const char* sheetName : {"worksheet", "answers"}) {
        const QString sheet = QString::fromLatin1(sheetName);
        const QString pdf = Path(sheet + ".pdf");
        r = Cli({"render", Path("zoo.lxx"), "-o", pdf, "--sheet", sheet, "--heading", "Animals", "--clues", "own"});
        QCOMPARE(r.code, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }
    r = Cli({"export", Path("zoo.lxx"), "--what", "clues", "-o", Path("clues.txt")});
    QCOMPARE(r.code, 0);
    QFile clues(Path("clues.txt"));
    QVERIFY(clues.open(QIODevice::ReadOnly));
    const QByteArray text = clues.readAll();
    // The clue export starts with the Across heading and a blank line, and "Long neck" shows that
    // clue text from the word list reaches it.
    QVERIFY(text.startsWith("Across:\n\n"));
    QVERIFY(text.contains("Long neck"));
    r = Cli({"export", Path("zoo.lxx"), "--what", "solution", "-o", Path("solution.png")});
    QCOMPARE(r.code, 0);
    // The solution picture is checked only for being written and not empty.
    QVERIFY(QFile(Path("solution.png")).size() > 0);
}

void TestCrosswordCli::fallsShortButWritesTheDocument() {
    // "abc" and "xyz" share no letter, so only one of them can be laid. make exits with 1 and
    // names the word left out, yet it still writes a document that renders with the words as
    // clues.
    WriteFile("apart.txt", "abc\nxyz\n");
    const Result r = Cli({"make", "crossword", "--in", Path("apart.txt"), "-o", Path("apart.lxx"), "--seed", "1"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.trimmed(), QByteArray("Sorry! I have only managed 1 words.\nWords left out: abc"));
    QVERIFY(QFile::exists(Path("apart.lxx")));
    QCOMPARE(Cli({"render", Path("apart.lxx"), "-o", Path("apart.pdf"), "--clues", "words"}).code, 0);
}

// convert turns a wordsearch fixture into a crossword document that holds its three words but no
// made puzzle ("made" is false), so render exits non-zero on it.
void TestCrosswordCli::convertsAWordsearchDocument() {
    const QString fixture = QString::fromLocal8Bit(qgetenv("LEXORIN_FIXTURES")) + "/crossword/good/wordsearch.lxw";
    Result r = Cli({"convert", fixture, "-o", Path("animals.lxx")});
    QCOMPARE(r.code, 0);
    r = Cli({"info", Path("animals.lxx")});
    QCOMPARE(r.code, 0);
    const auto info = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(info["made"].toBool(), false);
    QCOMPARE(info["word_count"].toInt(), 3);
    r = Cli({"render", Path("animals.lxx"), "-o", Path("animals.pdf")});
    QVERIFY(r.code != 0);
}

// Each row names a word list and a seed. The expected document sits beside the list as
// <list>-seed<seed>.lxx, for example "hard40-seed2.lxx".
void TestCrosswordCli::attemptsLayAsBefore_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("seed");
    QTest::newRow("list40") << "list40" << "1";
    QTest::newRow("hard40") << "hard40" << "2";
}

// The attempts (the default search) give, seed for seed, the very documents they gave before the
// thorough search came.
void TestCrosswordCli::attemptsLayAsBefore() {
    QFETCH(QString, list);
    QFETCH(QString, seed);
    const QString fixtures = QString::fromLocal8Bit(qgetenv("LEXORIN_FIXTURES")) + "/crossword/attempts/";
    const Result r = Cli({"make", "crossword", "--in", fixtures + list + ".txt", "-o", Path(list + ".lxx"), "--seed",
                          seed, "--search", "attempts"});
    // Exit code 1 means the attempts search left words out of these lists. The whole made file
    // must equal the stored one byte for byte.
    QCOMPARE(r.code, 1);
    QFile made(Path(list + ".lxx"));
    QFile before(fixtures + list + "-seed" + seed + ".lxx");
    QVERIFY(made.open(QIODevice::ReadOnly) && before.open(QIODevice::ReadOnly));
    QVERIFY(made.readAll() == before.readAll());
}

// This is the same hard40 list and seed 2 that fall short under the attempts search. The thorough
// search lays all 40 words, exits 0 with nothing on stderr, and the answer sheet renders.
void TestCrosswordCli::thoroughSearchFitsWhatTheAttemptsLeaveOut() {
    const QString fixtures = QString::fromLocal8Bit(qgetenv("LEXORIN_FIXTURES")) + "/crossword/attempts/";
    Result r = Cli({"make", "crossword", "--in", fixtures + "hard40.txt", "-o", Path("hard.lxx"), "--seed", "2",
                    "--search", "thorough"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QByteArray());
    r = Cli({"info", Path("hard.lxx")});
    QCOMPARE(QJsonDocument::fromJson(r.out).object()["fitted"].toInt(), 40);
    QCOMPARE(Cli({"render", Path("hard.lxx"), "-o", Path("hard.pdf"), "--sheet", "answers"}).code, 0);
}

// No GUI application is needed in this process, because every document, sheet and export is
// written by the child processes.
QTEST_GUILESS_MAIN(TestCrosswordCli)
#include "test_crossword_cli.moc"
