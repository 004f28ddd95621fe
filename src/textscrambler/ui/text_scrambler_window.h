#pragma once
// The Text Scrambler's window: the text box where the teacher types a passage (asterisks cut long
// sentences), the puzzle view of its scramble at nine tenths of the puzzle font's size, the options
// dialog, the export of worksheet and solution as text, one level of undo, the text handed to the
// other text tools, and printing and previews through the shared printing.

#include "frame/tool_window.h"
#include "text/random_source.h"
#include "textscrambler/document.h"

#include <memory>

class QLabel;

namespace lexorin {

class PageSurface;
class SheetPrinting;
class TextScramOptions;

/// Registers the window with the frame's tool-window factory (done once when the program starts).
void RegisterTextScramblerWindow();

class TextScramblerWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TextScramblerWindow(ProgramHub& hub);
    ~TextScramblerWindow() override;

    /// The document as it prints and saves: the text and scramble with the fonts, headings and
    /// settings of AppState.
    TextScramblerDocument CurrentDocument() const;
    bool PuzzleMade() const { return document_.PuzzleMade; }
    std::int16_t ScrambleStyle() const { return document_.ScrambleStyle; }
    /// Seeds the scramble's randomness (tests repeat a scramble).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }

    // The controls, for tests and screenshots.
    QLabel* TextLabel() const { return label1_; }
    QPlainTextEdit* TextBox() const { return text1_; }
    QPlainTextEdit* PuzzleBox() const { return puzzleBox_; }
    TextScramOptions* Options();
    SheetPrinting& Printing() { return *printing_; }

signals:
    /// A Make Puzzle ended: `made` is false after a refusal (its message has been shown).
    void ScrambleEnded(bool made);

protected:
    void SetUpTool() override;
    void ReceiveContent(const CarriedContent& carried) override;
    CarriedContent TakeContent() override;
    void ClearDocument() override;
    std::string WriteDocumentBytes() const override;
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) override;
    std::string SavedFingerprint() const override;
    bool EntryAreaEmpty() const override;
    bool HasFinishedPuzzle() const override { return document_.PuzzleMade; }
    bool PuzzleViewShown() const override { return puzzleView_; }
    void ShowPuzzleView(bool puzzle) override;
    std::any CaptureUndo() const override;
    void RestoreUndo(const std::any& snapshot) override;
    void ApplyToolCaptions() override;
    void CopyExport(int entry) override;
    void MakePuzzle() override;
    void Print() override;
    void PrintAnswers() override;
    void Preview() override;
    void ShowOptions() override;
    void ShowHeadings() override;

private:
    void TextEdited();
    void LoadTextBox();
    void SetPuzzleCommands(bool on);
    void DrawPuzzle();
    void SyncStateFromDocument(const TextScramblerDocument& d);
    bool DrawSheet(PageSurface& page, bool answers, bool preview);

    TextScramblerDocument document_; ///< text, scramble, style and the flag; the rest lives in AppState
    bool puzzleView_ = false;
    RandomSource random_;
    SteadyClock clock_;

    QLabel* label1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPlainTextEdit* puzzleBox_ = nullptr;
    std::unique_ptr<TextScramOptions> options_;
    SheetPrinting* printing_ = nullptr;
};

} // namespace lexorin
