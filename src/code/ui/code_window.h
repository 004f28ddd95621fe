#pragma once
// The Code Breaker's window (`Code`): the text box, and the puzzle view with the coded text locked
// against editing over the key box, in which the teacher clicks the code letters whose plain letter
// the worksheet gives away. It makes the code, runs the options dialog, undoes typing, options and
// picks, opens and saves `.txc` documents, prints, previews and exports through the shared printing.

#include "code/code_document.h"
#include "frame/tool_window.h"
#include "text/random_source.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace lexorin {

class CodeOptions;
class PageSurface;
class SheetPrinting;

/// Registers the window with the frame's tool-window factory (done once when the program starts).
void RegisterCodeWindow();

class CodeWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CodeWindow(ProgramHub& hub);
    ~CodeWindow() override;

    /// The document as it prints and saves: the text and code with the fonts, headings, case and
    /// print settings of AppState.
    CodeDocument CurrentDocument() const;
    /// Seeds the coding's randomness (tests repeat a key).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }

    // The controls, for tests and screenshots.
    QPlainTextEdit* TextBox() const { return text1_; }
    QPlainTextEdit* PuzzleBox() const { return puzzleBox_; }
    QFrame* CluesBox() const { return cluesBox_; }
    QLabel* CodeLetterBox(int i) const { return codeLetterBox_.at(static_cast<std::size_t>(i)); }
    QLabel* RealLetter(int i) const { return realLetter_.at(static_cast<std::size_t>(i)); }
    CodeOptions* Options();
    SheetPrinting& Printing();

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
    std::vector<int> ExportOptions() const override { return {139, 138, 140}; }
    void CopyExport(int entry) override;
    void MakePuzzle() override;
    void Print() override;
    void PrintAnswers() override;
    void Preview() override;
    void ShowOptions() override;
    void ShowHeadings() override;
    QPoint ExportPanelPlace() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildViews();
    void TextEdited();
    void LoadText();
    void SetPuzzleCommands(bool on);
    void DrawPuzzle();
    void DrawKeyBox();
    void KeyBoxClicked(int index, bool doubleClick);
    bool DrawSheet(PageSurface& page, bool answers, bool preview);
    QString Caption(int entry) const;

    CodeDocument document_;
    bool puzzleView_ = false;
    RandomSource random_;

    QLabel* label1_ = nullptr; ///< "Text:"
    QPlainTextEdit* text1_ = nullptr;
    QPlainTextEdit* puzzleBox_ = nullptr;
    QLabel* label2_ = nullptr; ///< "Coded Letters:"
    QLabel* label3_ = nullptr; ///< "Solution:"
    QFrame* cluesBox_ = nullptr;
    std::array<QLabel*, 26> codeLetterBox_{};
    std::array<QLabel*, 26> realLetter_{};
    int keyCursor_ = 0; ///< the key box's letter under the keyboard's cursor
    std::unique_ptr<CodeOptions> options_;
    SheetPrinting* printing_ = nullptr;
};

} // namespace lexorin
