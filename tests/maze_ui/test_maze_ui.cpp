// The Text Maze's window, driven offscreen as a teacher would: a passage in the text box, mazes made,
// cancelled, refused and given up, the options dialog with its checks and its undo, printing to PDF,
// the exports, saving and reopening, and the texts carried between the text tools. Dialogs are
// answered by the scripted platform.

#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "maze/maze_builder.h"
#include "maze/maze_sheets.h"
#include "maze/route_file.h"
#include "maze/ui/maze_options.h"
#include "maze/ui/maze_window.h"
#include "print/recording_surface.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/program_shell.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "window_test_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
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

#include <set>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

// 150 letters, with spaces and punctuation between them.
const QString kFox = "Once upon a time, a little fox lived at the edge of a quiet forest. Every morning she walked "
                     "to the river, drank the cold water and watched the fish jump. One day she met a wise old owl "
                     "up there.";

using lexorin::test::PrintToPdf;
using lexorin::test::WhenReady;

// A stand-in for the Code Breaker and the Text Scrambler: it hands over its text and records what it got.
class TextTool : public ToolWindow {
public:
    // Builds the window's traits from the tool number, so the Code Breaker and Text Scrambler
    // registrations share one class and differ only in the traits they pass to ToolWindow.
    TextTool(ProgramHub& hub, int tool) : ToolWindow(hub, Traits(tool)) {}
    // Any tool other than ToolCode gets the ".txs" extension, so the Text Scrambler and every
    // other tool number fall into the same branch; the word list is always off.
    static ToolTraits Traits(int tool) {
        ToolTraits t;
        t.tool = tool;
        t.extension = tool == ToolCode ? ".txc" : ".txs";
        t.wordList = false;
        return t;
    }
    // Static, so a test sets it before the window exists and whichever TextTool instance is
    // switched away from hands it over. init does not reset it, so each test that relies on it
    // sets it first.
    static inline std::string toCarry;
    // The last content handed in by ReceiveContent, shared by every instance; init clears it
    // before each test so a comparison never sees text from an earlier test.
    static inline CarriedContent received;

protected:
    void SetUpTool() override {}
    void ReceiveContent(const CarriedContent& carried) override { received = carried; }
    // Only the third member of the carried content is filled, from toCarry; the first two are left
    // default-constructed.
    CarriedContent TakeContent() override { return {{}, {}, toCarry}; }
    void ClearDocument() override {}
    std::string WriteDocumentBytes() const override { return {}; }
    ToolReadResult ReadDocumentBytes(std::string_view, std::string_view) override { return {}; }
    // The entry area always reports empty, and the undo snapshot is a plain 0 that RestoreUndo
    // ignores, so these windows keep no undo history of their own.
    bool EntryAreaEmpty() const override { return true; }
    std::any CaptureUndo() const override { return 0; }
    void RestoreUndo(const std::any&) override {}
};

// Turns the QString into UTF-8 and then, through FromUtf8, into Western 1252 bytes: the byte form
// in which TextTool hands over text and in which received text is compared.
std::string Bytes(const QString& text) {
    return FromUtf8(text.toStdString(), CodePage::Western1252);
}

// Reads a whole file into a string for byte-for-byte comparison; callers judge success by
// comparing the content, not by the result of ReadFileBytes.
std::string FileBytes(const QString& path) {
    std::string bytes;
    ReadFileBytes(path.toStdString(), bytes);
    return bytes;
}

// The letters lie along the route in text order, each cell a neighbour of the one before, no cell
// twice, nothing else in the grid; in Spaced style no two cells touch unless they follow each other.
void CheckMaze(const MazeDocument& d, const std::string& letters, bool spaced) {
    // The route and the grid are indexed from 1, while letters is indexed from 0, so route step i
    // holds letter i - 1.
    const int n = int(letters.size());
    const int w = d.GridColumns;
    // The route must start at cell 1, the top-left cell, where the worksheet tells the pupil to
    // begin.
    QCOMPARE(int(d.MazeRoute[1]), 1);
    std::set<int> used;
    for (int i = 1; i <= n; ++i) {
        // The step number is put in the failure message so a bad cell can be traced to its place
        // in the text.
        const int cell = d.MazeRoute[std::size_t(i)];
        QVERIFY2(cell >= 1 && cell <= d.CellCount(), qPrintable(QString::number(i)));
        // The grid holds each letter as a byte value; casting through unsigned char keeps letters
        // above 127 from turning negative before the compare.
        QCOMPARE(int(d.MazeGrid[std::size_t(cell)]), int(static_cast<unsigned char>(letters[std::size_t(i - 1)])));
        if (i > 1)
            QVERIFY(MazeNeighbours(cell, d.MazeRoute[std::size_t(i - 1)], w));
        // insert returns false on a repeat, so any cell used twice by the route fails here.
        QVERIFY(used.insert(cell).second);
    }
    // Counts every non-empty cell; it must equal the letter count, so no cell off the route holds
    // a letter. With kFox that means exactly 150 filled cells.
    int filled = 0;
    for (int c = 1; c <= d.CellCount(); ++c)
        filled += d.MazeGrid[std::size_t(c)] > 0;
    QCOMPARE(filled, n);
    // In Spaced style every pair of steps at least two apart is checked for touching: for 150
    // letters that is 149 × 148 / 2 = 11,026 pairs.
    if (spaced)
        for (int i = 1; i <= n; ++i)
            for (int j = i + 2; j <= n; ++j)
                QVERIFY(!MazeNeighbours(d.MazeRoute[std::size_t(i)], d.MazeRoute[std::size_t(j)], w));
}

} // namespace

// init gives each test a fresh AppState, scripted platform, hub and temporary folder, and cleanup
// closes the windows and undoes the tool registrations, so no test sees another's windows or
// answers.
class TestMazeUi : public QObject {
    Q_OBJECT

    AppState state;
    // Created in init and deleted in cleanup; the hub holds a reference to the platform, so the
    // hub is deleted first.
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;

    // Opens the maze tool through the hub with any carried content and returns null when the hub
    // opens nothing.
    MazeWindow* Open(const CarriedContent& carried = {}) {
        auto* window = static_cast<MazeWindow*>(hub->OpenTool(ToolMaze, Qt::WindowNoState, carried));
        if (!window)
            return nullptr;
        // The random seed is fixed before set-up completes, so the builds that follow are
        // repeatable from run to run.
        window->SeedRandom(11);
        // The spy is made only after OpenTool returns and the result of its wait is not checked;
        // readiness is decided by window activation and by the "Text:" caption appearing.
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        setUp.wait(2000);
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        (void)QTest::qWaitFor([window] { return window->TextLabel()->text() == "Text:"; }, 2000);
        return window;
    }

    // Make Puzzle from the menu; true when the build finished (not refused, cancelled or given up).
    static bool Make(MazeWindow* w) {
        // The spy is made before the trigger so that a build ending inside the trigger call is
        // still recorded.
        QSignalSpy ended(w, &MazeWindow::BuildEnded);
        w->ActionFor(Command::MakePuzzle)->trigger();
        // A refused build never starts, so Building() is already false and this returns false
        // without waiting; a build that runs past ten seconds also counts as not finished.
        if (!w->Building() || !ended.wait(10000))
            return false;
        // The signal's first argument tells whether the build finished; cancelled and given-up
        // builds send false.
        return ended.at(0).at(0).toBool();
    }

    // Runs the options dialog once its values are loaded.
    void SetOptions(MazeWindow* w, std::function<void(MazeOptions&)> change) {
        // The dialog is modal, so its answer is queued with the platform before the trigger;
        // WhenReady runs the change only once the dialog has loaded its values.
        platform->modalActions.push_back(WhenReady<MazeOptions>(change));
        w->ActionFor(Command::Options)->trigger();
    }

    // Unchecks Smallest possible, types the two sizes and presses OK; because it presses OK
    // itself, other choices must be made before it runs.
    static std::function<void(MazeOptions&)> UserSize(int across, int down) {
        return [across, down](MazeOptions& o) {
            o.SmallestBox()->setChecked(false);
            o.AcrossBox()->setText(QString::number(across));
            o.DownBox()->setText(QString::number(down));
            o.OkButton()->click();
        };
    }

    // The document written out as file bytes, so before-and-after comparisons cover every saved
    // field at once.
    static std::string Saved(const MazeWindow* w) { return WriteMazeDocument(w->CurrentDocument()); }

private slots:
    void init() {
        // Each test starts from the English catalogue and the Western 1252 code page, which the
        // English captions and byte conversions in the tests expect.
        state = AppState();
        state.LanguageIndex = LanguageEnglish;
        LoadCatalogue(LanguageEnglish, state.Catalogue);
        SetActiveCodePage(CodePage::Western1252);
        state.ButtonsFolder = lexorin::test::DataFolder() + "Buttons/";
        state.RoutesFolder = lexorin::test::DataFolder() + "Routes/";
        state.PuzzleFont = {"Arial", 12, false, false, 0};
        state.HeadingFont = {"Arial", 14, true, false, 0};
        // The temporary folder becomes the current folder, with a trailing slash added.
        dir = new QTemporaryDir;
        state.CurrentFolder = dir->path().toStdString() + "/";
        platform = new ScriptedPlatform;
        hub = new ProgramHub(state, *platform);
        // Replacing these with no-ops keeps closing a window from showing the main menu or
        // quitting the test run.
        hub->showMainMenu = [](Qt::WindowStates) {};
        hub->quit = [] {};
        RegisterMazeWindow();
        RegisterToolWindow(ToolCode, [](ProgramHub& h) { return new TextTool(h, ToolCode); });
        RegisterToolWindow(ToolTextScrambler, [](ProgramHub& h) { return new TextTool(h, ToolTextScrambler); });
        // Only received is reset here; toCarry keeps its value until a test sets it again.
        TextTool::received = {};
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() {
        // Windows are closed before the hub that they refer to is deleted.
        lexorin::test::CloseAllToolWindows(state);
        delete hub;
        delete platform;
        delete dir;
        // Tool numbers 1 to 6 are unregistered so the next test's init registers its own factories
        // on a clean table.
        for (int t = 1; t <= 6; ++t)
            UnregisterToolWindow(t);
    }

    // The expected route file differs by style: the first prepared route a window takes for 150
    // letters, compact or spaced.
    void compactAndSpacedMazesFromA150LetterText_data() {
        QTest::addColumn<bool>("spaced");
        QTest::addColumn<QString>("routeFile"); // the first prepared route of a window
        QTest::newRow("compact") << false << "C156.txt";
        QTest::newRow("spaced") << true << "D152.txt";
    }
    // Makes a maze from kFox in either style, checks it against its route file and the maze rules,
    // checks the puzzle view and its commands, makes it again and goes back to the text.
    void compactAndSpacedMazesFromA150LetterText() {
        QFETCH(bool, spaced);
        QFETCH(QString, routeFile);
        MazeWindow* w = Open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Lexorin - Text Maze - Untitled"));
        // With no text, Make Puzzle starts disabled.
        QVERIFY(!w->CommandEnabled(Command::MakePuzzle));
        // Spaced is chosen while the text is still empty, so the options change has no maze to
        // rebuild.
        if (spaced)
            SetOptions(w, [](MazeOptions& o) {
                o.SpacedOption()->click();
                o.OkButton()->click();
            });
        w->TextBox()->setPlainText(kFox);
        // Only letters count: the spaces and punctuation of kFox are dropped, leaving 150.
        QCOMPARE(w->Letters().size(), std::size_t(150));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!w->CommandEnabled(Command::Print));

        QVERIFY(Make(w));
        QCOMPARE(QString::fromStdString(w->Builder().RouteFileName()), routeFile);
        const MazeDocument d = w->CurrentDocument();
        QCOMPARE(d.MazeSpaced, spaced);
        // The grid is the route file's.
        const auto route =
            ParseRouteFile(FileBytes(QString::fromStdString(lexorin::test::DataFolder() + "Routes/") + routeFile), 0);
        QVERIFY(route);
        QCOMPARE(d.GridColumns, route->columns);
        QCOMPARE(d.GridRows, route->rows);
        // The state's column count follows the size of the maze just made.
        QCOMPARE(int(state.GridColumns), d.GridColumns);
        CheckMaze(d, w->Letters(), spaced);
        QCOMPARE(w->AttemptsLabel()->text(), QString("Attempts: %1").arg(w->Builder().PretendTarget() + 1));

        // The puzzle view: the maze drawn at its size, the text gone, the commands of a finished maze.
        QVERIFY(w->PuzzleBox()->isVisible());
        QVERIFY(!w->TextBox()->isVisible());
        QVERIFY(!w->ProgressPanel()->isVisible());
        // The puzzle box is the maze's screen size divided by 15 and rounded up; a width of 4501
        // would give 301 pixels.
        QCOMPARE(w->PuzzleBox()->width(), int(std::ceil(MazeScreenWidth(d) / 15)));
        QCOMPARE(w->PuzzleBox()->height(), int(std::ceil(MazeScreenHeight(d) / 15)));
        for (Command c : {Command::Print, Command::Preview, Command::PrintAnswers, Command::Export, Command::Save,
                          Command::EntryView, Command::MakePuzzle})
            QVERIFY(w->CommandEnabled(c));
        // Puzzle View is disabled because the window is already on it, and Paste, Undo and Palette
        // have nothing to act on.
        for (Command c : {Command::PuzzleView, Command::Paste, Command::Undo, Command::Palette})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(state.DocumentChanged);

        // Making it again gives the next route file of the bucket.
        QVERIFY(Make(w));
        // A second build on the same text moves on to the next route file of the same group rather
        // than repeating the first.
        QCOMPARE(QString::fromStdString(w->Builder().RouteFileName()), QString(spaced ? "E152.txt" : "A156.txt"));
        CheckMaze(w->CurrentDocument(), w->Letters(), spaced);

        // The text view brings the text back, caret at the end.
        w->ActionFor(Command::EntryView)->trigger();
        QVERIFY(w->TextBox()->isVisible());
        QCOMPARE(w->TextBox()->toPlainText(), kFox);
        // The caret sits at the end, at a position equal to the full length of kFox, spaces and
        // punctuation included.
        QCOMPARE(w->TextBox()->textCursor().position(), int(kFox.size()));
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
    }

    // Changing the language at run time renames every caption through the language timer, and
    // Polish swaps the label's text tooltip for a picture tooltip.
    void captionsFollowTheLanguage() {
        MazeWindow* w = Open();
        QCOMPARE(w->TextLabel()->toolTip(), QString(" Enter the text you wish to appear in the maze. "));
        state.LanguageIndex = LanguageGerman;
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        // The captions change only when the timer fires, so the comparison below polls until the
        // Cancel button has its new text.
        w->StartLanguageTimer();
        // Expected captions are read from the catalogue just loaded, so the test needs no German
        // strings of its own.
        const auto text = [this](int entry) { return QString::fromStdString(CatalogueText(state.Catalogue, entry)); };
        QTRY_COMPARE(w->CancelButton()->text(), text(69));
        QCOMPARE(w->TextLabel()->text(), text(182) + ":");
        QCOMPARE(w->AttemptsLabel()->text(), text(146) + ": 0");
        QCOMPARE(w->windowTitle(), "Lexorin - " + text(62) + " - " + text(110));
        // In Polish the label's tooltip is a picture tooltip of the frame, not text.
        state.LanguageIndex = LanguagePolish;
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        w->StartLanguageTimer();
        QTRY_VERIFY(w->TextLabel()->toolTip().isEmpty());
        QCOMPARE(w->TextLabel()->text(), text(182) + ":");
    }

    // A cancelled build puts back the previous maze, the commands as they were and the size
    // settings, both when started from the menu and when started by a size change.
    void cancelGivesThePreviousMazeBackWithItsSize() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        const std::string before = Saved(w);
        const MazeDocument made = w->CurrentDocument();
        QVERIFY(made.SmallestPossible);

        // Cancel before the first step: the maze, its size and the commands come back unchanged.
        std::map<Command, bool> enabled;
        for (Command c : {Command::Print, Command::Undo, Command::MakePuzzle, Command::EntryView, Command::PuzzleView,
                          Command::Options, Command::Save})
            enabled[c] = w->CommandEnabled(c);
        QSignalSpy ended(w, &MazeWindow::BuildEnded);
        // The build is triggered directly instead of through Make so that it can be cancelled
        // while it runs.
        w->ActionFor(Command::MakePuzzle)->trigger();
        QVERIFY(w->Building());
        QVERIFY(w->ProgressPanel()->isVisible());
        // The attempts counter restarts at 0 when a build begins, and Open and Options stay
        // disabled while it runs.
        QCOMPARE(w->AttemptsLabel()->text(), QString("Attempts: 0"));
        QVERIFY(!w->CommandEnabled(Command::Open));
        QVERIFY(!w->CommandEnabled(Command::Options));
        w->CancelButton()->click();
        QVERIFY(ended.wait(5000));
        // false is the signal's value for a build that did not finish.
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!w->ProgressPanel()->isVisible());
        // Identical saved bytes prove the maze, the text and the options were all restored.
        QCOMPARE(Saved(w), before);
        QVERIFY(w->PuzzleBox()->isVisible());
        for (const auto& [command, on] : enabled)
            QCOMPARE(w->CommandEnabled(command), on);

        // A new size on the puzzle view makes a maze at once; cancelled, the maze comes back with
        // its own size and Smallest possible.
        SetOptions(w, UserSize(20, 20));
        QVERIFY(w->Building());
        QTest::keyClick(w->CancelButton(), Qt::Key_Escape); // Escape is the panel's Cancel
        QVERIFY(ended.wait(5000));
        // The same spy records both cancels, so the second result is entry 1.
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        QCOMPARE(Saved(w), before);
        // The column count and Smallest possible return to the cancelled maze's values, not the 20
        // × 20 just entered.
        QCOMPARE(int(state.GridColumns), made.GridColumns);
        QVERIFY(state.SmallestPossible);
    }

    // Two refusals come as message boxes, too short at 9 letters and too long at 213 letters in
    // Spaced style; a text too big for the user's box is told in the window's own two-line panel
    // instead.
    void refusedBuilds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spaced");
        QTest::addColumn<int>("side"); // the user's square, 0 for the smallest possible
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("panel");
        QTest::newRow("9 letters") << "abc def, ghi" << false << 0 << "Text too short !" << "";
        QTest::newRow("213 letters spaced") << QString(213, 'a') << true << 0 << "Text too long !" << "";
        QTest::newRow("26 letters in 5 x 5")
            << QString("abcdefghijklmnopqrstuvwxyz") << false << 5 << ""
            << "There is not enough space for your text.|Try a larger box or shorten the text.";
    }
    // Every refusal happens before a build starts: no attempts, no BuildEnded, and the window
    // stays on the text view.
    void refusedBuilds() {
        QFETCH(QString, text);
        QFETCH(bool, spaced);
        QFETCH(int, side);
        QFETCH(QString, message);
        QFETCH(QString, panel);
        MazeWindow* w = Open();
        SetOptions(w, [spaced, side](MazeOptions& o) {
            (spaced ? o.SpacedOption() : o.CompactOption())->click();
            if (side) {
                o.SmallestBox()->setChecked(false);
                o.AcrossBox()->setText(QString::number(side));
                o.DownBox()->setText(QString::number(side));
            }
            o.OkButton()->click();
        });
        w->TextBox()->setPlainText(text);
        QSignalSpy ended(w, &MazeWindow::BuildEnded);
        w->ActionFor(Command::MakePuzzle)->trigger();
        QVERIFY(!w->Building());
        QCOMPARE(w->Builder().AttemptCount(), 0);
        // The scripted platform collects message-box texts, so an empty expectation means no box
        // was shown.
        QCOMPARE(platform->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w->MessagePanel()->isVisible(), !panel.isEmpty());
        if (!panel.isEmpty()) {
            // The panel's two lines are joined with "|" to match the row's single expected string.
            QCOMPARE(w->MessageLine(0)->text() + "|" + w->MessageLine(1)->text(), panel);
            w->MessageOk()->click();
            QVERIFY(!w->MessagePanel()->isVisible());
        }
        // The text view stays, with nothing made.
        QVERIFY(w->TextBox()->isVisible());
        QVERIFY(!w->PuzzleMade());
        QVERIFY(!w->CommandEnabled(Command::Print));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QCOMPARE(ended.count(), 0);
    }

    // Twenty letters in Spaced style in a 5 × 5 box cannot be placed, so the build stops with the
    // attempts label reading 1001 and the give-up panel shown.
    void randomWalkGivesUp() {
        MazeWindow* w = Open();
        // Twenty letters cannot lie spaced in a 5 x 5 square.
        SetOptions(w, [](MazeOptions& o) {
            o.SpacedOption()->click();
            // UserSize presses OK itself, so Spaced has to be clicked before it runs inside the
            // same action.
            UserSize(5, 5)(o);
        });
        w->TextBox()->setPlainText("abcdefghijklmnopqrst");
        // The build starts and ends, but it reports false, so Make returns false.
        QVERIFY(!Make(w));
        QCOMPARE(w->AttemptsLabel()->text(), QString("Attempts: 1001"));
        QVERIFY(w->MessagePanel()->isVisible());
        QCOMPARE(w->MessageLine(0)->text(), QString("Sorry, I haven't managed it!"));
        QCOMPARE(w->MessageLine(1)->text(), QString("Try a larger box or shorten the text.  Or change to Compact."));
        QVERIFY(!w->PuzzleMade());
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!w->CommandEnabled(Command::Print));
        w->MessageOk()->click();
        QVERIFY(w->TextBox()->isVisible());
    }

    // Sizes the dialog refuses: 1 across and 4 by 2 are too small, 21 across is too big, and an
    // empty Down box is refused with a beep and no message.
    void optionsDialogChecksTheSize_data() {
        QTest::addColumn<QString>("across");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("message"); // empty: refused with a beep
        QTest::newRow("1 across") << "1" << "5" << "Box too small!";
        QTest::newRow("21 across") << "21" << "5" << "Box too big!";
        QTest::newRow("4 by 2") << "4" << "2" << "Box too small!";
        QTest::newRow("empty down") << "5" << "" << "";
    }
    // A refused OK leaves the dialog open with a message or a beep; then Cancel leaves the
    // document and the layout flag untouched.
    void optionsDialogChecksTheSize() {
        QFETCH(QString, across);
        QFETCH(QString, down);
        QFETCH(QString, message);
        MazeWindow* w = Open();
        const std::string before = Saved(w);
        SetOptions(w, [&](MazeOptions& o) {
            QCOMPARE(o.windowTitle(), QString("Options"));
            // Smallest possible starts checked, so this click unchecks it and enables the size
            // boxes.
            o.SmallestBox()->click();
            QVERIFY(o.AcrossBox()->isEnabled());
            o.AcrossBox()->setText(across);
            o.DownBox()->setText(down);
            o.OkButton()->click();
            // The checks run inside the modal action while the dialog is still up, which is the
            // only time they can see it.
            QVERIFY(o.isVisible()); // the dialog stays open
            QCOMPARE(platform->messages, message.isEmpty() ? QStringList() : QStringList{message});
            QCOMPARE(platform->beeps, message.isEmpty() ? 1 : 0);
            if (message.isEmpty())
                QCOMPARE(o.focusWidget(), static_cast<QWidget*>(o.DownBox()));
            o.CancelButton()->click();
        });
        QCOMPARE(Saved(w), before);
        QVERIFY(!state.LayoutOptionsChanged);
    }

    // A fresh window keeps Smallest possible from start-up, New turns it off, and the sizes typed
    // afterwards go straight into the document.
    void newTurnsSmallestPossibleOff() {
        MazeWindow* w = Open();
        // A freshly opened window keeps Smallest possible from start-up.
        SetOptions(w, [](MazeOptions& o) {
            QVERIFY(o.SmallestBox()->isChecked());
            QVERIFY(!o.AcrossBox()->isEnabled());
            QVERIFY(!o.BoxedBox()->isEnabled());
            // Boxes go only with Spaced.
            o.SpacedOption()->click();
            QVERIFY(o.BoxedBox()->isEnabled());
            o.BoxedBox()->setChecked(true);
            o.CompactOption()->click();
            QVERIFY(!o.BoxedBox()->isChecked());
            QVERIFY(!o.BoxedBox()->isEnabled());
            o.CancelButton()->click();
        });
        // New on a window with no maze clears Smallest possible in the shared state, so the next
        // dialog opens with the size boxes enabled.
        w->ActionFor(Command::New)->trigger();
        QVERIFY(!state.SmallestPossible);
        SetOptions(w, [](MazeOptions& o) {
            QVERIFY(!o.SmallestBox()->isChecked());
            QVERIFY(o.AcrossBox()->isEnabled());
            // After New the boxes show 20 by 20.
            QCOMPARE(o.AcrossBox()->text(), QString("20"));
            QCOMPARE(o.DownBox()->text(), QString("20"));
            // Enter in Across moves on to Down; Enter in Down is OK.
            o.AcrossBox()->setText("8");
            // Return in Across only moves focus on, while Return in Down acts as OK and closes the
            // dialog.
            QTest::keyClick(o.AcrossBox(), Qt::Key_Return);
            QVERIFY(o.isVisible());
            QCOMPARE(o.focusWidget(), static_cast<QWidget*>(o.DownBox()));
            o.DownBox()->setText("6");
            QTest::keyClick(o.DownBox(), Qt::Key_Return);
            QVERIFY(!o.isVisible());
        });
        // The document takes the typed 8 × 6 as its grid size.
        QCOMPARE(w->CurrentDocument().GridColumns, 8);
        QCOMPARE(w->CurrentDocument().GridRows, 6);
    }

    // A new fill character alone only redraws the maze: no build runs, only the display flag is
    // set, and Undo brings back both the saved bytes and the earlier picture.
    void fillChangedAloneIsRedrawnAndUndone() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        // The picture is kept as an image so it can be compared after the redraw and again after
        // the undo.
        const QImage before = w->PuzzleBox()->pixmap().toImage();
        const std::string saved = Saved(w);
        QSignalSpy ended(w, &MazeWindow::BuildEnded);
        SetOptions(w, [](MazeOptions& o) {
            o.FillBox()->setText("x");
            o.OkButton()->click();
        });
        QVERIFY(!w->Building());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(w->CurrentDocument().FillCharacter, int('x'));
        QVERIFY(state.DisplayOptionsChanged);
        QVERIFY(!state.LayoutOptionsChanged);
        QVERIFY(w->PuzzleBox()->pixmap().toImage() != before);
        QVERIFY(w->CommandEnabled(Command::Undo));

        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(Saved(w), saved);
        QVERIFY(w->PuzzleBox()->pixmap().toImage() == before);
        // One undo step was recorded, so Undo is disabled once it is used.
        QVERIFY(!w->CommandEnabled(Command::Undo));
    }

    // A new spread rebuilds the maze when changed on the puzzle view but drops it when changed on
    // the text view.
    void spreadChangedMakesANewMaze() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        // On the puzzle view a new spread makes a new maze at once.
        QSignalSpy ended(w, &MazeWindow::BuildEnded);
        SetOptions(w, [](MazeOptions& o) {
            o.SpacedOption()->click();
            o.BoxedBox()->setChecked(true);
            o.OkButton()->click();
        });
        // Spaced with boxes, chosen on the puzzle view, starts a build as soon as the dialog
        // closes.
        QVERIFY(w->Building());
        QVERIFY(ended.wait(10000));
        QVERIFY(ended.at(0).at(0).toBool());
        const MazeDocument d = w->CurrentDocument();
        QVERIFY(d.MazeSpaced);
        QVERIFY(d.BoxedLetters);
        CheckMaze(d, w->Letters(), true);

        // On the text view it drops the maze instead.
        w->ActionFor(Command::EntryView)->trigger();
        SetOptions(w, [](MazeOptions& o) {
            o.CompactOption()->click();
            o.OkButton()->click();
        });
        QVERIFY(!w->Building());
        QVERIFY(!w->PuzzleMade());
        QVERIFY(!w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::Print));
        QVERIFY(!w->CurrentDocument().BoxedLetters);
    }

    // Typing in the text drops the maze; a double quote is refused with a beep; Undo brings back
    // both the text and the maze.
    void editingTheTextDropsTheMazeUntilUndo() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        w->ActionFor(Command::EntryView)->trigger();
        // The entry view gives the text box focus, so the key clicks below land in it.
        QVERIFY(w->TextBox()->hasFocus());
        // One typed "!" is enough to drop the finished maze and to enable Undo.
        QTest::keyClick(w->TextBox(), Qt::Key_Exclam);
        QVERIFY(!w->PuzzleMade());
        QVERIFY(!w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::Print));
        QVERIFY(w->CommandEnabled(Command::Undo));
        QCOMPARE(w->TextBox()->toPlainText(), kFox + "!");
        // A double quote is refused with a beep: the documents keep texts between quotes.
        QTest::keyClick(w->TextBox(), Qt::Key_QuoteDbl);
        QCOMPARE(w->TextBox()->toPlainText(), kFox + "!");
        QCOMPARE(platform->beeps, 1);

        // Undo returns the text to kFox and restores the maze made from it, with Puzzle View and
        // Print enabled again.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->TextBox()->toPlainText(), kFox);
        QVERIFY(w->PuzzleMade());
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        QVERIFY(w->CommandEnabled(Command::Print));
        w->ActionFor(Command::PuzzleView)->trigger();
        QVERIFY(w->PuzzleBox()->isVisible());
    }

    // Prints the worksheet and the answer sheet to PDF through the scripted dialogs, then traces
    // the recorded solution lines cell by cell and checks the answer preview.
    void printBothSheetsToPdf() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        const MazeDocument d = w->CurrentDocument();
        // The spy's second argument tells whether each print job succeeded.
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);

        // The worksheet: an untitled Compact maze is offered its two lines of instructions.
        const QString worksheet = dir->filePath("worksheet.pdf");
        // Catalogue entries 190 and 191 joined by a newline are what an untitled Compact maze
        // offers.
        const QString instructions = QString::fromStdString(CatalogueText(state.Catalogue, 190) + "\n" +
                                                            CatalogueText(state.Catalogue, 191));
        platform->modalActions.push_back(WhenReady<GetPrint>([instructions](GetPrint& p) {
            QCOMPARE(p.InstText()->toPlainText(), instructions);
            QVERIFY(!p.ClueOption(0)->isVisible());
            // Command1 goes ahead with the print; the printer dialog that follows is answered by
            // the queued PDF target.
            p.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        w->ActionFor(Command::Print)->trigger();
        // Printing may finish after the trigger returns, so the count is polled.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        const QString sheet = lexorin::test::PdfText(worksheet);
        QVERIFY2(sheet.contains("Start at the top left corner."), qPrintable(sheet));
        // The top row of the maze, letter by letter.
        QString top;
        // Cells 1 to GridColumns are the top row; empty cells are skipped because they hold no
        // letter.
        for (int c = 1; c <= d.GridColumns; ++c)
            if (d.MazeGrid[std::size_t(c)] > 0)
                top += QChar(d.MazeGrid[std::size_t(c)]);
        // Spaces are removed from the PDF text before the search, so the row is found however its
        // letters are spaced on the page.
        QVERIFY2(QString(sheet).remove(' ').contains(top), qPrintable(top));

        const QString answers = dir->filePath("answers.pdf");
        // The title dialog for the answers offers "Solution", which must then appear in the PDF.
        platform->modalActions.push_back(WhenReady<GetTitle>([](GetTitle& t) {
            QCOMPARE(t.AnswerText()->text(), QString("Solution"));
            t.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(answers));
        w->ActionFor(Command::PrintAnswers)->trigger();
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(finished.at(1).at(1).toBool());
        QVERIFY(lexorin::test::PdfText(answers).contains("Solution"));

        // The answer sheet as it was printed: one line from the top-left cell through the cells of
        // the letters in the order of the text.
        RecordingSurface page;
        // The second flag asks for the answer sheet and the third for its preview form, here off.
        QVERIFY(w->DrawSheet(page, true, false));
        const auto lines = page.OpsOfKind(RecordingSurface::Kind::Line);
        const int n = int(w->Letters().size());
        // One line joins each pair of neighbouring letters, so 150 letters give 149 lines.
        QCOMPARE(int(lines.size()), n - 1);
        // The grid is centred across the page; the integer arithmetic is done before conversion to
        // double, so with 20 columns x0 = (11640 − 9000) / 2 = 1320.
        const double x0 = (11640 - d.GridColumns * 450) / 2;
        auto centre = [&](int cell) {
            // Column index (cell − 1) mod columns and row index (cell − 1) div columns, plus half
            // a cell; with 20 columns cell 23 lies in column 2, row 1, so its centre y is 2000 +
            // 390 + 195 = 2585.
            return QPointF(x0 + 450 * ((cell - 1) % d.GridColumns) + 225, 2000 + 390 * ((cell - 1) / d.GridColumns) + 195);
        };
        for (int i = 1; i < n; ++i) {
            const auto& line = lines[std::size_t(i - 1)];
            QCOMPARE(QPointF(line.x1, line.y1), centre(d.MazeRoute[std::size_t(i)]));
            QCOMPARE(QPointF(line.x2, line.y2), centre(d.MazeRoute[std::size_t(i + 1)]));
        }
        // The first line starts at the centre of the top-left cell.
        QCOMPARE(QPointF(lines[0].x1, lines[0].y1), centre(1));

        // The answer preview carries the text under the maze.
        RecordingSurface preview;
        // With the preview flag on, the sheet also carries the text under the maze.
        QVERIFY(w->DrawSheet(preview, true, true));
        QVERIFY(QString::fromStdString(preview.AllText()).contains("Once upon"));
        w->ActionFor(Command::Preview)->trigger();
        // The platform records the names of the modal dialogs it has shown; Preview shows the one
        // named PreviewScreen.
        QCOMPARE(platform->modalDialogs.last(), QString("PreviewScreen"));
    }

    // The offered instructions follow the style, the document name and the language: a named
    // Spaced maze has its name on the first line, and Polish gets its own text.
    void printDialogOffersTheInstructions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("spaced");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("offered");
        QTest::newRow("spaced, named") << int(LanguageEnglish) << true << "fox"
                                       << "fox\nStart at the top left corner.  Following the line of letters, try to "
                                          "make sense of it.";
        // The Polish catalogue leaves these to pictures: their real text is offered.
        QTest::newRow("polish compact") << int(LanguagePolish) << false << ""
                                        << QString::fromUtf8("Zacznij od lewego górnego rogu. Poruszając się w prawo, "
                                                             "w lewo, w górę lub w dół, spróbuj odczytać tekst.\nMoże "
                                                             "pomóc rysowanie linii po drodze, bo żadna litera nie jest "
                                                             "użyta dwa razy.");
    }
    // Checks only what the print dialog offers, then cancels it.
    void printDialogOffersTheInstructions() {
        QFETCH(int, language);
        QFETCH(bool, spaced);
        QFETCH(QString, name);
        QFETCH(QString, offered);
        state.LanguageIndex = std::int16_t(language);
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        // Polish text needs the Central 1250 code page; the Western one is set back at the end,
        // and init sets it again before each test.
        if (language == LanguagePolish)
            SetActiveCodePage(CodePage::Central1250);
        MazeWindow* w = Open();
        if (spaced)
            SetOptions(w, [](MazeOptions& o) {
                o.SpacedOption()->click();
                o.OkButton()->click();
            });
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        // The name is set after the maze is made, just before printing, where it becomes the first
        // line of the offered text.
        state.DocumentName = name.toStdString();
        platform->modalActions.push_back(WhenReady<GetPrint>([offered](GetPrint& p) {
            QCOMPARE(p.InstText()->toPlainText(), offered);
            // Command2 cancels, so the printer dialog never opens.
            p.findChild<QPushButton*>("Command2")->click();
        }));
        w->ActionFor(Command::Print)->trigger();
        QCOMPARE(platform->printerDialogs, 0); // cancelled: nothing prints
        SetActiveCodePage(CodePage::Western1252);
    }

    // Each export choice is made from the panel, and the clipboard then holds the text, the puzzle
    // picture or the solution picture.
    void exportsToTheClipboard() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText("Line one,\nline two!");
        QVERIFY(Make(w));
        // Opens the export panel, picks the option named by its catalogue number and presses OK;
        // the panel must close afterwards.
        auto exportChoice = [w](int entry) {
            w->ActionFor(Command::Export)->trigger();
            QVERIFY(w->ExportPanel()->isVisible());
            w->ExportPanel()->findChild<QRadioButton*>(QString("ExportOption(%1)").arg(entry))->click();
            w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
            QVERIFY(!w->ExportPanel()->isVisible());
        };
        // Copy Puzzle is the one chosen when the panel opens.
        w->ActionFor(Command::Export)->trigger();
        // Option 142, Copy Puzzle, is preselected; Cancel closes the panel without exporting.
        QVERIFY(w->ExportPanel()->findChild<QRadioButton*>("ExportOption(142)")->isChecked());
        w->ExportPanel()->findChild<QPushButton*>("ExportCancel")->click();

        // Option 139 puts the text, line break included, on the clipboard and shows the clip icon.
        exportChoice(139);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Line one,\nline two!"));
        QVERIFY(w->ClipIcon()->isVisible());
        exportChoice(142);
        const QImage puzzle = QGuiApplication::clipboard()->image();
        const MazeDocument d = w->CurrentDocument();
        // The picture is the maze's picture size divided by 15 and rounded up.
        QCOMPARE(puzzle.width(), int(std::ceil(MazePictureWidth(d) / 15)));
        QCOMPARE(puzzle.height(), int(std::ceil(MazePictureHeight(d) / 15)));
        exportChoice(140);
        const QImage solution = QGuiApplication::clipboard()->image();
        QCOMPARE(solution.size(), puzzle.size());
        // The solution has the same size as the puzzle but differs from it, since its line is
        // drawn.
        QVERIFY(solution != puzzle); // the solution line is drawn
    }

    // Saves, reopens and saves again with byte-identical files, then shows that a Text Scrambler
    // file brings only its text.
    void savedMazeReopensByteForByte() {
        MazeWindow* w = Open();
        w->TextBox()->setPlainText(kFox);
        QVERIFY(Make(w));
        const int columns = w->CurrentDocument().GridColumns;
        const QString path = dir->filePath("fox.txm");
        platform->saveAnswers.push_back(path);
        w->ActionFor(Command::SaveAs)->trigger();
        // Save As clears the changed flag and names the window after the file.
        QVERIFY(!state.DocumentChanged);
        QCOMPARE(w->windowTitle(), QString("Lexorin - Text Maze - fox"));
        const std::string bytes = FileBytes(path);
        // Smallest possible is kept as 100 on the across value; the value itself stays as it was.
        const auto lines = QString::fromStdString(bytes).split("\r\n");
        // The thirteenth CRLF line starts with the across value plus 100 while Smallest possible
        // is on; 16 columns would be written as 116.
        QCOMPARE(lines.at(12).split(' ', Qt::SkipEmptyParts).at(0).toInt(), columns + 100);
        QCOMPARE(w->CurrentDocument().GridColumns, columns);
        QVERIFY(state.SmallestPossible);

        // Exit shows no modal dialog because nothing is left unsaved.
        w->ActionFor(Command::Exit)->trigger(); // nothing to ask: the document is saved
        QVERIFY(platform->modalDialogs.isEmpty());
        delete w;
        // The state is cleared before reopening, so only the file can turn Smallest possible back
        // on.
        state.SmallestPossible = false;
        MazeWindow* again = Open();
        platform->openAnswers.push_back(path);
        again->ActionFor(Command::Open)->trigger();
        QCOMPARE(again->windowTitle(), QString("Lexorin - Text Maze - fox"));
        QVERIFY(again->PuzzleMade());
        QVERIFY(again->PuzzleBox()->isVisible());
        QVERIFY(again->CommandEnabled(Command::Print));
        QVERIFY(state.SmallestPossible);
        QCOMPARE(again->TextBox()->toPlainText(), kFox);
        const QString copy = dir->filePath("copy.txm");
        platform->saveAnswers.push_back(copy);
        again->ActionFor(Command::SaveAs)->trigger();
        // The file saved after reopening must equal the first file byte for byte, and no message
        // was shown along the way.
        QCOMPARE(FileBytes(copy), bytes);
        QVERIFY(platform->messages.isEmpty());

        // A Text Scrambler file brings only its text, without asterisks, into an untitled text view.
        platform->openAnswers.push_back(QString::fromStdString(lexorin::test::FixturesFolder() + "/maze/good/scrambled.txs"));
        again->ActionFor(Command::Open)->trigger();
        QCOMPARE(again->TextBox()->toPlainText(), QString("The quick\nfox"));
        QCOMPARE(again->windowTitle(), QString("Lexorin - Text Maze - Untitled"));
        QVERIFY(!again->PuzzleMade());
        QVERIFY(again->TextBox()->isVisible());
        QVERIFY(!again->CommandEnabled(Command::Print));
    }

    // Three maze files: one with no maze, one with a maze but no route, and one whose grid is cut
    // short and is refused with a message.
    void openingMazeFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("puzzle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no maze") << "good/no_maze.txm" << false << "no_maze" << false;
        QTest::newRow("no route") << "good/no_route.txm" << true << "no_route" << false;
        // A maze whose cells end early is no maze: its text and options stay, untitled.
        QTest::newRow("cut in the grid") << "broken/cut_in_grid.txm" << false << "Untitled" << true;
    }
    void openingMazeFiles() {
        QFETCH(QString, file);
        QFETCH(bool, puzzle);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // Every fixture's text begins with "Hello", and that text is kept even when the maze in
        // the file is refused.
        MazeWindow* w = Open();
        platform->openAnswers.push_back(QString::fromStdString(lexorin::test::FixturesFolder() + "/maze/") + file);
        w->ActionFor(Command::Open)->trigger();
        QCOMPARE(platform->messages.size(), refused ? 1 : 0);
        QCOMPARE(w->windowTitle(), "Lexorin - Text Maze - " + name);
        QVERIFY(w->TextBox()->toPlainText().startsWith("Hello"));
        QCOMPARE(w->PuzzleMade(), puzzle);
        QCOMPARE(w->PuzzleBox()->isVisible(), puzzle);
        QCOMPARE(w->TextBox()->isVisible(), !puzzle);
        QCOMPARE(w->CommandEnabled(Command::Print), puzzle);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        if (puzzle) {
            // Without route entries the answer sheet shows the maze and its frame, but no line.
            RecordingSurface page;
            // A maze without route entries draws one frame box and no lines on the answer sheet.
            QVERIFY(w->DrawSheet(page, true, false));
            QVERIFY(page.OpsOfKind(RecordingSurface::Kind::Line).empty());
            QCOMPARE(page.OpsOfKind(RecordingSurface::Kind::Box).size(), std::size_t(1));
        }
    }

    // Texts move between the text tools through SwitchTool: the maze window cuts what arrives to
    // 400 characters, hands its text out whole, and drops asterisks from Text Scrambler text.
    void textsCarriedBetweenTools() {
        // From the Code Breaker: a 450-character text arrives cut to 400.
        QString text;
        // "Abc, def. " is 10 characters long, so 45 rounds make exactly 450 and the truncate
        // leaves it as it is.
        while (text.size() < 450)
            text += "Abc, def. ";
        text.truncate(450);
        TextTool::toCarry = Bytes(text);
        auto* code = static_cast<TextTool*>(hub->OpenTool(ToolCode, Qt::WindowNoState));
        QSignalSpy codeSetUp(code, &ToolWindow::SetUpDone);
        QVERIFY(codeSetUp.wait(2000));
        // QPointer becomes null when the source window is deleted by the switch, which the polls
        // below wait for.
        QPointer<ToolWindow> source = code;
        code->SwitchTool(ToolMaze);
        QTRY_VERIFY(source.isNull());
        QCOMPARE(state.ActiveTool, ToolMaze);
        auto* w = qobject_cast<MazeWindow*>(hub->ActiveWindow());
        QVERIFY(w);
        QTRY_COMPARE(w->TextBox()->toPlainText(), text.left(400));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        // Text that arrives from another tool does not mark the maze document as changed.
        QVERIFY(!state.DocumentChanged);

        // To the Code Breaker the text goes whole, and the maze window's text and maze are cleared.
        w->TextBox()->setPlainText(text);
        QVERIFY(Make(w));
        // The dialog that the switch raises is answered with its ComNo button.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        QPointer<MazeWindow> maze = w;
        w->SwitchTool(ToolCode);
        QTRY_VERIFY(maze.isNull());
        // The Code Breaker receives all 450 characters, not the 400 the maze window takes in.
        QTRY_COMPARE(TextTool::received.text, Bytes(text));

        // From the Text Scrambler: without asterisks, at most 400 characters.
        TextTool::toCarry = Bytes("Th*e c*at " + text);
        // The active window is now the Code Breaker TextTool, which is switched on to a Text
        // Scrambler window.
        auto* scrambler = dynamic_cast<TextTool*>(hub->ActiveWindow());
        QVERIFY(scrambler);
        scrambler->SwitchTool(ToolTextScrambler);
        auto* from = dynamic_cast<TextTool*>(hub->ActiveWindow());
        QSignalSpy fromSetUp(from, &ToolWindow::SetUpDone);
        QVERIFY(fromSetUp.wait(2000));
        from->SwitchTool(ToolMaze);
        QTRY_VERIFY(qobject_cast<MazeWindow*>(hub->ActiveWindow()));
        w = qobject_cast<MazeWindow*>(hub->ActiveWindow());
        // The Text Scrambler's text arrives as "The cat " followed by text, cut to 400.
        QTRY_COMPARE(w->TextBox()->toPlainText(), ("The cat " + text).left(400));
    }

    // From a real shell start, the main menu's ComOption(3) button hides the menu and opens an
    // untitled Text Maze on its text view.
    void mainMenuOpensTheTextMaze() {
        QTemporaryDir config;
        // Both variables point at the temporary folder, so the settings read below come from the
        // file written here.
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // English, the tip box dismissed.
        WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                        " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        AppState shellState;
        {
            ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
            // quit is made a no-op before Start so that nothing in the test can end the
            // application.
            shell.Hub().quit = [] {};
            shell.Start();
            QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
            shell.MainMenu()->findChild<QPushButton*>("ComOption(3)")->click();
            auto* w = qobject_cast<MazeWindow*>(shell.Hub().ActiveWindow());
            QVERIFY(w);
            QVERIFY(!shell.MainMenu()->isVisible());
            QCOMPARE(shellState.ActiveTool, ToolMaze);
            QTRY_COMPARE(w->windowTitle(), QString("Lexorin - Text Maze - Untitled"));
            QVERIFY(w->TextBox()->isVisible());
            shellState.SwitchingTools = true;
            delete w;
        }
        // The shell's scope has ended; posted deferred deletions are carried out now so that they
        // do not run during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init before and cleanup
// after each test function.
QTEST_MAIN(TestMazeUi)
#include "test_maze_ui.moc"
