#pragma once
// The Crossword Maker's window: 40 rows of a word box and a clue box, the crossword drawn on screen,
// the progress panel of a making (one batch of generator attempts per tick of TimerMakePuzzle, with a
// Cancel that puts the previous puzzle back exactly), the Sorry panel, the letter selection for a
// hidden word, the options dialog, and printing, previews and exports through the shared printing.

#include "crossword/document.h"
#include "crossword/generator.h"
#include "crossword/layout_search.h"
#include "frame/tool_window.h"
#include "frame/word_rows.h"
#include "text/random_source.h"


#include <map>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace lexorin {

class CrossOptions;
class PageSurface;
class GridWindow;
class SheetPrinting;

/// Registers the window with the frame's tool-window factory (done once when the program starts).
void RegisterCrosswordWindow();

class CrosswordWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CrosswordWindow(ProgramHub& hub);
    ~CrosswordWindow() override;

    /// The document as it prints and saves: the word list and layout with the fonts, headings and
    /// settings of AppState.
    CrosswordDocument CurrentDocument() const;
    bool PuzzleExists() const { return puzzleExists_; }
    bool Making() const { return making_; }
    /// Seeds the generator's randomness (tests repeat a puzzle).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }

    // Commands of the Crossword besides the frame's.
    void SelectLetters();
    void CancelMaking();
    /// Searches on from the layout on show, in the making's timer slices, for at most a second.
    void KeepTrying();

    // The controls, for tests and screenshots.
    QLineEdit* FrenchBox(int row) const { return rows_->Word(row); }
    QLineEdit* EnglishBox(int row) const { return rows_->Clue(row); }
    QScrollBar* VScroll1() const { return rows_->ScrollBar(); }
    QWidget* WordList() const { return rows_->Frame(); }
    QLabel* PuzzleBox() const { return box_; }
    QFrame* CancelBox() const { return cancelBox_; }
    QFrame* SorryPanel() const { return picture2_; }
    QLabel* SorryLabel() const { return label6_; }
    QPushButton* CancelButton() const { return command1_; }
    QPushButton* SorryOk() const { return command2_; }
    /// "Keep trying" on the Sorry panel: the thorough search from the layout on show.
    QPushButton* KeepTryingButton() const { return command3_; }
    /// The words the layout left out, as the Sorry panel names them.
    QLabel* LeftOutLabel() const { return label7_; }
    QAction* SelectAction() const { return mnuSelect_; }
    GridWindow* Grid();
    CrossOptions* Options();
    SheetPrinting& Printing();
    /// The list's top in twips (0, or negative when scrolled down).
    int ListTop() const { return rows_->Top(); }

signals:
    /// A making ended: finished (the crossword is on screen) or cancelled.
    void MakingEnded(bool finished);

protected:
    void SetUpTool() override;
    void ReceiveContent(const CarriedContent& carried) override;
    CarriedContent TakeContent() override;
    void ClearDocument() override;
    std::string WriteDocumentBytes() const override;
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) override;
    bool EntryAreaEmpty() const override;
    bool HasFinishedPuzzle() const override { return puzzleExists_; }
    bool PuzzleViewShown() const override;
    void ShowPuzzleView(bool puzzle) override;
    std::any CaptureUndo() const override;
    void RestoreUndo(const std::any& snapshot) override;
    void ApplyToolCaptions() override;
    std::vector<int> ExportOptions() const override { return {142, 141, 140}; }
    void CopyExport(int entry) override;
    void MakePuzzle() override;
    void Print() override;
    void PrintAnswers() override;
    void Preview() override;
    void ShowOptions() override;
    void ShowHeadings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPoint ExportPanelPlace() const override;
    /// Over the crossword the panel is low, to fit under a full grid.
    bool ExportChoicesInRow() const override { return puzzleView_; }

private:
    struct MakeSnapshot {
        bool puzzleExists = false;
        bool puzzleViewShown = false;
        CrosswordDocument document;
        FontRecord puzzleFont;
        std::map<Command, bool> enabled;
        bool selectEnabled = false;
    };

    void BuildList();
    void BuildPanels();
    void WordEdited(int row);
    void ClueEdited(int row);
    void LoadBoxes();
    void DiscardPuzzle();
    void SetPuzzleCommands(bool on);
    void UpdateCopyList();
    void DrawCrossword();
    void ShowList(bool shown);
    void MakeTick();
    void SearchTick();
    /// Hides the panels and takes the snapshot that Cancel restores (Make Puzzle and Keep trying).
    void BeginMaking();
    void FinishMaking();
    /// Ends a making or a search: the progress panel goes and the commands come back.
    MakeSnapshot EndMaking();
    /// Shows a finished layout, with the Sorry panel when it left words out.
    void ShowResult(const CrosswordLayout& layout, int wordCount);
    void RestoreMakeSnapshot();
    void SyncStateFromDocument();
    bool DrawSheet(PageSurface& page, bool answers, bool preview);
    QString Caption(int entry) const;
    /// The Sorry panel's text for the words fitted by the last making, in the current language.
    QString SorryText() const;

    CrosswordDocument document_;
    bool puzzleExists_ = false;
    bool puzzleView_ = false;
    bool making_ = false;
    int sorryFitted_ = -1; ///< words fitted when the Sorry panel was last shown (-1: never)
    CrosswordGenerator generator_;
    CrosswordSearch search_;
    bool searching_ = false;
    bool searchCancelled_ = false;
    RandomSource random_;
    std::optional<MakeSnapshot> makeSnapshot_;

    std::unique_ptr<WordRows> rows_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QWidget* boxArea_ = nullptr;
    QLabel* box_ = nullptr;
    QFrame* cancelBox_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QPushButton* command1_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLabel* label6_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QLabel* label7_ = nullptr;
    QAction* mnuSelect_ = nullptr;
    QTimer* timerMakePuzzle_ = nullptr;
    std::unique_ptr<GridWindow> grid_;
    std::unique_ptr<CrossOptions> options_;
    SheetPrinting* printing_ = nullptr;
};

} // namespace lexorin
