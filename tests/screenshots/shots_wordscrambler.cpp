// The Word Scrambler: its word list with the scrambled forms (and with the palette), the options
// dialog, the phrase dialog, the export panel and the preview of a worksheet with a phrase.

#include "shots.h"

#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "wordscrambler/ui/word_scram_options.h"
#include "wordscrambler/ui/word_scrambler_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lexorin::shots {
namespace {

const char* const kWords[] = {
    "garden", "orange", "lemon", "ice-cream", "don't", "New York", "école", "garçon", "uncle", "bread",
    "cloud",  "kitten", "forêt", "sister-in-law",
};

// The phrase dialog once its set-up has run: saved as `name` when given, then answered with `text`
// (Cancel when null).
void AnswerPhrase(Shots& s, const QString& name, const QString& text) {
    s.platform.modalActions.push_back([&s, name, text](QDialog& d) {
        auto& dialog = dynamic_cast<GetText&>(d);
        dialog.show();
        s.WaitFor([&] { return dialog.Ready(); }, "the phrase dialog");
        if (!text.isNull())
            dialog.TextBox()->setPlainText(text);
        if (!name.isEmpty())
            s.Save(&dialog, name);
        dialog.findChild<QPushButton*>(text.isNull() ? "Command2" : "Command1")->click();
    });
}

const bool registered = Register("wordscrambler", [](Shots& s) {
    auto* w = static_cast<WordScramblerWindow*>(s.OpenTool(ToolWordScrambler));
    if (!w)
        return;
    w->SeedRandom(5);
    const int count = static_cast<int>(std::size(kWords));
    for (int i = 0; i < count; ++i)
        w->Input1(i)->setText(QString::fromUtf8(kWords[i]));
    w->Input1(count)->setFocus();
    s.Save(w, "wordscrambler_words");

    // The phrase option ticked, then Scramble All Words asks for the phrase.
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& options = dynamic_cast<WordScramOptions&>(d);
        options.PhraseBox()->setChecked(true);
        options.NumberLinesBox()->setChecked(true);
        s.Save(&options, "wordscrambler_options");
        options.OkButton()->click();
    });
    w->ActionFor(Command::Options)->trigger();
    AnswerPhrase(s, "wordscrambler_phrase", "Good luck!");
    w->ActionFor(Command::MakePuzzle)->trigger();
    w->Input1(3)->setFocus();
    s.Save(w, "wordscrambler_scrambled");
    w->ActionFor(Command::Palette)->trigger();
    s.Save(w, "wordscrambler_scrambled_palette");
    w->ActionFor(Command::Palette)->trigger();

    w->ActionFor(Command::Export)->trigger();
    s.Save(w, "wordscrambler_export");
    w->ExportPanel()->findChild<QPushButton*>("ExportCancel")->click();

    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        if (s.WaitFor([&] { return preview.Ready(); }, "the preview"))
            s.Save(&preview, "wordscrambler_preview");
        preview.close();
    });
    w->ActionFor(Command::Preview)->trigger();
});

} // namespace
} // namespace lexorin::shots
