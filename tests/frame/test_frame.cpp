// The tool window frame, driven through small tool windows defined here: a word-list window with
// word and clue boxes and a text window. Dialogs are answered by the scripted platform.

#include "frame/frame_widgets.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "shell/app_state.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <sys/stat.h>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

// A word-list tool: R word boxes and R clue boxes, its own format is one quoted field per box and
// a puzzle flag; ".txt" imports the words one a line.
class WordWindow : public ToolWindow {
public:
    // Builds rows word boxes and rows clue boxes on one grid widget inside the panel, 20 rows to a
    // column block. Each box gets an object name such as "Word(3)" so Word and Clue can find it
    // later. All the boxes are then registered with the frame as word and clue boxes of the tool's
    // kind.
    WordWindow(ProgramHub& hub, int tool, int rows) : ToolWindow(hub, Traits(tool)), rows_(rows) {
        auto* grid = new QWidget(Panel());
        grid->setGeometry(0, 0, Tw(9000), Tw(8000));
        std::vector<QLineEdit*> words, clues;
        for (int i = 0; i < rows; ++i) {
            auto* word = new QLineEdit(grid);
            word->setObjectName(QString("Word(%1)").arg(i));
            // Row i goes into column block i / 20, which is 260 pixels wide, at row i % 20, which
            // is 24 pixels high. Row 45 sits at x 520, y 120, and its clue box 124 pixels further
            // right.
            word->setGeometry((i / 20) * 260, (i % 20) * 24, 120, 22);
            auto* clue = new QLineEdit(grid);
            clue->setObjectName(QString("Clue(%1)").arg(i));
            clue->setGeometry((i / 20) * 260 + 124, (i % 20) * 24, 120, 22);
            words.push_back(word);
            clues.push_back(clue);
        }
        // Only the crossword takes the crossword box kinds and paste columns; any other tool given
        // to this window gets the wordsearch ones.
        const bool crossword = tool == ToolCrossword;
        RegisterWordBoxes(words, clues, crossword ? EntryBox::CrosswordWord : EntryBox::WordsearchWord,
                          crossword ? EntryBox::CrosswordClue : EntryBox::WordsearchClue,
                          crossword ? PasteColumn::CrosswordWords : PasteColumn::WordsearchWords,
                          crossword ? PasteColumn::CrosswordClues : PasteColumn::WordsearchClues);
        // Moves the palette to the right of the grid.
        Palette()->move(Tw(9200), 0);
    }

    // Builds the frame settings for the tool. The extension and both filter labels follow the
    // crossword-or-wordsearch choice, and hover highlighting is on only for the wordsearch.
    static ToolTraits Traits(int tool) {
        ToolTraits t;
        t.tool = tool;
        t.extension = tool == ToolCrossword ? ".lxx" : ".lxw";
        t.saveFilterLabel = tool == ToolCrossword ? 165 : 166;
        t.openFilterLabel = tool == ToolCrossword ? 169 : 170;
        t.highlightOnHover = tool == ToolWordsearch;
        return t;
    }

    // Finds a box by its object name on each call; an index outside 0 to rows-1 gives a null
    // pointer.
    QLineEdit* Word(int i) const { return Panel()->findChild<QLineEdit*>(QString("Word(%1)").arg(i)); }
    QLineEdit* Clue(int i) const { return Panel()->findChild<QLineEdit*>(QString("Clue(%1)").arg(i)); }
    // True once the document holds a finished puzzle. It is written as -1 and read back as true
    // from any non-zero number.
    bool puzzle = false;

protected:
    // Each set-up starts from an empty document.
    void SetUpTool() override { ClearDocument(); }
    // Box indexes run from 0 to rows-1 for words and from rows to 2*rows-1 for clues. Carried rows
    // beyond the window's row count are dropped, so 50 carried words fill only the 40 rows of a
    // crossword window.
    void ReceiveContent(const CarriedContent& carried) override {
        for (std::size_t i = 0; i < carried.words.size() && i < std::size_t(rows_); ++i)
            SetBoxBytes(int(i), carried.words[i]);
        for (std::size_t i = 0; i < carried.clues.size() && i < std::size_t(rows_); ++i)
            SetBoxBytes(rows_ + int(i), carried.clues[i]);
    }
    // Carries every row, empty ones included, so the receiving side sees the same row positions.
    CarriedContent TakeContent() override {
        CarriedContent c;
        for (int i = 0; i < rows_; ++i)
            c.words.push_back(BoxBytes(i)), c.clues.push_back(BoxBytes(rows_ + i));
        return c;
    }
    // Empties all 2*rows boxes and clears the puzzle flag.
    void ClearDocument() override {
        for (int i = 0; i < 2 * rows_; ++i)
            SetBoxBytes(i, {});
        puzzle = false;
    }
    // The own format is every word box, then every clue box, each as a quoted field, then the
    // puzzle flag as a number. A 50-row window writes 100 quoted fields before the flag, which is
    // the layout the tests below write by hand.
    std::string WriteDocumentBytes() const override {
        FieldWriter w;
        for (int i = 0; i < 2 * rows_; ++i)
            w.Quoted(BoxBytes(i));
        w.Number(puzzle ? -1 : 0);
        return w.Take();
    }
    // A ".txt" import puts one line into each word box from the top, for at most rows lines,
    // touches no clue and returns the default result. The own format is read field by field. The
    // first unreadable field stops the loop and leaves that box and all later ones as they were.
    // The flag is read only when every field was read.
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) override {
        ToolReadResult result;
        FieldReader r(bytes);
        if (ext3 == "txt") {
            for (int i = 0; i < rows_ && !r.AtEnd(); ++i)
                SetBoxBytes(i, r.ReadLine());
            return result;
        }
        for (int i = 0; i < 2 * rows_; ++i) {
            const std::string field = r.ReadText();
            if (!r.Ok())
                break;
            SetBoxBytes(i, field);
        }
        if (r.Ok())
            puzzle = r.ReadNumber() != 0;
        result.ok = r.Ok();
        result.messageIndex = 162;
        result.hasPuzzle = puzzle;
        return result;
    }
    // Only word boxes count: text in clue boxes alone still leaves the entry area empty.
    bool EntryAreaEmpty() const override {
        for (int i = 0; i < rows_; ++i)
            if (!Word(i)->text().isEmpty())
                return false;
        return true;
    }
    bool HasFinishedPuzzle() const override { return puzzle; }
    // Takes the snapshot as word, clue pairs, so RestoreUndo finds row i's word at 2*i and its
    // clue at 2*i+1.
    std::any CaptureUndo() const override {
        std::vector<QString> texts;
        for (int i = 0; i < rows_; ++i)
            texts.push_back(Word(i)->text()), texts.push_back(Clue(i)->text());
        return texts;
    }
    void RestoreUndo(const std::any& snapshot) override {
        // The snapshot must come from CaptureUndo of a window with the same row count; a snapshot
        // of any other stored type makes any_cast throw std::bad_any_cast.
        const auto& texts = std::any_cast<const std::vector<QString>&>(snapshot);
        for (int i = 0; i < rows_; ++i)
            Word(i)->setText(texts[2 * i]), Clue(i)->setText(texts[2 * i + 1]);
    }
    // The order given here is the order the export panel offers. exportPanel shows that an Enter
    // with no option clicked exports 142, the entry listed first.
    std::vector<int> ExportOptions() const override { return {142, 141}; }
    void CopyExport(int entry) override { exported.push_back(entry); }

public:
    // Records each entry the frame asks to export, in order, for the tests to compare.
    std::vector<int> exported;

private:
    int rows_;
};

// A text tool with one text box.
class TextWindow : public ToolWindow {
public:
    // One label and one plain-text box, both registered with the frame; the box's object name is
    // "Text1".
    TextWindow(ProgramHub& hub, int tool) : ToolWindow(hub, Traits(tool)) {
        label_ = new QLabel("Text:", Panel());
        label_->setGeometry(0, 0, 100, 20);
        RegisterTextLabel(label_);
        box_ = new QPlainTextEdit(Panel());
        box_->setObjectName("Text1");
        box_->setGeometry(0, 24, 400, 300);
        RegisterTextBox(box_);
    }
    static ToolTraits Traits(int tool) {
        ToolTraits t;
        t.tool = tool;
        // Maze and code map to ".txm" and ".txc", and every other tool to ".txs". Only the maze
        // leaves its hidden toolbar unshrunk.
        t.extension = tool == ToolMaze ? ".txm" : (tool == ToolCode ? ".txc" : ".txs");
        t.saveFilterLabel = 212;
        t.openFilterLabel = 212;
        t.wordList = false;
        t.shrinkHiddenToolbar = tool != ToolMaze;
        return t;
    }
    QPlainTextEdit* Box() const { return box_; }
    QLabel* TextLabel() const { return label_; }
    std::string Bytes() const { return TextBoxBytes(); }

protected:
    void SetUpTool() override { box_->clear(); }
    void ReceiveContent(const CarriedContent& carried) override { SetTextBoxBytes(carried.text); }
    // Carries only the text; words and clues go empty.
    CarriedContent TakeContent() override { return {{}, {}, TextBoxBytes()}; }
    void ClearDocument() override { box_->clear(); }
    // The whole document is one quoted field holding the text box's bytes.
    std::string WriteDocumentBytes() const override { return FieldWriter().Quoted(TextBoxBytes()).Take(); }
    // Reads one quoted field whatever the extension and reports success from the reader's state
    // after that field.
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view) override {
        FieldReader r(bytes);
        SetTextBoxBytes(r.ReadText());
        return {r.Ok(), 175, false};
    }
    bool EntryAreaEmpty() const override { return box_->toPlainText().isEmpty(); }
    // The snapshot is the whole text as a QString, the type RestoreUndo casts back to.
    std::any CaptureUndo() const override { return box_->toPlainText(); }
    void RestoreUndo(const std::any& s) override { box_->setPlainText(std::any_cast<QString>(s)); }

private:
    QPlainTextEdit* box_;
    QLabel* label_;
};

// Full path of name inside the temporary folder.
QString Path(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(name);
}

// Reads the whole file into a string, for comparisons with the bytes a save produced.
std::string FileBytes(const QString& path) {
    std::string bytes;
    ReadFileBytes(path.toStdString(), bytes);
    return bytes;
}

} // namespace

// init rebuilds the fixture objects and cleanup tears them down around every test function and
// every data row, so no window, file or setting carries over from one test into the next.
class TestFrame : public QObject {
    Q_OBJECT

    AppState state;
    // The scripted platform answers dialogs from queues that the tests fill beforehand. It records
    // what was shown: titles, filters, messages, questions and beeps.
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;
    // Count calls to the hub's main-menu and quit callbacks, which init replaces so that no real
    // menu opens and the program does not end.
    int mainMenuShown = 0;
    int quits = 0;

    // Opens a tool through the hub and waits until it is usable: the set-up signal, window
    // activation, the short timers and the menu captions. W must match the class that the
    // registered factory builds. Returns null when the hub opens nothing or the timers do not
    // finish.
    template <typename W = WordWindow> W* Open(int tool) {
        auto* window = static_cast<W*>(hub->OpenTool(tool, Qt::WindowNoState));
        if (!window)
            return nullptr;
        // The spy is made after OpenTool returns. If SetUpDone had already been sent, the wait
        // simply runs out after two seconds and the later steps still run.
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        setUp.wait(2000);
        window->activateWindow();
        QTest::qWaitForWindowActive(window);
        if (!test::WaitForShortTimers(window)) // the caption step
            return nullptr;
        // The caption step has run once the menus have their captions.
        (void)QTest::qWaitFor([window] { return !window->ActionFor(Command::New)->text().isEmpty(); }, 2000);
        return window;
    }

    // Types into a box through the window's key handling.
    static void Type(QWidget* box, const QString& text) {
        // Each character becomes its own key click, with Key_unknown and the character as text, so
        // the window's key filter judges every character as typed input. "a3" is two separate key
        // events.
        box->setFocus();
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private slots:
    // The fonts worksheets name are drawn with installed faces of the same widths.
    void documentFontsHaveStandIns_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
    }
    void documentFontsHaveStandIns() {
        QFETCH(QString, name);
        QFETCH(QString, face);
        // QFontInfo reports the family actually matched, not the requested name.
        QCOMPARE(QFontInfo(QFont(name)).family(), face);
    }

    // The real chooser, accepted from the keyboard: it opens on the document's font (a name this
    // system lacks included) and gives it back unchanged; a face the teacher picks replaces the name.
    void fontChooserStartsOnTheDocumentsFont() {
        // Uses the real platform, not the scripted one, so an actual QFontDialog opens. ChooseFont
        // runs the dialog modally and returns only once it closes, so the answer has to be
        // scheduled before the call.
        QtPlatform real;
        const FontRecord start{"Verdana", 14, true, true, 0x800000};
        QString familyShown;
        QFont dialogFont;
        bool pickOther = false;
        // Records the dialog's current font and the text of the first read-only line edit, taken
        // as the family shown. In the second pass it first switches the dialog to a 10-point face,
        // then accepts with Return.
        auto answer = [&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialogFont = dialog->currentFont();
            for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
                if (box->isReadOnly() && familyShown.isEmpty())
                    familyShown = box->text();
            if (pickOther) {
                QFont other("Liberation Serif");
                other.setPointSize(10);
                dialog->setCurrentFont(other);
            }
            QTest::keyClick(dialog, Qt::Key_Return);
        };
        // Starts a 10 ms poll that waits for a modal QFontDialog to appear, then stops, deletes
        // itself and answers the dialog once.
        auto whenOpen = [&] {
            auto* poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [&, poll] {
                if (!qobject_cast<QFontDialog*>(QApplication::activeModalWidget()))
                    return;
                poll->stop();
                poll->deleteLater();
                answer();
            });
            poll->start(10);
        };

        whenOpen();
        const auto unchanged = real.ChooseFont(nullptr, start);
        QCOMPARE(familyShown, QString("Verdana"));
        QVERIFY(dialogFont.bold());
        QVERIFY(dialogFont.italic());
        QCOMPARE(dialogFont.pointSize(), 14);
        QVERIFY(unchanged.has_value());
        QCOMPARE(unchanged->name, std::string("Verdana"));
        // Accepted without a change, the whole record comes back equal to the start record, with
        // bold, italic, size and colour included.
        QCOMPARE(*unchanged, start);

        // In the second pass a face picked in the dialog replaces the name and size and clears
        // bold. The colour, which a font dialog does not set, is kept from the start record.
        pickOther = true;
        familyShown.clear();
        whenOpen();
        const auto picked = real.ChooseFont(nullptr, start);
        QVERIFY(picked.has_value());
        QCOMPARE(picked->name, std::string("Liberation Serif"));
        QCOMPARE(picked->size, std::int16_t(10));
        QVERIFY(!picked->bold);
        QCOMPARE(picked->colour, start.colour);
    }

    // Every test starts from a fresh state: English, the Western code page, button pictures from
    // the test data folder, and a new temporary folder with a trailing slash as the current
    // folder. The clipboard is emptied so that Paste enabling does not depend on an earlier test.
    void init() {
        state = AppState();
        state.LanguageIndex = LanguageEnglish;
        LoadCatalogue(LanguageEnglish, state.Catalogue);
        SetActiveCodePage(CodePage::Western1252);
        state.ButtonsFolder = lexorin::test::DataFolder() + "Buttons/";
        dir = new QTemporaryDir;
        state.CurrentFolder = dir->path().toStdString() + "/";
        platform = new ScriptedPlatform;
        hub = new ProgramHub(state, *platform);
        mainMenuShown = 0;
        quits = 0;
        hub->showMainMenu = [this](Qt::WindowStates) { ++mainMenuShown; };
        hub->quit = [this] { ++quits; };
        // Only crossword, wordsearch, maze and text scrambler get windows here. The crossword
        // window has 40 rows and the wordsearch window 50, and the tests index boxes against these
        // counts.
        RegisterToolWindow(ToolCrossword, [](ProgramHub& h) { return new WordWindow(h, ToolCrossword, 40); });
        RegisterToolWindow(ToolWordsearch, [](ProgramHub& h) { return new WordWindow(h, ToolWordsearch, 50); });
        RegisterToolWindow(ToolMaze, [](ProgramHub& h) { return new TextWindow(h, ToolMaze); });
        RegisterToolWindow(ToolTextScrambler, [](ProgramHub& h) { return new TextWindow(h, ToolTextScrambler); });
        QGuiApplication::clipboard()->clear();
    }

    // Windows are closed before the hub goes, and the hub is deleted before the platform it was
    // built on. Then the factories for tool numbers 1 to 6 are removed so that init can register
    // them afresh.
    void cleanup() {
        lexorin::test::CloseAllToolWindows(state);
        delete hub;
        delete platform;
        delete dir;
        for (int t = 1; t <= 6; ++t)
            UnregisterToolWindow(t);
    }

    // In a fresh wordsearch window every command that needs content is off, while the palette is
    // available. Disabled toolbar buttons show picture 4 and enabled ones picture 1. The first
    // typed word turns on Save and MakePuzzle and marks the document changed.
    void setUpGivesCaptionAndStartingCommands() {
        WordWindow* w = Open(ToolWordsearch);
        QVERIFY(w);
        QCOMPARE(state.ActiveTool, ToolWordsearch);
        QCOMPARE(w->windowTitle(), QString("Lexorin - WordSearch Maker - Untitled"));
        for (Command c : {Command::Save, Command::SaveAs, Command::Print, Command::Preview, Command::Undo,
                          Command::MakePuzzle, Command::Copy, Command::Cut, Command::Export})
            QVERIFY2(!w->CommandEnabled(c), "a command of an empty document is on");
        QVERIFY(w->CommandEnabled(Command::Palette));
        QCOMPARE(w->Button(4)->State(), 4);
        QCOMPARE(w->Button(15)->State(), 1);
        QCOMPARE(w->ActionFor(Command::Save)->text(), QString("&Save")); // S is its access key
        QCOMPARE(w->ActionFor(Command::Save)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(w->Button(4)->toolTip(), QString(" Save File "));

        Type(w->Word(0), "cat");
        QCOMPARE(w->Word(0)->text(), QString("cat"));
        QVERIFY(w->CommandEnabled(Command::Save));
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QCOMPARE(w->Button(10)->State(), 1);
        QVERIFY(state.DocumentChanged);
    }

    // Without Ctrl+D the wordsearch word filter keeps only letters: "a3'b\"" becomes "ab", losing
    // the digit and both quotes. Ctrl+D sets KeepAllCharacters, after which the digit gets through
    // but the double quote still does not. The clue filter also drops the double quote.
    void typingFiltersAndCtrlD() {
        WordWindow* w = Open(ToolWordsearch);
        Type(w->Word(0), "a3'b\"");
        QCOMPARE(w->Word(0)->text(), QString("ab"));
        w->Word(0)->setFocus();
        QTest::keyClick(w->Word(0), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(state.KeepAllCharacters);
        Type(w->Word(0), "3\"");
        QCOMPARE(w->Word(0)->text(), QString("ab3"));
        Type(w->Clue(0), "x\"y");
        QCOMPARE(w->Clue(0)->text(), QString("xy"));
        // Enter moves on to the next word box, and stays put in the last one.
        w->Word(3)->setFocus();
        QTest::keyClick(w->Word(3), Qt::Key_Return);
        QVERIFY(w->Word(4)->hasFocus());
        w->Word(49)->setFocus();
        QTest::keyClick(w->Word(49), Qt::Key_Return);
        QVERIFY(w->Word(49)->hasFocus());
    }

    // A press and a release on a disabled button leave it on picture 4. Enabling Print switches
    // Button(17) to picture 1 and also turns on the Preview action.
    void disabledButtonRunsNothing() {
        WordWindow* w = Open(ToolWordsearch);
        QVERIFY(!w->CommandEnabled(Command::Print));
        QCOMPARE(w->Button(5)->State(), 4);
        QCOMPARE(w->Button(17)->State(), 4);
        QTest::mousePress(w->Button(5), Qt::LeftButton);
        QCOMPARE(w->Button(5)->State(), 4);
        QTest::mouseRelease(w->Button(5), Qt::LeftButton);
        QCOMPARE(w->Button(5)->State(), 4);
        w->SetCommandEnabled(Command::Print, true);
        QCOMPARE(w->Button(17)->State(), 1);
        QVERIFY(w->ActionFor(Command::Preview)->isEnabled());
        // An enabled button pressed and released shows pictures 3 then 2.
        QTest::mousePress(w->Button(7 - 2), Qt::LeftButton);
        QCOMPARE(w->Button(5)->State(), 3);
        QTest::mouseRelease(w->Button(5), Qt::LeftButton);
        QCOMPARE(w->Button(5)->State(), 2);
    }

    // Whether the toolbar is hidden is stored in the shared state, so the next window opens with
    // it hidden. The switch replaces the window asynchronously, hence the polling wait. The text
    // scrambler window shrinks its hidden strip to at most one pixel and gives it back its Tw(420)
    // height when it is shown again.
    void toolbarHidingHoldsForEveryWindow() {
        WordWindow* w = Open(ToolWordsearch);
        QVERIFY(w->ToolbarStrip()->isVisible());
        w->ActionFor(Command::Toolbar)->trigger();
        QVERIFY(!state.ToolbarShown);
        QVERIFY(!w->ToolbarStrip()->isVisible());
        QVERIFY(!w->ActionFor(Command::Toolbar)->isChecked());
        // Switching to another tool: that window starts with the toolbar hidden (here: shrunk).
        w->SwitchTool(ToolTextScrambler);
        QTRY_VERIFY(dynamic_cast<TextWindow*>(hub->ActiveWindow()));
        auto* t = dynamic_cast<TextWindow*>(hub->ActiveWindow());
        QVERIFY(test::WaitForShortTimers(t));
        QVERIFY(t);
        QCOMPARE(state.ActiveTool, ToolTextScrambler);
        QVERIFY(!t->ActionFor(Command::Toolbar)->isChecked());
        QVERIFY(t->ToolbarStrip()->height() <= 1);
        t->ActionFor(Command::Toolbar)->trigger();
        QVERIFY(state.ToolbarShown);
        QCOMPARE(t->ToolbarStrip()->height(), Tw(420));
    }

    // Three palette clicks in a row on the same box form one undo step: a single UndoLast removes
    // all three letters and leaves Undo off. end(false) puts the cursor after "ab", so the letters
    // are appended.
    void paletteBurstIsOneUndo() {
        WordWindow* w = Open(ToolWordsearch);
        Type(w->Word(2), "ab");
        w->Word(0)->setFocus(); // focus elsewhere and back: a new burst starts
        w->Word(2)->setFocus();
        w->Word(2)->end(false);
        w->Palette()->setVisible(true);
        for (unsigned char code : {192, 193, 194})
            w->Palette()->ButtonFor(code)->click();
        QCOMPARE(w->Word(2)->text(), QString::fromUtf8("abÀÁÂ"));
        QVERIFY(w->Word(2)->hasFocus());
        QVERIFY(w->CommandEnabled(Command::Undo));
        w->UndoLast();
        QCOMPARE(w->Word(2)->text(), QString("ab"));
        QVERIFY(!w->CommandEnabled(Command::Undo));
        // After a clue box had the focus, the palette writes into that clue box.
        w->Clue(7)->setFocus();
        // The palette writes into the box that last had focus, here Clue(7), and leaves the word
        // box of that row alone.
        w->Palette()->ButtonFor(191)->click();
        QCOMPARE(w->Clue(7)->text(), QString::fromUtf8("¿"));
        QCOMPARE(w->Word(7)->text(), QString());
        // Moving on to another box after an insertion starts a new burst there.
        Type(w->Word(8), "xy");
        // The undo step now belongs to the typing in Word(8). Undoing it clears that box and
        // leaves the earlier palette letter in Clue(7).
        w->UndoLast();
        QCOMPARE(w->Word(8)->text(), QString());
        QCOMPARE(w->Clue(7)->text(), QString::fromUtf8("¿"));
    }

    // Palette buttons keep showing their glyph but are enabled only when the active code page can
    // store the letter. RefreshGlyphs has to run after SetActiveCodePage for the palette to follow
    // the change.
    void paletteFollowsCodePage() {
        WordWindow* w = Open(ToolWordsearch);
        // In the Western page the Central European letters cannot be stored; in 1250 they can.
        QVERIFY(!w->Palette()->ButtonFor(165)->isEnabled());
        QCOMPARE(w->Palette()->ButtonFor(165)->text(), QString::fromUtf8("Ą"));
        SetActiveCodePage(CodePage::Central1250);
        w->Palette()->RefreshGlyphs();
        QVERIFY(w->Palette()->ButtonFor(165)->isEnabled());
        w->Word(0)->setFocus();
        w->Palette()->ButtonFor(179)->click();
        QCOMPARE(w->Word(0)->text(), QString::fromUtf8("ł"));
    }

    // The menu action and Button(15) toggle the same state: the palette's visibility, the action's
    // check mark, state.CharsBoxShown and the button's tooltip.
    void paletteShownFromMenuAndButtonAlike() {
        WordWindow* w = Open(ToolWordsearch);
        QVERIFY(w->Palette()->isHidden());
        w->ActionFor(Command::Palette)->trigger();
        QVERIFY(!w->Palette()->isHidden());
        QVERIFY(w->ActionFor(Command::Palette)->isChecked());
        QVERIFY(state.CharsBoxShown);
        QCOMPARE(w->Button(15)->toolTip(), QString(" Hide Extended Character Set "));
        w->Button(15)->click();
        QVERIFY(w->Palette()->isHidden());
        QVERIFY(!w->ActionFor(Command::Palette)->isChecked());
        QVERIFY(!state.CharsBoxShown);
    }

    // Text committed by an input method passes the same filter as typed keys: the accented letter
    // is kept and the digit is dropped.
    void composedCharactersAreFiltered() {
        WordWindow* w = Open(ToolWordsearch);
        w->Word(0)->setFocus();
        QInputMethodEvent accented;
        accented.setCommitString(QString::fromUtf8("é"));
        QApplication::sendEvent(w->Word(0), &accented);
        QInputMethodEvent digit;
        digit.setCommitString("7");
        QApplication::sendEvent(w->Word(0), &digit);
        QCOMPARE(w->Word(0)->text(), QString::fromUtf8("é"));
    }

    void listPasteFillsToLastRow() {
        WordWindow* w = Open(ToolWordsearch);
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << QString("w%1").arg(QChar('a' + i % 26)).repeated(1);
        lines[1] = QString("y").repeated(25);
        lines[2] = "qu\"ote";
        QGuiApplication::clipboard()->setText(lines.join("\r\n"));
        w->Word(45)->setFocus();
        QVERIFY(w->CommandEnabled(Command::Paste));
        w->PasteText();
        QCOMPARE(w->Word(45)->text(), QString("wa"));
        QCOMPARE(w->Word(46)->text(), QString("y").repeated(20));
        QCOMPARE(w->Word(47)->text(), QString("quote"));
        QCOMPARE(w->Word(49)->text(), QString("we"));
        QCOMPARE(w->Word(44)->text(), QString());
        for (int i = 0; i < 50; ++i)
            QCOMPARE(w->Clue(i)->text(), QString());
        QCOMPARE(w->FocusedIndex(), 49);
        QVERIFY(w->CommandEnabled(Command::Undo));
        w->UndoLast();
        QCOMPARE(w->Word(45)->text(), QString());
    }

    // The lines go down the clue column from Clue(3); no word box changes.
    void listPasteIntoClues() {
        WordWindow* w = Open(ToolWordsearch);
        QGuiApplication::clipboard()->setText("a clue, long enough\r\nsecond");
        w->Clue(3)->setFocus();
        w->PasteText();
        // The wordsearch clue filter keeps letters, and spaces and punctuation only after Ctrl+D.
        QCOMPARE(w->Clue(3)->text(), QString("acluelongenough"));
        QCOMPARE(w->Clue(4)->text(), QString("second"));
        QCOMPARE(w->Word(3)->text(), QString());
    }

    // The column of the focused box is copied, leaving out empty rows. From a word box the result
    // is "one\nthree\n"; from a clue box it is only Clue(49)'s "last".
    void copyListLeavesNoEmptyRows() {
        WordWindow* w = Open(ToolWordsearch);
        w->Word(0)->setText("one");
        w->Word(2)->setText("three");
        w->Clue(49)->setText("last");
        w->Word(0)->setFocus();
        w->CopyList();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("one\nthree\n"));
        w->Clue(1)->setFocus();
        w->CopyList();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("last"));
    }

    // The mouse release is what makes the window check the selection again and offer Cut and Copy.
    // After the cut the selection is gone, so Cut turns off while Paste turns on, and UndoLast
    // restores the cut text.
    void cutCopyPasteEnabling() {
        WordWindow* w = Open(ToolWordsearch);
        w->Word(0)->setText("hello");
        w->Word(0)->setFocus();
        w->Word(0)->setSelection(0, 2);
        QTest::mouseRelease(w->Word(0), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w->CommandEnabled(Command::Cut));
        QVERIFY(w->CommandEnabled(Command::Copy));
        w->Word(0)->setSelection(0, 2);
        w->CutText();
        QCOMPARE(w->Word(0)->text(), QString("llo"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("he"));
        QVERIFY(w->CommandEnabled(Command::Paste));
        QVERIFY(!w->CommandEnabled(Command::Cut));
        w->UndoLast();
        QCOMPARE(w->Word(0)->text(), QString("hello"));
        // A selection lost since Cut was offered: Cut removes nothing.
        w->Word(0)->setCursorPosition(1);
        w->CutText();
        QCOMPARE(w->Word(0)->text(), QString("hello"));
    }

    // The system's selection pasted with the middle button would pass no filter, quotes included. The
    // offscreen platform has no selection, so the window's filter is checked directly: a box never sees a
    // middle-button event, while a left click still reaches it.
    void middleButtonPastesNothing() {
        WordWindow* w = Open(ToolWordsearch);
        // Records every mouse press, release and double click that reaches the box, and passes
        // each on unchanged.
        struct Seen : QObject {
            QList<Qt::MouseButton> buttons;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                    e->type() == QEvent::MouseButtonDblClick)
                    buttons.append(static_cast<QMouseEvent*>(e)->button());
                return false;
            }
        };
        for (QLineEdit* box : {w->Word(0), w->Clue(0)}) {
            Seen seen;
            box->installEventFilter(&seen);
            // Qt runs the most recently installed event filter first, so installing the window's
            // filter again makes it run before Seen. A left click then reaches Seen as a press and
            // a release, which gives two entries.
            box->installEventFilter(w); // the window's filter runs first again, as it does in use
            box->setFocus();
            QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(5, 5));
            QTest::mouseDClick(box, Qt::MiddleButton, {}, QPoint(5, 5));
            QVERIFY(seen.buttons.isEmpty());
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(seen.buttons, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton}));
            QCOMPARE(box->text(), QString());
            box->removeEventFilter(&seen);
        }
        if (QGuiApplication::clipboard()->supportsSelection()) { // under a real X server, the paste itself
            QGuiApplication::clipboard()->setText("say \"hi\" 42", QClipboard::Selection);
            QTest::mouseClick(w->Word(0), Qt::MiddleButton, {}, QPoint(5, 5));
            QCOMPARE(w->Word(0)->text(), QString());
        }
    }

    // Ctrl+C and Ctrl+X typed in a box act on a selection made with the mouse, as the menu items do.
    void clipboardKeysInABox() {
        // setSelection(0, 2) selects "he" and setSelection(3, 2) selects "lo". Each is followed by
        // a mouse release so that the window notices the selection before the key arrives.
        WordWindow* w = Open(ToolWordsearch);
        w->Word(0)->setText("hello");
        w->Word(0)->setFocus();
        w->Word(0)->setSelection(0, 2);
        QTest::mouseRelease(w->Word(0), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w->CommandEnabled(Command::Copy));
        QTest::keyClick(w->Word(0), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("he"));
        QCOMPARE(w->Word(0)->text(), QString("hello"));
        w->Word(0)->setSelection(3, 2);
        QTest::mouseRelease(w->Word(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(w->Word(0), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("lo"));
        QCOMPARE(w->Word(0)->text(), QString("hel"));
        w->Word(1)->setFocus();
        QTest::keyClick(w->Word(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->Word(1)->text(), QString("lo"));
    }

    // The panel's option buttons are named "ExportOption(<entry>)" after the entries of
    // ExportOptions. Choosing one and pressing OK hands that entry to CopyExport and hides the
    // panel. The clip icon then shows, and it hides itself again within two seconds.
    void exportPanel() {
        WordWindow* w = Open(ToolWordsearch);
        w->SetCommandEnabled(Command::Export, true);
        w->ExportPuzzle();
        QVERIFY(w->ExportPanel()->isVisible());
        auto* clues = w->ExportPanel()->findChild<QAbstractButton*>("ExportOption(141)");
        QVERIFY(clues);
        QCOMPARE(clues->text(), QString("Copy Clues"));
        clues->click();
        w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
        QCOMPARE(w->exported, std::vector<int>{141});
        QVERIFY(!w->ExportPanel()->isVisible());
        QVERIFY(w->ClipIcon()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w->ClipIcon()->isVisible(), 2000);
        // Enter acts as OK wherever it is typed while the panel is open, in an entry box too.
        w->ExportPuzzle();
        w->Word(3)->setFocus();
        QTest::keyClick(w->Word(3), Qt::Key_Return);
        // No option was clicked on this second opening, and entry 142 is the one exported.
        QCOMPARE(w->exported, (std::vector<int>{141, 142}));
        QVERIFY(!w->ExportPanel()->isVisible());
        QVERIFY(w->Word(3)->hasFocus());
    }

    void saveChangesBox_data() {
        QTest::addColumn<int>("button"); // 0 Cancel, 1 Yes, 2 No
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("written");
        QTest::newRow("yes") << 1 << false << true << true;
        QTest::newRow("no") << 2 << false << true << false;
        QTest::newRow("cancel") << 0 << false << false << false;
        QTest::newRow("yes, the write fails") << 1 << true << false << false;
    }
    // The queued modal action reads the save question and presses the row's button. Yes saves
    // through the queued Save As answer, and the tool's extension is added, so "list" becomes
    // "list.lxw". A target inside a missing folder makes the write fail with "Path not found!";
    // then, as with Cancel, the window stays with its text, state and tool.
    void saveChangesBox() {
        QFETCH(int, button);
        QFETCH(bool, writeFails);
        QFETCH(bool, goesOn);
        QFETCH(bool, written);
        // QPointer turns null once the window is deleted, which the check on going on relies on.
        QPointer<WordWindow> w = Open(ToolWordsearch);
        Type(w->Word(0), "cat");
        const char* names[] = {"ComCancel", "ComYes", "ComNo"};
        QString question;
        platform->modalActions.push_back([&](QDialog& box) {
            question = box.findChild<QLabel*>("Label1")->text();
            box.findChild<QPushButton*>(names[button])->click();
        });
        const QString target = writeFails ? Path(*dir, "missing/folder/list") : Path(*dir, "list");
        platform->saveAnswers.push_back(target);
        w->ShowMainMenu();
        QTRY_COMPARE(platform->modalDialogs, QStringList{"SaveBox"});
        QCOMPARE(question, QString("Save file?"));
        QTRY_COMPARE(mainMenuShown, goesOn ? 1 : 0);
        QTRY_COMPARE(w.isNull(), goesOn); // the window is deleted later, once the main menu shows
        QCOMPARE(QFileInfo::exists(Path(*dir, "list.lxw")), written);
        if (!goesOn) {
            QCOMPARE(w->Word(0)->text(), QString("cat"));
            QVERIFY(state.DocumentChanged);
            QCOMPARE(state.ActiveTool, ToolWordsearch);
        }
        if (writeFails)
            QCOMPARE(platform->messages, QStringList{"Path not found!"});
    }

    // A Save whose name dialog was cancelled earlier does not turn a later Yes into a Cancel.
    void yesAfterAnEarlierCancelledSaveGoesOn() {
        // Writes a wordsearch file by hand in WordWindow's format for 50 rows: 100 quoted fields
        // with "cat" first, then the puzzle flag 0.
        const QString path = Path(*dir, "pets.lxw");
        QByteArray good;
        for (int i = 0; i < 100; ++i)
            good += i == 0 ? "\"cat\"\r\n" : "\"\"\r\n";
        QVERIFY(WriteFileAtomic(path.toStdString(), (good + " 0 \r\n").toStdString()) == FileError{});
        QPointer<WordWindow> w = Open(ToolWordsearch);
        Type(w->Word(0), "cow");
        w->ActionFor(Command::Save)->trigger(); // Ctrl+S on an untitled document; the name dialog is cancelled
        // The open first asks about the unsaved "cow", and No discards it.
        platform->modalActions.push_back([](QDialog& box) { box.findChild<QPushButton*>("ComNo")->click(); });
        platform->openAnswers.push_back(path);
        w->OpenDocument();
        QCOMPARE(state.DocumentName, std::string("pets"));
        Type(w->Word(1), "dog");
        // This Yes saves straight into pets.lxw, because the document now has a name; the earlier
        // cancelled Save must not make it count as Cancel.
        platform->modalActions.push_back([](QDialog& box) { box.findChild<QPushButton*>("ComYes")->click(); });
        w->ShowMainMenu();
        QTRY_COMPARE(mainMenuShown, 1);
        QTRY_VERIFY(w.isNull());
        QVERIFY(FileBytes(path).find("\"dog\"") != std::string::npos);
    }

    void saveQuestionNamesTheDocument_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("english") << int(LanguageEnglish) << QString("Save changes to \"Test\"?");
        // The name stands between the language's own quotation marks.
        QTest::newRow("french") << int(LanguageFrench)
                                << QString::fromUtf8("Enregistrer les modifications de «\u00A0Test\u00A0»\u00A0?");
        QTest::newRow("german") << int(LanguageGerman) << QString::fromUtf8("Änderungen an „Test“ speichern?");
        QTest::newRow("spanish") << int(LanguageSpanish) << QString::fromUtf8("¿Guardar los cambios en «Test»?");
        QTest::newRow("italian") << int(LanguageItalian) << QString::fromUtf8("Salvare le modifiche a «Test»?");
        QTest::newRow("portuguese") << int(LanguagePortuguese)
                                    << QString::fromUtf8("Salvar as alterações em “Test”?");
    }
    // The language is loaded before Open so that the window's texts come from it. The question
    // must name the document saved as "Test". The modal action only reads the label and presses
    // nothing.
    void saveQuestionNamesTheDocument() {
        QFETCH(int, language);
        QFETCH(QString, question);
        state.LanguageIndex = static_cast<std::int16_t>(language);
        LoadCatalogue(language, state.Catalogue);
        WordWindow* w = Open(ToolWordsearch);
        platform->saveAnswers.push_back(Path(*dir, "Test"));
        Type(w->Word(0), "cat");
        w->SaveDocumentAs();
        QCOMPARE(state.DocumentName, std::string("Test"));
        Type(w->Word(1), "dog");
        QString asked;
        platform->modalActions.push_back([&](QDialog& box) { asked = box.findChild<QLabel*>("Label1")->text(); });
        QVERIFY(!w->ConfirmDiscard()); // closing the box counts as Cancel
        QCOMPARE(asked, question);
    }

    // The saved name keeps the typed folder and the part of the file name before its first dot,
    // then gets ".lxw". "my.first list" gives "my.lxw", while the dot in the folder name "sub.d"
    // is left alone. The caption shows the name without its extension.
    void saveAsExtensionRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no extension") << "list"
                                      << "list.lxw"
                                      << "list";
        QTest::newRow("other extension") << "list.txt"
                                         << "list.lxw"
                                         << "list";
        QTest::newRow("own extension in capitals") << "List.LXW"
                                                   << "List.lxw"
                                                   << "List";
        QTest::newRow("short extension") << "list.tx"
                                         << "list.lxw"
                                         << "list";
        QTest::newRow("dots in the name") << "my.first list"
                                          << "my.lxw"
                                          << "my";
        QTest::newRow("one-letter name in a folder with a dot") << "sub.d/x"
                                                                << "sub.d/x.lxw"
                                                                << "x";
    }
    void saveAsExtensionRule() {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QDir(dir->path()).mkdir("sub.d");
        WordWindow* w = Open(ToolWordsearch);
        Type(w->Word(0), "cat");
        platform->saveAnswers.push_back(Path(*dir, typed.toUtf8().constData()));
        w->SaveDocumentAs();
        // QFileInfo("list.lxw").path() is ".", which stands for the temporary folder itself;
        // "sub.d/x.lxw" gives "sub.d/".
        const QString folder = QFileInfo(file).path() == "." ? QString() : QFileInfo(file).path() + "/";
        // The folder must hold exactly the one saved file, so no file is left under the typed name
        // or extension.
        QCOMPARE(QDir(dir->filePath(folder)).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
        QCOMPARE(w->windowTitle(), "Lexorin - WordSearch Maker - " + caption);
        QCOMPARE(platform->dialogTitles, QStringList{"Save As"});
        QCOMPARE(platform->filters.at(0).at(0).label, QString("WordSearch Puzzle (*.lxw)"));
        QVERIFY(!state.DocumentChanged);
        // The current folder moves to the folder saved into, with a trailing slash.
        QCOMPARE(state.CurrentFolder, (dir->path() + "/" + folder).toStdString());
    }

    void overwriteQuestion_data() {
        QTest::addColumn<int>("answer"); // Answer
        QTest::newRow("no, then another name") << int(Answer::No);
        QTest::newRow("cancel") << int(Answer::Cancel);
        QTest::newRow("yes") << int(Answer::Yes);
    }
    // The first name given exists, so the overwrite question is asked. No brings a second Save As
    // dialog, whose answer "new" is written as new.lxw. Cancel writes nothing and sets
    // SaveCancelled. Yes replaces the old contents.
    void overwriteQuestion() {
        QFETCH(int, answer);
        const QString existing = Path(*dir, "old.lxw");
        QVERIFY(WriteFileAtomic(existing.toStdString(), "keep") == FileError{});
        WordWindow* w = Open(ToolWordsearch);
        Type(w->Word(0), "cat");
        platform->saveAnswers = {existing, Path(*dir, "new")};
        platform->questionAnswers = {Answer(answer)};
        w->SaveDocumentAs();
        QCOMPARE(platform->questions, QStringList{"File already exists\nDo you want to replace it?"});
        QCOMPARE(FileBytes(existing) == "keep", Answer(answer) != Answer::Yes);
        QCOMPARE(QFileInfo::exists(Path(*dir, "new.lxw")), Answer(answer) == Answer::No);
        QCOMPARE(state.SaveCancelled, Answer(answer) == Answer::Cancel);
        QCOMPARE(platform->dialogTitles.size(), Answer(answer) == Answer::No ? 2 : 1);
    }

    // The file is read-only during the second save, so that save fails. The error message and a
    // beep come up, the document stays changed, ScratchFlag is -1, the save icon is not shown, and
    // the file keeps its earlier bytes.
    void readOnlyFileKeepsTheDocumentChanged() {
        const QString path = Path(*dir, "fixed.lxw");
        WordWindow* w = Open(ToolWordsearch);
        Type(w->Word(0), "cat");
        platform->saveAnswers.push_back(path);
        w->SaveDocumentAs();
        QVERIFY(!state.DocumentChanged);
        const std::string before = FileBytes(path);
        ::chmod(path.toLocal8Bit().constData(), 0444);
        Type(w->Word(1), "dog");
        // The file is writable again right after this save, before any check can end the test
        // early.
        w->SaveDocument();
        ::chmod(path.toLocal8Bit().constData(), 0644);
        QCOMPARE(platform->messages, QStringList{"Path not found!"});
        QVERIFY(platform->beeps >= 1);
        QVERIFY(state.DocumentChanged);
        QCOMPARE(state.ScratchFlag, std::int16_t(-1));
        QVERIFY(!w->SaveIcon()->isVisible());
        QCOMPARE(FileBytes(path), before);
    }

    // Each row writes a file and then opens it. The own format holds 100 fields, with "cat" in
    // Word(0) and "a pet" at field 50, which is Clue(0), followed by a flag of 0 or -1. The
    // damaged row ends inside an open quote. Reading stops there with "cat" already placed, the
    // message is shown and the document opens untitled.
    void openDocument_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("puzzleShown");
        QByteArray good;
        for (int i = 0; i < 100; ++i)
            good += i == 0 ? "\"cat\"\r\n" : (i == 50 ? "\"a pet\"\r\n" : "\"\"\r\n");
        // "pets.v2.lxw" is captioned "pets", cut at the first dot.
        QTest::newRow("own file") << "pets.v2.lxw" << (good + " 0 \r\n") << "pets"
                                  << "" << false;
        QTest::newRow("own file with a puzzle") << "pets.lxw" << (good + "-1 \r\n") << "pets"
                                                << "" << true;
        QTest::newRow("imported list") << "pets.txt" << QByteArray("cat\r\ndog\r\n") << "Untitled"
                                       << "" << false;
        QTest::newRow("damaged file opens untitled") << "pets.lxw" << QByteArray("\"cat\"\r\n\"a pet") << "Untitled"
                                                     << "Cannot read file!" << false;
    }
    // Print follows the puzzle flag read from the file, and Save is on even though the document is
    // unchanged. The Open dialog lists the tool's own files first and then a "*.lx*" pattern.
    void openDocument() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(bool, puzzleShown);
        const QString path = Path(*dir, file.toUtf8().constData());
        QVERIFY(WriteFileAtomic(path.toStdString(), bytes.toStdString()) == FileError{});
        WordWindow* w = Open(ToolWordsearch);
        platform->openAnswers.push_back(path);
        w->OpenDocument();
        QCOMPARE(w->windowTitle(), "Lexorin - WordSearch Maker - " + caption);
        QCOMPARE(w->Word(0)->text(), QString("cat"));
        QCOMPARE(platform->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w->CommandEnabled(Command::Print), puzzleShown);
        QVERIFY(w->CommandEnabled(Command::Save));
        QVERIFY(!state.DocumentChanged);
        QCOMPARE(platform->filters.at(0).at(0).label, QString("Wordsearch Files (*.lxw)"));
        QCOMPARE(platform->filters.at(0).at(1).pattern, QString("*.lx*"));
        // An untitled document asks for a name on Save rather than writing over the file it came from.
        if (caption == "Untitled") {
            // No save answer is queued, so the Save As dialog is cancelled and the opened file
            // keeps its bytes.
            w->SaveDocument();
            QCOMPARE(platform->dialogTitles.last(), QString("Save As"));
            QCOMPARE(QByteArray::fromStdString(FileBytes(path)), bytes);
        }
    }

    // The Open dialog's first filter joins "Files" and the tool's name as the language says it.
    void openFilterSpeaksTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("english") << int(LanguageEnglish) << "Wordsearch Files (*.lxw)";
        QTest::newRow("french") << int(LanguageFrench) << QString::fromUtf8("Fichiers de mots cachés (*.lxw)");
        QTest::newRow("german") << int(LanguageGerman) << QString::fromUtf8("Wortsuchrätsel-Dateien (*.lxw)");
        QTest::newRow("spanish") << int(LanguageSpanish) << "Archivos de sopa de letras (*.lxw)";
        QTest::newRow("italian") << int(LanguageItalian) << "File di ricerca di parole (*.lxw)";
        QTest::newRow("polish") << int(LanguagePolish) << QString::fromUtf8("Pliki: Znajdź wyrazy (*.lxw)");
        QTest::newRow("portuguese") << int(LanguagePortuguese) << QString::fromUtf8("Arquivos de caça-palavras (*.lxw)");
    }
    void openFilterSpeaksTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, label);
        state.LanguageIndex = static_cast<std::int16_t>(language);
        LoadCatalogue(language, state.Catalogue);
        WordWindow* w = Open(ToolWordsearch);
        w->OpenDocument(); // no answer queued: the dialog is cancelled
        QCOMPARE(platform->filters.at(0).at(0).label, label);
    }

    // After SaveAs the document is unchanged, so Open asks no save question. The cancelled open
    // dialog leaves the name, the text and the caption as they were.
    void openCancelKeepsTheDocument() {
        WordWindow* w = Open(ToolWordsearch);
        platform->saveAnswers.push_back(Path(*dir, "kept"));
        Type(w->Word(0), "cat");
        w->SaveDocumentAs();
        w->OpenDocument(); // the open dialog is cancelled
        QCOMPARE(state.DocumentName, std::string("kept"));
        QCOMPARE(w->Word(0)->text(), QString("cat"));
        QCOMPARE(w->windowTitle(), QString("Lexorin - WordSearch Maker - kept"));
    }

    // The No answer discards the typed word. The document is then empty and unchanged, with Save
    // and Undo off.
    void newDocumentEmptiesAfterTheQuestion() {
        WordWindow* w = Open(ToolWordsearch);
        Type(w->Word(0), "cat");
        platform->modalActions.push_back([](QDialog& box) { box.findChild<QPushButton*>("ComNo")->click(); });
        w->NewDocument();
        QCOMPARE(w->Word(0)->text(), QString());
        QVERIFY(!w->CommandEnabled(Command::Save));
        QVERIFY(!w->CommandEnabled(Command::Undo));
        QVERIFY(!state.DocumentChanged);
    }

    // Words and clues carry from the crossword into the wordsearch window. The 30-character clue
    // arrives cut to 16, the wordsearch clue length also seen in the transfer table. The save
    // question is answered No. After the switch the document counts as unchanged and
    // SwitchingTools is cleared.
    void switchCarriesWords() {
        WordWindow* w = Open(ToolCrossword);
        w->Word(0)->setText("apple");
        w->Clue(0)->setText(QString("c").repeated(30));
        platform->modalActions.push_back([](QDialog& box) { box.findChild<QPushButton*>("ComNo")->click(); });
        w->SwitchTool(ToolWordsearch);
        QTRY_VERIFY(hub->ActiveWindow() != w && dynamic_cast<WordWindow*>(hub->ActiveWindow()));
        auto* target = dynamic_cast<WordWindow*>(hub->ActiveWindow());
        QVERIFY(test::WaitForShortTimers(target));
        QCOMPARE(target->Word(0)->text(), QString("apple"));
        QCOMPARE(target->Clue(0)->text(), QString("c").repeated(16));
        QVERIFY(target->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!state.DocumentChanged);
        QVERIFY(!state.SwitchingTools);
    }

    // words is the number of rows carried: 40 into or out of the crossword, and 50 between the
    // wordsearch and the word scrambler. The apostrophe in "it's" is lost only from the scrambler
    // into a word list without Ctrl+D. A first clue arrives only between crossword and wordsearch,
    // cut to 16 into the wordsearch. No text passes between a word list and a text tool, at most
    // 400 characters go into the maze, and the text scrambler's 90 stars are removed from the 450
    // characters, leaving 360.
    void transferTable_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("keepAll");
        QTest::addColumn<int>("words"); // rows carried
        QTest::addColumn<QString>("firstWord");
        QTest::addColumn<QString>("firstClue");
        QTest::addColumn<int>("textLength");
        const int cw = ToolCrossword, ws = ToolWordsearch, sc = ToolWordScrambler;
        const int mz = ToolMaze, cd = ToolCode, ts = ToolTextScrambler;
        QTest::newRow("crossword to wordsearch") << cw << ws << false << 40 << "it's"
                                                 << "0123456789abcdef" << 0;
        QTest::newRow("crossword to scrambler") << cw << sc << false << 40 << "it's"
                                                << "" << 0;
        QTest::newRow("wordsearch to crossword")
            << ws << cw << false << 40 << "it's" << QString("0123456789abcdefghij") << 0;
        QTest::newRow("wordsearch to scrambler") << ws << sc << false << 50 << "it's"
                                                 << "" << 0;
        QTest::newRow("scrambler to crossword") << sc << cw << false << 40 << "its"
                                                << "" << 0;
        QTest::newRow("scrambler to crossword, Ctrl+D") << sc << cw << true << 40 << "it's"
                                                        << "" << 0;
        QTest::newRow("scrambler to wordsearch") << sc << ws << false << 50 << "its"
                                                 << "" << 0;
        QTest::newRow("word list to text tool") << cw << mz << false << 0 << ""
                                                << "" << 0;
        QTest::newRow("text tool to word list") << mz << cw << false << 0 << ""
                                                << "" << 0;
        QTest::newRow("code to text scrambler") << cd << ts << false << 0 << ""
                                                << "" << 450;
        QTest::newRow("code to maze") << cd << mz << false << 0 << ""
                                      << "" << 400;
        QTest::newRow("maze to code") << mz << cd << false << 0 << ""
                                      << "" << 450;
        QTest::newRow("maze to text scrambler") << mz << ts << false << 0 << ""
                                                << "" << 450;
        QTest::newRow("text scrambler to code, without stars") << ts << cd << false << 0 << ""
                                                               << "" << 360;
        QTest::newRow("text scrambler to maze, without stars") << ts << mz << false << 0 << ""
                                                               << "" << 360;
    }
    void transferTable() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, keepAll);
        QFETCH(int, words);
        QFETCH(QString, firstWord);
        QFETCH(QString, firstClue);
        QFETCH(int, textLength);
        CarriedContent source;
        // Row i holds a word of letters only, so the letter filter leaves it alone.
        const auto rowWord = [](int i) { return std::string{'w', char('a' + i / 26), char('a' + i % 26)}; };
        for (int i = 0; i < 50; ++i) {
            source.words.push_back(i == 0 ? "it's" : rowWord(i));
            source.clues.push_back(i == 0 ? "0123456789abcdefghij" : "");
        }
        // 450 characters, one in five a star (the Text Scrambler's marks).
        for (int i = 0; i < 450; ++i)
            source.text += i % 5 == 4 ? '*' : 'a';
        const CarriedContent out = TransferContent(from, to, source, keepAll);
        QCOMPARE(int(out.words.size()), words);
        if (words) {
            QCOMPARE(QString::fromStdString(out.words[0]), firstWord);
            // The last carried word is the source row of the same index, so rows are carried in
            // order from the top.
            QCOMPARE(out.words.back(), rowWord(words - 1));
        }
        QCOMPARE(QString::fromStdString(out.clues.empty() ? std::string() : out.clues[0]), firstClue);
        QCOMPARE(int(out.text.size()), textLength);
        if (from == ToolTextScrambler)
            QVERIFY(out.text.find('*') == std::string::npos);
    }

    // The 23 letters come with hyphens, 45 characters in all. Filtering drops the hyphens first
    // and the cut to 20 comes after, which gives "a" to "t"; cutting first would have kept only
    // ten letters.
    void scramblerWordsAreCutAfterFiltering() {
        CarriedContent source;
        source.words = {"a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-q-r-s-t-u-v-w"};
        const auto out = TransferContent(ToolWordScrambler, ToolWordsearch, source, false);
        QCOMPARE(out.words.at(0), std::string("abcdefghijklmnopqrst"));
    }

    // Cancel in the save box keeps the window open and the program running. No lets the window
    // close and calls the hub's quit once.
    void closingAskesAndEndsTheProgram() {
        QPointer<WordWindow> w = Open(ToolWordsearch);
        Type(w->Word(0), "cat");
        platform->modalActions.push_back([](QDialog& box) { box.findChild<QPushButton*>("ComCancel")->click(); });
        w->close();
        QVERIFY(w && w->isVisible());
        QCOMPARE(quits, 0);
        platform->modalActions.push_back([](QDialog& box) { box.findChild<QPushButton*>("ComNo")->click(); });
        w->close();
        QCOMPARE(quits, 1);
    }

    // The pasted LF is stored as CR LF and the double quotes are dropped, while a typed double
    // quote is refused with one beep. One UndoLast empties the box, so the paste was a single
    // step.
    void textPasteDropsDoubleQuotes() {
        auto* w = Open<TextWindow>(ToolTextScrambler);
        QGuiApplication::clipboard()->setText("He said \"hi\".\nBye");
        w->Box()->setFocus();
        w->PasteText();
        QCOMPARE(w->Bytes(), std::string("He said hi.\r\nBye"));
        Type(w->Box(), "\"");
        QCOMPARE(platform->beeps, 1);
        w->UndoLast();
        QCOMPARE(w->Bytes(), std::string());
    }

    // Entering the text label shows picture tooltip 20 in Polish after a delay, hence the polling
    // wait; leaving the label hides it at once.
    void polishTextLabelTip() {
        state.LanguageIndex = LanguagePolish;
        LoadCatalogue(LanguagePolish, state.Catalogue);
        auto* w = Open<TextWindow>(ToolTextScrambler);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w->TextLabel(), &enter);
        QTRY_VERIFY_WITH_TIMEOUT(w->PictureToolTip(20)->isVisible(), 2000);
        QCOMPARE(static_cast<QLabel*>(w->PictureToolTip(20))->text(),
                 QString::fromUtf8("Wpisz tekst, który chcesz pomieszać."));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w->TextLabel(), &leave);
        QVERIFY(!w->PictureToolTip(20)->isVisible());
    }

    // Button(0) has no tooltip, and Button(4) shows catalogue entry 44 with one space on each
    // side. With the palette shown, resting on Button(15) brings up tooltip 19 instead of 15.
    void polishShowsPolishText() {
        state.LanguageIndex = LanguagePolish;
        LoadCatalogue(LanguagePolish, state.Catalogue);
        WordWindow* w = Open(ToolWordsearch);
        QCOMPARE(w->Button(0)->toolTip(), QString());
        QCOMPARE(w->Button(4)->toolTip(), QString(" ") + QString::fromStdString(state.Catalogue[44]) + " ");
        // Resting on button 15: the picture tooltip shows, as Polish text; with the palette shown, tooltip 19.
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(w->Button(15), &enter);
        QTRY_VERIFY_WITH_TIMEOUT(w->PictureToolTip(15)->isVisible(), 2000);
        QCOMPARE(static_cast<QLabel*>(w->PictureToolTip(15))->text(),
                 QString::fromUtf8("Pokaż rozszerzony zestaw znaków"));
        w->ToggleCharsBox();
        QApplication::sendEvent(w->Button(15), &enter);
        QTRY_VERIFY_WITH_TIMEOUT(w->PictureToolTip(19)->isVisible(), 2000);
        // The save box shows the Polish question in place of the empty catalogue text.
        Type(w->Word(0), "kot");
        bool coverShown = false, labelShown = true;
        platform->modalActions.push_back([&](QDialog& box) {
            coverShown = !box.findChild<QLabel*>("Cover1")->isHidden();
            labelShown = !box.findChild<QLabel*>("Label1")->isHidden();
            QCOMPARE(box.findChild<QLabel*>("Cover1")->text(), QString::fromUtf8("Zapisać zmiany w pliku?"));
        });
        w->ConfirmDiscard();
        QVERIFY(coverShown);
        QVERIFY(!labelShown);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestFrame)
#include "test_frame.moc"
