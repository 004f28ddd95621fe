// Printing on a real print server: a private CUPS scheduler, started and stopped by the test, with a
// queue whose device is a file. Each tool's worksheet and answer sheet go through it from lexorin-cli
// and through the windows' print frame, and what the queue wrote is compared with what render draws:
// the same text, the same number of pages, every word inside the paper, the copies asked for.

#include "frame/testing/scripted_platform.h"
#include "printui/printing.h"
#include "tools.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace lexorin;

namespace {

// The queue every test prints to; initTestCase also makes it the default destination, so a print
// with no --printer lands on it too.
const char* const kQueue = "lexorin-test";

// The outcome of one child process; code stays -1 when the process did not exit normally, for
// instance after being killed on timeout.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds, then kills the child and waits again, so a hung tool gives code -1
// instead of blocking the run; an empty env leaves the child with QProcess's default, this
// process's own environment.
Run Execute(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

/// What pdfinfo says of a PDF: its pages and the size of the first, in points.
struct PdfFacts {
    int pages = 0;
    QSizeF pageSize;
};

// Pages and size come from separate matches on pdfinfo's output, so a missing tool or unreadable
// file gives 0 pages and an empty size; a line such as "Page size: 612 x 792 pts (letter)" gives
// 612 x 792.
PdfFacts Facts(const QString& path) {
    PdfFacts facts;
    const Run info = Execute("pdfinfo", {path});
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(info.out);
    const auto size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info.out);
    facts.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    if (size.hasMatch())
        facts.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return facts;
}

/// The words of a PDF with no regard to layout: what a pupil reads on the sheet.
QStringList Words(const QString& path) {
    // -raw keeps the order the text was drawn in, and the split on any whitespace run drops line
    // breaks and spacing, so two PDFs compare equal when their word sequences match.
    return Execute("pdftotext", {"-raw", path, "-"}).out.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

/// True when every word of the PDF lies inside its pages.
bool WordsInsidePages(const QString& path, QString& why) {
    // The -bbox output has one page element per page and one word element per line, with
    // coordinates in points; each page tag replaces the size that the words after it are checked
    // against.
    const QString html = Execute("pdftotext", {"-bbox", path, "-"}).out;
    QSizeF page;
    const QRegularExpression pageTag("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">");
    const QRegularExpression wordTag("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)<");
    int words = 0;
    for (const QString& line : html.split('\n')) {
        if (const auto m = pageTag.match(line); m.hasMatch())
            page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        if (const auto m = wordTag.match(line); m.hasMatch()) {
            ++words;
            // A word whose box starts left of or above the page, or ends beyond its width or
            // height, stops the scan with that word named in why.
            if (m.captured(1).toDouble() < 0 || m.captured(2).toDouble() < 0 ||
                m.captured(3).toDouble() > page.width() || m.captured(4).toDouble() > page.height()) {
                why = "\"" + m.captured(5) + "\" leaves the page";
                return false;
            }
        }
    }
    // Output with no words counts as failure, so a blank print or a missing pdftotext cannot pass.
    why = words ? QString() : "no word at all";
    return words > 0;
}

/// A port on the loopback that nothing listens on now: the system picks it.
int FreeLoopbackPort() {
    // Binding to port 0 makes the kernel pick a free port, which getsockname reads back; any
    // failure returns 0, which initTestCase rejects.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

} // namespace

// The scheduler started in initTestCase serves every slot through cupsd_ and server_, and job_
// gives each job its own output file.
class TestPrinting : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString server_;
    int job_ = 0;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Child processes get CUPS_SERVER set to the private scheduler, and QT_QPA_PLATFORM is taken
    // out of their environment.
    QProcessEnvironment CupsEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", server_);
        env.remove("QT_QPA_PLATFORM");
        return env;
    }

    // lpadmin and lpstat are searched in the sbin and bin folders too, and -h sends every command
    // to the private scheduler rather than the system's.
    Run Lp(const QString& tool, const QStringList& args) {
        const QString program = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
        return Execute(program, QStringList{"-h", server_} + args);
    }

    /// Points the queue at a new output file; the next job lands there.
    QString NextOutput() {
        // The counter is raised first, so the first job writes out/job-1.pdf; a failed lpadmin
        // only warns, and the following WaitForJob then times out.
        const QString out = Path(QString("out/job-%1.pdf").arg(++job_));
        const Run set = Lp("lpadmin", {"-p", kQueue, "-v", "file://" + out});
        if (set.code != 0)
            qWarning() << "lpadmin -v:" << set.err;
        return out;
    }

    /// Waits until the queue has no job left, then for the output file.
    bool WaitForJob(const QString& out) {
        // Polls until lpstat lists no job on the queue and the output file has content;
        // QFile::size is 0 for a file that does not exist yet.
        return QTest::qWaitFor(
            [&] { return Lp("lpstat", {"-o", kQueue}).out.trimmed().isEmpty() && QFile(out).size() > 0; }, 60000);
    }

    Run Cli(const QStringList& args) { return Execute(LEXORIN_CLI_PATH, args, CupsEnvironment()); }

    QString MakeDocument(const QString& tool, const QString& extension) {
        // maze, code and textscrambler are made from the running text, every other tool from the
        // tab-separated word list; the fixed seed makes make repeatable.
        const bool text = tool == "maze" || tool == "code" || tool == "textscrambler";
        const QString in = Path(text ? "text.txt" : "words.txt");
        const QString doc = Path(tool + "." + extension);
        const Run made = Cli({"make", tool, "--in", in, "-o", doc, "--seed", "3"});
        return made.code == 0 ? doc : QString();
    }

    /// The print on the queue against render's PDF of the same sheet.
    void CompareWithRender(const QString& doc, const QString& printed, const QStringList& sheetArgs, int copies,
                           const QSizeF& paper) {
        // Removed first so that Facts reads only what this render wrote.
        const QString rendered = Path("render.pdf");
        QFile::remove(rendered);
        const Run render = Cli(QStringList{"render", doc, "-o", rendered} + sheetArgs);
        QVERIFY2(render.code == 0, qPrintable(render.err));
        const PdfFacts want = Facts(rendered), got = Facts(printed);
        QVERIFY(want.pages >= 1);
        // The queue writes every copy one after another: a 2-page sheet printed 3 times must give
        // 6 pages.
        QCOMPARE(got.pages, want.pages * copies);
        // Sizes in points with 2 points of slack: A4 is about 595 x 842, Letter 612 x 792.
        QVERIFY2(std::abs(got.pageSize.width() - paper.width()) < 2 && std::abs(got.pageSize.height() - paper.height()) < 2,
                 qPrintable(QString("page of %1 x %2 pt").arg(got.pageSize.width()).arg(got.pageSize.height())));
        QStringList once = Words(printed);
        // Only the first copy's words are compared: 300 words over 3 copies keeps the first 100.
        once = once.mid(0, once.size() / copies);
        QCOMPARE(once, Words(rendered));
        QString why;
        QVERIFY2(WordsInsidePages(printed, why), qPrintable(why));
    }

private slots:
    void initTestCase() {
        // cupsd is usually in an sbin folder, which may not be on PATH.
        const QString cupsdProgram = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
        QVERIFY2(!cupsdProgram.isEmpty(), "cupsd is not installed (scripts/setup-deps installs it)");
        QVERIFY(dir_.isValid());
        // The scheduler's filters may run as another user: they must reach the output folder.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* folder : {"etc", "spool/tmp", "cache", "state", "log", "out"})
            QVERIFY(QDir(dir_.path()).mkpath(folder));
        // 0x7777 sets every read, write and execute flag of QFile::Permissions, so filters running
        // as another user can write the job file and their temporary files.
        const auto open = QFile::Permissions(0x7777);
        QFile::setPermissions(Path("out"), open);
        QFile::setPermissions(Path("spool/tmp"), open);

        // Taken before the configuration is written, so the Listen line, server_ and every lp
        // command use the same port.
        const int port = FreeLoopbackPort();
        QVERIFY(port > 0);
        server_ = QString("127.0.0.1:%1").arg(port);

        QFile conf(Path("etc/cupsd.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // Listens on the loopback port only and lets every client reach / and /admin with no
        // authentication, which lpadmin needs here.
        conf.write(QString("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                       .arg(port)
                       .toUtf8());
        conf.close();
        QFile files(Path("etc/cups-files.conf"));
        QVERIFY(files.open(QIODevice::WriteOnly));
        files.write(QString("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                            "TempDir %1/spool/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                            "PageLog %1/log/page_log\nFileDevice Yes\n")
                        .arg(dir_.path())
                        .toUtf8());
        files.close();
        // -f keeps cupsd in the foreground, so QProcess owns it and cleanupTestCase can stop it.
        cupsd_.start(cupsdProgram, {"-f", "-c", Path("etc/cupsd.conf"), "-s", Path("etc/cups-files.conf")});
        QVERIFY(cupsd_.waitForStarted());
        // lpstat -r fails until the scheduler answers; on a timeout cupsd's error output is shown.
        QVERIFY2(QTest::qWaitFor([&] { return Lp("lpstat", {"-r"}).out.contains("scheduler is running"); }, 30000),
                 qPrintable(cupsd_.readAllStandardError()));
        // -E enables the queue and lets it accept jobs; the generic PDF driver makes the queue
        // write PDFs that pdfinfo and pdftotext can read; none.pdf is replaced by NextOutput
        // before every job.
        const Run added = Lp("lpadmin", {"-p", kQueue, "-E", "-v", "file://" + Path("out/none.pdf"), "-P",
                                         "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"});
        QVERIFY2(added.code == 0, qPrintable(added.err));
        // Makes the test queue the default destination.
        QCOMPARE(Lp("lpadmin", {"-d", kQueue}).code, 0);
        // The program's own printing in this process talks to the private server only.
        qputenv("CUPS_SERVER", server_.toUtf8());

        // One word per line, a tab, then its clue.
        QFile words(Path("words.txt"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("PENGUIN\tIt swims but cannot fly\nZEBRA\tA striped horse\nCAMEL\tIt crosses deserts\n"
                    "OWL\tIt hunts at night\nRABBIT\tIt loves carrots\nSPIDER\tIt spins a web\n");
        words.close();
        QFile text(Path("text.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Every morning Tom walks to school with his sister. They cross the park, say hello to the "
                   "baker and buy two warm rolls. At school the bell rings at eight o'clock.\n");
    }

    void cleanupTestCase() {
        // A polite stop first; after 10 seconds the scheduler is killed.
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished();
            }
        }
    }

    void cliPrintsEachSheet_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("sheet");
        // Each tool with the extension of its saved documents; every tool gets a worksheet row
        // with a heading and an answer-sheet row.
        const QList<QPair<QString, QString>> tools = {{"crossword", "lxx"}, {"wordsearch", "lxw"},
                                                      {"wordscrambler", "lxs"}, {"maze", "txm"},
                                                      {"code", "txc"}, {"textscrambler", "txs"}};
        for (const auto& [tool, extension] : tools) {
            QTest::newRow(qPrintable(tool + " worksheet")) << tool << extension << QStringList{"--heading", "Animals"};
            QTest::newRow(qPrintable(tool + " answers")) << tool << extension << QStringList{"--sheet", "answers"};
        }
    }
    void cliPrintsEachSheet() {
        QFETCH(QString, tool);
        QFETCH(QString, extension);
        QFETCH(QStringList, sheet);
        const QString doc = MakeDocument(tool, extension);
        QVERIFY(!doc.isEmpty());
        const QString out = NextOutput();
        // No --printer: the system's default printer, which is the test queue.
        const Run printed = Cli(QStringList{"print", doc} + sheet);
        QVERIFY2(printed.code == 0, qPrintable(printed.err));
        QVERIFY(WaitForJob(out));
        // The same sheet arguments go to render, so both sides draw the same sheet; 595 x 842
        // points is A4.
        CompareWithRender(doc, out, sheet, 1, QSizeF(595, 842));
    }

    void letterAndCopies() {
        const QString doc = MakeDocument("wordsearch", "lxw");
        const QString out = NextOutput();
        const Run printed = Cli({"print", doc, "--printer", kQueue, "--paper", "letter", "--copies", "3"});
        QVERIFY2(printed.code == 0, qPrintable(printed.err));
        QVERIFY(WaitForJob(out));
        // Letter is 612 x 792 points; the queue's file must hold three copies.
        CompareWithRender(doc, out, {"--paper", "letter"}, 3, QSizeF(612, 792));
    }

    void unknownPrinterIsAUsageError() {
        const QString doc = MakeDocument("code", "txc");
        const Run printed = Cli({"print", doc, "--printer", "no-such-queue"});
        // An unknown queue must end with exit code 2 and name the queue in the message.
        QCOMPARE(printed.code, 2);
        QVERIFY2(printed.err.contains("no printer called \"no-such-queue\""), qPrintable(printed.err));
    }

    // The windows' print frame: the printer dialog (answered by the scripted platform) picks the queue,
    // two copies and Letter paper; the sheet goes through the print frame to the server.
    void printFramePrintsOnTheChosenQueue() {
        const QString doc = MakeDocument("crossword", "lxx");
        QFile file(doc);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const ToolDescriptor* tool = FindToolByName("crossword");
        // The document is read straight from the bytes make wrote, with the Western 1252 code
        // page.
        ReadOutcome read = tool->read(std::string_view(bytes.constData(), bytes.size()), "lxx", CodePage::Western1252);
        QVERIFY(read.ok && read.document);

        const QString out = NextOutput();
        test::ScriptedPlatform platform;
        // The scripted platform answers the printer dialog with this function; NativeFormat sends
        // the job to the named queue instead of a PDF file, and returning true accepts the dialog.
        platform.printerAnswers.push_back([](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(kQueue);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setCopyCount(2);
            return true;
        });
        // Only the answers flag is passed on to the sheet options; the third argument and the
        // message are not used.
        const SheetFunction sheet = [&](PageSurface& page, bool answers, bool) {
            SheetOptions options;
            options.answers = answers;
            std::string message;
            return read.document->DrawSheet(page, options, message);
        };
        // The print must succeed after exactly one printer dialog.
        QVERIFY(PrintSheet(platform, nullptr, sheet, false));
        QCOMPARE(platform.printerDialogs, 1);
        QVERIFY(WaitForJob(out));
        // The dialog chose Letter and two copies, so render draws Letter and the queue's file must
        // hold the sheet twice.
        CompareWithRender(doc, out, {"--paper", "letter"}, 2, QSizeF(612, 792));
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
