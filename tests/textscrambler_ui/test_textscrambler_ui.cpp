// The Text Scrambler's window, driven offscreen as a teacher would: typing a text, scrambling its
// words or its lines, the refusal of a phrase that is too long, the options, undo, the export with
// line numbers, printing both sheets to PDF, saving and reopening, and the text handed to the other
// text tools. Dialogs are answered by the scripted platform.

#include "frame/frame_widgets.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/program_shell.h"
#include "window_test_helpers.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "textscrambler/document.h"
#include "textscrambler/engine.h"
#include "textscrambler/ui/text_scram_options.h"
#include "textscrambler/ui/text_scrambler_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace lexorin;
using lexorin::test::PrintToPdf;
using lexorin::test::ScriptedPlatform;
using lexorin::test::WhenReady;

namespace {

const QString kThreeSentences = "The old cat sat down. A big dog ran off fast! Where did we all go?";
const QStringList kPoem = {"Roses are red", "Violets are blue", "Sugar is sweet", "And so are you"};

// The options dialog answered by `choose`, then OK.
std::function<void(QDialog&)> OptionsOk(std::function<void(TextScramOptions&)> choose) {
    return WhenReady<TextScramOptions>([choose](TextScramOptions& d) {
        choose(d);
        d.OkButton()->click();
    });
}

// Stands in for the Text Maze and the Code Breaker: records what it was handed.
class Receiver : public ToolWindow {
public:
    Receiver(ProgramHub& hub, int tool) : ToolWindow(hub, Traits(tool)) {}
    static ToolTraits Traits(int tool) {
        ToolTraits t;
        t.tool = tool;
        t.extension = tool == ToolMaze ? ".txm" : ".txc";
        t.wordList = false;
        return t;
    }
    static inline CarriedContent received;

protected:
    void SetUpTool() override {}
    void ReceiveContent(const CarriedContent& carried) override { received = carried; }
    void ClearDocument() override {}
    std::string WriteDocumentBytes() const override { return {}; }
    ToolReadResult ReadDocumentBytes(std::string_view, std::string_view) override { return {}; }
    bool EntryAreaEmpty() const override { return true; }
    std::any CaptureUndo() const override { return 0; }
    void RestoreUndo(const std::any&) override {}
};

// The words of each phrase (cut at . ! ?) of a style-2 text.
QList<QStringList> Phrases(const QString& text) {
    QList<QStringList> phrases;
    for (const QString& p : text.split(QRegularExpression("[.!?]"), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            phrases << p.simplified().split(' ');
    return phrases;
}

// True when `after` holds the items of `before`, none of them in its place.
bool Deranged(const QStringList& before, const QStringList& after) {
    QStringList a = before, b = after;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
        return false;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] == after[i])
            return false;
    return true;
}

std::string FileBytes(const QString& path) {
    std::string bytes;
    ReadFileBytes(path.toStdString(), bytes);
    return bytes;
}

} // namespace

class TestTextScramblerUi : public QObject {
    Q_OBJECT

    AppState state;
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;

    TextScramblerWindow* Open(const CarriedContent& carried = {}) {
        auto* window = static_cast<TextScramblerWindow*>(hub->OpenTool(ToolTextScrambler, Qt::WindowNoState, carried));
        if (!window)
            return nullptr;
        window->SeedRandom(11);
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        setUp.wait(2000);
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        // The caption step.
        return QTest::qWaitFor([&] { return !window->TextLabel()->text().isEmpty(); }, 2000) ? window : nullptr;
    }

    // Types through the window's key handling; a line feed is the Return key.
    static void Type(QWidget* box, const QString& text) {
        box->setFocus();
        for (QChar c : text) {
            if (c == '\n')
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    static bool Make(TextScramblerWindow* w) {
        QSignalSpy ended(w, &TextScramblerWindow::ScrambleEnded);
        w->ActionFor(Command::MakePuzzle)->trigger();
        return ended.count() == 1 && ended.at(0).at(0).toBool();
    }

    void ChooseOptions(TextScramblerWindow* w, std::function<void(TextScramOptions&)> choose) {
        platform->modalActions.push_back(OptionsOk(std::move(choose)));
        w->ActionFor(Command::Options)->trigger();
    }

    static QString Shown(const TextScramblerWindow* w) { return w->PuzzleBox()->toPlainText(); }

private slots:
    void init() {
        state = AppState();
        state.LanguageIndex = LanguageEnglish;
        LoadCatalogue(LanguageEnglish, state.Catalogue);
        SetActiveCodePage(CodePage::Western1252);
        state.ButtonsFolder = lexorin::test::DataFolder() + "Buttons/";
        state.PuzzleFont = {"Arial", 12, false, false, 0};
        state.HeadingFont = {"Arial", 14, true, false, 0};
        dir = new QTemporaryDir;
        state.CurrentFolder = dir->path().toStdString() + "/";
        platform = new ScriptedPlatform;
        hub = new ProgramHub(state, *platform);
        hub->showMainMenu = [](Qt::WindowStates) {};
        hub->quit = [] {};
        RegisterTextScramblerWindow();
        RegisterToolWindow(ToolMaze, [](ProgramHub& h) { return new Receiver(h, ToolMaze); });
        RegisterToolWindow(ToolCode, [](ProgramHub& h) { return new Receiver(h, ToolCode); });
        Receiver::received = {};
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() {
        lexorin::test::CloseAllToolWindows(state);
        delete hub;
        delete platform;
        delete dir;
        for (int t = 1; t <= 6; ++t)
            UnregisterToolWindow(t);
        SetActiveCodePage(CodePage::Western1252);
    }

    // The words of each of three sentences come back in an order where none keeps its place; the
    // puzzle view shows them at nine tenths of the puzzle font. Editing drops the scramble, Undo
    // brings it back with the text.
    void scramblesTheWordsOfThreeSentences() {
        TextScramblerWindow* w = Open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Lexorin - Text Scrambler - Untitled"));
        QCOMPARE(w->TextLabel()->text(), QString("Text:"));
        QVERIFY(!w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!w->CommandEnabled(Command::Save));
        Type(w->TextBox(), kThreeSentences);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(w->CommandEnabled(Command::Save));

        QVERIFY(Make(w));
        QVERIFY(w->PuzzleBox()->isVisible());
        QVERIFY(!w->TextBox()->isVisible());
        QVERIFY(!w->Palette()->isVisible());
        QCOMPARE(w->PuzzleBox()->font().pointSize(), 11);
        const QString shown = Shown(w);
        QCOMPARE(QString(shown).remove(QRegularExpression("[^.!?]")), QString(".!?"));
        const auto before = Phrases(kThreeSentences), after = Phrases(shown);
        QCOMPARE(after.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(Deranged(before[i], after[i]), qPrintable(shown));
        QVERIFY(state.DocumentChanged);
        for (Command c : {Command::Print, Command::Preview, Command::PrintAnswers, Command::Export, Command::EntryView})
            QVERIFY(w->CommandEnabled(c));
        for (Command c : {Command::PuzzleView, Command::Undo, Command::Paste, Command::Palette})
            QVERIFY(!w->CommandEnabled(c));

        // Back to the text: one more letter drops the scramble; Undo puts both back.
        w->ActionFor(Command::EntryView)->trigger();
        QVERIFY(w->TextBox()->isVisible());
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::Undo));
        Type(w->TextBox(), "x");
        QVERIFY(!w->PuzzleMade());
        for (Command c : {Command::PuzzleView, Command::Print, Command::PrintAnswers, Command::Export})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(w->CommandEnabled(Command::Undo));
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->TextBox()->toPlainText(), kThreeSentences);
        QVERIFY(w->PuzzleMade());
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        w->ActionFor(Command::PuzzleView)->trigger();
        QCOMPARE(Shown(w), shown);
    }

    // Style 3 from the options dialog: the lines of a poem change places, none keeps its own. The
    // case option redraws the puzzle view, and Undo after Options gives the look back.
    void scramblesTheLinesOfAPoem() {
        TextScramblerWindow* w = Open();
        Type(w->TextBox(), kPoem.join('\n'));
        ChooseOptions(w, [](TextScramOptions& d) {
            QVERIFY(d.StyleOption(ScrambleWords)->isChecked());
            QVERIFY(d.CaseOption(0)->isChecked());
            d.StyleOption(ScrambleLines)->click();
        });
        QCOMPARE(w->ScrambleStyle(), std::int16_t(ScrambleLines));
        QVERIFY(Make(w));
        const QString shown = Shown(w);
        QVERIFY2(Deranged(kPoem, shown.split('\n')), qPrintable(shown));
        QVERIFY(state.TextHasLineBreaks);

        state.PuzzleFont.size = 10;
        // Enter in a case option acts as OK.
        platform->modalActions.push_back(WhenReady<TextScramOptions>([](TextScramOptions& d) {
            d.CaseOption(1)->click();
            QTest::keyClick(d.CaseOption(1), Qt::Key_Return);
            QVERIFY(d.Accepted());
        }));
        w->ActionFor(Command::Options)->trigger();
        QCOMPARE(Shown(w), shown.toUpper());
        QCOMPARE(w->PuzzleBox()->font().pointSize(), 9);
        QVERIFY(w->CommandEnabled(Command::Undo));
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(state.LetterCase, std::int16_t(0));
        QCOMPARE(Shown(w), shown);

        // A new style with the puzzle on view scrambles again; Cancel changes nothing.
        ChooseOptions(w, [](TextScramOptions& d) { d.StyleOption(ScrambleLetters)->click(); });
        QCOMPARE(w->ScrambleStyle(), std::int16_t(ScrambleLetters));
        QVERIFY(w->PuzzleMade());
        // Letters shuffle inside each word; the lines and the words stay where they were.
        const QStringList lines = Shown(w).split('\n');
        QCOMPARE(lines.size(), kPoem.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList got = lines[i].split(' '), typed = kPoem[i].split(' ');
            QCOMPARE(got.size(), typed.size());
            for (int k = 0; k < got.size(); ++k) {
                QString a = got[k], b = typed[k];
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                QCOMPARE(a, b);
            }
        }
        QVERIFY(lines != kPoem);
        platform->modalActions.push_back(WhenReady<TextScramOptions>([](TextScramOptions& d) {
            d.StyleOption(ScrambleWords)->click();
            d.CancelButton()->click();
        }));
        w->ActionFor(Command::Options)->trigger();
        QCOMPARE(w->ScrambleStyle(), std::int16_t(ScrambleLetters));
    }

    // More than 50 words in a sentence, or 50 lines, are refused with the text box back and no
    // scramble kept; cut by an asterisk, or one line shorter, the text scrambles.
    void refusalShowsTheTextAgain_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("unitsAfterCut");
        QTest::newRow("51 words in a sentence") << int(ScrambleWords) << "Sentence too long!\n(More than 50 words)" << 51;
        QTest::newRow("51 lines") << int(ScrambleLines) << "Too many sentences!\n(More than 50)" << 50;
    }
    void refusalShowsTheTextAgain() {
        QFETCH(int, style);
        QFETCH(QString, message);
        QFETCH(int, unitsAfterCut);
        TextScramblerWindow* w = Open();
        QStringList units;
        for (int i = 1; i <= 51; ++i)
            units << QString("w%1").arg(i);
        const QString separator = style == ScrambleWords ? " " : "\n";
        w->TextBox()->setPlainText(units.join(separator) + ".");
        if (style == ScrambleLines) {
            // Lines of one word each scramble as words; the new style on view scrambles again, and is refused.
            QVERIFY(Make(w));
            ChooseOptions(w, [](TextScramOptions& d) { d.StyleOption(ScrambleLines)->click(); });
        } else {
            QVERIFY(!Make(w));
        }
        QCOMPARE(platform->messages, QStringList{message});
        QVERIFY(w->TextBox()->isVisible());
        QVERIFY(w->TextLabel()->isVisible());
        QVERIFY(!w->PuzzleBox()->isVisible());
        QVERIFY(!w->PuzzleMade());
        for (Command c : {Command::PuzzleView, Command::Print, Command::Export, Command::EntryView})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));

        if (style == ScrambleWords)
            units.insert(25, "*");
        else
            units.removeLast();
        w->TextBox()->setPlainText(units.join(separator) + ".");
        QVERIFY(Make(w));
        QVERIFY(!Shown(w).contains('*'));
        QCOMPARE(Shown(w).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size(), unitsAfterCut);
    }

    // The export copies worksheet and solution as text at once; with "Number lines" both parts start
    // with "  1     " and the second line is numbered.
    void exportNumbersTheLines() {
        TextScramblerWindow* w = Open();
        Type(w->TextBox(), "one two three.\nfour five six.");
        QVERIFY(Make(w));
        ChooseOptions(w, [](TextScramOptions& d) { d.NumberLinesBox()->setChecked(true); });
        QVERIFY(state.NumberLines);
        state.InstructionsHeading = "Put the words in order.";
        w->ActionFor(Command::Export)->trigger();
        QVERIFY(w->ClipIcon()->isVisible());
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(!text.contains('\r'), qPrintable(text));
        const QString solution = "Solution:\n\n  1     one two three.\n  2     four five six.";
        QVERIFY2(text.startsWith("Put the words in order.\n\n\n  1     "), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("\n\n  2     \\w+ \\w+ \\w+\\.\n\n\nSolution:")), qPrintable(text));
        QVERIFY2(text.endsWith(solution), qPrintable(text));
    }

    // Both sheets print to PDF; neither shows an asterisk typed to cut the sentence.
    void printsBothSheetsWithoutAsterisks() {
        TextScramblerWindow* w = Open();
        Type(w->TextBox(), "alpha beta gamma * delta epsilon zeta.\nEta theta iota.");
        QVERIFY(Make(w));
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);
        const QString worksheet = dir->filePath("worksheet.pdf");
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            QVERIFY(d.ClueOption(0)->isHidden());
            d.InstText()->setPlainText("Put the words in order.");
            d.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        w->ActionFor(Command::Print)->trigger();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        const QString sheet = lexorin::test::PdfText(worksheet);
        QVERIFY2(sheet.contains("Put the words in order.") && sheet.contains("epsilon"), qPrintable(sheet));
        QVERIFY2(!sheet.contains('*'), qPrintable(sheet));

        const QString answers = dir->filePath("answers.pdf");
        platform->modalActions.push_back(WhenReady<GetTitle>([](GetTitle& d) {
            QCOMPARE(d.AnswerText()->text(), QString("Solution"));
            d.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(answers));
        w->ActionFor(Command::PrintAnswers)->trigger();
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(finished.at(1).at(1).toBool());
        const QString answerText = lexorin::test::PdfText(answers);
        QVERIFY2(answerText.contains("Solution") && answerText.contains("alpha beta gamma delta epsilon zeta."),
                 qPrintable(answerText));
        QVERIFY2(!answerText.contains('*'), qPrintable(answerText));

        // The preview draws the worksheet on the page picture.
        w->ActionFor(Command::Preview)->trigger();
        QCOMPARE(platform->modalDialogs.last(), QString("PreviewScreen"));
        const QImage page = w->Printing().Preview().Page();
        bool inked = false;
        for (int y = 0; y < page.height() && !inked; y += 2)
            for (int x = 0; x < page.width() && !inked; x += 2)
                inked = page.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(inked);
    }

    // A saved scramble reopens in the puzzle view and saves again byte for byte.
    void savesAndReopensByteForByte() {
        TextScramblerWindow* w = Open();
        Type(w->TextBox(), QString::fromUtf8("Le garçon * mange une pomme.\nÉcoute bien!"));
        QVERIFY(Make(w));
        state.AnswersHeading = "Answers";
        const QString path = dir->filePath("lesson.txs");
        platform->saveAnswers.push_back(path);
        w->ActionFor(Command::SaveAs)->trigger();
        QCOMPARE(w->windowTitle(), QString("Lexorin - Text Scrambler - lesson"));
        QVERIFY(!state.DocumentChanged);
        const std::string saved = FileBytes(path);
        QVERIFY(saved.find("\"Le gar\xE7on * mange une pomme.\r\n\xC9") != std::string::npos);
        const TextScramblerDocument before = w->CurrentDocument();

        w->ActionFor(Command::Exit)->trigger(); // nothing to ask: the document is saved
        QCOMPARE(platform->modalDialogs, QStringList());
        delete w;
        TextScramblerWindow* again = Open();
        platform->openAnswers.push_back(path);
        again->ActionFor(Command::Open)->trigger();
        QVERIFY(platform->messages.isEmpty());
        QCOMPARE(again->windowTitle(), QString("Lexorin - Text Scrambler - lesson"));
        QVERIFY(again->CurrentDocument() == before);
        QVERIFY(again->PuzzleBox()->isVisible());
        QVERIFY(again->CommandEnabled(Command::Print));
        QVERIFY(!state.DocumentChanged);
        const QString copy = dir->filePath("copy.txs");
        platform->saveAnswers.push_back(copy);
        again->ActionFor(Command::SaveAs)->trigger();
        QCOMPARE(FileBytes(copy), saved);

        // A Code Breaker file brings only its text, and opens untitled in the text view.
        const QString code = dir->filePath("secret.txc");
        QVERIFY(!WriteFileAtomic(code.toStdString(), "\"Hello there\"\r\n\"Arial\"\r\n"));
        platform->openAnswers.push_back(code);
        again->ActionFor(Command::Open)->trigger();
        QCOMPARE(again->TextBox()->toPlainText(), QString("Hello there"));
        QVERIFY(again->TextBox()->isVisible());
        QVERIFY(!again->CommandEnabled(Command::PuzzleView));
        QCOMPARE(again->windowTitle(), QString("Lexorin - Text Scrambler - Untitled"));

        // A damaged file: its message, and the text read before the damage stays, untitled.
        const QString damaged = dir->filePath("damaged.txs");
        QVERIFY(!WriteFileAtomic(damaged.toStdString(), "\"Some text\"\r\nArial\r\n 12 \r\n 0 \r\n 0 \r\nArial\r\n 14 "
                                                        "\r\n-1 \r\n 0 \r\n 0 \r\n\"\"\r\n\"\"\r\n 9 \r\n"));
        platform->openAnswers.push_back(damaged);
        again->ActionFor(Command::Open)->trigger();
        QCOMPARE(platform->messages.size(), 1);
        QCOMPARE(again->TextBox()->toPlainText(), QString("Some text"));
        QVERIFY(again->TextBox()->isVisible());
        QCOMPARE(again->windowTitle(), QString("Lexorin - Text Scrambler - Untitled"));
    }

    // The text goes to the Text Maze without its asterisks and cut to 400 characters, to the Code
    // Breaker whole without its asterisks; the Text Scrambler takes a text handed to it.
    void handsTheTextToTheOtherTextTools_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("arrives");
        QTest::newRow("text maze") << int(ToolMaze) << 400;
        QTest::newRow("code breaker") << int(ToolCode) << 450;
    }
    void handsTheTextToTheOtherTextTools() {
        QFETCH(int, target);
        QFETCH(int, arrives);
        QString text;
        while (text.size() < 500)
            text += "abcdefgh* "; // 450 characters besides the 50 asterisks
        CarriedContent carried;
        carried.text = text.toStdString();
        TextScramblerWindow* w = Open(carried);
        QCOMPARE(w->TextBox()->toPlainText(), text);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!state.DocumentChanged);

        QPointer<TextScramblerWindow> source = w;
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        Type(w->TextBox(), "x"); // a change: the save-changes question is asked
        w->TextBox()->undo();
        w->SwitchTool(target);
        QTRY_VERIFY(source.isNull());
        QCOMPARE(platform->modalDialogs, QStringList{"SaveBox"});
        QCOMPARE(state.ActiveTool, std::int16_t(target));
        QTRY_COMPARE(int(Receiver::received.text.size()), arrives);
        const QString got = QString::fromStdString(Receiver::received.text);
        QVERIFY(!got.contains('*'));
        QVERIFY(got.startsWith("abcdefgh abcdefgh "));
    }

    void mainMenuOpensTheTextScrambler() {
        QTemporaryDir config;
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // English, the tip box dismissed.
        WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                        " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        AppState shellState;
        {
            ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
            shell.Hub().quit = [] {};
            shell.Start();
            QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
            shell.MainMenu()->findChild<QPushButton*>("ComOption(5)")->click();
            auto* w = qobject_cast<TextScramblerWindow*>(shell.Hub().ActiveWindow());
            QVERIFY(w);
            QVERIFY(!shell.MainMenu()->isVisible());
            QCOMPARE(shellState.ActiveTool, ToolTextScrambler);
            QTRY_COMPARE(w->windowTitle(), QString("Lexorin - Text Scrambler - Untitled"));
            QVERIFY(w->TextBox()->isVisible());
            QVERIFY(!w->ActionFor(Command::MakePuzzle)->isEnabled());
            w->ShowMainMenu();
            QTRY_VERIFY(shell.MainMenu()->isVisible());
            QCOMPARE(shellState.ActiveTool, ToolMainMenu);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestTextScramblerUi)
#include "test_textscrambler_ui.moc"
