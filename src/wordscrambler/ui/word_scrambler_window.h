#pragma once
// The Word Scrambler's window: 50 word boxes beside the 50 scrambled forms, Scramble Current Word and
// Scramble All Words, the extra word or phrase whose letters the pupils find in numbered boxes, the
// options dialog, and printing, previews and exports through the shared printing.

#include "frame/tool_window.h"
#include "text/random_source.h"
#include "wordscrambler/scrambler_document.h"

#include <memory>

class QAction;
class QLabel;
class QScrollBar;

namespace lexorin {

class PageSurface;
class SheetPrinting;
class WordScramOptions;

/// Registers the window with the frame's tool-window factory (done once when the program starts).
void RegisterWordScramblerWindow();

class WordScramblerWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit WordScramblerWindow(ProgramHub& hub);
    ~WordScramblerWindow() override;

    /// The document as it prints and saves: the words, scrambled forms and phrase with the fonts,
    /// headings and settings of AppState.
    ScramblerDocument CurrentDocument() const;
    /// Seeds the scrambling's randomness (tests repeat a result).
    void SeedRandom(std::uint64_t seed) { random_ = RandomSource(seed); }

    // The Word Scrambler's own commands.
    void ScrambleCurrentWord();
    void ScrambleAll();
    /// The phrase dialog: a confirmed text becomes the extra word or phrase, an empty one removes it.
    void EditPhrase();

    // The controls, for tests and screenshots.
    QLineEdit* Input1(int row) const { return input1_.at(static_cast<std::size_t>(row)); }
    QLabel* Output1(int row) const { return output1_.at(static_cast<std::size_t>(row)); }
    QScrollBar* VScroll1() const { return vScroll1_; }
    QAction* PresentAction() const { return mnuPresent_; }
    QAction* PhraseAction() const { return mnuText_; }
    WordScramOptions* Options();
    SheetPrinting& Printing();

protected:
    void SetUpTool() override;
    void ReceiveContent(const CarriedContent& carried) override;
    CarriedContent TakeContent() override;
    void ClearDocument() override;
    std::string WriteDocumentBytes() const override;
    ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) override;
    bool EntryAreaEmpty() const override { return !document_.HasWords(); }
    bool HasFinishedPuzzle() const override { return document_.IsMade(); }
    std::any CaptureUndo() const override;
    void RestoreUndo(const std::any& snapshot) override;
    void ApplyToolCaptions() override;
    std::vector<int> ExportOptions() const override { return {142, 140}; }
    void CopyExport(int entry) override;
    void MakePuzzle() override { ScrambleAll(); }
    void Print() override;
    void PrintAnswers() override;
    void Preview() override;
    void ShowOptions() override;
    void ShowHeadings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildList();
    void WordEdited(int row);
    /// Fills the boxes and labels from the document (while LoadingText is set).
    void LoadBoxes();
    void ShowScrambled(int row);
    void ShowAllScrambled();
    /// Enables the commands that follow the words: the scramble commands and Copy List when a word is
    /// typed, printing and the exports when every word is scrambled.
    void UpdateCommands();
    /// The phrase settings of the document go to AppState, where the dialogs read them.
    void SyncStateFromDocument();
    /// Rebuilds the phrase table when an edited word no longer holds the letter a slot points at.
    void RefreshStalePhrase();
    void EnsureRowVisible(int row);
    bool DrawSheet(PageSurface& page, bool answers, bool preview);

    ScramblerDocument document_;
    RandomSource random_;
    SteadyClock clock_;

    std::vector<QLineEdit*> input1_;
    std::vector<QLabel*> output1_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QWidget* textFrame_ = nullptr;
    QWidget* picture2_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QAction* mnuPresent_ = nullptr;
    QAction* mnuText_ = nullptr;
    std::unique_ptr<WordScramOptions> options_;
    SheetPrinting* printing_ = nullptr;
};

} // namespace lexorin
