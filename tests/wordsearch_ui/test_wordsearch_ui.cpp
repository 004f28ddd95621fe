// The Wordsearch Maker's window, driven offscreen as a teacher would: making puzzles in shapes,
// cancelling, the shortfall panel, the hidden text, the options dialog and what follows it, undo, the
// shape editor, printing to PDF, saving and reopening, and the words carried to the Crossword Maker
// and back. Dialogs are answered by the scripted platform.

#include "crossword/ui/crossword_window.h"
#include "crossword/ui/grid_window.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/program_shell.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/charset.h"
#include "text/fields.h"
#include "wordsearch/generator.h"
#include "wordsearch/shapes.h"
#include "wordsearch/ui/wordsearch_window.h"
#include "wordsearch/ui/wordsq_options.h"
#include "window_test_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

// Thirty lower-case words of three to six letters; tests take the first n with mid so the puzzles
// stay small.
const QStringList kThirtyWords = {
    "maison", "ecole", "eleve", "foret", "creme", "cahier", "chat",  "chien", "soleil", "lune",
    "arbre",  "fleur", "pomme", "poire", "table", "porte",  "livre", "stylo", "rouge",  "vert",
    "bleu",   "blanc", "noir",  "pain",  "lait",  "eau",    "sel",   "riz",   "the",    "jus",
};

using lexorin::test::PrintToPdf;
using lexorin::test::WhenReady;

// The letters of sorted word k read from the grid along its line, or an empty text when a cell
// on the way is not the word's.
std::string ReadPlacedWord(const WordsearchDocument& d, int k) {
    // Cells are numbered row by row, W to a row. Index k counts from 1, as CheckPlacedWords passes
    // it.
    const int W = d.GridColumns;
    const int first = d.WordFirstCell[std::size_t(k)];
    const int last = d.WordLastCell[std::size_t(k)];
    const int length = int(d.SortedWords[std::size_t(k)].size());
    // A one-letter word would make length - 1 zero in the divisions below.
    if (length < 2)
        return {};
    // The step between letters comes from the rows and columns crossed, divided by the gaps
    // between letters. With W 15, first 16 (row 1, column 1), last 64 (row 4, column 4) and length
    // 4, dRow and dColumn are both 1, so the cells read are 16, 32, 48 and 64.
    const int dRow = ((last / W) - (first / W)) / (length - 1);
    const int dColumn = ((last % W) - (first % W)) / (length - 1);
    std::string word;
    for (int i = 0; i < length; ++i)
        word += char(d.LetterGrid[std::size_t(first + i * (dRow * W + dColumn))]);
    return word;
}

std::string Upper(std::string text) {
    // ToUpperCase works in place, so the copy taken by value is changed and returned.
    ToUpperCase(text);
    return text;
}

// Lowers one character code with the text library's rules. The result is read back as unsigned so
// codes above 127 stay positive and can be matched against an alphabet's codes.
int LowerCode(int code) {
    std::string letter(1, char(code));
    ToLowerCase(letter);
    return static_cast<unsigned char>(letter[0]);
}

// The free cells (no listed word, not cut away) in reading order.
std::vector<int> FreeCells(const WordsearchDocument& d) {
    std::vector<int> cells;
    for (int i = 0; i < d.CellCount(); ++i)
        if (d.CellWordMarks[std::size_t(i)] == 0 && d.LetterGrid[std::size_t(i)] != -1)
            cells.push_back(i);
    return cells;
}

} // namespace

// Drives the WordSearch Maker window through its actions and widgets. Dialogs it opens are
// answered from queues that each test fills before the action. init builds a fresh state, hub and
// scripted platform for each test slot, and cleanup removes them.
class TestWordsearchUi : public QObject {
    Q_OBJECT

    AppState state;
    // Tests push answers onto its queues (modal actions, fonts, open and save paths, questions,
    // printers) before the action that asks. It records the messages shown and the beeps given.
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;

    // Opens the tool through the hub and seeds its random numbers with 11 so each making is
    // repeatable. Returns nullptr if the set-up signal or the caption does not arrive within five
    // seconds, and callers check that.
    WordsearchWindow* Open(const CarriedContent& carried = {}) {
        auto* window = static_cast<WordsearchWindow*>(hub->OpenTool(ToolWordsearch, Qt::WindowNoState, carried));
        if (!window)
            return nullptr;
        window->SeedRandom(11);
        // The spy is attached after OpenTool returns. The set-up signal therefore has to come
        // later from the event loop, which wait() runs.
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        if (!setUp.wait(5000))
            return nullptr;
        // The caption step.
        return QTest::qWaitFor([window] { return window->windowTitle().contains(" - "); }, 5000) ? window : nullptr;
    }

    static void SetWords(WordsearchWindow* w, const QStringList& words, const QStringList& clues = {}) {
        // Fills word boxes and then clue boxes row by row. A shorter clue list leaves the
        // remaining clue boxes as they were.
        for (int i = 0; i < words.size(); ++i)
            w->FrenchBox(i)->setText(words[i]);
        for (int i = 0; i < clues.size(); ++i)
            w->EnglishBox(i)->setText(clues[i]);
    }

    // Make Puzzle from the menu; true when the making finished (not cancelled). A shortfall panel is
    // left waiting.
    static bool Make(WordsearchWindow* w) {
        // Waits up to 100 rounds of 200 ms for the making to end. MakingEnded carries true also
        // when a shortfall panel is left open, so the caller checks the panel itself.
        QSignalSpy ended(w, &WordsearchWindow::MakingEnded);
        w->ActionFor(Command::MakePuzzle)->trigger();
        for (int i = 0; i < 100 && ended.isEmpty(); ++i)
            ended.wait(200);
        return !ended.isEmpty() && ended.at(0).at(0).toBool();
    }

    // The options dialog, set by `choose` and closed with OK.
    void SetOptions(WordsearchWindow* w, std::function<void(WordsqOptions&)> choose) {
        // The options dialog runs modally inside trigger(), so its answer must be queued first.
        // The queued action makes its choices and clicks OK itself.
        platform->modalActions.push_back([choose](QDialog& d) {
            auto& o = dynamic_cast<WordsqOptions&>(d);
            choose(o);
            o.OkButton()->click();
        });
        w->ActionFor(Command::Options)->trigger();
    }

    static void SetSize(WordsqOptions& o, int columns, int rows) {
        o.Across()->setText(QString::number(columns));
        o.Down()->setText(QString::number(rows));
    }

    static void OnlyDirections(WordsqOptions& o, std::initializer_list<int> allowed) {
        // There are eight direction boxes, numbered 0 to 7. A box is ticked only if its number is
        // in allowed, so an empty list unticks them all.
        for (int k = 0; k < 8; ++k)
            o.DirectionBox(k)->setChecked(std::find(allowed.begin(), allowed.end(), k) != allowed.end());
    }

    // The words a panel's "Label: WORD, WORD" names, upper-cased.
    static QSet<QString> NamedWords(const QString& text, const QString& label) {
        // A text without the label gives a one-element set starting "(no label) ", so the
        // comparison fails and shows the whole text.
        if (!text.startsWith(label))
            return {QString("(no label) ") + text};
        const QStringList words = text.mid(label.size()).toUpper().split(", ");
        return QSet<QString>(words.begin(), words.end());
    }

    static void CheckPlacedWords(const WordsearchDocument& d) {
        for (int k = 1; k <= d.WordCount; ++k) {
            if (!d.WordPlaced[std::size_t(k)])
                continue;
            // With LetterCase 1 the grid keeps the case of the stored words; otherwise it holds
            // their upper case. Words that were not placed are skipped.
            const std::string expected = d.LetterCase == 1 ? d.SortedWords[std::size_t(k)]
                                                           : Upper(d.SortedWords[std::size_t(k)]);
            QCOMPARE(ReadPlacedWord(d, k), expected);
        }
    }

private slots:
    void init() {
        // Each test starts from a fresh state: English interface, Western code page, Arial fonts,
        // and a new temporary folder as the current folder, ending in a slash.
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
        // Leaving a tool would otherwise show the main menu or quit the program; both become
        // no-ops.
        hub->showMainMenu = [](Qt::WindowStates) {};
        hub->quit = [] {};
        RegisterWordsearchWindow();
        RegisterCrosswordWindow();
        // The clipboard is emptied so Export checks read only what this test copied.
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() {
        // Windows are closed while the hub and platform they were built with still exist. The tool
        // registrations 1 to 6 are then dropped so the next init registers them again.
        lexorin::test::CloseAllToolWindows(state);
        delete hub;
        delete platform;
        delete dir;
        for (int t = 1; t <= 6; ++t)
            UnregisterToolWindow(t);
    }

    void thirtyWordsInAnOctagon() {
        WordsearchWindow* w = Open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Lexorin - WordSearch Maker - Untitled"));
        // With no words typed there is nothing to make.
        QVERIFY(!w->CommandEnabled(Command::MakePuzzle));
        SetOptions(w, [](WordsqOptions& o) {
            o.ShapeOption(ShapeOctagon)->click();
            o.Across()->setText("15");
            // setText does not emit textEdited, so the signal is emitted by hand to make the other
            // side follow.
            emit o.Across()->textEdited("15"); // a square shape: the other side follows
            QCOMPARE(o.Down()->text(), QString("15"));
        });
        SetWords(w, kThirtyWords);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(Make(w));
        // Not all thirty words may fit, and the shortfall panel would hold the fill back until OK
        // is clicked.
        if (w->ShortfallPanel()->isVisible())
            w->ShortfallOk()->click();
        const WordsearchDocument d = w->CurrentDocument();
        QCOMPARE(d.GridColumns, 15);
        QCOMPARE(d.GridRows, 15);
        QCOMPARE(d.WordsearchShape, ShapeOctagon);
        QCOMPARE(d.WordCount, 30);
        const int placed = int(std::count(d.WordPlaced.begin(), d.WordPlaced.end(), true));
        qInfo("%d of 30 words placed in the 15 x 15 octagon", placed);
        QVERIFY(placed >= 27);
        CheckPlacedWords(d);
        // The octagon's corners are cut away: no letter there; every other cell holds one.
        QCOMPARE(d.LetterGrid[0], -1);
        QCOMPARE(d.LetterGrid[14], -1);
        // A zero would be a cell left unfilled; -1 for cut-away cells is allowed.
        for (int i = 0; i < d.CellCount(); ++i)
            QVERIFY(d.LetterGrid[std::size_t(i)] != 0);
        // The puzzle view: the grid drawn 340 x 300 twips a cell, the words' commands.
        QVERIFY(w->PuzzleBox()->isVisible());
        QVERIFY(!w->WordList()->isVisible());
        // The box is 340 twips for each of the 15 columns plus 90, converted with Tw.
        QCOMPARE(w->PuzzleBox()->width(), Tw(15 * 340 + 90));
        for (Command c : {Command::Print, Command::Preview, Command::PrintAnswers, Command::Export, Command::Save,
                          Command::EntryView})
            QVERIFY(w->CommandEnabled(c));
        for (Command c : {Command::PuzzleView, Command::CopyList, Command::Paste, Command::Undo, Command::Palette})
            QVERIFY(!w->CommandEnabled(c));
        QVERIFY(state.DocumentChanged);
    }

    void cancelGivesThePreviousPuzzleBack() {
        WordsearchWindow* w = Open();
        SetWords(w, kThirtyWords.mid(0, 12));
        // Cancelled before any puzzle: the words view comes back.
        QSignalSpy ended(w, &WordsearchWindow::MakingEnded);
        // Triggered directly rather than through Make, so Cancel can be clicked while the making
        // runs.
        w->ActionFor(Command::MakePuzzle)->trigger();
        QVERIFY(w->CancelBox()->isVisible());
        QCOMPARE(w->ProgressLabel()->text(), QString("Words fitted: 0"));
        w->CancelButton()->click();
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!w->PuzzleMade());
        QVERIFY(w->WordList()->isVisible());
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));

        QVERIFY(Make(w));
        // The written document and the drawn picture are kept to compare once the remake has been
        // cancelled.
        const std::string before = WriteWordsearchDocument(w->CurrentDocument());
        const QImage picture = w->PuzzleBox()->pixmap().toImage();
        // The options ask for another size, which makes the puzzle again; Cancel brings back the
        // puzzle and the size it had.
        ended.clear();
        platform->modalActions.push_back([](QDialog& d) {
            auto& o = dynamic_cast<WordsqOptions&>(d);
            SetSize(o, 12, 12);
            o.OkButton()->click();
        });
        w->ActionFor(Command::Options)->trigger();
        // An OK with a new size starts the remake at once: Making is true as soon as trigger
        // returns.
        QVERIFY(w->Making());
        w->CancelButton()->click();
        QVERIFY(ended.wait(5000));
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!w->CancelBox()->isVisible());
        // Cancel restores the earlier puzzle byte for byte, its picture, and the print command.
        // The wait cursor is gone too.
        QCOMPARE(WriteWordsearchDocument(w->CurrentDocument()), before);
        QVERIFY(w->PuzzleBox()->isVisible());
        QCOMPARE(w->PuzzleBox()->pixmap().toImage(), picture);
        QVERIFY(w->CommandEnabled(Command::Print));
        QVERIFY(!QApplication::overrideCursor());
    }

    void shortfallPanel_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("advice");
        // Among these rows, only the 10 x 10 row expects the advice to try a larger square.
        QTest::newRow("20 x 20") << 20 << 20 << false;
        QTest::newRow("20 x 10") << 20 << 10 << false;
        QTest::newRow("10 x 10") << 10 << 10 << true;
    }
    void shortfallPanel() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(bool, advice);
        WordsearchWindow* w = Open();
        // Words of one letter repeated, one shorter than a row, written left to right only: no two
        // can share a row, so two words more than there are rows cannot all fit.
        QStringList words;
        // rows + 2 words, each made of columns - 1 copies of one letter. For 20 x 10 that is
        // twelve words of 19 letters, a to l. No two can share a 20-cell row, so exactly rows of
        // them fit.
        for (int i = 0; i < rows + 2; ++i)
            words << QString(columns - 1, QChar('a' + i));
        SetOptions(w, [&](WordsqOptions& o) {
            OnlyDirections(o, {0});
            SetSize(o, columns, rows);
        });
        SetWords(w, words);
        QVERIFY(Make(w));
        QVERIFY(w->ShortfallPanel()->isVisible());
        const QString text = w->ShortfallLabel()->text();
        QVERIFY2(text.startsWith(QString("Sorry! I have only managed %1 words.").arg(rows)), qPrintable(text));
        QCOMPARE(text.contains("You could try a larger square."), advice);
        // The two words that found no row are named under it.
        QStringList left;
        const WordsearchDocument waiting = w->CurrentDocument();
        for (int k = 1; k <= waiting.WordCount; ++k)
            if (!waiting.WordPlaced[std::size_t(k)])
                left << QString::fromStdString(waiting.SortedWords[std::size_t(k)]).toUpper();
        QCOMPARE(left.size(), 2);
        QVERIFY(w->ShortfallWordsLabel()->isVisible());
        // The panel's list must name exactly the two unplaced words, in upper case and in any
        // order.
        QCOMPARE(NamedWords(w->ShortfallWordsLabel()->text(), "Words left out: "), QSet<QString>(left.begin(), left.end()));
        // OK finishes the puzzle: the fill follows.
        w->ShortfallOk()->click();
        QVERIFY(!w->ShortfallPanel()->isVisible());
        QVERIFY(w->PuzzleMade());
        QVERIFY(w->PuzzleBox()->isVisible());
        const WordsearchDocument d = w->CurrentDocument();
        // After OK the fill runs, so no cell of the grid is left at zero.
        QVERIFY(std::none_of(d.LetterGrid.begin(), d.LetterGrid.begin() + d.CellCount(), [](int c) { return c == 0; }));
    }

    // A hidden text that spells a listed word makes it readable twice, and nothing can move it: the
    // panel names the word in the interface language. Its OK only closes it.
    void wordsThatReadTwiceAreNamed_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << int(LanguageEnglish) << "Words that can be read twice: ";
        // The French label has a no-break space before its colon.
        QTest::newRow("French") << int(LanguageFrench) << QString::fromUtf8("Mots qui se lisent deux fois\u00A0: ");
    }
    void wordsThatReadTwiceAreNamed() {
        QFETCH(int, language);
        QFETCH(QString, label);
        // The language is set before Open so the window and its panel take it.
        state.LanguageIndex = std::int16_t(language);
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        WordsearchWindow* w = Open();
        SetOptions(w, [](WordsqOptions& o) {
            OnlyDirections(o, {0});
            SetSize(o, 6, 6);
        });
        SetWords(w, {"cat", "dog", "owl"});
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(Make(w));
        QVERIFY(w->PuzzleMade());
        QVERIFY(!w->ShortfallPanel()->isVisible()); // the random fill spells no listed word

        // Two answers are queued in order: first the options dialog switches to a specified fill,
        // then the text dialog receives CAT typed twelve times.
        platform->modalActions.push_back([](QDialog& d) {
            auto& o = dynamic_cast<WordsqOptions&>(d);
            o.SpecifiedFill()->click();
            o.OkButton()->click();
        });
        platform->modalActions.push_back(WhenReady<GetText>([](GetText& d) {
            QTest::keyClicks(d.TextBox(), QString("cat").repeated(12));
            d.findChild<QPushButton*>("Command1")->click();
        }));
        w->ActionFor(Command::Options)->trigger();
        QVERIFY(w->ShortfallPanel()->isVisible());
        // Nothing was left out, so only the read-twice line shows. It names CAT alone, since the
        // text spells neither dog nor owl.
        QVERIFY(!w->ShortfallWordsLabel()->isVisible());
        QCOMPARE(NamedWords(w->ShortfallLabel()->text(), label), QSet<QString>{"CAT"});
        const std::string made = WriteWordsearchDocument(w->CurrentDocument());
        w->ShortfallOk()->click();
        QVERIFY(!w->ShortfallPanel()->isVisible());
        // OK on this panel only closes it; the document is unchanged.
        QCOMPARE(WriteWordsearchDocument(w->CurrentDocument()), made);
    }

    void hiddenTextFillsTheFreeCells() {
        WordsearchWindow* w = Open();
        SetWords(w, kThirtyWords.mid(0, 8));
        SetOptions(w, [](WordsqOptions& o) { SetSize(o, 8, 8); });
        QVERIFY(Make(w));
        // The Hidden Text item stays hidden until the fill is a specified text.
        QVERIFY(!w->HiddenTextAction()->isVisible());

        // The fill becomes a hidden text: the text dialog asks for exactly the free cells.
        const int free = int(FreeCells(w->CurrentDocument()).size());
        QVERIFY(free > 5);
        platform->modalActions.push_back([](QDialog& d) {
            auto& o = dynamic_cast<WordsqOptions&>(d);
            o.SpecifiedFill()->click();
            o.OkButton()->click();
        });
        QString count;
        platform->modalActions.push_back(WhenReady<GetText>([&](GetText& d) {
            count = d.CountLabel()->text();
            QTest::keyClicks(d.TextBox(), "bonne chance");
            d.findChild<QPushButton*>("Command1")->click();
        }));
        w->ActionFor(Command::Options)->trigger();
        // The text dialog's count must equal the number of free cells counted before.
        QCOMPARE(count, QString::number(free));
        const WordsearchDocument d = w->CurrentDocument();
        // FillMode 0 marks a hidden-text fill, and -1 the random fill, as checked further down.
        QCOMPARE(d.FillMode, 0);
        std::string expected = "BONNECHANCE";
        // The text is upper-cased without its space, and the rest of the free cells are padded
        // with X. For 40 free cells that gives BONNECHANCE followed by 29 X.
        expected.append(std::size_t(free) - expected.size(), 'X');
        std::string read;
        for (int cell : FreeCells(d))
            read += char(d.LetterGrid[std::size_t(cell)]);
        QCOMPARE(read, expected);
        CheckPlacedWords(d);
        QVERIFY(w->HiddenTextAction()->isVisible());
        QVERIFY(w->CommandEnabled(Command::Undo));

        // Hidden Text with an empty text: random letters again, the item hidden.
        platform->modalActions.push_back(WhenReady<GetText>([](GetText& d) {
            d.TextBox()->clear();
            d.findChild<QPushButton*>("Command1")->click();
        }));
        w->HiddenTextAction()->trigger();
        const WordsearchDocument after = w->CurrentDocument();
        QCOMPARE(after.FillMode, -1);
        QVERIFY(!w->HiddenTextAction()->isVisible());
        for (int cell : FreeCells(after))
            QVERIFY(after.LetterGrid[std::size_t(cell)] > 0);
        CheckPlacedWords(after);
    }

    void onlyTheAlphabetChangesTheFill() {
        WordsearchWindow* w = Open();
        SetWords(w, kThirtyWords.mid(0, 15));
        QVERIFY(Make(w));
        const WordsearchDocument before = w->CurrentDocument();
        // Only the alphabet changes, so the fill is redrawn without a remake.
        SetOptions(w, [](WordsqOptions& o) { o.AlphabetList()->setCurrentIndex(6); }); // polski
        QVERIFY(!w->Making());
        const WordsearchDocument after = w->CurrentDocument();
        QCOMPARE(after.Alphabet, 6);
        // Word marks and word starts are compared whole: the words stay where they were.
        QVERIFY(after.CellWordMarks == before.CellWordMarks);
        QVERIFY(after.WordFirstCell == before.WordFirstCell);
        int changed = 0;
        const auto& letters = AlphabetLetters(6);
        for (int i = 0; i < after.CellCount(); ++i) {
            const auto cell = std::size_t(i);
            if (after.CellWordMarks[cell] > 0) {
                QCOMPARE(after.LetterGrid[cell], before.LetterGrid[cell]);
                continue;
            }
            // A grid letter may be upper case, so it is lowered before being looked up in the
            // alphabet's list of letters.
            const int lower = LowerCode(after.LetterGrid[cell]);
            QVERIFY2(std::find(letters.begin(), letters.end(), lower) != letters.end(), qPrintable(QString::number(lower)));
            changed += after.LetterGrid[cell] != before.LetterGrid[cell];
        }
        // At least one free cell must have taken a new letter.
        QVERIFY(changed > 0);
    }

    void fontAndCaseComeBackWithUndo() {
        WordsearchWindow* w = Open();
        SetWords(w, kThirtyWords.mid(0, 10));
        QVERIFY(Make(w));
        const QImage before = w->PuzzleBox()->pixmap().toImage();
        const WordsearchDocument made = w->CurrentDocument();
        // The font dialog opened by FontButton takes this queued answer.
        platform->fontAnswers.push_back(FontRecord{"Courier New", 16, true, false, 0});
        SetOptions(w, [](WordsqOptions& o) {
            o.FontButton()->click();
            o.LowerCase()->click();
        });
        // Font and case change only the look, so no remake starts.
        QVERIFY(!w->Making()); // the look changed, not the layout
        QCOMPARE(state.PuzzleFont.name, std::string("Courier New"));
        QCOMPARE(state.PuzzleFont.size, std::int16_t(16));
        QCOMPARE(w->CurrentDocument().LetterCase, 1);
        QVERIFY(w->PuzzleBox()->pixmap().toImage() != before);
        QVERIFY(w->CommandEnabled(Command::Undo));
        CheckPlacedWords(w->CurrentDocument());

        // One Undo restores both the font and the case, and then nothing is left to undo.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(state.PuzzleFont.name, std::string("Arial"));
        QCOMPARE(state.PuzzleFont.size, std::int16_t(12));
        QVERIFY(w->CurrentDocument().LetterGrid == made.LetterGrid); // re-cased back
        QCOMPARE(w->PuzzleBox()->pixmap().toImage(), before);
        QVERIFY(!w->CommandEnabled(Command::Undo));
    }

    void optionsDialogRules() {
        WordsearchWindow* w = Open();
        // The dialog is used directly: Prepare loads it from doc, OK writes back to doc, and
        // nothing runs modally.
        WordsqOptions* o = w->Options();
        WordsearchDocument doc;
        // The diamond with 12 x 12 becomes 11 x 11; a built-in shape makes 8 x 14 square at 14.
        o->Prepare(doc);
        SetSize(*o, 12, 12);
        o->ShapeOption(ShapeDiamond)->click();
        o->OkButton()->click();
        QVERIFY(o->Accepted());
        QCOMPARE(doc.GridColumns, 11);
        QCOMPARE(doc.GridRows, 11);
        // A size change sets LayoutOptionsChanged; it is cleared so the later checks see only
        // their own changes.
        QVERIFY(state.LayoutOptionsChanged);
        state.LayoutOptionsChanged = false;
        doc.WordsearchShape = ShapeRectangle;
        o->Prepare(doc);
        SetSize(*o, 8, 14);
        o->ShapeOption(ShapeCircle)->click();
        QCOMPARE(o->Across()->text(), QString("14"));
        QCOMPARE(o->Down()->text(), QString("14"));
        // A size of 7 with a built-in shape becomes 10 when the box is left.
        o->Across()->setText("7");
        // editingFinished is emitted by hand, since setText does not emit it.
        emit o->Across()->editingFinished();
        QCOMPARE(o->Across()->text(), QString("10"));
        o->CancelButton()->click();
        // Cancel leaves doc with the shape it had before.
        QCOMPARE(doc.WordsearchShape, ShapeRectangle);

        // No direction: the message, and the dialog stays; the case chosen in the same visit holds.
        o->Prepare(doc);
        OnlyDirections(*o, {});
        o->LowerCase()->click();
        o->OkButton()->click();
        QVERIFY(!o->Accepted());
        QCOMPARE(platform->messages.last(), QString("No direction choices made!"));
        // The failed OK still wrote the lower case chosen in the same visit, so LetterCase is 1
        // even though the dialog was not accepted.
        QCOMPARE(doc.LetterCase, 1);
        // A size box above 20 beeps and keeps the dialog; too small a box says so.
        OnlyDirections(*o, {0, 2});
        SetSize(*o, 21, 10);
        // A side of 21 is over the limit: one beep is counted and the dialog stays open.
        const int beeps = platform->beeps;
        o->OkButton()->click();
        QVERIFY(!o->Accepted());
        QCOMPARE(platform->beeps, beeps + 1);
        SetSize(*o, 6, 5);
        o->OkButton()->click();
        QVERIFY(!o->Accepted());
        QCOMPARE(platform->messages.last(), QString("Box too small!"));
        SetSize(*o, 10, 10);
        o->OkButton()->click();
        QVERIFY(o->Accepted());
        // Directions 0 and 2 were ticked; the code stored for them is 101.
        QCOMPARE(doc.DirectionCode, 101);

        // Specified unticks Distracters, and OK clears them; only the font changes only the look.
        doc.WordsearchDistracters = true;
        o->Prepare(doc);
        QVERIFY(o->Distracters()->isChecked());
        o->SpecifiedFill()->click();
        QVERIFY(!o->Distracters()->isChecked() && !o->Distracters()->isEnabled());
        state.LayoutOptionsChanged = state.DisplayOptionsChanged = false;
        o->OkButton()->click();
        QVERIFY(!doc.WordsearchDistracters);
        // Unticking distracters counts as a fill change, not a layout change.
        QVERIFY(o->FillOptionsChanged());
        QVERIFY(!state.LayoutOptionsChanged);
        state.DisplayOptionsChanged = false;
        platform->fontAnswers.push_back(FontRecord{"Times New Roman", 14, false, true, 0});
        o->Prepare(doc);
        o->FontButton()->click();
        o->OkButton()->click();
        // A font chosen alone sets only the display flag.
        QVERIFY(state.DisplayOptionsChanged && !state.LayoutOptionsChanged && !o->FillOptionsChanged());

        // An own shape picked and then Cancel: the previous shape and file stay.
        platform->openAnswers.push_back(dir->filePath("mine.shp"));
        o->Prepare(doc);
        o->ShapeOption(ShapeOwn)->click();
        // Picking the own shape writes to doc at once, sets the size to 20 and disables the
        // border. Cancel has to undo all of that.
        QCOMPARE(doc.WordsearchShape, ShapeOwn);
        QCOMPARE(o->Across()->text(), QString("20"));
        QVERIFY(!o->Border()->isEnabled());
        o->CancelButton()->click();
        QCOMPARE(doc.WordsearchShape, ShapeRectangle);
        QVERIFY(doc.OwnShapePath.empty());
        // The own shape without a file picked: the rectangle is chosen instead.
        platform->openAnswers.push_back(std::nullopt);
        o->Prepare(doc);
        o->ShapeOption(ShapeOwn)->click();
        QVERIFY(o->ShapeOption(ShapeRectangle)->isChecked());
    }

    void shapeEditorSavesOwnShapes() {
        WordsearchWindow* w = Open();
        GridWindow* g = w->Grid();
        // A click at a cell's centre toggles whether that cell is cut away.
        const auto click = [g](int cell) { QTest::mouseClick(g->Board(), Qt::LeftButton, {}, g->Board()->CellCentre(cell)); };
        g->OpenShapeEditor();
        QVERIFY(!g->SaveButton()->isEnabled());
        QVERIFY(!g->OkButton()->isVisible() || g->OkButton()->isHidden());
        // Saving nothing is refused.
        g->SaveShape();
        QCOMPARE(platform->messages.last(), QString("No shape to save!"));
        click(0);
        // Cells 0 and 21 are cut away, which enables Save.
        click(21);
        QVERIFY(g->SaveButton()->isEnabled());
        // A name with another extension is saved as .shp; No to the overwrite question asks again.
        QFile existing(dir->filePath("taken.shp"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        platform->saveAnswers.push_back(dir->filePath("taken.txt"));
        platform->questionAnswers.push_back(Answer::No);
        // Answers are taken in order: taken.txt becomes taken.shp, which exists; No to overwriting
        // asks again, and "star" is saved as star.shp.
        platform->saveAnswers.push_back(dir->filePath("star"));
        g->SaveShape();
        QCOMPARE(QString::fromStdString(state.OwnShapePath), dir->filePath("star.shp"));
        std::string bytes;
        // ReadFileBytes returns false on success, so the check is negated.
        QVERIFY(!ReadFileBytes(state.OwnShapePath, bytes));
        // The saved file reads back as exactly the two cut-away cells, 0 and 21.
        QCOMPARE(ReadOwnShape(bytes), std::optional<std::vector<int>>(std::vector<int>{0, 21}));
        QVERIFY(!g->SaveButton()->isEnabled());
        QVERIFY(!g->ShapeDiffers());

        // Paint mode: a double-click starts it; moving over the same cell twice toggles it once.
        QTest::mouseDClick(g->Board(), Qt::LeftButton, {}, g->Board()->CellCentre(40));
        QVERIFY(g->Board()->PaintMode());
        // Cell 41 is crossed twice but toggled only once, and 42 is toggled as well.
        for (int cell : {41, 41, 42}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(g->Board()->CellCentre(cell)),
                             g->Board()->mapToGlobal(QPointF(g->Board()->CellCentre(cell))), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(g->Board(), &move);
        }
        const std::vector<int> painted = g->CutAwayCells();
        QVERIFY(std::find(painted.begin(), painted.end(), 41) != painted.end());
        QVERIFY(std::find(painted.begin(), painted.end(), 42) != painted.end());

        // Close with unsaved changes: Yes saves; Cancel in the save dialog (after Clear forgot the
        // file) keeps the editor open with the shape.
        g->ClearShape();
        QVERIFY(state.OwnShapePath.empty());
        click(5);
        g->show();
        // Yes to saving changes opens the save dialog. Its cancelled answer keeps the editor open
        // with the shape unsaved.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComYes")->click(); });
        platform->saveAnswers.push_back(std::nullopt);
        g->CloseShape();
        QVERIFY(g->isVisible());
        QVERIFY(g->ShapeDiffers());
        // No closes the editor without saving.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        g->CloseShape();
        QVERIFY(!g->isVisible());
    }

    void ownShapeInUseIsRemadeWhenTheEditorCloses() {
        WordsearchWindow* w = Open();
        SetWords(w, kThirtyWords.mid(0, 10));
        // Draw a shape (the first row cut away) and save it.
        const QString path = dir->filePath("row.shp");
        // The editor runs as a modal dialog. The first 20 cells are the first row of its 20-wide
        // board; Save writes them to the queued path and Close ends the dialog.
        platform->modalActions.push_back([&](QDialog& d) {
            auto& g = dynamic_cast<GridWindow&>(d);
            for (int cell = 0; cell < 20; ++cell)
                QTest::mouseClick(g.Board(), Qt::LeftButton, {}, g.Board()->CellCentre(cell));
            g.SaveButton()->click();
            g.CloseButton()->click();
        });
        platform->saveAnswers.push_back(path);
        w->ShapeAction()->trigger();
        QCOMPARE(QString::fromStdString(state.OwnShapePath), path);
        // The new shape is not in use yet, so saving it starts no remake.
        QVERIFY(!w->Making()); // not in use yet

        // Use it: the grid becomes 20 x 20 with the first row empty.
        SetOptions(w, [](WordsqOptions& o) {
            SetSize(o, 12, 12);
            o.ShapeOption(ShapeOwn)->click();
        });
        QVERIFY(Make(w));
        WordsearchDocument d = w->CurrentDocument();
        QCOMPARE(d.WordsearchShape, ShapeOwn);
        QCOMPARE(d.GridColumns, 20);
        QCOMPARE(d.GridRows, 20);
        for (int cell = 0; cell < 20; ++cell)
            QCOMPARE(d.LetterGrid[std::size_t(cell)], -1);
        // Cell 20 is the first cell of the second row, which holds a letter.
        QVERIFY(d.LetterGrid[20] > 0);
        CheckPlacedWords(d);

        // Cutting the second row too and saving remakes the puzzle when the editor closes.
        QSignalSpy ended(w, &WordsearchWindow::MakingEnded);
        // The shape is now in use, so saving a change and closing the editor remakes the puzzle.
        platform->modalActions.push_back([](QDialog& d) {
            auto& g = dynamic_cast<GridWindow&>(d);
            for (int cell = 20; cell < 40; ++cell)
                QTest::mouseClick(g.Board(), Qt::LeftButton, {}, g.Board()->CellCentre(cell));
            g.SaveButton()->click();
            g.CloseButton()->click();
        });
        w->ShapeAction()->trigger();
        QVERIFY(w->Making());
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
        d = w->CurrentDocument();
        for (int cell = 0; cell < 40; ++cell)
            QCOMPARE(d.LetterGrid[std::size_t(cell)], -1);
        CheckPlacedWords(d);

        // The file gone: drawing falls back to the rectangle, says so and makes the puzzle again.
        QVERIFY(QFile::remove(path));
        ended.clear();
        w->ActionFor(Command::EntryView)->trigger();
        w->ActionFor(Command::PuzzleView)->trigger();
        QCOMPARE(platform->messages.last(), QString("Shape file not found!"));
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
        QCOMPARE(w->CurrentDocument().WordsearchShape, ShapeRectangle);
        QVERIFY(state.OwnShapePath.empty());
    }

    void wordEditsDropThePuzzleClueEditsKeepIt() {
        WordsearchWindow* w = Open();
        SetWords(w, kThirtyWords.mid(0, 6), {"a house"});
        // Typing a clue sets the clue mode to 2.
        QCOMPARE(state.ClueMode, std::int16_t(2));
        QVERIFY(Make(w));
        w->ActionFor(Command::EntryView)->trigger();
        QVERIFY(w->FrenchBox(0)->hasFocus());
        QVERIFY(w->CommandEnabled(Command::PuzzleView));
        w->EnglishBox(0)->setText("where we live");
        QVERIFY(w->PuzzleMade());
        const WordsearchDocument d = w->CurrentDocument();
        // EntryToSorted maps entry row 1 to its place in the sorted list, where the new clue must
        // now be.
        QCOMPARE(d.SortedClues[std::size_t(d.EntryToSorted[1])], std::string("where we live"));
        // Typing in a word box drops the puzzle; Undo puts the word back and the puzzle with it.
        w->FrenchBox(2)->setFocus();
        // Typing a letter in a word box drops the puzzle, and Undo brings both the word and the
        // puzzle back.
        QTest::keyClicks(w->FrenchBox(2), "s");
        QCOMPARE(w->FrenchBox(2)->text(), kThirtyWords[2] + "s");
        QVERIFY(!w->PuzzleMade());
        QVERIFY(w->CommandEnabled(Command::Undo));
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(w->FrenchBox(2)->text(), kThirtyWords[2]);
        QVERIFY(w->PuzzleMade());
        QVERIFY(w->CommandEnabled(Command::PuzzleView) && w->CommandEnabled(Command::Print));
        // Setting a word box's text also drops the puzzle, and every command that needs a puzzle
        // is disabled.
        w->FrenchBox(1)->setText("ecoles");
        QVERIFY(!w->PuzzleMade());
        for (Command c : {Command::PuzzleView, Command::Print, Command::Preview, Command::Export, Command::PrintAnswers})
            QVERIFY(!w->CommandEnabled(c));
        // Word boxes take letters only; Enter moves to the next box, in either column.
        w->FrenchBox(7)->setFocus();
        // Digits, the hyphen and the quote are refused in a word box, leaving abc.
        QTest::keyClicks(w->FrenchBox(7), "a1-b\"c");
        QCOMPARE(w->FrenchBox(7)->text(), QString("abc"));
        QTest::keyClick(w->FrenchBox(7), Qt::Key_Return);
        QVERIFY(w->FrenchBox(8)->hasFocus());
        w->EnglishBox(7)->setFocus();
        // A clue box keeps digits and spaces but refuses the quote.
        QTest::keyClicks(w->EnglishBox(7), "a \"1\"");
        QCOMPARE(w->EnglishBox(7)->text(), QString("a 1"));
        QTest::keyClick(w->EnglishBox(7), Qt::Key_Return);
        QVERIFY(w->EnglishBox(8)->hasFocus());
        // The scroll bar moves the rows, which snap to the top within 150 twips of it.
        w->VScroll1()->setValue(90);
        QCOMPARE(w->ListTop(), 0);
        w->VScroll1()->setValue(180);
        QCOMPARE(w->ListTop(), -180);
        w->VScroll1()->setValue(0);
        // Page Down scrolls eleven rows; Ctrl+End reaches the last row.
        QTest::keyClick(w->FrenchBox(0), Qt::Key_PageDown);
        QCOMPARE(w->VScroll1()->value(), 3960);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(w->FrenchBox(49)->hasFocus());
        // Row 49 starts at 49 x 360 twips and is 300 tall. It must lie inside the 7455 twips shown
        // below the list's top.
        QVERIFY(-w->ListTop() <= 49 * 360 && 49 * 360 + 300 <= -w->ListTop() + 7455); // the row is shown
    }

    void printsWorksheetAndAnswersToPdf() {
        WordsearchWindow* w = Open();
        SetWords(w, {"maison", "jardin", "cuisine"});
        QVERIFY(Make(w));
        // The second argument of PrintFinished tells whether the print succeeded.
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);
        const QString worksheet = dir->filePath("worksheet.pdf");
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& d) {
            // No clue was typed, so the own-clue option is disabled.
            QVERIFY(!d.ClueOption(1)->isEnabled()); // no own clue typed
            d.InstText()->setPlainText("Find the words.");
            d.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        w->ActionFor(Command::Print)->trigger();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        const QString sheet = lexorin::test::PdfText(worksheet);
        for (const char* text : {"Find the words.", "Words:", "maison", "jardin", "cuisine"})
            QVERIFY2(sheet.contains(QString::fromUtf8(text)), qPrintable(sheet));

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
        QVERIFY2(answerText.contains("Solution"), qPrintable(answerText));
        // The answers sheet carries its title but no word list.
        QVERIFY(!answerText.contains("Words:"));

        // Copy Puzzle: a picture 450 twips a column and 390 a row, with margins.
        w->ActionFor(Command::Export)->trigger();
        w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
        const QImage picture = QGuiApplication::clipboard()->image();
        // With the default 20 x 20 grid, 450 twips a column plus 90 and 390 a row plus 420, at 15
        // twips a pixel, give (9000 + 90) / 15 = 606 by (7800 + 420) / 15 = 548.
        QCOMPARE(picture.width(), (450 * 20 + 90) / 15);
        QCOMPARE(picture.height(), (390 * 20 + 420) / 15);
        // Copy Clues: the placed words, six spaces after each.
        w->CopyList(); // nothing in the puzzle view
        // Leftover queued answers are cleared so the export panel is not answered by them.
        platform->modalActions.clear();
        w->ActionFor(Command::Export)->trigger();
        w->ExportPanel()->findChild<QRadioButton*>("ExportOption(141)")->click();
        w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
        // The clues export lists the placed words in the order shown, cuisine, maison, jardin, not
        // in the order they were typed.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Words:\n\ncuisine      maison      jardin      "));
    }

    void savedPuzzleReopensByteForByte() {
        WordsearchWindow* w = Open();
        // Only the second word gets a clue, which must survive the reopen.
        SetWords(w, kThirtyWords.mid(0, 12), {"", "a school"});
        SetOptions(w, [](WordsqOptions& o) {
            o.ShapeOption(ShapeHexagon)->click();
            SetSize(o, 14, 14);
        });
        QVERIFY(Make(w));
        const QString first = dir->filePath("hexagon.lxw");
        platform->saveAnswers.push_back(first);
        w->ActionFor(Command::SaveAs)->trigger();
        // The caption shows the file's base name, without its extension.
        QCOMPARE(w->windowTitle(), QString("Lexorin - WordSearch Maker - hexagon"));
        std::string saved;
        QVERIFY(!ReadFileBytes(first.toStdString(), saved));
        // Saving clears the changed flag.
        QVERIFY(!state.DocumentChanged);

        w->ActionFor(Command::New)->trigger();
        QVERIFY(w->FrenchBox(0)->text().isEmpty());
        QVERIFY(!w->PuzzleMade());
        platform->openAnswers.push_back(first);
        w->ActionFor(Command::Open)->trigger();
        QVERIFY(w->PuzzleMade());
        QVERIFY(w->PuzzleBox()->isVisible());
        QCOMPARE(w->FrenchBox(1)->text(), kThirtyWords[1]);
        QCOMPARE(w->EnglishBox(1)->text(), QString("a school"));
        const QString second = dir->filePath("again.lxw");
        platform->saveAnswers.push_back(second);
        w->ActionFor(Command::SaveAs)->trigger();
        std::string again;
        QVERIFY(!ReadFileBytes(second.toStdString(), again));
        // Saving the reopened puzzle under a new name gives the same bytes, so reading and writing
        // keep every field.
        QCOMPARE(again, saved);
    }

    void mainMenuOpensTheWordsearchMaker() {
        QTemporaryDir config;
        // Both the config folder and HOME point into a temporary folder, so settings are read from
        // and written to it.
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // English, the tip box dismissed.
        WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                        " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        AppState shellState;
        {
            // The shell builds its own hub over the same scripted platform; quit is replaced so
            // closing does not end the test run.
            ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
            shell.Hub().quit = [] {};
            shell.Start();
            QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
            auto* button = shell.MainMenu()->findChild<QPushButton*>("ComOption(1)");
            QTRY_COMPARE(button->text(), QString("WordSearch Maker"));
            button->click();
            auto* w = qobject_cast<WordsearchWindow*>(shell.Hub().ActiveWindow());
            QVERIFY(w);
            QTRY_COMPARE(w->windowTitle(), QString("Lexorin - WordSearch Maker - Untitled"));
            QVERIFY(w->FrenchBox(0)->isVisible());
            // SwitchingTools is set before the window is deleted by hand inside the shell's scope.
            shellState.SwitchingTools = true;
            delete w;
        }
        // Objects queued with deleteLater while the shell went away are destroyed here, before the
        // next test's init.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void wordsAndCluesGoToTheCrosswordAndBack() {
        WordsearchWindow* w = Open();
        SetWords(w, {"chat", "chien", "oiseau"}, {"miaou", "who barks at the postman", ""});
        // The words changed: the save-changes box, answered No.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        // QPointer becomes null once the Wordsearch window is destroyed, which shows the switch
        // has finished.
        QPointer<WordsearchWindow> source = w;
        w->menuBar()->findChild<QAction*>("mnuTool1")->trigger();
        QTRY_VERIFY(source.isNull());
        auto* crossword = qobject_cast<CrosswordWindow*>(hub->ActiveWindow());
        QVERIFY(crossword);
        QTRY_COMPARE(crossword->FrenchBox(2)->text(), QString("oiseau"));
        // The empty third clue is carried too; the first two arrive whole in the Crossword Maker.
        QCOMPARE(crossword->EnglishBox(0)->text(), QString("miaou"));
        QCOMPARE(crossword->EnglishBox(1)->text(), QString("who barks at the postman"));

        // Back: the clues are cut to their first 16 characters.
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        QPointer<CrosswordWindow> leaving = crossword;
        crossword->SwitchTool(ToolWordsearch);
        QTRY_VERIFY(leaving.isNull());
        auto* back = qobject_cast<WordsearchWindow*>(hub->ActiveWindow());
        QVERIFY(back);
        QTRY_COMPARE(back->FrenchBox(1)->text(), QString("chien"));
        // Clues are cut to 16 characters: "who barks at the postman" becomes "who barks at the".
        QCOMPARE(back->EnglishBox(1)->text(), QString("who barks at the"));
        // The document's entry clues count from 1, so entry 2 is chien's clue.
        QCOMPARE(back->CurrentDocument().EntryClues[2], std::string("who barks at the"));
        QCOMPARE(state.ClueMode, std::int16_t(2));
        QVERIFY(back->CommandEnabled(Command::MakePuzzle));
    }
};

// QTEST_MAIN creates the QApplication that the widgets, the clipboard and the printing need.
QTEST_MAIN(TestWordsearchUi)
#include "test_wordsearch_ui.moc"
