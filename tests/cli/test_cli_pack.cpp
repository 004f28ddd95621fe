// lexorin-cli pack with the six real tools: the worksheets and answer sheets that reach the PDF
// (read back with pdftotext), the hand-over rules each tool is given, the report of a tool that falls
// short, the same bytes for the same seed, and the usage errors.

#include "cli_run.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>


using namespace lexorin;

namespace {

// Thirty French words with clues, nearly all with an accented letter somewhere.
const char* const kFrench =
    "château\ta big house in France\nélève\ta pupil at school\ncafé\ta place for coffee\n"
    "garçon\ta boy or a waiter\nfenêtre\tyou look through it\nhôpital\twhere doctors work\n"
    "forêt\tmany trees together\ncrème\tit comes from milk\npâtisserie\ta shop full of cakes\n"
    "naïve\ttoo trusting by far\nbibliothèque\ta place full of books\nécole\tchildren learn here\n"
    "étoile\tit shines at night\nfraise\ta red summer fruit\nsoleil\tit warms the day\n"
    "lune\tit changes its shape\npomme\ta fruit on a tree\nchien\tit barks\nchat\tit purrs\n"
    "maison\twhere a family lives\nvoiture\tit has four wheels\narbre\tit grows leaves\n"
    "fleur\tbees visit it\njardin\tflowers grow there\ncheval\tyou can ride it\n"
    "oiseau\tit sings and flies\npoisson\tit swims\nmontagne\tvery high ground\n"
    "rivière\tit flows to the sea\nplage\tsand by the sea\n";

// Thirty Polish words with clues: letters that only the Central European code page has.
const char* const kPolish =
    "źdźbło\tźdźbło trawy\nżaba\tskacze w stawie\nłódź\tpływa po jeziorze\ngęś\tbiały ptak\n"
    "ślimak\tnosi swój dom\nkoń\tma grzywę\nżółw\tbardzo wolny\nłąka\tpełna kwiatów\n"
    "ćma\tlata nocą\nświeca\tdaje światło\nróża\tma kolce\nmiód\tsłodki i złoty\n"
    "jabłko\tczerwony owoc\nksiężyc\tświeci w nocy\nsłońce\tgrzeje latem\nrzeka\tpłynie do morza\n"
    "góra\tbardzo wysoka\nlas\tdużo drzew\nkot\tmruczy\npies\tszczeka\ndom\ttu mieszkamy\n"
    "szkoła\ttu się uczymy\nksiążka\tczytamy ją\nołówek\tdo pisania\nchleb\tjemy na śniadanie\n"
    "mleko\tpije kot\nsok\tz pomarańczy\nwiśnia\tmały owoc\nniedźwiedź\tśpi zimą\nsowa\tpoluje nocą\n";

const char* const kPassage =
    "Every morning Tom walks to school with his little sister Anna. They cross the old park, where the "
    "ducks wait for bread by the pond, and they stop at the baker's shop on the corner. The baker knows "
    "them well and always gives them two warm rolls. At school Tom likes maths best, but Anna prefers "
    "drawing and music. In the afternoon they walk home the same way, and if the weather is fine they "
    "feed the ducks with what is left of their rolls. On Saturdays their grandmother comes to visit and "
    "tells them stories about the village where she grew up, long before there were cars on its roads.";

/// The pages of a PDF as text, one string a page.
QStringList PdfPages(const QString& pdf) {
    const QString text = test::PdfText(pdf, test::PdfLayout::ReadingOrder);
    if (text.isEmpty())
        return {"pdftotext could not read " + pdf + " (scripts/setup-deps installs poppler-utils)"};
    QStringList pages = text.split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

/// The sections of a pack: from each heading to the next. Keys are the headings' texts.
QString Between(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype end = to.isEmpty() ? text.size() : text.indexOf(to, start + from.size());
    return text.mid(start, (end < 0 ? text.size() : end) - start);
}

QStringList Column(const char* list, int column) {
    QStringList out;
    for (const QString& line : QString::fromUtf8(list).split('\n', Qt::SkipEmptyParts))
        out << line.section('\t', column, column);
    return out;
}

QByteArray WithoutCreationDate(QByteArray pdf) {
    static const QRegularExpression date("/CreationDate \\(D:[0-9Z+'-]*\\)");
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

} // namespace

class TestCliPack : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static CliResult Run(const std::vector<std::string>& args) { return RunRealCli(args); }
    std::string Path(const QString& name) const { return dir_.filePath(name).toStdString(); }
    std::string Write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName().toStdString();
    }

private slots:
    // A list with clues makes the three word-list puzzles: each worksheet under the heading, then the
    // answer key in the same order, every page numbered; the crossword keeps whole clues, the
    // wordsearch cuts them to 16 characters, the answers spell the accented words.
    void wordListPack_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("charset");
        QTest::newRow("western accents") << QByteArray(kFrench) << "cp1252";
        QTest::newRow("polish in cp1250") << QByteArray(kPolish) << "cp1250";
    }
    void wordListPack() {
        QFETCH(QByteArray, list);
        QFETCH(QString, charset);
        const std::string in = Write(charset + "-list.txt", list);
        const std::string pdf = Path(charset + ".pdf");
        QDir(dir_.path()).mkdir(charset);
        const CliResult r = Run({"pack", "--in", in, "-o", pdf, "--seed", "1", "--heading", "Lesson 7: vocabulary",
                              "--charset", charset.toStdString(), "--save-dir", Path(charset)});
        QVERIFY2(r.code == 0, r.err.c_str());
        QVERIFY2(r.err.empty(), r.err.c_str());

        const QStringList pages = PdfPages(QString::fromStdString(pdf));
        const QString text = pages.join('\f');
        QCOMPARE(text.count("Lesson 7: vocabulary"), 3);
        for (int n = 0; n < pages.size(); ++n)
            QVERIFY2(pages[n].contains(QRegularExpression(QString("^-\\s*%1\\s*-$").arg(n + 1),
                                                                   QRegularExpression::MultilineOption)),
                     qPrintable(QString("page %1").arg(n + 1)));

        const QString crossword = Between(text, "Lesson 7", "Lesson 7");
        const QString wordsearch = Between(text.mid(crossword.size()), "Lesson 7", "Lesson 7");
        const QString crosswordAnswers = Between(text, "Solution - Crossword Maker", "Solution - WordSearch Maker");
        const QString wordsearchAnswers = Between(text, "Solution - WordSearch Maker", "Solution - Word Scrambler");
        const QString scramblerAnswers = Between(text, "Solution - Word Scrambler", "");
        QVERIFY(!crosswordAnswers.isEmpty() && !wordsearchAnswers.isEmpty() && !scramblerAnswers.isEmpty());
        QVERIFY(text.indexOf("Solution") > text.lastIndexOf("Lesson 7"));

        const QStringList words = Column(list, 0);
        const QStringList clues = Column(list, 1);
        QCOMPARE(words.size(), 30);
        QString pageWords = crosswordAnswers + wordsearchAnswers;
        pageWords.remove(QRegularExpression("\\s"));
        for (int i = 0; i < words.size(); ++i) {
            QVERIFY2(crossword.contains(clues[i]), qPrintable(clues[i]));
            QVERIFY2(wordsearch.contains(clues[i].left(16).trimmed()), qPrintable(clues[i]));
            if (clues[i].size() > 16)
                QVERIFY2(!wordsearch.contains(clues[i]), qPrintable(clues[i]));
            QVERIFY2(scramblerAnswers.contains(words[i]), qPrintable(words[i]));
            for (const QChar letter : words[i].toUpper())
                QVERIFY2(pageWords.contains(letter), qPrintable(words[i]));
        }

        // Each document is saved in its own format too, named after the list.
        for (const char* ext : {".lxx", ".lxw", ".lxs"}) {
            const std::string doc = Path(charset + "/" + charset + "-list" + ext);
            const CliResult info = Run({"info", doc, "--charset", charset.toStdString()});
            QVERIFY2(info.code == 0, (doc + ": " + info.err).c_str());
            QVERIFY(QJsonDocument::fromJson(QByteArray::fromStdString(info.out))["made"].toBool(true));
        }
    }

    // A passage makes the three text puzzles without being told it is a text: the maze takes its
    // first 400 characters (and says so), the code breaker and the text scrambler the whole.
    void textPack() {
        const std::string in = Write("passage.txt", kPassage);
        const std::string pdf = Path("passage.pdf");
        const CliResult r = Run({"pack", "--in", in, "-o", pdf, "--seed", "9", "--heading", "Tom and Anna"});
        QVERIFY2(r.code == 0, r.err.c_str());
        QVERIFY2(r.err.find("maze: takes the first 400 characters") != std::string::npos, r.err.c_str());
        const QString text = PdfPages(QString::fromStdString(pdf)).join('\f');
        QCOMPARE(text.count("Tom and Anna"), 3);
        const QString maze = Between(text, "Solution - Text Maze", "Solution - Code Maker");
        const QString code = Between(text, "Solution - Code Maker", "Solution - Text Scrambler");
        const QString scrambler = Between(text, "Solution - Text Scrambler", "");
        QVERIFY(!maze.isEmpty() && !code.isEmpty() && !scrambler.isEmpty());
        QString flat = QString(kPassage);
        const auto simplified = [](QString s) { return s.replace(QRegularExpression("[\\s-]+"), " ").simplified(); };
        // The decoded text and the text scrambler's answer hold the passage to its last words.
        for (const QString& answer : {code, scrambler})
            QVERIFY2(simplified(answer).contains("long before there were cars on its roads"), qPrintable(answer));
        QVERIFY(simplified(code).toUpper().contains("EVERY MORNING TOM WALKS") ||
                simplified(code).contains("Every morning Tom walks"));
    }

    // 45 words: the crossword takes the first 40 and cannot place some of them (a word of letters no
    // other word has among them); the report names those and the five it never got, the pack still
    // holds every tool, and the exit status is 1.
    void shortfallIsReportedAndThePackMade() {
        QByteArray list;
        for (const QString& word : Column(kFrench, 0))
            list += word.toUtf8() + "\n";
        for (const char* word : {"QQQ", "JJJJ", "kiwi", "melon", "orange", "citron", "tomate", "olive", "poire",
                                 "raisin", "figue", "prune", "noix", "ananas", "banane"})
            list += QByteArray(word) + "\n";
        const std::string in = Write("forty-five.txt", list);
        const std::string pdf = Path("forty-five.pdf");
        const CliResult r = Run({"pack", "--in", in, "-o", pdf, "--seed", "2"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.find("crossword: takes the first 40 words; left out:") != std::string::npos, r.err.c_str());
        for (const char* later : {"figue", "prune", "noix", "ananas", "banane"})
            QVERIFY2(r.err.find(later) != std::string::npos, r.err.c_str());
        const QString err = QString::fromStdString(r.err);
        QVERIFY2(QRegularExpression("crossword: Sorry! I have only managed [1-3]?[0-9] words\\. Words left out: .*JJJJ")
                     .match(err)
                     .hasMatch(),
                 r.err.c_str());
        // The wordsearch gets the crossword's 40 words and places them all; the word scrambler takes 45.
        QVERIFY2(err.count("wordsearch:") == 1 && err.contains("wordsearch: takes the first 40 words; left out:"),
                 r.err.c_str());
        QVERIFY2(!err.contains("wordscrambler"), r.err.c_str());
        const QString text = PdfPages(QString::fromStdString(pdf)).join('\f');
        for (const char* heading : {"Solution - Crossword Maker", "Solution - WordSearch Maker",
                                    "Solution - Word Scrambler"})
            QVERIFY2(text.contains(heading), heading);
        QVERIFY(Between(text, "Solution - Word Scrambler", "").contains("banane"));
    }

    // A text too short for the maze: the maze is named and left out, the code breaker's sheets make
    // the pack; with the maze alone nothing is made and no file is written.
    void toolThatMakesNothing_data() {
        QTest::addColumn<QString>("tools");
        QTest::addColumn<bool>("written");
        QTest::newRow("with another tool") << "maze,code" << true;
        QTest::newRow("alone") << "maze" << false;
    }
    void toolThatMakesNothing() {
        QFETCH(QString, tools);
        QFETCH(bool, written);
        const std::string in = Write("short.txt", "Tom walks.");
        const QString pdf = dir_.filePath("short-" + tools + ".pdf");
        const CliResult r = Run({"pack", "--in", in, "-o", pdf.toStdString(), "--tools", tools.toStdString()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.find("maze: left out of the pack: Text too short !") != std::string::npos, r.err.c_str());
        QCOMPARE(QFile::exists(pdf), written);
        if (written) {
            const QString text = PdfPages(pdf).join('\f');
            QVERIFY(text.contains("Solution - Code Maker") && !text.contains("Solution - Text Maze"));
        }
    }

    // Forty short words with rare letters, which the crossword's attempts cannot all fit: the thorough
    // search places more of them, and the same seed gives the same bytes again.
    void thoroughSearchFitsMoreAndRepeats() {
        const std::string in = Write("hard.txt",
                                     "myth\ngym\nlynx\nhymn\ncrypt\nrhythm\nglyph\nsyzygy\nbuzz\njump\nplum\ntruck\n"
                                     "skull\nhumdrum\ndumbstruck\njazz\nllama\nkayak\nbazaar\nbanana\nsalad\nsnack\n"
                                     "voodoo\nmotto\nrobot\nknob\ncocoon\nbombproof\nkiwi\nmimic\ncivic\nbliss\n"
                                     "bikini\nzinc\njewel\nfleece\ntweet\nbeekeeper\nstrength\nnevertheless\n");
        // The words the crossword placed, as its report says (all 40 when it says nothing).
        auto placed = [](const CliResult& r) {
            const auto m = QRegularExpression("crossword: Sorry! I have only managed ([0-9]+) words")
                               .match(QString::fromStdString(r.err));
            return m.hasMatch() ? m.captured(1).toInt() : 40;
        };
        const CliResult attempts = Run({"pack", "--in", in, "-o", Path("hard-attempts.pdf"), "--tools", "crossword",
                                     "--seed", "5", "--search", "attempts"});
        QCOMPARE(attempts.code, 1);
        QByteArray bytes[2];
        int fitted[2] = {};
        for (int run = 0; run < 2; ++run) {
            const QString pdf = dir_.filePath(QString("hard-thorough-%1.pdf").arg(run));
            const CliResult r = Run({"pack", "--in", in, "-o", pdf.toStdString(), "--tools", "crossword", "--seed", "5",
                                  "--search", "thorough"});
            QVERIFY2(r.code == 0 || r.code == 1, r.err.c_str());
            fitted[run] = placed(r);
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes[run] = WithoutCreationDate(file.readAll());
        }
        QVERIFY2(fitted[0] > placed(attempts), qPrintable(QString("%1 against %2").arg(fitted[0]).arg(placed(attempts))));
        QCOMPARE(fitted[1], fitted[0]);
        QVERIFY(bytes[0].size() > 1000);
        QVERIFY(bytes[0] == bytes[1]);
    }

    // The program itself, twice with one seed: the same bytes but for the creation date.
    void sameSeedSameBytes() {
        const std::string in = Write("same.txt", kFrench);
        QByteArray bytes[2];
        for (int run = 0; run < 2; ++run) {
            const QString pdf = dir_.filePath(QString("same-%1.pdf").arg(run));
            QProcess p;
            p.start(LEXORIN_CLI_PATH, {"pack", "--in", QString::fromStdString(in), "-o", pdf, "--seed", "11"});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes[run] = WithoutCreationDate(file.readAll());
        }
        QVERIFY(bytes[0].size() > 1000);
        QVERIFY(bytes[0] == bytes[1]);
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("families mixed") << QStringList{"--tools", "crossword,maze"} << "mixes";
        QTest::newRow("unknown tool") << QStringList{"--tools", "crossword,sudoku"} << "unknown tool \"sudoku\"";
        QTest::newRow("tool twice") << QStringList{"--tools", "maze,maze"} << "named twice";
        QTest::newRow("kind against tools") << QStringList{"--tools", "code", "--kind", "list"} << "does not go";
        QTest::newRow("unknown kind") << QStringList{"--kind", "poem"} << "--kind";
        QTest::newRow("not a page file") << QStringList{"-o", "pack.lxx"} << "pack writes .pdf, .png or .svg";
        QTest::newRow("no such folder") << QStringList{"--save-dir", "/nonexistent/folder"} << "no such folder";
        QTest::newRow("stray argument") << QStringList{"extra"} << "takes no extra";
        QTest::newRow("unknown search") << QStringList{"--search", "quick"} << "--search";
        QTest::newRow("search without the crossword")
            << QStringList{"--tools", "wordsearch,wordscrambler", "--search", "thorough"} << "holds the crossword";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const std::string in = Write("usage.txt", kFrench);
        std::vector<std::string> line{"pack", "--in", in};
        if (!args.contains("-o"))
            line.insert(line.end(), {"-o", Path("usage.pdf")});
        for (const QString& a : args)
            line.push_back(a.toStdString());
        const CliResult r = Run(line);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.find(message.toStdString()) != std::string::npos, r.err.c_str());
        QVERIFY(!QFile::exists(dir_.filePath("usage.pdf")));
    }

    // The manual's pack section names every option the command takes.
    void manualNamesPackOptions() {
        QFile file(LEXORIN_CLI_MANUAL);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(file.readAll());
        const qsizetype from = manual.indexOf("\n.B lexorin-cli pack\n");
        QVERIFY(from >= 0);
        const QString section = manual.mid(from, manual.indexOf("\n.br", from + 1) - from);
        for (const char* option : {"in", "tools", "kind", "seed", "heading", "charset", "paper", "save\\-dir", "search"})
            QVERIFY2(section.contains(QString("\\-\\-") + option), option);
        const QString usage = QString::fromStdString(cli::UsageText(cli::RegistryEnvironment()));
        for (const char* option :
             {"--in", "--tools", "--kind", "--seed", "--heading", "--paper", "--save-dir", "--search"})
            QVERIFY2(usage.mid(usage.indexOf("  pack --in")).contains(option), option);
    }
};

QTEST_MAIN(TestCliPack)
#include "test_cli_pack.moc"
