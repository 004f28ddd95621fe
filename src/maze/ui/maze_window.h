#pragma once
// The Text Maze's window: the text view (the passage in a text box) and the puzzle view (the maze
// drawn), the progress panel of a build (random-walk attempts in slices of a one-shot timer, or the
// counting of a prepared route, with a Cancel that puts the previous maze back exactly), the message
// panel (not enough space, gave up), the options dialog with its undo, the `.txm` document and its
// imports, printing, previews and the clipboard pictures through the shared printing.

#include "frame/tool_window.h"
#include "maze/maze_builder.h"
#include "maze/maze_document.h"
#include "maze/maze_sheets.h"
#include "text/random_source.h"

#include <map>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace lexorin {

class MazeOptions;
class PageSurface;
class SheetPrinting;

/// Registers the window with the frame's tool-window factory (done once when the program starts).
void RegisterMazeWindow();

class MazeWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit MazeWindow(ProgramHub& hub);
    ~MazeWindow() override;

    /// The document as it prints and saves: the text, options and maze of the window with the fonts,
    /// headings and line spacing of AppState.
    MazeDocument CurrentDocument() const;
    bool PuzzleMade() const { return doc_.PuzzleMade; }
    bool Building() const { return building_; }
    /// Seeds the builder's randomness (tests repeat a maze).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }
    /// The letters the maze lays for the current text.
    std::string Letters() const;

    void CancelBuild();
    /// Draws the worksheet or the answer sheet (printed or preview layout) as Print and Preview do;
    /// false when there is no maze.
    bool DrawSheet(PageSurface& page, bool answers, bool preview);

    // The controls, for tests and screenshots.
    QPlainTextEdit* TextBox() const { return text1_; }
    QLabel* TextLabel() const { return label1_; }
    QLabel* PuzzleBox() const { return puzzleBox_; }
    QFrame* ProgressPanel() const { return progress_; }
    QLabel* AttemptsLabel() const { return attempts_; }
    QPushButton* CancelButton() const { return cancel_; }
    QFrame* MessagePanel() const { return message_; }
    QLabel* MessageLine(int line) const { return line == 0 ? messageLine1_ : messageLine2_; }
    QPushButton* MessageOk() const { return messageOk_; }
    MazeOptions* Options();
    SheetPrinting& Printing();
    const MazeBuilder& Builder() const { return builder_; }

signals:
    /// A build ended: finished (the maze is on screen), or cancelled, or given up.
    void BuildEnded(bool finished);

protected:
    void SetUpTool() override;
    void ReceiveContent(const CarriedContent& carried) override;
    CarriedContent TakeContent() override;
    void ClearDocument() override;
    void NewDocumentDefaults() override;
    std::string WriteDocumentBytes() const override;
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) override;
    bool EntryAreaEmpty() const override;
    bool HasFinishedPuzzle() const override { return doc_.PuzzleMade; }
    bool PuzzleViewShown() const override { return puzzleView_; }
    void ShowPuzzleView(bool puzzle) override;
    std::any CaptureUndo() const override;
    void RestoreUndo(const std::any& snapshot) override;
    void ApplyToolCaptions() override;
    std::vector<int> ExportOptions() const override { return {142, 139, 140}; }
    void CopyExport(int entry) override;
    void MakePuzzle() override;
    void Print() override;
    void PrintAnswers() override;
    void Preview() override;
    void ShowOptions() override;
    void ShowHeadings() override;
    bool ToolbarToggleAllowed() const override { return !building_; }
    QPoint ExportPanelPlace() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct BuildSnapshot {
        MazeDocument doc;
        FontRecord puzzleFont;
        bool puzzleView = false;
        std::map<Command, bool> enabled;
    };

    void BuildControls();
    void TextEdited();
    void SetPuzzleCommands(bool on);
    void DrawMaze();
    void ShowTextView();
    void ShowMessagePanel(const QString& first, const QString& second);
    /// Starts a build; `before` is the state a cancel or failure returns to (the state now when null).
    bool StartBuild(const BuildSnapshot* before);
    void BuildTick();
    void FinishBuild();
    void RestoreSnapshot(const BuildSnapshot& snapshot);
    void SyncStateFromDocument();
    void SyncDocumentToState();
    void UpdateAttempts();
    MazeSheetContext SheetContext(bool preview) const;
    std::string RoutesFolder() const;
    QString Caption(int entry) const;

    MazeDocument doc_;
    bool puzzleView_ = false;
    bool building_ = false;
    MazeBuilder builder_;
    RandomSource random_;
    std::optional<BuildSnapshot> buildSnapshot_;

    QLabel* label1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QWidget* puzzleArea_ = nullptr;
    QLabel* puzzleBox_ = nullptr;
    QFrame* progress_ = nullptr;
    QLabel* progressTitle_ = nullptr;
    QLabel* attempts_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QFrame* message_ = nullptr;
    QLabel* messageLine1_ = nullptr;
    QLabel* messageLine2_ = nullptr;
    QPushButton* messageOk_ = nullptr;
    QTimer* timerMakePuzzle_ = nullptr;
    std::unique_ptr<MazeOptions> options_;
    SheetPrinting* printing_ = nullptr;
};

} // namespace lexorin
