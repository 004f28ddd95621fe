// Start-up, the main menu, the language selector, the defaults dialog and the tip box, with the
// scripted platform answering every modal window.

#include "frame/frame_widgets.h"
#include "test_support.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/preferences.h"
#include "shell/ui/program_shell.h"
#include "shell/ui/shell_dialogs.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QAction>
#include <QUrl>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

// A small tool window: a word list of twelve rows, enough to show the frame.
class SampleWindow : public ToolWindow {
public:
    // Builds twelve word boxes and twelve clue boxes under two headings taken from the catalogue.
    // Each row steps down by 360 while each box is 330 high, so the rows leave a gap of 30 before
    // Tw and never overlap; the palette is moved to the right of the clue column.
    explicit SampleWindow(ProgramHub& hub) : ToolWindow(hub, Traits()) {
        std::vector<QLineEdit*> words, clues;
        auto* heading = new QLabel(Panel());
        heading->setText(QString::fromStdString(ColonLabel(CatalogueText(hub.state.Catalogue, 143))));
        heading->setGeometry(Tw(600), Tw(240), Tw(3000), Tw(300));
        auto* clueHeading = new QLabel(Panel());
        clueHeading->setText(QString::fromStdString(ColonLabel(CatalogueText(hub.state.Catalogue, 144))));
        clueHeading->setGeometry(Tw(3600), Tw(240), Tw(3000), Tw(300));
        for (int i = 0; i < 12; ++i) {
            auto* word = new QLineEdit(Panel());
            word->setGeometry(Tw(600), Tw(600 + 360 * i), Tw(2880), Tw(330));
            auto* clue = new QLineEdit(Panel());
            clue->setGeometry(Tw(3600), Tw(600 + 360 * i), Tw(5400), Tw(330));
            words.push_back(word);
            clues.push_back(clue);
        }
        // The words and clues go to the frame together, so its box numbering spans both lists;
        // ClearDocument below counts 24 boxes, twelve words plus twelve clues.
        RegisterWordBoxes(words, clues, EntryBox::CrosswordWord, EntryBox::CrosswordClue, PasteColumn::CrosswordWords,
                          PasteColumn::CrosswordClues);
        Palette()->move(Tw(9240), Tw(240));
        // Kept only so EntryAreaEmpty can look at the first word box.
        words_ = words;
    }
    // The tests depend on the crossword tool and the ".lxx" extension: the start-document rows and
    // the main menu's first tool button both reach this window through them.
    static ToolTraits Traits() {
        ToolTraits t;
        t.tool = ToolCrossword;
        t.extension = ".lxx";
        t.saveFilterLabel = 165;
        t.openFilterLabel = 169;
        return t;
    }

protected:
    void SetUpTool() override {}
    // Empties every registered box by index, 0 to 23, one for each word and clue box built in the
    // constructor.
    void ClearDocument() override {
        for (int i = 0; i < 24; ++i)
            SetBoxBytes(i, {});
    }
    // Only box 0 is written. Reading ignores both byte views and returns a default-constructed
    // result; the start-document test writes one short line into each file and expects the file to
    // open.
    std::string WriteDocumentBytes() const override { return BoxBytes(0); }
    ToolReadResult ReadDocumentBytes(std::string_view, std::string_view) override { return {}; }
    bool EntryAreaEmpty() const override { return words_[0]->text().isEmpty(); }
    // Undo holds a dummy value and restoring does nothing, since no test here exercises undo.
    std::any CaptureUndo() const override { return 0; }
    void RestoreUndo(const std::any&) override {}

private:
    std::vector<QLineEdit*> words_;
};

// Reads the whole settings file from the settings folder, which the test's environment points at a
// temporary directory.
std::string SettingsText() {
    std::string bytes;
    ReadFileBytes(SettingsFolder() + "winlxx.dat", bytes);
    return bytes;
}

void WriteSettingsText(const std::string& text) {
    WriteFileAtomic(SettingsFolder() + "winlxx.dat", text);
}

// Returns line n, counted from 1, of CRLF-separated text. Example: for "a\r\nb\r\n" and n = 2, the
// loop moves start to 1 + 2 = 3, and the next CRLF at 4 gives substr(3, 1) = "b".
std::string Line(const std::string& text, int n) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i)
        start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

} // namespace

// Each test runs against a fresh temporary configuration directory and a scripted platform. The
// platform answers every modal window from the queued modalActions and the font and folder
// answers, and records dialog names, messages, URLs and folder titles for the checks.
class TestApp : public QObject {
    Q_OBJECT

    QTemporaryDir* config = nullptr;
    AppState* state = nullptr;
    ScriptedPlatform* platform = nullptr;
    ProgramShell* shell = nullptr;

    // Rebuilds the state and shell for a second start within one test. The shell is deleted before
    // the state because it was built over *state. The splash value is in milliseconds, as
    // startUpTakesTheSplashTime shows with 2000. The hub's quit is replaced by a no-op so nothing
    // ends the test process.
    void NewShell(int splash = 10) {
        delete shell;
        delete state;
        state = new AppState;
        shell = new ProgramShell(*state, *platform, QCoreApplication::applicationDirPath().toStdString(), splash);
        shell->Hub().quit = [] {};
    }

    // Returns null when the main menu is not visible within five seconds, or when its one-shot
    // timers do not finish. Waiting for the timers lets the checks see the settled menu.
    FrontPage* StartToMainMenu() {
        shell->Start();
        if (!QTest::qWaitFor([&] { return shell->MainMenu() && shell->MainMenu()->isVisible(); }, 5000))
            return nullptr;
        if (!test::WaitForShortTimers(shell->MainMenu())) // the main menu's one-shot timers
            return nullptr;
        return shell->MainMenu();
    }

private slots:
    // The environment variables are set before the shell is built, so the settings file is read
    // from and written to this test's temporary directory. The platform comes before NewShell
    // because the shell keeps a reference to it.
    void init() {
        config = new QTemporaryDir;
        qputenv("LEXORIN_CONFIG_DIR", config->path().toUtf8());
        qputenv("HOME", config->path().toUtf8());
        platform = new ScriptedPlatform;
        NewShell();
    }
    // Posted deferred deletions run first, so widgets queued with deleteLater are destroyed while
    // the shell and state still exist. The tool registration is removed so one test's SampleWindow
    // does not carry into the next.
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete shell;
        shell = nullptr;
        delete state;
        state = nullptr;
        delete platform;
        delete config;
        UnregisterToolWindow(ToolCrossword);
    }

    void firstStartAsksTheLanguageOnce() {
        platform->modalActions.push_back([](QDialog& selector) {
            QCOMPARE(selector.findChild<QPushButton*>("CmdOK")->text(), QString("OK"));
            QVERIFY(!selector.findChild<QPushButton*>("CmdOK")->isEnabled());
            // The click lands at (3, 3), inside the flag widget.
            QTest::mouseClick(selector.findChild<QWidget*>("FlagPicture(2)"), Qt::LeftButton, {}, QPoint(3, 3));
            QCOMPARE(selector.result(), int(QDialog::Accepted));
        });
        FrontPage* page = StartToMainMenu();
        QVERIFY(page);
        QCOMPARE(platform->modalDialogs.value(0), QString("LanguageSelect"));
        QCOMPARE(state->LanguageIndex, std::int16_t(LanguageGerman));
        const std::string settings = SettingsText();
        QCOMPARE(Line(settings, 1), std::string(" 2 "));
        QCOMPARE(Line(settings, 3), std::string("Verdana"));
        QCOMPARE(page->menuBar()->actions().at(0)->text(), QString("&Datei"));
        QCOMPARE(page->findChild<QPushButton*>("ComOption(0)")->text(), QString::fromUtf8("Kreuzworträtsel"));
        QCOMPARE(state->ActiveTool, ToolMainMenu);
        QVERIFY(state->PuzzleFont == state->DefaultFont);
        // The tip box follows the main menu, until it is ticked away.
        QCOMPARE(platform->modalDialogs.value(1), QString("TipBox"));
    }

    // The first-run selector from the keyboard: the focus starts on English, the arrows move it as the
    // flags stand (framed where it is), Return chooses.
    void languageSelectorByKeyboard() {
        // The action shows and activates the selector itself, because keyboard focus only exists
        // in an active window.
        QStringList visited;
        bool framed = false;
        platform->modalActions.push_back([&](QDialog& selector) {
            selector.show();
            selector.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&selector));
            auto focused = [] { return QApplication::focusWidget()->objectName(); };
            visited << focused();
            QWidget* english = QApplication::focusWidget();
            // The English flag is grabbed while it has the focus. After the focus moves away it is
            // grabbed again, and the two images must differ, which shows the focus frame was
            // drawn.
            const QImage withFocus = english->grab().toImage();
            // Six keys give seven visited names with the start. Right goes from 0 to 2, Down to 7,
            // Down to 4, and a further Down stays on 4. Left then goes to 3 and Up to 1, and
            // Return chooses flag 1, which is French.
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
                QTest::keyClick(QApplication::focusWidget(), key);
                visited << focused();
            }
            framed = english->grab().toImage() != withFocus;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QVERIFY(StartToMainMenu());
        QCOMPARE(visited, (QStringList{"FlagPicture(0)", "FlagPicture(2)", "FlagPicture(7)", "FlagPicture(4)",
                                       "FlagPicture(4)", "FlagPicture(3)", "FlagPicture(1)"}));
        QVERIFY(framed);
        QCOMPARE(state->LanguageIndex, std::int16_t(LanguageFrench));
    }

    // The main menu from the keyboard: Return on a tool's button opens the tool, the flag shows when it
    // has the focus, and every menu opens with Alt and a letter of its own.
    void mainMenuByKeyboard() {
        // The eighth settings line is -1 so no tip box opens, as tipBoxTickedNeverShowsAgain
        // shows. The tool is registered before start so the crossword button can open a
        // SampleWindow.
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        RegisterToolWindow(ToolCrossword, [](ProgramHub& hub) { return new SampleWindow(hub); });
        FrontPage* page = StartToMainMenu();
        QVERIFY(page);
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));

        // The flag button must look different with tab focus than without it.
        auto* flag = page->findChild<QPushButton*>("ComLingo");
        flag->clearFocus();
        const QImage unfocused = flag->grab().toImage();
        flag->setFocus(Qt::TabFocusReason);
        QVERIFY(flag->grab().toImage() != unfocused);

        // Every menu-bar action needs a mnemonic, and the set's size equal to the action count
        // proves no two share a letter.
        QSet<QString> keys;
        for (QAction* action : page->menuBar()->actions()) {
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
            keys << key;
        }
        QCOMPARE(keys.size(), page->menuBar()->actions().size());
        QMenu* file = page->menuBar()->actions().at(0)->menu();
        const QKeySequence alt = QKeySequence::mnemonic(page->menuBar()->actions().at(0)->text());
        // Alt with the File menu's own letter must open it, and Escape must close it again.
        QTest::keyClick(page, alt[0].key(), Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());

        // Return on a focused tool button opens the tool and hides the main menu.
        auto* crossword = page->findChild<QPushButton*>("ComOption(0)");
        crossword->setFocus(Qt::TabFocusReason);
        QTest::keyClick(crossword, Qt::Key_Return);
        QVERIFY(shell->Hub().ActiveWindow());
        QCOMPARE(state->ActiveTool, ToolCrossword);
        QVERIFY(!page->isVisible());
    }

    // Flag 5 chooses nothing: the language stays unchosen and no settings file is written.
    void blankFlagDoesNothing() {
        LanguageSelect selector(*state);
        selector.Prepare();
        selector.ChooseLanguage(5);
        QCOMPARE(state->LanguageIndex, LanguageNotChosen);
        QVERIFY(!QFile::exists(QString::fromStdString(SettingsFolder() + "winlxx.dat")));
    }

    // Before a language is chosen, Escape and the window's close leave the selector open: the
    // program cannot go on without a catalogue.
    void selectorStaysUntilALanguageIsChosen() {
        // While no language is chosen, Escape and close() both leave the selector visible. After
        // English is chosen and the selector is shown again, Escape closes it.
        LanguageSelect selector(*state);
        selector.Prepare();
        selector.show();
        QTest::keyClick(&selector, Qt::Key_Escape);
        QVERIFY(selector.isVisible());
        selector.close();
        QVERIFY(selector.isVisible());
        selector.ChooseLanguage(LanguageEnglish);
        QVERIFY(!selector.isVisible());
        selector.Prepare();
        selector.show();
        QTest::keyClick(&selector, Qt::Key_Escape);
        QVERIFY(!selector.isVisible());
    }

    // The eighth line is 0, so the tip box shows once. Ticking Check1 and pressing Command1 writes
    // -1 there, and a new shell reading that file opens no modal window at all.
    void tipBoxTickedNeverShowsAgain() {
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
        QString tipText;
        platform->modalActions.push_back([&](QDialog& box) {
            tipText = box.findChild<QLabel*>("Label1")->text();
            box.findChild<QCheckBox*>("Check1")->setChecked(true);
            box.findChild<QPushButton*>("Command1")->click();
        });
        QVERIFY(StartToMainMenu());
        QCOMPARE(platform->modalDialogs, QStringList{"TipBox"});
        QVERIFY(tipText.startsWith("To fully appreciate"));
        QCOMPARE(Line(SettingsText(), 8), std::string("-1 "));
        platform->modalDialogs.clear();
        NewShell();
        QVERIFY(StartToMainMenu());
        QCOMPARE(platform->modalDialogs, QStringList());
    }

    // In French the tip box's link must open the French samples folder as a local file URL, and
    // that folder must hold ecole.lxx.
    void tipBoxLinkOpensThePageOfTheLanguage() {
        state->LanguageIndex = LanguageFrench;
        LoadCatalogue(LanguageFrench, state->Catalogue);
        TipBox box(*state, *platform);
        box.Prepare();
        QTest::mouseClick(box.findChild<QWidget*>("Label2"), Qt::LeftButton, {}, QPoint(3, 3));
        // The link opens the French sample worksheets in the file manager.
        QTRY_COMPARE(platform->urls.size(), 1);
        const QUrl folder(platform->urls.first());
        QVERIFY2(folder.isLocalFile() && folder.path().endsWith("/samples/fr/"), qPrintable(folder.toString()));
        QVERIFY(QFileInfo::exists(folder.toLocalFile() + "ecole.lxx"));
    }

    // A font size of 0 queues no font answer, so the chooser is cancelled. An empty folder answer
    // leaves the user folder as it was. Either change alone makes OK write the settings file.
    void defaultsDialog_data() {
        QTest::addColumn<int>("fontSize"); // 0: the font chooser is cancelled
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing changed") << 0 << QString() << false;
        QTest::newRow("font size 14") << 14 << QString() << true;
        QTest::newRow("user folder") << 0 << QString("/srv/lessons") << true;
    }
    void defaultsDialog() {
        QFETCH(int, fontSize);
        QFETCH(QString, folder);
        QFETCH(bool, written);
        WriteSettingsText(" 0 \r\n/home/x/\r\nArial\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        QVERIFY(StartToMainMenu());
        // The file is removed after start, so its reappearance shows whether the defaults dialog
        // wrote it.
        QVERIFY(QFile::remove(QString::fromStdString(SettingsFolder() + "winlxx.dat")));
        if (fontSize) {
            FontRecord chosen = state->DefaultFont;
            chosen.size = static_cast<std::int16_t>(fontSize);
            platform->fontAnswers.push_back(chosen);
        }
        platform->folderAnswers.push_back(folder);
        platform->modalActions.push_back([](QDialog& box) {
            box.findChild<QPushButton*>("ComFont")->click();
            box.findChild<QPushButton*>("ComColour")->click(); // cancelled: the colour stays
            box.findChild<QPushButton*>("ComPath")->click();
            box.findChild<QPushButton*>("ComOK")->click();
        });
        shell->EditDefaults();
        // The folder chooser is given the current user folder.
        QCOMPARE(platform->folderTitles, QStringList{"/home/x/"});
        QCOMPARE(QFile::exists(QString::fromStdString(SettingsFolder() + "winlxx.dat")), written);
        const int size = fontSize ? fontSize : 11;
        // A new size reaches the default, puzzle and heading fonts alike, and the font name stays
        // Arial.
        for (const FontRecord* font : {&state->DefaultFont, &state->PuzzleFont, &state->HeadingFont}) {
            QCOMPARE(int(font->size), size);
            QCOMPARE(font->name, std::string("Arial"));
        }
        // A chosen folder gains a trailing slash: "/srv/lessons" becomes "/srv/lessons/".
        QCOMPARE(state->UserFolder, folder.isEmpty() ? std::string("/home/x/") : folder.toStdString() + "/");
        // The fourth line holds the size between spaces, for example " 14 ".
        if (written)
            QCOMPARE(Line(SettingsText(), 4), " " + std::to_string(size) + " ");
    }

    // Entry 2 of the code-page list selects Central1250. The choice is kept as the preference
    // "cp1250" rather than in the settings file, and a new shell starts with it.
    void defaultsCodePageIsAPreference() {
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        QVERIFY(StartToMainMenu());
        QCOMPARE(ActiveCodePage(), CodePage::Western1252);
        QVERIFY(QFile::remove(QString::fromStdString(SettingsFolder() + "winlxx.dat")));
        platform->modalActions.push_back([](QDialog& box) {
            box.findChild<QComboBox*>("CodePage")->setCurrentIndex(2);
            box.findChild<QPushButton*>("ComOK")->click();
        });
        shell->EditDefaults();
        QCOMPARE(ActiveCodePage(), CodePage::Central1250);
        // The character set speaks the interface's language.
        state->LanguageIndex = LanguageGerman;
        QString label, automatic;
        // The second showing is cancelled; it only reads the label and the automatic entry, now in
        // German.
        platform->modalActions.push_back([&](QDialog& box) {
            label = box.findChild<QLabel*>("CodePageLabel")->text();
            automatic = box.findChild<QComboBox*>("CodePage")->itemText(0);
            box.findChild<QPushButton*>("ComCancel")->click();
        });
        shell->EditDefaults();
        QCOMPARE(label, QString("Zeichensatz:"));
        QCOMPARE(automatic, QString("Automatisch (nach Sprache)"));
        state->LanguageIndex = LanguageEnglish;
        // Kept in the program's own preferences; the settings file keeps its eight lines untouched.
        QVERIFY(!QFile::exists(QString::fromStdString(SettingsFolder() + "winlxx.dat")));
        QCOMPARE(CodePagePreference(), QString("cp1250"));
        NewShell();
        QVERIFY(StartToMainMenu());
        QCOMPARE(ActiveCodePage(), CodePage::Central1250);
        // The preference is set back to automatic so later tests start from it.
        SetCodePagePreference("auto");
    }

    // A maximised main menu opens the tool maximised, titled Untitled, and ShowMainMenu brings the
    // menu back as the active tool.
    void mainMenuOpensTheToolMaximisedAndBack() {
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        FrontPage* page = StartToMainMenu();
        QVERIFY(page);
        RegisterToolWindow(ToolCrossword, [](ProgramHub& hub) { return new SampleWindow(hub); });
        page->showMaximized();
        page->findChild<QPushButton*>("ComOption(0)")->click();
        ToolWindow* tool = shell->Hub().ActiveWindow();
        QVERIFY(tool);
        QVERIFY(!page->isVisible());
        QCOMPARE(state->ActiveTool, ToolCrossword);
        QVERIFY(tool->windowState() & Qt::WindowMaximized);
        QTRY_COMPARE(tool->windowTitle(), QString("Lexorin - Crossword Maker - Untitled"));
        tool->ShowMainMenu();
        QVERIFY(page->isVisible());
        QCOMPARE(state->ActiveTool, ToolMainMenu);
    }

    // Documents named on the command line: the first that a tool reads opens in its window as Open
    // would open it, the main menu stays hidden; what cannot be opened is said, in the interface language.
    void startDocumentsOpenInTheirTool_data() {
        // An upper-case extension is still read. A file that is not a document leaves the main
        // menu showing. With two documents only the first opens, and one message names it.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("toolOpens");
        QTest::addColumn<QString>("message"); // a part of the one message said, empty for none
        QTest::newRow("one crossword") << QStringList{"lesson.lxx"} << true << QString();
        QTest::newRow("upper-case extension") << QStringList{"LESSON.LXX"} << true << QString();
        QTest::newRow("not a document") << QStringList{"notes.odt"} << false << "\"notes.odt\" is not a Lexorin";
        QTest::newRow("two documents") << QStringList{"lesson.lxx", "other.lxx"} << true
                                       << "only \"lesson.lxx\" was opened";
    }
    void startDocumentsOpenInTheirTool() {
        QFETCH(QStringList, files);
        QFETCH(bool, toolOpens);
        QFETCH(QString, message);
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
        RegisterToolWindow(ToolCrossword, [](ProgramHub& hub) { return new SampleWindow(hub); });
        std::vector<std::string> paths;
        // Each file holds one short line; the extension decides which tool it goes to.
        for (const QString& file : files) {
            const QString path = config->filePath(file);
            WriteFileAtomic(path.toStdString(), "CAT\r\n");
            paths.push_back(path.toStdString());
        }
        shell->SetStartDocuments(paths);
        shell->Start();
        if (toolOpens) {
            QTRY_VERIFY(shell->Hub().ActiveWindow() && state->DocumentPath == paths.front());
            ToolWindow* tool = shell->Hub().ActiveWindow();
            QVERIFY(tool->isVisible());
            QCOMPARE(state->ActiveTool, ToolCrossword);
            // The title takes the file name up to its first dot: "lesson.lxx" gives "lesson" and
            // "LESSON.LXX" gives "LESSON".
            QTRY_COMPARE(tool->windowTitle(), "Lexorin - Crossword Maker - " + files.front().section('.', 0, 0));
            QVERIFY(!shell->MainMenu()->isVisible());
            // No tip box over the document the teacher asked for.
            QVERIFY(!platform->modalDialogs.contains("TipBox"));
        } else {
            // When nothing opens, the main menu shows and no tool window exists.
            QTRY_VERIFY(shell->MainMenu() && shell->MainMenu()->isVisible());
            QCOMPARE(shell->Hub().ActiveWindow(), nullptr);
        }
        if (message.isEmpty()) {
            QVERIFY(platform->messages.isEmpty());
        } else {
            QTRY_COMPARE(platform->messages.size(), 1);
            QVERIFY2(platform->messages.first().contains(message), qPrintable(platform->messages.first()));
        }
    }

    void startDocumentMessageSpeaksTheLanguage() {
        WriteSettingsText(" 2 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        shell->SetStartDocuments({config->filePath("brief.doc").toStdString()});
        shell->Start();
        QTRY_COMPARE(platform->messages.size(), 1);
        QVERIFY2(platform->messages.first().startsWith("„brief.doc“ ist kein Lexorin-Dokument"),
                 qPrintable(platform->messages.first()));
        QVERIFY(platform->messages.first().contains(".lxx .lxw .lxs .txm .txc .txs"));
    }

    // Qt's own buttons speak the interface language, and follow it when the language changes.
    void qtDialogsSpeakTheLanguage() {
        WriteSettingsText(" 6 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        QVERIFY(StartToMainMenu());
        auto buttons = [] {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QFileDialog files;
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(QFileDialog::AcceptOpen);
            const auto* fileButtons = files.findChild<QDialogButtonBox*>();
            return QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                               box.button(QMessageBox::Cancel)->text(),
                               fileButtons ? fileButtons->button(QDialogButtonBox::Cancel)->text() : QString()};
        };
        const QStringList polish = buttons();
        QCOMPARE(polish.mid(0, 3), (QStringList{"&Tak", "&Nie", "Anuluj"}));
        QCOMPARE(polish[3], QString("Anuluj"));

        // Choosing flag 2 through the selector must retranslate the standard buttons into German.
        platform->modalActions.push_back([](QDialog& selector) {
            QTest::mouseClick(selector.findChild<QWidget*>("FlagPicture(2)"), Qt::LeftButton, {}, QPoint(3, 3));
            selector.findChild<QPushButton*>("CmdOK")->click();
        });
        shell->SelectLanguage();
        QCOMPARE(state->LanguageIndex, LanguageGerman);
        QCOMPARE(buttons().mid(0, 3), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    }

    // A language chosen inside a tool window changes the code page only once the window is left, so
    // the open document's letters are never read back in another page.
    void codePageWaitsForTheMainMenu() {
        // Flag 6 is Polish. The code page stays Western1252 while the tool window is open and
        // becomes Central1250 only when ShowMainMenu is called.
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        FrontPage* page = StartToMainMenu();
        QVERIFY(page);
        RegisterToolWindow(ToolCrossword, [](ProgramHub& hub) { return new SampleWindow(hub); });
        page->findChild<QPushButton*>("ComOption(0)")->click();
        ToolWindow* tool = shell->Hub().ActiveWindow();
        QVERIFY(tool);
        platform->modalActions.push_back([](QDialog& selector) {
            QTest::mouseClick(selector.findChild<QWidget*>("FlagPicture(6)"), Qt::LeftButton, {}, QPoint(3, 3));
            selector.findChild<QPushButton*>("CmdOK")->click();
        });
        shell->SelectLanguage();
        QCOMPARE(state->LanguageIndex, std::int16_t(LanguagePolish));
        QCOMPARE(ActiveCodePage(), CodePage::Western1252);
        tool->ShowMainMenu();
        QCOMPARE(ActiveCodePage(), CodePage::Central1250);
    }

    // In Polish the first tool button is hidden and buttons 20 and 24 show Polish names. The flag
    // has no tooltip, and the code page follows the language at start.
    void polishMainMenuShowsPolishText() {
        WriteSettingsText(" 6 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        FrontPage* page = StartToMainMenu();
        QVERIFY(page);
        QVERIFY(page->findChild<QPushButton*>("ComOption(0)")->isHidden());
        QVERIFY(!page->findChild<QPushButton*>("ComOption(20)")->isHidden());
        QCOMPARE(page->findChild<QPushButton*>("ComOption(20)")->text(), QString::fromUtf8("Krzyżówka"));
        QCOMPARE(page->findChild<QPushButton*>("ComOption(24)")->text(), QString::fromUtf8("Łamacz kodów"));
        QCOMPARE(page->findChild<QPushButton*>("ComLingo")->toolTip(), QString());
        QCOMPARE(ActiveCodePage(), CodePage::Central1250);
    }

    // With a splash of 2000 ms the splash is visible right after Start, and the main menu must
    // appear within four seconds but no sooner than two.
    void startUpTakesTheSplashTime() {
        WriteSettingsText(" 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
        NewShell(2000);
        QElapsedTimer clock;
        clock.start();
        shell->Start();
        QVERIFY(shell->Splash() && shell->Splash()->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return shell->MainMenu() && shell->MainMenu()->isVisible(); }, 4000));
        const qint64 elapsed = clock.elapsed();
        qInfo("start-up to the main menu: %lld ms", elapsed);
        // Never before the splash's two seconds; how little it costs beyond them is measured (the
        // figure above), not asserted, so a busy machine cannot fail the test.
        QVERIFY(elapsed >= 2000);
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test, with init before and
// cleanup after every one.
QTEST_MAIN(TestApp)
#include "test_app.moc"
