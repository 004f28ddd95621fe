// The Crossword Maker: its word view (with the character palette), the progress panel, the puzzle
// view, the letter selection, the options dialog, the print dialog, the preview and the Sorry panel.

#include "shots.h"

#include "crossword/ui/cross_options.h"
#include "crossword/ui/crossword_window.h"
#include "crossword/ui/grid_window.h"
#include "printui/preview_screen.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace lexorin::shots {
namespace {

// Ten French words with English clues; the loop below fills entry rows 0 to 9 from them.
const char* const kWords[][2] = {
    {"maison", "Where we live"},  {"école", "Where we learn"},   {"élève", "Who learns"},
    {"château", "A king's home"}, {"forêt", "Many trees"},       {"crème", "Thick milk"},
    {"garçon", "A young man"},    {"fenêtre", "We look through"}, {"cahier", "We write in it"},
    {"rivière", "Flowing water"},
};

bool Make(Shots& s, CrosswordWindow* w) {
    // The spy exists before the trigger, so a MakingEnded sent during the trigger is still caught.
    // Any MakingEnded counts as true, whatever it carries.
    QSignalSpy ended(w, &CrosswordWindow::MakingEnded);
    w->ActionFor(Command::MakePuzzle)->trigger();
    return s.WaitFor([&] { return !ended.isEmpty(); }, "the crossword");
}

const bool registered = Register("crossword", [](Shots& s) {
    auto* w = static_cast<CrosswordWindow*>(s.OpenTool(ToolCrossword));
    if (!w)
        return;
    w->SeedRandom(7);
    for (int i = 0; i < 10; ++i) {
        w->FrenchBox(i)->setText(QString::fromUtf8(kWords[i][0]));
        w->EnglishBox(i)->setText(QString::fromUtf8(kWords[i][1]));
    }
    // Focus goes to row 10, the first row left empty, so the picture shows the cursor there.
    w->FrenchBox(10)->setFocus();
    s.Save(w, "crossword_word_view");
    w->ActionFor(Command::Palette)->trigger();
    s.Save(w, "crossword_word_view_palette");
    w->ActionFor(Command::Palette)->trigger();

    // The progress panel, caught before the first attempt; then cancelled.
    QSignalSpy ended(w, &CrosswordWindow::MakingEnded);
    w->ActionFor(Command::MakePuzzle)->trigger();
    // Saved straight after the trigger, while making is still under way; the wait's result is
    // ignored, and a timeout only counts a failure.
    s.Save(w, "crossword_progress");
    w->CancelMaking();
    s.WaitFor([&] { return !ended.isEmpty(); }, "the cancelled making");

    // Without a finished puzzle, the rest of this part's pictures are skipped.
    if (!Make(s, w))
        return;
    s.Save(w, "crossword_puzzle_view");

    s.SaveModal("crossword_select_letters", [](QDialog& d) { dynamic_cast<GridWindow&>(d).CancelButton()->click(); });
    w->SelectAction()->trigger();
    // Three letters marked from the keyboard, then the ordering panel with one letter placed.
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& g = dynamic_cast<GridWindow&>(d);
        g.show();
        g.activateWindow();
        int marked = 0;
        // Walks forward from the cursor cell and marks the first three enabled cells by moving the
        // cursor there and pressing Space. It stops at GridCells, so fewer than three may be
        // marked.
        for (int cell = g.Board()->CursorCell(); cell < GridCells && marked < 3; ++cell)
            if (g.Board()->At(cell).enabled) {
                g.Board()->SetCursorCell(cell);
                QTest::keyClick(g.Board(), Qt::Key_Space);
                ++marked;
            }
        s.Save(&g, "crossword_select_letters_marked");
        // OK leads on to the ordering step, where Space on selection 2 places one letter.
        g.OkButton()->click();
        QTest::keyClick(g.Selection(2), Qt::Key_Space);
        g.Selection(3)->setFocus();
        s.Save(&g, "crossword_select_letters_order");
        g.CancelButton()->click();
    });
    w->SelectAction()->trigger();
    w->ActionFor(Command::Export)->trigger();
    s.Save(w, "crossword_export_panel");
    // The export panel is hidden, not cancelled.
    w->ExportPanel()->hide();
    // A small window scrolls to its panel.
    const QSize full = w->size();
    // Shrunk to 700 by 500 for one picture, then put back to its full size.
    w->resize(700, 500);
    s.Save(w, "crossword_small_window");
    w->resize(full);
    s.SaveModal("crossword_options", [](QDialog& d) { dynamic_cast<CrossOptions&>(d).CancelButton()->click(); });
    w->ActionFor(Command::Options)->trigger();
    s.SaveModal("print_dialog");
    w->ActionFor(Command::Print)->trigger();
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        // The preview is saved only if it gets ready in time, but it is closed either way.
        if (s.WaitFor([&] { return preview.Ready(); }, "the preview"))
            s.Save(&preview, "preview");
        preview.close();
    });
    w->ActionFor(Command::Preview)->trigger();
    s.SaveModal("headings");
    w->ActionFor(Command::Headings)->trigger();

    // The Sorry panel over a puzzle with the background fill.
    s.state.CrosswordBackgroundFill = true;
    s.state.CrosswordBackgroundColour = ColourValue(200, 220, 255);
    w->ActionFor(Command::EntryView)->trigger();
    // Row 10 gets an extra entry, "xyz", and the picture is taken only if making ends within the
    // wait.
    w->FrenchBox(10)->setText("xyz");
    if (Make(s, w))
        s.Save(w, "crossword_sorry");
});

} // namespace
} // namespace lexorin::shots
