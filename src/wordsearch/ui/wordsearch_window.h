#pragma once
// The Wordsearch Maker's window: 50 rows of a word box and a clue box, the puzzle drawn on screen
// (always solved: the listed words in the puzzle colour with a line through each, the fill letters
// in dark cyan), the progress panel of a making (the generator's steps from one-shot timers, with a
// Cancel that puts the previous puzzle back exactly), the shortfall panel, the hidden-text fill, the
// options dialog, the shape editor, and printing, previews and exports through the shared printing.

#include "frame/tool_window.h"
#include "frame/word_rows.h"
#include "text/random_source.h"
#include "wordsearch/document.h"
#include "wordsearch/generator.h"
#include "wordsearch/shapes.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace lexorin {

class GridWindow;
class PageSurface;
class SheetPrinting;
class WordsqOptions;

/// Registers the window with the frame's tool-window factory (done once when the program starts).
void RegisterWordsearchWindow();

class WordsearchWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit WordsearchWindow(ProgramHub& hub);
    ~WordsearchWindow() override;

    /// The document as it prints and saves: the words, options and puzzle with the fonts, headings
    /// and clue mode of AppState.
    WordsearchDocument CurrentDocument() const;
    bool PuzzleMade() const { return puzzleMade_; }
    bool Making() const { return making_; }
    /// Seeds the generator's randomness (tests repeat a puzzle).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }
    /// Where the shapes come from (tests and the program: the data folder's Shapes).
    const ShapeFiles& Shapes() const { return shapes_; }

    // Commands of the Wordsearch Maker besides the frame's.
    void CancelMaking();
    void OpenShapeEditor();
    void EditHiddenText();

    // The controls, for tests and screenshots.
    QLineEdit* FrenchBox(int row) const { return rows_->Word(row); }
    QLineEdit* EnglishBox(int row) const { return rows_->Clue(row); }
    QScrollBar* VScroll1() const { return rows_->ScrollBar(); }
    QWidget* WordList() const { return rows_->Frame(); }
    QLabel* PuzzleBox() const { return box_; }
    QFrame* CancelBox() const { return cancelBox_; }
    QLabel* ProgressLabel() const { return label4_; }
    QFrame* ShortfallPanel() const { return picture2_; }
    QLabel* ShortfallLabel() const { return label6_; }
    /// The words the panel names: those left out of the puzzle.
    QLabel* ShortfallWordsLabel() const { return label7_; }
    QPushButton* CancelButton() const { return command1_; }
    QPushButton* ShortfallOk() const { return command2_; }
    QAction* ShapeAction() const { return mnuShape_; }
    QAction* HiddenTextAction() const { return mnuText_; }
    GridWindow* Grid();
    WordsqOptions* Options();
    SheetPrinting& Printing();
    /// The list's top in twips (0, or negative when scrolled down).
    int ListTop() const { return rows_->Top(); }

signals:
    /// A making ended: finished (the puzzle is on screen, or the shortfall panel waits) or cancelled.
    void MakingEnded(bool finished);

protected:
    void SetUpTool() override;
    void ReceiveContent(const CarriedContent& carried) override;
    CarriedContent TakeContent() override;
    void ClearDocument() override;
    std::string WriteDocumentBytes() const override;
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) override;
    bool EntryAreaEmpty() const override;
    bool HasFinishedPuzzle() const override { return puzzleMade_; }
    bool PuzzleViewShown() const override { return puzzleView_; }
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
    bool ToolbarToggleAllowed() const override { return !making_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What Cancel puts back: the document (words, options, puzzle), the font, the view and the
    /// commands' enabling.
    struct MakeSnapshot {
        WordsearchDocument document;
        bool puzzleMade = false;
        bool puzzleView = false;
        FontRecord puzzleFont;
        std::map<Command, bool> enabled;
        bool textShown = false;
    };

    void BuildList();
    void BuildPanels();
    void BuildMenuItems();
    void WordEdited(int row);
    void ClueEdited(int row);
    void LoadBoxes();
    void UpdateClueMode();
    void DropPuzzle();
    void SetPuzzleCommands(bool on);
    void UpdateCopyList();
    void UpdateHiddenTextItem();
    /// The run-long options (shape, own shape, border, distracters) go to AppState and back.
    void KeepRunLongOptions();
    void TakeRunLongOptions();
    MakeSnapshot Snapshot() const;
    /// Draws the puzzle into Box; false when the shape's file has gone (a new puzzle is then made).
    bool DrawPuzzle();
    void ShapeFileMissing();
    void ShowList(bool shown);
    void MakeTick();
    void MakingFinished();
    void FinishPuzzle();
    /// Shows the panel over the puzzle: `heading` in bold and, when not empty, `words` under it.
    /// With `finishOnOk` (a shortfall: the placed words wait) its OK fills the free cells.
    void ShowReport(const QString& heading, const QString& words, bool finishOnOk);
    /// After the fill: the panel names the words that still read twice, if any.
    void ReportRepeats();
    void RestoreMakeSnapshot();
    /// Asks for the hidden text of FreeCellCount letters: true unless cancelled (the fill then turns
    /// to random letters).
    bool AskHiddenText();
    bool DrawSheet(PageSurface& page, bool answers, bool preview);
    QString Caption(int entry) const;
    /// "Label: WORD, WORD" in the interface language, the words shown in the active character set.
    QString NamedWords(int label, std::vector<std::string> words) const;

    WordsearchDocument document_;
    bool puzzleMade_ = false;
    bool puzzleView_ = false;
    bool making_ = false;
    ShapeFiles shapes_;
    RandomSource random_;
    std::unique_ptr<WordsearchGenerator> generator_;
    WordsearchGenerator::Step nextStep_ = WordsearchGenerator::Step::NextWord;
    std::optional<MakeSnapshot> makeSnapshot_;
    /// The snapshot the options command took before a change that makes the puzzle again.
    std::optional<MakeSnapshot> pendingSnapshot_;

    std::unique_ptr<WordRows> rows_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QWidget* boxArea_ = nullptr;
    QLabel* box_ = nullptr;
    QFrame* cancelBox_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* command1_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label7_ = nullptr;
    QPushButton* command2_ = nullptr;
    bool finishOnOk_ = false;
    QAction* mnuShape_ = nullptr;
    QAction* mnuText_ = nullptr;
    QTimer* timerMakePuzzle_ = nullptr;
    std::unique_ptr<GridWindow> grid_;
    std::unique_ptr<WordsqOptions> options_;
    SheetPrinting* printing_ = nullptr;
};

} // namespace lexorin
