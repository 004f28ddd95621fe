// The Code Breaker's window, driven offscreen as a teacher would: typing a text, coding it, the
// options dialog with its sample and its move-letters box, picking letters in the key box, undo,
// printing to PDF, the exports, saving and reopening, Polish text, and the text carried between
// tools. Dialogs are answered by the scripted platform.

#include "code/code_document.h"
#include "code/code_sheets.h"
#include "code/ui/code_options.h"
#include "code/ui/code_window.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/program_shell.h"
#include "test_support.h"
#include "window_test_helpers.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexorin;
using lexorin::test::PrintToPdf;
using lexorin::test::RecordingWindow;
using lexorin::test::ScriptedPlatform;
using lexorin::test::WhenReady;

namespace {

// Holds accents, a hyphen, a comma, an exclamation mark and a newline, so the tests can check that
// only letters are coded.
const QString kFrench = QString::fromUtf8("Le château de ma grand-mère est près de la forêt, à côté du lac.\n"
                                          "Chaque été, nous y passons des journées très agréables!");
const QString kPolish = QString::fromUtf8("Mała pszczoła leży na łące, a żaba śpi w trzcinie. Gęś też.");

// Returns the whole file, or an empty array if it cannot be opened.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// init builds a new WindowTestBed for each slot and cleanup destroys it. The platform, hub and dir
// pointers point into that bed, so they are only valid between the two.
class TestCodeUi : public QObject {
    Q_OBJECT

    AppState state;
    std::unique_ptr<lexorin::test::WindowTestBed> bed;
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;

    // The random generator is seeded with 11 on every window, so the Random Mix key and the option
    // samples repeat from run to run.
    CodeWindow* Open(const CarriedContent& carried = {}) {
        auto* window = bed->Open<CodeWindow>(ToolCode, carried);
        if (window)
            window->SeedRandom(11);
        return window;
    }

    static void Type(QWidget* box, const QString& text) { lexorin::test::TypeKeys(box, text); }

    // Opens the window with `text` typed and the code made.
    CodeWindow* Coded(const QString& text) {
        // Uses setPlainText, not typed keys, so the text skips the key filter that refuses
        // characters such as a double quote.
        CodeWindow* w = Open();
        w->TextBox()->setPlainText(text);
        w->ActionFor(Command::MakePuzzle)->trigger();
        return w;
    }

    // Runs the options dialog with `script` once it is set up.
    void RunOptions(CodeWindow* w, std::function<void(CodeOptions&)> script) {
        // The script is queued before the command runs, because the dialog is modal. WhenReady
        // runs the script once the CodeOptions dialog is set up.
        platform->modalActions.push_back(WhenReady<CodeOptions>(std::move(script)));
        w->ActionFor(Command::Options)->trigger();
    }

    static void Click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton); }

    // Lists, in A to Z order, the letters whose Given flag is set in the current document.
    static QStringList Given(const CodeWindow* w) {
        QStringList given;
        const CodeDocument d = w->CurrentDocument();
        for (int p = 0; p < 26; ++p)
            if (d.Given[std::size_t(p)])
                given << QString(QChar('A' + p));
        return given;
    }

    // The code letters (0-25) whose plain letter is shown and not given, in order.
    static std::vector<int> CodedLetters(const CodeWindow* w) {
        std::vector<int> letters;
        for (int i = 0; i < 26; ++i)
            if (w->RealLetter(i)->text() != "-")
                letters.push_back(i);
        return letters;
    }

    // The answer sheet goes through GetTitle; the worksheet goes through GetPrint, which also gets
    // instruction text. A printer answer sends the output to the PDF path. The test then waits for
    // PrintFinished and checks that its second argument is true. check lets a caller inspect the
    // number-lines box first.
    void PrintTo(CodeWindow* w, const QString& path, bool answers, std::function<void(QCheckBox*)> check = {}) {
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);
        if (answers)
            platform->modalActions.push_back(WhenReady<GetTitle>([check](GetTitle& d) {
                if (check)
                    check(d.NumberLinesBox());
                d.findChild<QPushButton*>("Command1")->click();
            }));
        else
            platform->modalActions.push_back(WhenReady<GetPrint>([check](GetPrint& d) {
                if (check)
                    check(d.NumberLinesBox());
                d.InstText()->setPlainText("Decode the text.");
                d.findChild<QPushButton*>("Command1")->click();
            }));
        platform->printerAnswers.push_back(PrintToPdf(path));
        w->ActionFor(answers ? Command::PrintAnswers : Command::Print)->trigger();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
    }

private slots:
    void init() {
        bed = std::make_unique<lexorin::test::WindowTestBed>(state);
        platform = &bed->platform;
        hub = &bed->hub;
        dir = &bed->dir;
        // Later checks expect this font on the key boxes of letters that are not coded, while
        // coded letters show in Arial.
        state.HeadingFont.name = "Times New Roman";
        RegisterCodeWindow();
        // Maze and Text Scrambler open as recording windows, so a tool switch lands in a window
        // that keeps the carried content. received is cleared for each slot.
        RegisterToolWindow(ToolMaze, [](ProgramHub& h) { return new RecordingWindow(h, ToolMaze, ".txm", false); });
        RegisterToolWindow(ToolTextScrambler, [](ProgramHub& h) { return new RecordingWindow(h, ToolTextScrambler, ".txs", false); });
        RecordingWindow::received = {};
    }

    void cleanup() { bed.reset(); }

    void frenchTextCodedByRandomMix() {
        CodeWindow* w = Open();
        QCOMPARE(w->windowTitle(), QString("Lexorin - Code Maker - Untitled"));
        // Make Puzzle stays disabled until the text box holds something.
        QVERIFY(!w->CommandEnabled(Command::MakePuzzle));
        Type(w->TextBox(), kFrench);
        QCOMPARE(w->TextBox()->toPlainText(), kFrench);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!w->CommandEnabled(Command::Print));
        Type(w->TextBox(), "\""); // a double quote is refused with a beep
        QCOMPARE(platform->beeps, 1);
        QCOMPARE(w->TextBox()->toPlainText(), kFrench);

        // After Make Puzzle the puzzle and key boxes are shown and the text box is hidden. Every
        // print, export and save command turns on; Undo starts disabled.
        w->ActionFor(Command::MakePuzzle)->trigger();
        QVERIFY(w->PuzzleBox()->isVisible());
        QVERIFY(w->CluesBox()->isVisible());
        QVERIFY(!w->TextBox()->isVisible());
        QVERIFY(!w->PuzzleBox()->hasFocus());
        for (Command c : {Command::Print, Command::Preview, Command::PrintAnswers, Command::Export, Command::Save,
                          Command::EntryView})
            QVERIFY(w->CommandEnabled(c));
        for (Command c : {Command::PuzzleView, Command::Paste, Command::Undo, Command::Palette})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(state.DocumentChanged);

        // Every letter becomes another letter of its case; everything else stands as typed.
        const QString coded = w->PuzzleBox()->toPlainText();
        QCOMPARE(coded.size(), kFrench.size());
        for (qsizetype i = 0; i < kFrench.size(); ++i) {
            const QChar plain = kFrench[i];
            if (!plain.isLetter()) {
                QCOMPARE(coded[i], plain);
                continue;
            }
            // Each letter must become an ASCII letter of the same case that differs from its base.
            // decomposition() splits é into e plus an accent, so é must not become e.
            QVERIFY2(coded[i].unicode() < 128 && coded[i].isLetter(), qPrintable(coded));
            const QString parts = plain.decomposition();
            const QChar base = parts.isEmpty() ? plain : parts[0];
            QVERIFY2(coded[i].toLower() != base.toLower(), qPrintable(QString(plain) + " stays " + coded[i]));
            QCOMPARE(coded[i].isUpper(), plain.isUpper());
        }
        // The key box: no code letter stands over itself, none shows "-", none is given yet.
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(w->CodeLetterBox(i)->text(), QString(QChar('A' + i)));
            QVERIFY(w->RealLetter(i)->text() != "-");
            QVERIFY(w->RealLetter(i)->text() != w->CodeLetterBox(i)->text());
            QCOMPARE(w->CodeLetterBox(i)->font().family(), QString("Arial"));
        }
        QVERIFY(Given(w).isEmpty());

        // Back to the text: it is there as typed; an edit drops the code.
        w->ActionFor(Command::EntryView)->trigger();
        QCOMPARE(w->TextBox()->toPlainText(), kFrench);
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        Type(w->TextBox(), "x");
        QVERIFY(!w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::Print));
        QVERIFY(!w->CurrentDocument().PuzzleMade);
        // Undo takes the typing back, and the code with it.
        QVERIFY(w->CommandEnabled(Command::Undo));
        // One Undo step removes the typed x and brings the same code back, which the puzzle view
        // then shows unchanged.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->TextBox()->toPlainText(), kFrench);
        QVERIFY(w->CurrentDocument().PuzzleMade);
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        QVERIFY(w->CommandEnabled(Command::Print));
        w->ActionFor(Command::PuzzleView)->trigger();
        QCOMPARE(w->PuzzleBox()->toPlainText(), coded);
    }

    void consonantsOnlyLeaveVowelsToBeClicked() {
        CodeWindow* w = Coded(kFrench);
        // Sample "Example" traced by class. Option 2 keeps the vowels (E, a, e) and codes x, m, p,
        // l, giving "Eraqlwe". Option 1 does the reverse, giving "Oxumplo". Return on option 2
        // accepts the dialog.
        RunOptions(w, [](CodeOptions& o) {
            QVERIFY(o.WhatOption(0)->isChecked());
            QVERIFY(o.RandomMixOption()->isChecked());
            QVERIFY(!o.MoveLetterText()->isEnabled());
            o.WhatOption(2)->click();
            QCOMPARE(o.SampleLabel()->text(), QString("Eraqlwe"));
            o.WhatOption(1)->click();
            QCOMPARE(o.SampleLabel()->text(), QString("Oxumplo"));
            o.WhatOption(2)->click();
            QTest::keyClick(o.WhatOption(2), Qt::Key_Return); // Enter acts as OK
            QVERIFY(!o.isVisible());
        });
        // The puzzle view was shown: the code is made again with the new class.
        const CodeDocument d = w->CurrentDocument();
        QCOMPARE(d.CodeWhat, CodeConsonantsOnly);
        QVERIFY(d.PuzzleMade);
        // Vowels are not coded under consonants only. Their answer box shows "-" and their code
        // box uses the heading font.
        for (int i = 0; i < 26; ++i) {
            const bool vowel = QString("AEIOUY").contains(QChar('A' + i));
            QCOMPARE(w->CodeLetterBox(i)->font().family(), QString(vowel ? "Times New Roman" : "Arial"));
            if (vowel)
                QCOMPARE(w->RealLetter(i)->text(), QString("-"));
            else
                QVERIFY(w->RealLetter(i)->text() != w->CodeLetterBox(i)->text());
        }
        // A vowel's box shows its letter while it is given away, and "-" again after a second click.
        const QString plainStyle = w->RealLetter(4)->styleSheet();
        Click(w->RealLetter(4));
        QCOMPARE(w->RealLetter(4)->text(), QString("E"));
        QCOMPARE(Given(w), QStringList{"E"});
        QVERIFY(w->RealLetter(4)->styleSheet() != plainStyle);
        // A click on the code letter above toggles the same column as a click on its answer box.
        // The second click clears the given E and its highlight.
        Click(w->CodeLetterBox(4));
        QCOMPARE(w->RealLetter(4)->text(), QString("-"));
        QVERIFY(Given(w).isEmpty());
        QCOMPARE(w->RealLetter(4)->styleSheet(), plainStyle);
        // The vowels stand as typed, accents included.
        QVERIFY(w->PuzzleBox()->toPlainText().contains(QString::fromUtf8("é")));
        // The keyboard picks too: the arrows move along the key box, Space gives the letter away.
        w->CluesBox()->setFocus();
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(w->CluesBox(), Qt::Key_Right);
        QTest::keyClick(w->CluesBox(), Qt::Key_Left);
        QTest::keyClick(w->CluesBox(), Qt::Key_Space);
        QCOMPARE(Given(w), QStringList{"I"});
        QTest::keyClick(w->CluesBox(), Qt::Key_Space);
        QVERIFY(Given(w).isEmpty());

        // The case option redraws the puzzle at once, and Undo puts it back.
        const QString before = w->PuzzleBox()->toPlainText();
        // The queued font answer is Courier New, size 14, bold. The Font button uses it, and the
        // key boxes pick up the bold.
        platform->fontAnswers.push_back(FontRecord{"Courier New", 14, true, false, 0});
        RunOptions(w, [](CodeOptions& o) {
            o.FontButton()->click();
            o.CaseOption(1)->click();
            QCOMPARE(o.SampleLabel()->text(), QString("ERAQLWE"));
            o.OkButton()->click();
        });
        // Only the plain letters a to z change case on screen.
        QString upper = before;
        // Only a to z are raised, so an é left as typed stays lower case.
        for (QChar& c : upper)
            if (c >= 'a' && c <= 'z')
                c = c.toUpper();
        QCOMPARE(w->PuzzleBox()->toPlainText(), upper);
        QCOMPARE(w->PuzzleBox()->font().family(), QString("Courier New"));
        QVERIFY(w->CodeLetterBox(1)->font().bold());
        QVERIFY(w->CommandEnabled(Command::Undo));
        // The case and font change form one undo step. One Undo restores both, and leaves nothing
        // more to undo.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(state.LetterCase, std::int16_t(0));
        QCOMPARE(w->PuzzleBox()->font().family(), QString("Arial"));
        QCOMPARE(w->PuzzleBox()->toPlainText(), before);
        QVERIFY(!w->CommandEnabled(Command::Undo));
    }

    // In Polish the vowels-only sample shows as a picture with an empty label, while the
    // consonants-only sample stays text. Cancel keeps all letters coded.
    void polishSamplesStandAsPictures() {
        state.LanguageIndex = LanguagePolish;
        LoadCatalogue(LanguagePolish, state.Catalogue);
        CodeWindow* w = Coded("Ala ma kota.");
        RunOptions(w, [](CodeOptions& o) {
            o.WhatOption(1)->click();
            QVERIFY(o.SampleLabel()->text().isEmpty());
            QVERIFY(o.SamplePicture()->isVisible());
            QVERIFY(!o.SamplePicture()->text().isEmpty());
            o.WhatOption(2)->click();
            QCOMPARE(o.SampleLabel()->text(), QString("Dwgyrcam"));
            QVERIFY(!o.SamplePicture()->isVisible());
            o.CancelButton()->click();
        });
        QCOMPARE(w->CurrentDocument().CodeWhat, CodeAllLetters);
    }

    void moveLettersBoxAndShift() {
        CodeWindow* w = Coded("Zebra, xylophone.");
        RunOptions(w, [this](CodeOptions& o) {
            // Move Letters disables the three class options and puts focus in the number box,
            // which starts at 0, so the sample is the plain word.
            o.MoveLettersOption()->click();
            QVERIFY(o.MoveLetterText()->isEnabled());
            QVERIFY(o.MoveLetterText()->hasFocus());
            for (int what = 0; what < 3; ++what)
                QVERIFY(!o.WhatOption(what)->isEnabled());
            QCOMPARE(o.SampleLabel()->text(), QString("Example")); // 0 places: the word itself
            // Typing "26" leaves "0" with one beep. "x" and "-" add a beep each, so the count
            // reaches 3.
            QTest::keyClicks(o.MoveLetterText(), "26");
            QCOMPARE(o.MoveLetterText()->text(), QString("0"));
            QCOMPARE(platform->beeps, 1);
            QTest::keyClicks(o.MoveLetterText(), "x-");
            QCOMPARE(platform->beeps, 3);
            QCOMPARE(o.MoveLetterText()->text(), QString("0"));
            o.MoveLetterText()->clear();
            QTest::keyClicks(o.MoveLetterText(), "3");
            // Shift 3 on "Example": E to H, x wraps to a, a to d, m to p, p to s, l to o, e to h,
            // giving "Hadpsoh".
            QCOMPARE(o.SampleLabel()->text(), QString("Hadpsoh"));
            // Switching to Random Mix turns the class options back on. Switching back to Move
            // Letters keeps the 3 typed.
            o.RandomMixOption()->click();
            QVERIFY(o.WhatOption(0)->isEnabled());
            o.MoveLettersOption()->click();
            o.OkButton()->click();
        });
        QCOMPARE(w->CurrentDocument().ShiftPlaces, 3);
        // "Zebra" with shift 3: Z wraps to C, e to h, b to e, r to u, a to d, giving "Cheud".
        QCOMPARE(w->PuzzleBox()->toPlainText(), QString("Cheud, aborskrqh."));
        QCOMPARE(w->RealLetter(3)->text(), QString("A")); // D stands for A
        // Cancel changes nothing.
        RunOptions(w, [](CodeOptions& o) {
            o.RandomMixOption()->click();
            o.CancelButton()->click();
        });
        QCOMPARE(w->CurrentDocument().ShiftPlaces, 3);
        QCOMPARE(w->PuzzleBox()->toPlainText(), QString("Cheud, aborskrqh."));
        // In the text view a new coding option drops the code instead of making it again.
        w->ActionFor(Command::EntryView)->trigger();
        RunOptions(w, [](CodeOptions& o) {
            o.RandomMixOption()->click();
            o.OkButton()->click();
        });
        QVERIFY(!w->CurrentDocument().PuzzleMade);
        QVERIFY(!w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::Print));
    }

    void picksUndoneInvertedAndPrinted() {
        CodeWindow* w = Coded(kFrench);
        const std::vector<int> letters = CodedLetters(w);
        // The first pick after Make Puzzle can be undone, and with it the picks that followed.
        Click(w->RealLetter(letters[0]));
        QVERIFY(w->CommandEnabled(Command::Undo));
        Click(w->RealLetter(letters[1]));
        QCOMPARE(Given(w).size(), 2);
        w->ActionFor(Command::Undo)->trigger();
        QVERIFY(Given(w).isEmpty());
        QVERIFY(w->PuzzleBox()->isVisible());

        // Three letters of the first row given away.
        QStringList plain;
        // Given lists letters by index, so boxes 2, 5 and 9 give C, F and J. plain keeps the plain
        // letters those boxes now show.
        for (int i : {2, 5, 9}) {
            Click(w->RealLetter(i));
            plain << w->RealLetter(i)->text();
        }
        QCOMPARE(Given(w), (QStringList{"C", "F", "J"}));

        const QString worksheet = dir->filePath("worksheet.pdf");
        // Number lines can be chosen for this text, and printing ends the undo history.
        PrintTo(w, worksheet, false, [](QCheckBox* numberLines) { QVERIFY(numberLines->isEnabled()); });
        QVERIFY(!w->CommandEnabled(Command::Undo));
        const QString sheet = lexorin::test::PdfText(worksheet);
        QVERIFY2(sheet.contains("Decode the text."), qPrintable(sheet));
        const QStringList lines = sheet.split('\n');
        // simplified() shrinks the PDF spacing to single spaces, so the A to M header row and the
        // row of the three given letters can be matched exactly.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [](const QString& l) { return l.simplified() == "A B C D E F G H I J K L M"; }),
                 qPrintable(sheet));
        // The answer row under A to M holds only the three given letters.
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.simplified() == plain.join(' '); }),
                 qPrintable(sheet));

        const QString answers = dir->filePath("answers.pdf");
        PrintTo(w, answers, true);
        const QString answerText = lexorin::test::PdfText(answers);
        QVERIFY2(answerText.contains(QString::fromUtf8("grand-mère")), qPrintable(answerText));

        // A double-click inverts the picks of the letters shown.
        QTest::mouseDClick(w->RealLetter(letters.back()), Qt::LeftButton);
        QCOMPARE(Given(w).size(), 23);
        for (const QString& letter : {"C", "F", "J"})
            QVERIFY(!Given(w).contains(letter));

        // The preview draws the worksheet.
        w->ActionFor(Command::Preview)->trigger();
        QCOMPARE(platform->modalDialogs.last(), QString("PreviewScreen"));
        // The preview runs as the modal PreviewScreen and must have drawn a page.
        const QImage page = w->Printing().Preview().Page();
        QVERIFY(!page.isNull());
    }

    void exportsToTheClipboard() {
        CodeWindow* w = Coded(kFrench);
        Click(w->RealLetter(0));
        // Opens the export panel, picks the radio button for the entry number and presses OK.
        // Entry 139 is the text, 138 the clue box picture and 140 the solution picture.
        auto exportChoice = [w](int entry) {
            w->ActionFor(Command::Export)->trigger();
            QVERIFY(w->ExportPanel()->isVisible());
            w->ExportPanel()->findChild<QRadioButton*>(QString("ExportOption(%1)").arg(entry))->click();
            w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
        };
        exportChoice(139);
        const QString text = QGuiApplication::clipboard()->text();
        const QString coded = w->PuzzleBox()->toPlainText();
        // The clipboard text starts with the coded text and holds a "Solution:" block before the
        // plain text, with LF line ends.
        QVERIFY2(text.startsWith(coded.left(20)) && text.contains("\n\n\nSolution:\n\n" + kFrench.left(20)),
                 qPrintable(text));
        QVERIFY(w->ClipIcon()->isVisible());
        exportChoice(138);
        // Each picture's size is its layout size divided by 15, rounded up.
        QCOMPARE(QGuiApplication::clipboard()->image().width(), int(std::ceil(ClueBoxWidth / 15)));
        exportChoice(140);
        QCOMPARE(QGuiApplication::clipboard()->image().height(), int(std::ceil(SolutionHeight / 15)));
    }

    void savedAndReopenedByteForByte() {
        CodeWindow* w = Coded(kFrench);
        for (int i : {1, 7, 20})
            Click(w->RealLetter(i));
        const CodeDocument before = w->CurrentDocument();
        const QString path = dir->filePath("lettre.txc");
        platform->saveAnswers.push_back(path);
        w->ActionFor(Command::SaveAs)->trigger();
        QVERIFY(!state.DocumentChanged);
        // After Save As the document counts as unchanged, and the title shows the file name
        // without its extension.
        QCOMPARE(w->windowTitle(), QString("Lexorin - Code Maker - lettre"));

        // The document was just saved, so New asks nothing and clears the text and the code.
        w->ActionFor(Command::New)->trigger(); // saved: nothing to ask
        QVERIFY(w->TextBox()->toPlainText().isEmpty());
        QVERIFY(!w->CommandEnabled(Command::PuzzleView));
        platform->openAnswers.push_back(path);
        w->ActionFor(Command::Open)->trigger();
        QVERIFY(platform->messages.isEmpty());
        // Reopening gives back an equal document: same code, same given letters and puzzle view.
        // Saving it again must write identical bytes.
        QVERIFY(w->CurrentDocument() == before);
        QVERIFY(w->PuzzleBox()->isVisible());
        QCOMPARE(Given(w), (QStringList{"B", "H", "U"}));
        QVERIFY(w->CommandEnabled(Command::Print));
        const QString again = dir->filePath("again.txc");
        platform->saveAnswers.push_back(again);
        w->ActionFor(Command::SaveAs)->trigger();
        QCOMPARE(FileBytes(again), FileBytes(path));

        // A plain text file comes in untitled, in the text view.
        const QString txt = dir->filePath("list.txt");
        QVERIFY(WriteFileAtomic(txt.toStdString(), "a, b\r\n").code == 0);
        platform->openAnswers.push_back(txt);
        w->ActionFor(Command::Open)->trigger();
        // The opened text "a, b" with CRLF shows as "a b ": the comma is gone and the line end
        // became a space.
        QCOMPARE(w->TextBox()->toPlainText(), QString("a b "));
        QVERIFY(w->TextBox()->isVisible());
        QCOMPARE(w->windowTitle(), QString("Lexorin - Code Maker - Untitled"));
    }

    void polishTextKeepsItsLetters() {
        // Central European code page 1250, so the Polish letters are read, saved and reopened as
        // single bytes.
        SetActiveCodePage(CodePage::Central1250);
        CodeWindow* w = Open();
        Type(w->TextBox(), kPolish);
        QCOMPARE(w->TextBox()->toPlainText(), kPolish);
        w->ActionFor(Command::MakePuzzle)->trigger();
        const QString coded = w->PuzzleBox()->toPlainText();
        QCOMPARE(coded.size(), kPolish.size());
        for (QChar c : coded)
            QVERIFY2(c.unicode() < 128, qPrintable(coded)); // the Polish letters are coded too

        const QString worksheet = dir->filePath("polski.pdf");
        // Number lines cannot be chosen for this text.
        PrintTo(w, worksheet, false, [](QCheckBox* numberLines) { QVERIFY(!numberLines->isEnabled()); });
        const QString answers = dir->filePath("polski_odp.pdf");
        PrintTo(w, answers, true);
        const QString answerText = lexorin::test::PdfText(answers);
        // The answer sheet keeps the Polish letters of the plain text.
        for (const char* word : {"Mała", "pszczoła", "leży", "łące", "żaba", "śpi", "Gęś"})
            QVERIFY2(answerText.contains(QString::fromUtf8(word)), word);

        const QString path = dir->filePath("polski.txc");
        platform->saveAnswers.push_back(path);
        w->ActionFor(Command::SaveAs)->trigger();
        const QByteArray bytes = FileBytes(path);
        // ą ę ł ś ż in the code page, not as UTF-8.
        for (char code : {'\xB9', '\xEA', '\xB3', '\x9C', '\xBF'})
            QVERIFY(bytes.contains(code));
        QVERIFY(!bytes.contains("\xC5\x82"));
        w->ActionFor(Command::New)->trigger();
        platform->openAnswers.push_back(path);
        w->ActionFor(Command::Open)->trigger();
        w->ActionFor(Command::EntryView)->trigger();
        QCOMPARE(w->TextBox()->toPlainText(), kPolish);
    }

    void textCarriedBetweenTools() {
        // 450 letters are carried into a new window, and Make Puzzle is enabled at once.
        CarriedContent carried;
        carried.text = std::string(450, 'a');
        CodeWindow* w = Open(carried);
        QCOMPARE(w->TextBox()->toPlainText().size(), 450);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QPointer<CodeWindow> source = w;
        // The dialog raised by Make Puzzle is answered with its No button.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        w->ActionFor(Command::MakePuzzle)->trigger();
        w->SwitchTool(ToolMaze);
        // Switching tools closes this window, which the QPointer shows by turning null. The Maze
        // window gets the text cut from 450 to 400 letters.
        QTRY_VERIFY(source.isNull());
        QCOMPARE(state.ActiveTool, ToolMaze);
        QTRY_COMPARE(RecordingWindow::received.text, std::string(400, 'a'));
    }

    // A long text (about 40 pages of paragraphs) is coded and shown; the time is reported, not asserted.
    void longTextCodedAndShown() {
        QString text;
        // Adds kFrench until the text has at least 60000 characters, with a paragraph break after
        // every fifth copy.
        for (int i = 0; text.size() < 60000; ++i)
            text += kFrench + (i % 5 == 4 ? "\n\n" : " ");
        CodeWindow* w = Open();
        w->TextBox()->setPlainText(text);
        QElapsedTimer clock;
        clock.start();
        w->ActionFor(Command::MakePuzzle)->trigger();
        const qint64 ms = clock.elapsed();
        qInfo("Make Puzzle on %lld characters: %lld ms to the puzzle view", qlonglong(text.size()), ms);
        QCOMPARE(w->PuzzleBox()->toPlainText().size(), text.size());
        QVERIFY(w->PuzzleBox()->isVisible());
        // Typing into such a text stays quick: the text follows the box at every key.
        w->ActionFor(Command::EntryView)->trigger();
        clock.restart();
        Type(w->TextBox(), "abcdefghij");
        qInfo("Typing into it: %.1f ms a key", double(clock.elapsed()) / 10);
        // The document's text follows the box at each key, so it ends with the ten typed letters.
        QVERIFY(w->CurrentDocument().CodeText.ends_with("abcdefghij"));
    }

    void mainMenuOpensTheCodeBreaker() {
        QTemporaryDir config;
        // The settings and home folders point to a temporary directory, and a settings file is
        // written before the shell starts, so the main menu opens from known settings.
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                        " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        AppState shellState;
        {
            ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
            shell.Hub().quit = [] {};
            shell.Start();
            QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
            // The main menu's fifth option (index 4) opens the Code Breaker, as the checks that
            // follow confirm.
            shell.MainMenu()->findChild<QPushButton*>("ComOption(4)")->click();
            auto* w = qobject_cast<CodeWindow*>(shell.Hub().ActiveWindow());
            QVERIFY(w);
            QCOMPARE(shellState.ActiveTool, ToolCode);
            QTRY_COMPARE(w->windowTitle(), QString("Lexorin - Code Maker - Untitled"));
            QVERIFY(w->TextBox()->isVisible());
            shellState.SwitchingTools = true;
            delete w;
        }
        // Runs the deletions that were queued while the shell ran, before the slot returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestCodeUi)
#include "test_code_ui.moc"
