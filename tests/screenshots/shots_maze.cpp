// The Text Maze: its text view (with the character palette), the progress panel, the Compact maze,
// the options dialog, a Spaced maze with boxes and a fill, the answer preview and the panel that says
// the text does not fit.

#include "shots.h"

#include "maze/ui/maze_options.h"
#include "maze/ui/maze_window.h"
#include "printui/preview_screen.h"
#include "printui/printing.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace lexorin::shots {
namespace {

const char* const kText = "Once upon a time, a little fox lived at the edge of a quiet forest. Every morning she "
                          "walked to the river, drank the cold water and watched the fish jump. One day she met a "
                          "wise old owl up there.";

bool Make(Shots& s, MazeWindow* w) {
    QSignalSpy ended(w, &MazeWindow::BuildEnded);
    w->ActionFor(Command::MakePuzzle)->trigger();
    return s.WaitFor([&] { return !ended.isEmpty(); }, "the maze") && ended.at(0).at(0).toBool();
}

// Runs the options dialog once its values are loaded, saving it first when `name` is given.
void Options(Shots& s, MazeWindow* w, const QString& name, std::function<void(MazeOptions&)> change) {
    s.platform.modalActions.push_back([&s, name, change](QDialog& d) {
        auto& o = dynamic_cast<MazeOptions&>(d);
        o.show();
        if (!s.WaitFor([&] { return o.Ready(); }, "the maze options"))
            return;
        if (!name.isEmpty())
            s.Save(&o, name);
        change(o);
    });
    w->ActionFor(Command::Options)->trigger();
}

const bool registered = Register("maze", [](Shots& s) {
    auto* w = static_cast<MazeWindow*>(s.OpenTool(ToolMaze));
    if (!w)
        return;
    w->SeedRandom(11);
    w->TextBox()->setPlainText(QString::fromUtf8(kText));
    s.Save(w, "maze_text_view");
    w->ActionFor(Command::Palette)->trigger();
    s.Save(w, "maze_text_view_palette");
    w->ActionFor(Command::Palette)->trigger();

    // The progress panel, caught before the first step; then cancelled.
    QSignalSpy ended(w, &MazeWindow::BuildEnded);
    w->ActionFor(Command::MakePuzzle)->trigger();
    s.Save(w, "maze_progress");
    w->CancelBuild();
    s.WaitFor([&] { return !ended.isEmpty(); }, "the cancelled build");

    if (!Make(s, w))
        return;
    s.Save(w, "maze_puzzle_view");
    Options(s, w, "maze_options", [](MazeOptions& o) { o.CancelButton()->click(); });

    // Spaced, boxed and filled: the new maze is made at once.
    QSignalSpy spaced(w, &MazeWindow::BuildEnded);
    Options(s, w, "", [](MazeOptions& o) {
        o.SpacedOption()->click();
        o.BoxedBox()->setChecked(true);
        o.FillBox()->setText("*");
        o.OkButton()->click();
    });
    if (!s.WaitFor([&] { return !spaced.isEmpty(); }, "the spaced maze"))
        return;
    s.Save(w, "maze_spaced_boxed");

    s.platform.modalActions.push_back([&s, w](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        if (!s.WaitFor([&] { return preview.Ready(); }, "the preview"))
            return;
        // The answer sheet, with the text under the maze.
        QSignalSpy drawn(&w->Printing(), &SheetPrinting::PreviewDrawn);
        preview.ToggleSheet();
        if (s.WaitFor([&] { return !drawn.isEmpty(); }, "the answer preview"))
            s.Save(&preview, "maze_answer_preview");
        preview.close();
    });
    w->ActionFor(Command::Preview)->trigger();

    // Back to the text: a square too small for it.
    w->ActionFor(Command::EntryView)->trigger();
    Options(s, w, "", [](MazeOptions& o) {
        o.CompactOption()->click();
        o.SmallestBox()->setChecked(false);
        o.AcrossBox()->setText("5");
        o.DownBox()->setText("5");
        o.OkButton()->click();
    });
    w->ActionFor(Command::MakePuzzle)->trigger();
    s.Save(w, "maze_not_enough_space");
});

} // namespace
} // namespace lexorin::shots
