// The instruction screens: every page exists in every language, fits its page area and marks its
// command names; Back, Next and Close; opening at page 3; the Polish Next button; the About link.

#include "frame/program_hub.h"
#include "frame/testing/scripted_platform.h"
#include "help/help_pages.h"
#include "help/instruction_screens.h"
#include "language_checks.h"
#include "shell/app_state.h"
#include "text/catalogue.h"

#include <QDir>
#include <QSet>
#include <QUrl>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

namespace {

constexpr int Languages[] = {LanguageEnglish, LanguageFrench, LanguageGerman,    LanguageSpanish,
                             LanguageItalian, LanguagePolish, LanguagePortuguese};

std::function<void(QDialog&)> WhenReady(std::function<void(InstructionWindow&)> then) {
    return [then](QDialog& d) {
        auto& window = dynamic_cast<InstructionWindow&>(d);
        window.show();
        QTRY_VERIFY(window.Ready());
        then(window);
    };
}

/// A control's name as the help and the interface compare it: no access-key '&', no trailing ':' or
/// ellipsis, no surrounding spaces.
QString Normalised(QString name) {
    name.remove('&');
    name = name.trimmed();
    for (const QString& end : {QStringLiteral("…"), QStringLiteral("..."), QStringLiteral(":")})
        if (name.endsWith(end))
            name.chop(end.size());
    return name.trimmed();
}

/// Every text the interface shows for a catalogue entry in a language, normalised.
QSet<QString> InterfaceCaptions(int language) {
    Catalogue catalogue;
    LoadCatalogue(language, catalogue);
    QSet<QString> captions;
    for (int i = 0; i < CatalogueSize; ++i) {
        const std::string_view text = InterfaceText(catalogue, language, i);
        const QString caption = Normalised(QString::fromUtf8(text.data(), qsizetype(text.size())));
        if (!caption.isEmpty())
            captions.insert(caption);
    }
    return captions;
}

/// The interface's text of entry `index` in a language, normalised.
QString Caption(int language, int index) {
    Catalogue catalogue;
    LoadCatalogue(language, catalogue);
    const std::string_view text = InterfaceText(catalogue, language, index);
    return Normalised(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

/// The names a page picks out in red, or its plain text (`names` false), run by run.
QStringList PageRuns(int window, int page, int language, bool names) {
    QStringList runs;
    for (const HelpLine& line : ParseHelpPage(HelpPageText(window, page, language)))
        for (std::size_t i = names ? 1 : 0; i < line.runs.size(); i += 2)
            runs << QString::fromStdString(line.runs[i]).trimmed();
    return runs;
}

/// Under LEXORIN_SCREENSHOTS=<folder> the tests keep pictures of the windows they show.
void Screenshot(QWidget& w, const QString& name) {
    const QString folder = qEnvironmentVariable("LEXORIN_SCREENSHOTS");
    if (!folder.isEmpty())
        w.grab().save(folder + "/" + name + ".png");
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

    AppState state;
    ScriptedPlatform platform;

    void UseLanguage(int language) {
        state.LanguageIndex = static_cast<std::int16_t>(language);
        LoadCatalogue(language, state.Catalogue);
    }

private slots:
    // Every window has its pages in all seven languages; each page has a title, at least one
    // command name and no unpaired star, and the pages differ between languages.
    void everyPageInEveryLanguage() {
        QCOMPARE(HelpPageCount(HelpGeneral), 2);
        QCOMPARE(HelpPageCount(HelpCrossword), 3);
        QCOMPARE(HelpPageCount(HelpWordsearch), 3);
        QCOMPARE(HelpPageCount(HelpPrinting), 2);
        for (int window = 0; window < HelpWindowCount; ++window) {
            for (int page = 1; page <= HelpPageCount(window); ++page) {
                QSet<QString> seen;
                for (int language : Languages) {
                    const std::string_view text = HelpPageText(window, page, language);
                    const QString where = QString("window %1 page %2 language %3").arg(window).arg(page).arg(language);
                    QVERIFY2(!text.empty(), qPrintable(where));
                    QVERIFY2(std::count(text.begin(), text.end(), '*') % 2 == 0, qPrintable(where));
                    const auto lines = ParseHelpPage(text);
                    QVERIFY2(lines.front().kind == HelpLine::Title, qPrintable(where));
                    const bool hasCommand =
                        std::any_of(lines.begin(), lines.end(), [](const HelpLine& l) { return l.runs.size() > 1; });
                    QVERIFY2(hasCommand, qPrintable(where));
                    seen.insert(QString::fromUtf8(text.data(), int(text.size())));
                }
                QCOMPARE(seen.size(), int(std::size(Languages)));
            }
            QVERIFY(HelpPageText(window, HelpPageCount(window) + 1, LanguageEnglish).empty());
        }
        QVERIFY(HelpPageText(HelpGeneral, 1, 5).empty()); // no language 5
        QVERIFY(
            QString::fromUtf8(HelpPageText(HelpGeneral, 2, LanguagePolish).data()).contains(QString::fromUtf8("ł")));
    }

    // The names picked out in red are the program's own, exactly as the interface shows them in the
    // page's language: each is the interface text of a catalogue entry (in Polish, the text of the
    // entry's picture where it has one).
    void namesAreTheInterfaceCaptions() {
        // Names shown outside the catalogue: the typing filter's shortcut, and the main menu's Defaults
        // item, which keeps its English caption in every language.
        const QStringList outside = {"Ctrl+D", "Strg+D", "Defaults"};
        QStringList unknown;
        for (int language : Languages) {
            const QSet<QString> captions = InterfaceCaptions(language);
            for (int window = 0; window < HelpWindowCount; ++window)
                for (int page = 1; page <= HelpPageCount(window); ++page)
                    for (const QString& name : PageRuns(window, page, language, true))
                        if (!outside.contains(name) && !captions.contains(Normalised(name)))
                            unknown << QString("language %1 window %2 page %3: %4")
                                           .arg(language)
                                           .arg(window)
                                           .arg(page)
                                           .arg(name);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join('\n')));
    }

    // Names a page must use, in every language: the six tools as the Tools menu lists them, the maze's
    // spaced option (not the caption of its frame), the main menu's Defaults item, the worksheet pack
    // command and its File menu; and the Select
    // letters window is described with the controls it has and no others.
    void pagesNameTheRightControls() {
        for (int language : Languages) {
            const QString where = QString("language %1").arg(language);
            const QStringList general = PageRuns(HelpGeneral, 1, language, true);
            for (int tool = 27; tool <= 32; ++tool)
                QVERIFY2(general.contains(Caption(language, tool)), qPrintable(where + " tool " + Caption(language, tool)));
            QVERIFY2(PageRuns(HelpGeneral, 2, language, true).contains("Defaults"), qPrintable(where));

            const QStringList maze = PageRuns(HelpMaze, 1, language, true);
            QVERIFY2(maze.contains(Caption(language, 99)), qPrintable(where + " " + Caption(language, 99)));
            QVERIFY2(maze.contains(Caption(language, 98)), qPrintable(where + " " + Caption(language, 98)));
            QVERIFY2(!maze.contains(Caption(language, 97)), qPrintable(where + " " + Caption(language, 97)));

            // The worksheet pack: the command as the File menu lists it.
            const QStringList pack = PageRuns(HelpPrinting, 2, language, true);
            for (int entry : {265, 0})
                QVERIFY2(pack.contains(Caption(language, entry)), qPrintable(where + " " + Caption(language, entry)));

            QSet<QString> selectLetters; // the window's title, its buttons and its check box
            for (int entry : {240, 68, 69, 128, 244})
                selectLetters.insert(Caption(language, entry));
            for (const QString& name : PageRuns(HelpCrossword, 3, language, true))
                QVERIFY2(selectLetters.contains(name), qPrintable(where + " names " + name));
        }
    }

    // The translated pages carry no English word, no Polish form without its marks, and outside French
    // no space before "!" or "?" (French sets a no-break space before "!", "?", ":" and ";").
    void translatedPagesReadAsTheirLanguage() {
        QStringList faults;
        for (int language : Languages) {
            if (language == LanguageEnglish)
                continue;
            for (int window = 0; window < HelpWindowCount; ++window)
                for (int page = 1; page <= HelpPageCount(window); ++page) {
                    const QString where = QString("language %1 window %2 page %3: ").arg(language).arg(window).arg(page);
                    const std::string_view raw = HelpPageText(window, page, language);
                    const QString text = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
                    if (const QStringList words = test::EnglishWordsIn(PageRuns(window, page, language, false).join(' '));
                        !words.isEmpty())
                        faults << where + words.join(", ");
                    if (language == LanguagePolish && !test::UndottedPolishIn(text).isEmpty())
                        faults << where + test::UndottedPolishIn(text).join(", ");
                    if (language != LanguageFrench && test::HasSpaceBeforeMark(text))
                        faults << where + "space before ! or ?";
                    if (language == LanguageFrench && test::LacksFrenchSpace(text))
                        faults << where + "no no-break space before ! ? : or ;";
                }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The markup: command names become bright red bold runs, list items are indented, HTML is escaped.
    void markup_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("contains");
        QTest::newRow("command") << "Choose *Make Puzzle* now"
                                 << "<b style=\"color:#ff0000\">Make Puzzle</b> now";
        QTest::newRow("item") << "- first"
                              << "margin:0 0 0 18px";
        QTest::newRow("title") << "# Title"
                               << "<b>Title</b>";
        QTest::newRow("escaped") << "a < b & c"
                                 << "a &lt; b &amp; c";
        QTest::newRow("unpaired star") << "5 * 4"
                                       << "5 * 4";
    }
    void markup() {
        QFETCH(QString, page);
        QFETCH(QString, contains);
        const QString html = QString::fromStdString(HelpPageHtml(page.toStdString()));
        QVERIFY2(html.contains(contains), qPrintable(html));
    }

    // Every page fits the page area of its window in every language.
    void pagesFitTheirArea() {
        for (int language : Languages) {
            UseLanguage(language);
            HelpScreens screens(state, platform);
            for (int window = 0; window < HelpWindowCount; ++window) {
                InstructionWindow& w = screens.Window(window);
                w.StartTimer(false);
                QTRY_VERIFY(w.Ready());
                for (int page = 1; page <= HelpPageCount(window); ++page) {
                    QLabel* area = w.PageArea();
                    QTextDocument doc;
                    doc.setDefaultFont(area->font());
                    doc.setDocumentMargin(0);
                    doc.setHtml(area->text());
                    doc.setTextWidth(area->contentsRect().width() - 2 * area->margin());
                    const QString where = QString("window %1 page %2 language %3").arg(window).arg(page).arg(language);
                    QVERIFY2(doc.size().height() <= area->contentsRect().height() - 2 * area->margin(),
                             qPrintable(where + QString(": %1 > %2")
                                                    .arg(doc.size().height())
                                                    .arg(area->contentsRect().height() - 2 * area->margin())));
                    w.NextPage();
                }
            }
        }
    }

    // Back and Next walk the pages and are enabled at the right ends; opening at page 3 then Back
    // goes to page 2; the captions follow the window.
    void pagingAndCaptions() {
        UseLanguage(LanguageEnglish);
        HelpScreens screens(state, platform);
        struct Seen {
            int page;
            bool back;
            bool next;
        };
        std::vector<Seen> seen;
        QString title, caption;
        platform.modalActions.push_back(WhenReady([&](InstructionWindow& w) {
            title = w.TitleLabel()->text();
            caption = w.windowTitle();
            Screenshot(w, "help_crossword");
            seen.push_back({w.PageShown(), w.BackButton()->isEnabled(), w.NextButton()->isEnabled()});
            for (int i = 0; i < 3; ++i) { // the third Next is ignored on the last page
                w.NextButton()->click();
                seen.push_back({w.PageShown(), w.BackButton()->isEnabled(), w.NextButton()->isEnabled()});
            }
            w.BackButton()->click();
            seen.push_back({w.PageShown(), w.BackButton()->isEnabled(), w.NextButton()->isEnabled()});
            w.findChild<QPushButton*>("Command1")->click();
        }));
        screens.ShowInstructions(HelpCrossword);
        QCOMPARE(title, QString("Crossword Maker"));
        QCOMPARE(caption, QString());
        const std::vector<std::tuple<int, bool, bool>> expected = {
            {1, false, true}, {2, true, true}, {3, true, false}, {3, true, false}, {2, true, true}};
        QCOMPARE(int(seen.size()), int(expected.size()));
        for (std::size_t i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen[i].page, std::get<0>(expected[i]));
            QCOMPARE(seen[i].back, std::get<1>(expected[i]));
            QCOMPARE(seen[i].next, std::get<2>(expected[i]));
        }

        // From the letter-selection window: page 3 first, Back goes to page 2.
        int first = 0, afterBack = 0;
        platform.modalActions.push_back(WhenReady([&](InstructionWindow& w) {
            first = w.PageShown();
            w.BackButton()->click();
            afterBack = w.PageShown();
        }));
        screens.ShowInstructionsAt(HelpCrossword);
        QCOMPARE(first, 3);
        QCOMPARE(afterBack, 2);

        // A window with a caption and no title label; it opens again at page 1.
        platform.modalActions.push_back(WhenReady([&](InstructionWindow& w) {
            caption = w.windowTitle();
            QVERIFY(w.TitleLabel()->isHidden());
            QCOMPARE(w.PageShown(), 1);
            w.NextButton()->click(); // the second page is the worksheet pack's
            QCOMPARE(w.PageShown(), 2);
            QVERIFY(!w.NextButton()->isEnabled());
        }));
        screens.ShowInstructions(HelpPrinting);
        QCOMPARE(caption, QString("Printing"));
    }

    // In Polish the picture Next button stands over Next and hides on the last page; the page is
    // Polish text.
    void polishNextButton() {
        UseLanguage(LanguagePolish);
        HelpScreens screens(state, platform);
        bool shownFirst = false, shownLast = true, plainNext = true;
        QString pageText;
        platform.modalActions.push_back(WhenReady([&](InstructionWindow& w) {
            shownFirst = !w.PolishNextButton()->isHidden();
            plainNext = !w.NextButton()->isHidden();
            pageText = w.PageArea()->text();
            Screenshot(w, "help_polish");
            w.PolishNextButton()->click();
            shownLast = !w.PolishNextButton()->isHidden();
            w.BackButton()->click();
            QVERIFY(!w.PolishNextButton()->isHidden());
        }));
        screens.ShowInstructions(HelpWordScrambler);
        QVERIFY(shownFirst);
        QVERIFY(!plainNext);
        QVERIFY(!shownLast);
        QVERIFY(pageText.contains(QString::fromUtf8("Wpisz do 50 wyrazów")));
    }

    // The hub's help entry opens the windows and the About window, whose link opens through the platform.
    void hubAndAbout() {
        UseLanguage(LanguageGerman);
        HelpScreens screens(state, platform);
        ProgramHub hub(state, platform);
        InstallHelp(hub, screens);
        platform.modalDialogs.clear();
        platform.urls.clear();
        platform.modalActions.push_back({});
        hub.openHelp(HelpCode);
        platform.modalActions.push_back([](QDialog& d) {
            auto& about = dynamic_cast<AboutWindow&>(d);
            QCOMPARE(about.findChild<QPushButton*>("Command1")->text(), QString::fromUtf8("Schließen"));
            // The program's own icon (its teal tile and white worksheet), not a stock picture.
            const QImage icon = about.findChild<QLabel*>("Image1")->pixmap().toImage();
            QVERIFY(!icon.isNull());
            QCOMPARE(QColor(icon.pixel(icon.width() * 3 / 32, icon.height() * 3 / 4)).name(), QString("#008080"));
            QCOMPARE(QColor(icon.pixel(icon.width() / 2, icon.height() * 5 / 8)).name(), QString("#ffffff"));
            QVERIFY(!ProgramIcon().isNull());
            about.OpenLink();
        });
        hub.openHelp(8);
        platform.modalActions.push_back(WhenReady([](InstructionWindow& w) { QCOMPARE(w.PageShown(), 3); }));
        hub.openHelpAt(HelpWordsearch);
        QCOMPARE(platform.modalDialogs, (QStringList{"InstrCode", "InstrAbout", "InstrWsch"}));
        // The link leads to the sample worksheets: a folder that holds documents of every tool.
        QTRY_COMPARE(platform.urls.size(), 1);
        const QUrl samples(platform.urls.first());
        QVERIFY2(samples.isLocalFile(), qPrintable(samples.toString()));
        const QStringList found = QDir(samples.toLocalFile() + "en").entryList({"*.lxx", "*.lxw", "*.lxs", "*.txm",
                                                                                "*.txc", "*.txs"});
        QCOMPARE(found.size(), 6);
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
