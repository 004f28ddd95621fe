// The print, heading and text entry dialogs, the print frame and the preview, driven offscreen through
// the scripted platform. The sheets printed are the crossword's, read from a fixture through the
// tool registry; the printer dialog answers by pointing the program's printer at a PDF file.

#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "print/page_surface.h"
#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "shell/app_state.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "tools.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

// Builds a printer-dialog answer for the scripted platform. The lambda keeps its own copy of the
// path, so the answer can outlive the caller's string. It switches the printer to PDF output at
// that path and returns true, which the tests treat as OK in the printer dialog. When no answer is
// queued, the printer dialog counts as cancelled, as the "printer dialog cancelled" row expects.
std::function<bool(QPrinter&)> PrintToPdf(const QString& path) {
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

// Finds a button by object name. In these tests "Command1" is OK and "Command2" is Cancel. A
// missing button fails the test with the name as the message.
void Click(QDialog& d, const char* name) {
    auto* button = d.findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    button->click();
}

/// A modal action that waits for the dialog's set-up timer and then runs `then`.
template <typename Dialog> std::function<void(QDialog&)> WhenReady(std::function<void(Dialog&)> then) {
    // The reference dynamic_cast throws std::bad_cast if the modal dialog is of another type, so a
    // queued action that meets the wrong dialog fails loudly instead of driving the wrong
    // controls.
    return [then](QDialog& d) {
        auto& dialog = dynamic_cast<Dialog&>(d);
        dialog.show();
        // QTRY_VERIFY keeps spinning the event loop until Ready() is true or its default timeout
        // passes, which gives the set-up timer the chance to fire.
        QTRY_VERIFY(dialog.Ready());
        then(dialog);
    };
}

// A crossword document from the fixtures; the sheet function hands it the headings of AppState.
struct CrosswordSheets {
    // Read once in initTestCase and shared by every test; only the counters below are reset in
    // init.
    std::unique_ptr<ToolDocument> document;
    // Number of times the sheet function has run; init sets it back to zero.
    int drawn = 0;
    std::vector<bool> sheets;   ///< answers flag of each drawing
    std::vector<bool> previews; ///< preview flag of each drawing

    // The returned function holds this and the AppState by reference, so it must not outlive
    // either. It reads the headings and clue mode when the sheet is drawn, not when For is called,
    // so values a dialog stores after For still reach the page. The message from DrawSheet is
    // dropped and only its success flag is returned.
    SheetFunction For(AppState& s) {
        return [this, &s](PageSurface& page, bool answers, bool preview) {
            ++drawn;
            sheets.push_back(answers);
            previews.push_back(preview);
            SheetOptions o;
            o.answers = answers;
            o.instructionsHeading = s.InstructionsHeading;
            o.answersHeading = s.AnswersHeading;
            o.clueMode = s.ClueMode;
            o.preview = preview;
            std::string message;
            return document->DrawSheet(page, o, message);
        };
    }
};

// A Code Breaker window as a tool window uses the printing: it only says which options its dialogs
// show and hands over its sheet function; the frame's Print command does the rest.
class CodeWindow : public ToolWindow {
public:
    // Sets up a text box and a SheetPrinting whose sheet function reads State() at draw time. It
    // passes line numbering and double spacing, which the crossword sheet function does not use,
    // and no clue mode.
    CodeWindow(ProgramHub& hub, std::unique_ptr<ToolDocument> document)
        : ToolWindow(hub, Traits()), document_(std::move(document)) {
        auto* box = new QPlainTextEdit(Panel());
        box->setGeometry(0, 24, 400, 300);
        RegisterTextBox(box);
        // PrintOptionsForTool(ToolCode) decides what the dialogs offer. For this tool,
        // printOptionsByTool expects the number-lines box to be shown and the clue options to be
        // hidden.
        printing_ = new SheetPrinting(hub, this, PrintOptionsForTool(ToolCode),
                                      [this](PageSurface& page, bool answers, bool preview) {
                                          const AppState& s = State();
                                          SheetOptions o;
                                          o.answers = answers;
                                          o.preview = preview;
                                          o.instructionsHeading = s.InstructionsHeading;
                                          o.answersHeading = s.AnswersHeading;
                                          o.numberLines = s.NumberLines;
                                          o.doubleLineSpacing = s.DoubleLineSpacing;
                                          std::string message;
                                          return document_->DrawSheet(page, o, message);
                                      });
    }
    // Static, so it can be called in the base-class initializer before any member exists.
    static ToolTraits Traits() {
        ToolTraits t;
        t.tool = ToolCode;
        t.extension = ".txc";
        t.wordList = false;
        return t;
    }
    SheetPrinting* Printing() const { return printing_; }

protected:
    // Print and Print Answers become available only after set-up;
    // toolWindowPrintsThroughItsCommand waits for SetUpDone before it checks
    // CommandEnabled(Command::Print).
    void SetUpTool() override {
        for (Command c : {Command::Print, Command::PrintAnswers})
            SetCommandEnabled(c, true);
    }
    // The document overrides are stubs: reading gives an empty result, clearing and undo do
    // nothing, and only writing reaches the document. That is enough for the print path under
    // test.
    void ClearDocument() override {}
    std::string WriteDocumentBytes() const override { return document_->Write(); }
    ToolReadResult ReadDocumentBytes(std::string_view, std::string_view) override { return {}; }
    bool EntryAreaEmpty() const override { return false; }
    std::any CaptureUndo() const override { return {}; }
    void RestoreUndo(const std::any&) override {}
    // Each print-related command goes straight to the SheetPrinting, so the window itself holds no
    // printing logic.
    void Print() override { printing_->Print(); }
    void PrintAnswers() override { printing_->PrintAnswers(); }
    void Preview() override { printing_->ShowPreview(); }
    void ShowHeadings() override { printing_->EditHeadings(); }

private:
    std::unique_ptr<ToolDocument> document_;
    SheetPrinting* printing_ = nullptr;
};

/// Under LEXORIN_SCREENSHOTS=<folder> the tests keep pictures of the windows they show.
void Screenshot(QWidget& w, const QString& name) {
    // Without the variable nothing is saved. A failed save is ignored, because the return value of
    // save is not checked.
    const QString folder = qEnvironmentVariable("LEXORIN_SCREENSHOTS");
    if (!folder.isEmpty())
        w.grab().save(folder + "/" + name + ".png");
}

} // namespace

// Each test gets a fresh AppState, platform, hub and owner widget from init. The crossword
// document and the temporary folder last for the whole run.
class TestPrintUi : public QObject {
    Q_OBJECT

    AppState state;
    // Replaced in init and deleted in cleanupTestCase, so queued answers and counters such as
    // beeps, messages and printerDialogs start empty in every test.
    ScriptedPlatform* platform = nullptr;
    // Built in init from the AppState and the current platform.
    std::unique_ptr<ProgramHub> hub;
    // The parent widget handed to each SheetPrinting.
    std::unique_ptr<QWidget> owner;
    CrosswordSheets crossword;
    // PDFs written by the tests go here; the folder is removed together with this object.
    QTemporaryDir temp;

    // Sets ActiveTool before building the printing. It also reports that the document has its own
    // clues, so the "Print own clues" option, ClueOption(1), is enabled; printOptionsByTool shows
    // it disabled when this answers false.
    std::unique_ptr<SheetPrinting> MakePrinting(int tool) {
        state.ActiveTool = static_cast<std::int16_t>(tool);
        PrintOptions options = PrintOptionsForTool(tool);
        options.hasOwnClues = [] { return true; };
        return std::make_unique<SheetPrinting>(*hub, owner.get(), options, crossword.For(state));
    }

private slots:
    // The fixture is read as Western 1252 and must hold a puzzle, since every crossword sheet
    // drawn later uses this one document.
    void initTestCase() {
        QVERIFY(temp.isValid());
        const ToolDescriptor* tool = FindToolByName("crossword");
        QVERIFY(tool);
        auto outcome = tool->read(test::ReadFixture("crossword/good/pets.lxx"), "lxx", CodePage::Western1252);
        QVERIFY(outcome.ok && outcome.document && outcome.document->HasPuzzle());
        crossword.document = std::move(outcome.document);
    }

    // The English catalogue is loaded because the tests compare English captions such as
    // "Solution" and "Worksheet". The heading font starts as Arial at 14 points, so the font tests
    // can check that the name and size survive.
    void init() {
        state = AppState{};
        state.LanguageIndex = LanguageEnglish;
        LoadCatalogue(LanguageEnglish, state.Catalogue);
        state.HeadingFont = FontRecord{"Arial", 14, true, false, 0};
        delete platform;
        platform = new ScriptedPlatform;
        hub = std::make_unique<ProgramHub>(state, *platform);
        owner = std::make_unique<QWidget>();
        // The shared crossword document keeps its drawing log across tests, so the log is cleared
        // here.
        crossword.drawn = 0;
        crossword.sheets.clear();
        crossword.previews.clear();
    }

    // Deletes the platform created by the last init.
    void cleanupTestCase() { delete platform; }

    // Worksheet and answer sheet through the dialogs to a PDF: the heading, the clue list and the
    // answer heading are on the pages.
    void printsWorksheetAndAnswerSheetToPdf() {
        // The modal action is queued before Print because Print runs the dialog at once and the
        // platform takes the next queued action for it.
        auto printing = MakePrinting(ToolCrossword);
        QSignalSpy finished(printing.get(), &SheetPrinting::PrintFinished);
        const QString worksheet = temp.filePath("worksheet.pdf");
        const QString answers = temp.filePath("answers.pdf");

        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            d.InstText()->setPlainText("Pets at \"home\"\nSolve the crossword."); // a pasted quote is dropped
            d.ClueOption(1)->setChecked(true);                                    // own clues
            Screenshot(d, "print_dialog");
            Click(d, "Command1");
        }));
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        // The dialog is modal, so the headings are stored when Print returns. The sheet itself
        // prints later on a timer, which is why PrintFinished is awaited with QTRY_COMPARE.
        printing->Print();
        // The typed line break is stored as \r\n and the quotes are gone. ClueOption(1) stores
        // mode 2; printOptionsByTool shows ClueOption(0) storing mode 1, so option i stores i + 1.
        QCOMPARE(state.InstructionsHeading, std::string("Pets at home\r\nSolve the crossword."));
        QCOMPARE(state.ClueMode, std::int16_t(2));
        QTRY_COMPARE(finished.count(), 1);
        // PrintFinished carries the answers flag first and success second; here the print
        // succeeded.
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        const QString worksheetText = lexorin::test::PdfText(worksheet);
        QVERIFY2(worksheetText.contains("Pets at home"), qPrintable(worksheetText));
        QVERIFY2(worksheetText.contains("A pet, purring") && worksheetText.contains("Has four wheels"),
                 qPrintable(worksheetText));

        // With a document name and an empty answers heading from init, the answer dialog proposes
        // "Solution - pets", as in answerHeadingProposal.
        state.DocumentName = "pets";
        platform->modalActions.push_back(WhenReady<GetTitle>([](GetTitle& d) {
            QCOMPARE(d.AnswerText()->text(), QString("Solution - pets"));
            Click(d, "Command1");
        }));
        platform->printerAnswers.push_back(PrintToPdf(answers));
        printing->PrintAnswers();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0).toBool(), true); // the answer sheet
        QCOMPARE(state.AnswersHeading, std::string("Solution - pets"));
        const QString answerText = lexorin::test::PdfText(answers);
        QVERIFY2(answerText.contains("Solution - pets"), qPrintable(answerText));
        // Two drawings: the worksheet (answers false), then the answer sheet (answers true).
        QCOMPARE(crossword.sheets, (std::vector<bool>{false, true}));
    }

    // Cancel in the print dialog shows no printer dialog; cancel in the printer dialog prints
    // nothing; a sheet that fails cancels the document and leaves no file.
    void cancelledOrFailedJobsPrintNothing_data() {
        // Both 1 and 2 cancel the print dialog.
        QTest::addColumn<int>("closeDialog"); // 0 OK, 1 Cancel, 2 Escape
        QTest::addColumn<bool>("cancelPrinter");
        QTest::addColumn<bool>("sheetFails");
        // The number of printer dialogs the platform should have counted.
        QTest::addColumn<int>("printerDialogs");
        QTest::newRow("print dialog cancelled") << 1 << false << false << 0;
        QTest::newRow("print dialog escaped") << 2 << false << false << 0;
        QTest::newRow("printer dialog cancelled") << 0 << true << false << 1;
        QTest::newRow("sheet fails") << 0 << false << true << 1;
    }
    void cancelledOrFailedJobsPrintNothing() {
        QFETCH(int, closeDialog);
        // Escape and Cancel are expected to behave the same.
        const bool cancelDialog = closeDialog != 0;
        QFETCH(bool, cancelPrinter);
        QFETCH(bool, sheetFails);
        QFETCH(int, printerDialogs);
        state.ActiveTool = ToolCrossword;
        // A cancelled dialog must leave "Before" in place and not store the "After" typed into the
        // box.
        state.InstructionsHeading = "Before";
        SheetFunction sheet = crossword.For(state);
        // The failing sheet prints some text before it returns false, so the row checks that a
        // page that was already started still leaves no file behind.
        if (sheetFails) {
            sheet = [](PageSurface& page, bool, bool) {
                page.Print("half a sheet");
                return false;
            };
        }
        SheetPrinting printing(*hub, owner.get(), PrintOptionsForTool(ToolCrossword), sheet);
        QSignalSpy finished(&printing, &SheetPrinting::PrintFinished);
        // The file name carries the data tag, so no row can find a file left by another row.
        const QString path = temp.filePath(QString("cancel-%1.pdf").arg(QTest::currentDataTag()));
        platform->modalActions.push_back(WhenReady<GetPrint>([closeDialog](GetPrint& d) {
            d.InstText()->setPlainText("After");
            if (closeDialog == 2)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                Click(d, closeDialog == 1 ? "Command2" : "Command1");
        }));
        // With no answer queued, the scripted printer dialog counts as cancelled.
        if (!cancelPrinter)
            platform->printerAnswers.push_back(PrintToPdf(path));
        printing.Print();
        // Cancelled rows expect ScratchFlag -1 and no PrintFinished at all; the other rows expect
        // one PrintFinished that reports failure.
        if (cancelDialog) {
            QCOMPARE(state.ScratchFlag, std::int16_t(-1));
            QCOMPARE(state.InstructionsHeading, std::string("Before"));
            // The print timers have run out and printed nothing.
            QVERIFY(test::WaitForShortTimers(&printing, 1000));
            QCOMPARE(finished.count(), 0);
        } else {
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(1).toBool(), false);
        }
        QCOMPARE(platform->printerDialogs, printerDialogs);
        // Every row leaves no file, including the sheet-fails row, where drawing had started.
        QVERIFY(!QFile::exists(path));
    }

    // The heading font keeps its size through every heading dialog when the font button is not used;
    // the text boxes show it at the display size.
    void headingSizeSurvivesDialogs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("displaySize");
        for (const char* dialog : {"GetPrint", "Headings", "GetTitle"}) {
            QTest::addRow("%s 9 pt", dialog) << QString(dialog) << 9 << 9;
            // A 24 pt heading is expected to show at 22 in the box while 24 stays stored; 9 pt
            // shows unchanged.
            QTest::addRow("%s 24 pt", dialog) << QString(dialog) << 24 << 22;
        }
    }
    // One modal action serves all three dialogs through HeadingDialogBase. GetTitle holds only the
    // answer box, so the text box is chosen by the dialog's object name.
    void headingSizeSurvivesDialogs() {
        QFETCH(QString, dialog);
        QFETCH(int, size);
        QFETCH(int, displaySize);
        auto printing = MakePrinting(ToolCrossword);
        state.HeadingFont.size = static_cast<std::int16_t>(size);
        state.InstructionsHeading = "Heading";
        int shown = 0;
        platform->modalActions.push_back([&shown](QDialog& d) {
            auto& heading = dynamic_cast<HeadingDialogBase&>(d);
            d.show();
            QTRY_VERIFY(heading.Ready());
            QWidget* box = d.findChild<QWidget*>(d.objectName() == "GetTitle" ? "AnswerText" : "InstText");
            QVERIFY(box);
            shown = box->font().pointSize();
            Click(d, "Command1");
        });
        // Each branch opens exactly one heading dialog: Print opens GetPrint, EditHeadings opens
        // Headings, and PrintAnswers opens GetTitle.
        if (dialog == "GetPrint")
            printing->Print();
        if (dialog == "Headings")
            printing->EditHeadings();
        if (dialog == "GetTitle")
            printing->PrintAnswers();
        QCOMPARE(shown, displaySize);
        // OK without the font button must keep the stored size and name.
        QCOMPARE(int(state.HeadingFont.size), size);
        QCOMPARE(state.HeadingFont.name, std::string("Arial"));
    }

    // The font chooser's size is stored; a cancelled colour chooser keeps the colour; Cancel in the
    // headings dialog changes nothing.
    void headingsDialogFontColourAndCancel() {
        auto printing = MakePrinting(ToolCrossword);
        state.InstructionsHeading = "Old";
        state.AnswersHeading = "Old answers";
        // The font chooser's answer is queued. The colour answer of -1 stands for a cancelled
        // colour chooser, which must keep the colour.
        platform->fontAnswers.push_back(FontRecord{"Times New Roman", 20, false, true, 0});
        platform->colourAnswers.push_back(-1);
        platform->modalActions.push_back(WhenReady<Headings>([](Headings& d) {
            QCOMPARE(d.InstText()->toPlainText(), QString("Old"));
            QCOMPARE(d.AnswerText()->text(), QString("Old answers"));
            Screenshot(d, "headings");
            Click(d, "ComFont");
            Click(d, "ComColour");
            // The chosen 20 pt font shows at 18 in the instructions box, while 20 is what is
            // stored.
            QCOMPARE(d.InstText()->font().pointSize(), 18);
            QCOMPARE(d.AnswerText()->font().family(), QString("Times New Roman"));
            d.InstText()->setPlainText(QString());
            d.AnswerText()->clear();
            QTest::keyClicks(d.AnswerText(), "New \"answers\""); // the quotes are refused
            QTest::keyClick(d.AnswerText(), Qt::Key_Return);     // Enter in the answer box is OK
        }));
        printing->EditHeadings();
        QCOMPARE(state.InstructionsHeading, std::string());
        QCOMPARE(state.AnswersHeading, std::string("New answers"));
        // Two beeps, one for each refused quote in "New \"answers\"", which leaves "New answers".
        QCOMPARE(platform->beeps, 2);
        QCOMPARE(state.HeadingFont, (FontRecord{"Times New Roman", 20, false, true, 0}));

        // A snapshot taken before a second round that picks Verdana and a colour and then cancels;
        // none of it may be stored.
        const AppState before = state;
        platform->fontAnswers.push_back(FontRecord{"Verdana", 30, true, false, 0});
        platform->colourAnswers.push_back(255);
        platform->modalActions.push_back(WhenReady<Headings>([](Headings& d) {
            Click(d, "ComFont");
            Click(d, "ComColour");
            d.InstText()->setPlainText("Changed");
            Click(d, "Command2");
        }));
        printing->EditHeadings();
        QCOMPARE(state.HeadingFont, before.HeadingFont);
        QCOMPARE(state.InstructionsHeading, before.InstructionsHeading);
        QCOMPARE(state.AnswersHeading, before.AnswersHeading);
    }

    // Tab in the instructions box moves on instead of typing a tab, in both dialogs that hold it.
    void tabLeavesTheInstructionsBox() {
        auto printing = MakePrinting(ToolCrossword);
        // The window is activated and awaited first, because focus and the Tab key are only
        // delivered to an active window. After Tab the text has no tab character and focus has
        // left the box.
        auto tabOut = [](QPlainTextEdit* box) {
            box->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box->window()));
            box->setFocus();
            QTest::keyClicks(box, "Words");
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(box->toPlainText(), QString("Words"));
            QVERIFY(!box->hasFocus());
        };
        platform->modalActions.push_back(WhenReady<Headings>([&](Headings& d) { tabOut(d.InstText()); }));
        printing->EditHeadings();
        platform->modalActions.push_back(WhenReady<GetPrint>([&](GetPrint& d) { tabOut(d.InstText()); }));
        printing->Print();
    }

    // A sheet that cannot be drawn says why: printing in a message box, the preview on its page.
    void previewSaysWhatPrintSays() {
        // Set once the printing exists, because the sheet function must call SheetFailed on the
        // printing it belongs to.
        SheetPrinting* printing = nullptr;
        bool fail = true;
        SheetFunction sheet = [&](PageSurface& page, bool answers, bool preview) {
            if (!fail)
                return crossword.For(state)(page, answers, preview);
            // The reason reaches the platform's message box when printing, and the failure label
            // when previewing.
            printing->SheetFailed("The clues do not fit.");
            return false;
        };
        state.ActiveTool = ToolCrossword;
        SheetPrinting owned(*hub, owner.get(), PrintOptionsForTool(ToolCrossword), sheet);
        printing = &owned;
        QSignalSpy finished(printing, &SheetPrinting::PrintFinished);
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) { Click(d, "Command1"); }));
        platform->printerAnswers.push_back(PrintToPdf(temp.filePath("fails.pdf")));
        printing->Print();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(platform->messages, QStringList{"The clues do not fit."});

        // An empty action lets ShowPreview return at once, while the preview screen stays
        // reachable through Preview().
        platform->modalActions.push_back([](QDialog&) {});
        printing->ShowPreview();
        QLabel* failure = printing->Preview().FailureLabel();
        QVERIFY(!failure->isHidden());
        QCOMPARE(failure->text(), QString("The clues do not fit."));
        // Drawn once more after the cause is gone: the page, and no message.
        fail = false;
        // A redraw that succeeds hides the label again, and the preview adds no message; the count
        // stays at the one from printing.
        printing->DrawPreview(false);
        QVERIFY(failure->isHidden());
        QCOMPARE(platform->messages.size(), 1);
    }

    // What each tool's print dialog and page setup offer, and what OK stores.
    void printOptionsByTool() {
        // A crossword without own clues: "Print own clues" disabled, a stored mode 2 falls back.
        state.ClueMode = 2;
        // A stored mode 2 with no own clues: OK without a choice falls back to 0, and page setup
        // with ClueOption(0) then stores 1.
        PrintOptions clueless = PrintOptionsForTool(ToolCrossword);
        clueless.hasOwnClues = [] { return false; };
        SheetPrinting crosswordPrinting(*hub, owner.get(), clueless, crossword.For(state));
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            QVERIFY(!d.ClueOption(1)->isEnabled());
            QVERIFY(!d.ClueOption(0)->isHidden());
            // The crossword offers no number-lines box.
            QVERIFY(d.NumberLinesBox()->isHidden());
            Click(d, "Command1");
        }));
        crosswordPrinting.Print();
        QCOMPARE(state.ClueMode, std::int16_t(0));
        platform->modalActions.push_back(WhenReady<PageSetup>([](PageSetup& d) {
            QVERIFY(!d.ClueOption(1)->isEnabled());
            d.ClueOption(0)->setChecked(true);
            Click(d, "Command1");
        }));
        crosswordPrinting.EditPageSetup();
        QCOMPARE(state.ClueMode, std::int16_t(1));

        // A Code Breaker text without line breaks: "Number lines" unticked and disabled; OK stores false.
        state.ActiveTool = ToolCode;
        state.NumberLines = true;
        state.TextHasLineBreaks = false;
        state.DoubleLineSpacing = false;
        SheetPrinting codePrinting(*hub, owner.get(), PrintOptionsForTool(ToolCode), crossword.For(state));
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            QVERIFY(!d.NumberLinesBox()->isHidden());
            QVERIFY(!d.NumberLinesBox()->isEnabled());
            QVERIFY(!d.NumberLinesBox()->isChecked());
            QVERIFY(d.ClueOption(0)->isHidden());
            // The second spacing option is double spacing, stored as DoubleLineSpacing true.
            d.SpacingOption(1)->setChecked(true);
            Click(d, "Command1");
        }));
        codePrinting.Print();
        QCOMPARE(state.NumberLines, false);
        QCOMPARE(state.DoubleLineSpacing, true);

        // With line breaks the box is offered and its tick is stored, in the answer dialog too.
        state.TextHasLineBreaks = true;
        platform->modalActions.push_back(WhenReady<GetTitle>([](GetTitle& d) {
            QVERIFY(d.NumberLinesBox()->isEnabled());
            QVERIFY(d.SpacingOption(1)->isChecked());
            d.NumberLinesBox()->setChecked(true);
            d.SpacingOption(0)->setChecked(true);
            Click(d, "Command1");
        }));
        codePrinting.PrintAnswers();
        QCOMPARE(state.NumberLines, true);
        QCOMPARE(state.DoubleLineSpacing, false);
        // OK in these dialogs left prints waiting on timers with no printer answer queued;
        // stopping the timers keeps them from running after the test.
        codePrinting.TimerPrintAnswers()->stop();
        crosswordPrinting.TimerPrint()->stop();
        codePrinting.TimerPrint()->stop();
    }

    // The answer heading proposed by Print Answers.
    void answerHeadingProposal_data() {
        QTest::addColumn<QString>("documentName");
        QTest::addColumn<QString>("answersHeading");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("untitled") << ""
                                  << ""
                                  << "Solution";
        QTest::newRow("named") << "animals"
                               << ""
                               << "Solution - animals";
        QTest::newRow("own heading kept") << "animals"
                                          << "Key"
                                          << "Key";
    }
    // Cancel is clicked, so the proposal is only looked at: the stored heading stays as given and
    // ScratchFlag is set to -1.
    void answerHeadingProposal() {
        QFETCH(QString, documentName);
        QFETCH(QString, answersHeading);
        QFETCH(QString, proposed);
        auto printing = MakePrinting(ToolCrossword);
        state.DocumentName = documentName.toStdString();
        state.AnswersHeading = answersHeading.toStdString();
        QString shown;
        platform->modalActions.push_back(WhenReady<GetTitle>([&shown](GetTitle& d) {
            shown = d.AnswerText()->text();
            Click(d, "Command2");
        }));
        printing->PrintAnswers();
        QCOMPARE(shown, proposed);
        QCOMPARE(state.ScratchFlag, std::int16_t(-1));
        QCOMPARE(QString::fromStdString(state.AnswersHeading), answersHeading);
    }

    // The hidden text: the wordsearch's case, only letters, at most FreeCellCount characters,
    // Enter only when full, padding on OK; an empty text asks for random letters.
    void hiddenTextEntry() {
        // Five free cells in upper case.
        auto printing = MakePrinting(ToolWordsearch);
        state.FreeCellCount = 5;
        state.LetterCase = 2; // upper case
        state.HiddenText.clear();
        QString afterTyping, count;
        bool acceptedEarly = true;
        platform->modalActions.push_back(WhenReady<GetText>([&](GetText& d) {
            // "a1b c" loses the digit and the space and is put into upper case, giving "ABC"; the
            // count label shows the cells left, 5 - 3 = 2.
            QTest::keyClicks(d.TextBox(), "a1b c");
            afterTyping = d.TextBox()->toPlainText();
            count = d.CountLabel()->text();
            Screenshot(d, "hidden_text");
            QTest::keyClick(d.TextBox(), Qt::Key_Return); // three of five: ignored
            acceptedEarly = d.isHidden();
            // OK pads the three letters with X up to five, giving "ABCXX", and reports no cancel.
            Click(d, "Command1");
        }));
        printing->AskText(1);
        QCOMPARE(afterTyping, QString("ABC"));
        QCOMPARE(count, QString("2"));
        QVERIFY(!acceptedEarly);
        QCOMPARE(state.HiddenText, std::string("ABCXX"));
        QCOMPARE(state.SaveCancelled, false);

        // A stored text is cut to the count and put into the case; Enter when full is OK; typing
        // beyond the count is swallowed.
        state.FreeCellCount = 4;
        state.LetterCase = 1; // lower case
        state.HiddenText = "HELLO";
        platform->modalActions.push_back(WhenReady<GetText>([&](GetText& d) {
            afterTyping = d.TextBox()->toPlainText();
            QTest::keyClicks(d.TextBox(), "z");
            QCOMPARE(d.TextBox()->toPlainText(), QString("hell"));
            QTest::keyClick(d.TextBox(), Qt::Key_Return);
        }));
        printing->AskText(1);
        QCOMPARE(afterTyping, QString("hell"));
        QCOMPARE(state.HiddenText, std::string("hell"));

        // An empty hidden text: random fill.
        state.FillMode = 0;
        platform->modalActions.push_back(WhenReady<GetText>([](GetText& d) {
            d.TextBox()->clear();
            Click(d, "Command1");
        }));
        printing->AskText(1);
        QCOMPARE(state.FillMode, std::int16_t(-1));
        QCOMPARE(state.HiddenText, std::string());

        // Cancel leaves the text and reports the cancel.
        state.HiddenText = "abcd";
        platform->modalActions.push_back(WhenReady<GetText>([](GetText& d) {
            QTest::keyClick(d.TextBox(), Qt::Key_Backspace);
            Click(d, "Command2");
        }));
        printing->AskText(1);
        QCOMPARE(state.HiddenText, std::string("abcd"));
        QCOMPARE(state.SaveCancelled, true);

        // A paste keeps only what typing would: letters, in the wordsearch's case, up to the count.
        state.FreeCellCount = 5;
        state.LetterCase = 2;
        state.HiddenText.clear();
        // "d e\n1f" pastes as "DEF" with 2 left; the second paste "ghijk" keeps only "GH", giving
        // "DEFGH" with no padding needed.
        platform->modalActions.push_back(WhenReady<GetText>([&](GetText& d) {
            d.TextBox()->insertPlainText("d e\n1f");
            afterTyping = d.TextBox()->toPlainText();
            count = d.CountLabel()->text();
            d.TextBox()->insertPlainText("ghijk");
            Click(d, "Command1");
        }));
        printing->AskText(1);
        QCOMPARE(afterTyping, QString("DEF"));
        QCOMPARE(count, QString("2"));
        QCOMPARE(state.HiddenText, std::string("DEFGH"));
    }

    // The extra word or phrase: any character, at most 60, Enter is OK at any length, no count shown.
    void extraPhraseEntry() {
        // AskText(2) asks for the extra word or phrase, which takes any character and hides the
        // count.
        auto printing = MakePrinting(ToolWordScrambler);
        state.HiddenText = "old";
        bool countShown = true;
        platform->modalActions.push_back(WhenReady<GetText>([&](GetText& d) {
            countShown = !d.CountLabel()->isHidden();
            d.TextBox()->clear();
            // "Hi, 2 you!" is 10 characters, so of the 60 x's only 50 fit under the 60-character
            // limit.
            QTest::keyClicks(d.TextBox(), "Hi, 2 you!" + QString(60, 'x'));
            QCOMPARE(d.TextBox()->toPlainText().size(), 60);
            QTest::mouseClick(d.TextBox()->viewport(), Qt::LeftButton); // a click copies the whole text
            QCOMPARE(QGuiApplication::clipboard()->text(), d.TextBox()->toPlainText());
            // Enter accepts even though the box was never checked for a full count.
            QTest::keyClick(d.TextBox(), Qt::Key_Return);
        }));
        printing->AskText(2);
        QVERIFY(!countShown);
        QCOMPARE(state.HiddenText, "Hi, 2 you!" + std::string(50, 'x'));
    }

    // The preview: the worksheet first, the answer sheet and back, a redraw after a heading change,
    // and printing the sheet shown.
    void previewSwitchesRedrawsAndPrints() {
        auto printing = MakePrinting(ToolCrossword);
        state.InstructionsHeading = "First heading";
        state.AnswersHeading = "Key to the pets";
        // PreviewDrawn fires once when the preview opens, so each later click is awaited by the
        // next count.
        QSignalSpy drawn(printing.get(), &SheetPrinting::PreviewDrawn);
        QSignalSpy finished(printing.get(), &SheetPrinting::PrintFinished);
        const QString answersPdf = temp.filePath("preview-answers.pdf");
        QImage worksheet, answers, worksheetAgain, retitled;
        bool setupEnabled = false;
        QString showCaption;

        platform->modalActions.push_back([&](QDialog& d) {
            auto& preview = dynamic_cast<PreviewScreen&>(d);
            preview.show();
            QTRY_VERIFY(preview.Ready());
            QVERIFY(state.PreviewActive);
            // The crossword offers page setup from the preview; the maze test expects it disabled.
            setupEnabled = preview.SetupButton()->isEnabled();
            worksheet = preview.Page();
            Screenshot(preview, "preview");
            // The button names the other sheet: "Solution" while the worksheet is shown and
            // "Worksheet" while the answers are shown.
            QCOMPARE(preview.ShowButton()->text(), QString("Solution"));

            preview.ShowButton()->click();
            QTRY_COMPARE(drawn.count(), 2);
            answers = preview.Page();
            showCaption = preview.ShowButton()->text();

            preview.ShowButton()->click();
            QTRY_COMPARE(drawn.count(), 3);
            worksheetAgain = preview.Page();

            // Queued from inside the preview's action, because the headings dialog opens while the
            // preview is still modal.
            platform->modalActions.push_back(WhenReady<Headings>([](Headings& h) {
                h.InstText()->setPlainText("A much longer second heading for the pets");
                Click(h, "Command1");
            }));
            // The heading change alone triggers a redraw, the fourth drawing, and the page differs
            // from the first worksheet.
            preview.findChild<QPushButton*>("CommandHeadings")->click();
            QTRY_COMPARE(drawn.count(), 4);
            retitled = preview.Page();

            // Print from the preview prints the sheet on screen, so PrintFinished reports an
            // answer sheet that succeeded.
            preview.ShowButton()->click(); // the answer sheet, then print it
            QTRY_COMPARE(drawn.count(), 5);
            platform->printerAnswers.push_back(PrintToPdf(answersPdf));
            preview.PrintButton()->click();
            QTRY_COMPARE(finished.count(), 1);
            preview.findChild<QPushButton*>("CommandClose")->click();
        });
        printing->ShowPreview();

        QVERIFY(!worksheet.isNull());
        QVERIFY(setupEnabled);
        QCOMPARE(showCaption, QString("Worksheet"));
        QVERIFY(worksheet != answers);
        QCOMPARE(worksheetAgain, worksheet);
        QVERIFY(retitled != worksheet);
        QCOMPARE(state.InstructionsHeading, std::string("A much longer second heading for the pets"));
        // The six drawings in order: worksheet on opening, answers, worksheet, worksheet after the
        // heading change, answers, and the printed answer sheet.
        QCOMPARE(crossword.sheets, (std::vector<bool>{false, true, false, false, true, true}));
        // The preview draws the printed layout: it shows exactly what prints.
        QCOMPARE(crossword.previews, (std::vector<bool>{false, false, false, false, false, false}));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QVERIFY(lexorin::test::PdfText(answersPdf).contains("Key to the pets"));
        QVERIFY(!state.PreviewActive);
        // Printing from the preview opened no print or title dialog; only the preview and the
        // headings dialog went through the platform.
        QCOMPARE(platform->modalDialogs, (QStringList{"PreviewScreen", "Headings"}));
    }

    // A sheet of three pages: the preview pages through them, and printing sends all three.
    void previewPagesThroughALongSheet() {
        state.ActiveTool = ToolCode;
        // 150 lines of 12 pt text starting at y 900; EnsureRoom makes room for each line before it
        // is printed, and the test expects this to fill three pages.
        auto sheet = [](PageSurface& page, bool answers, bool) {
            page.SetFont({"Arial", 12, false, false});
            page.SetPosition(800, 900);
            for (int line = 1; line <= 150; ++line) {
                page.EnsureRoom(page.TextHeight());
                page.SetCurrentX(800);
                page.Print((answers ? "Answer " : "Line ") + std::to_string(line));
            }
            return true;
        };
        SheetPrinting printing(*hub, owner.get(), PrintOptionsForTool(ToolCode), sheet);
        QSignalSpy finished(&printing, &SheetPrinting::PrintFinished);
        const QString pdf = temp.filePath("three-pages.pdf");
        int pages = 0;
        bool pagingShown = false, previousAtFirst = true, nextAtLast = true;
        QImage first, second;
        QString label;
        platform->modalActions.push_back([&](QDialog& d) {
            auto& preview = dynamic_cast<PreviewScreen&>(d);
            preview.show();
            QTRY_VERIFY(preview.Ready());
            pages = preview.PageCount();
            // Records whether the paging controls are visible, and whether Previous is disabled on
            // the first page.
            pagingShown = preview.NextButton()->isVisible() && preview.PageLabel()->isVisible();
            previousAtFirst = preview.PreviousButton()->isEnabled();
            first = preview.Page();
            preview.NextButton()->click();
            second = preview.Page();
            Screenshot(preview, "preview_page_2");
            // From page two, PageDown reaches the last page: the label reads "3 / 3" and Next is
            // disabled.
            QTest::keyClick(&preview, Qt::Key_PageDown);
            label = preview.PageLabel()->text();
            nextAtLast = preview.NextButton()->isEnabled();
            QTest::keyClick(&preview, Qt::Key_PageUp);
            QCOMPARE(preview.PageShown(), 1);
            platform->printerAnswers.push_back(PrintToPdf(pdf));
            preview.PrintButton()->click();
            QTRY_COMPARE(finished.count(), 1);
            // Closes the preview directly rather than through a button click.
            preview.CloseClicked();
        });
        printing.ShowPreview();
        QCOMPARE(pages, 3);
        QVERIFY(pagingShown);
        QVERIFY(!previousAtFirst);
        QVERIFY(first != second);
        QCOMPARE(label, QString("3 / 3"));
        QVERIFY(!nextAtLast);
        const QString text = lexorin::test::PdfText(pdf);
        // The extracted text is expected to hold one form feed for each of the three pages.
        QCOMPARE(text.count('\f'), 3);
        QVERIFY(text.contains("Line 150") && text.contains("Line 1\n"));
    }

    // The Text Maze has no page setup; the Spanish layout makes the buttons taller.
    void previewByToolAndLanguage() {
        // The Spanish catalogue is loaded before the printing is made for the maze tool.
        LoadCatalogue(LanguageSpanish, state.Catalogue);
        state.LanguageIndex = LanguageSpanish;
        auto printing = MakePrinting(ToolMaze);
        int showHeight = 0;
        bool setupEnabled = true;
        platform->modalActions.push_back([&](QDialog& d) {
            auto& preview = dynamic_cast<PreviewScreen&>(d);
            preview.show();
            QTRY_VERIFY(preview.Ready());
            setupEnabled = preview.SetupButton()->isEnabled();
            showHeight = preview.ShowButton()->height();
            // If the disabled setup were acted on, a page setup dialog would appear in
            // modalDialogs; the test expects only the preview.
            preview.SetupClicked(); // ignored while disabled
        });
        printing->ShowPreview();
        QVERIFY(!setupEnabled);
        // In Spanish the show button is expected to be exactly Tw(525) high.
        QCOMPARE(showHeight, Tw(525));
        QCOMPARE(platform->modalDialogs, QStringList{"PreviewScreen"});
        // PreviewActive, true while the preview is open, is cleared again once it closes.
        QVERIFY(!state.PreviewActive);
    }

    // A tool window's Print command runs the print dialog with the tool's options and prints its
    // sheet with the chosen line numbering.
    void toolWindowPrintsThroughItsCommand() {
        const ToolDescriptor* code = FindToolByName("code");
        QVERIFY(code);
        // A Code Breaker fixture read as Western 1252 and checked to hold a puzzle.
        auto read = code->read(test::ReadFixture("code/good/vowels_given.txc"), "txc", CodePage::Western1252);
        QVERIFY(read.ok && read.document && read.document->HasPuzzle());
        state.ActiveTool = ToolCode;
        // Created with new and deleted at the end of the test.
        auto* window = new CodeWindow(*hub, std::move(read.document));
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        window->show();
        // Waits up to 2000 ms for set-up, which is where Print becomes enabled.
        QVERIFY(setUp.wait(2000));
        // With line breaks the number-lines box is enabled, so the dialog can tick it.
        state.TextHasLineBreaks = true;
        QSignalSpy finished(window->Printing(), &SheetPrinting::PrintFinished);
        const QString path = temp.filePath("code.pdf");
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            QVERIFY(!d.NumberLinesBox()->isHidden());
            QVERIFY(d.ClueOption(0)->isHidden());
            d.InstText()->setPlainText("Break the code");
            d.NumberLinesBox()->setChecked(true);
            Click(d, "Command1");
        }));
        platform->printerAnswers.push_back(PrintToPdf(path));
        QVERIFY(window->CommandEnabled(Command::Print));
        // Goes through the frame's action for Command::Print, the window's Print override and
        // SheetPrinting::Print.
        window->ActionFor(Command::Print)->trigger();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        QVERIFY(state.NumberLines);
        QVERIFY(lexorin::test::PdfText(path).contains("Break the code"));
        // The print timer is stopped before the window is deleted.
        window->Printing()->TimerPrint()->stop();
        state.SwitchingTools = true; // close without the save-changes question
        delete window;
    }

    // In Polish the captions the catalogue leaves to pictures are real Polish text.
    void polishCaptions() {
        // The Polish catalogue is loaded before the printing is made, and line breaks are set so
        // the spacing options apply.
        LoadCatalogue(LanguagePolish, state.Catalogue);
        state.LanguageIndex = LanguagePolish;
        auto printing = MakePrinting(ToolCode);
        state.TextHasLineBreaks = true;
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            // The expected captions are UTF-8 literals, so they are converted with fromUtf8.
            QCOMPARE(d.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Nagłówek / instrukcje:"));
            QCOMPARE(d.SpacingOption(1)->text(), QString::fromUtf8("Podwójna interlinia"));
            Click(d, "Command2");
        }));
        printing->Print();
    }
};

// Creates the application object and runs each private slot in turn; the moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestPrintUi)
#include "test_printui.moc"
