// The Wordsearch Maker: its word view, the progress panel, a puzzle, a shaped puzzle with the
// hidden-text dialog, the shortfall panel, the options dialog and the shape editor.

#include "shots.h"

#include "crossword/ui/grid_window.h"
#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "wordsearch/shapes.h"
#include "wordsearch/ui/wordsearch_window.h"
#include "wordsearch/ui/wordsq_options.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace lexorin::shots {
namespace {

// Each row pairs a French word with its English clue. The entry loop reads exactly twelve rows, so
// this table must keep at least twelve.
const char* const kWords[][2] = {
    {"maison", "where we live"}, {"école", "where we learn"}, {"élève", "who learns"},   {"château", "a king's home"},
    {"forêt", "many trees"},     {"crème", "thick milk"},     {"garçon", "a young man"}, {"fenêtre", "we look through"},
    {"cahier", "we write in it"}, {"rivière", "flowing water"}, {"soleil", "it shines"},  {"étoile", "in the night sky"},
};

// The spy is made before the trigger, so a MakingEnded emitted during the trigger call is still
// counted. Returns false when WaitFor gives up before the signal arrives.
bool Make(Shots& s, WordsearchWindow* w) {
    QSignalSpy ended(w, &WordsearchWindow::MakingEnded);
    w->ActionFor(Command::MakePuzzle)->trigger();
    return s.WaitFor([&] { return !ended.isEmpty(); }, "the wordsearch");
}

const bool registered = Register("wordsearch", [](Shots& s) {
    auto* w = static_cast<WordsearchWindow*>(s.OpenTool(ToolWordsearch));
    if (!w)
        return;
    w->SeedRandom(3);
    for (int i = 0; i < 12; ++i) {
        w->FrenchBox(i)->setText(QString::fromUtf8(kWords[i][0]));
        w->EnglishBox(i)->setText(QString::fromUtf8(kWords[i][1]));
    }
    // Rows 0 to 11 hold the words, so row 12 is the first empty one.
    w->FrenchBox(12)->setFocus();
    s.Save(w, "wordsearch_word_view");

    // This spy lives for the whole run. Each later make clears it first, so an older signal cannot
    // end a newer wait early.
    QSignalSpy ended(w, &WordsearchWindow::MakingEnded);
    w->ActionFor(Command::MakePuzzle)->trigger();
    // The save comes straight after the trigger, while making is still under way, so the progress
    // panel is in the picture. The wait lets the cancelled make report its end before the real one
    // starts.
    s.Save(w, "wordsearch_progress");
    w->CancelMaking();
    s.WaitFor([&] { return !ended.isEmpty(); }, "the cancelled making");

    if (!Make(s, w))
        return;
    s.Save(w, "wordsearch_puzzle");
    // The preview is modal, so its handler is queued before Preview is triggered. It closes the
    // preview even when the wait fails, so the trigger can return.
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        if (s.WaitFor([&] { return preview.Ready(); }, "the preview"))
            s.Save(&preview, "wordsearch_preview");
        preview.close();
    });
    w->ActionFor(Command::Preview)->trigger();

    // The options dialog as it opens, then an octagon of 14 with a hidden text.
    s.SaveModal("wordsearch_options", [](QDialog& d) {
        auto& o = dynamic_cast<WordsqOptions&>(d);
        o.ShapeOption(ShapeOctagon)->click();
        o.Across()->setText("14");
        o.Down()->setText("14");
        // Specified fill asks for the hidden text. The GetText handler queued next answers that
        // question once the options' OK has been clicked.
        o.SpecifiedFill()->click();
        o.OkButton()->click();
    });
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& text = dynamic_cast<GetText&>(d);
        text.show();
        if (s.WaitFor([&] { return text.Ready(); }, "the hidden-text dialog")) {
            QTest::keyClicks(text.TextBox(), "Bonne chance et bon courage");
            s.Save(&text, "wordsearch_hidden_text");
        }
        // Command1 is clicked even when the wait failed, so the dialog never stays open.
        text.findChild<QPushButton*>("Command1")->click();
    });
    ended.clear();
    w->ActionFor(Command::Options)->trigger();
    // The options' OK starts a new make. The wait needs both the fresh signal and Making() to be
    // false.
    s.WaitFor([&] { return !ended.isEmpty() && !w->Making(); }, "the octagon");
    s.Save(w, "wordsearch_shaped_puzzle");

    // The other built-in shapes with their borders.
    for (const auto& [shape, name] : {std::pair{ShapeHexagon, "wordsearch_hexagon"}, {ShapeCircle, "wordsearch_circle"},
                                      {ShapeDiamond, "wordsearch_diamond"}}) {
        // The init-capture copies the shape, since a structured binding cannot be captured
        // directly before C++20.
        s.platform.modalActions.push_back([shape = shape](QDialog& d) {
            auto& o = dynamic_cast<WordsqOptions&>(d);
            // Random fill undoes the octagon's specified fill, so no hidden-text dialog opens and
            // no GetText handler is needed here.
            o.RandomFill()->click();
            o.ShapeOption(shape)->click();
            o.Across()->setText("16");
            o.Down()->setText("16");
            o.OkButton()->click();
        });
        ended.clear();
        w->ActionFor(Command::Options)->trigger();
        s.WaitFor([&] { return !ended.isEmpty() && !w->Making(); }, name);
        s.Save(w, name);
    }

    // The shape editor with a heart-like shape drawn.
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& g = dynamic_cast<GridWindow&>(d);
        // Each listed cell is clicked at its centre on the board; together the cells draw the
        // shape.
        for (int cell : {0, 1, 2, 17, 18, 19, 20, 21, 38, 39, 40, 59, 340, 359, 360, 361, 378, 379, 380, 381, 382,
                         383, 396, 397, 398, 399})
            QTest::mouseClick(g.Board(), Qt::LeftButton, {}, g.Board()->CellCentre(cell));
        s.Save(&g, "wordsearch_shape_editor");
        // Closing with the shape unsaved asks; No leaves it.
        s.SaveModal("wordsearch_shape_unsaved", [](QDialog& box) { box.findChild<QPushButton*>("ComNo")->click(); });
        g.CloseButton()->click();
    });
    w->ShapeAction()->trigger();

    // The shortfall panel: a small square with words that cannot all fit.
    w->ActionFor(Command::EntryView)->trigger();
    const char* longWords[] = {"dictionnaire", "anticonstitutionnel", "extraordinaire", "merveilleusement"};
    for (int i = 0; i < 4; ++i)
        w->FrenchBox(12 + i)->setText(longWords[i]);
    // A plain 12 by 12 square is too small for the four long words, so the making falls short.
    s.platform.modalActions.push_back([](QDialog& d) {
        auto& o = dynamic_cast<WordsqOptions&>(d);
        o.ShapeOption(ShapeRectangle)->click();
        o.RandomFill()->click();
        o.Across()->setText("12");
        o.Down()->setText("12");
        o.OkButton()->click();
    });
    w->ActionFor(Command::Options)->trigger();
    // The shortfall picture is taken only when the make reported its end.
    if (Make(s, w))
        s.Save(w, "wordsearch_shortfall");
});

} // namespace
} // namespace lexorin::shots
