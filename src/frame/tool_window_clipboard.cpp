#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

// Cut, Copy, Paste with the list paste, Copy List, and the one level of undo.

namespace lexorin {

namespace {

// Everything Undo gives back besides the tool's own fields.
struct FrameUndo {
    std::string documentName;
    FontRecord puzzleFont;
    bool hadPuzzle = false;
    std::any tool;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Clipboard
// Clipboard

bool ToolWindow::ClipboardHasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

void ToolWindow::SetClipboardBytes(const std::string& bytes) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(QString::fromStdString(ToUtf8(bytes, ActiveCodePage())));
}

void ToolWindow::ShowClipIcon() {
    iconClip_->show();
    timerClip_->start();
}

void ToolWindow::CopyText() {
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box)
        return;
    box->setFocus();
    QString selected;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        selected = line->selectedText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        selected = text->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(selected);
    SetCommandEnabled(Command::Paste, true);
}

void ToolWindow::CutText() {
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box)
        return;
    TakeUndoSnapshot();
    CopyText();
    // Only the selection goes: with none left, the box's delete would take the next character.
    if (auto* line = qobject_cast<QLineEdit*>(box); line && line->hasSelectedText())
        line->del();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->textCursor().removeSelectedText();
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
}

void ToolWindow::PasteText() {
    if (PuzzleViewShown())
        return;
    TellMissingLetter(QGuiApplication::clipboard()->text());
    const std::string bytes = FromUtf8(QGuiApplication::clipboard()->text().toStdString(), ActiveCodePage());
    if (!textBox_) {
        ListPaste(bytes);
        return;
    }
    if (firstEditPending_) {
        TakeUndoSnapshot();
        firstEditPending_ = false;
    }
    // The flag tells the box's coming focus event that it is no new burst; a box that keeps the
    // focus gets no such event, and a flag left standing would swallow the next real one.
    insertedFlag_ = !textBox_->hasFocus();
    // A text can hold no double quote (the documents store texts between quotes), as when typed.
    std::string clean = NormalizeLineBreaks(bytes);
    std::erase(clean, '"');
    std::string utf8 = ToUtf8(clean, ActiveCodePage());
    std::erase(utf8, '\r');
    textBox_->insertPlainText(QString::fromStdString(utf8));
    textBox_->setFocus();
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
}

void ToolWindow::ListPaste(const std::string& clipboardBytes) {
    if (exportBox_)
        exportBox_->hide();
    if (firstEditPending_) {
        TakeUndoSnapshot();
        firstEditPending_ = false;
    }
    const int rows = RowCount();
    const bool clue = focusedIndex_ >= rows;
    if (clue && clueBoxes_.empty())
        return;
    const PasteColumn column = clue ? clueColumn_ : wordColumn_;
    const auto lines = ListPasteLines(clipboardBytes, column, State().KeepAllCharacters);
    int row = clue ? focusedIndex_ - rows : focusedIndex_;
    // Lines never spill from one column into the other; lines past the last row are dropped.
    for (std::size_t i = 0; i < lines.size() && row < rows; ++i, ++row) {
        QLineEdit* box = clue ? clueBoxes_[row] : wordBoxes_[row];
        box->insert(QString::fromStdString(ToUtf8(lines[i], ActiveCodePage())));
        insertedFlag_ = !box->hasFocus();
        box->setFocus();
        focusedIndex_ = clue ? rows + row : row;
    }
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
}

void ToolWindow::CopyList() {
    if (exportBox_)
        exportBox_->hide();
    if (traits_.tool == ToolCrossword && PuzzleViewShown())
        return;
    const int rows = RowCount();
    const bool clue = focusedIndex_ >= rows && !clueBoxes_.empty();
    std::vector<std::string> column;
    for (int i = 0; i < rows; ++i)
        column.push_back(BoxBytes(clue ? rows + i : i));
    SetClipboardBytes(CopyListText(column));
}

// ---------------------------------------------------------------------------------------------
// Undo

void ToolWindow::TakeUndoSnapshot() {
    FrameUndo snapshot;
    snapshot.documentName = State().DocumentName;
    snapshot.puzzleFont = State().PuzzleFont;
    snapshot.hadPuzzle = HasFinishedPuzzle();
    snapshot.tool = CaptureUndo();
    undo_ = std::any(std::move(snapshot));
    if (!PuzzleViewShown())
        SetCommandEnabled(Command::Undo, true);
}

void ToolWindow::UndoLast() {
    if (!undo_)
        return;
    SetCommandEnabled(Command::Undo, false);
    AppState& s = State();
    const auto& snapshot = std::any_cast<const FrameUndo&>(*undo_);
    s.DocumentName = snapshot.documentName;
    s.PuzzleFont = snapshot.puzzleFont;
    const bool loading = s.LoadingText;
    RestoreUndo(snapshot.tool);
    s.LoadingText = loading;
    if (!PuzzleViewShown()) {
        if (snapshot.hadPuzzle)
            for (Command c : {Command::PuzzleView, Command::Print, Command::Export, Command::PrintAnswers})
                SetCommandEnabled(c, true);
        firstEditPending_ = true;
        FocusEntryArea();
        UpdateCaption();
    }
    UpdateEntryCommands();
    SetCommandEnabled(Command::Undo, false);
    // Back to exactly what was saved: there is nothing left to ask about on leaving.
    if (FullFingerprint() == savedSnapshot_)
        s.DocumentChanged = false;
}

} // namespace lexorin
