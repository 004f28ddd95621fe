// The Word Scrambler's window, driven offscreen as a teacher would: typing words, scrambling them all
// or one at a time, planting an extra phrase, the options with undo, printing to PDF, the exports,
// saving and reopening, and the words handed to the Crossword Maker. Dialogs are answered by the
// scripted platform.

#include "crossword/ui/crossword_window.h"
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
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "wordscrambler/scrambler.h"
#include "wordscrambler/ui/word_scram_options.h"
#include "wordscrambler/ui/word_scrambler_window.h"
#include "window_test_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

// Twenty words with the characters that stay in place (hyphens, apostrophes, spaces, full stops),
// accented letters, and one that cannot change at all.
const QStringList kTwentyWords = {
    "elephant", "ice-cream", "don't",     "New York", "T-shirt",       "école",     "l'eau-de-vie",
    "garçon",   "zzz",       "Mr. Brown", "rivière",  "sister-in-law", "o'clock",   "banana",
    "fenêtre",  "ab",        "kitten",    "forêt",    "bookcase",      "well done",
};

// The characters the scrambler is expected to keep at their own positions. The position check and
// SortedLetters both rely on this set.
bool StaysInPlace(QChar c) {
    return c == ' ' || c == '-' || c == '\'' || c == '.';
}

// Drops the fixed characters and sorts what is left, so two strings compare equal exactly when one
// is a rearrangement of the other's letters. For example, "don't" gives "dnot".
QString SortedLetters(const QString& word) {
    QString letters;
    for (QChar c : word)
        if (!StaysInPlace(c))
            letters += c;
    std::sort(letters.begin(), letters.end());
    return letters;
}

using lexorin::test::PrintToPdf;
using lexorin::test::WhenReady;

// Reads the whole file. A file that cannot be opened yields an empty array rather than a failure,
// so a missing save shows up as a failed byte comparison.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test slot gets a fresh AppState, platform, hub and temporary folder from init, and cleanup
// tears them down again. Windows are always opened through the hub so that they share that state.
class TestWordScramblerUi : public QObject {
    Q_OBJECT

    AppState state;
    // Raw pointers, created in init and deleted in cleanup. The hub is built on references to
    // state and platform, so it must not outlive them.
    ScriptedPlatform* platform = nullptr;
    ProgramHub* hub = nullptr;
    QTemporaryDir* dir = nullptr;

    // Opens the tool through the hub and returns nullptr if the hub refuses. It then waits for the
    // set-up signal, window activation and a filled caption, so that a test starts only on a
    // window that is ready for typing.
    WordScramblerWindow* Open() {
        auto* window = static_cast<WordScramblerWindow*>(hub->OpenTool(ToolWordScrambler, Qt::WindowNoState));
        if (!window)
            return nullptr;
        // A fixed seed is set before set-up, so the scrambled forms come out the same on every
        // run.
        window->SeedRandom(11);
        // The spy is attached after OpenTool and its wait result is ignored. If SetUpDone already
        // fired, this costs at most two seconds and does not fail the test.
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        setUp.wait(2000);
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        // The caption step follows the set-up.
        QTest::qWaitFor([window] { return !window->findChild<QLabel*>("Label1")->text().isEmpty(); }, 2000);
        return window;
    }

    // Types through the window's key handling, one character at a time (QTest refuses non-Latin-1 text).
    static void Type(QWidget* box, const QString& text) {
        // Focus comes first so that the key events go through the box's own key handling, where
        // refused characters are filtered.
        box->setFocus();
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Word i goes into row i. An empty string leaves its row blank.
    static void TypeWords(WordScramblerWindow* w, const QStringList& words) {
        for (int i = 0; i < words.size(); ++i)
            Type(w->Input1(i), words[i]);
    }

    // All four commands must be enabled. Together with NothingPrintable this catches a
    // half-updated state, because a mix of enabled and disabled commands fails both checks.
    static bool Printable(const ToolWindow* w) {
        return w->CommandEnabled(Command::Print) && w->CommandEnabled(Command::Preview) &&
               w->CommandEnabled(Command::PrintAnswers) && w->CommandEnabled(Command::Export);
    }
    // All four commands must be disabled. This is not simply the negation of Printable.
    static bool NothingPrintable(const ToolWindow* w) {
        return !w->CommandEnabled(Command::Print) && !w->CommandEnabled(Command::Preview) &&
               !w->CommandEnabled(Command::PrintAnswers) && !w->CommandEnabled(Command::Export);
    }

    // The phrase dialog answers with `text` (OK), or Cancel when `text` is null.
    void ScriptPhrase(const QString& text) {
        // Queues an answer for the next text dialog the platform shows. The action must be pushed
        // before the command that raises the dialog.
        platform->modalActions.push_back(WhenReady<GetText>([text](GetText& d) {
            // Checked on every phrase dialog: the counter label stays hidden in free-text mode.
            QVERIFY(!d.CountLabel()->isVisible()); // free text: no counter
            if (text.isNull()) {
                // A null QString chooses Cancel. An empty but non-null string falls through,
                // confirming an empty text, which is how the phrase gets removed.
                d.findChild<QPushButton*>("Command2")->click();
                return;
            }
            // The text is put in directly, and only the Return key goes through the dialog's key
            // handling.
            d.TextBox()->setPlainText(text);
            QTest::keyClick(d.TextBox(), Qt::Key_Return); // Enter confirms
        }));
    }

    // Ticks "Extra word or phrase" in the options.
    void ScriptPhraseOption(bool on) {
        // Answers the next dialog as the options dialog. The reference dynamic_cast throws
        // std::bad_cast if another dialog arrives first.
        platform->modalActions.push_back([on](QDialog& d) {
            auto& o = dynamic_cast<WordScramOptions&>(d);
            // The box is clicked only when its state differs, so the option ends up equal to `on`
            // whatever it was before.
            if (o.PhraseBox()->isChecked() != on)
                o.PhraseBox()->click();
            o.OkButton()->click();
        });
    }

    // Every slot of the phrase table points at a letter of its word that is that slot's letter.
    static bool SlotsMatchWords(const ScramblerDocument& d) {
        // Slots are numbered from 1 up to PhraseSlotCount inclusive. Index 0 of the tables is not
        // checked.
        for (std::size_t n = 1; n <= PhraseSlotCount; ++n) {
            const int row = d.Phrase.PhraseSlotWord[n];
            const int position = d.Phrase.PhraseSlotLetter[n];
            // A negative row marks an unused slot, and it is skipped.
            if (row < 0)
                continue;
            // The word is lowered for matching before its letter is looked up, so the check does
            // not depend on the letter case of the typed word.
            const std::string word = LowerForMatching(d.ScramblerWords[std::size_t(row)]);
            // Positions are 1-based. Suppose slot 2 points at letter 3 of "orange", which is 'a';
            // the check passes only if SlotOfLetter('a') is 2. A position of 0 or past the end
            // fails.
            if (position < 1 || position > int(word.size()) ||
                d.Phrase.SlotOfLetter(static_cast<unsigned char>(word[std::size_t(position) - 1])) != int(n))
                return false;
        }
        return true;
    }

private slots:
    // Rebuilds everything the windows read: the English catalogue, the Western 1252 code page, the
    // fonts, and a current folder inside the temporary directory ending in a slash.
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
        // These do nothing, so closing or switching tools never brings up a main menu or ends the
        // test run.
        hub->showMainMenu = [](Qt::WindowStates) {};
        hub->quit = [] {};
        RegisterWordScramblerWindow();
        RegisterCrosswordWindow();
        // The clipboard is emptied so that export checks see only what this test put there.
        QGuiApplication::clipboard()->clear();
    }

    // Tool windows are closed before the hub and platform they depend on are deleted. Tool ids 1
    // to 6 are unregistered so that registrations do not carry over into the next test.
    void cleanup() {
        lexorin::test::CloseAllToolWindows(state);
        delete hub;
        delete platform;
        delete dir;
        for (int t = 1; t <= 6; ++t)
            UnregisterToolWindow(t);
    }

    void twentyWordsScrambled() {
        WordScramblerWindow* w = Open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Lexorin - Word Scrambler - Untitled"));
        QCOMPARE(w->ActionFor(Command::MakePuzzle)->text().remove('&'), QString("Scramble All Words"));
        QCOMPARE(w->PresentAction()->text().remove('&'), QString("Scramble Current Word"));
        QVERIFY(!w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(!w->PresentAction()->isEnabled());
        QVERIFY(NothingPrintable(w));

        TypeWords(w, kTwentyWords);
        // Row 21 is the first row after the twenty words. Both characters are refused, so the box
        // stays empty while the list still scrolls to show it.
        Type(w->Input1(20), "1\"");
        QVERIFY(w->Input1(20)->text().isEmpty());  // a digit and a double quote are refused
        QCOMPARE(w->VScroll1()->value(), 2 * 360); // row 21 in view, the list moved by whole rows
        for (int i = 0; i < kTwentyWords.size(); ++i)
            QCOMPARE(w->Input1(i)->text(), kTwentyWords[i]);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle));
        QVERIFY(w->PresentAction()->isEnabled());
        QVERIFY(w->CommandEnabled(Command::CopyList));
        QVERIFY(NothingPrintable(w));

        w->ActionFor(Command::MakePuzzle)->trigger();
        // For each word the test checks four things: the form has the same length, fixed
        // characters sit at the same positions (checked from both sides), the letters are the same
        // multiset, and any word with more than one distinct character has changed. So "ab" must
        // come out as "ba".
        for (int i = 0; i < kTwentyWords.size(); ++i) {
            const QString word = kTwentyWords[i];
            const QString shown = w->Output1(i)->text();
            QCOMPARE(shown.size(), word.size());
            for (int k = 0; k < word.size(); ++k)
                if (StaysInPlace(word[k]) || StaysInPlace(shown[k]))
                    QCOMPARE(shown[k], word[k]);
            QCOMPARE(SortedLetters(shown), SortedLetters(word));
            // The set counts distinct characters including fixed ones. For "zzz" the set has one
            // member, so that word alone may stay unchanged.
            const std::set<QChar> letters(word.begin(), word.end());
            if (letters.size() > 1)
                QVERIFY2(shown != word, qPrintable(word));
        }
        QCOMPARE(w->Output1(8)->text(), QString("zzz"));
        // The blank row 21 gets no scrambled form.
        QVERIFY(w->Output1(20)->text().isEmpty());
        QVERIFY(Printable(w));
        // After Scramble All, focus is back in the first word box and the list is scrolled back to
        // the top.
        QVERIFY(w->Input1(0)->hasFocus());
        QCOMPARE(w->VScroll1()->value(), 0);
        QVERIFY(state.DocumentChanged);
        // The scrambled forms are shown in the puzzle font (11 points in a new window), a fifth smaller.
        QCOMPARE(state.PuzzleFont.size, std::int16_t(11));
        // Integer division: 11 - 11/5 = 11 - 2 = 9 points.
        QCOMPARE(w->Output1(0)->font().pointSize(), 11 - 11 / 5);
    }

    void captionsFollowTheLanguage() {
        WordScramblerWindow* w = Open();
        // The language is switched on the shared state. The window only picks it up when its
        // language timer runs.
        state.LanguageIndex = LanguageGerman;
        LoadCatalogue(state.LanguageIndex, state.Catalogue);
        w->StartLanguageTimer();
        auto entry = [this](int e) { return QString::fromStdString(CatalogueText(state.Catalogue, e)); };
        // QTRY waits, because the captions change only after the timer fires. Once Label2 matches,
        // the other captions are compared directly.
        QTRY_COMPARE(w->findChild<QLabel*>("Label2")->text(), entry(203) + ":");
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), entry(143) + ":");
        QCOMPARE(w->ActionFor(Command::MakePuzzle)->text().remove('&'), entry(39));
        QCOMPARE(w->PresentAction()->text().remove('&'), entry(17));
        QCOMPARE(w->PhraseAction()->text().remove('&'), entry(253));
    }

    void editingOneWordClearsOnlyItsForm() {
        WordScramblerWindow* w = Open();
        TypeWords(w, kTwentyWords.mid(0, 5));
        w->ActionFor(Command::MakePuzzle)->trigger();
        QStringList forms;
        for (int i = 0; i < 5; ++i)
            forms << w->Output1(i)->text();

        // Typing appends, so "New York" becomes "New Yorks". Only row 3 loses its form, in both
        // the widget and the document.
        Type(w->Input1(3), "s");
        QVERIFY(w->Output1(3)->text().isEmpty());
        QVERIFY(w->CurrentDocument().ScrambledWords[3].empty());
        for (int i : {0, 1, 2, 4})
            QCOMPARE(w->Output1(i)->text(), forms[i]);
        QVERIFY(NothingPrintable(w));

        // Ctrl+A in the box scrambles that word: printing comes back.
        QTest::keyClick(w->Input1(3), Qt::Key_A, Qt::ControlModifier);
        // Only the length is compared, because the new form depends on the random generator.
        QCOMPARE(w->Output1(3)->text().size(), QString("New Yorks").size());
        QCOMPARE(w->Input1(3)->text(), QString("New Yorks")); // not a Select All that typing replaces
        QVERIFY(Printable(w));

        // Undo takes the scrambling back, and printing with it.
        w->ActionFor(Command::Undo)->trigger();
        QVERIFY(w->Output1(3)->text().isEmpty());
        QCOMPARE(w->Input1(3)->text(), QString("New Yorks"));
        QVERIFY(NothingPrintable(w));

        // A word typed into an empty row needs scrambling too before anything prints.
        w->Input1(3)->setFocus();
        // Scramble Current Word acts on the row that has focus, which is why focus is set on row 3
        // first.
        w->PresentAction()->trigger();
        QVERIFY(Printable(w));
        // Row 7 was empty, since only five words were typed. A newly filled row without a form
        // disables printing again.
        Type(w->Input1(7), "extra");
        QVERIFY(NothingPrintable(w));
        w->PresentAction()->trigger();
        QVERIFY(Printable(w));
    }

    void phraseWorksheetAndAnswersToPdf() {
        WordScramblerWindow* w = Open();
        // Every letter of the phrase but the "k" is in some word.
        const QStringList words = {"garden", "orange", "lemon", "uncle", "bread", "cloud"};
        TypeWords(w, words);
        ScriptPhraseOption(true);
        w->ActionFor(Command::Options)->trigger();
        QVERIFY(state.ScramblerExtraWord);
        // With the option on but nothing scrambled yet, the phrase menu item stays hidden.
        QVERIFY(!w->PhraseAction()->isVisible()); // no phrase yet: it is asked for after scrambling

        // The answer is queued before Scramble All, because the phrase dialog is raised after the
        // words are scrambled.
        ScriptPhrase("Good luck!");
        w->ActionFor(Command::MakePuzzle)->trigger();
        QCOMPARE(platform->modalDialogs.last(), QString("GetText"));
        ScramblerDocument d = w->CurrentDocument();
        QCOMPARE(d.HiddenText, std::string("Good luck!"));
        QVERIFY(d.HasPhrase());
        QVERIFY(w->PhraseAction()->isVisible());
        QVERIFY(SlotsMatchWords(d));
        // g o d l u c get slots 1 to 6 in the order of the phrase; k is in no word.
        for (const auto& [letter, slot] :
             std::vector<std::pair<char, int>>{{'g', 1}, {'o', 2}, {'d', 3}, {'l', 4}, {'u', 5}, {'c', 6}, {'k', 0}})
            QCOMPARE(d.Phrase.SlotOfLetter(static_cast<unsigned char>(letter)), slot);

        // The spy counts finished print jobs across the worksheet and the answers. Argument 1 of
        // each emission is read as the success flag.
        QSignalSpy finished(&w->Printing(), &SheetPrinting::PrintFinished);
        const QString worksheet = dir->filePath("worksheet.pdf");
        // For this puzzle the print dialog hides the clue choices and the line-numbering box. The
        // instructions are typed in and Command1 starts printing.
        platform->modalActions.push_back(WhenReady<GetPrint>([](GetPrint& p) {
            QVERIFY(!p.ClueOption(0)->isVisible());
            QVERIFY(!p.NumberLinesBox()->isVisible());
            p.InstText()->setPlainText("Unscramble the words.");
            p.findChild<QPushButton*>("Command1")->click();
        }));
        // The queued printer answer sends the job to the PDF file instead of a device.
        platform->printerAnswers.push_back(PrintToPdf(worksheet));
        w->ActionFor(Command::Print)->trigger();
        // QTRY is used because the finished signal may arrive after trigger returns.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        const QString sheet = lexorin::test::PdfText(worksheet);
        QVERIFY2(sheet.contains("Unscramble the words."), qPrintable(sheet));
        for (const auto& scrambled : d.ScrambledWords)
            if (!scrambled.empty())
                QVERIFY2(sheet.contains(QString::fromStdString(scrambled)), scrambled.c_str());
        // The phrase row: the letter that no word holds stands in its box, the exclamation mark as
        // itself, and under the boxes the slot numbers in the phrase's order.
        const QStringList lines = sheet.split('\n');
        // Lines are compared after simplified(), so differences in spacing within the PDF text do
        // not matter.
        auto hasLine = [&](const QString& wanted) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.simplified() == wanted; });
        };
        QVERIFY2(hasLine("k !"), qPrintable(sheet));
        // Tracing "Good luck!": g1 o2 o2 d3 l4 u5 c6. The k and the "!" get no number, which gives
        // seven numbers for eight letters.
        QVERIFY2(hasLine("1 2 2 3 4 5 6"), qPrintable(sheet));
        // Each slot number sits just above the box of its letter, on the line over the word's row.
        for (int n = 1; n <= 6; ++n) {
            const int row = d.Phrase.PhraseSlotWord[std::size_t(n)];
            const QString form = QString::fromStdString(d.ScrambledWords[std::size_t(row)]);
            const auto at =
                std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(form); });
            QVERIFY(at != lines.begin() && at != lines.end());
            QVERIFY2((at - 1)->split(' ', Qt::SkipEmptyParts).contains(QString::number(n)), qPrintable(form));
        }

        // The preview draws the same worksheet.
        w->ActionFor(Command::Preview)->trigger();
        QCOMPARE(platform->modalDialogs.last(), QString("PreviewScreen"));
        // The preview must have drawn a non-null page image.
        QVERIFY(!w->Printing().Preview().Page().isNull());

        // The answer sheet, numbered from its own dialog.
        const QString answers = dir->filePath("answers.pdf");
        // The answer dialog opens with the heading "Solution" and shows the numbering box. Ticking
        // it is expected to reach state.NumberLines.
        platform->modalActions.push_back(WhenReady<GetTitle>([](GetTitle& t) {
            QCOMPARE(t.AnswerText()->text(), QString("Solution"));
            QVERIFY(t.NumberLinesBox()->isVisible());
            QVERIFY(!t.SpacingOption(1)->isVisible());
            t.NumberLinesBox()->setChecked(true);
            t.findChild<QPushButton*>("Command1")->click();
        }));
        platform->printerAnswers.push_back(PrintToPdf(answers));
        w->ActionFor(Command::PrintAnswers)->trigger();
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(finished.at(1).at(1).toBool());
        QVERIFY(state.NumberLines);
        const QString answerText = lexorin::test::PdfText(answers);
        const QStringList answerLines = answerText.split('\n');
        // With numbering on, each answer row simplifies to the row number, the scrambled form and
        // the word. Row 1, for example, ends in "garden".
        for (int i = 0; i < words.size(); ++i) {
            const QString row =
                QString("%1 %2 %3").arg(i + 1).arg(QString::fromStdString(d.ScrambledWords[std::size_t(i)]), words[i]);
            QVERIFY2(std::any_of(answerLines.begin(), answerLines.end(),
                                 [&](const QString& l) { return l.simplified() == row; }),
                     qPrintable(answerText));
        }
        QVERIFY(answerText.contains("Good luck!"));
    }

    void phraseDialogKeepsClearsAndFollowsTheWords() {
        WordScramblerWindow* w = Open();
        TypeWords(w, {"garden", "orange", "lemon"});
        w->ActionFor(Command::MakePuzzle)->trigger();
        ScriptPhraseOption(true);
        ScriptPhrase("ole");
        // Both dialogs were queued beforehand in the order they appear: options first, then the
        // phrase dialog that OK raises because the words are already scrambled.
        w->ActionFor(Command::Options)->trigger(); // the list is ready: the phrase is asked for at once
        QCOMPARE(w->CurrentDocument().HiddenText, std::string("ole"));
        // The flag is cleared so that the next step can show Cancel leaves the document unchanged.
        state.DocumentChanged = false;

        // Cancel keeps the phrase; the dialog shows it.
        platform->modalActions.push_back(WhenReady<GetText>([](GetText& d) {
            QCOMPARE(d.TextBox()->toPlainText(), QString("ole"));
            d.findChild<QPushButton*>("Command2")->click();
        }));
        w->PhraseAction()->trigger();
        QCOMPARE(w->CurrentDocument().HiddenText, std::string("ole"));
        QVERIFY(!state.DocumentChanged);

        // A word edited so that it loses the letter of its slot: scrambling it ties the letter anew.
        const ScramblerDocument before = w->CurrentDocument();
        // In "ole" the o comes first, so slot 1 holds it.
        const int row = before.Phrase.PhraseSlotWord[1]; // the "o"
        // setText bypasses typing. The row loses its o, but the other word that holds one lets the
        // slot be tied again when this row is rescrambled.
        w->Input1(row)->setText("xyz");
        w->Input1(row)->setFocus();
        w->PresentAction()->trigger();
        QVERIFY(SlotsMatchWords(w->CurrentDocument()));
        QVERIFY(w->CurrentDocument().Phrase.SlotOfLetter('o') > 0);

        // An empty text removes the phrase and its menu item.
        ScriptPhrase("");
        w->PhraseAction()->trigger();
        QVERIFY(!w->CurrentDocument().HasPhrase());
        // Removing the phrase also turns the options setting off.
        QVERIFY(!state.ScramblerExtraWord);
        QVERIFY(!w->PhraseAction()->isVisible());
        QVERIFY(state.DocumentChanged);
    }

    void caseOptionAndFontUndone() {
        WordScramblerWindow* w = Open();
        // The accented word checks that the case change also handles é and è.
        TypeWords(w, {"Paris", "élève"});
        w->ActionFor(Command::MakePuzzle)->trigger();
        const QString paris = w->Output1(0)->text();
        const QString eleve = w->Output1(1)->text();
        const FontRecord fontBefore = state.PuzzleFont;

        // Answers are taken in the order the dialogs open: font first, then colour.
        platform->fontAnswers.push_back(FontRecord{"Times New Roman", 20, true, false, 0});
        platform->colourAnswers.push_back(ColourValue(200, 0, 0));
        platform->modalActions.push_back([](QDialog& d) {
            auto& o = dynamic_cast<WordScramOptions&>(d);
            o.show();
            QCOMPARE(o.windowTitle(), QString("Options"));
            QVERIFY(o.CaseOption(CaseAsTyped)->isChecked());
            o.CaseOption(CaseUpper)->click();
            o.FontButton()->click();
            o.ColourButton()->click();
            QTest::keyClick(&o, Qt::Key_Return); // Enter presses OK
        });
        w->ActionFor(Command::Options)->trigger();
        QCOMPARE(state.LetterCase, std::int16_t(CaseUpper));
        QCOMPARE(w->Output1(0)->text(), paris.toUpper());
        QCOMPARE(w->Output1(1)->text(), eleve.toUpper());
        QCOMPARE(state.PuzzleFont.name, std::string("Times New Roman"));
        QCOMPARE(state.PuzzleFont.colour, ColourValue(200, 0, 0));
        // Integer division: 20 - 20/5 = 16 points, and the font's bold setting is carried over.
        QCOMPARE(w->Output1(0)->font().pointSize(), 16);
        QVERIFY(w->Output1(0)->font().bold());
        QVERIFY(state.DocumentChanged);
        QVERIFY(w->CommandEnabled(Command::Undo));

        // One undo reverts the case, font and colour together. After it there is nothing left to
        // undo.
        w->ActionFor(Command::Undo)->trigger();
        QCOMPARE(state.LetterCase, std::int16_t(CaseAsTyped));
        QCOMPARE(state.PuzzleFont, fontBefore);
        QCOMPARE(w->Output1(0)->text(), paris);
        QCOMPARE(w->Output1(1)->text(), eleve);
        // Back to the 12-point font drawn at 9 points.
        QCOMPARE(w->Output1(0)->font().pointSize(), 11 - 11 / 5);
        QVERIFY(!w->CommandEnabled(Command::Undo));
        QVERIFY(Printable(w));

        // Cancel (or Escape) changes nothing.
        platform->modalActions.push_back([](QDialog& d) {
            auto& o = dynamic_cast<WordScramOptions&>(d);
            o.CaseOption(CaseLower)->click();
            o.reject();
        });
        w->ActionFor(Command::Options)->trigger();
        QCOMPARE(state.LetterCase, std::int16_t(CaseAsTyped));
        QCOMPARE(w->Output1(0)->text(), paris);
    }

    void savedAndReopenedByteForByte() {
        WordScramblerWindow* w = Open();
        TypeWords(w, kTwentyWords);
        // Queue order matters: the options dialog comes first, and the phrase dialog follows when
        // Scramble All runs.
        ScriptPhraseOption(true);
        w->ActionFor(Command::Options)->trigger();
        ScriptPhrase("Well done, class!");
        w->ActionFor(Command::MakePuzzle)->trigger();
        // These non-default settings are placed on the state just before the first save. The
        // second save, made after New and Open, must match the first byte for byte.
        state.InstructionsHeading = "Find the words";
        state.AnswersHeading = "Key";
        state.LetterCase = CaseLower;
        state.NumberLines = true;
        const QString first = dir->filePath("words.lxs");
        platform->saveAnswers.push_back(first);
        w->ActionFor(Command::SaveAs)->trigger();
        QCOMPARE(w->windowTitle(), QString("Lexorin - Word Scrambler - words"));
        QVERIFY(!state.DocumentChanged);
        const QByteArray saved = FileBytes(first);
        // The file must be more than 1000 bytes long and end with a CR LF pair.
        QVERIFY(saved.size() > 1000);
        QVERIFY(saved.endsWith("\r\n"));

        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        w->ActionFor(Command::New)->trigger();
        QVERIFY(w->Input1(0)->text().isEmpty());
        QVERIFY(!w->PhraseAction()->isVisible());
        QVERIFY(NothingPrintable(w));
        platform->openAnswers.push_back(first);
        w->ActionFor(Command::Open)->trigger();
        // The scripted platform recorded no message box while the file was opened.
        QVERIFY(platform->messages.isEmpty());
        QCOMPARE(w->windowTitle(), QString("Lexorin - Word Scrambler - words"));
        QCOMPARE(w->Input1(13)->text(), kTwentyWords[13]);
        // The document keeps the form in Western 1252. The box shows it converted to UTF-8 and
        // lowered, because the letter case was set to lower before saving.
        QCOMPARE(
            w->Output1(13)->text(),
            QString::fromStdString(ToUtf8(w->CurrentDocument().ScrambledWords[13], CodePage::Western1252)).toLower());
        QVERIFY(w->PhraseAction()->isVisible());
        QVERIFY(Printable(w));
        // A freshly opened file has no undo history.
        QVERIFY(!w->CommandEnabled(Command::Undo));
        QTRY_COMPARE(w->focusWidget(), w->Input1(0)); // typing goes on in the list

        const QString second = dir->filePath("again.lxs");
        platform->saveAnswers.push_back(second);
        w->ActionFor(Command::SaveAs)->trigger();
        // Saving what was opened reproduces the first file exactly.
        QCOMPARE(FileBytes(second), saved);
    }

    void exportsToTheClipboard() {
        WordScramblerWindow* w = Open();
        // The blank middle row is left out of the copied list.
        TypeWords(w, {"cat", "", "dog"});
        w->ActionFor(Command::CopyList)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("cat\ndog\n"));
        w->ActionFor(Command::MakePuzzle)->trigger();
        const ScramblerDocument d = w->CurrentDocument();
        auto exportChoice = [w](int entry) {
            w->ActionFor(Command::Export)->trigger();
            QVERIFY(w->ExportPanel()->isVisible());
            // The export panel's radio buttons are found by the entry number in their object
            // names.
            w->ExportPanel()->findChild<QRadioButton*>(QString("ExportOption(%1)").arg(entry))->click();
            w->ExportPanel()->findChild<QPushButton*>("ExportOK")->click();
            QVERIFY(!w->ExportPanel()->isVisible());
        };
        exportChoice(142);
        // Each exported puzzle row is the scrambled form, 27 spaces and 40 dots. Blank rows
        // produce no line.
        const QString pad = QString(27, ' ');
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(d.ScrambledWords[0]) + pad + QString(40, '.') + "\n" +
                     QString::fromStdString(d.ScrambledWords[2]) + pad + QString(40, '.') + "\n");
        // The clipboard icon becomes visible after an export.
        QVERIFY(w->ClipIcon()->isVisible());
        exportChoice(140);
        // This export starts with two empty lines, and each row then pairs the form with its word
        // after the same padding.
        QCOMPARE(QGuiApplication::clipboard()->text(), "\n\n" + QString::fromStdString(d.ScrambledWords[0]) + pad +
                                                           "cat\n" + QString::fromStdString(d.ScrambledWords[2]) + pad +
                                                           "dog\n");

        // With a phrase the puzzle goes as a picture of the worksheet.
        ScriptPhraseOption(true);
        ScriptPhrase("go");
        w->ActionFor(Command::Options)->trigger();
        exportChoice(142);
        const QImage picture = QGuiApplication::clipboard()->image();
        // The image size works out to 9000/15 = 600 by 12900/15 = 860 pixels.
        QCOMPARE(picture.width(), 9000 / 15);
        QCOMPARE(picture.height(), 12900 / 15);
    }

    void fiftyWordsHandedToTheCrosswordMaker() {
        WordScramblerWindow* w = Open();
        QStringList words;
        for (int i = 0; i < 50; ++i)
            words << QString("word%1 l'arbre-%2 abcdefghijklmnopqrstuvwxyz").arg(QChar('a' + i % 26)).arg(i);
        state.KeepAllCharacters = true; // digits may be typed
        for (int i = 0; i < 50; ++i)
            w->Input1(i)->setText(words[i]);
        state.KeepAllCharacters = false; // and are dropped on the way
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        QPointer<WordScramblerWindow> source = w;
        // Switching tools destroys the scrambler window. QPointer goes null once it is gone, which
        // QTRY waits for.
        w->SwitchTool(ToolCrossword);
        QTRY_VERIFY(source.isNull());
        QCOMPARE(state.ActiveTool, ToolCrossword);
        auto* crossword = qobject_cast<CrosswordWindow*>(hub->ActiveWindow());
        QVERIFY(crossword);
        // Box 39 is the last one that gets filled, so waiting on it means all forty words have
        // arrived.
        QTRY_VERIFY(!crossword->FrenchBox(39)->text().isEmpty());
        // Letters only (no digit, space, apostrophe or hyphen), then the first 20 of them.
        auto firstTwenty = [](int i) {
            // Row 0 becomes "wordalarbreabcdefghijklmnopqrstuvwxyz", and the first 20 characters
            // give "wordalarbreabcdefghi".
            return QString("word%1larbreabcdefghijklmnopqrstuvwxyz").arg(QChar('a' + i % 26)).left(20);
        };
        for (int i = 0; i < 40; ++i)
            QCOMPARE(crossword->FrenchBox(i)->text(), firstTwenty(i));
        const auto& entries = crossword->CurrentDocument().EntryWords;
        // Of the fifty rows, exactly forty entries arrive non-empty.
        QCOMPARE(int(std::count_if(entries.begin(), entries.end(), [](const std::string& e) { return !e.empty(); })),
                 40);

        // And back: the forty words come into the word boxes of the same rows, ready to scramble.
        QPointer<CrosswordWindow> crosswordWindow = crossword;
        crossword->SwitchTool(ToolWordScrambler);
        QTRY_VERIFY(crosswordWindow.isNull());
        auto* again = qobject_cast<WordScramblerWindow*>(hub->ActiveWindow());
        QVERIFY(again);
        // Only the first forty rows come back, so row 40 stays empty.
        QTRY_COMPARE(again->Input1(39)->text(), firstTwenty(39));
        QVERIFY(again->Input1(40)->text().isEmpty());
        QVERIFY(again->CommandEnabled(Command::MakePuzzle));
        QVERIFY(again->PresentAction()->isEnabled());
    }

    // The environment variables point the settings at a temporary folder, so the shell reads the
    // settings file written here. Choice 2 on the main menu must open the Word Scrambler and hide
    // the menu.
    void mainMenuOpensTheWordScrambler() {
        QTemporaryDir config;
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // English, the tip box dismissed.
        WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                        " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        AppState shellState;
        {
            // The shell is scoped so that it is destroyed before the deferred deletions below are
            // run.
            ProgramShell shell(shellState, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
            shell.Hub().quit = [] {};
            shell.Start();
            QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
            shell.MainMenu()->findChild<QPushButton*>("ComOption(2)")->click();
            auto* w = qobject_cast<WordScramblerWindow*>(shell.Hub().ActiveWindow());
            QVERIFY(w);
            QVERIFY(!shell.MainMenu()->isVisible());
            QTRY_COMPARE(w->windowTitle(), QString("Lexorin - Word Scrambler - Untitled"));
            QVERIFY(w->Input1(0)->hasFocus());
            shellState.SwitchingTools = true;
            delete w;
        }
        // Deletions that were queued while the shell ran are carried out now, while the temporary
        // configuration folder still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// QTEST_MAIN supplies main and runs each private slot, calling init before it and cleanup after
// it.
QTEST_MAIN(TestWordScramblerUi)
#include "test_wordscrambler_ui.moc"
