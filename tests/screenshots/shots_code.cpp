// The Code Breaker: its text view (with the character palette), the puzzle view with letters given
// away in the key box, the key box alone, the options dialog with its live sample (random mix and
// letters moved three places), the export panel, the print dialog and the preview of the worksheet.

#include "shots.h"

#include "code/ui/code_options.h"
#include "code/ui/code_window.h"
#include "printui/preview_screen.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lexorin::shots {
namespace {

const char* const kText = "Le château de ma grand-mère est près de la forêt, à côté du lac.\n"
                          "Chaque été, nous y passons des journées très agréables!";

// The options dialog once its timer has filled it: saved as `name` after `prepare`, then cancelled.
void SaveOptions(Shots& s, const QString& name, std::function<void(CodeOptions&)> prepare = {}) {
    s.platform.modalActions.push_back([&s, name, prepare](QDialog& d) {
        auto& options = dynamic_cast<CodeOptions&>(d);
        options.show();
        if (!s.WaitFor([&] { return options.Ready(); }, "the options dialog"))
            return;
        if (prepare)
            prepare(options);
        s.Save(&options, name);
        options.CancelButton()->click();
    });
}

const bool registered = Register("code", [](Shots& s) {
    auto* w = static_cast<CodeWindow*>(s.OpenTool(ToolCode));
    if (!w)
        return;
    w->SeedRandom(11);
    w->TextBox()->setPlainText(QString::fromUtf8(kText));
    w->TextBox()->moveCursor(QTextCursor::End);
    s.Save(w, "code_text_view");
    w->ActionFor(Command::Palette)->trigger();
    s.Save(w, "code_text_view_palette");
    w->ActionFor(Command::Palette)->trigger();

    w->ActionFor(Command::MakePuzzle)->trigger();
    for (int i : {2, 5, 9})
        QTest::mouseClick(w->RealLetter(i), Qt::LeftButton);
    s.Save(w, "code_puzzle_view");
    s.Save(w->CluesBox(), "code_key_box");

    SaveOptions(s, "code_options");
    w->ActionFor(Command::Options)->trigger();
    SaveOptions(s, "code_options_move_letters", [](CodeOptions& o) {
        o.MoveLettersOption()->click();
        QTest::keyClicks(o.MoveLetterText(), "3");
    });
    w->ActionFor(Command::Options)->trigger();

    // With consonants only the vowels stand in the heading font with "-" until given away.
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& options = dynamic_cast<CodeOptions&>(d);
        options.show();
        if (s.WaitFor([&] { return options.Ready(); }, "the options dialog")) {
            options.WhatOption(CodeConsonantsOnly)->click();
            options.OkButton()->click();
        }
    });
    w->ActionFor(Command::Options)->trigger();
    QTest::mouseClick(w->RealLetter(4), Qt::LeftButton);
    s.Save(w->CluesBox(), "code_key_box_consonants");

    w->ActionFor(Command::Export)->trigger();
    s.Save(w, "code_export");
    w->ExportPanel()->findChild<QPushButton*>("ExportCancel")->click();

    s.SaveModal("code_print_dialog");
    w->ActionFor(Command::Print)->trigger();
    s.platform.modalActions.push_back([&s](QDialog& d) {
        auto& preview = dynamic_cast<PreviewScreen&>(d);
        preview.show();
        if (s.WaitFor([&] { return preview.Ready(); }, "the preview"))
            s.Save(&preview, "code_preview");
        preview.close();
    });
    w->ActionFor(Command::Preview)->trigger();
});

} // namespace
} // namespace lexorin::shots
