// The Text Scrambler from the outside: the real lexorin-cli makes, reads, renders, exports and
// converts its documents.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds one run of the program; code stays -1 when the process does not finish within the wait or
// ends abnormally, so any comparison with 0, 1 or 2 fails.
struct Result {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// An unopenable file gives empty bytes, so the startsWith checks fail instead of the test
// stopping.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts as success only when the file opens and every byte is written; a short write returns
// false.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestTextScramblerCli : public QObject {
    Q_OBJECT
private slots:
    void makeRenderExportInfo();
    void refusalExitsOne_data();
    void refusalExitsOne();
    void convertImportsAnotherToolsFile();

private:
    Result Cli(const QStringList& args);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // One temporary folder serves every test function and data row, so files such as long.txt are
    // overwritten between rows.
    QTemporaryDir dir_;
};

// Runs the binary at the compiled-in LEXORIN_CLI_PATH and waits up to 60 seconds; the output is
// read only after the process has finished.
Result TestTextScramblerCli::Cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(LEXORIN_CLI_PATH), args);
    Result r;
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

void TestTextScramblerCli::makeRenderExportInfo() {
    // The input is UTF-8 with LF line ends; the check below expects the document to store it
    // quoted, single-byte (é as 0xE9), with CRLF line ends and a CRLF after the closing quote.
    QVERIFY(WriteAll(Path("in.txt"), QString("Le café est très chaud.\nIl pleut * sur la ville.\n").toUtf8()));
    auto r = Cli({"make", "textscrambler", "--in", Path("in.txt"), "-o", Path("doc.txs"), "--seed", "4", "--style",
                  "words", "--case", "upper"});
    QCOMPARE(r.code, 0);
    QVERIFY(ReadAll(Path("doc.txs"))
                .startsWith("\"Le caf\xe9 est tr\xe8s chaud.\r\nIl pleut * sur la ville.\r\n\"\r\n"));

    r = Cli({"info", Path("doc.txs")});
    QCOMPARE(r.code, 0);
    const QJsonObject info = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(info["tool"].toString(), QString("textscrambler"));
    QCOMPARE(info["made"].toBool(), true);
    QCOMPARE(info["style"].toString(), QString("words"));
    QCOMPARE(info["case"].toString(), QString("upper"));
    QCOMPARE(info["text"].toString(), QString("Le café est très chaud.\r\nIl pleut * sur la ville.\r\n"));
    // The scrambled text keeps the CRLF line breaks but drops the asterisk that cut the sentence.
    const QString scrambled = info["scrambled"].toString();
    QVERIFY(scrambled.contains("\r\n") && !scrambled.contains('*'));

    // Each sheet name also names its output file, so worksheet.pdf and answers.pdf are both
    // checked for a PDF header.
    for (const QString sheet : {"worksheet", "answers"}) {
        r = Cli({"render", Path("doc.txs"), "-o", Path(sheet + ".pdf"), "--sheet", sheet, "--number-lines"});
        QCOMPARE(r.code, 0);
        QVERIFY(ReadAll(Path(sheet + ".pdf")).startsWith("%PDF"));
    }
    r = Cli({"render", Path("doc.txs"), "-o", Path("preview.png"), "--preview"});
    QCOMPARE(r.code, 0);
    QVERIFY(ReadAll(Path("preview.png")).startsWith("\x89PNG"));

    r = Cli({"export", Path("doc.txs"), "--what", "text", "-o", Path("export.txt")});
    QCOMPARE(r.code, 0);
    const QString exported = QString::fromUtf8(ReadAll(Path("export.txt")));
    QVERIFY2(exported.contains("Solution:") && exported.contains("Le café est très chaud."), qPrintable(exported));
    QVERIFY(exported.contains("CAFÉ"));
    // An unknown export kind exits with 2, which differs from the code 1 that refusalExitsOne
    // expects.
    QCOMPARE(Cli({"export", Path("doc.txs"), "--what", "puzzle", "-o", Path("x.txt")}).code, 2);
}

void TestTextScramblerCli::refusalExitsOne_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("message");
    QByteArray words, lines;
    // Builds 51 words or 51 lines, one more than the limit of 50 that the expected messages name.
    for (int i = 0; i < 51; ++i) {
        words += "w" + QByteArray::number(i) + " ";
        lines += "line " + QByteArray::number(i) + "\n";
    }
    QTest::newRow("words") << "words" << words << QByteArray("Sentence too long!\n(More than 50 words)");
    QTest::newRow("lines") << "lines" << lines << QByteArray("Too many sentences!\n(More than 50)");
}

void TestTextScramblerCli::refusalExitsOne() {
    QFETCH(QString, style);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, message);
    QVERIFY(WriteAll(Path("long.txt"), input));
    const auto r = Cli({"make", "textscrambler", "--in", Path("long.txt"), "-o", Path("long.txs"), "--style", style});
    // A refusal exits with 1 and puts its message on standard error, not on standard output.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), r.err.constData());
}

void TestTextScramblerCli::convertImportsAnotherToolsFile() {
    // The maze file holds only a text, a font name and a size; the converted document must add the
    // remaining fields with their default values.
    QVERIFY(WriteAll(Path("maze.txm"), "\"A text, from the maze\"\r\nVerdana\r\n 11 \r\n"));
    auto r = Cli({"convert", Path("maze.txm"), "-o", Path("from_maze.txs")});
    QCOMPARE(r.code, 0);
    QCOMPARE(ReadAll(Path("from_maze.txs")),
             QByteArray("\"A text, from the maze\"\r\n"
                        "Verdana\r\n 11 \r\n 0 \r\n 0 \r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n"
                        " 0 \r\n\"\"\r\n\"\"\r\n 2 \r\n 0 \r\n"));
    r = Cli({"info", Path("from_maze.txs")});
    // A converted file carries no scramble, so info reports made as false.
    QCOMPARE(QJsonDocument::fromJson(r.out).object()["made"].toBool(), false);
}

QTEST_APPLESS_MAIN(TestTextScramblerCli)
#include "test_textscrambler_cli.moc"
