// The Worksheet pack command, driven from the Wordsearch Maker's window as a teacher would: the
// tools chosen, the pack made behind the progress panel and shown in the preview, printed as one job
// to a PDF; a second pack cancelled; the open document untouched either way.

#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "pack/ui/worksheet_pack.h"
#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "shell/app_state.h"
#include "window_test_helpers.h"
#include "wordsearch/ui/wordsearch_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

const QStringList kWords = {"maison", "école", "élève", "forêt", "crème", "cahier", "chat",   "chien",
                            "soleil", "lune",  "arbre", "fleur", "pomme", "poire",  "table",  "porte",
                            "livre",  "stylo", "rouge", "vert",  "bleu",  "blanc",  "garçon", "pain"};

} // namespace

class TestPackUi : public QObject {
    Q_OBJECT

    AppState state;
    std::unique_ptr<lexorin::test::WindowTestBed> bed;
    ScriptedPlatform* platform = nullptr;
    QTemporaryDir* dir = nullptr;

    WordsearchWindow* OpenWithWords() {
        auto* window = bed->Open<WordsearchWindow>(ToolWordsearch);
        if (!window)
            return nullptr;
        for (int i = 0; i < kWords.size(); ++i) {
            window->FrenchBox(i)->setText(kWords[i]);
            window->EnglishBox(i)->setText(QString("the French word number %1").arg(i + 1));
        }
        return window;
    }

    // The choice dialog's answer: the tools kept ticked (by ActiveTool) and the heading, then OK.
    void ChooseTools(std::vector<int> keep, QString heading) {
        platform->modalActions.push_back([keep, heading](QDialog& d) {
            auto& choice = dynamic_cast<PackChoice&>(d);
            for (int i = 0; i < 3; ++i)
                choice.ToolBox(i)->setChecked(std::find(keep.begin(), keep.end(), i + 1) != keep.end());
            choice.HeadingBox()->setText(heading);
            choice.OkButton()->click();
        });
    }

    // What the teacher sees of the document: the boxes, the change flag, the caption, the commands.
    static QStringList DocumentView(WordsearchWindow* w) {
        QStringList view;
        for (int i = 0; i < 50; ++i)
            view << w->FrenchBox(i)->text() + "|" + w->EnglishBox(i)->text();
        view << w->windowTitle() << QString::number(w->State().DocumentChanged)
             << QString::number(w->CommandEnabled(Command::Print)) << QString::number(w->UndoAvailable());
        return view;
    }

private slots:
    void init() {
        bed = std::make_unique<lexorin::test::WindowTestBed>(state);
        platform = &bed->platform;
        dir = &bed->dir;
        RegisterWordsearchWindow();
        RegisterWorksheetPackCommand();
    }

    void cleanup() { bed.reset(); }

    // The pack of the three word-list tools: made behind the progress panel, shown whole in the
    // preview (worksheets, then answers), printed as one job; the window's document is as it was.
    void packFromTheWordsearchWindow() {
        WordsearchWindow* w = OpenWithWords();
        QVERIFY(w);
        QAction* command = w->ActionFor(Command::WorksheetPack);
        QVERIFY(command);
        QCOMPARE(command->text().remove('&'), QString("Worksheet pack…"));
        QVERIFY(command->isEnabled());
        const QStringList before = DocumentView(w);

        ChooseTools({1, 2, 3}, "Unit 4: at home");
        int pages = 0;
        bool switchHidden = false;
        platform->modalActions.push_back([&](QDialog& d) {
            auto& preview = dynamic_cast<PreviewScreen&>(d);
            pages = preview.PageCount();
            switchHidden = preview.ShowButton()->isHidden();
            preview.PrintClicked();
        });
        const QString pdf = dir->filePath("pack.pdf");
        platform->printerAnswers.push_back(lexorin::test::PrintToPdf(pdf));
        command->trigger();
        WorksheetPack* pack = WorksheetPack::Of(*w);
        QVERIFY(pack && pack->Running());
        QVERIFY(pack->ProgressPanel()->isVisibleTo(w) && !w->CommandEnabled(Command::MakePuzzle));
        QSignalSpy printed(&pack->Printing(), &SheetPrinting::PrintFinished);
        QTRY_COMPARE_WITH_TIMEOUT(printed.size(), 1, 20000);
        QVERIFY(printed.at(0).at(1).toBool());

        QCOMPARE(platform->modalDialogs, QStringList({"PackChoice", "PreviewScreen"}));
        QVERIFY2(platform->messages.isEmpty(), qPrintable(platform->messages.join('\n')));
        QCOMPARE(pack->Items().size(), std::size_t(3));
        QVERIFY(pages >= 6);
        QVERIFY(switchHidden);
        QVERIFY(!pack->ProgressPanel()->isVisibleTo(w));
        QCOMPARE(DocumentView(w), before);
        QVERIFY(w->CommandEnabled(Command::MakePuzzle) && command->isEnabled());

        const QString text = lexorin::test::PdfText(pdf, lexorin::test::PdfLayout::ReadingOrder);
        QCOMPARE(text.count("Unit 4: at home"), 3);
        const qsizetype crossword = text.indexOf("Solution - Crossword Maker");
        const qsizetype wordsearch = text.indexOf("Solution - WordSearch Maker");
        const qsizetype scrambler = text.indexOf("Solution - Word Scrambler");
        QVERIFY(text.lastIndexOf("Unit 4") < crossword && crossword < wordsearch && wordsearch < scrambler);
        for (const QString& word : kWords)
            QVERIFY2(text.mid(scrambler).contains(word), qPrintable(word));
    }

    // A word no other word can cross: the crossword falls short and says which, the pack still
    // opens with every tool.
    void shortfallIsToldAndThePackShown() {
        WordsearchWindow* w = OpenWithWords();
        QVERIFY(w);
        w->FrenchBox(int(kWords.size()))->setText("JJJJ");
        ChooseTools({1, 2, 3}, "Unit 5");
        int pages = 0;
        platform->modalActions.push_back([&](QDialog& d) {
            pages = dynamic_cast<PreviewScreen&>(d).PageCount();
            dynamic_cast<PreviewScreen&>(d).CloseClicked();
        });
        w->ActionFor(Command::WorksheetPack)->trigger();
        WorksheetPack* pack = WorksheetPack::Of(*w);
        QVERIFY(pack);
        QTRY_VERIFY_WITH_TIMEOUT(!pack->Running(), 20000);
        QTRY_COMPARE(platform->modalDialogs, QStringList({"PackChoice", "PreviewScreen"}));
        QCOMPARE(platform->messages.size(), 1);
        QVERIFY2(platform->messages[0].startsWith("Crossword Maker: Sorry!") && platform->messages[0].contains("JJJJ"),
                 qPrintable(platform->messages[0]));
        QVERIFY(!platform->messages[0].contains("WordSearch Maker"));
        QVERIFY(pages >= 6);
    }

    // The choice dialog by keyboard, in languages with different captions: every control has an access
    // key of its own and reads, without it, as the catalogue has it; Tab walks the tools, the heading,
    // OK and Cancel; Alt and a tool's key ticks it off, Alt and the heading label's key goes to the field.
    void choiceByKeyboard_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("family");
        QTest::newRow("English words") << int(LanguageEnglish) << int(PackFamily::WordList);
        QTest::newRow("French text") << int(LanguageFrench) << int(PackFamily::Text);
        QTest::newRow("Polish words") << int(LanguagePolish) << int(PackFamily::WordList);
        QTest::newRow("German text") << int(LanguageGerman) << int(PackFamily::Text);
    }
    void choiceByKeyboard() {
        QFETCH(int, language);
        QFETCH(int, family);
        state.LanguageIndex = static_cast<std::int16_t>(language);
        LoadCatalogue(language, state.Catalogue);
        PackChoice choice(state, PackFamily(family));
        QLabel* label = choice.findChild<QLabel*>();
        QVERIFY(label && label->buddy() == choice.HeadingBox());

        auto key = [](const QString& caption) {
            const qsizetype at = caption.indexOf('&');
            return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
        };
        const std::vector<int> tools = FamilyTools(PackFamily(family));
        QList<QPair<QString, QString>> shown; // caption as set, expected text
        for (int i = 0; i < 3; ++i)
            shown << qMakePair(choice.ToolBox(i)->text(), EntryCaption(state, 59 + tools[std::size_t(i)] - 1));
        shown << qMakePair(label->text(), EntryCaption(state, 122)) << qMakePair(choice.OkButton()->text(), EntryCaption(state, 68))
              << qMakePair(choice.CancelButton()->text(), EntryCaption(state, 69));
        QSet<QChar> keys;
        for (const auto& [caption, expected] : shown) {
            QCOMPARE(QString(caption).remove('&'), expected);
            QVERIFY2(caption.count('&') == 1 && key(caption).isLetterOrNumber(), qPrintable(caption));
            keys.insert(key(caption));
        }
        QCOMPARE(keys.size(), shown.size());

        choice.show();
        QApplication::setActiveWindow(&choice);
        QVERIFY(QTest::qWaitForWindowActive(&choice));
        choice.ToolBox(0)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), choice.ToolBox(0));
        const QList<QWidget*> order = {choice.ToolBox(1), choice.ToolBox(2), choice.HeadingBox(), choice.OkButton(),
                                       choice.CancelButton()};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        auto press = [&](const QString& caption) {
            QTest::keyClick(choice.windowHandle(), Qt::Key(key(caption).toUpper().unicode()), Qt::AltModifier);
        };
        press(choice.ToolBox(1)->text()); // the box flashes pressed, then toggles
        QTRY_VERIFY(!choice.ToolBox(1)->isChecked());
        QVERIFY(choice.ToolBox(0)->isChecked() && choice.ToolBox(2)->isChecked());
        press(label->text());
        QTRY_COMPARE(QApplication::focusWidget(), choice.HeadingBox());
    }

    // A pack cancelled on the progress panel leaves no pack and the window as it was; a cancelled
    // choice does not start one; without a tool ticked, OK waits.
    void cancelledPacks() {
        WordsearchWindow* w = OpenWithWords();
        QVERIFY(w);
        const QStringList before = DocumentView(w);
        QAction* command = w->ActionFor(Command::WorksheetPack);

        platform->modalActions.push_back([](QDialog& d) {
            auto& choice = dynamic_cast<PackChoice&>(d);
            for (int i = 0; i < 3; ++i)
                choice.ToolBox(i)->setChecked(false);
            QVERIFY(!choice.OkButton()->isEnabled());
            choice.ToolBox(1)->setChecked(true);
            QVERIFY(choice.OkButton()->isEnabled());
            choice.CancelButton()->click();
        });
        command->trigger();
        WorksheetPack* pack = WorksheetPack::Of(*w);
        QVERIFY(pack && !pack->Running());

        ChooseTools({1, 2}, "");
        command->trigger();
        pack = WorksheetPack::Of(*w);
        QVERIFY(pack && pack->Running());
        QSignalSpy ended(pack, &WorksheetPack::MakingEnded);
        pack->CancelButton()->click();
        QCOMPARE(ended.size(), 1);
        QVERIFY(!ended.at(0).at(0).toBool());
        QVERIFY(!pack->Running());
        QVERIFY(pack->Items().empty());
        QVERIFY(!pack->ProgressPanel()->isVisibleTo(w));
        // The timer of the next tool does not run on after the cancel.
        QCoreApplication::processEvents();
        QVERIFY(!pack->TimerPack()->isActive());
        QCOMPARE(platform->modalDialogs, QStringList({"PackChoice", "PackChoice"}));
        QCOMPARE(DocumentView(w), before);
        QVERIFY(command->isEnabled() && w->CommandEnabled(Command::MakePuzzle));
    }
};

QTEST_MAIN(TestPackUi)
#include "test_pack_ui.moc"
