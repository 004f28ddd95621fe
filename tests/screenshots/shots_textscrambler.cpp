// The Text Scrambler: its text view (with the character palette), the puzzle view of a scrambled
// text and of a scrambled poem in upper case, the options dialog and the worksheet's preview.

#include "shots.h"

#include "printui/preview_screen.h"
#include "textscrambler/engine.h"
#include "textscrambler/ui/text_scram_options.h"
#include "textscrambler/ui/text_scrambler_window.h"

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lexorin::shots {
namespace {

const char* const kText = "Le petit garçon mange une pomme rouge dans le jardin de sa grand-mère. * Après le "
                          "déjeuner, il joue au ballon avec son chien!\n"
                          "Où est le chat? Il dort sous la fenêtre de la cuisine.";
const char* const kPoem = "Roses are red,\nViolets are blue,\nSugar is sweet,\nAnd so are you.";

// The options dialog answered by `choose` and OK, once its set-up has run.
std::function<void(QDialog&)> Choose(Shots& s, std::function<void(TextScramOptions&)> choose) {
    return [&s, choose](QDialog& d) {
        auto& options = dynamic_cast<TextScramOptions&>(d);
        options.show();
        if (s.WaitFor([&] { return options.Ready(); }, "the options"))
            choose(options);
        options.OkButton()->click();
    };
}

const bool registered = Register("textscrambler", [](Shots& s) {
    auto* w = static_cast<TextScramblerWindow*>(s.OpenTool(ToolTextScrambler));
    if (!w)
        return;
    w->SeedRandom(5);
    w->TextBox()->setPlainText(QString::fromUtf8(kText));
    w->TextBox()->setFocus();
    s.Save(w, "textscrambler_text_view");
    w->ActionFor(Command::Palette)->trigger();
    s.Save(w, "textscrambler_text_view_palette");
    w->ActionFor(Command::Palette)->trigger();

    w->ActionFor(Command::MakePuzzle)->trigger();
    if (!w->PuzzleMade())
        return s.Fail("the scramble of the text");
    s.Save(w, "textscrambler_puzzle_view");

    s.SaveModal("textscrambler_options", [](QDialog& d) { dynamic_cast<TextScramOptions&>(d).CancelButton()->click(); });
    w->ActionFor(Command::Options)->trigger();

    // The worksheet's preview, its lines numbered.
    s.state.InstructionsHeading = "Put the words of each sentence in order.";
    s.state.NumberLines = true;
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        if (s.WaitFor([&] { return preview.Ready(); }, "the preview"))
            s.Save(&preview, "textscrambler_preview");
        preview.close();
    });
    w->ActionFor(Command::Preview)->trigger();
    s.state.NumberLines = false;

    // A poem, its lines scrambled, shown in upper case.
    w->ActionFor(Command::EntryView)->trigger();
    w->TextBox()->setPlainText(kPoem);
    s.platform.modalActions.push_back(Choose(s, [](TextScramOptions& d) {
        d.StyleOption(ScrambleLines)->click();
        d.CaseOption(1)->click();
    }));
    w->ActionFor(Command::Options)->trigger();
    w->ActionFor(Command::MakePuzzle)->trigger();
    if (!w->PuzzleMade())
        return s.Fail("the scramble of the poem");
    s.Save(w, "textscrambler_poem_upper_case");
});

} // namespace
} // namespace lexorin::shots
