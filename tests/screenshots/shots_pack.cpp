// The Worksheet pack from the Code Breaker's window: the choice of tools, the progress panel and the
// pack in the preview (its first page and its last, an answer sheet).

#include "shots.h"

#include "code/ui/code_window.h"
#include "pack/ui/worksheet_pack.h"
#include "printui/preview_screen.h"

#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lexorin::shots {
namespace {

const char* const kPassage =
    "Every morning Tom walks to school with his little sister Anna. They cross the old park, where the "
    "ducks wait for bread by the pond, and they stop at the baker's shop on the corner.";

const bool registered = Register("pack", [](Shots& s) {
    auto* w = static_cast<CodeWindow*>(s.OpenTool(ToolCode));
    if (!w)
        return;
    RegisterWorksheetPackCommand();
    w->TextBox()->setPlainText(QString::fromUtf8(kPassage));
    s.SaveModal("pack_choice", [](QDialog& d) { dynamic_cast<PackChoice&>(d).OkButton()->click(); });
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        s.WaitFor([&] { return preview.Ready(); }, "the preview's set-up");
        s.Save(&preview, "pack_preview");
        preview.ShowPage(preview.PageCount() - 1);
        s.Save(&preview, "pack_preview_answers");
        preview.CloseClicked();
    });
    w->ActionFor(Command::WorksheetPack)->trigger();
    WorksheetPack* pack = WorksheetPack::Of(*w);
    if (!pack || !pack->Running()) {
        s.Fail("the pack did not start");
        return;
    }
    s.Save(w, "pack_progress");
    s.WaitFor([pack] { return !pack->Running(); }, "the pack");
});

} // namespace
} // namespace lexorin::shots
