// The Crossword Maker's window, driven offscreen as a teacher would: typing into the boxes, making the
// puzzle, cancelling, picking letters for a hidden word, options, undo, paste, printing to PDF, the
// exports, saving and reopening, and the content carried between tools. Dialogs are answered by the
// scripted platform.

#include "crossword/sheets.h"
#include "crossword/ui/cross_options.h"
#include "crossword/ui/crossword_window.h"
#include "crossword/ui/grid_window.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace lexorin;
using lexorin::test::PrintToPdf;
using lexorin::test::RecordingWindow;
using lexorin::test::ScriptedPlatform;
using lexorin::test::WhenReady;

namespace {

// One row of the word list: the word goes in the row's word box (FrenchBox) and the clue goes in
// its clue box (EnglishBox).
struct Entry {
    QString word;
    QString clue;
};

// Ten French words with accented letters (é, â, ê, è, ç), each with a French clue. Several tests
// type them to get a full puzzle that comes out the same on every run.
const QList<Entry> kTenWords = {
    {"maison", "Où l'on habite"},      {"école", "On y apprend"},      {"élève", "Il apprend"},
    {"château", "Maison du roi"},      {"forêt", "Beaucoup d'arbres"}, {"crème", "Du lait épais"},
    {"garçon", "Un jeune homme"},      {"fenêtre", "On regarde par"},  {"cahier", "On y écrit"},
    {"rivière", "De l'eau qui coule"},
};

// Ten Polish words with letters such as ł, ą, ę, ż and ń, which only the Central European code
// page holds. The Polish row of tenWordsMakeThePuzzle uses them.
const QList<Entry> kPolishWords = {
    {"łódka", "Pływa po wodzie"}, {"szkoła", "Tu się uczymy"}, {"książka", "Czytamy ją"}, {"ręka", "Ma pięć palców"},
    {"mąka", "Do chleba"},        {"słoń", "Duże zwierzę"},    {"żaba", "Skacze"},        {"kolano", "Część nogi"},
    {"okno", "Patrzymy przez"},   {"kawa", "Pijemy rano"},
};

} // namespace

// Lets QList<Entry> serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Entry>)

class TestCrosswordUi : public QObject {
    Q_OBJECT

    AppState state;
    // Made afresh in init and destroyed in cleanup, so every test function starts with a new
    // window bed. platform, hub and dir point into the bed and are valid only between those two
    // calls.
    std::unique_ptr<lexorin::test::WindowTestBed> bed;
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;

    // Opens the Crossword Maker through the bed, with content carried from another tool. Seeding
    // with 7 gives the same layout on every run, which the checks of fitted counts and left-out
    // words rely on. A null window is returned unseeded.
    CrosswordWindow* Open(const CarriedContent& carried = {}) {
        auto* window = bed->Open<CrosswordWindow>(ToolCrossword, carried);
        if (window)
            window->SeedRandom(7);
        return window;
    }

    // Types through the window's key handling, one character at a time (QTest refuses non-Latin-1 text).
    static void Type(QWidget* box, const QString& text) {
        box->setFocus();
        // Each character is one key click with Key_unknown and the character as its text, so the
        // window's own key handling filters or converts it as it would a real key press.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Row i gets the word and then the clue of entries[i]. Rows beyond the list are left
    // untouched.
    static void TypeEntries(CrosswordWindow* w, const QList<Entry>& entries) {
        for (int i = 0; i < entries.size(); ++i) {
            Type(w->FrenchBox(i), entries[i].word);
            Type(w->EnglishBox(i), entries[i].clue);
        }
    }

    // Make Puzzle from the menu; true when the making finished (not cancelled).
    static bool Make(CrosswordWindow* w) {
        // The spy is made before the trigger, and wait counts only emissions from then on, for up
        // to ten seconds. A timeout gives false, as a cancel would. The first argument of the
        // first emission tells whether the making finished.
        QSignalSpy ended(w, &CrosswordWindow::MakingEnded);
        w->ActionFor(Command::MakePuzzle)->trigger();
        if (!ended.wait(10000))
            return false;
        return ended.at(0).at(0).toBool();
    }

    // A snapshot of the enabled state of sixteen commands. It is compared as a whole before and
    // after an action that should leave the window as it was.
    static std::map<Command, bool> Enabling(const ToolWindow* w) {
        std::map<Command, bool> enabled;
        for (Command c : {Command::New, Command::Open, Command::Save, Command::SaveAs, Command::Preview, Command::Print,
                          Command::PrintAnswers, Command::Undo, Command::MakePuzzle, Command::Paste, Command::CopyList,
                          Command::Export, Command::EntryView, Command::PuzzleView, Command::Options, Command::Palette})
            enabled[c] = w->CommandEnabled(c);
        return enabled;
    }

    // The letter cells of the layout, in index order.
    static std::vector<int> LetterCells(const CrosswordWindow* w) {
        // A cell holds a letter when its LetterGrid value is above zero. Cells come out in
        // ascending index order, so front() is the lowest letter cell and back() the highest.
        std::vector<int> cells;
        const auto& grid = w->CurrentDocument().Layout.LetterGrid;
        for (int i = 0; i < CrosswordCells; ++i)
            if (grid[static_cast<std::size_t>(i)] > 0)
                cells.push_back(i);
        return cells;
    }

    // Clicks the centre of a cell on the grid dialog's board, which toggles that cell's mark.
    static void ClickCell(GridWindow& g, int cell) {
        QTest::mouseClick(g.Board(), Qt::LeftButton, {}, g.Board()->CellCentre(cell));
    }

    // Drags letter k of the ordering panel onto slot `slot`.
    static void DragToSlot(GridWindow& g, int k, int slot) {
        // Letters are numbered from 1, as the ordering panel numbers them.
        DragLetter* letter = g.Selection(k);
        const QPoint grab(letter->width() / 2, letter->height() / 2);
        QTest::mousePress(letter, Qt::LeftButton, {}, grab);
        // The slot's geometry is in its parent's coordinates. Subtracting the letter's position
        // turns that point into the letter's own coordinates, which the move and release events
        // need when the slot and the letter share one parent.
        const QPoint target = g.Slot(slot)->geometry().center();
        // The move is built by hand so that it carries the left button as held between the press
        // and the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(target - letter->pos()),
                         letter->mapToGlobal(target - letter->pos()), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(letter, &move);
        QTest::mouseRelease(letter, Qt::LeftButton, {}, target - letter->pos());
    }

    // Marks `cells` and orders the letters as `order` gives (slot of letter k = order[k-1]).
    void ScriptSelection(std::vector<int> cells, std::vector<int> order) {
        // Queues an action for the next Grid dialog. It clicks each cell to mark it, and OK
        // switches to the ordering panel with Done greyed. Letter k is then dragged to slot
        // order[k-1], and Done is clicked once every letter has a slot. For example, order {2, 1}
        // puts the first marked cell in slot 2 and the second in slot 1. cells and order are
        // captured by value because the action runs later, when the dialog opens.
        platform->modalActions.push_back([cells, order](QDialog& d) {
            auto& g = dynamic_cast<GridWindow&>(d);
            g.show();
            for (int cell : cells)
                ClickCell(g, cell);
            g.OkButton()->click();
            QVERIFY(g.OrderingPanel()->isVisible());
            QVERIFY(!g.DoneButton()->isEnabled());
            for (std::size_t k = 0; k < order.size(); ++k)
                DragToSlot(g, int(k) + 1, order[k]);
            QVERIFY(g.DoneButton()->isEnabled());
            g.DoneButton()->click();
        });
    }

    // Forty plain French words in one string, split on single spaces into exactly forty rows.
    static QStringList FortyWords() {
        return QString("maison ecole eleve chateau foret creme garcon fenetre cahier riviere "
                       "table chaise porte lampe livre stylo crayon gomme regle sac "
                       "pomme poire banane orange citron fraise cerise raisin melon peche "
                       "chien chat lapin souris cheval vache mouton canard poule oiseau")
            .split(' ');
    }

    // Moves the letter board's keyboard cursor from cell `from` to cell `to` with the arrow keys.
    static void ArrowTo(CellBoard* board, int from, int to) {
        // Moves across the columns first, then the rows, one arrow key per cell, stepping toward
        // the target. Going from a cell in column 5 to one in column 2 sends three Left keys. The
        // final check fails if any key did not move the cursor by exactly one cell.
        for (int c = from % GridSide; c != to % GridSide; c += c < to % GridSide ? 1 : -1)
            QTest::keyClick(board, c < to % GridSide ? Qt::Key_Right : Qt::Key_Left);
        for (int r = from / GridSide; r != to / GridSide; r += r < to / GridSide ? 1 : -1)
            QTest::keyClick(board, r < to / GridSide ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(board->CursorCell(), to);
    }

    // Tab (or Shift+Tab) from the focus until `target` has it; false when it never does.
    static bool TabTo(QWidget* target, bool back = false) {
        // Sends at most 40 presses. When nothing has the focus, the key goes to the target's
        // window instead. Returns whether the target got the focus.
        for (int i = 0; i < 40 && !target->hasFocus(); ++i) {
            QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : target->window();
            QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return target->hasFocus();
    }

    // A caption as it shows, without its access key mark.
    static QString Shown(QString text) {
        // "&&" shows as a literal "&", and a single "&" marks the access key. So "&&" is parked as
        // \x01 while the marks are removed, and "Save && &Close" becomes "Save & Close".
        return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
    }

    // Every entry of `actions` has an access key, none used twice; menus are checked all the way down.
    static void CheckAccessKeys(const QList<QAction*>& actions, const QString& where) {
        // Keys are compared lower-cased, so "&File" and "&find" count as one key. Each menu level
        // has its own set, because access keys only need to differ among the items of one menu. A
        // set smaller than the count of non-separator entries means a key was repeated.
        QSet<QString> keys;
        int entries = 0;
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            ++entries;
            // A caption without a single "&" gives an empty mnemonic, which QVERIFY2 reports along
            // with the menu path.
            const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
            QVERIFY2(!key.isEmpty(), qPrintable(where + ": " + action->text()));
            keys << key;
            if (action->menu())
                CheckAccessKeys(action->menu()->actions(), where + " > " + Shown(action->text()));
        }
        QVERIFY2(keys.size() == entries, qPrintable(where + ": an access key is used twice"));
    }

private slots:
    void init() {
        bed = std::make_unique<lexorin::test::WindowTestBed>(state);
        platform = &bed->platform;
        hub = &bed->hub;
        dir = &bed->dir;
        RegisterCrosswordWindow();
        // The Wordsearch and Word Scrambler tools are registered as RecordingWindow, which keeps
        // the content carried to it in RecordingWindow::received. Clearing that here keeps one
        // test's handover out of the next test.
        RegisterToolWindow(ToolWordsearch, [](ProgramHub& h) { return new RecordingWindow(h, ToolWordsearch, ".lxw", true); });
        RegisterToolWindow(ToolWordScrambler, [](ProgramHub& h) { return new RecordingWindow(h, ToolWordScrambler, ".lxs", true); });
        RecordingWindow::received = {};
    }

    // Destroys the bed, and with it the windows and the temporary folder of this test.
    void cleanup() { bed.reset(); }

    void tenWordsMakeThePuzzle_data() {
        // Each row gives a code page, ten entries to type in it, and a capital byte that the laid
        // grid must contain in that code page.
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<int>("accentedCapital"); // a capital the grid must hold, in the code page
        QTest::newRow("western accents") << int(CodePage::Western1252) << kTenWords << 0xC9;   // É
        QTest::newRow("polish letters") << int(CodePage::Central1250) << kPolishWords << 0xA3; // Ł
    }
    // Typing the ten rows enables Make Puzzle. Making lays all ten, switches to the puzzle view
    // and swaps the enabled commands. Show Words then brings back the same texts.
    void tenWordsMakeThePuzzle() {
        QFETCH(int, codePage);
        QFETCH(QList<Entry>, entries);
        QFETCH(int, accentedCapital);
        // The code page is chosen before the window opens and the words are typed, because the
        // grid byte checked below is a byte of this code page.
        SetActiveCodePage(CodePage(codePage));
        CrosswordWindow* w = Open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Lexorin - Crossword Maker - Untitled"));
        // With no word typed there is nothing to make.
        QVERIFY(!w->CommandEnabled(Command::MakePuzzle));
        TypeEntries(w, entries);
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(w->FrenchBox(i)->text(), entries[i].word);
            QCOMPARE(w->EnglishBox(i)->text(), entries[i].clue);
        }
        // Typing clues switches the clue mode to own clues.
        QCOMPARE(state.ClueMode, std::int16_t(ClueModeOwnClues));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(w->CommandEnabled(Command::CopyList));
        // There is nothing to print before a puzzle exists.
        QVERIFY(!w->CommandEnabled(Command::Print));

        QVERIFY(Make(w));
        const CrosswordDocument d = w->CurrentDocument();
        QCOMPARE(d.Layout.FittedCount, 10);
        QVERIFY(!w->SorryPanel()->isVisible());
        // The grid stores capitals as code-page bytes, so a laid accented word shows up as that
        // byte: É in the Western row and Ł in the Polish row.
        QVERIFY(std::count(d.Layout.LetterGrid.begin(), d.Layout.LetterGrid.end(), accentedCapital) > 0);
        // The puzzle view: the crossword drawn, the list gone, the commands of a finished puzzle.
        QVERIFY(w->PuzzleBox()->isVisible());
        QVERIFY(!w->WordList()->isVisible());
        // The shown pixmap is the puzzle's screen size divided by 15 and rounded up in each
        // direction. For example, a width of 4510 gives ceil(300.67) = 301 pixels.
        const auto size = CrosswordScreenSizeOf(d);
        QCOMPARE(w->PuzzleBox()->pixmap().width(), int(std::ceil(size.width / 15)));
        QCOMPARE(w->PuzzleBox()->pixmap().height(), int(std::ceil(size.height / 15)));
        for (Command c : {Command::Print, Command::Preview, Command::PrintAnswers, Command::Export, Command::Save,
                          Command::EntryView})
            QVERIFY(w->CommandEnabled(c));
        for (Command c : {Command::PuzzleView, Command::CopyList, Command::Paste, Command::Undo, Command::Palette})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(w->SelectAction()->isEnabled());
        // Making a puzzle marks the document as changed.
        QVERIFY(state.DocumentChanged);

        // Show Words brings the list back with the same texts.
        w->ActionFor(Command::EntryView)->trigger();
        QVERIFY(w->WordList()->isVisible());
        QVERIFY(!w->PuzzleBox()->isVisible());
        QCOMPARE(w->FrenchBox(3)->text(), entries[3].word);
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::EntryView));
        // Back in the word view, the first word box takes the focus.
        QVERIFY(w->FrenchBox(0)->hasFocus());
    }

    void captionsFollowTheLanguage() {
        CrosswordWindow* w = Open();
        // The Words label and the Select letters caption both come from the catalogue. After the
        // language changes, the window takes the new texts up through StartLanguageTimer, so the
        // first new caption is awaited with QTRY_COMPARE.
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Words:"));
        QCOMPARE(Shown(w->SelectAction()->text()), QString::fromStdString(CatalogueText(state.Catalogue, 240)));
        state.LanguageIndex = LanguageGerman;
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        w->StartLanguageTimer();
        // The label is the catalogue text with a colon appended.
        const QString words = QString::fromStdString(CatalogueText(state.Catalogue, 143)) + ":";
        QTRY_COMPARE(w->findChild<QLabel*>("Label1")->text(), words);
        QCOMPARE(Shown(w->SelectAction()->text()), QString::fromStdString(CatalogueText(state.Catalogue, 240)));
        QCOMPARE(w->CancelButton()->text(), QString::fromStdString(CatalogueText(state.Catalogue, 69)));
    }

    void cancelGivesThePreviousStateBack() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        const CrosswordDocument before = w->CurrentDocument();
        const auto enabling = Enabling(w);

        // Cancel before the first attempt: the puzzle and the puzzle view come back unchanged.
        QSignalSpy ended(w, &CrosswordWindow::MakingEnded);
        w->ActionFor(Command::MakePuzzle)->trigger();
        // While a making runs, the cancel box shows and Open is greyed.
        QVERIFY(w->CancelBox()->isVisible());
        QVERIFY(!w->CommandEnabled(Command::Open));
        w->ActionFor(Command::MakePuzzle)->trigger(); // a second Make Puzzle while one runs is ignored
        w->CancelButton()->click();
        QVERIFY(ended.wait(5000));
        // A cancelled making reports false.
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!w->CancelBox()->isVisible());
        QVERIFY(w->CurrentDocument() == before);
        QVERIFY(w->PuzzleExists());
        QVERIFY(w->PuzzleBox()->isVisible());
        // Every command in the snapshot has its earlier enabled state back.
        QVERIFY(Enabling(w) == enabling);

        // From the word view with no puzzle, opening a menu cancels: the list comes back as it was.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        // New opens a dialog, which the queued action answers with its ComNo button. The word view
        // then comes up empty for two new words.
        w->ActionFor(Command::New)->trigger();
        Type(w->FrenchBox(0), "chat");
        Type(w->FrenchBox(1), "table");
        const CrosswordDocument words = w->CurrentDocument();
        // Showing and hiding the Edit menu while this making runs ends it as a cancel. The second
        // emission is false, and the two typed words stay with no puzzle.
        w->ActionFor(Command::MakePuzzle)->trigger();
        QMenu* edit = w->menuBar()->findChild<QMenu*>("mnuEdit");
        edit->popup(QPoint(0, 0));
        edit->hide();
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        QVERIFY(w->CurrentDocument() == words);
        QVERIFY(!w->PuzzleExists());
        QVERIFY(w->WordList()->isVisible());
        QCOMPARE(w->FrenchBox(1)->text(), QString("table"));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!w->CommandEnabled(Command::PuzzleView));
        QVERIFY(!w->CommandEnabled(Command::Print));
    }

    // Each row gives an interface language and the sorry message expected when only one of two
    // words is laid.
    void sorryPanelForWordsThatCannotCross_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("english") << int(LanguageEnglish) << "Sorry! I have only managed 1 words.";
        // The Polish message is a picture in the catalogue: its real text takes the place.
        QTest::newRow("polish") << int(LanguagePolish) << "Przykro mi! Udało mi się zmieścić tylko 1 wyrazów.";
    }
    // The Sorry panel names the words left out and offers to keep trying: the search runs with the
    // progress panel, Cancel puts the layout back, and left to run it keeps the fuller layout.
    void keepTryingFromTheSorryPanel() {
        // Forty words fill all forty rows. With seed 7, the test relies on some of them being left
        // out, so that the Sorry panel shows.
        CrosswordWindow* w = Open();
        const QStringList words = QString("myth gym lynx hymn crypt rhythm glyph syzygy buzz jump plum truck skull "
                                          "humdrum dumbstruck jazz llama kayak bazaar banana salad snack voodoo motto "
                                          "robot knob cocoon bombproof kiwi mimic civic bliss bikini zinc jewel "
                                          "fleece tweet beekeeper strength nevertheless")
                                      .split(' ');
        for (int i = 0; i < words.size(); ++i)
            Type(w->FrenchBox(i), words[i]);
        QVERIFY(Make(w));
        QVERIFY(w->SorryPanel()->isVisible());
        const CrosswordDocument before = w->CurrentDocument();
        const int fitted = before.Layout.FittedCount;
        QVERIFY(fitted < 40);
        std::vector<std::string> left = LeftOutWords(before.EntryWords, before.Layout);
        // The left-out list has one name for each word not fitted: 31 fitted words leave 9 names.
        QCOMPARE(static_cast<int>(left.size()), 40 - fitted);
        QCOMPARE(w->LeftOutLabel()->text(), QString::fromStdString(WordListText("Words left out:", left)));
        QVERIFY(w->KeepTryingButton()->isVisible());
        QCOMPARE(w->KeepTryingButton()->text(), QString("Keep trying"));

        // This spy is made after the first Make, so it sees the Keep trying run first. The later
        // Make adds its own emission here as well, which is why the last emission is read at the
        // end.
        QSignalSpy ended(w, &CrosswordWindow::MakingEnded);
        w->KeepTryingButton()->click();
        QVERIFY(w->CancelBox()->isVisible());
        QVERIFY(!w->SorryPanel()->isVisible());
        QVERIFY(!w->CommandEnabled(Command::Print));
        // Cancelling Keep trying restores the layout it started from, the puzzle view and Print.
        w->CancelButton()->click();
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!w->CancelBox()->isVisible());
        QVERIFY(w->CurrentDocument() == before);
        QVERIFY(w->PuzzleBox()->isVisible());
        QVERIFY(w->CommandEnabled(Command::Print));

        // A fresh Make gives a count to compare with. Keep trying, left to run, must then fit
        // strictly more words, and the Sorry panel stays only while fewer than forty are fitted.
        QVERIFY(Make(w));
        QVERIFY(w->SorryPanel()->isVisible());
        const int again = w->CurrentDocument().Layout.FittedCount;
        w->KeepTryingButton()->click();
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.last().at(0).toBool(), true);
        QVERIFY(!w->CancelBox()->isVisible());
        QVERIFY(w->PuzzleBox()->isVisible());
        const int now = w->CurrentDocument().Layout.FittedCount;
        QVERIFY(now > again);
        QCOMPARE(w->SorryPanel()->isVisible(), now < 40);
        QVERIFY(w->CommandEnabled(Command::Print));
    }

    // Two words that share no letter are made in the row's language. The Sorry panel shows with
    // that language's message, then follows a language change, and closes with Return.
    void sorryPanelForWordsThatCannotCross() {
        QFETCH(int, language);
        QFETCH(QString, message);
        state.LanguageIndex = std::int16_t(language);
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        CrosswordWindow* w = Open();
        Type(w->FrenchBox(0), "abc");
        // "abc" and "xyz" share no letter, so one is laid and the other left out. Which one is
        // left out depends on the layout, so either ending is accepted.
        Type(w->FrenchBox(1), "xyz");
        QVERIFY(Make(w));
        QVERIFY(w->SorryPanel()->isVisible());
        QCOMPARE(w->SorryLabel()->text(), message);
        QVERIFY(w->LeftOutLabel()->text().endsWith(" abc") || w->LeftOutLabel()->text().endsWith(" xyz"));
        // Falling short still leaves a puzzle that can be printed.
        QVERIFY(w->PuzzleExists());
        QVERIFY(w->CommandEnabled(Command::Print));
        // The panel follows a change of language.
        state.LanguageIndex = std::int16_t(language == LanguageGerman ? LanguageFrench : LanguageGerman);
        // Switches to a language other than the row's: German, or French when the row is German.
        // The label then shows SorryText for one word in the new language, and the panel's OK has
        // the focus.
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        w->StartLanguageTimer();
        QTRY_COMPARE(w->SorryLabel()->text(), QString::fromStdString(CrosswordGenerator::SorryText(state.Catalogue, 1)));
        // Return on its OK closes it.
        QVERIFY(w->SorryOk()->hasFocus());
        QTest::keyClick(w->SorryOk(), Qt::Key_Return);
        QVERIFY(!w->SorryPanel()->isVisible());
        QVERIFY(w->PuzzleBox()->isVisible());
    }

    // Marking and ordering the hidden word's letters without the mouse: arrows and Space on the board,
    // Tab to OK, then Space on the letters in the order of the hidden word.
    void lettersMarkedAndOrderedByKeyboard() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        const std::vector<int> cells = LetterCells(w);
        const int first = cells.front();
        const int last = cells.back();
        // Captured by reference: the action runs while the Select letters trigger below is in
        // progress, so first and last are still alive.
        platform->modalActions.push_back([&](QDialog& d) {
            auto& g = dynamic_cast<GridWindow&>(d);
            g.show();
            g.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&g));
            QTRY_VERIFY2(g.Board()->hasFocus(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"));
            // The board's cursor starts on the first letter cell, so Space marks that cell without
            // a move.
            QCOMPARE(g.Board()->CursorCell(), first);
            QTest::keyClick(g.Board(), Qt::Key_Space);
            ArrowTo(g.Board(), first, last);
            QTest::keyClick(g.Board(), Qt::Key_Space);
            // There are two marks, on the lowest and the highest letter cells.
            QCOMPARE(g.MarkCount(), 2);
            QVERIFY(TabTo(g.OkButton()));
            QTest::keyClick(g.OkButton(), Qt::Key_Return);
            QVERIFY(g.OrderingPanel()->isVisible());
            // The hidden word starts with the later letter.
            QVERIFY(g.Selection(1)->hasFocus());
            // After OK, the focus is on letter 1. Letter 2 is placed first, so it fills slot 1,
            // and letter 1 then fills slot 2, after which Done takes the focus.
            QVERIFY(TabTo(g.Selection(2)));
            QTest::keyClick(g.Selection(2), Qt::Key_Space);
            QVERIFY(!g.DoneButton()->isEnabled());
            QVERIFY(TabTo(g.Selection(1), true));
            QTest::keyClick(g.Selection(1), Qt::Key_Space);
            QVERIFY(g.DoneButton()->hasFocus());
            QTest::keyClick(g.DoneButton(), Qt::Key_Return);
        });
        w->SelectAction()->trigger();
        const CrosswordDocument d = w->CurrentDocument();
        QCOMPARE(d.SelectedBoxCount, 2);
        // Letter 1 is the lower marked cell, so the stored order comes out highest cell first.
        QVERIFY(d.CellSelected[std::size_t(first)] && d.CellSelected[std::size_t(last)]);
        QCOMPARE(d.SelectedOrder[0], last);
        QCOMPARE(d.SelectedOrder[1], first);
    }

    // Every menu and item has an access key of its own in every language, Alt and the key opens the
    // menu, and Select letters stands among the Crossword's own Edit items.
    void menusHaveAccessKeysInEveryLanguage() {
        CrosswordWindow* w = Open();
        QMenu* edit = w->menuBar()->findChild<QMenu*>("mnuEdit");
        const auto items = edit->actions();
        // value() returns a null pointer for an index outside the list, so a missing action makes
        // the comparisons fail without a crash.
        const auto select = items.indexOf(w->SelectAction());
        QCOMPARE(items.value(select - 1), w->ActionFor(Command::CopyList));
        QCOMPARE(items.value(select + 1), w->ActionFor(Command::Export));
        for (int language : {LanguageFrench, LanguageGerman, LanguageSpanish, LanguageItalian, LanguagePolish,
                             LanguagePortuguese, LanguageEnglish}) {
            // Each language is loaded and its captions awaited before the access keys are checked.
            // English comes last, so the Alt check below runs in English.
            state.LanguageIndex = std::int16_t(language);
            LoadCatalogue(language, state.Catalogue);
            w->StartLanguageTimer();
            QTRY_COMPARE(Shown(w->SelectAction()->text()),
                         QString::fromStdString(CatalogueText(state.Catalogue, 240)));
            CheckAccessKeys(w->menuBar()->actions(), QString::number(language));
        }
        // Alt with the Edit menu's own access key opens the menu, and Escape closes it again.
        const QKeySequence key = QKeySequence::mnemonic(edit->menuAction()->text());
        QTest::keyClick(w, key[0].key(), Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!edit->isVisible());
    }

    // Undo that brings the words back to the saved ones leaves nothing to ask about.
    void undoBackToTheSavedWordsAsksNothing() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        // The words are saved first, so they become the baseline to compare against.
        const QString path = dir->filePath("saved.lxx");
        platform->saveAnswers.push_back(path);
        w->ActionFor(Command::SaveAs)->trigger();
        QVERIFY(QFileInfo::exists(path));
        w->ActionFor(Command::EntryView)->trigger();
        // Typing in a word box drops the puzzle, so Print goes grey.
        Type(w->FrenchBox(0), "x");
        QVERIFY(!w->CommandEnabled(Command::Print));
        // Undo gives back the word and the puzzle that belonged to it.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->FrenchBox(0)->text(), kTenWords[0].word);
        QVERIFY(w->CommandEnabled(Command::Print));
        platform->openAnswers.push_back(path);
        // The words now equal the saved ones, so no SaveBox is shown before the open. modalDialogs
        // lists the names of the modal dialogs that were shown.
        w->ActionFor(Command::Open)->trigger();
        QVERIFY(!platform->modalDialogs.contains("SaveBox"));
        QVERIFY(w->PuzzleExists());
        // A real change still asks.
        w->ActionFor(Command::EntryView)->trigger();
        // A real change makes New open SaveBox, which is answered with ComNo.
        Type(w->FrenchBox(1), "y");
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        w->ActionFor(Command::New)->trigger();
        QVERIFY(platform->modalDialogs.contains("SaveBox"));
    }

    // A window smaller than its panel scrolls to every part of it; a large one shows it whole.
    void smallWindowScrolls() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        // 700 by 500 is smaller than the made puzzle's panel in both directions, so both scroll
        // bars get a range and show.
        w->resize(700, 500);
        QTRY_VERIFY(w->Stage()->horizontalScrollBar()->maximum() > 0);
        QVERIFY(w->Stage()->verticalScrollBar()->maximum() > 0);
        QTRY_VERIFY(w->Stage()->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(w->Stage()->verticalScrollBar()->isVisible());
        // Scrolled to the end, the panel's bottom-right corner is in view.
        w->Stage()->horizontalScrollBar()->setValue(w->Stage()->horizontalScrollBar()->maximum());
        w->Stage()->verticalScrollBar()->setValue(w->Stage()->verticalScrollBar()->maximum());
        // Once both bars are at their maximum, the panel's last pixel, mapped into viewport
        // coordinates, must lie inside the viewport.
        const QPoint corner = w->Panel()->mapTo(w->Stage()->viewport(), QPoint(w->Panel()->width() - 1, w->Panel()->height() - 1));
        QVERIFY(w->Stage()->viewport()->rect().contains(corner));
        // At 1200 by 900 the whole panel fits, so both ranges drop to 0.
        w->resize(1200, 900);
        QTRY_COMPARE(w->Stage()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(w->Stage()->horizontalScrollBar()->maximum(), 0);
        // Centred on the stage.
        auto centred = [w] {
            // The panel counts as centred when the two horizontal centres differ by at most one
            // pixel, which allows for an odd difference between the two widths.
            const QRect panel(w->Panel()->mapTo(w->Stage()->viewport(), QPoint(0, 0)), w->Panel()->size());
            return std::abs(panel.center().x() - w->Stage()->viewport()->rect().center().x()) <= 1;
        };
        QTRY_VERIFY(centred());
    }

    // A Polish letter with a French interface: the teacher is told once, in French, where the Central
    // European character set is chosen; the greyed palette letters say the same.
    void letterOfTheOtherCharacterSet() {
        state.LanguageIndex = LanguageFrench;
        LoadCatalogue(LanguageFrench, state.Catalogue);
        CrosswordWindow* w = Open();
        // Pasting "żółw" with the Western code page drops ż and ł, which that page lacks, and
        // keeps ó and w, giving "ów". A single French message names ż, the first letter refused,
        // along with the code page to choose and the menu path to it.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("żółw"));
        w->FrenchBox(0)->setFocus();
        QTest::keyClick(w->FrenchBox(0), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->FrenchBox(0)->text(), QString::fromUtf8("ów"));
        QCOMPARE(platform->messages.size(), 1);
        const QString told = platform->messages.first();
        QVERIFY2(told.startsWith(QString::fromUtf8("La lettre ż ")), qPrintable(told));
        QVERIFY(told.contains("Central European (Windows-1250)"));
        QVERIFY(told.contains(QString::fromUtf8("Affichage > Defaults > Jeu de caractères")));
        // Once a run: typing another such letter says nothing more.
        Type(w->FrenchBox(1), QString::fromUtf8("ł"));
        // Typing ł afterwards brings no second message, and the box stays empty.
        QCOMPARE(platform->messages.size(), 1);
        QCOMPARE(w->FrenchBox(1)->text(), QString());
        QAbstractButton* greyed = nullptr;
        // Finds the palette button whose glyph is ł. greyed stays null when there is none, and the
        // check below then fails before the tooltip is read.
        for (unsigned char code : CharPalette::Codes())
            if (PaletteGlyph(code) == U'ł')
                greyed = w->Palette()->ButtonFor(code);
        QVERIFY(greyed && !greyed->isEnabled());
        QVERIFY(greyed->toolTip().startsWith(QString::fromUtf8("La lettre ł ")));
    }

    // Five marked cells are ordered by dragging, then reopened and cancelled, then all unmarked.
    void fiveLettersMarkedAndOrderedByDragging() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        // The flag is cleared here, so a true value later can only come from the selection.
        state.DocumentChanged = false;
        const auto letters = LetterCells(w);
        const std::vector<int> cells(letters.begin(), letters.begin() + 5);
        // Letter k (the k-th marked cell in index order) goes to slot 6 - k: the reverse order.
        ScriptSelection(cells, {5, 4, 3, 2, 1});
        w->SelectAction()->trigger();
        QCOMPARE(platform->modalDialogs.last(), QString("Grid"));
        CrosswordDocument d = w->CurrentDocument();
        QCOMPARE(d.SelectedBoxCount, 5);
        // Slot p+1 holds letter 5-p, which is cells[4-p]. So slot 1 holds letter 5, the highest of
        // the five cells.
        for (int p = 0; p < 5; ++p)
            QCOMPARE(d.SelectedOrder[std::size_t(p)], cells[std::size_t(4 - p)]);
        for (int cell : cells)
            QVERIFY(d.CellSelected[std::size_t(cell)]);
        // The app state keeps the same count as the document.
        QCOMPARE(state.SelectedBoxCount, std::int16_t(5));
        QVERIFY(state.DocumentChanged);

        // Reopening with the same marks: the letters sit in their slots and OK is ready; Cancel keeps all.
        platform->modalActions.push_back([cells](QDialog& dialog) {
            // The dialog opens with the document's five marks. After OK, Done is ready at once and
            // letter 1 sits in slot 5, the reverse order. Back returns to marking, and unmarking
            // one cell and then Cancel leaves the document as it was.
            auto& g = dynamic_cast<GridWindow&>(dialog);
            g.show();
            QCOMPARE(g.MarkCount(), 5);
            g.OkButton()->click();
            QVERIFY(g.DoneButton()->isEnabled());
            QCOMPARE(g.Selection(1)->x, g.SlotX(5));
            QCOMPARE(g.Selection(1)->y, GridWindow::SlotRowY);
            g.BackButton()->click();
            QVERIFY(g.OkButton()->isEnabled());
            ClickCell(g, cells[0]); // unmark one, then think better of it
            QCOMPARE(g.MarkCount(), 4);
            g.CancelButton()->click();
        });
        w->SelectAction()->trigger();
        QVERIFY(w->CurrentDocument() == d);

        // OK with nothing marked closes at once with an empty selection.
        platform->modalActions.push_back([cells](QDialog& dialog) {
            // The dialog opens with the five cells already marked, so clicking each one unmarks
            // it. OK with no mark closes without the ordering panel, and the selection becomes
            // empty.
            auto& g = dynamic_cast<GridWindow&>(dialog);
            for (int cell : cells)
                ClickCell(g, cell);
            g.OkButton()->click();
            QVERIFY(!g.OrderingPanel()->isVisible());
        });
        w->SelectAction()->trigger();
        QCOMPARE(w->CurrentDocument().SelectedBoxCount, 0);
    }

    // Paint mode, switched on by a double-click, toggles the marks of cells the mouse moves into
    // with no button held.
    void paintModeMarksCellsTheMouseMovesInto() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        const auto letters = LetterCells(w);
        platform->modalActions.push_back([letters](QDialog& dialog) {
            auto& g = dynamic_cast<GridWindow&>(dialog);
            CellBoard* board = g.Board();
            auto send = [board](QEvent::Type type, int cell, Qt::MouseButton button, Qt::MouseButtons buttons) {
                const QPointF at = board->CellCentre(cell);
                QMouseEvent e(type, at, board->mapToGlobal(at), button, buttons, Qt::NoModifier);
                QApplication::sendEvent(board, &e);
            };
            const int a = letters[0], b = letters[1];
            // A double-click is a click (a mark) and then the paint mode.
            send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
            send(QEvent::MouseButtonDblClick, a, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
            QVERIFY(board->PaintMode());
            // The double-click only switches paint mode on; the count stays at the one mark from
            // the first click.
            QCOMPARE(g.MarkCount(), 1);
            // In paint mode, a move with no button held toggles the cell it enters, so b becomes
            // marked.
            send(QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);
            send(QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton); // still in the same cell: no toggle back
            QVERIFY(board->At(b).circled);
            send(QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton); // back into the first: unmarked
            QVERIFY(!board->At(a).circled);
            // One mark is left, on b.
            QCOMPARE(g.MarkCount(), 1);
            g.CancelButton()->click();
        });
        w->SelectAction()->trigger();
        // Cancel keeps the document's empty selection.
        QCOMPARE(w->CurrentDocument().SelectedBoxCount, 0);
    }

    // Marking stops at 20 cells, and empty cells cannot be marked at all.
    void aTwentyFirstMarkIsRefused() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        const auto letters = LetterCells(w);
        // At least 22 letter cells are required, more than the 21 distinct cells clicked below.
        QVERIFY(letters.size() > 21);
        // this is captured to reach platform from inside the action.
        platform->modalActions.push_back([letters, this](QDialog& dialog) {
            auto& g = dynamic_cast<GridWindow&>(dialog);
            for (int i = 0; i < 21; ++i)
                ClickCell(g, letters[std::size_t(i)]);
            // The 21st click is refused: the count stays at 20, and a single "Maximum 20!" message
            // is shown.
            QCOMPARE(g.MarkCount(), 20);
            QCOMPARE(platform->messages, QStringList{"Maximum 20!"});
            // An empty cell cannot be marked at all.
            const auto& grid = g.Board();
            // Only the first disabled cell is tried, and clicking it changes nothing.
            for (int cell = 0; cell < CrosswordCells; ++cell)
                if (!grid->At(cell).enabled) {
                    ClickCell(g, cell);
                    break;
                }
            QCOMPARE(g.MarkCount(), 20);
            g.CancelButton()->click();
        });
        w->SelectAction()->trigger();
        QCOMPARE(w->CurrentDocument().SelectedBoxCount, 0);
    }

    // Options apply a font and a background fill at once as one undo step. Cancel and Escape put
    // back what the dialog had applied.
    void fontAndFillChangedThenUndone() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        const QImage before = w->PuzzleBox()->pixmap().toImage();
        const FontRecord fontBefore = state.PuzzleFont;
        // The font and colour dialogs are answered from these queues, in order, when FontButton
        // and BackColourButton ask for a choice.
        platform->fontAnswers.push_back(FontRecord{"Times New Roman", 16, true, false, 0});
        platform->colourAnswers.push_back(ColourValue(255, 255, 0));
        platform->modalActions.push_back([](QDialog& dialog) {
            auto& o = dynamic_cast<CrossOptions&>(dialog);
            QCOMPARE(o.windowTitle(), QString("Options"));
            // The background colour button stays greyed until fill is ticked.
            QVERIFY(!o.BackColourButton()->isEnabled());
            o.FontButton()->click();
            o.FillBox()->click();
            QVERIFY(o.BackColourButton()->isEnabled());
            o.BackColourButton()->click();
            o.OkButton()->click();
        });
        w->ActionFor(Command::Options)->trigger();
        QCOMPARE(state.PuzzleFont.name, std::string("Times New Roman"));
        QCOMPARE(state.PuzzleFont.size, std::int16_t(16));
        QVERIFY(state.CrosswordBackgroundFill);
        QCOMPARE(state.CrosswordBackgroundColour, ColourValue(255, 255, 0));
        // The OK'd options redraw the puzzle and make one undo step.
        QVERIFY(w->PuzzleBox()->pixmap().toImage() != before); // the empty cells are filled on screen
        QVERIFY(w->CommandEnabled(Command::Undo));

        // Undo restores the font, the fill and the very same picture, and leaves nothing more to
        // undo.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(state.PuzzleFont, fontBefore);
        QVERIFY(!state.CrosswordBackgroundFill);
        QVERIFY(w->PuzzleBox()->pixmap().toImage() == before);
        QVERIFY(!w->CommandEnabled(Command::Undo));

        // Cancel puts back what was applied at once.
        platform->colourAnswers.push_back(ColourValue(0, 0, 255));
        // A colour answer is queued for each run, because choosing the colour asks the platform
        // again. Cancel must undo both the fill and the colour and leave no undo step.
        platform->modalActions.push_back([](QDialog& dialog) {
            auto& o = dynamic_cast<CrossOptions&>(dialog);
            o.FillBox()->click();
            o.BackColourButton()->click();
            o.CancelButton()->click();
        });
        w->ActionFor(Command::Options)->trigger();
        QVERIFY(!state.CrosswordBackgroundFill);
        QVERIFY(w->PuzzleBox()->pixmap().toImage() == before);
        QVERIFY(!w->CommandEnabled(Command::Undo));

        // So does Escape.
        platform->colourAnswers.push_back(ColourValue(0, 0, 255));
        platform->modalActions.push_back([](QDialog& dialog) {
            auto& o = dynamic_cast<CrossOptions&>(dialog);
            o.FillBox()->click();
            o.BackColourButton()->click();
            // reject() is the slot that Escape on a dialog calls.
            o.reject();
        });
        w->ActionFor(Command::Options)->trigger();
        QVERIFY(!state.CrosswordBackgroundFill);
        QVERIFY(w->PuzzleBox()->pixmap().toImage() == before);
    }

    // Pasting three lines at row 38 fills rows 38 and 39, filters the characters, and leaves the
    // rows above empty.
    void pasteIntoWordBox38KeepsTwoLines() {
        CrosswordWindow* w = Open();
        // Three lines with a quote, a CRLF and an LF. Only rows 38 and 39 are there to take them,
        // so the third line is dropped.
        QGuiApplication::clipboard()->setText("ma\"ison\r\nécole 2\nthird");
        w->FrenchBox(38)->setFocus();
        QTRY_VERIFY(w->CommandEnabled(Command::Paste));
        // Focusing row 38 scrolls the list so its top is at most -(38*360 - 6960), which is -6720.
        QVERIFY(w->ListTop() <= -(38 * 360 - 6960)); // the row was scrolled into view
        w->ActionFor(Command::Paste)->trigger();
        QCOMPARE(w->FrenchBox(38)->text(), QString("maison"));
        QCOMPARE(w->FrenchBox(39)->text(), QString("école")); // the space and the digit are filtered
        // The paste fills rows from the focused one down and leaves the rows above empty.
        for (int row = 0; row < 38; ++row)
            QVERIFY(w->FrenchBox(row)->text().isEmpty());
        // The document holds the word as Western-1252 bytes.
        QCOMPARE(w->CurrentDocument().EntryWords[39], FromUtf8("école", CodePage::Western1252));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
    }

    // Ctrl+End and Ctrl+Home, PageDown and PageUp, the wheel and Return move the focus and the
    // list's top together.
    void scrollingAndKeys() {
        CrosswordWindow* w = Open();
        QLineEdit* box = w->FrenchBox(5);
        box->setFocus();
        // Ctrl+End goes to the last word box with the list scrolled to its end, a top of -7080.
        // Line1 then shows and Line3 hides, and Ctrl+Home reverses both.
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(w->FrenchBox(39)->hasFocus());
        QCOMPARE(w->ListTop(), -7080);
        QVERIFY(w->findChild<QFrame*>("Line1")->isVisible());
        QVERIFY(!w->findChild<QFrame*>("Line3")->isVisible());
        QTest::keyClick(w->FrenchBox(39), Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(w->FrenchBox(0)->hasFocus());
        QCOMPARE(w->ListTop(), 0);
        QVERIFY(!w->findChild<QFrame*>("Line1")->isVisible());
        QVERIFY(w->findChild<QFrame*>("Line3")->isVisible());

        // Each PageDown or PageUp moves ten rows and 3600 down or up, kept between 0 and -7080.
        // The second PageDown stops at -7080 instead of -7200, and the PageUp from there gives
        // -7080 + 3600 = -3480.
        const struct {
            Qt::Key key;
            int top;
            int row;
        } pages[] = {{Qt::Key_PageDown, -3600, 10},
                     {Qt::Key_PageDown, -7080, 20},
                     {Qt::Key_PageUp, -3480, 10},
                     {Qt::Key_PageUp, 0, 0}};
        // Each key goes to the clue box that has the focus after the previous key.
        QLineEdit* focused = w->EnglishBox(0);
        focused->setFocus();
        for (const auto& page : pages) {
            QTest::keyClick(focused, page.key);
            QCOMPARE(w->ListTop(), page.top);
            focused = w->EnglishBox(page.row);
            QVERIFY2(focused->hasFocus(), qPrintable(QString::number(page.row)));
        }
        // The wheel over the boxes scrolls the list.
        QWheelEvent wheel(QPointF(5, 5), w->FrenchBox(2)->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // A wheel step of -120 over a word box scrolls the list down, so its top becomes negative.
        // The scroll bar is then reset to the top.
        QApplication::sendEvent(w->FrenchBox(2), &wheel);
        QVERIFY(w->ListTop() < 0);
        w->VScroll1()->setValue(0);

        // Enter: word box to the clue of its row, clue box to the next row's word box.
        QTest::keyClick(w->FrenchBox(3), Qt::Key_Return);
        QVERIFY(w->EnglishBox(3)->hasFocus());
        QTest::keyClick(w->EnglishBox(3), Qt::Key_Return);
        QVERIFY(w->FrenchBox(4)->hasFocus());
    }

    // Editing a clue keeps the puzzle, while editing a word drops it until Undo brings both back.
    void wordEditDropsThePuzzleClueEditKeepsIt() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        state.DocumentChanged = false;
        w->ActionFor(Command::EntryView)->trigger();

        // Text added to a clue keeps the puzzle. The layout's clue, found through EntryToSorted
        // for row 0, takes the new text.
        Type(w->EnglishBox(0), " ou l'on vit");
        QVERIFY(w->PuzzleExists());
        QVERIFY(w->CommandEnabled(Command::Print));
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        const CrosswordDocument d = w->CurrentDocument();
        QCOMPARE(d.Layout.SortedClues[std::size_t(d.Layout.EntryToSorted[0])],
                 FromUtf8("Où l'on habite ou l'on vit", CodePage::Western1252));

        // Any change to a word drops the puzzle, and with it printing, export and Select letters,
        // but the change can be undone.
        Type(w->FrenchBox(1), "s");
        QVERIFY(!w->PuzzleExists());
        for (Command c : {Command::Print, Command::PuzzleView, Command::Export, Command::PrintAnswers})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(!w->SelectAction()->isEnabled());
        QVERIFY(w->CommandEnabled(Command::Undo));

        // Undo right away gives the word back, and the puzzle that belonged to it.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->FrenchBox(1)->text(), QString("école"));
        QVERIFY(w->PuzzleExists());
        QVERIFY(w->CommandEnabled(Command::Print));
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        QVERIFY(w->SelectAction()->isEnabled());
        // Undo gives back the exact document from before the word edit.
        QVERIFY(w->CurrentDocument() == d);
    }

    // Undo gives back the boxes' texts; a hidden word picked after the edit stays.
    void undoOfAClueKeepsTheLettersSelectedSince() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        w->ActionFor(Command::EntryView)->trigger();
        // A clue edit makes an undo step. Two letters are then picked as the hidden word, with
        // letter 2 first.
        Type(w->EnglishBox(0), "!");
        QVERIFY(w->CommandEnabled(Command::Undo));
        const auto letters = LetterCells(w);
        ScriptSelection({letters[0], letters[1]}, {2, 1});
        w->SelectAction()->trigger();
        const CrosswordDocument selected = w->CurrentDocument();
        QCOMPARE(selected.SelectedBoxCount, 2);

        // Undoing the clue restores only the box texts. The puzzle and the selection made after
        // the edit stay, in the document and in the app state.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->EnglishBox(0)->text(), QString("Où l'on habite"));
        const CrosswordDocument d = w->CurrentDocument();
        QVERIFY(w->PuzzleExists());
        QCOMPARE(d.SelectedBoxCount, 2);
        QVERIFY(d.CellSelected == selected.CellSelected);
        QVERIFY(d.SelectedOrder == selected.SelectedOrder);
        QCOMPARE(state.SelectedBoxCount, std::int16_t(2));
    }


    // Prints the worksheet and the answer sheet to PDF and checks their text, including the
    // five-box hidden word.
    void printWorksheetAndAnswersToPdf() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        const auto letters = LetterCells(w);
        const std::vector<int> cells(letters.begin(), letters.begin() + 5);
        // Five cells, in index order, become the hidden word.
        ScriptSelection(cells, {1, 2, 3, 4, 5});
        w->SelectAction()->trigger();
        QCOMPARE(w->CurrentDocument().SelectedBoxCount, 5);

        // PrintFinished's second argument reports success, and counting its emissions shows when
        // each print is done.
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);
        const QString worksheet = dir->filePath("worksheet.pdf");
        // WhenReady runs the action once the print dialog is ready. Own clues are offered and
        // chosen, a heading is typed, and Command1 is clicked. The printer is answered with a PDF
        // file.
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            QVERIFY(d.ClueOption(1)->isEnabled()); // own clues are typed
            QVERIFY(d.ClueOption(1)->isChecked());
            d.InstText()->setPlainText("Find the French words.");
            d.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        w->ActionFor(Command::Print)->trigger();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        const QString sheet = lexorin::test::PdfText(worksheet);
        // The heading, both clue headings and two of the clues must appear in the worksheet's
        // text.
        for (const char* text : {"Find the French words.", "Across:", "Down:", "On y apprend", "Du lait épais"})
            QVERIFY2(sheet.contains(QString::fromUtf8(text)), text);
        // The hidden word's five numbered boxes make a row "1 2 3 4 5" of their own.
        const QStringList lines = sheet.split('\n');
        QVERIFY2(
            std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.simplified() == "1 2 3 4 5"; }),
            qPrintable(sheet));

        const QString answers = dir->filePath("answers.pdf");
        platform->modalActions.push_back(WhenReady<GetTitle>([](GetTitle& d) {
            QCOMPARE(d.AnswerText()->text(), QString("Solution"));
            d.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(answers));
        w->ActionFor(Command::PrintAnswers)->trigger();
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(finished.at(1).at(1).toBool());
        // The answer sheet's hidden-word row holds the five letters in their order.
        const CrosswordDocument d = w->CurrentDocument();
        // Builds the hidden word from the grid bytes of the cells in slot order, converted from
        // Western-1252 to UTF-8.
        QString hidden;
        for (int p = 0; p < 5; ++p)
            hidden += QString::fromStdString(
                ToUtf8(std::string(1, char(d.Layout.LetterGrid[std::size_t(d.SelectedOrder[std::size_t(p)])])),
                       CodePage::Western1252));
        const QStringList answerLines = lexorin::test::PdfText(answers).split('\n');
        // Some line of the answer sheet, with its spaces and digits removed, must read those
        // letters. Removing the digits drops the box numbers and leaves the letters.
        QVERIFY2(std::any_of(answerLines.begin(), answerLines.end(),
                             [&](const QString& l) {
                                 QString s = l.simplified().remove(' ');
                                 s.remove(QRegularExpression("[0-9]"));
                                 return s == hidden;
                             }),
                 qPrintable(hidden));
    }

    void clueListsTooBigForThePage() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        // With a font size of 72, the clue lists cannot fit on one page with the grid.
        state.PuzzleFont.size = 72;
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);
        const QString worksheet = dir->filePath("too_big.pdf");
        platform->modalActions.push_back(
            WhenReady<GetPrint>([](GetPrint& d) { d.findChild<QPushButton*>("Command1")->click(); }));
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        w->ActionFor(Command::Print)->trigger();
        QTRY_COMPARE(finished.count(), 1);
        // The clue lists continue on a second page: printed, and nothing to complain about.
        QVERIFY(finished.at(0).at(1).toBool());
        QVERIFY(platform->messages.isEmpty());
        // The PDF's text holds at least two form feeds, each taken as a page break.
        QVERIFY(lexorin::test::PdfText(worksheet).count('\f') >= 2);
        // The preview pages through the same sheets, with nothing to complain about.
        w->ActionFor(Command::Preview)->trigger();
        // The preview shows the same pages and no failure.
        QVERIFY(w->Printing().Preview().PageCount() >= 2);
        QVERIFY(w->Printing().Preview().FailureLabel()->isHidden());
    }

    void previewShowsTheWorksheet() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        w->ActionFor(Command::Preview)->trigger();
        QCOMPARE(platform->modalDialogs.last(), QString("PreviewScreen"));
        const QImage page = w->Printing().Preview().Page();
        QVERIFY(!page.isNull());
        // Something is drawn: the page is not plain white.
        bool inked = false;
        // Every third pixel in both directions is sampled, and one pixel that is not white is
        // enough.
        for (int y = 0; y < page.height() && !inked; y += 3)
            for (int x = 0; x < page.width() && !inked; x += 3)
                inked = page.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(inked);
    }

    // The export panel opens beside a large crossword, inside the panel, covering none of it.
    void exportPanelBesideTheCrossword() {
        CrosswordWindow* w = Open();
        const QStringList words = FortyWords();
        // setText fills the forty rows without sending key events.
        for (int i = 0; i < words.size(); ++i)
            w->FrenchBox(i)->setText(words[i]);
        QVERIFY(Make(w));
        w->ActionFor(Command::Export)->trigger();
        QVERIFY(w->ExportPanel()->isVisible());
        // The puzzle box's rectangle in panel coordinates. The export panel must lie inside the
        // panel and not overlap this rectangle.
        const QRect grid(w->PuzzleBox()->mapTo(w->Panel(), QPoint(0, 0)), w->PuzzleBox()->size());
        QVERIFY(w->Panel()->rect().contains(w->ExportPanel()->geometry()));
        QVERIFY2(!w->ExportPanel()->geometry().intersects(grid), qPrintable(QString("grid %1,%2 %3x%4")
                     .arg(grid.x()).arg(grid.y()).arg(grid.width()).arg(grid.height())));
    }

    void exportsToTheClipboard() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        // Opens the export panel, picks the option whose object name carries entry, and confirms
        // with OK, which closes the panel.
        auto exportChoice = [w](int entry) {
            w->ActionFor(Command::Export)->trigger();
            QVERIFY(w->ExportPanel()->isVisible());
            w->ExportPanel()->findChild<QRadioButton*>(QString("ExportOption(%1)").arg(entry))->click();
            w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
            QVERIFY(!w->ExportPanel()->isVisible());
        };
        // Cancel leaves the clipboard alone.
        w->ActionFor(Command::Export)->trigger();
        // Cancel is tried first, on a clipboard that the test expects to be empty.
        w->ExportPanel()->findChild<QPushButton*>("ExportCancel")->click();
        QVERIFY(!w->ExportPanel()->isVisible());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

        // Option 141 copies the clue lists as text, with their headings and indented clues, and
        // shows the clipboard icon.
        exportChoice(141);
        const QString clues = QGuiApplication::clipboard()->text();
        QVERIFY2(clues.startsWith("Across:\n\n") && clues.contains("\nDown:\n\n") && clues.contains("  On y apprend\n"),
                 qPrintable(clues));
        QVERIFY(w->ClipIcon()->isVisible());

        // Option 142 copies the picture, whose pixel size is the picture size divided by 15 and
        // rounded up.
        exportChoice(142);
        const auto size = CrosswordPictureSizeOf(w->CurrentDocument(), false);
        const QImage picture = QGuiApplication::clipboard()->image();
        QCOMPARE(picture.width(), int(std::ceil(size.width / 15)));
        QCOMPARE(picture.height(), int(std::ceil(size.height / 15)));

        // With no clue list there is nothing to copy, and the clipboard icon goes again.
        state.ClueMode = ClueModeNone;
        // With ClueModeNone, option 141 copies nothing, so the text put on the clipboard
        // beforehand is still there.
        QGuiApplication::clipboard()->setText("kept");
        exportChoice(141);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        QVERIFY(!w->ClipIcon()->isVisible());
    }

    // A saved crossword, with its selection, reopens in a fresh window equal to what was saved.
    void savedCrosswordReopensTheSame() {
        CrosswordWindow* w = Open();
        TypeEntries(w, kTenWords);
        QVERIFY(Make(w));
        // Two letters are picked in reverse order, so the selection becomes part of what is saved
        // and reopened.
        ScriptSelection({LetterCells(w)[0], LetterCells(w)[1]}, {2, 1});
        w->SelectAction()->trigger();
        const QString path = dir->filePath("french.lxx");
        platform->saveAnswers.push_back(path);
        w->ActionFor(Command::SaveAs)->trigger();
        QVERIFY(QFileInfo::exists(path));
        // Save As clears the changed flag.
        QVERIFY(!state.DocumentChanged);
        const CrosswordDocument saved = w->CurrentDocument();

        w->ActionFor(Command::Exit)->trigger(); // nothing to ask: the document is saved
        // The test deletes the window itself before opening another one.
        delete w;
        CrosswordWindow* again = Open();
        QVERIFY(!again->PuzzleExists());
        platform->openAnswers.push_back(path);
        again->ActionFor(Command::Open)->trigger();
        // The title shows the file's base name.
        QCOMPARE(again->windowTitle(), QString("Lexorin - Crossword Maker - french"));
        // The reopened document equals the saved one entirely, puzzle and selection included, and
        // no message is shown.
        QVERIFY(again->CurrentDocument() == saved);
        QVERIFY(again->PuzzleExists());
        QVERIFY(again->PuzzleBox()->isVisible());
        QVERIFY(again->CommandEnabled(Command::Print));
        QVERIFY(again->SelectAction()->isEnabled());
        QVERIFY(platform->messages.isEmpty());
    }

    void wordsCarriedBetweenTools() {
        // From the Wordsearch Maker: words and clues arrive in the boxes of the same rows.
        CarriedContent carried;
        // Empty words and clues keep the rows after them in place, so "chien" lands in row 2.
        carried.words = {"chat", "", "chien"};
        carried.clues = {"miaou", "", "woof"};
        CrosswordWindow* w = Open(carried);
        QCOMPARE(w->FrenchBox(2)->text(), QString("chien"));
        QCOMPARE(w->EnglishBox(0)->text(), QString("miaou"));
        QCOMPARE(w->CurrentDocument().EntryWords[2], std::string("chien"));
        QCOMPARE(state.ClueMode, std::int16_t(ClueModeOwnClues));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));

        // To the Wordsearch Maker: the clues are cut to 16 characters; the Crossword's list is emptied.
        Type(w->EnglishBox(2), " who barks at the postman");
        // The clue of row 2 grows to "woof who barks at the postman", and the handover cuts it to
        // its first 16 characters, "woof who barks a". The dialog that comes up on the way is
        // answered with ComNo.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        // The QPointer turns null once the window is deleted after the switch.
        QPointer<CrosswordWindow> source = w;
        // Leaving while a making runs stops it: the list is handed over as typed.
        w->ActionFor(Command::MakePuzzle)->trigger();
        QVERIFY(w->Making());
        // Switching tools stops the making at once, clears the override cursor, and hands all
        // forty rows over, empty ones included.
        w->SwitchTool(ToolWordsearch);
        QVERIFY(!w->Making());
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY(source.isNull());
        QCOMPARE(state.ActiveTool, ToolWordsearch);
        // QTRY_COMPARE, because the handed-over list reaches the Wordsearch window after the
        // switch.
        QTRY_COMPARE(RecordingWindow::received.words.size(), std::size_t(40));
        QCOMPARE(RecordingWindow::received.words.at(2), std::string("chien"));
        QCOMPARE(RecordingWindow::received.clues.at(2), std::string("woof who barks a"));
    }

    // The shell starts from written settings, and the main menu's first option opens the Crossword
    // Maker.
    void mainMenuOpensTheCrosswordMaker() {
        QTemporaryDir config;
        // Settings are read from and written to a temporary folder used by this test only.
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // English, the tip box dismissed.
        WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                        " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        AppState shellState;
        {
            ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
            // quit is replaced with a function that does nothing, so the shell cannot end the test
            // application.
            shell.Hub().quit = [] {};
            shell.Start();
            QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
            // The main menu's short timers must have run before its first option, ComOption(0), is
            // clicked.
            QVERIFY(test::WaitForShortTimers(shell.MainMenu()));
            shell.MainMenu()->findChild<QPushButton*>("ComOption(0)")->click();
            auto* w = qobject_cast<CrosswordWindow*>(shell.Hub().ActiveWindow());
            QVERIFY(w);
            QTRY_COMPARE(w->windowTitle(), QString("Lexorin - Crossword Maker - Untitled"));
            QVERIFY(w->FrenchBox(0)->isVisible());
            // SwitchingTools is set before the window is deleted, as in the keyboard walk.
            shellState.SwitchingTools = true;
            delete w;
        }
        // Runs the deleteLater calls left pending by the shell and its windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // From the first start to a printed worksheet with the keyboard alone: not one mouse button event.
    void keyboardWalkToAPrintedWorksheet() {
        QTemporaryDir config;
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // Counts every mouse press, release and double-click anywhere in the application, and lets
        // all events through.
        struct MouseWatch : QObject {
            int buttons = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                    e->type() == QEvent::MouseButtonDblClick)
                    ++buttons;
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        auto activate = [](QWidget& window) {
            window.show();
            window.activateWindow();
            return QTest::qWaitForWindowActive(&window);
        };
        // The language selector: the focus is on English; Return chooses it.
        platform->modalActions.push_back([&](QDialog& selector) {
            QVERIFY(activate(selector));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        // The tip box goes with Escape.
        platform->modalActions.push_back([&](QDialog& tip) {
            QVERIFY(activate(tip));
            QTest::keyClick(&tip, Qt::Key_Escape);
        });
        AppState shellState;
        ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
        shell.Hub().quit = [] {};
        shell.Start();
        QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
        QCOMPARE(shellState.LanguageIndex, std::int16_t(LanguageEnglish));
        // The tip box comes on a timer after the main menu; on a busy machine it may come late, and
        // closing it then would leave no window active. The walk goes on once it has gone.
        QTRY_VERIFY(platform->modalActions.empty());
        FrontPage* page = shell.MainMenu();
        QVERIFY(activate(*page));
        // Tab moves the focus to the first option, ComOption(0), and Return presses it.
        QVERIFY(TabTo(page->findChild<QPushButton*>("ComOption(0)")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* w = qobject_cast<CrosswordWindow*>(shell.Hub().ActiveWindow());
        QVERIFY(w);
        // Seeded as Open seeds its windows, so the layout is the same on every run.
        w->SeedRandom(7);
        QVERIFY(activate(*w));
        QTRY_VERIFY(w->FrenchBox(0)->hasFocus());

        // Words and clues: Return goes from a word to its clue and on to the next word.
        for (int i = 0; i < 6; ++i) {
            // Return after a word moves to its clue, and after a clue to the next word, so six
            // rows leave the focus on word box 6.
            for (const QString& text : {kTenWords[i].word, kTenWords[i].clue}) {
                for (QChar c : text)
                    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        }
        QCOMPARE(w->EnglishBox(5)->text(), kTenWords[5].clue);
        QVERIFY(w->FrenchBox(6)->hasFocus());

        QSignalSpy ended(w, &CrosswordWindow::MakingEnded);
        // Ctrl+M makes the puzzle. If the Sorry panel shows, Return on its focused OK closes it.
        QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(ended.wait(10000));
        if (w->SorryPanel()->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w->PuzzleExists());

        // Print: a heading typed, Tab on to OK, Return; the printer prints to a PDF file.
        const QString pdf = dir->filePath("walk.pdf");
        // In the print dialog: wait until it is ready, Tab to the heading box, type the heading,
        // Tab to Command1, then press Return.
        platform->modalActions.push_back([&](QDialog& d) {
            auto& print = dynamic_cast<GetPrint&>(d);
            QVERIFY(activate(print));
            QTRY_VERIFY(print.Ready());
            QVERIFY(TabTo(print.InstText()));
            for (QChar c : QString("Find the words"))
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            QVERIFY(TabTo(print.findChild<QPushButton*>("Command1")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        platform->printerAnswers.push_back(PrintToPdf(pdf));
        QSignalSpy printed(&w->Printing(), &SheetPrinting::PrintFinished);
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(printed.count(), 1);
        QVERIFY(printed.at(0).at(1).toBool());
        // The typed heading is kept in the app state and printed on the sheet.
        QCOMPARE(shellState.InstructionsHeading, std::string("Find the words"));
        QVERIFY(lexorin::test::PdfText(pdf).contains("Find the words"));
        // Not one mouse button event was seen over the whole walk.
        QCOMPARE(watch.buttons, 0);

        qApp->removeEventFilter(&watch);
        // Set before deleting the window, as in mainMenuOpensTheCrosswordMaker.
        shellState.SwitchingTools = true;
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Forty words make a crossword on screen; the time it takes is reported, not asserted.

    void makePuzzleOnFortyWords() {
        CrosswordWindow* w = Open();
        const QStringList words = FortyWords();
        QCOMPARE(words.size(), 40);
        for (int i = 0; i < 40; ++i)
            w->FrenchBox(i)->setText(words[i]);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(Make(w));
        QVERIFY(w->PuzzleBox()->isVisible());
        // Measured from the trigger to the puzzle view being shown, and only reported.
        const qint64 ms = clock.elapsed();
        qInfo("Make Puzzle on 40 words: %lld ms to the crossword on screen (%d laid)", ms,
              w->CurrentDocument().Layout.FittedCount);
        // Only a layout with at least two words laid is required.
        QVERIFY(w->CurrentDocument().Layout.FittedCount >= 2);
    }
};

// QTEST_MAIN gives a full QApplication, which the windows, dialogs and clipboard here need.
QTEST_MAIN(TestCrosswordUi)
#include "test_crossword_ui.moc"
