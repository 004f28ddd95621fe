// The six real tools behind lexorin-cli: each tool's help names exactly the options its make takes,
// the names that stand beside opaque numbers, and the positions that info reports.

#include "cli_run.h"
#include "tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace lexorin;

namespace {

// Six words separated by CRLF; crosswordInfoUsesThePrintedGrid expects every one of them placed,
// so the entry count it checks is 6.
const char* const kWords = "PENGUIN\r\nZEBRA\r\nCAMEL\r\nOWL\r\nRABBIT\r\nSPIDER\r\n";
// Prose input for tools whose input kind begins with "text", and, written to text.txt, the input
// of the code tool.
const char* const kText = "Every morning Tom walks to school with his sister. They cross the park and buy bread.";

} // namespace

// Runs the real command-line program against input files that initTestCase writes into one
// temporary directory, which every slot shares and which lives as long as the test object.
class TestCliTools : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static CliResult Run(const std::vector<std::string>& args) { return RunRealCli(args); }
    // Only builds a path inside the shared directory, so it also names output files that do not
    // exist yet.
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    // Runs "info" and parses standard output as JSON; output that is not a JSON object gives an
    // empty object, so later lookups read as missing keys.
    QJsonObject Info(const std::string& doc) {
        const CliResult r = Run({"info", doc});
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    }

private slots:
    // Writes the bytes unchanged, CRLF endings included; the text file is closed when its QFile
    // goes out of scope at the end of the slot.
    void initTestCase() {
        QFile list(dir_.filePath("words.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(kWords);
        list.close();
        QFile text(dir_.filePath("text.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(kText);
    }

    // The help lists the options that a make asks for, no more and no fewer, each once.
    void helpNamesWhatMakeTakes() {
        // Make is first called directly with no options, so ToolArgs records every option name the
        // tool queried; that list and the documented makeOptions are sorted and must then be
        // equal, whatever their order.
        for (const ToolDescriptor* tool : AllTools()) {
            const std::string name(tool->name);
            MakeRequest request;
            // A prefix test: rfind at position 0 matches only when the input kind starts with
            // "text".
            request.input = tool->input.rfind("text", 0) == 0 ? kText : kWords;
            RandomSource random(1);
            request.random = &random;
            ToolArgs none({});
            request.args = &none;
            tool->make(request);
            std::vector<std::string> asked = none.Asked();
            std::vector<std::string> documented;
            for (const ToolOption& option : tool->makeOptions)
                documented.emplace_back(option.name);
            std::sort(asked.begin(), asked.end());
            std::sort(documented.begin(), documented.end());
            QVERIFY2(asked == documented, name.c_str());

            const CliResult help = Run({"make", name, "--help"});
            QCOMPARE(help.code, 0);
            QVERIFY(help.out.find("make " + name + " --in FILE") != std::string::npos);
            for (const ToolOption& option : tool->makeOptions) {
                // Each option stands on its own line indented two spaces; a flag with no value is
                // followed by the line end, one with a value by a space, e.g. "\n  --seed " for a
                // seed option taking a value.
                const std::string line = "\n  --" + std::string(option.name) + (option.value.empty() ? "\n" : " ");
                QVERIFY2(help.out.find(line) != std::string::npos, (name + ": " + line).c_str());
            }
            // At least one default must be printed unless the tool has no make options.
            QVERIFY2(help.out.find("(default: ") != std::string::npos || tool->makeOptions.empty(), name.c_str());
        }
    }

    // The manual page lists each tool's options in the tool's own section.
    void manualNamesEveryOption() {
        QFile file(LEXORIN_CLI_MANUAL);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(file.readAll());
        for (const ToolDescriptor* tool : AllTools()) {
            const QString name = QString::fromUtf8(tool->name.data(), tool->name.size());
            // A section runs from its ".SS name" line to the next .SS or .SH heading; if none
            // follows, indexOf gives -1, to - from is negative and mid returns the rest of the
            // manual.
            const qsizetype from = manual.indexOf("\n.SS " + name + "\n");
            QVERIFY2(from >= 0, qPrintable(name));
            const qsizetype to = manual.indexOf(QRegularExpression("\n\\.S[SH] "), from + 1);
            const QString section = manual.mid(from, to - from);
            for (const ToolOption& option : tool->makeOptions) {
                // troff writes hyphens as "\-", so an option named y-vowel is searched for as
                // "\-\-y\-vowel".
                const QString flag = "\\-\\-" + QString::fromUtf8(option.name.data(), option.name.size()).replace("-", "\\-");
                QVERIFY2(section.contains(flag), qPrintable(name + ": " + flag));
            }
        }
    }

    // A name means the same as the number it stands for; an unknown name is a usage error naming the choices.
    void namesStandBesideNumbers_data() {
        // Each row gives a tool and two option pairs, one naming a choice and one giving a number,
        // that must make byte-identical files.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("byName");
        QTest::addColumn<QStringList>("byNumber");
        QTest::newRow("shape") << "wordsearch" << QStringList{"--shape", "octagon"} << QStringList{"--shape", "1"};
        QTest::newRow("alphabet") << "wordsearch" << QStringList{"--alphabet", "polish"}
                                  << QStringList{"--alphabet", "6"};
        QTest::newRow("directions") << "wordsearch" << QStringList{"--directions", "right,down,down-right"}
                                    << QStringList{"--directions", "10101"};
        QTest::newRow("all directions") << "wordsearch" << QStringList{"--directions", "all"}
                                        << QStringList{"--directions", "11111111"};
        QTest::newRow("random mix") << "code" << QStringList{"--shift", "random"} << QStringList{"--shift", "0"};
    }
    void namesStandBesideNumbers() {
        QFETCH(QString, tool);
        QFETCH(QStringList, byName);
        QFETCH(QStringList, byNumber);
        // The code tool reads the prose and writes .txc; wordsearch reads the word list and writes
        // .lxw.
        const std::string ext = tool == "code" ? "txc" : "lxw";
        const std::string in = Path(tool == "code" ? "text.txt" : "words.txt");
        // Both runs use seed 3, so they differ only in the options given.
        auto make = [&](const QStringList& options, const char* out) {
            std::vector<std::string> args{"make", tool.toStdString(), "--in", in, "-o", Path(out) + "." + ext,
                                          "--seed", "3"};
            for (const QString& o : options)
                args.push_back(o.toStdString());
            return Run(args);
        };
        const CliResult a = make(byName, "named"), b = make(byNumber, "numbered");
        QVERIFY2(a.code == 0, a.err.c_str());
        QVERIFY2(b.code == 0, b.err.c_str());
        QFile fa(QString::fromStdString(Path("named") + "." + ext)), fb(QString::fromStdString(Path("numbered") + "." + ext));
        QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        QCOMPARE(fa.readAll(), fb.readAll());

        // Index 1 is the option's value; an unknown name there must give exit code 2 and an error
        // that quotes it.
        QStringList wrong = byName;
        wrong[1] = "sideways";
        const CliResult bad = make(wrong, "bad");
        QCOMPARE(bad.code, 2);
        QVERIFY2(bad.err.find("sideways") != std::string::npos, bad.err.c_str());
    }

    // Row and column count in the grid that is printed, whatever its cropped width.
    void crosswordInfoUsesThePrintedGrid() {
        const std::string doc = Path("x.lxx");
        QCOMPARE(Run({"make", "crossword", "--in", Path("words.txt"), "-o", doc, "--seed", "5"}).code, 0);
        const QJsonObject info = Info(doc);
        const QJsonArray grid = info["grid"].toArray();
        QCOMPARE(grid.size(), info["rows"].toInt());
        int checked = 0;
        for (const QJsonValue value : info["entries"].toArray()) {
            const QJsonObject e = value.toObject();
            QVERIFY(e["placed"].toBool());
            const QString word = e["word"].toString();
            const int row = e["row"].toInt(), column = e["column"].toInt();
            const bool across = e["direction"].toString() == "across";
            // Walks each word across or down from its start, e.g. an across entry at row 2, column
            // 3 has its second letter (k = 1) at grid[2][4]; each cell must lie inside the
            // reported size and hold that letter.
            for (int k = 0; k < word.size(); ++k) {
                const int r = row + (across ? 0 : k), c = column + (across ? k : 0);
                QVERIFY(r < info["rows"].toInt() && c < info["columns"].toInt());
                QCOMPARE(grid[r].toString().at(c), word.at(k));
            }
            ++checked;
        }
        QCOMPARE(checked, 6);
    }
};

QTEST_MAIN(TestCliTools)
#include "test_cli_tools.moc"
